/*
 * Chooses PostgreSQL for either of its URL prefixes and takes any other text as a SQLite path;
 * also makes the token key, 32 random bytes written as hex, which both stores insert while
 * migrating.
 */
#include <openssl/rand.h>

#include "server/hex.h"
#include "server/leaderboard_store.h"
#include "server/postgres_store.h"
#include "server/sqlite_store.h"

namespace ng::server {

std::unique_ptr<LeaderboardStore> OpenStore(const std::string& url, int connections) {
  if (url.starts_with("postgresql://") || url.starts_with("postgres://")) return OpenPostgresStore(url, connections);
  return OpenSqliteStore(url, connections);
}

std::string NewTokenKey() {
  unsigned char bytes[32];
  if (RAND_bytes(bytes, sizeof bytes) != 1) throw StoreError("no random bytes for the token key");
  return HexOf(bytes, sizeof bytes);
}

}  // namespace ng::server
