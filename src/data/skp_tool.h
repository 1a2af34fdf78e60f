// Document cipher: AES-256-ECB with PKCS#7 padding under the document key of
// the game settings, carried as Base64 text.
#pragma once

#include <string>

namespace ng {

class SKPTool {
 public:
  SKPTool() = delete;

  // Base64 of the enciphered UTF-8 text: 16 * (n / 16 + 1) cipher bytes for n
  // text bytes. Throws CipherError when the document key is not 32 bytes.
  static std::string Encrypt(const std::string& toE);
  // The text enciphered in Base64 `toD`. Throws FormatError when `toD` is not
  // strict Base64 (plain JSON, say) and CipherError when the bytes do not
  // decipher (not whole blocks, another key, damaged data).
  static std::string Decrypt(const std::string& toD);
};

// The plain text of a document file as the game reads it: deciphered when it
// is Base64 cipher text, else as it stands. Throws CipherError when Base64
// text does not decipher with the document key.
std::string DocumentPlainText(const std::string& contents);

}  // namespace ng
