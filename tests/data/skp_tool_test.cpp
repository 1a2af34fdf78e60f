/*
 * Runs SKPTool's Encrypt and Decrypt against each other and pins the form of the cipher text, its
 * dependence on the document key and the exception each kind of bad input raises. SetUp writes a
 * settings file with a fixed key and loads it before each test, since both calls take their key
 * from GameSettings; TearDown resets those settings, so a test may replace the key.
 */
#include "data/skp_tool.h"

#include <gtest/gtest.h>

#include "platform/io/cipher.h"
#include "platform/io/files.h"
#include "platform/io/game_settings.h"

namespace ng::test {
namespace {

// Takes the document key from a settings file of its own.
class SKPToolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string file = ::testing::TempDir() + "skp_tool_settings.json";
    ASSERT_TRUE(WriteFileAtomic(file, R"({"documentKey":"73915064281739506428173950642817"})", false));
    ASSERT_TRUE(GameSettings::Load(file));
  }
  void TearDown() override { GameSettings::Reset(); }
};

TEST_F(SKPToolTest, DecryptUndoesEncrypt) {
  const std::string texts[] = {
      "",
      "a",
      R"({"ConfigList":[{"ID":1,"NickName":"Coins","cns":"金币","en":"Coins"}]})",
      "第一关，第二关……第二十关 ✓",
      std::string(1000, 'x') + "尾",
  };
  for (const std::string& text : texts) {
    SCOPED_TRACE(text);
    const std::string cipher = SKPTool::Encrypt(text);
    EXPECT_EQ(cipher.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
              std::string::npos);
    EXPECT_EQ(SKPTool::Decrypt(cipher), text);
  }
}

TEST_F(SKPToolTest, CipherTextIsWholePaddedBlocks) {
  // Padding adds 1 to 16 bytes, so a text that already fills its blocks gains a whole one, and
  // Base64 then writes 4 characters for every 3 bytes begun. 15 bytes pad to 16 and give 24
  // characters; 16 pad to 32 and give 44.
  const struct {
    size_t bytes;
    size_t chars;
  } cases[] = {{0, 24}, {1, 24}, {15, 24}, {16, 44}, {17, 44}, {31, 44}, {32, 64}, {100, 152}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    EXPECT_EQ(SKPTool::Encrypt(std::string(c.bytes, 'k')).size(), c.chars);
  }
  // "金" is three UTF-8 bytes: 6 of them make 18 bytes, two blocks.
  EXPECT_EQ(SKPTool::Encrypt("金金金金金金").size(), 44u);
}

TEST_F(SKPToolTest, EqualPlainBlocksGiveEqualCipherBlocks) {
  const std::string bytes = Base64Decode(SKPTool::Encrypt("0123456789abcdef0123456789abcdef"));
  // 32 bytes of text and a full block of padding; the last block holds padding alone, so it
  // differs from the first.
  ASSERT_EQ(bytes.size(), 48u);
  EXPECT_EQ(bytes.substr(0, 16), bytes.substr(16, 16));
  EXPECT_NE(bytes.substr(0, 16), bytes.substr(32, 16));
}

TEST_F(SKPToolTest, TheDocumentKeyDecides) {
  const std::string cipher = SKPTool::Encrypt(R"({"ConfigList":[]})");
  GameSettings::Current().documentKey = "00000000000000000000000000000000";
  EXPECT_NE(SKPTool::Encrypt(R"({"ConfigList":[]})"), cipher);
  EXPECT_THROW(SKPTool::Decrypt(cipher), CipherError);
}

TEST_F(SKPToolTest, PlainJsonIsAFormatErrorNeverACipherError) {
  const std::string texts[] = {
      R"({"ConfigList":[]})",
      R"({"ConfigList":[{"ID":1,"NickName":"Coins"}]})",
      "{\n  \"ConfigList\": []\n}\n",
  };
  for (const std::string& text : texts) {
    SCOPED_TRACE(text);
    EXPECT_THROW(SKPTool::Decrypt(text), FormatError);
  }
}

TEST_F(SKPToolTest, DamagedCipherTextIsACipherError) {
  const std::string cipher = SKPTool::Encrypt("some document text");
  // The encoded entries are valid Base64, so their error comes from the cipher step. The 18-byte
  // text fills two blocks, and the first ends in the letter e, which is no padding length.
  const std::string cases[] = {
      "",                                                // no block at all
      Base64Encode(std::string(15, 'a')),                // not whole blocks
      Base64Encode(Base64Decode(cipher).substr(0, 16)),  // first block only: no padding
  };
  for (const std::string& text : cases) {
    SCOPED_TRACE(text);
    EXPECT_THROW(SKPTool::Decrypt(text), CipherError);
  }
}

}  // namespace
}  // namespace ng::test
