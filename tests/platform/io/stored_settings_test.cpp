/*
 * Exercises the process-wide key and value store kept in an SQLite file. The fixture opens it on a
 * new path for each test and closes it afterwards, so tests that prepare a file by hand must first
 * close the store, change the file and open it again. Reads can be served from memory, which is
 * why some tests look through a second connection or reopen the store. A damaged file must be
 * moved aside under a ".damaged-1" name and replaced by an empty, working store.
 */
#include "platform/io/stored_settings.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <climits>
#include <filesystem>

#include "platform/core/log.h"
#include "platform/io/data_folders.h"
#include "platform/io/files.h"
#include "support/temp_folder.h"

namespace ng::test {
namespace {

namespace fs = std::filesystem;

class StoredSettingsTest : public ::testing::Test {
 protected:
  TempFolder dir;
  const std::string file = dir / "settings.sqlite";

  void SetUp() override { ASSERT_TRUE(StoredSettings::Open(file)); }
  void TearDown() override {
    StoredSettings::Close();
    // Undoes the writable folder that one of the tests sets, which would otherwise carry over to
    // later tests.
    DataFolders::Reset();
  }

  // Runs `sql` on a second connection to the file and returns the first column
  // of the first row as text.
  std::string Query(const std::string& sql) const {
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* s = nullptr;
    // Stays in place if the statement cannot be prepared, so a broken query differs from one that
    // finds no row.
    std::string result = "<error>";
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr) == SQLITE_OK) {
      result = sqlite3_step(s) == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(s, 0)) : "<none>";
    }
    // The text was copied into result above, since finalizing frees SQLite's own buffer. The
    // statement must go before the connection: sqlite3_close refuses to close while one is still
    // open.
    sqlite3_finalize(s);
    sqlite3_close(db);
    return result;
  }
};

TEST_F(StoredSettingsTest, AbsentKeysGiveTheDefaults) {
  EXPECT_FALSE(StoredSettings::HasKey("AC_COIN"));
  EXPECT_EQ(StoredSettings::GetInt("AC_COIN"), 0);
  EXPECT_EQ(StoredSettings::GetInt("AC_COIN", 7), 7);
  EXPECT_EQ(StoredSettings::GetFloat("BGMV"), 0.0f);
  EXPECT_EQ(StoredSettings::GetFloat("BGMV", 0.5f), 0.5f);
  EXPECT_EQ(StoredSettings::GetString("Lge"), "");
  EXPECT_EQ(StoredSettings::GetString("Lge", "cns"), "cns");
}

TEST_F(StoredSettingsTest, ValuesRoundTripExactly) {
  // Both ends of the int range, to catch narrowing or a lost sign on the way through SQLite's
  // 64-bit integers.
  const std::pair<std::string, int> ints[] = {{"max", INT_MAX}, {"min", INT_MIN}, {"neg", -1}, {"zero", 0}};
  for (const auto& [key, value] : ints) ASSERT_TRUE(StoredSettings::SetInt(key, value));
  // 0.1f has no exact binary form, 2.0f could come back as an integer, and 1e-38f lies below the
  // smallest normal float.
  const std::pair<std::string, float> floats[] = {{"tenth", 0.1f}, {"whole", 2.0f}, {"tiny", 1e-38f}};
  for (const auto& [key, value] : floats) ASSERT_TRUE(StoredSettings::SetFloat(key, value));
  const std::pair<std::string, std::string> strings[] = {
      {"empty", ""},
      {"玩家名字", "星门 ☆ 指挥官"},
      {"it's'; DROP TABLE settings; --", "quoted \"value\""},
      {"", "empty key"},
      {"nul", std::string("a\0b", 3)},
  };
  for (const auto& [key, value] : strings) ASSERT_TRUE(StoredSettings::SetString(key, value));
  // This view has a null data pointer, which SQLite would bind as NULL. It must be stored as an
  // empty string, not as a missing value.
  ASSERT_TRUE(StoredSettings::SetString("null view", std::string_view()));

  // The fallback 99 equals none of the stored numbers, so a lookup that misses its key cannot
  // pass.
  for (const auto& [key, value] : ints) EXPECT_EQ(StoredSettings::GetInt(key, 99), value) << key;
  for (const auto& [key, value] : floats) EXPECT_EQ(StoredSettings::GetFloat(key, 99), value) << key;
  for (const auto& [key, value] : strings) {
    EXPECT_TRUE(StoredSettings::HasKey(key)) << key;
    EXPECT_EQ(StoredSettings::GetString(key, "default"), value) << key;
  }
  EXPECT_EQ(StoredSettings::GetString("null view", "default"), "");
}

