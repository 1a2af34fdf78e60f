// The value column has no declared type, so SQLite keeps each value in the
// storage class it was bound with (INTEGER, REAL, TEXT); that class is the
// key's type, and reading a key as another type gives the caller's default.
#include "platform/io/stored_settings.h"

#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>
#include <system_error>
#include <unordered_map>

#include "platform/core/log.h"
#include "platform/core/player_notices.h"
#include "platform/io/data_folders.h"
#include "platform/io/files.h"

namespace ng {
namespace {

constexpr int kBusyTimeoutMs = 2000;

struct StatementDeleter {
  void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

// Resets the statement and its bindings when the use ends.
class Use {
 public:
  explicit Use(sqlite3_stmt* s) : s_(s) {}
  ~Use() {
    sqlite3_reset(s_);
    sqlite3_clear_bindings(s_);
  }
  Use(const Use&) = delete;
  Use& operator=(const Use&) = delete;

 private:
  sqlite3_stmt* s_;
};

// An empty view may carry a null pointer, which SQLite would bind as NULL.
void BindText(sqlite3_stmt* s, int index, std::string_view text) {
  sqlite3_bind_text(s, index, text.empty() ? "" : text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

class Database {
 public:
  // Nullptr (logged) on failure, with the SQLite result code in `code`
  // (SQLITE_CORRUPT when the file is a database without a usable settings table).
  static std::unique_ptr<Database> Open(const std::string& path, int& code);
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  const std::string& path() const { return path_; }
  sqlite3* handle() const { return db_; }

  // One step of a statement that returns no row; true on success.
  bool Run(sqlite3_stmt* s, std::string_view what, std::string_view key = {});
  // Logs the connection's last error for `what` (on `key`, if any).
  void Report(std::string_view what, std::string_view key = {}) const;

  Statement get, set, remove, removeAll;

 private:
  Database(sqlite3* db, std::string path) : db_(db), path_(std::move(path)) {}
  bool Exec(const char* sql, int& code);
  Statement Prepare(const char* sql, int& code);
  // True when "settings" is a table (not a view, an index or missing).
  bool HasUsableTable();
  // True when SQLite's integrity check finds nothing wrong (its quick check misses keys out of order).
  bool PassesIntegrityCheck();

  sqlite3* db_;
  std::string path_;
};

// The settings file is a few pages, but SQLite's first cache allocation holds
// twenty per cache and writes a header into each: about thirty page faults at
// every start. Without it pages are allocated as they are read. It must come
// before SQLite's initialisation; where something else started SQLite first,
// it does nothing.
void SkipBulkPageCache() {
  static const int once = sqlite3_config(SQLITE_CONFIG_PAGECACHE, nullptr, 0, 0);
  (void)once;
}

std::unique_ptr<Database> Database::Open(const std::string& path, int& code) {
  SkipBulkPageCache();
  std::error_code ec;
  const bool fresh = !std::filesystem::exists(path, ec) || std::filesystem::file_size(path, ec) == 0;
  sqlite3* raw = nullptr;
  code = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  std::unique_ptr<Database> db(new Database(raw, path));
  if (code != SQLITE_OK) {
    db->Report("open");
    return nullptr;
  }
  // Another copy of the game, or a tool, may hold the file for a moment.
  sqlite3_busy_timeout(raw, kBusyTimeoutMs);
  // The statements are fixed text, so a plain SQL error below means a database
  // of some other shape (a view or a table of other columns named "settings",
  // or a schema format this SQLite cannot read): as useless to the game as a
  // damaged file.
  const auto wrongShape = [&code, &path] {
    if ((code & 0xff) == SQLITE_ERROR || code == SQLITE_OK) {
      Log::Error("stored settings " + path + ": no usable settings table");
      code = SQLITE_CORRUPT;
    }
    return nullptr;
  };
  // A new file holds nothing to lose: it is set up without syncs (a crash
  // leaves a damaged file that the next start replaces), the writes after
  // it with them.
  if (fresh && !db->Exec("PRAGMA synchronous=OFF", code)) return wrongShape();
  if (!db->Exec("PRAGMA journal_mode=WAL", code)) return wrongShape();
  // Damage inside the file (keys out of order, say) reads as missing keys and
  // loses committed writes without an error; the store is small, so a check
  // at every open is cheap.
  if (!db->PassesIntegrityCheck()) {
    Log::Error("stored settings " + path + ": the file fails its integrity check");
    code = SQLITE_CORRUPT;
    return nullptr;
  }
  if (!db->Exec("CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID", code) ||
      !db->HasUsableTable() || !db->Exec("PRAGMA synchronous=NORMAL", code))
    return wrongShape();
  db->get = db->Prepare("SELECT value FROM settings WHERE key = ?1", code);
  db->set = db->Prepare(
      "INSERT INTO settings (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = excluded.value",
      code);
  db->remove = db->Prepare("DELETE FROM settings WHERE key = ?1", code);
  db->removeAll = db->Prepare("DELETE FROM settings", code);
  if (!db->get || !db->set || !db->remove || !db->removeAll) return wrongShape();
  return db;
}

Database::~Database() {
  get.reset();
  set.reset();
  remove.reset();
  removeAll.reset();
  if (sqlite3_close(db_) != SQLITE_OK) Report("close");
}

bool Database::Exec(const char* sql, int& code) {
  code = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
  if (code == SQLITE_OK) return true;
  Report(sql);
  return false;
}

Statement Database::Prepare(const char* sql, int& code) {
  sqlite3_stmt* s = nullptr;
  code = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &s, nullptr);
  if (code != SQLITE_OK) Report(sql);
  return Statement(s);
}

bool Database::HasUsableTable() {
  int code = SQLITE_OK;
  Statement type = Prepare("SELECT type FROM sqlite_master WHERE name = 'settings'", code);
  return type && sqlite3_step(type.get()) == SQLITE_ROW &&
         std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(type.get(), 0))) == "table";
}

bool Database::PassesIntegrityCheck() {
  int code = SQLITE_OK;
  Statement check = Prepare("PRAGMA integrity_check(1)", code);
  return check && sqlite3_step(check.get()) == SQLITE_ROW &&
         std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0))) == "ok";
}

