// Lower-case hexadecimal of raw bytes, for keys and tokens.
#pragma once

#include <cstddef>
#include <string>

namespace ng::server {

// `count` bytes from `bytes` as lower-case hexadecimal.
inline std::string HexOf(const unsigned char* bytes, std::size_t count) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(count * 2);
  for (std::size_t i = 0; i < count; ++i) {
    hex += kHex[bytes[i] >> 4];
    hex += kHex[bytes[i] & 15];
  }
  return hex;
}

}  // namespace ng::server
