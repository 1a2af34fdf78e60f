// The persistent per-user key/value store: each key holds one 32-bit int,
// float or string. One SQLite file in WAL mode; every write is committed at
// once; values read or written are kept in memory. Main thread only.
#pragma once

#include <string>
#include <string_view>

namespace ng {

class StoredSettings {
 public:
  // Opens (or creates) the store at `path`, closing any open one. A file that
  // is not a database is moved aside and replaced by an empty store. False
  // (logged) when no store could be opened; operations then return their
  // defaults until the next Open or Close.
  static bool Open(const std::string& path);
  // Closes the store; the next operation opens the default path,
  // DataFolders::writable() + "/settings.sqlite".
  static void Close();
  static bool IsOpen();
  // Writes and deletes that did not reach the file since the last Open or
  // Close (a read-only or full disk, or no usable file at all).
  static int failedWrites();
  // The latest write or delete did not reach the file.
  static bool lastWriteFailed();
  // The open store's file; empty when closed.
  static const std::string& path();

  static bool HasKey(std::string_view key);
  // The value of `key`, or `def` when it is absent or holds another type.
  static int GetInt(std::string_view key, int def = 0);
  static float GetFloat(std::string_view key, float def = 0);
  static std::string GetString(std::string_view key, std::string def = "");

  // Stores `value` under `key`, replacing a value of any type; true once committed.
  static bool SetInt(std::string_view key, int value);
  static bool SetFloat(std::string_view key, float value);
  static bool SetString(std::string_view key, std::string_view value);

  // True once committed (also when the key was absent).
  static bool DeleteKey(std::string_view key);
  static bool DeleteAll();

  // Syncs the write-ahead log, so that every committed write survives a power
  // loss too; the log is folded into the database file at close.
  static bool Save();
};

}  // namespace ng
