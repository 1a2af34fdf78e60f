/*
 * Runs the setters of the data service against the fixture's documents and checks both halves of
 * their work: the change in memory and the file saved from it. A table row pairs a call with a
 * predicate over memory; ExpectSaved then reads the file back and compares it with the whole
 * document. The documents are static state shared by these calls, so the loops call ResetDocuments
 * before each row. That leaves saved files in place, so equality with the newly changed document,
 * not the presence of a file, shows that the row saved. The last two tests cover calls that match
 * no record and must change and save nothing.
 */
#include <gtest/gtest.h>

#include <functional>

#include "combat/weapon.h"
#include "data/config_data_reader_writer.h"
#include "data/config_data_service_fixture.h"
#include "platform/core/log.h"
#include "platform/core/scene_object.h"

namespace ng::test {
namespace {

enum class Document { GameData, WeaponItems, Craft };

class ConfigDataSettersTest : public ConfigDataServiceTest {
 protected:
  // A mounted weapon object of `kind` carrying item flag `flag`.
  static std::unique_ptr<SceneObject> MountedWeapon(WeaponType kind, int flag) {
    // The caller owns the object. In `MountedWeapon(...).get()` the temporary lives until the end
    // of the full expression, so the pointer is good for the setter call and dangles after it.
    auto object = std::make_unique<SceneObject>("Weapon");
    Weapon* weapon = object->AddComponent<Weapon>();
    weapon->weaponType = kind;
    weapon->dicFlag = flag;
    return object;
  }

  // The file of `document` holds exactly what is in memory.
  static void ExpectSaved(Document document) {
    switch (document) {
      case Document::GameData:
        // Whole documents are compared, so a save that lost an untouched field would fail as well.
        EXPECT_EQ(Reload<ConfigManager>(RW::dataRoot), *RW::ConfigMgr);
        break;
      case Document::WeaponItems:
        EXPECT_EQ(Reload<PlayerWeaponDataBase>(RW::playerWeaponRoot), *RW::weaponDB);
        break;
      case Document::Craft:
        EXPECT_EQ(Reload<ConfigCraft>(RW::craftDataRoot), *RW::ConfigCraft);
        break;
    }
  }

