/*
 * Keeps the leaderboard in PostgreSQL. Opening the store first migrates the schema over a
 * short-lived connection, then fills two pools, one for uploads and one for reads. Each request
 * borrows a connection and runs a named prepared statement on it; the reply travels back in an
 * owning wrapper, and any unexpected status becomes a StoreError. A connection found dead is reset
 * on that failure, so the failing request still throws and later ones can work again.
 */
#include "server/postgres_store.h"

#include <libpq-fe.h>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <iterator>
#include <utility>
#include <vector>

#include "server/connection_pool.h"

namespace ng::server {
namespace {

// Step i takes the schema from version i to i + 1, and the array's length is the newest version. A
// database that has run a step never runs it again, so change the schema by appending a step. The
// two indexes match the ORDER BY of the ranking queries, column for column.
constexpr const char* kMigrations[] = {
    R"sql(
CREATE TABLE players (
  id BIGSERIAL PRIMARY KEY,
  player_id TEXT NOT NULL UNIQUE,
  name TEXT NOT NULL,
  score INTEGER NOT NULL,
  score_reached BIGINT NOT NULL,
  score_endless INTEGER NOT NULL,
  score_endless_reached BIGINT NOT NULL);
CREATE INDEX players_by_score ON players (score DESC, score_reached, id);
CREATE INDEX players_by_score_endless ON players (score_endless DESC, score_endless_reached, id);
CREATE TABLE server_settings (name TEXT PRIMARY KEY, value TEXT NOT NULL);
)sql",
};

// A statement and the name under which it is prepared in the server session; names must differ
// from one another.
struct Query {
  const char* name;
  const char* sql;
};

// $5 serves as the reached time of both scores. In the update every right side reads the row as it
// was, so the order of the assignments does not matter. With 500 stored as reached at time 10, an
// upload of 500 at 20 keeps 10, while 600 at 20 stores 600 and 20. The name is replaced even when
// no score rises.
constexpr Query kUpload{"upload", R"sql(
INSERT INTO players (player_id, name, score, score_reached, score_endless, score_endless_reached)
VALUES ($1, $2, $3, $5, $4, $5)
ON CONFLICT (player_id) DO UPDATE SET
  name = EXCLUDED.name,
  score_reached = CASE WHEN EXCLUDED.score > players.score
                  THEN EXCLUDED.score_reached ELSE players.score_reached END,
  score = GREATEST(players.score, EXCLUDED.score),
  score_endless_reached = CASE WHEN EXCLUDED.score_endless > players.score_endless
                          THEN EXCLUDED.score_endless_reached ELSE players.score_endless_reached END,
  score_endless = GREATEST(players.score_endless, EXCLUDED.score_endless))sql"};
constexpr Query kNameOf{"name_of", "SELECT name FROM players WHERE player_id = $1"};
// Equal scores rank by who reached them first, then by id, which makes the order the same on each
// read.
constexpr Query kTopNormal{"top_normal",
                           "SELECT player_id, name, score, score_endless FROM players "
                           "ORDER BY score DESC, score_reached, id LIMIT $1"};
constexpr Query kTopEndless{"top_endless",
                            "SELECT player_id, name, score, score_endless FROM players "
                            "ORDER BY score_endless DESC, score_endless_reached, id LIMIT $1"};
constexpr Query kTokenKey{"token_key", "SELECT value FROM server_settings WHERE name = 'token_key'"};
constexpr Query kPing{"ping", "SELECT 1"};
// Run prepares exactly this list, so a query left out of it fails on execution because the session
// does not know its name.
constexpr std::array kQueries{kUpload, kNameOf, kTopNormal, kTopEndless, kTokenKey, kPing};

// A result that clears itself.
class Result {
 public:
  explicit Result(PGresult* result) : result_(result) {}
  // Moving leaves null behind, which PQclear ignores, so the PGresult is freed once.
  Result(Result&& other) noexcept : result_(std::exchange(other.result_, nullptr)) {}
  ~Result() { PQclear(result_); }
  Result(const Result&) = delete;
  Result& operator=(const Result&) = delete;
  Result& operator=(Result&&) = delete;
  int Rows() const { return PQntuples(result_); }
  std::string Text(int row, int column) const {
    return std::string(PQgetvalue(result_, row, column), PQgetlength(result_, row, column));
  }
  std::int32_t Int(int row, int column) const { return static_cast<std::int32_t>(std::stol(Text(row, column))); }

