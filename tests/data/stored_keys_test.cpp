/*
 * Checks how stored settings become game values, with absent keys and odd values included, and how
 * LanguageInit turns the stored language into label texts. StoredKeysTest opens a settings store
 * in a folder of its own for each test; LanguageInitTest builds on it with a language document
 * made in memory. The labels are static strings shared by the whole program, and the loops delete
 * a key before setting it, so no case sees what an earlier one left.
 */
#include "data/stored_keys.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "data/config_data_reader_writer.h"
#include "flow/game_controller.h"
#include "flow/ui_canvas.h"
#include "flow/ui_level_crl.h"
#include "frontend/store.h"
#include "platform/core/log.h"
#include "platform/io/stored_settings.h"
#include "support/temp_folder.h"

namespace ng::test {
namespace {

class StoredKeysTest : public ::testing::Test {
 protected:
  // Outlives the open store: TearDown closes the database before the fixture's members are
  // destroyed.
  TempFolder dir;

  void SetUp() override { ASSERT_TRUE(StoredSettings::Open(dir / "settings.sqlite")); }
  void TearDown() override { StoredSettings::Close(); }
};

TEST_F(StoredKeysTest, ComposedKeysAppendTheKindNumberInDecimal) {
  EXPECT_EQ(StoredKeys::WeaponLevel(1), "weaponlevel1");
  EXPECT_EQ(StoredKeys::Price(10), "price10");
  EXPECT_EQ(StoredKeys::SellPrice(7), "sellprice7");
}

TEST_F(StoredKeysTest, LanguageIsReadAsItIsAndEnsuredAsChinese) {
  EXPECT_EQ(StoredKeys::Language(), "");
  // Reading must not create the key. EnsureLanguage stores its default only while the key is
  // absent, so the "en" set further down is kept.
  EXPECT_FALSE(StoredSettings::HasKey(StoredKeys::kLanguage));
  EXPECT_EQ(StoredKeys::EnsureLanguage(), "cns");
  EXPECT_EQ(StoredSettings::GetString(StoredKeys::kLanguage), "cns");
  StoredSettings::SetString(StoredKeys::kLanguage, "en");
  EXPECT_EQ(StoredKeys::EnsureLanguage(), "en");
  StoredSettings::SetString(StoredKeys::kLanguage, "");
  EXPECT_EQ(StoredKeys::EnsureLanguage(), "");
}

TEST_F(StoredKeysTest, AbsentAndOddValuesFollowTheirRules) {
  // nullopt: the key is absent.
  const std::optional<const char*> switches[] = {std::nullopt, "", "On", "off", "OFF", "Off"};
  for (const auto& value : switches) {
    SCOPED_TRACE(value.value_or("absent"));
    // Only the exact spelling "Off" switches sound or music off; "off", "OFF" and an absent key
    // all leave it on.
    const bool on = !value || std::string_view(*value) != "Off";
    for (std::string_view key : {StoredKeys::kSound, StoredKeys::kMusic}) {
      StoredSettings::DeleteKey(key);
      if (value) StoredSettings::SetString(key, *value);
    }
    EXPECT_EQ(StoredKeys::IsSoundOn(), on);
    EXPECT_EQ(StoredKeys::IsMusicOn(), on);
  }

  const std::optional<int> gameTypes[] = {std::nullopt, 0, 1, 2, -1};
  for (const auto& value : gameTypes) {
    // 999 only marks the absent key in a failure message; it is never stored.
    SCOPED_TRACE(value.value_or(999));
    StoredSettings::DeleteKey(StoredKeys::kGameType);
    if (value) StoredSettings::SetInt(StoredKeys::kGameType, *value);
    // An absent key counts as 0, the normal game; any other number, even -1, means endless.
    EXPECT_EQ(StoredKeys::ReadGameType(), value.value_or(0) == 0 ? GameType::Normal : GameType::Endless);
  }

  EXPECT_FALSE(StoredKeys::IsEndlessUnlocked());
  // The key's presence unlocks endless mode, not its value, so a stored 0 is enough.
  StoredSettings::SetInt(StoredKeys::kUnlock, 0);
  EXPECT_TRUE(StoredKeys::IsEndlessUnlocked());
}

// Every label LanguageInit fills, with the language record it comes from.
struct Label {
  std::string* text;
  const char* nickName;
};
// Two labels may share one record: "Coins" fills both Crystal and StoreCoin, and "Replay" fills a
// label in UICanvas and one in UILevelCrl.
const Label kLabels[] = {
    {&UICanvas::AdNotReady, "AdNotReady"}, {&UICanvas::CrystalNotEnough, "CrystalNotEnough"},
    {&UICanvas::LevelMax, "LevelMax"},     {&UICanvas::CaveMax, "CaveMax"},
    {&UICanvas::Sell, "Sell"},             {&UICanvas::LevelUp, "LevelUp"},
    {&UICanvas::Craft, "Craft"},           {&UICanvas::Back, "Back"},
    {&UICanvas::Play, "Play"},             {&UICanvas::Next, "Next"},
    {&UICanvas::Replay, "Replay"},         {&UICanvas::Reward, "Reward"},
    {&GameController::Kill, "Kill"},       {&GameController::Passed, "Passed"},
    {&GameController::Crystal, "Coins"},   {&Store::StoreTitle, "Store"},
    {&Store::StoreCoin, "Coins"},          {&Store::StoreBuy, "Buy"},
    {&UILevelCrl::pauseTitle, "Pause"},    {&UILevelCrl::Quit, "Quit"},
    {&UILevelCrl::Continue, "Continue"},   {&UILevelCrl::Replay, "Replay"},
};

class LanguageInitTest : public StoredKeysTest {
 protected:
  void SetUp() override {
    StoredKeysTest::SetUp();
    ConfigDataReaderWriter::ResetForTests();
    ConfigLanguage root;
    for (const Label& label : kLabels) {
      // Shared nicknames get a single record, so a search by nickname has only one match.
      if (root.SearchByNickName(label.nickName)) continue;
      // The Chinese text is the nickname behind "中" and the English text is the bare nickname, so
      // a prefix is enough to build the expected label: "中Kill" or "Kill".
      root.ConfigList.push_back({{0, label.nickName}, std::string("中") + label.nickName, label.nickName});
    }
    ConfigDataReaderWriter::ConfigLge = std::make_unique<ConfigLanguage>(root);
    for (const Label& label : kLabels) *label.text = "unset";
  }
  void TearDown() override {
    ConfigDataReaderWriter::ResetForTests();
    StoredKeysTest::TearDown();
  }
};

TEST_F(LanguageInitTest, FillsEveryLabelInTheStoredLanguage) {
  struct Case {
    const char* stored;  // nullptr: "Lge" absent
    const char* prefix;  // of every label afterwards; nullptr: labels untouched
    const char* storedAfter;
  };
  // An absent language is filled in as Chinese and stored. An unknown one, "fr", changes neither
  // the labels nor the stored value.
  const Case cases[] = {
      {nullptr, "中", "cns"},
      {"cns", "中", "cns"},
      {"en", "", "en"},
      {"fr", nullptr, "fr"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored ? c.stored : "absent");
    // Without this marker the "fr" case would find the English texts of the case before it and
    // could not show that the labels were left alone.
    for (const Label& label : kLabels) *label.text = "unset";
    StoredSettings::DeleteKey(StoredKeys::kLanguage);
    if (c.stored) StoredSettings::SetString(StoredKeys::kLanguage, c.stored);
    // Capturing starts after the case is set up, because the log lines are compared as a whole
    // list.
    LogCapture log;

    ConfigDataReaderWriter::LanguageInit();

    for (const Label& label : kLabels) {
      SCOPED_TRACE(label.nickName);
      EXPECT_EQ(*label.text, c.prefix ? std::string(c.prefix) + label.nickName : "unset");
    }
    EXPECT_EQ(StoredSettings::GetString(StoredKeys::kLanguage), c.storedAfter);
    std::vector<std::string> lines;
    for (const LogCapture::Line& line : log.lines()) lines.push_back(line.text);
    std::vector<std::string> expected = {"lge 1", "lge 2"};
    // The third line is expected for Chinese only and quotes the finished Replay label; the other
    // languages must log exactly two lines.
    if (std::string_view(c.storedAfter) == "cns") expected.push_back("lge 3 中Replay");
    EXPECT_EQ(lines, expected);
  }
}

}  // namespace
}  // namespace ng::test
