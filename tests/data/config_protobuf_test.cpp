#include "data/config_protobuf.h"

#include <gtest/gtest.h>

#include "data/config_samples.h"
#include "platform/io/format_error.h"

namespace ng::test {
namespace {

// The sample record, then a record at its new-record values.
template <class Root>
Root TwoRecords(Root root) {
  typename Root::Record fresh;
  fresh.ID = 9;
  root.ConfigList.push_back(fresh);
  return root;
}

template <class Root>
void ExpectRoundTrip(const Root& root) {
  SCOPED_TRACE(DumpConfig(root));
  EXPECT_EQ(DecodeProtobuf<Root>(EncodeProtobuf(root)), root);
}

TEST(ConfigProtobufTest, EveryDocumentRoundTrips) {
  ExpectRoundTrip(TwoRecords(SampleConfigManager()));
  ExpectRoundTrip(TwoRecords(SampleConfigEnemyCrash()));
  ExpectRoundTrip(TwoRecords(SampleConfigEnemyDance()));
  ExpectRoundTrip(TwoRecords(SampleConfigWeapon()));
  ExpectRoundTrip(TwoRecords(SamplePlayerWeaponDataBase()));
  ExpectRoundTrip(TwoRecords(SampleConfigCraft()));
  ExpectRoundTrip(TwoRecords(SampleConfigLanguage()));
}

TEST(ConfigProtobufTest, ZerosAndEmptyListsComeBackAsSuchNotAsNewRecordValues) {
  EnemyConfig zero;
  zero.curLevelGate = 0;
  zero.levelGateLimt = 0;
  zero.coinValue = 0;
  zero.curCoin = 0;
  zero.leveLimt = 0;
  zero.weaponLimt = 0;
  zero.levelGate.clear();
  ExpectRoundTrip(ConfigManager{{zero}});

  CraftConfig craft;
  craft.level = 0;
  craft.price = 0;
  craft.startWeaponCave = 0;
  craft.curWeaponCave = 0;
  ExpectRoundTrip(ConfigCraft{{craft}});
}

TEST(ConfigProtobufTest, EmptyDocumentRoundTrips) {
  EXPECT_TRUE(EncodeProtobuf(ConfigLanguage{}).empty());
  EXPECT_TRUE(DecodeProtobuf<ConfigLanguage>("").ConfigList.empty());
}

TEST(ConfigProtobufTest, DamagedBytesAreFormatErrors) {
  const std::string bytes = EncodeProtobuf(SampleConfigWeapon());
  EXPECT_THROW(DecodeProtobuf<ConfigWeapon>(bytes.substr(0, bytes.size() - 3)), FormatError);
  EXPECT_THROW(DecodeProtobuf<ConfigWeapon>("\xff\xff\xff"), FormatError);
}

}  // namespace
}  // namespace ng::test