 private:
  PGresult* result_;
};

// Text parameters as libpq takes them.
struct Params {
  // Stores pointers into the caller's strings, not copies. They stay valid because the braced list
  // at the call lives until the whole call expression ends.
  explicit Params(std::initializer_list<std::string> params) {
    for (const std::string& p : params) {
      values.push_back(p.c_str());
      lengths.push_back(static_cast<int>(p.size()));
    }
  }
  int count() const { return static_cast<int>(values.size()); }
  std::vector<const char*> values;
  std::vector<int> lengths;
};

class PostgresConnection {
 public:
  explicit PostgresConnection(const std::string& url) : conn_(PQconnectdb(url.c_str())) {
    if (PQstatus(conn_) != CONNECTION_OK) {
      // Copied before PQfinish frees the connection that owns the text. The destructor does not
      // run for a constructor that throws, hence the explicit PQfinish.
      const std::string message = conn_ ? PQerrorMessage(conn_) : "out of memory";
      PQfinish(conn_);
      throw StoreError("cannot connect to PostgreSQL: " + message);
    }
    // Silences notices, such as the one CREATE TABLE IF NOT EXISTS raises when the table is
    // already there.
    Execute("SET client_min_messages = warning");
  }
  ~PostgresConnection() { PQfinish(conn_); }
  PostgresConnection(const PostgresConnection&) = delete;
  PostgresConnection& operator=(const PostgresConnection&) = delete;

  // Runs statements without parameters (the schema's own text only).
  void Execute(const char* sql) { Check(PQexec(conn_, sql), PGRES_COMMAND_OK); }

  // Runs `query`, prepared on this connection's first use, with text parameters.
  Result Run(const Query& query, std::initializer_list<std::string> params, ExecStatusType expected) {
    if (!prepared_) {
      for (const Query& q : kQueries) Check(PQprepare(conn_, q.name, q.sql, 0, nullptr), PGRES_COMMAND_OK);
      prepared_ = true;
    }
    const Params p(params);
    // The null format array marks the parameters as text, and the final 0 asks for text results,
    // which is what Result::Int parses.
    return Check(PQexecPrepared(conn_, query.name, p.count(), p.values.data(), p.lengths.data(), nullptr, 0), expected);
  }

  // Runs `sql` once, unprepared, with text parameters.
  Result RunOnce(const char* sql, std::initializer_list<std::string> params, ExecStatusType expected) {
    const Params p(params);
    return Check(PQexecParams(conn_, sql, p.count(), nullptr, p.values.data(), p.lengths.data(), nullptr, 0), expected);
  }

 private:
  Result Check(PGresult* raw, ExecStatusType expected) {
    // Takes ownership at once, so the result is freed on the throwing path too. A null `raw`
    // counts as a fatal error, and its message then comes from the connection.
    Result result(raw);
    if (PQresultStatus(raw) != expected) {
      const std::string message = raw ? PQresultErrorMessage(raw) : PQerrorMessage(conn_);
      // A dropped connection is reopened for the next request.
      if (PQstatus(conn_) == CONNECTION_BAD) {
        PQreset(conn_);
        // Prepared statements belong to the session that was lost; the next Run must prepare them
        // again.
        prepared_ = false;
      }
      throw StoreError("PostgreSQL: " + message);
    }
    return result;
  }

