/*
 * Checks the AES-256 block routine on each path this machine offers. The portable path, and the
 * processor path where there is one, must reproduce a published reference block in both
 * directions. The two are then compared over random data of several lengths, which covers runs of
 * more than one block.
 */
#include "platform/io/aes_blocks.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace ng::test {
namespace {

using Bytes = std::vector<unsigned char>;

Bytes FromHex(std::string_view hex) {
  Bytes bytes;
  for (size_t i = 0; i + 1 < hex.size(); i += 2)
    bytes.push_back(static_cast<unsigned char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
  return bytes;
}

// Works in place on its own copy of data, so the caller can pass the same bytes to several paths.
Bytes Ciphered(AesPath path, bool encrypt, Bytes data, const Bytes& key) {
  EXPECT_TRUE(AesBlocks(path, encrypt, data.data(), data.size(), key.data()));
  return data;
}

std::vector<AesPath> Paths() {
  std::vector<AesPath> paths{AesPath::Portable};
  // Added only where the machine reports it, so the reference test still runs on the portable path
  // elsewhere.
  if (FastestAesPath() == AesPath::Processor) paths.push_back(AesPath::Processor);
  return paths;
}

TEST(AesBlocksTest, EveryPathMatchesTheAes256ReferenceBlock) {
  // FIPS-197 appendix C.3.
  const Bytes key = FromHex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f");
  const Bytes plain = FromHex("00112233445566778899aabbccddeeff");
  const Bytes cipher = FromHex("8ea2b7ca516745bfeafc49904b496089");
  for (AesPath path : Paths()) {
    EXPECT_EQ(Ciphered(path, true, plain, key), cipher) << static_cast<int>(path);
    EXPECT_EQ(Ciphered(path, false, cipher, key), plain) << static_cast<int>(path);
  }
}

TEST(AesBlocksTest, TheProcessorPathGivesThePortableBytes) {
  if (FastestAesPath() != AesPath::Processor) GTEST_SKIP() << "no AES instructions on this machine";
  // The fixed seed repeats the same keys and data on every run, so a failure can be reproduced.
  std::mt19937 random(17);
  // Zero blocks must succeed too, and leave the data empty.
  for (size_t blocks : {0u, 1u, 2u, 7u, 64u}) {
    Bytes key(32, 0), data(16 * blocks, 0);
    for (auto& b : key) b = static_cast<unsigned char>(random());
    for (auto& b : data) b = static_cast<unsigned char>(random());
    const Bytes cipher = Ciphered(AesPath::Portable, true, data, key);
    EXPECT_EQ(Ciphered(AesPath::Processor, true, data, key), cipher) << blocks;
    EXPECT_EQ(Ciphered(AesPath::Processor, false, cipher, key), data) << blocks;
  }
}

}  // namespace
}  // namespace ng::test