bool Database::Run(sqlite3_stmt* s, std::string_view what, std::string_view key) {
  if (sqlite3_step(s) == SQLITE_DONE) return true;
  Report(what, key);
  return false;
}

void Database::Report(std::string_view what, std::string_view key) const {
  std::string line = "stored settings " + path_ + ": " + std::string(what);
  if (!key.empty()) line += " \"" + std::string(key) + "\"";
  Log::Error(line + ": " + (db_ ? sqlite3_errmsg(db_) : "out of memory"));
}

// What the file holds for one key, as last read or written: the game reads
// some keys at every sound or shot, and the data folder's lock keeps other
// copies of the game from writing behind our back.
struct CachedValue {
  int type = SQLITE_NULL;  // the storage class; SQLITE_NULL when absent
  int i = 0;
  double d = 0;
  std::string s;
};

struct KeyHash {
  using is_transparent = void;
  size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
};

struct Store {
  std::unique_ptr<Database> db;
  std::unordered_map<std::string, CachedValue, KeyHash, std::equal_to<>> cache;
  bool openFailed = false;  // since the last Open or Close
  int failedWrites = 0;     // since the last Open or Close
  bool lastWriteFailed = false;
};


Store& State() {
  static Store store;
  return store;
}

// Counts a write that did not reach the file; returns `ok`.
bool Counted(bool ok) {
  if (!ok) ++State().failedWrites;
  State().lastWriteFailed = !ok;
  return ok;
}

// The open database, opening the default file on first use.
Database* Current() {
  Store& store = State();
  if (!store.db && !store.openFailed) StoredSettings::Open(DataFolders::writable() + "/settings.sqlite");
  return store.db.get();
}

bool IsDamaged(int code) {
  const int primary = code & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// Moves the file and its write-ahead log aside; true if the main file went.
bool MoveDamagedAside(const std::string& path) {
  const std::string aside = MoveAside(path);
  if (aside.empty()) return false;
  for (const char* companion : {"-wal", "-shm"}) {
    std::error_code ec;
    if (std::filesystem::exists(path + companion, ec)) MoveAside(path + companion);
  }
  PlayerNotices::Post("stored settings " + path + " were damaged: kept them as " + aside + " and started empty");
  return true;
}

// The cached value of `key`, read from the file on first use; nullptr (logged)
// when the read fails.
const CachedValue* Lookup(std::string_view key) {
  Database* db = Current();
  if (!db) return nullptr;
  auto& cache = State().cache;
  if (const auto it = cache.find(key); it != cache.end()) return &it->second;
  sqlite3_stmt* s = db->get.get();
  Use use(s);
  BindText(s, 1, key);
  CachedValue v;
  switch (sqlite3_step(s)) {
    case SQLITE_ROW:
      v.type = sqlite3_column_type(s, 0);
      if (v.type == SQLITE_INTEGER) v.i = sqlite3_column_int(s, 0);
      if (v.type == SQLITE_FLOAT) v.d = sqlite3_column_double(s, 0);
      if (v.type == SQLITE_TEXT)
        v.s.assign(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)),
                   static_cast<size_t>(sqlite3_column_bytes(s, 0)));
      break;
    case SQLITE_DONE: break;
    default: db->Report("read", key); return nullptr;
  }
  return &cache.emplace(std::string(key), std::move(v)).first->second;
}

