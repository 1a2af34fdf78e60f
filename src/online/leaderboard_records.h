// The leaderboard's JSON records: the upload record written, the ranking
// documents read.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "online/info.h"

namespace ng::online {

// {"playerId":…,"name":…,"score":…,"scoreEndless":…} with no whitespace; in
// strings '"' and '\' get a backslash, 8, 9, 10, 12 and 13 are \b \t \n \f \r,
// 32 to 126 stay, every other character is \u with four upper-case hex digits
// (UTF-16 units, so a character past U+FFFF is a surrogate pair). Bytes that
// are not UTF-8 are sent as U+FFFD.
std::string UploadRecordJson(const Info& info);

// A ranking document read as far as it is usable.
struct Ranking {
  std::vector<Info> rows;  // the usable elements before the first unusable one
  bool isArray = false;    // false: not a JSON array at all, nothing was read
  std::string problem;     // why reading stopped early; empty when every element was read
};

// Reads a JSON array of {"PlayerId","Name","Score","ScoreEndless"} objects.
// Ids and names are strings (or numbers, taken as their text); scores are
// JSON integers or strings holding a decimal 32-bit integer. Other members
// are ignored.
Ranking ReadRanking(std::string_view body);

}  // namespace ng::online
