// What the server accepts as text from clients: UTF-8, player ids, names.
#pragma once

#include <string>
#include <string_view>

namespace ng::server {

inline constexpr std::size_t kMaxPlayerIdLength = 128;
inline constexpr std::size_t kMaxNameCodePoints = 16;

// True when `text` is well-formed UTF-8 (no overlong forms, surrogates or code points past U+10FFFF).
bool IsValidUtf8(std::string_view text);
// Throws a 400 RequestError unless `id` is 1 to 128 printable ASCII characters.
void CheckPlayerId(std::string_view id);
// `name` without surrounding spaces; throws a 400 RequestError when that is empty, longer than
// 16 code points, not UTF-8 or holds a control character.
std::string NormalizedName(std::string_view name);

}  // namespace ng::server
