// The error thrown by parsers in io/ when their input is malformed.
#pragma once

#include <stdexcept>

namespace ng {

// Input is not strict Base64, or not JSON.
struct FormatError : std::runtime_error {
  using runtime_error::runtime_error;
};

}  // namespace ng