TEST_F(StoredSettingsTest, EachKeyHoldsOneTypeAtATime) {
  StoredSettings::SetInt("k", 5);
  // A read of the wrong type gives the fallback; the 5 is not converted to 5.0 or "5".
  EXPECT_EQ(StoredSettings::GetFloat("k", -1), -1);
  EXPECT_EQ(StoredSettings::GetString("k", "d"), "d");

  StoredSettings::SetFloat("k", 2.0f);  // a whole number, still a float
  EXPECT_EQ(StoredSettings::GetInt("k", -1), -1);
  EXPECT_EQ(StoredSettings::GetFloat("k"), 2.0f);

  StoredSettings::SetString("k", "12");
  // Text that looks like a number is not parsed as one.
  EXPECT_EQ(StoredSettings::GetInt("k", -1), -1);
  EXPECT_EQ(StoredSettings::GetFloat("k", -1), -1);
  EXPECT_EQ(StoredSettings::GetString("k"), "12");
  // Three sets of different types leave one row, so each replaced the last instead of adding a row
  // per type.
  EXPECT_EQ(Query("SELECT count(*) FROM settings"), "1");
}

TEST_F(StoredSettingsTest, DeleteKeyAndDeleteAll) {
  StoredSettings::SetInt("AC_COIN", 30);
  StoredSettings::SetInt("AC_SCORE", 40);
  StoredSettings::SetString("Lge", "en");
  EXPECT_TRUE(StoredSettings::DeleteKey("AC_COIN"));
  // Deleting an absent key succeeds, as the key is gone either way.
  EXPECT_TRUE(StoredSettings::DeleteKey("never set"));
  EXPECT_FALSE(StoredSettings::HasKey("AC_COIN"));
  EXPECT_EQ(StoredSettings::GetInt("AC_SCORE"), 40);

  EXPECT_TRUE(StoredSettings::DeleteAll());
  EXPECT_FALSE(StoredSettings::HasKey("AC_SCORE"));
  EXPECT_FALSE(StoredSettings::HasKey("Lge"));
}

TEST_F(StoredSettingsTest, WritesAreCommittedAtOnceAndPersist) {
  EXPECT_EQ(Query("PRAGMA journal_mode"), "wal");
  StoredSettings::SetInt("collectedStars", 1200);
  StoredSettings::SetFloat("GMV", 0.25f);
  StoredSettings::SetString("Lge", "en");
  // Another connection sees the writes while the store is still open.
  EXPECT_EQ(Query("SELECT value FROM settings WHERE key = 'collectedStars'"), "1200");
  EXPECT_TRUE(StoredSettings::Save());

  // Closing and reopening makes the values come from the file rather than from memory.
  StoredSettings::Close();
  ASSERT_TRUE(StoredSettings::Open(file));
  EXPECT_EQ(StoredSettings::GetInt("collectedStars"), 1200);
  EXPECT_EQ(StoredSettings::GetFloat("GMV"), 0.25f);
  EXPECT_EQ(StoredSettings::GetString("Lge"), "en");
}