  // Indexing by kind works because WeaponItems() stores kind id - 1 at position id - 1.
  // ResetDocuments replaces the document, so a reference kept across it would dangle.
  static const PlayerWeapon& Rocket() { return RW::weaponDB->ConfigList[static_cast<int>(WeaponType::Rocket)]; }
};

TEST_F(ConfigDataSettersTest, EverySetterChangesItsFieldAndSavesItsDocument) {
  struct Case {
    const char* call;
    Document document;
    std::function<void()> set;
    std::function<bool()> changed;
    const char* info;  // the one info line expected, or ""
  };
  using W = WeaponType;
  // Rows are independent of each other. WriteCurLevelGate() without an argument steps on from the
  // current gate, so the fixture's 3 becomes 4.
  const Case cases[] = {
      {"WriteCurLevelGate(5)", Document::GameData, [] { RW::WriteCurLevelGate(5); },
       [] { return RW::ReadCurLevelGate() == 5; }, "WriteCurLevelGate curLevel: 5"},
      {"WriteCurLevelGate()", Document::GameData, [] { RW::WriteCurLevelGate(); },
       [] { return RW::ReadCurLevelGate() == 4; }, "WriteCurLevelGate curLevel: 4"},
      {"SetLevelGatePassed(9)", Document::GameData, [] { RW::SetLevelGatePassed(9); },
       [] { return RW::GetLevelGatePassed() == 9; }, ""},
      {"SetCurCoin(1234)", Document::GameData, [] { RW::SetCurCoin(1234); }, [] { return RW::GetCurCoin() == 1234; },
       ""},
      {"SetWeaponCaveLimt(15)", Document::GameData, [] { RW::SetWeaponCaveLimt(15); },
       [] { return RW::GetWeaponCaveLimt() == 15; }, ""},
      {"SetEquipSkin(Three)", Document::GameData, [] { RW::SetEquipSkin(CraftSkin::Three); },
       [] { return RW::GetEquipSkin() == CraftSkin::Three; }, ""},
      {"AddWeaponItem(Ray)", Document::WeaponItems,
       [] { RW::AddWeaponItem(W::Ray, 1, 2, {0.5f, 1, 0}, {1, 1, 1}); },
       [] {
         // Ray starts without items, so the new one has index 0. The getters take that index, not
         // the flag 1 it was added with.
         return RW::GetWeaponOnLoadCountByType(W::Ray) == 1 && RW::GetWeaponLevel(W::Ray, 0) == 2 &&
                RW::GetWeaponPos(W::Ray, 0) == Vector3(0.5f, 1, 0) && RW::GetWeaponScale(W::Ray, 0) == Vector3::one();
       },
       ""},
      {"SaveLevel(Rocket flag 2, 5)", Document::WeaponItems,
       [] { RW::SaveLevel(MountedWeapon(W::Rocket, 2).get(), 5); },
       [] { return Rocket().leveList == std::vector<int32_t>{1, 5, 3}; }, ""},
      {"SavePos(Rocket flag 3)", Document::WeaponItems,
       [] { RW::SavePos(MountedWeapon(W::Rocket, 3).get(), {2, 3, 4}); },
       [] { return RW::GetWeaponPos(W::Rocket, 2) == Vector3(2, 3, 4); }, ""},
      {"RemoveWeaponItem(Rocket flag 1)", Document::WeaponItems,
       [] { RW::RemoveWeaponItem(MountedWeapon(W::Rocket, 1).get()); },
       [] {
         // An item is spread over four parallel lists. Removing flag 1 must drop index 0 from all
         // four, or the remaining items would pair with the wrong level, position or scale.
         return Rocket().flag == std::vector<int32_t>{2, 3} && Rocket().leveList == std::vector<int32_t>{2, 3} &&
                Rocket().postion == std::vector<Vector3>{{0, 1, 0}, {1, 0, 0}} &&
                Rocket().scale == std::vector<Vector3>{{0.9f, 0.9f, 1}, {0.8f, 0.8f, 1}};
       },
       ""},
      {"SetBelongState(Two, true)", Document::Craft, [] { RW::SetBelongState(CraftSkin::Two, true); },
       [] { return RW::GetBelongState(CraftSkin::Two); }, ""},
      {"SetSkinLevel(Three, 5)", Document::Craft, [] { RW::SetSkinLevel(CraftSkin::Three, 5); },
       [] { return RW::GetSkinLevel(CraftSkin::Three) == 5; }, ""},
      {"SetSkinCave(One, 20)", Document::Craft, [] { RW::SetSkinCave(CraftSkin::One, 20); },
       [] { return RW::GetSkinCave(CraftSkin::One) == 20; }, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.call);
    ResetDocuments();
    // Opened after the reset but before the setter, so lines from `changed` and from the reload
    // count too.
    LogCapture log;
    c.set();
    EXPECT_TRUE(c.changed());
    ExpectSaved(c.document);
    if (*c.info) {
      // ASSERT rather than EXPECT, because the next line indexes the list and must not run when it
      // is empty.
      ASSERT_EQ(log.lines().size(), 1u);
      EXPECT_EQ(log.lines()[0].text, c.info);
    } else {
      // The streamed message is evaluated only on failure, when a first line exists to be read.
      EXPECT_TRUE(log.lines().empty()) << log.lines()[0].text;
    }
  }
}

TEST_F(ConfigDataSettersTest, RemovingTheLastItemFreesItsFlagForTheNextOne) {
  struct Case {
    int removed;
    int lastFlag;
    std::vector<int32_t> flagsAfterAdding;
  };
  // The next flag is the last one plus 1, so only removing the end frees a number. Without 3 the
  // list is {1, 2} and 3 is given again; without 2 it is {1, 3} and the next is 4, leaving the
  // gap.
  const Case cases[] = {{3, 2, {1, 2, 3}}, {2, 3, {1, 3, 4}}, {1, 3, {2, 3, 4}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.removed);
    ResetDocuments();
    RW::RemoveWeaponItem(MountedWeapon(WeaponType::Rocket, c.removed).get());
    EXPECT_EQ(RW::GetLastWeaponFlag(WeaponType::Rocket), c.lastFlag);
    RW::AddWeaponItem(WeaponType::Rocket, RW::GetLastWeaponFlag(WeaponType::Rocket) + 1, 1, {}, Vector3::one());
    EXPECT_EQ(Rocket().flag, c.flagsAfterAdding);
    EXPECT_EQ(Rocket().leveList.size(), 3u);
    ExpectSaved(Document::WeaponItems);
  }
}

TEST_F(ConfigDataSettersTest, AWeaponWithoutAnItemChangesNothing) {
  auto stray = MountedWeapon(WeaponType::Rocket, 9);
  auto bare = std::make_unique<SceneObject>("NoWeapon");
  // A copy, not a reference, as the comparison below needs the state from before the calls.
  const PlayerWeaponDataBase before = *RW::weaponDB;
  LogCapture log;
  RW::SaveLevel(stray.get(), 4);
  RW::SavePos(stray.get(), {1, 1, 1});
  RW::RemoveWeaponItem(stray.get());
  RW::RemoveWeaponItem(bare.get());
  EXPECT_EQ(*RW::weaponDB, before);
  // Nothing in this test should have saved, so here the mere presence of a file is a failure.
  EXPECT_FALSE(Saved(RW::playerWeaponRoot));
  // One error for each of the four calls, including the one whose object has no Weapon at all.
  ASSERT_EQ(log.lines().size(), 4u);
  EXPECT_EQ(log.lines()[0].text, "SaveLevel: no Rocket item with flag 9");
  for (const LogCapture::Line& line : log.lines()) EXPECT_EQ(line.level, LogLevel::Error);
}

// The fixture has three skins, so Del has no record. These setters skip it silently, whereas the
// craft getters log an error for it.
TEST_F(ConfigDataSettersTest, CraftSettersIgnoreASkinPastTheRecords) {
  const ConfigCraft before = *RW::ConfigCraft;
  LogCapture log;
  RW::SetSkinLevel(CraftSkin::Del, 4);
  RW::SetBelongState(CraftSkin::Del, true);
  RW::SetSkinCave(CraftSkin::Del, 30);
  EXPECT_EQ(*RW::ConfigCraft, before);
  EXPECT_FALSE(Saved(RW::craftDataRoot));
  EXPECT_TRUE(log.lines().empty());
}

}  // namespace
}  // namespace ng::test
