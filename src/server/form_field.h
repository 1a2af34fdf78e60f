// Decoding of the one-field forms ("application/x-www-form-urlencoded") the
// leaderboard endpoints take.
#pragma once

#include <string>
#include <string_view>

namespace ng::server {

// The decoded value of the form field `name`; throws a 400 RequestError unless `body` holds
// exactly that one field, well encoded, with a UTF-8 value.
std::string SingleFormField(std::string_view body, std::string_view name);

}  // namespace ng::server