// Records in the cache what a write left in the file: `v` once committed;
// a failed write leaves the key to be read again.
bool Written(std::string_view key, bool ok, CachedValue v) {
  auto& cache = State().cache;
  if (ok) {
    cache.insert_or_assign(std::string(key), std::move(v));
  } else if (const auto it = cache.find(key); it != cache.end()) {
    cache.erase(it);
  }
  return Counted(ok);
}

template <typename Bind>
bool SetTyped(std::string_view key, CachedValue v, Bind bind) {
  Database* db = Current();
  if (!db) return Counted(false);
  sqlite3_stmt* s = db->set.get();
  Use use(s);
  BindText(s, 1, key);
  bind(s);
  return Written(key, db->Run(s, "write", key), std::move(v));
}

}  // namespace

bool StoredSettings::Open(const std::string& path) {
  Close();
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  if (!folder.empty()) CreateDirectories(folder.string());
  Store& store = State();
  int code = SQLITE_OK;
  std::error_code ec;
  // A folder or other non-file in the file's place is as damaged as a bad file.
  const bool notAFile = std::filesystem::exists(std::filesystem::symlink_status(path, ec)) &&
                        !std::filesystem::is_regular_file(path, ec);
  if (notAFile) MoveDamagedAside(path);
  store.db = Database::Open(path, code);
  if (!store.db && IsDamaged(code) && MoveDamagedAside(path)) store.db = Database::Open(path, code);
  store.openFailed = !store.db;
  return store.db != nullptr;
}

void StoredSettings::Close() { State() = Store{}; }

bool StoredSettings::IsOpen() { return State().db != nullptr; }

int StoredSettings::failedWrites() { return State().failedWrites; }

bool StoredSettings::lastWriteFailed() { return State().lastWriteFailed; }

const std::string& StoredSettings::path() {
  static const std::string kClosed;
  return State().db ? State().db->path() : kClosed;
}

bool StoredSettings::HasKey(std::string_view key) {
  const CachedValue* v = Lookup(key);
  return v && v->type != SQLITE_NULL;
}

int StoredSettings::GetInt(std::string_view key, int def) {
  const CachedValue* v = Lookup(key);
  return v && v->type == SQLITE_INTEGER ? v->i : def;
}

float StoredSettings::GetFloat(std::string_view key, float def) {
  const CachedValue* v = Lookup(key);
  return v && v->type == SQLITE_FLOAT ? static_cast<float>(v->d) : def;
}

std::string StoredSettings::GetString(std::string_view key, std::string def) {
  const CachedValue* v = Lookup(key);
  return v && v->type == SQLITE_TEXT ? v->s : def;
}

bool StoredSettings::SetInt(std::string_view key, int value) {
  return SetTyped(key, {.type = SQLITE_INTEGER, .i = value, .d = 0, .s = {}},
                  [value](sqlite3_stmt* s) { sqlite3_bind_int(s, 2, value); });
}

bool StoredSettings::SetFloat(std::string_view key, float value) {
  return SetTyped(key, {.type = SQLITE_FLOAT, .i = 0, .d = static_cast<double>(value), .s = {}},
                  [value](sqlite3_stmt* s) { sqlite3_bind_double(s, 2, static_cast<double>(value)); });
}

bool StoredSettings::SetString(std::string_view key, std::string_view value) {
  return SetTyped(key, {.type = SQLITE_TEXT, .s = std::string(value)},
                  [value](sqlite3_stmt* s) { BindText(s, 2, value); });
}

bool StoredSettings::DeleteKey(std::string_view key) {
  Database* db = Current();
  if (!db) return Counted(false);
  sqlite3_stmt* s = db->remove.get();
  Use use(s);
  BindText(s, 1, key);
  return Written(key, db->Run(s, "delete", key), CachedValue{});
}

bool StoredSettings::DeleteAll() {
  Database* db = Current();
  if (!db) return Counted(false);
  Use use(db->removeAll.get());
  const bool ok = db->Run(db->removeAll.get(), "delete all");
  State().cache.clear();
  return Counted(ok);
}

bool StoredSettings::Save() {
  Database* db = Current();
  if (!db) return false;
  // Commits are in the write-ahead log, written but not synced: syncing the
  // log makes them durable. A checkpoint would too, at the price of two syncs
  // and of a third when the next write starts the log over.
  sqlite3_file* log = nullptr;
  if (sqlite3_file_control(db->handle(), "main", SQLITE_FCNTL_JOURNAL_POINTER, &log) == SQLITE_OK && log &&
      log->pMethods) {
    if (log->pMethods->xSync(log, SQLITE_SYNC_NORMAL) == SQLITE_OK) return true;
    Log::Error("stored settings " + db->path() + ": cannot sync the write-ahead log");
    return false;
  }
  // No log (the file could not switch to one): a rollback journal's commits
  // are synced as they are made.
  return true;
}

}  // namespace ng
