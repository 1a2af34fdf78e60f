/*
 * Pins what a freshly constructed record holds, the names that enumerators print as, and how a
 * document's record list is searched and trimmed. Texts builds small language documents for the
 * search tests and marks each text with its list position, which tells apart records that share an
 * ID or nickname. The searches give a null pointer when nothing matches, and Delete reports by its
 * result whether it removed a record.
 */
#include <gtest/gtest.h>

#include "data/config_records.h"

namespace ng::test {
namespace {

TEST(ConfigRecordsTest, NewRecordsHoldTheNewGameState) {
  EnemyConfig game;
  EXPECT_EQ(game.ID, 0);
  EXPECT_EQ(game.NickName, "");
  EXPECT_EQ(game.curLevelGate, 1);
  EXPECT_EQ(game.levelGateLimt, 20);
  EXPECT_EQ(game.levelGatePassed, 0);
  EXPECT_EQ(game.coinValue, 1);
  EXPECT_EQ(game.curCoin, 888);
  EXPECT_EQ(game.leveLimt, 5);
  EXPECT_EQ(game.curCraftSkin, CraftSkin::One);
  EXPECT_EQ(game.weaponLimt, 12);
  // Stops the test on a wrong size, before the reads below could run past the list. Gate names
  // count from one, so index 9 holds gate 10.
  ASSERT_EQ(game.levelGate.size(), 20u);
  EXPECT_EQ(game.levelGate.front(), "第1关");
  EXPECT_EQ(game.levelGate[9], "第10关");
  EXPECT_EQ(game.levelGate.back(), "第20关");

  EnemyWeapon weapon;
  EXPECT_EQ(weapon.startLevel, 1);
  EXPECT_EQ(weapon.startPurchasePrice, 100);
  EXPECT_EQ(weapon.startSellPrice, 90);
  EXPECT_EQ(weapon.startLevelPrice, 100);

  CraftConfig craft;
  EXPECT_EQ(craft.level, 1);
  EXPECT_FALSE(craft.isBelong);
  EXPECT_EQ(craft.price, 888886);
  EXPECT_EQ(craft.startWeaponCave, 12);
  EXPECT_EQ(craft.curWeaponCave, 12);
}

TEST(ConfigRecordsTest, NamesOfLoggedEnumerations) {
  EXPECT_EQ(ToString(WeaponType::ShortLazer), "ShortLazer");
  EXPECT_EQ(ToString(WeaponType::CoinCollection), "CoinCollection");
  EXPECT_EQ(ToString(WeaponType::SnowSlow), "SnowSlow");
  // A value without an enumerator prints as its number, so a log line still identifies it.
  EXPECT_EQ(ToString(static_cast<WeaponType>(10)), "10");
  EXPECT_EQ(ToString(CraftSkin::One), "One");
  EXPECT_EQ(ToString(CraftSkin::Del), "Del");
  EXPECT_EQ(ToString(static_cast<CraftSkin>(-1)), "-1");
}

ConfigLanguage Texts(std::initializer_list<std::pair<int32_t, const char*>> records) {
  ConfigLanguage root;
  for (auto [id, key] : records) {
    Language text;
    text.ID = id;
    text.NickName = key;
    // The size is read before the push, so positions start at 0: a second record with the key
    // Coins gets the text Coins#1.
    text.en = key + std::string("#") + std::to_string(root.ConfigList.size());
    root.ConfigList.push_back(text);
  }
  return root;
}

TEST(ConfigRecordsTest, EmptyListFindsNothing) {
  ConfigLanguage root;
  EXPECT_EQ(root.SearchByID(0), nullptr);
  EXPECT_EQ(root.SearchByID(1), nullptr);
  EXPECT_EQ(root.SearchByNickName(""), nullptr);
  EXPECT_FALSE(root.Delete(0));
}

TEST(ConfigRecordsTest, SearchesReturnTheFirstMatchInListOrder) {
  const ConfigLanguage root = Texts({{1, "Play"}, {3, "Coins"}, {3, "Back"}, {4, "Coins"}});
  ASSERT_NE(root.SearchByID(3), nullptr);
  EXPECT_EQ(root.SearchByID(3)->en, "Coins#1");
  EXPECT_EQ(root.SearchByNickName("Coins")->en, "Coins#1");
  EXPECT_EQ(root.SearchByID(4)->NickName, "Coins");
  EXPECT_EQ(root.SearchByID(2), nullptr);
}

TEST(ConfigRecordsTest, NicknameSearchIsExactAndCaseSensitive) {
  ConfigLanguage root = Texts({{1, "Coins"}, {2, "金币"}});
  EXPECT_EQ(root.SearchByNickName("coins"), nullptr);
  EXPECT_EQ(root.SearchByNickName("Coins "), nullptr);
  EXPECT_EQ(root.SearchByNickName("Coin"), nullptr);
  // The result points at the list's own element, not at a copy, so a change made through it
  // changes the document.
  EXPECT_EQ(root.SearchByNickName("金币"), &root.ConfigList[1]);
}

TEST(ConfigRecordsTest, DeleteRemovesOnlyTheFirstRecordWithTheId) {
  ConfigLanguage root = Texts({{1, "a"}, {3, "b"}, {3, "c"}, {4, "d"}});
  // Index 1 goes, c moves up to become the first record with ID 3, and d ends at index 2.
  EXPECT_TRUE(root.Delete(3));
  ASSERT_EQ(root.ConfigList.size(), 3u);
  EXPECT_EQ(root.SearchByID(3)->NickName, "c");
  EXPECT_EQ(root.ConfigList[2].NickName, "d");
  EXPECT_FALSE(root.Delete(7));
  EXPECT_EQ(root.ConfigList.size(), 3u);
}

}  // namespace
}  // namespace ng::test
