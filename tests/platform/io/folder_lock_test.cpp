#include "platform/io/folder_lock.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "support/temp_folder.h"

namespace ng::test {
namespace {

TEST(FolderLockTest, OneHolderAtATime) {
  TempFolder dir;
  std::string error;
  FolderLock first = FolderLock::Acquire(dir.path(), error);
  ASSERT_TRUE(first.held()) << error;

  // flock conflicts between open files, so a second open in this process
  // stands for a second copy of the game.
  FolderLock second = FolderLock::Acquire(dir.path(), error);
  EXPECT_FALSE(second.held());
  EXPECT_EQ(error, "the data folder " + dir.path() + " is in use by another running copy of the game");

  first.Release();
  error.clear();
  FolderLock third = FolderLock::Acquire(dir.path(), error);
  EXPECT_TRUE(third.held()) << error;

  // Moving hands the lock over; it is released once, by its last owner.
  FolderLock moved = std::move(third);
  EXPECT_TRUE(moved.held());
  EXPECT_FALSE(third.held());
  EXPECT_FALSE(FolderLock::Acquire(dir.path(), error).held());
}

TEST(FolderLockTest, AReadOnlyFolderIsLockedThroughItself) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  TempFolder dir;
  ASSERT_EQ(::chmod(dir.path().c_str(), 0555), 0);
  std::string error;
  FolderLock first = FolderLock::Acquire(dir.path(), error);
  EXPECT_TRUE(first.held()) << error;
  EXPECT_FALSE(FolderLock::Acquire(dir.path(), error).held());
  ::chmod(dir.path().c_str(), 0755);
}

TEST(FolderLockTest, AMissingFolderIsAnError) {
  TempFolder dir;
  std::string error;
  EXPECT_FALSE(FolderLock::Acquire(dir / "missing", error).held());
  EXPECT_NE(error.find(dir / "missing"), std::string::npos) << error;
}

}  // namespace
}  // namespace ng::test
