#include "platform/io/aes_blocks.h"

// OpenSSL's block functions are deprecated in favour of EVP, whose provider
// start-up costs about 2 ms at every launch, more than ciphering every
// document; they are also the slow table code, hence the processor path.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/aes.h>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace ng {
namespace {

constexpr size_t kBlock = 16;

bool PortableBlocks(bool encrypt, unsigned char* data, size_t size, const unsigned char* key) {
  AES_KEY schedule;
  const int set = encrypt ? AES_set_encrypt_key(key, 256, &schedule) : AES_set_decrypt_key(key, 256, &schedule);
  if (set != 0) return false;
  for (size_t at = 0; at < size; at += kBlock)
    AES_ecb_encrypt(data + at, data + at, &schedule, encrypt ? AES_ENCRYPT : AES_DECRYPT);
  return true;
}

#if defined(__x86_64__)
#define NG_AES_TARGET __attribute__((target("aes,sse2")))

// The AES-256 key expansion with AESKEYGENASSIST: `assist` holds the
// assisted word of the previous round key, `word` which of its words to use.
template <int word>
NG_AES_TARGET __m128i NextRoundKey(__m128i key, __m128i assist) {
  assist = _mm_shuffle_epi32(assist, word == 3 ? 0xff : 0xaa);
  key = _mm_xor_si128(key, _mm_slli_si128(key, 4));
  key = _mm_xor_si128(key, _mm_slli_si128(key, 8));
  return _mm_xor_si128(key, assist);
}

template <int rcon>
NG_AES_TARGET void ExpandPair(__m128i* k, int i) {
  k[i] = NextRoundKey<3>(k[i - 2], _mm_aeskeygenassist_si128(k[i - 1], rcon));
  if (i + 1 < 15) k[i + 1] = NextRoundKey<2>(k[i - 1], _mm_aeskeygenassist_si128(k[i], 0));
}

NG_AES_TARGET void EncryptionKeys(const unsigned char* key, __m128i* k) {
  k[0] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(key));
  k[1] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(key + kBlock));
  ExpandPair<0x01>(k, 2);
  ExpandPair<0x02>(k, 4);
  ExpandPair<0x04>(k, 6);
  ExpandPair<0x08>(k, 8);
  ExpandPair<0x10>(k, 10);
  ExpandPair<0x20>(k, 12);
  ExpandPair<0x40>(k, 14);
}

NG_AES_TARGET void ProcessorBlocks(bool encrypt, unsigned char* data, size_t size, const unsigned char* key) {
  __m128i k[15];
  EncryptionKeys(key, k);
  if (!encrypt) {
    // The equivalent inverse cipher: round keys reversed, the inner ones through InvMixColumns.
    __m128i d[15];
    d[0] = k[14];
    for (int r = 1; r < 14; ++r) d[r] = _mm_aesimc_si128(k[14 - r]);
    d[14] = k[0];
    for (int r = 0; r < 15; ++r) k[r] = d[r];
  }
  for (size_t at = 0; at < size; at += kBlock) {
    auto* block = reinterpret_cast<__m128i*>(data + at);
    __m128i x = _mm_xor_si128(_mm_loadu_si128(block), k[0]);
    if (encrypt) {
      for (int r = 1; r < 14; ++r) x = _mm_aesenc_si128(x, k[r]);
      x = _mm_aesenclast_si128(x, k[14]);
    } else {
      for (int r = 1; r < 14; ++r) x = _mm_aesdec_si128(x, k[r]);
      x = _mm_aesdeclast_si128(x, k[14]);
    }
    _mm_storeu_si128(block, x);
  }
}
#endif

}  // namespace

AesPath FastestAesPath() {
#if defined(__x86_64__)
  static const bool hasAes = __builtin_cpu_supports("aes");
  if (hasAes) return AesPath::Processor;
#endif
  return AesPath::Portable;
}

bool AesBlocks(AesPath path, bool encrypt, unsigned char* data, size_t size, const unsigned char* key) {
#if defined(__x86_64__)
  if (path == AesPath::Processor) {
    ProcessorBlocks(encrypt, data, size, key);
    return true;
  }
#endif
  return PortableBlocks(encrypt, data, size, key);
}

}  // namespace ng
