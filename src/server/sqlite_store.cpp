/*
 * Keeps the leaderboard in one SQLite file, with a single connection for writing and a pool for
 * reading. The constructor migrates through the writer before it opens the readers. Uploading
 * threads queue their request; one of them writes the whole queue in a single transaction while
 * the others wait, then hands each its outcome. Reads borrow a connection and use its cached
 * statements, which are rewound after each use.
 */
#include "server/sqlite_store.h"

#include <sqlite3.h>

#include <condition_variable>
#include <exception>
#include <iterator>
#include <utility>
#include <map>
#include <mutex>

#include "server/connection_pool.h"

namespace ng::server {
namespace {

// Each step brings the schema from version (index) to version (index + 1).
constexpr const char* kMigrations[] = {
    R"sql(
CREATE TABLE players (
  id INTEGER PRIMARY KEY,
  player_id TEXT NOT NULL UNIQUE,
  name TEXT NOT NULL,
  score INTEGER NOT NULL,
  score_reached INTEGER NOT NULL,
  score_endless INTEGER NOT NULL,
  score_endless_reached INTEGER NOT NULL);
CREATE INDEX players_by_score ON players (score DESC, score_reached, id);
CREATE INDEX players_by_score_endless ON players (score_endless DESC, score_endless_reached, id);
CREATE TABLE server_settings (name TEXT PRIMARY KEY, value TEXT NOT NULL);
)sql",
};

// Bare column names mean the stored row and `excluded` the upload; the right sides are evaluated
// before anything is assigned. Reaching the stored score again keeps the earlier time, which
// decides ties in the ranking.
constexpr const char* kUpload = R"sql(
INSERT INTO players (player_id, name, score, score_reached, score_endless, score_endless_reached)
VALUES (?1, ?2, ?3, ?5, ?4, ?5)
ON CONFLICT (player_id) DO UPDATE SET
  name = excluded.name,
  score_reached = CASE WHEN excluded.score > score THEN excluded.score_reached ELSE score_reached END,
  score = MAX(score, excluded.score),
  score_endless_reached = CASE WHEN excluded.score_endless > score_endless
                          THEN excluded.score_endless_reached ELSE score_endless_reached END,
  score_endless = MAX(score_endless, excluded.score_endless))sql";
constexpr const char* kNameOf = "SELECT name FROM players WHERE player_id = ?1";
constexpr const char* kTopNormal =
    "SELECT player_id, name, score, score_endless FROM players ORDER BY score DESC, score_reached, id LIMIT ?1";
constexpr const char* kTopEndless =
    "SELECT player_id, name, score, score_endless FROM players "
    "ORDER BY score_endless DESC, score_endless_reached, id LIMIT ?1";

// Owns one compiled statement of a connection and must be destroyed before that connection closes.
class Statement {
 public:
  Statement(sqlite3* db, const char* sql) : db_(db) {
    // The persistent flag tells SQLite the statement will be kept for long. On failure stmt_ stays
    // null, so the throwing constructor has nothing to release.
    if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt_, nullptr) != SQLITE_OK) {
      throw StoreError(std::string("SQLite: ") + sqlite3_errmsg(db));
    }
  }
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  Statement& Bind(int index, const std::string& text) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so the string need not outlive this call.
    // Indexes start at 1.
    Check(sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT));
    return *this;
  }
  Statement& Bind(int index, std::int64_t value) {
    Check(sqlite3_bind_int64(stmt_, index, value));
    return *this;
  }
  // Advances to the next row; false when done.
  bool Step() {
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc != SQLITE_DONE) Check(rc);
    return false;
  }
  std::string Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    // The text is fetched before its length, because fetching may convert the value and the length
    // must be that of the converted form. SQL NULL becomes an empty string.
    return text ? std::string(text, sqlite3_column_bytes(stmt_, column)) : std::string();
  }
  std::int32_t Int(int column) const { return sqlite3_column_int(stmt_, column); }
  // Clears bindings and rewinds, ready for the next use.
  void Reset() {
    // The return code only repeats an error of the last step, which Step has already thrown.
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
  }

 private:
  void Check(int rc) {
    if (rc != SQLITE_OK) {
      // Copied before the reset below, which can replace the connection's message.
      const std::string message = sqlite3_errmsg(db_);
      sqlite3_reset(stmt_);
      throw StoreError("SQLite: " + message);
    }
  }
  sqlite3* db_;
  sqlite3_stmt* stmt_ = nullptr;
};

