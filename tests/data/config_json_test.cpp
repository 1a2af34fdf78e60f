/*
 * Pins down the JSON form of the seven document types, in both directions. ExpectEncodedAs
 * compares a sample with its exact text and reads that text back, so member names, their order and
 * the number format are all part of the contract. Other tests cover what the reader tolerates,
 * such as spacing, missing or unknown members and integers for floats, and what it must refuse
 * with a FormatError. A typed suite repeats the rule for missing members over each root type.
 */
#include "data/config_json.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <functional>
#include <limits>

#include "data/config_samples.h"
#include "platform/io/format_error.h"

namespace ng::test {
namespace {

// Writing the sample gives exactly `text`, and reading `text` gives the sample.
template <class Root>
void ExpectEncodedAs(const Root& sample, std::string_view text) {
  SCOPED_TRACE(text);
  // Compares bytes, so a changed member order, an added space or an escaped Chinese character
  // fails here even though the text would still parse to the same document.
  EXPECT_EQ(DumpConfig(sample), text);
  EXPECT_EQ(ParseConfig<Root>(text), sample);
}

TEST(ConfigJsonTest, EveryRecordTypeWritesItsMembersInFieldOrder) {
  // Spellings such as levelGateLimt, leveList and postion are the names in the documents
  // themselves. Correcting one in a member table would make the reader treat the old name as
  // unknown and leave the member at its default.
  ExpectEncodedAs(SampleConfigManager(),
                  R"({"ConfigList":[{"ID":1,"NickName":"存档","curLevelGate":3,"levelGateLimt":19,)"
                  R"("levelGatePassed":2,"coinValue":4,"curCoin":-5,"leveLimt":6,"curCraftSkin":1,)"
                  R"("weaponLimt":13,"enemyStartHealthPerLevelGate":[10,20,30,40],"levelGate":["第1关","Gate 2"]}]})");
  ExpectEncodedAs(SampleConfigEnemyCrash(),
                  R"({"ConfigList":[{"ID":2,"NickName":"crash","enemyCrashWaveNum":2,)"
                  R"("enemyCrashAmountsPerWeave":[5,8],"enemyCrashSpawnWait":[0.1,0.25],"enemyCrashWaveWait":1.5,)"
                  R"("health":[3,7],"speed":[2.2,3.0],)"
                  R"("colorList":[{"r":1.0,"g":0.5,"b":0.0,"a":1.0},{"r":0.2,"g":0.4,"b":0.6,"a":0.8}]}]})");
  ExpectEncodedAs(SampleConfigEnemyDance(),
                  R"({"ConfigList":[{"ID":3,"NickName":"dance","enemyDanceWaves":2,"enemyDancePerWave":[4,6],)"
                  R"("wavePathType":[4,8],"timeToStart":[2.0,9.5],"health":[11,12],"damage":[1,2],)"
                  R"("enemyDanceWaveSpeed":[0.3,0.7],"enemyDanceType":[5]}]})");
  ExpectEncodedAs(SampleConfigWeapon(),
                  R"({"ConfigList":[{"ID":3,"NickName":"毒刺","name_cns":"火箭","name_en":"Rocket","weaponType":2,)"
                  R"("startLevel":2,"startPurchasePrice":150,"startSellPrice":120,"startLevelPrice":130,)"
                  R"("shootRate":[0.5,0.45],"damage":[10,0],"colorList":[{"r":0.0,"g":1.0,"b":1.0,"a":1.0}],)"
                  R"("strInfo":"追踪导弹","strInfoEn":"Homing \"missiles\""}]})");
  ExpectEncodedAs(SamplePlayerWeaponDataBase(),
                  R"({"ConfigList":[{"ID":5,"NickName":"follow","weaponType":4,"flag":[1,3],"leveList":[1,5],)"
                  R"("postion":[{"x":-0.5,"y":1.25,"z":0.0},{"x":0.5,"y":1.25,"z":-2.0}],)"
                  R"("scale":[{"x":1.0,"y":1.0,"z":1.0},{"x":0.8,"y":0.8,"z":1.0}]}]})");
  ExpectEncodedAs(SampleConfigCraft(),
                  R"({"ConfigList":[{"ID":3,"NickName":"three","level":4,"isBelong":true,"price":5000,)"
                  R"("craftSkin":2,"startWeaponCave":10,"curWeaponCave":14}]})");
  ExpectEncodedAs(SampleConfigLanguage(),
                  R"({"ConfigList":[{"ID":1,"NickName":"Coins","cns":"金币","en":"Coins"}]})");
}