  PGconn* conn_;
  bool prepared_ = false;
};

// Brings the schema up to date and creates the token key; servers starting
// together take turns through an advisory lock.
void Migrate(PostgresConnection& db) {
  db.Execute("BEGIN");
  try {
    // Taken before the version is read, so a server that waited here sees what the previous one
    // committed. The lock ends with the transaction, on commit and rollback alike.
    db.RunOnce("SELECT pg_advisory_xact_lock(8642)", {}, PGRES_TUPLES_OK);
    db.Execute("CREATE TABLE IF NOT EXISTS schema_version (version INTEGER NOT NULL)");
    Result version = db.RunOnce("SELECT version FROM schema_version", {}, PGRES_TUPLES_OK);
    // An empty table means a new database at version 0: with one step known, step 0 runs and 1 is
    // stored. At version 1 the loop does nothing.
    const int current = version.Rows() > 0 ? version.Int(0, 0) : 0;
    constexpr int latest = static_cast<int>(std::size(kMigrations));
    if (current > latest) throw StoreError("the PostgreSQL database has a newer schema than this server knows");
    for (int step = current; step < latest; ++step) db.Execute(kMigrations[step]);
    // Delete and insert together leave exactly one version row.
    db.Execute("DELETE FROM schema_version");
    db.RunOnce("INSERT INTO schema_version (version) VALUES ($1)", {std::to_string(latest)}, PGRES_COMMAND_OK);
    // An existing key wins and the new random one is dropped; replacing it would change the token
    // of every player.
    db.RunOnce("INSERT INTO server_settings (name, value) VALUES ('token_key', $1) ON CONFLICT DO NOTHING",
               {NewTokenKey()}, PGRES_COMMAND_OK);
    db.Execute("COMMIT");
  } catch (...) {
    db.Execute("ROLLBACK");
    throw;
  }
}

class PostgresStore : public LeaderboardStore {
 public:
  PostgresStore(const std::string& url, int connections) {
    {
      // The scope closes this connection before the pools open theirs, by which time the schema
      // exists.
      PostgresConnection setup(url);
      Migrate(setup);
    }
    // Reads get connections of their own, so that a ranking rebuild never waits behind commits.
    for (int i = 0; i < connections; ++i) writers_.Add(std::make_unique<PostgresConnection>(url));
    // The readers come on top of the writers: 16 connections mean 16 writers and 4 readers, and 1
    // means 1 writer and 2 readers.
    for (int i = 0; i < std::max(2, connections / 4); ++i) readers_.Add(std::make_unique<PostgresConnection>(url));
  }

  std::optional<std::string> NameOf(const std::string& playerId) override {
    auto db = readers_.Borrow();
    Result result = db->Run(kNameOf, {playerId}, PGRES_TUPLES_OK);
    if (result.Rows() == 0) return std::nullopt;
    return result.Text(0, 0);
  }

  void Upload(const Info& info, std::int64_t reachedMicros) override {
    auto db = writers_.Borrow();
    db->Run(kUpload,
            {info.playerId, info.name, std::to_string(info.score), std::to_string(info.scoreEndless),
             std::to_string(reachedMicros)},
            PGRES_COMMAND_OK);
  }

  std::vector<Info> Top(RankMode mode, int limit) override {
    auto db = readers_.Borrow();
    // Both queries select the same four columns, in the order the loop below reads them.
    Result result = db->Run(mode == RankMode::Normal ? kTopNormal : kTopEndless, {std::to_string(limit)},
                            PGRES_TUPLES_OK);
    std::vector<Info> rows;
    for (int r = 0; r < result.Rows(); ++r) {
      rows.push_back({result.Text(r, 0), result.Text(r, 1), result.Int(r, 2), result.Int(r, 3)});
    }
    return rows;
  }

  std::string TokenKey() override {
    auto db = readers_.Borrow();
    Result result = db->Run(kTokenKey, {}, PGRES_TUPLES_OK);
    if (result.Rows() == 0) throw StoreError("the PostgreSQL database lost its token key");
    return result.Text(0, 0);
  }

  void Ping() override {
    auto db = readers_.Borrow();
    db->Run(kPing, {}, PGRES_TUPLES_OK);
  }

 private:
  ConnectionPool<PostgresConnection> writers_;
  ConnectionPool<PostgresConnection> readers_;
};

}  // namespace

std::unique_ptr<LeaderboardStore> OpenPostgresStore(const std::string& url, int connections) {
  return std::make_unique<PostgresStore>(url, connections);
}

}  // namespace ng::server
