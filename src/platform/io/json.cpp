/*
 * Turns nlohmann/json's parse exceptions into FormatError, so callers need not catch the library's
 * own types.
 */
#include "platform/io/json.h"

namespace ng {

Json ParseJson(std::string_view text) {
  try {
    return Json::parse(text);
  } catch (const Json::exception& e) {
    throw FormatError(e.what());
  }
}

std::string DumpJson(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace ng