TEST_F(StoredSettingsTest, AFailedWriteLeavesTheStoredValue) {
  ASSERT_TRUE(StoredSettings::SetInt("AC_COIN", 30));
  ASSERT_TRUE(StoredSettings::SetString("Lge", "en"));
  EXPECT_EQ(StoredSettings::GetInt("AC_COIN"), 30);  // now held in memory
  // Another connection makes every write and delete fail from here on.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open_v2(file.c_str(), &other, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
  // One trigger for each kind of change, so the refusal holds whichever statement the store uses
  // to write.
  for (const char* event : {"INSERT", "UPDATE", "DELETE"}) {
    const std::string sql = std::string("CREATE TRIGGER refuse_") + event + " BEFORE " + event +
                            " ON settings BEGIN SELECT RAISE(ABORT, 'refused'); END";
    ASSERT_EQ(sqlite3_exec(other, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << event;
  }
  sqlite3_close(other);
  LogCapture log;
  EXPECT_FALSE(StoredSettings::SetInt("AC_COIN", 31));
  // The key holds text, so a refused float must leave the old type in place as well as the old
  // value.
  EXPECT_FALSE(StoredSettings::SetFloat("Lge", 0.5f));
  EXPECT_FALSE(StoredSettings::DeleteKey("AC_COIN"));
  // The value was cached before the refusals; reading 31 here would mean memory had run ahead of
  // the file.
  EXPECT_EQ(StoredSettings::GetInt("AC_COIN"), 30);
  EXPECT_EQ(StoredSettings::GetString("Lge"), "en");
  EXPECT_EQ(StoredSettings::failedWrites(), 3);
}

TEST_F(StoredSettingsTest, UseBeforeOpenOpensTheWritableFolderFile) {
  // SetUp has already opened a store, so it must be closed for the next call to find none open.
  StoredSettings::Close();
  // This folder does not exist yet; the first write has to end with both folder and file in place.
  DataFolders::SetWritable(dir / "data");
  EXPECT_TRUE(StoredSettings::SetInt("UNLK", 1));
  EXPECT_EQ(StoredSettings::path(), dir / "data/settings.sqlite");
  EXPECT_TRUE(fs::exists(dir / "data/settings.sqlite"));
}

TEST_F(StoredSettingsTest, DamagedFileIsMovedAsideAndReplaced) {
  StoredSettings::Close();
  // Bytes without an SQLite header, so the file is no database at all.
  const std::string garbage(4096, 'g');
  ASSERT_TRUE(WriteFileAtomic(file, garbage));
  LogCapture log;
  ASSERT_TRUE(StoredSettings::Open(file));
  EXPECT_TRUE(log.Contains("damaged"));
  EXPECT_EQ(ReadFile(file + ".damaged-1"), garbage);
  EXPECT_TRUE(StoredSettings::SetInt("Once", 1));
  EXPECT_EQ(StoredSettings::GetInt("Once"), 1);
}

// Databases that open but have no usable settings table are as damaged.
TEST_F(StoredSettingsTest, AForeignSchemaIsMovedAsideAndReplaced) {
  // Each shape has something named settings that will not do: a view with the right columns, a
  // table with the wrong ones, and an index on a table of another name.
  const char* shapes[] = {
      "CREATE TABLE other (a); CREATE VIEW settings AS SELECT a AS key, a AS value FROM other",
      "CREATE TABLE settings (name TEXT, data BLOB)",
      "CREATE TABLE t (key, value); CREATE INDEX settings ON t (key)",
  };
  for (const char* shape : shapes) {
    StoredSettings::Close();
    // Clears the path so that sqlite3_open creates a new database holding nothing but the shape.
    fs::remove(file);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, shape, nullptr, nullptr, nullptr), SQLITE_OK) << shape;
    sqlite3_close(db);
    LogCapture log;
    ASSERT_TRUE(StoredSettings::Open(file)) << shape;
    EXPECT_TRUE(log.Contains("damaged")) << shape;
    EXPECT_TRUE(fs::exists(file + ".damaged-1")) << shape;
    EXPECT_TRUE(StoredSettings::SetInt("Once", 1));
    EXPECT_EQ(StoredSettings::GetInt("Once"), 1);
    StoredSettings::Close();
    // Frees number 1 again. Otherwise the next round would move its file to number 2, and the
    // check for number 1 would pass on this round's leftover.
    fs::remove(file + ".damaged-1");
  }
}

