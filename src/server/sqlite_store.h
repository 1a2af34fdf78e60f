// The embedded store: one SQLite file in write-ahead-log mode, one writer
// connection and a few readers.
#pragma once

#include <string>

#include "server/leaderboard_store.h"

namespace ng::server {

// Opens, creating and migrating, the SQLite leaderboard at `path`; throws StoreError.
std::unique_ptr<LeaderboardStore> OpenSqliteStore(const std::string& path, int readers);

}  // namespace ng::server
