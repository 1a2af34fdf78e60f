/*
 * Checks the values and log lines of the data service's getters, the language rules for weapon
 * texts, and when ConfigInit raises and saves the passed mark. The getter table turns results of
 * different types into text through Of and Show, so one loop can compare them all and match the
 * captured log. Expected values come from the fixture's small documents, so changing a number
 * there means changing rows here. The later tests set the stored language or the game record
 * before each row, since the service reads this shared state at the time of the call.
 */
#include "data/config_data_reader_writer.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "data/config_data_service_fixture.h"
#include "data/stored_keys.h"
#include "platform/core/log.h"

namespace ng::test {
namespace {

std::string Show(int v) { return std::to_string(v); }
// Without this overload a bool would promote to int and print as 1 or 0.
std::string Show(bool v) { return v ? "true" : "false"; }
std::string Show(float v) {
  // A stream prints 0.4f as "0.4" and 1.0f as "1", the form used in the table; std::to_string
  // would give "0.400000".
  std::ostringstream out;
  out << v;
  return out.str();
}
std::string Show(Vector3 v) { return "(" + Show(v.x) + ", " + Show(v.y) + ", " + Show(v.z) + ")"; }
std::string Show(Color c) { return "(" + Show(c.r) + ", " + Show(c.g) + ", " + Show(c.b) + ", " + Show(c.a) + ")"; }

// `get` is a stored call, not a stored result, so it can run while the row's log capture is open.
// `call` only labels a failure.
struct GetterCase {
  const char* call;
  std::function<std::string()> get;
  const char* result;
  const char* error;  // the one error line expected, or "" for none
};

// Wraps a getter call so that its result comes back as text. The return type of `f` picks the Show
// overload at compile time, and `f` itself runs only when the wrapper is called.
template <class F>
std::function<std::string()> Of(F f) {
  return [f] { return Show(f()); };
}

// Weapon stats take a level counted from 1 and read entry level - 1. Rocket's rates are {0.5, 0.4,
// 0}: level 2 gives 0.4, level 0 gives -1, level 4 is past the list and gives -2, and level 3
// finds 0, which is not positive, and gives -3. Damage allows 0 (level 2) but not -5 (level 3).
// SpeedUp answers 1 for both stats before any level check, even at level 9; LightLink does so only
// for its rate, and its damage is checked as usual.
TEST_F(ConfigDataServiceTest, GettersReturnValuesOrSentinelsWithTheirLogLines) {
  using W = WeaponType;
  // Items and waves, unlike levels, are indexed from 0: CrashAmounts(2) reads the 6 of {4, 5, 6}.
  // A failed lookup is not always logged: ItemIdx gives 0 for the absent flag 9 and
  // DancePerWave(2) gives -1, both silently. Some results are computed: DanceCurLevelGate adds the
  // waves 4 + 6 to 10, and Suriken, ID 9, sells for 90 * 9 = 810.
  const GetterCase cases[] = {
      // Weapon stats: kinds without a rate or damage of their own, then the level checks.
      {"ShootRate(LightLink, 0)", Of([] { return RW::GetWeaponShootRate(W::LightLink, 0); }), "1", ""},
      {"ShootRate(SpeedUp, 9)", Of([] { return RW::GetWeaponShootRate(W::SpeedUp, 9); }), "1", ""},
      {"ShootRate(CoinCollection, -1)", Of([] { return RW::GetWeaponShootRate(W::CoinCollection, -1); }), "1", ""},
      {"Damage(SpeedUp, 0)", Of([] { return RW::GetWeaponDamage(W::SpeedUp, 0); }), "1", ""},
      {"Damage(LightLink, 0)", Of([] { return RW::GetWeaponDamage(W::LightLink, 0); }), "-1",
       "GetWeaponDamage 武器等级不能为0！！！"},
      {"Damage(LightLink, 1)", Of([] { return RW::GetWeaponDamage(W::LightLink, 1); }), "10", ""},
      {"ShootRate(Rocket, 2)", Of([] { return RW::GetWeaponShootRate(W::Rocket, 2); }), "0.4", ""},
      {"ShootRate(Rocket, 0)", Of([] { return RW::GetWeaponShootRate(W::Rocket, 0); }), "-1",
       "GetWeaponShootRate 武器等级不能为0！！！"},
      {"ShootRate(Rocket, 4)", Of([] { return RW::GetWeaponShootRate(W::Rocket, 4); }), "-2",
       "GetWeaponShootRate shooRate[] 溢出！！！"},
      {"ShootRate(Rocket, 3)", Of([] { return RW::GetWeaponShootRate(W::Rocket, 3); }), "-3",
       "GetWeaponShootRate 武器射击频率只能是正数！！！"},
      {"Damage(Rocket, 2)", Of([] { return RW::GetWeaponDamage(W::Rocket, 2); }), "0", ""},
      {"Damage(Rocket, 3)", Of([] { return RW::GetWeaponDamage(W::Rocket, 3); }), "-3",
       "GetWeaponDamage 武器伤害不能为负数！！！"},
      {"Damage(Rocket, 4)", Of([] { return RW::GetWeaponDamage(W::Rocket, 4); }), "-2",
       "GetWeaponDamage damage[] 溢出！！！"},
      {"Color(SpeedUp, 1)", Of([] { return RW::GetWeaponColor(W::SpeedUp, 1); }), "(0.1, 0.2, 0.3, 0.4)", ""},
      {"Color(Rocket, 0)", Of([] { return RW::GetWeaponColor(W::Rocket, 0); }), "(0, 0, 0, 1)",
       "GetWeaponColor 武器等级不能为0！！！"},
      {"Color(Rocket, 2)", Of([] { return RW::GetWeaponColor(W::Rocket, 2); }), "(0, 0, 0, 1)",
       "GetWeaponColor colorList[] 溢出！！！"},
      {"StartSellPrice(Suriken)", Of([] { return RW::GetStartSellPrice(W::Suriken); }), "810", ""},
      // Weapon items: Rocket holds flags 1, 2, 3; ShortLazer none.
      {"OnLoadCount", Of([] { return RW::GetWeaponOnLoadCount(); }), "3", ""},
      {"LastWeaponFlag(ShortLazer)", Of([] { return RW::GetLastWeaponFlag(W::ShortLazer); }), "0", ""},
      {"LastWeaponFlag(Rocket)", Of([] { return RW::GetLastWeaponFlag(W::Rocket); }), "3", ""},
      {"FlagByOder(ShortLazer, 0)", Of([] { return RW::GetWeaponFlagByOder(W::ShortLazer, 0); }), "0",
       "---GetWeaponFlagByOder--- 没有武器"},
      {"FlagByOder(Rocket, 3)", Of([] { return RW::GetWeaponFlagByOder(W::Rocket, 3); }), "-1",
       "---GetWeaponFlagByOder--- oder溢出！！！"},
      {"FlagByOder(Rocket, -1)", Of([] { return RW::GetWeaponFlagByOder(W::Rocket, -1); }), "-1",
       "---GetWeaponFlagByOder--- oder溢出！！！"},
      {"FlagByOder(Rocket, 2)", Of([] { return RW::GetWeaponFlagByOder(W::Rocket, 2); }), "3", ""},
      {"ItemIdx(Rocket, 3)", Of([] { return RW::GetWeaponItemIdx(W::Rocket, 3); }), "2", ""},
      {"ItemIdx(Rocket, 9)", Of([] { return RW::GetWeaponItemIdx(W::Rocket, 9); }), "0", ""},
      {"Level(Rocket, -1)", Of([] { return RW::GetWeaponLevel(W::Rocket, -1); }), "-1",
       "---GetWeaponLevel---idx不能小于0!!!"},
      {"Level(Rocket, 3)", Of([] { return RW::GetWeaponLevel(W::Rocket, 3); }), "-1",
       "---GetWeaponLevel---idx溢出!!!"},
      {"Pos(Rocket, 2)", Of([] { return RW::GetWeaponPos(W::Rocket, 2); }), "(1, 0, 0)", ""},
      {"Pos(Rocket, -1)", Of([] { return RW::GetWeaponPos(W::Rocket, -1); }), "(0, 0, 100)",
       "---GetWeaponPos---idx不能小于0！！！"},
      {"Pos(Rocket, 3)", Of([] { return RW::GetWeaponPos(W::Rocket, 3); }), "(0, 0, 100)",
       "---GetWeaponPos---idx溢出！！！"},
      {"Scale(Rocket, -1)", Of([] { return RW::GetWeaponScale(W::Rocket, -1); }), "(0, 0, 0)",
       "---GetWeaponScale---idx不能小于0!!!"},
      {"Scale(Rocket, 3)", Of([] { return RW::GetWeaponScale(W::Rocket, 3); }), "(0, 0, 0)",
       "---GetWeaponScale---idx溢出!!!"},
      // Waves: the current gate is 3; gate 4 has mismatched counts.
      {"CrashWeaves()", Of([] { return RW::GetEnemyCrashWeaves(); }), "3", ""},
      {"CrashWeaves(4)", Of([] { return RW::GetEnemyCrashWeavesByLevelGate(4); }), "-1",
       "设置波数 与 实际波数组长度 不一致 请检查配置表！！！"},
      {"CrashAmounts(2)", Of([] { return RW::GetEnemyCrashAmountsPerWave(2); }), "6", ""},
      {"EnemyColor(4, 1)", Of([] { return RW::GetEnemyColor(4, 1); }), "(0, 1, 0, 1)", ""},
      {"DanceWaves(4)", Of([] { return RW::GetEnemyDanceWaves(4); }), "-1",
       "ConfigDance 设置波数 与 实际波数组长度 不一致 请检查配置表！！！"},
      {"DancePerWave(2)", Of([] { return RW::GetEnemyDancePerWave(2); }), "-1", ""},
      {"DanceType(0)", Of([] { return RW::GetEnemyDanceType(0); }), "4", ""},
      {"DanceType(1)", Of([] { return RW::GetEnemyDanceType(1); }), "-1", "GetEnemyDanceType 链表溢出！！！"},
      {"DanceCurLevelGate", Of([] { return RW::GetEnemyDanceCurLevelGate(); }), "10", ""},
      // Craft: three records, so Del is past them.
      {"BelongState(One)", Of([] { return RW::GetBelongState(CraftSkin::One); }), "true", ""},
      {"BelongState(Del)", Of([] { return RW::GetBelongState(CraftSkin::Del); }), "false",
       "GetBelongState idx 溢出！！！"},
      {"SkinPrice(Del)", Of([] { return RW::GetSkinPrice(CraftSkin::Del); }), "-1", "GetSkinPrice idx 溢出！！！"},
      {"SkinLevel(Del)", Of([] { return RW::GetSkinLevel(CraftSkin::Del); }), "-1", "GetSkinLevel idx 溢出！！！"},
      {"SkinCave(Three)", Of([] { return RW::GetSkinCave(CraftSkin::Three); }), "14", ""},
      {"SkinCave(Del)", Of([] { return RW::GetSkinCave(CraftSkin::Del); }), "-1", "GetSkinCave idx 溢出！！！"},
  };
  for (const GetterCase& c : cases) {
    SCOPED_TRACE(c.call);
    // A new capture for each row, so an error from one getter is not counted against the next.
    LogCapture log;
    EXPECT_EQ(c.get(), c.result);
    if (*c.error) {
      // Stops the test unless there is exactly one line, which makes the two reads of element 0
      // valid.
      ASSERT_EQ(log.lines().size(), 1u);
      EXPECT_EQ(log.lines()[0].level, LogLevel::Error);
      EXPECT_EQ(log.lines()[0].text, c.error);
    } else {
      EXPECT_TRUE(log.lines().empty()) << log.lines()[0].text;
    }
  }
  // Reading must not save. Saved waits for pending writes first, so a write still in progress
  // would be noticed too.
  EXPECT_FALSE(Saved(RW::dataRoot) || Saved(RW::playerWeaponRoot) || Saved(RW::craftDataRoot));
}

TEST_F(ConfigDataServiceTest, WeaponNamesFollowTheStoredLanguageAndInfoFallsBackToChinese) {
  struct Case {
    const char* language;  // nullptr: "Lge" absent
    const char* name;
    const char* rocketInfo;
  };
  // Names and info differ when the language is absent or unknown: the name is empty, while the
  // info is the Chinese text. Rocket is ID 3, hence the 3 in the expected texts.
  const Case cases[] = {
      {nullptr, "", "说明3"},
      {"fr", "", "说明3"},
      {"cns", "武器3", "说明3"},
      {"en", "Weapon 3", "Info 3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language ? c.language : "absent");
    // The setting outlives a row, so it is removed first; otherwise a row that expects it absent
    // would see an earlier value.
    StoredSettings::DeleteKey(StoredKeys::kLanguage);
    if (c.language) StoredSettings::SetString(StoredKeys::kLanguage, c.language);
    EXPECT_EQ(RW::GetWeaponNameByType(WeaponType::Rocket), c.name);
    // Looks the weapon up by its NickName, "short3" for ID 3, and must agree with the lookup by
    // kind.
    EXPECT_EQ(RW::GetWeaponName("short3"), c.name);
    const StrInfo info = RW::GetWeaponInfo();
    EXPECT_EQ(info.rocketInfo, c.rocketInfo);
    // The getters must not store a default language: the key exists afterwards only if this row
    // set it.
    EXPECT_EQ(StoredSettings::HasKey(StoredKeys::kLanguage), c.language != nullptr);
  }
  // Field order of the eight sold kinds: IDs 1, 3, 6, 5, 7, 8, 9, 10.
  StoredSettings::SetString(StoredKeys::kLanguage, "en");
  // Each text ends in its weapon's ID, so two swapped fields would show up. The rocket text is
  // covered by the loop above.
  const StrInfo info = RW::GetWeaponInfo();
  EXPECT_EQ(info.shortLazerInfo, "Info 1");
  EXPECT_EQ(info.lightLinkInfo, "Info 6");
  EXPECT_EQ(info.followLaerInfo, "Info 5");
  EXPECT_EQ(info.coinCollection, "Info 7");
  EXPECT_EQ(info.speedUp, "Info 8");
  EXPECT_EQ(info.shuriken, "Info 9");
  EXPECT_EQ(info.snow, "Info 10");
}

// Starting on gate 2 or later makes it selectable; the passed mark only ever
// rises (a restart after winning a gate keeps the next one open).
TEST_F(ConfigDataServiceTest, ConfigInitOnlyEverRaisesThePassedMark) {
  // Only the first row has a gate above the mark: 3 against 2 raises the mark to 3 and saves. In
  // the others the mark is already at or above the gate, as with gate 1 and mark 7, so it stays
  // and no file is written.
  const struct {
    int curLevelGate, levelGatePassed, passedAfter;
    bool saved;
  } cases[] = {{3, 2, 3, true}, {1, 7, 7, false}, {3, 7, 7, false}, {2, 3, 3, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.curLevelGate) + " / " + std::to_string(c.levelGatePassed));
    // The first row leaves a file that would make the following "not saved" rows fail. Saved has
    // already waited for writes by then, so none can recreate the file late; removing a missing
    // file is not an error.
    std::filesystem::remove(RW::dataRoot);
    // The fields are set directly because the setters save, which would create the very file whose
    // absence is tested.
    RW::ConfigMgr->ConfigList[0].curLevelGate = c.curLevelGate;
    RW::ConfigMgr->ConfigList[0].levelGatePassed = c.levelGatePassed;
    RW::ConfigInit();
    EXPECT_EQ(RW::GetLevelGatePassed(), c.passedAfter);
    EXPECT_EQ(Saved(RW::dataRoot), c.saved);
    if (c.saved) {
      EXPECT_EQ(Reload<ConfigManager>(RW::dataRoot), *RW::ConfigMgr);
    }
  }
}

}  // namespace
}  // namespace ng::test
