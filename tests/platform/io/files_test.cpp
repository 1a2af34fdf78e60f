/*
 * Checks the file helpers in a temporary folder made anew for each test, by calling them and then
 * comparing file contents and folder listings. The listings expose leftovers: a write fills a temp
 * file and renames it over the target, so success and failure alike must leave just the expected
 * names. Tests of failure build a real obstacle, such as a folder in the target's place. A
 * LogCapture, where used, starts after the setup writes and before the failing call, so it holds
 * that call's messages.
 */
#include "platform/io/files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <set>
#include <vector>

#include "platform/core/log.h"
#include "support/temp_folder.h"

namespace ng::test {
namespace {

namespace fs = std::filesystem;

class FilesTest : public ::testing::Test {
 protected:
  TempFolder dir;

  // Gives bare names, hidden ones included, without going into subfolders. Comparing sets shows a
  // missing or surplus entry whatever order the folder lists them in.
  std::set<std::string> Entries(const std::string& folder) const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
  }
};

TEST_F(FilesTest, WriteCreatesFoldersAndReplacesWholeFiles) {
  const std::string path = dir / "a/b/doc.json";
  // The explicit length keeps the bytes after the NUL: 4 for "head", 1 for the NUL, 1 for 0xff and
  // 5 for " tail" make 11. Without it the string would end after "head".
  const std::string binary("head\0\xff tail", 11);
  for (bool durable : {true, false}) {
    ASSERT_TRUE(WriteFileAtomic(path, "a much longer first version of the document", durable));
    // Shorter than the first version, so a leftover tail of the old text would fail the
    // comparison.
    ASSERT_TRUE(WriteFileAtomic(path, binary, durable));
    EXPECT_EQ(ReadFile(path), binary);
    EXPECT_EQ(Entries(dir / "a/b"), std::set<std::string>{"doc.json"}) << "temp files left behind";
  }
  ASSERT_TRUE(WriteFileAtomic(path, ""));
  EXPECT_EQ(ReadFile(path), "");
}

TEST_F(FilesTest, FailedWriteLeavesTheOldFileAndNoTempFile) {
  const std::string path = dir / "doc.json";
  ASSERT_TRUE(WriteFileAtomic(path, "old"));

  // A file size limit makes the write fail after the temp file has been
  // created and partly written, as a full disk would.
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  rlimit small = saved;
  // Only the soft limit drops: an unprivileged process can raise it again, but could not restore a
  // lowered hard limit.
  small.rlim_cur = 1024;
  // Crossing the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets the
  // write return an error instead.
  const auto previous = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  LogCapture log;
  const bool written = WriteFileAtomic(path, std::string(8192, 'n'));
  // The limit covers the whole process, so it is restored before the checks below.
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previous);

  EXPECT_FALSE(written);
  EXPECT_TRUE(log.Contains(path));
  EXPECT_EQ(ReadFile(path), "old");
  EXPECT_EQ(Entries(dir.path()), std::set<std::string>{"doc.json"});
}

TEST_F(FilesTest, FailedRenameRemovesTheTempFile) {
  const std::string path = dir / "taken";
  // A file cannot be renamed over a folder, so the write gets as far as a complete temp file and
  // fails at the last step.
  ASSERT_TRUE(CreateDirectories(path + "/inside"));
  LogCapture log;
  EXPECT_FALSE(WriteFileAtomic(path, "new"));
  EXPECT_TRUE(log.Contains("rename"));
  EXPECT_EQ(Entries(dir.path()), std::set<std::string>{"taken"});
  EXPECT_TRUE(fs::is_directory(path + "/inside"));
}

