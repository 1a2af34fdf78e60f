// Base64 (on OpenSSL) and AES-256-ECB with PKCS#7 padding (see aes_blocks.h).
//
// Every function throws on bad input (FormatError, CipherError); callers that
// load documents catch at their boundary.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/io/format_error.h"

namespace ng {

// Cipher text is not whole blocks, its padding is wrong (another key, damaged
// data), or the key is not 32 bytes.
struct CipherError : std::runtime_error {
  using runtime_error::runtime_error;
};

// Standard alphabet, "=" padding, no line breaks.
std::string Base64Encode(std::string_view bytes);
// Strict but for ASCII whitespace, which is skipped anywhere: the rest must be
// a multiple of 4 long, alphabet only, "=" only as the last one or two
// characters; anything else throws FormatError. Empty text gives empty bytes.
std::string Base64Decode(std::string_view text);

// AES-256-ECB of `plain` with a 32-byte `key`, PKCS#7 padded (a full pad block
// when already aligned): 16 * (n / 16 + 1) bytes. Throws CipherError on a bad key.
std::string AesEcbEncrypt(std::string_view plain, std::string_view key);
// Inverse of AesEcbEncrypt. Throws CipherError when `cipher` is empty, not a
// multiple of 16 bytes, or its padding is wrong after deciphering.
std::string AesEcbDecrypt(std::string_view cipher, std::string_view key);

}  // namespace ng
