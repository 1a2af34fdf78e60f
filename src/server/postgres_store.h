// The shared store: a PostgreSQL database through libpq, so that several
// stateless server processes can serve one leaderboard.
#pragma once

#include <string>

#include "server/leaderboard_store.h"

namespace ng::server {

// Connects `connections` times to `url`, creating and migrating the schema; throws StoreError.
std::unique_ptr<LeaderboardStore> OpenPostgresStore(const std::string& url, int connections);

}  // namespace ng::server
