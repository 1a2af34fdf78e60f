/*
 * Checks strict Base64 and padded AES-256 in ECB mode, each alone and then chained as encrypt,
 * encode, decode, decrypt. Reference values fix the format, round trips cover lengths around the
 * block edge, and broken input must throw: FormatError from Base64, CipherError from the cipher.
 */
#include "platform/io/cipher.h"

#include <gtest/gtest.h>

#include <string>

namespace ng::test {
namespace {

// Used as it stands, one byte per character: 32 characters make the 256-bit key. Read as hex it
// would be only 16 bytes.
const std::string kKey = "58203917460285719364028571936402";

std::string FromHex(std::string_view hex) {
  std::string bytes;
  for (size_t i = 0; i + 1 < hex.size(); i += 2)
    bytes.push_back(static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
  return bytes;
}

TEST(Base64Test, EncodesAndDecodesReferenceVectors) {
  // The rows cover each remainder of a length divided by three: "f" needs two padding characters,
  // "fo" one and "foo" none.
  const std::pair<std::string, std::string> vectors[] = {
      {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"foobar", "Zm9vYmFy"}};
  for (const auto& [bytes, text] : vectors) {
    EXPECT_EQ(Base64Encode(bytes), text);
    EXPECT_EQ(Base64Decode(text), bytes) << text;
  }
  // Every byte value, zero and those above 127 included, so the codec must treat its input as raw
  // bytes and not as text.
  std::string every;
  for (int b = 0; b < 256; ++b) every.push_back(static_cast<char>(b));
  EXPECT_EQ(Base64Decode(Base64Encode(every)), every);
}

TEST(Base64Test, RejectsAnythingButStrictBase64) {
  const char* bad[] = {
      "TW=E",        // padding inside
      "TW E",        // whitespace does not make up for a missing character
      "TWE=\x01",    // a control character that is not whitespace
      "TWE",         // length not a multiple of 4
      "TWE=TWE=",    // padding before the end
      "A===",        // three padding characters
      "====",        // nothing but padding
      "TW-E",        // URL-safe alphabet
      "{\"ID\":1}",  // a JSON document: 8 characters, none of them padding
      "{\"cns\":\"星门\"}",
  };
  for (const char* text : bad) EXPECT_THROW(Base64Decode(text), FormatError) << text;
}

TEST(Base64Test, SkipsAsciiWhitespaceAnywhere) {
  // Line ends added by editors and copy tools, and wrapped lines.
  for (const char* text : {"TWFu\n", " TWFu", "TW\r\nFu", "T\tW F\vu\f", "TWFu\n\n"})
    EXPECT_EQ(Base64Decode(text), "Man") << text;
  // Whitespace is left out before the length is judged: six characters here, but the four that
  // count form a whole group.
  EXPECT_EQ(Base64Decode("TW\nE=\n"), "Ma");
  EXPECT_EQ(Base64Decode(" \n"), "");
}

TEST(AesEcbTest, MatchesTheAes256ReferenceBlock) {
  // FIPS-197 appendix C.3; the second block is the PKCS#7 pad block.
  const std::string key = FromHex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f");
  const std::string cipher = AesEcbEncrypt(FromHex("00112233445566778899aabbccddeeff"), key);
  // The text fills one block exactly, so padding adds a second.
  ASSERT_EQ(cipher.size(), 32u);
  EXPECT_EQ(cipher.substr(0, 16), FromHex("8ea2b7ca516745bfeafc49904b496089"));
}

TEST(AesEcbTest, PadsToTheNextWholeBlock) {
  for (size_t n : {0u, 1u, 15u, 16u, 17u, 31u, 32u, 100u}) {
    const std::string cipher = AesEcbEncrypt(std::string(n, 'a'), kKey);
    // At least one byte of padding is added, so a full block grows by another: 15 gives 16, but 16
    // gives 32.
    EXPECT_EQ(cipher.size(), 16 * (n / 16 + 1)) << n;
    EXPECT_EQ(AesEcbDecrypt(cipher, kKey), std::string(n, 'a')) << n;
  }
  // Base64 turns each started group of 3 bytes into 4 characters: 16 bytes make 6 groups and 24
  // characters, 32 bytes make 11 and 44.
  EXPECT_EQ(Base64Encode(AesEcbEncrypt("", kKey)).size(), 24u);
  EXPECT_EQ(Base64Encode(AesEcbEncrypt(std::string(16, 'x'), kKey)).size(), 44u);
}

TEST(AesEcbTest, RoundTripsChineseTextThroughBase64) {
  const std::string text = R"([{"ID":1,"cns":"星门已开启，准备出击！","en":"Gates open"}])";
  const std::string stored = Base64Encode(AesEcbEncrypt(text, kKey));
  EXPECT_EQ(stored.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
            std::string::npos);
  EXPECT_EQ(AesEcbDecrypt(Base64Decode(stored), kKey), text);
}

TEST(AesEcbTest, EqualAlignedBlocksGiveEqualCipherBlocks) {
  const std::string block = "0123456789abcdef";
  const std::string cipher = AesEcbEncrypt(block + block, kKey);
  // ECB ciphers each block by itself, with nothing carried over from the one before. The third
  // block, padding only, is not compared.
  EXPECT_EQ(cipher.substr(0, 16), cipher.substr(16, 16));
  EXPECT_NE(cipher.substr(0, 16), block);
}

TEST(AesEcbTest, RejectsWrongKeysAndBrokenCipherText) {
  const std::string cipher = AesEcbEncrypt(R"({"ID":1,"curLevelGate":3})", kKey);
  std::string otherKey = kKey;
  otherKey[0] = '9';
  // ECB stores no checksum, so a wrong key can show only in padding that comes out malformed.
  EXPECT_THROW(AesEcbDecrypt(cipher, otherKey), CipherError);
  EXPECT_THROW(AesEcbDecrypt("", kKey), CipherError);
  // The 25-byte text gives 32 bytes of cipher text, so 31 and 33 are the nearest lengths that are
  // not whole blocks.
  EXPECT_THROW(AesEcbDecrypt(cipher.substr(0, 31), kKey), CipherError);
  EXPECT_THROW(AesEcbDecrypt(cipher + "x", kKey), CipherError);
  // AES itself also knows 16-byte keys, but this cipher takes exactly 32 bytes.
  EXPECT_THROW(AesEcbEncrypt("text", kKey.substr(0, 16)), CipherError);
  EXPECT_THROW(AesEcbDecrypt(cipher, kKey + "0"), CipherError);
}

}  // namespace
}  // namespace ng::test