TEST(ConfigJsonTest, ReadsSpacedTextAndWritesItBackCompact) {
  const std::string spaced = R"({
    "ConfigList" : [
      { "ID" : 1, "NickName" : "Coins", "cns" : "金币", "en" : "Coins" },
      { "ID" : 2, "NickName" : "Play", "cns" : "开 始", "en" : "Play now" }
    ]
  })";
  const auto root = ParseConfig<ConfigLanguage>(spaced);
  ASSERT_EQ(root.ConfigList.size(), 2u);
  // Spacing between tokens is dropped on writing, but the space inside this string belongs to the
  // value and stays.
  EXPECT_EQ(root.ConfigList[1].cns, "开 始");
  EXPECT_EQ(DumpConfig(root), R"({"ConfigList":[{"ID":1,"NickName":"Coins","cns":"金币","en":"Coins"},)"
                              R"({"ID":2,"NickName":"Play","cns":"开 始","en":"Play now"}]})");
}

TEST(ConfigJsonTest, EmptyDocumentsWriteAnEmptyList) {
  EXPECT_EQ(DumpConfig(ConfigWeapon{}), R"({"ConfigList":[]})");
  EXPECT_TRUE(ParseConfig<ConfigWeapon>(R"({"ConfigList":[]})").ConfigList.empty());
  // A document without ConfigList reads as an empty one and is not an error.
  EXPECT_TRUE(ParseConfig<ConfigWeapon>("{}").ConfigList.empty());
}

TEST(ConfigJsonTest, FloatsReadBackBitForBit) {
  // These values are hard to carry as decimal text: 0.1f and a third have no exact binary form,
  // 16777216 is 2 to the 24th, where floats stop holding every integer, 7e-45 and denorm_min lie
  // below the normal range, and FLT_MAX must not round up to infinity.
  const float values[] = {0.1f, 1.0f / 3.0f, 2.2f, 123456.79f, 16777216.0f, -0.0f, 7e-45f,
                          FLT_MIN, FLT_MAX, -FLT_MAX, std::numeric_limits<float>::denorm_min()};
  ConfigEnemyCrash root;
  for (float value : values) {
    EnemyCrashConfig record;
    record.enemyCrashWaveWait = value;
    // Sends both signs through a list as well, since the loop otherwise tests only a single float
    // member.
    record.speed = {value, -value};
    root.ConfigList.push_back(record);
  }
  const auto back = ParseConfig<ConfigEnemyCrash>(DumpConfig(root));
  ASSERT_EQ(back.ConfigList.size(), std::size(values));
  for (size_t i = 0; i < std::size(values); ++i) {
    SCOPED_TRACE(values[i]);
    // Compares bits because == holds 0.0 and -0.0 equal and would miss a lost sign.
    EXPECT_EQ(std::bit_cast<uint32_t>(back.ConfigList[i].enemyCrashWaveWait), std::bit_cast<uint32_t>(values[i]));
    EXPECT_EQ(std::bit_cast<uint32_t>(back.ConfigList[i].speed[1]), std::bit_cast<uint32_t>(-values[i]));
  }
}

TEST(ConfigJsonTest, IntegersUseTheWhole32BitRangeAndFloatsAcceptIntegers) {
  const auto game = ParseConfig<ConfigManager>(R"({"ConfigList":[{"curCoin":2147483647,"levelGatePassed":-2147483648}]})");
  EXPECT_EQ(game.ConfigList[0].curCoin, std::numeric_limits<int32_t>::max());
  EXPECT_EQ(game.ConfigList[0].levelGatePassed, std::numeric_limits<int32_t>::min());
  const auto crash = ParseConfig<ConfigEnemyCrash>(R"({"ConfigList":[{"enemyCrashWaveWait":2,"speed":[3,-1]}]})");
  EXPECT_EQ(crash.ConfigList[0].enemyCrashWaveWait, 2.0f);
  EXPECT_EQ(crash.ConfigList[0].speed, (std::vector<float>{3.0f, -1.0f}));
}

// Holds no state; it only gives the typed suite a class to instantiate, so each root in Roots runs
// the same test body. A new document type joins by being added to that list.
template <class Root>
class ConfigJsonDefaultsTest : public ::testing::Test {};
using Roots = ::testing::Types<ConfigManager, ConfigEnemyCrash, ConfigEnemyDance, ConfigWeapon,
                               PlayerWeaponDataBase, ConfigCraft, ConfigLanguage>;
TYPED_TEST_SUITE(ConfigJsonDefaultsTest, Roots);

