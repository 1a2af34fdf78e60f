/*
 * Keeps one list of distinct message texts for the whole process.
 */
#include "platform/core/player_notices.h"

#include <algorithm>
#include <utility>

#include "platform/core/log.h"

namespace ng {
namespace {
std::vector<std::string>& Posted() {
  static std::vector<std::string> posted;
  return posted;
}
}  // namespace

void PlayerNotices::Post(std::string text) {
  // Logged first, because the text may be moved away below; a repeated text is logged again but
  // not listed again.
  Log::Warning(text);
  auto& posted = Posted();
  if (std::find(posted.begin(), posted.end(), text) == posted.end()) posted.push_back(std::move(text));
}

const std::vector<std::string>& PlayerNotices::All() { return Posted(); }

void PlayerNotices::Reset() { Posted().clear(); }

}  // namespace ng
