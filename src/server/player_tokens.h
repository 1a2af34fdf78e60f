// The stand-in for other players' ids in a ranking: a keyed hash, stable for
// a player, that no one can turn back into the id (which works as a password).
#pragma once

#include <string>

namespace ng::server {

class PlayerTokens {
 public:
  explicit PlayerTokens(std::string key) : key_(std::move(key)) {}

  // The token of `playerId`. It starts with a non-ASCII character, so it is never a player id.
  std::string TokenOf(const std::string& playerId) const;

 private:
  std::string key_;
};

}  // namespace ng::server