// A database header whose schema format number no SQLite reads ("unsupported
// file format", a plain SQL error on the first statement) is as damaged.
TEST_F(StoredSettingsTest, AnUnreadableSchemaFormatIsMovedAsideAndReplaced) {
  ASSERT_TRUE(StoredSettings::SetInt("Once", 1));
  StoredSettings::Close();
  // Read only after Close, when the last connection has brought the write-ahead log into the main
  // file; before that, the file alone could lack the newest writes.
  std::string bytes = *ReadFile(file);
  // The length of 4 is needed because the bytes start with NUL, which would otherwise give an
  // empty string and shorten the file. SQLite defines formats 1 to 4, so 9 is out of range.
  bytes.replace(44, 4, std::string("\x00\x00\x00\x09", 4));  // big-endian schema format number
  ASSERT_TRUE(WriteFileAtomic(file, bytes));
  LogCapture log;
  ASSERT_TRUE(StoredSettings::Open(file));
  EXPECT_TRUE(log.Contains("damaged"));
  EXPECT_EQ(ReadFile(file + ".damaged-1"), bytes);
  // The replacement starts empty; nothing is carried over from the damaged file.
  EXPECT_FALSE(StoredSettings::HasKey("Once"));
  EXPECT_TRUE(StoredSettings::SetInt("Once", 2));
  EXPECT_EQ(StoredSettings::GetInt("Once"), 2);
}

// A key renamed in place leaves the keys out of order: SQLite opens the file,
// but a write then misses its own key on reading back.
TEST_F(StoredSettingsTest, KeysOutOfOrderAreMovedAsideAndReplaced) {
  ASSERT_TRUE(StoredSettings::SetFloat("BGMV", 0.8f));
  ASSERT_TRUE(StoredSettings::SetString("Lge", "en"));
  // In byte order capitals precede small letters, so the keys sort as BGMV, Lge, collectedStars.
  ASSERT_TRUE(StoredSettings::SetInt("collectedStars", 1500));
  StoredSettings::Close();
  std::string bytes = *ReadFile(file);
  const size_t key = bytes.find("collectedStars");
  ASSERT_NE(key, std::string::npos);
  // Four bytes replace four, so no record changes length and only the order is wrong.
  bytes.replace(key, 4, "BGMV");  // "BGMVectedStars" sorts before "Lge" but is stored after it
  ASSERT_TRUE(WriteFileAtomic(file, bytes));
  LogCapture log;
  ASSERT_TRUE(StoredSettings::Open(file));
  EXPECT_TRUE(log.Contains("integrity"));
  EXPECT_TRUE(fs::exists(file + ".damaged-1"));
  EXPECT_TRUE(StoredSettings::SetString("PlayerName", "Pilot"));
  EXPECT_EQ(StoredSettings::GetString("PlayerName"), "Pilot");
}

TEST_F(StoredSettingsTest, AFolderInTheFilesPlaceIsMovedAside) {
  StoredSettings::Close();
  // The side files go too, so nothing of the old database remains beside the folder. Removing one
  // that does not exist is no error.
  for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(file + suffix);
  ASSERT_TRUE(CreateDirectories(file));
  ASSERT_TRUE(WriteFileAtomic(file + "/inside", "kept"));
  LogCapture log;
  ASSERT_TRUE(StoredSettings::Open(file));
  // The folder is renamed whole, with its contents intact.
  EXPECT_EQ(ReadFile(file + ".damaged-1/inside"), "kept");
  EXPECT_TRUE(StoredSettings::SetInt("Once", 1));
}

TEST_F(StoredSettingsTest, UnopenableStoreReturnsDefaults) {
  ASSERT_TRUE(WriteFileAtomic(dir / "file", "x"));
  LogCapture log;
  // SetUp's store is open at this point. The failed Open must not leave it in use, or the writes
  // below would land in the wrong file.
  EXPECT_FALSE(StoredSettings::Open(dir / "file/settings.sqlite"));  // under a file
  EXPECT_FALSE(StoredSettings::IsOpen());
  EXPECT_FALSE(StoredSettings::SetInt("k", 1));
  EXPECT_EQ(StoredSettings::GetInt("k", 3), 3);
  EXPECT_FALSE(StoredSettings::HasKey("k"));
  EXPECT_TRUE(log.Contains(dir / "file"));
  // A write with no store open counts as failed, so the loss can be noticed even if the caller
  // ignores the result.
  EXPECT_GT(StoredSettings::failedWrites(), 0);
  EXPECT_TRUE(StoredSettings::lastWriteFailed());
}

}  // namespace
}  // namespace ng::test
