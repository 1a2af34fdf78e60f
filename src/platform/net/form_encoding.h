// application/x-www-form-urlencoded bodies.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace ng {

// `name=value` pairs joined by '&': letters, digits and "*-._" stay, a space
// becomes '+', every other byte %XX with upper-case hex digits.
std::string FormEncode(std::initializer_list<std::pair<std::string_view, std::string_view>> fields);

}  // namespace ng