// Rewinds the statement however the use ends.
struct ResetOnExit {
  Statement& statement;
  // Lookups stop at their first row, and a SELECT left there would keep its read transaction open
  // and refuse new bindings.
  ~ResetOnExit() { statement.Reset(); }
};

class SqliteConnection {
 public:
  explicit SqliteConnection(const std::string& path) {
    // NOMUTEX turns off SQLite's own locking of the connection, so only one thread at a time may
    // use it: readers are borrowed, and the writer is claimed through writing_.
    const int rc = sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                                   nullptr);
    if (rc != SQLITE_OK) {
      // A failed open can still return a handle, which holds the message and has to be closed.
      const std::string message = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
      sqlite3_close(db_);
      throw StoreError("cannot open the SQLite database " + path + ": " + message);
    }
    // Waits up to 5 seconds for another connection's lock instead of failing at once. It is set
    // first so that it also covers the switch to WAL below.
    sqlite3_busy_timeout(db_, 5000);
    try {
      // WAL lets readers go on while the writer commits. The negative cache size is in KiB, so
      // each connection may cache 32 MiB.
      Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA cache_size = -32768;");
    } catch (...) {
      sqlite3_close(db_);
      throw;
    }
  }
  ~SqliteConnection() {
    // Statements go first, since sqlite3_close refuses to close a connection that still has any.
    statements_.clear();
    sqlite3_close(db_);
  }
  SqliteConnection(const SqliteConnection&) = delete;
  SqliteConnection& operator=(const SqliteConnection&) = delete;

  void Execute(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
      const std::string message = error ? error : "unknown error";
      sqlite3_free(error);
      throw StoreError("SQLite: " + message);
    }
  }
  sqlite3* Handle() { return db_; }
  // Ends an open transaction, if any, without its changes.
  void Rollback() {
    // SQLite ends the transaction by itself on some errors, and a ROLLBACK without one would be an
    // error.
    if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  }
  // The prepared statement of `sql`, prepared on first use.
  Statement& Prepared(const char* sql) {
    // The key is the pointer, not the text, so pass a constant or literal whose address stays the
    // same. If preparing throws, the slot stays empty and the next call tries again.
    auto& slot = statements_[sql];
    if (!slot) slot = std::make_unique<Statement>(db_, sql);
    return *slot;
  }

 private:
  sqlite3* db_ = nullptr;
  std::map<const char*, std::unique_ptr<Statement>> statements_;
};

// Brings the schema up to date and creates the token key, in one transaction.
void Migrate(SqliteConnection& db) {
  // Takes the write lock before the version is read, so of two servers starting together the
  // second sees the first one's finished schema.
  db.Execute("BEGIN IMMEDIATE");
  try {
    int current = 0;
    {
      // A new file reports version 0 and runs every step. The scope finalizes the statement before
      // the schema changes.
      Statement version(db.Handle(), "PRAGMA user_version");
      version.Step();
      current = version.Int(0);
    }
    constexpr int latest = static_cast<int>(std::size(kMigrations));
    if (current > latest) throw StoreError("the SQLite database has a newer schema than this server knows");
    for (int step = current; step < latest; ++step) db.Execute(kMigrations[step]);
    db.Execute(("PRAGMA user_version = " + std::to_string(latest)).c_str());
    {
      Statement key(db.Handle(), "INSERT INTO server_settings (name, value) VALUES ('token_key', ?1) ON CONFLICT DO NOTHING");
      key.Bind(1, NewTokenKey()).Step();
    }
    db.Execute("COMMIT");
  } catch (...) {
    db.Execute("ROLLBACK");
    throw;
  }
}

class SqliteStore : public LeaderboardStore {
 public:
  SqliteStore(const std::string& path, int readers) : writer_(path) {
    Migrate(writer_);
    for (int i = 0; i < readers; ++i) readers_.Add(std::make_unique<SqliteConnection>(path));
  }

  std::optional<std::string> NameOf(const std::string& playerId) override {
    auto db = readers_.Borrow();
    Statement& query = db->Prepared(kNameOf);
    ResetOnExit reset{query};
    query.Bind(1, playerId);
    if (!query.Step()) return std::nullopt;
    return query.Text(0);
  }