TEST_F(FilesTest, WriteGoesIntoAPipeInsteadOfReplacingIt) {
  // A report sent to /dev/stdout or a FIFO must reach the reader, and the
  // pipe must stay a pipe.
  const std::string path = dir / "pipe";
  ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
  // The read end comes first because opening a FIFO for writing waits for a reader. O_NONBLOCK
  // lets this open return while there is no writer yet.
  const int reader = ::open(path.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  EXPECT_TRUE(WriteFileAtomic(path, "report"));
  char buffer[16] = {};
  EXPECT_EQ(::read(reader, buffer, sizeof buffer), 6);
  ::close(reader);
  EXPECT_EQ(std::string(buffer), "report");
  EXPECT_TRUE(fs::is_fifo(path));
  EXPECT_EQ(Entries(dir.path()), std::set<std::string>{"pipe"});
}

TEST_F(FilesTest, ReadsOnlyReadableFiles) {
  ASSERT_TRUE(WriteFileAtomic(dir / "f", "x"));
  EXPECT_TRUE(FileExists(dir / "f"));
  EXPECT_FALSE(FileExists(dir / "missing"));
  EXPECT_FALSE(FileExists(dir.path()));

  LogCapture log;
  EXPECT_EQ(ReadFile(dir / "missing"), std::nullopt);
  EXPECT_TRUE(log.Contains(dir / "missing"));
  EXPECT_EQ(ReadFile(dir.path()), std::nullopt);
}

TEST_F(FilesTest, ReadsStopAtTheSizeLimit) {
  ASSERT_TRUE(WriteFileAtomic(dir / "ten", "0123456789"));
  // One byte over the limit of 10 used below; the other file meets it exactly, which is still
  // allowed.
  ASSERT_TRUE(WriteFileAtomic(dir / "eleven", "0123456789a"));
  std::string bytes, error;
  EXPECT_TRUE(ReadFileTo(dir / "ten", bytes, error, 10));
  EXPECT_EQ(bytes, "0123456789");
  EXPECT_FALSE(ReadFileTo(dir / "eleven", bytes, error, 10));
  EXPECT_EQ(error, "cannot read " + (dir / "eleven") + ": it is larger than 10 bytes");

  // Devices report no size and never end; folders are not files.
  EXPECT_FALSE(ReadFileTo("/dev/zero", bytes, error));
  // Without a limit argument the cap is 4 MiB.
  EXPECT_EQ(error, "cannot read /dev/zero: it is larger than 4 MiB");
  EXPECT_FALSE(ReadFileTo(dir.path(), bytes, error));
  EXPECT_EQ(error, "cannot read " + dir.path() + ": it is a folder");
}

TEST_F(FilesTest, StaleTempFilesGoAndNothingElse) {
  const std::vector<std::string> stale = {"KestrelConfig.json.tmp-123-0", "settings.json.tmp-9-41"};
  // Near misses: no temp suffix, one number instead of two, a letter for a number, nothing before
  // the suffix, and a file set aside as damaged.
  const std::vector<std::string> kept = {"KestrelConfig.json", "notes.tmp-1", "a.tmp-x-1", ".tmp-1-2",
                                         "KestrelConfig.json.damaged-1"};
  for (const auto& name : stale) ASSERT_TRUE(WriteFileAtomic(dir / name, "x"));
  for (const auto& name : kept) ASSERT_TRUE(WriteFileAtomic(dir / name, "x"));
  // The name fits the pattern, but a folder is neither removed nor counted.
  ASSERT_TRUE(CreateDirectories(dir / "folder.tmp-1-1"));
  EXPECT_EQ(RemoveStaleTempFiles(dir.path()), 2);
  std::set<std::string> expected(kept.begin(), kept.end());
  expected.insert("folder.tmp-1-1");
  EXPECT_EQ(Entries(dir.path()), expected);
}

TEST_F(FilesTest, DeleteReportsWhetherTheFileIsGone) {
  ASSERT_TRUE(WriteFileAtomic(dir / "f", "x"));
  ASSERT_TRUE(CreateDirectories(dir / "folder/child"));
  LogCapture log;
  EXPECT_TRUE(DeleteFile(dir / "f"));
  EXPECT_FALSE(fs::exists(dir / "f"));
  // A file that never existed counts as gone, so deleting twice is no error.
  EXPECT_TRUE(DeleteFile(dir / "never-there"));
  EXPECT_FALSE(DeleteFile(dir / "folder"));
  EXPECT_TRUE(fs::exists(dir / "folder/child"));
}

TEST_F(FilesTest, CreateDirectoriesFailsWhenAFileIsInTheWay) {
  EXPECT_TRUE(CreateDirectories(dir / "x/y/z"));
  EXPECT_TRUE(CreateDirectories(dir / "x/y/z"));
  ASSERT_TRUE(WriteFileAtomic(dir / "file", "x"));
  LogCapture log;
  EXPECT_FALSE(CreateDirectories(dir / "file/sub"));
  EXPECT_FALSE(WriteFileAtomic(dir / "file/sub/doc", "x"));
  EXPECT_EQ(ReadFile(dir / "file"), "x");
}

TEST_F(FilesTest, MoveAsideTakesTheFirstFreeNumber) {
  const std::string path = dir / "KestrelConfig.json";
  ASSERT_TRUE(WriteFileAtomic(path, "first"));
  EXPECT_EQ(MoveAside(path), path + ".damaged-1");
  // The first move took number 1 and this file takes 2, so the next move must skip both and
  // overwrite neither.
  ASSERT_TRUE(WriteFileAtomic(path + ".damaged-2", "in the way"));
  ASSERT_TRUE(WriteFileAtomic(path, "second"));
  EXPECT_EQ(MoveAside(path), path + ".damaged-3");

  EXPECT_FALSE(fs::exists(path));
  EXPECT_EQ(ReadFile(path + ".damaged-1"), "first");
  EXPECT_EQ(ReadFile(path + ".damaged-2"), "in the way");
  EXPECT_EQ(ReadFile(path + ".damaged-3"), "second");

  LogCapture log;
  EXPECT_EQ(MoveAside(path), "");
  EXPECT_TRUE(log.Contains(path));
}

}  // namespace
}  // namespace ng::test
