// OpenSSL's Base64 block decoder accepts sloppy input ("TW=E", surrounding
// whitespace) and counts padding as data, so the text is validated strictly
// here first and the padding bytes are dropped afterwards. ASCII whitespace is
// the one thing forgiven: editors and copy tools add line ends to documents.
#include "platform/io/cipher.h"

#include "platform/io/aes_blocks.h"

#include <openssl/evp.h>

#include <algorithm>
#include <array>

namespace ng {
namespace {

// EVP lengths are int; work in slices well below that. Multiples of 3 and 4
// keep every slice but the last free of padding.
constexpr size_t kEncodeSlice = size_t{3} << 20;
constexpr size_t kDecodeSlice = size_t{4} << 20;
constexpr size_t kBlock = 16;
constexpr size_t kKeyBytes = 32;

const auto* Bytes(std::string_view s) { return reinterpret_cast<const unsigned char*>(s.data()); }
auto* Bytes(std::string& s, size_t at) { return reinterpret_cast<unsigned char*>(s.data() + at); }

// What each byte is to Base64 text, looked up once per character: documents
// are read at every start, and comparisons cost more than the decoding.
enum CharClass : unsigned char { kOther, kAlphabet, kSpace };
constexpr std::array<CharClass, 256> kCharClass = [] {
  std::array<CharClass, 256> table{};
  for (int c = 'A'; c <= 'Z'; ++c) table[c] = kAlphabet;
  for (int c = 'a'; c <= 'z'; ++c) table[c] = kAlphabet;
  for (int c = '0'; c <= '9'; ++c) table[c] = kAlphabet;
  table['+'] = table['/'] = kAlphabet;
  for (unsigned char c : {' ', '\t', '\n', '\r', '\f', '\v'}) table[c] = kSpace;
  return table;
}();

bool IsAsciiSpace(char c) { return kCharClass[static_cast<unsigned char>(c)] == kSpace; }

bool InAlphabet(char c) { return kCharClass[static_cast<unsigned char>(c)] == kAlphabet; }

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

// AES with the padding EVP would add (PKCS #7).
std::string AesEcb(bool encrypt, std::string_view in, std::string_view key) {
  if (key.size() != kKeyBytes)
    throw CipherError("AES-256 key must be 32 bytes, not " + std::to_string(key.size()));
  const auto blocks = [&](std::string& data) {
    if (!AesBlocks(FastestAesPath(), encrypt, Bytes(data, 0), data.size(), Bytes(key)))
      throw CipherError("cannot set up AES-256-ECB: the key schedule failed");
  };
  std::string out(in);
  if (encrypt) {
    const size_t pad = kBlock - in.size() % kBlock;
    out.append(pad, static_cast<char>(pad));
    blocks(out);
    return out;
  }
  blocks(out);
  const size_t pad = out.empty() ? 0 : static_cast<unsigned char>(out.back());
  if (pad == 0 || pad > kBlock || pad > out.size() ||
      std::any_of(out.end() - static_cast<std::ptrdiff_t>(pad), out.end(),
                  [pad](char c) { return static_cast<unsigned char>(c) != pad; }))
    throw CipherError("bad padding after deciphering (wrong key or damaged data)");
  out.resize(out.size() - pad);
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
    // The block decoder queues no error of its own, and the text is checked above.
    if (n < 0) throw FormatError("Base64 text rejected by the decoder");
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