  // Uploads waiting meanwhile share one transaction (each still its own
  // statement): a commit per upload would make the single writer the limit.
  void Upload(const Info& info, std::int64_t reachedMicros) override {
    // Lives on this thread's stack while the queue holds its address; that works because the loop
    // below does not end before `done` is set.
    PendingUpload mine{&info, reachedMicros, false, nullptr};
    std::unique_lock lock(queueMutex_);
    queue_.push_back(&mine);
    while (!mine.done) {
      // Suppose A is writing while B and C queue up. When A finishes, whichever wakes first, say
      // B, takes both uploads as its batch; C then finds its own done and leaves.
      if (writing_) {
        written_.wait(lock);
        continue;
      }
      writing_ = true;
      std::vector<PendingUpload*> batch = std::exchange(queue_, {});
      // Unlocked during the write so that further uploads can queue for the next batch; writing_
      // keeps them off the writer connection.
      lock.unlock();
      const std::exception_ptr failed = WriteBatch(batch);
      lock.lock();
      for (PendingUpload* pending : batch) {
        // If the transaction failed, nothing was stored, so its error replaces the individual
        // outcome of each upload.
        if (failed) pending->error = failed;
        pending->done = true;
      }
      writing_ = false;
      // Wakes all, because the waiters are both uploads just finished and later ones, of which one
      // must take over the writing.
      written_.notify_all();
    }
    if (mine.error) std::rethrow_exception(mine.error);
  }

  std::vector<Info> Top(RankMode mode, int limit) override {
    auto db = readers_.Borrow();
    Statement& query = db->Prepared(mode == RankMode::Normal ? kTopNormal : kTopEndless);
    ResetOnExit reset{query};
    query.Bind(1, std::int64_t{limit});
    std::vector<Info> rows;
    while (query.Step()) rows.push_back({query.Text(0), query.Text(1), query.Int(2), query.Int(3)});
    return rows;
  }

  std::string TokenKey() override {
    auto db = readers_.Borrow();
    Statement& query = db->Prepared("SELECT value FROM server_settings WHERE name = 'token_key'");
    ResetOnExit reset{query};
    if (!query.Step()) throw StoreError("the SQLite database lost its token key");
    return query.Text(0);
  }

  void Ping() override {
    auto db = readers_.Borrow();
    Statement& query = db->Prepared("SELECT 1");
    ResetOnExit reset{query};
    query.Step();
  }

 private:
  struct PendingUpload {
    const Info* info;
    std::int64_t reachedMicros;
    bool done = false;
    std::exception_ptr error;
  };

  // Runs `batch` in one transaction on the writer, noting each statement's failure in its upload;
  // the failure of the whole transaction, if any.
  std::exception_ptr WriteBatch(const std::vector<PendingUpload*>& batch) {
    std::exception_ptr failed;
    try {
      writer_.Execute("BEGIN IMMEDIATE");
    } catch (...) {
      failed = std::current_exception();
    }
    Statement& upload = writer_.Prepared(kUpload);
    for (PendingUpload* pending : batch) {
      if (failed) break;
      try {
        // Rewinds at the end of each pass, before the next upload binds its values and before the
        // commit.
        ResetOnExit reset{upload};
        const Info& info = *pending->info;
        upload.Bind(1, info.playerId).Bind(2, info.name).Bind(3, std::int64_t{info.score});
        upload.Bind(4, std::int64_t{info.scoreEndless}).Bind(5, pending->reachedMicros).Step();
      } catch (...) {
        // Concerns this upload alone; the loop goes on with the others.
        pending->error = std::current_exception();
      }
    }
    if (!failed) {
      try {
        writer_.Execute("COMMIT");
      } catch (...) {
        failed = std::current_exception();
        // Leaves no transaction open, which would make the next batch's BEGIN fail.
        writer_.Rollback();
      }
    }
    return failed;
  }

  SqliteConnection writer_;
  std::mutex queueMutex_;  // guards queue_, writing_ and each upload's outcome
  std::condition_variable written_;
  std::vector<PendingUpload*> queue_;
  bool writing_ = false;
  ConnectionPool<SqliteConnection> readers_;
};

}  // namespace

// `readers` counts the reading connections only; the writer is one more.
std::unique_ptr<LeaderboardStore> OpenSqliteStore(const std::string& path, int readers) {
  return std::make_unique<SqliteStore>(path, readers);
}

}  // namespace ng::server
