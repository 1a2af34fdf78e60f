// OpenSSL's Base64 block decoder accepts sloppy input ("TW=E", surrounding
// whitespace) and counts padding as data, so the text is validated strictly
// here first and the padding bytes are dropped afterwards. ASCII whitespace is
// the one thing forgiven: editors and copy tools add line ends to documents.
#include "platform/io/cipher.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <algorithm>
#include <memory>

namespace ng {
namespace {

// EVP lengths are int; work in slices well below that. Multiples of 3, 4 and
// 16 keep every slice but the last free of padding.
constexpr size_t kEncodeSlice = size_t{3} << 20;
constexpr size_t kDecodeSlice = size_t{4} << 20;
constexpr size_t kCipherSlice = size_t{1} << 20;
constexpr size_t kBlock = 16;
constexpr size_t kKeyBytes = 32;

const auto* Bytes(std::string_view s) { return reinterpret_cast<const unsigned char*>(s.data()); }
auto* Bytes(std::string& s, size_t at) { return reinterpret_cast<unsigned char*>(s.data() + at); }

bool IsAsciiSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

bool InAlphabet(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

// Number of "=" at the end; throws unless `text` is strict Base64.
size_t ValidateBase64(std::string_view text) {
  if (text.size() % 4 != 0)
    throw FormatError("Base64 text of " + std::to_string(text.size()) + " characters is not a multiple of 4");
  size_t pad = 0;
  if (!text.empty() && text.back() == '=') pad = text[text.size() - 2] == '=' ? 2 : 1;
  for (size_t i = 0; i < text.size() - pad; ++i)
    if (!InAlphabet(text[i])) throw FormatError("invalid Base64 character at offset " + std::to_string(i));
  return pad;
}

// The oldest queued OpenSSL error as text; empties the queue so later calls
// do not see stale errors.
std::string OpenSslReason() {
  char buffer[256] = "unknown OpenSSL error";
  if (unsigned long code = ERR_get_error()) ERR_error_string_n(code, buffer, sizeof buffer);
  ERR_clear_error();
  return buffer;
}

// Fetched once: the implicit fetch behind EVP_aes_256_ecb() searches the
// providers on every use, which costs more than ciphering a document. Null
// when no provider has it (the set-up below then reports why).
const EVP_CIPHER* Aes256Ecb() {
  static const EVP_CIPHER* const cipher = EVP_CIPHER_fetch(nullptr, "AES-256-ECB", nullptr);
  return cipher;
}

std::string AesEcb(bool encrypt, std::string_view in, std::string_view key) {
  if (key.size() != kKeyBytes)
    throw CipherError("AES-256 key must be 32 bytes, not " + std::to_string(key.size()));
  std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  const EVP_CIPHER* cipher = Aes256Ecb();
  if (!ctx || !cipher || EVP_CipherInit_ex(ctx.get(), cipher, nullptr, Bytes(key), nullptr, encrypt ? 1 : 0) != 1)
    throw CipherError("cannot set up AES-256-ECB: " + OpenSslReason());

  std::string out(in.size() + kBlock, '\0');
  size_t written = 0;
  for (size_t at = 0; at < in.size(); at += kCipherSlice) {
    const std::string_view slice = in.substr(at, kCipherSlice);
    int n = 0;
    if (EVP_CipherUpdate(ctx.get(), Bytes(out, written), &n, Bytes(slice), static_cast<int>(slice.size())) != 1)
      throw CipherError("AES-256-ECB failed: " + OpenSslReason());
    written += static_cast<size_t>(n);
  }
  int last = 0;
  if (EVP_CipherFinal_ex(ctx.get(), Bytes(out, written), &last) != 1) {
    ERR_clear_error();
    throw CipherError("bad padding after deciphering (wrong key or damaged data)");
  }
  out.resize(written + static_cast<size_t>(last));
  return out;
}

}  // namespace

std::string Base64Encode(std::string_view bytes) {
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');  // + 1: EVP writes a terminating NUL
  size_t written = 0;
  for (size_t at = 0; at < bytes.size(); at += kEncodeSlice) {
    const std::string_view slice = bytes.substr(at, kEncodeSlice);
    written += static_cast<size_t>(EVP_EncodeBlock(Bytes(text, written), Bytes(slice), static_cast<int>(slice.size())));
  }
  text.resize(written);
  return text;
}

std::string Base64Decode(std::string_view input) {
  std::string compact;
  std::string_view text = input;
  if (std::any_of(input.begin(), input.end(), IsAsciiSpace)) {
    compact.reserve(input.size());
    for (char c : input)
      if (!IsAsciiSpace(c)) compact.push_back(c);
    text = compact;
  }
  const size_t pad = ValidateBase64(text);
  std::string bytes(text.size() / 4 * 3, '\0');
  size_t written = 0;
  for (size_t at = 0; at < text.size(); at += kDecodeSlice) {
    const std::string_view slice = text.substr(at, kDecodeSlice);
    const int n = EVP_DecodeBlock(Bytes(bytes, written), Bytes(slice), static_cast<int>(slice.size()));
    if (n < 0) throw FormatError("Base64 text rejected by the decoder: " + OpenSslReason());
    written += static_cast<size_t>(n);
  }
  bytes.resize(written - pad);
  return bytes;
}

std::string AesEcbEncrypt(std::string_view plain, std::string_view key) { return AesEcb(true, plain, key); }

std::string AesEcbDecrypt(std::string_view cipher, std::string_view key) {
  if (cipher.empty() || cipher.size() % kBlock != 0)
    throw CipherError("cipher text of " + std::to_string(cipher.size()) + " bytes is not a whole number of blocks");
  return AesEcb(false, cipher, key);
}

}  // namespace ng