TYPED_TEST(ConfigJsonDefaultsTest, MissingMembersKeepNewRecordValuesAndUnknownOnesAreIgnored) {
  // The first record mixes a known member with an unknown nested one, the second is empty, and
  // "version" is unknown at the root. The expected records are built from Record's own defaults,
  // so the test follows when a default changes.
  const auto root = ParseConfig<TypeParam>(R"({"ConfigList":[{"ID":7,"comment":{"any":[1]}},{}],"version":2})");
  typename TypeParam::Record expected;
  expected.ID = 7;
  ASSERT_EQ(root.ConfigList.size(), 2u);
  EXPECT_EQ(root.ConfigList[0], expected);
  EXPECT_EQ(root.ConfigList[1], typename TypeParam::Record{});
}

TEST(ConfigJsonTest, VectorAndColourMembersMissingFromTheObjectKeepTheirDefaults) {
  const auto weapons = ParseConfig<PlayerWeaponDataBase>(R"({"ConfigList":[{"postion":[{"y":2}]}]})");
  EXPECT_EQ(weapons.ConfigList[0].postion, std::vector<Vector3>{Vector3(0, 2, 0)});
  const auto crash = ParseConfig<ConfigEnemyCrash>(R"({"ConfigList":[{"colorList":[{"r":0.5}]}]})");
  // The missing alpha becomes 1 and not 0, so a colour given without "a" is opaque.
  EXPECT_EQ(crash.ConfigList[0].colorList, std::vector<Color>{Color(0.5f, 0, 0, 1)});
}

TEST(ConfigJsonTest, MalformedTextAndMistypedMembersAreFormatErrors) {
  struct Case {
    // std::function hides the root type, which lets one table hold parsers for four different
    // documents.
    std::function<void(std::string_view)> parse;
    std::string text;
  };
  const auto game = [](std::string_view t) { ParseConfig<ConfigManager>(t); };
  const auto crash = [](std::string_view t) { ParseConfig<ConfigEnemyCrash>(t); };
  const auto items = [](std::string_view t) { ParseConfig<PlayerWeaponDataBase>(t); };
  const auto craft = [](std::string_view t) { ParseConfig<ConfigCraft>(t); };
  // The integer rows sit one step outside the 32-bit range, and 1e39 is beyond the largest float,
  // about 3.4e38. null is refused, while a member that is absent keeps its default. Nothing is
  // converted between kinds: "1" is no number, 1 is no boolean, and a vector or colour must be an
  // object, not a list.
  const Case cases[] = {
      {game, R"({"ConfigList":[{"ID":1)"},
      {game, ""},
      {game, R"([])"},
      {game, R"({"ConfigList":{}})"},
      {game, R"({"ConfigList":[1])"},
      {game, R"({"ConfigList":[{"ID":"1"}]})"},
      {game, R"({"ConfigList":[{"ID":1.5}]})"},
      {game, R"({"ConfigList":[{"ID":2147483648}]})"},
      {game, R"({"ConfigList":[{"ID":-2147483649}]})"},
      {game, R"({"ConfigList":[{"curCoin":null}]})"},
      {game, R"({"ConfigList":[{"curCraftSkin":"Two"}]})"},
      {game, R"({"ConfigList":[{"levelGate":"第1关"}]})"},
      {game, R"({"ConfigList":[{"levelGate":[1]}]})"},
      {game, R"({"ConfigList":[{"NickName":7}]})"},
      {crash, R"({"ConfigList":[{"speed":[1e39]}]})"},
      {crash, R"({"ConfigList":[{"enemyCrashWaveWait":"1"}]})"},
      {crash, R"({"ConfigList":[{"colorList":[[1,0,0,1]]}]})"},
      {crash, R"({"ConfigList":[{"colorList":[{"r":true}]}]})"},
      {items, R"({"ConfigList":[{"postion":[[1,2,3]]}]})"},
      {items, R"({"ConfigList":[{"scale":[{"x":"1"}]}]})"},
      {craft, R"({"ConfigList":[{"isBelong":1}]})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // The type matters: an exception of another kind, such as the JSON library's own, would fail
    // the row.
    EXPECT_THROW(c.parse(c.text), FormatError);
  }
}

TEST(ConfigJsonTest, FormatErrorsNameTheRecordAndMember) {
  try {
    ParseConfig<ConfigManager>(R"({"ConfigList":[{"ID":1},{"ID":2,"curCoin":"lots"}]})");
    FAIL() << "no error";
  } catch (const FormatError& e) {
    // The index counts positions from zero, so [1] is the second record, whose ID happens to be 2.
    // Searching for the path alone leaves the rest of the message free to change.
    EXPECT_NE(std::string(e.what()).find("ConfigList[1].curCoin"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace ng::test
