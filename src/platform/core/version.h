// The version, from the one place it is set: project() in CMakeLists.txt.
#pragma once

#include <string_view>

#ifndef NOVAGATES_VERSION
#error "NOVAGATES_VERSION must be defined by the build"
#endif

namespace ng {

inline constexpr std::string_view kVersion = NOVAGATES_VERSION;

}  // namespace ng
