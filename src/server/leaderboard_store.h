// Where the leaderboard's players live: the embedded SQLite file or a
// PostgreSQL database shared by several server processes.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "online/info.h"

namespace ng::server {

enum class RankMode { Normal, Endless };

// The database failed or cannot be used; the message says why.
class StoreError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class LeaderboardStore {
 public:
  virtual ~LeaderboardStore() = default;

  // The name registered for `playerId`, or none.
  virtual std::optional<std::string> NameOf(const std::string& playerId) = 0;
  // Creates or updates the player's row in one statement: the name is replaced, each best score
  // only rises, and a risen score records `reachedMicros` as the time it was reached.
  virtual void Upload(const Info& info, std::int64_t reachedMicros) = 0;
  // At most `limit` players, highest `mode` score first, ties by who reached it first.
  virtual std::vector<Info> Top(RankMode mode, int limit) = 0;
  // The secret behind the players' ranking tokens, created with the database.
  virtual std::string TokenKey() = 0;
  // Throws StoreError when the database does not answer.
  virtual void Ping() = 0;
};

// Opens (creating and migrating) the store `url` names: "postgresql://…" or "postgres://…" for
// PostgreSQL with `connections` pooled connections, otherwise the path of a SQLite file.
std::unique_ptr<LeaderboardStore> OpenStore(const std::string& url, int connections);

// 32 random bytes as lower-case hexadecimal, for a new token key.
std::string NewTokenKey();

}  // namespace ng::server
