/*
 * Holds the number rules of the JSON codec and instantiates its conversion templates for the
 * document roots. The decoders turn a JSON value into a 32-bit integer or a finite float, and pass
 * anything else to Fail, which names the record and member in a FormatError.
 */
#include "data/config_json.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "data/config_json_codec.h"
#include "platform/io/format_error.h"

namespace ng {
namespace json_codec {

// Finds the double that prints as briefly as the float: 0.1f becomes 0.1, where plain widening
// gives 0.10000000149. If the result does not convert back to the same float, the widened value is
// used.
double ShortestDouble(float f) {
  char text[32];
  auto written = std::to_chars(text, text + sizeof text, f);
  double d = 0;
  std::from_chars(text, written.ptr, d);
  return static_cast<float>(d) == f ? d : static_cast<double>(f);
}

void Fail(const Where& where, std::string_view expected) {
  throw FormatError("ConfigList[" + std::to_string(where.record) + "]." + where.member + ": expected " +
                    std::string(expected));
}

// Checks unsigned values first, so large ones are compared without a signed conversion. 2147483648
// is refused, and so is 3.0, which is not an integer in JSON terms.
int32_t DecodeInt(const Json& j, const Where& where) {
  if (j.is_number_unsigned()) {
    auto value = j.get<uint64_t>();
    if (value <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return static_cast<int32_t>(value);
  } else if (j.is_number_integer()) {
    auto value = j.get<int64_t>();
    if (value >= std::numeric_limits<int32_t>::min() && value <= std::numeric_limits<int32_t>::max()) {
      return static_cast<int32_t>(value);
    }
  }
  Fail(where, "a 32-bit integer");
}

float DecodeFloat(const Json& j, const Where& where) {
  if (j.is_number()) {
    auto value = static_cast<float>(j.get<double>());
    // Refuses a number that became infinite when narrowed to float.
    if (std::isfinite(value)) return value;
  }
  Fail(where, "a number within float range");
}

}  // namespace json_codec

#define NG_INSTANTIATE_CONFIG_JSON(Root)                   \
  template Json ConfigToJson<Root>(const Root&);           \
  template Root ConfigFromJson<Root>(const Json&);         \
  template std::string DumpConfig<Root>(const Root&);      \
  template Root ParseConfig<Root>(std::string_view);

NG_FOR_EACH_CONFIG_ROOT(NG_INSTANTIATE_CONFIG_JSON)

#undef NG_INSTANTIATE_CONFIG_JSON

}  // namespace ng
