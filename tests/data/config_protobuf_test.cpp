/*
 * Encodes whole documents to protobuf bytes and decodes them again, expecting an equal document
 * each time. TwoRecords joins a filled sample with a record that is new but for its ID, and
 * ExpectRoundTrip does the comparison. Further tests pin the exact bytes and the FormatError
 * raised for damaged input.
 */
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
  // A new record starts with curCoin at 888 and twenty levelGate names. A decoder that filled
  // missing fields from such a record would turn these zeros into 888 and bring the names back.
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
  // No records means no bytes at all, so zero bytes decode to an empty list instead of an error.
  EXPECT_TRUE(EncodeProtobuf(ConfigLanguage{}).empty());
  EXPECT_TRUE(DecodeProtobuf<ConfigLanguage>("").ConfigList.empty());
}

std::string Hex(const std::string& bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  // The unsigned type keeps bytes from 0x80 up positive, so that the shift gives an index from 0
  // to 15.
  for (const unsigned char byte : bytes) {
    hex += kDigits[byte >> 4];
    hex += kDigits[byte & 15];
  }
  return hex;
}

// Stored binary documents must stay readable: these bytes pin field numbers
// and wire types, which the field names do not.
TEST(ConfigProtobufTest, WireFormStaysFixed) {
  EXPECT_EQ(Hex(EncodeProtobuf(TwoRecords(SampleConfigCraft()))),
            "0a16080312057468726565180420012888273002380a400e0a0c0809180128b6a036380c400c");
  EXPECT_EQ(Hex(EncodeProtobuf(TwoRecords(SamplePlayerWeaponDataBase()))),
            "0a5308051206666f6c6c6f771804220201032a020105320a0d000000bf150000a03f320f0d0000003f150000a03f1d000000c0"
            "3a0f0d0000803f150000803f1d0000803f3a0f0dcdcc4c3f15cdcc4c3f1d0000803f0a020809");
}

TEST(ConfigProtobufTest, DamagedBytesAreFormatErrors) {
  const std::string bytes = EncodeProtobuf(SampleConfigWeapon());
  // The sample has a single record, so losing three bytes cuts inside it.
  EXPECT_THROW(DecodeProtobuf<ConfigWeapon>(bytes.substr(0, bytes.size() - 3)), FormatError);
  // Each 0xff byte says that another varint byte follows, so the input ends before the first
  // number does.
  EXPECT_THROW(DecodeProtobuf<ConfigWeapon>("\xff\xff\xff"), FormatError);
}

}  // namespace
}  // namespace ng::test
