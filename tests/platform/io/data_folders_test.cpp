/*
 * Checks how the writable and shipped data folders are chosen from overrides, the environment and
 * the executable's place. The choice is shared by the whole process, so the fixture resets it
 * before and after each test. Both environment variables start unset, which keeps the machine's
 * real home folder out of the results.
 */
#include "platform/io/data_folders.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/scoped_env.h"
#include "support/temp_folder.h"

namespace ng::test {
namespace {

namespace fs = std::filesystem;

class DataFoldersTest : public ::testing::Test {
 protected:
  TempFolder dir;
  ScopedEnv xdg{"XDG_DATA_HOME", nullptr};
  ScopedEnv home{"HOME", nullptr};

  void SetUp() override { DataFolders::Reset(); }
  // Runs while dir, xdg and home still exist, so no choice made under them outlasts them.
  void TearDown() override { DataFolders::Reset(); }
};

TEST_F(DataFoldersTest, WritableFollowsXdgThenHome) {
  struct Case {
    const char* xdg;  // relative to the temp folder; "" sets it empty, nullptr unsets it
    const char* expected;
  };
  const Case cases[] = {
      {"xdg", "xdg/novagates"},
      {nullptr, "home/.local/share/novagates"},
      {"", "home/.local/share/novagates"},
  };
  for (const Case& c : cases) {
    // Makes the next writable() choose afresh from the variables set below.
    DataFolders::Reset();
    home.Set((dir / "home").c_str());
    // The temporary path lives until the end of this statement, so its c_str() is valid during
    // Set.
    xdg.Set(c.xdg == nullptr ? nullptr : *c.xdg ? (dir / c.xdg).c_str() : "");
    EXPECT_EQ(DataFolders::writable(), dir / c.expected) << (c.xdg ? c.xdg : "unset");
    EXPECT_TRUE(fs::is_directory(dir / c.expected)) << "created on first use";
    EXPECT_EQ(DataFolders::applicationData(), DataFolders::writable());
  }
  DataFolders::Reset();
  xdg.Set("relative/path");  // not absolute, so ignored
  EXPECT_EQ(DataFolders::writable(), dir / "home/.local/share/novagates");
}

TEST_F(DataFoldersTest, OverridesComeBackCleanAndWinOverTheEnvironment) {
  xdg.Set((dir / "xdg").c_str());
  DataFolders::SetWritable(dir / "chosen//data/");
  DataFolders::SetShipped(dir / "pack/StreamingAssets/");
  EXPECT_EQ(DataFolders::writable(), dir / "chosen/data");
  EXPECT_TRUE(fs::is_directory(dir / "chosen/data"));
  EXPECT_EQ(DataFolders::shipped(), dir / "pack/StreamingAssets");
  // The assets folder is the parent of the shipped one.
  EXPECT_EQ(DataFolders::assets(), dir / "pack");

  const fs::path cwd = fs::current_path();
  fs::current_path(dir.path());
  DataFolders::SetWritable("relative");
  // Going back before asking shows that a relative override is resolved when it is set; resolved
  // later, it would land under the old directory.
  fs::current_path(cwd);
  EXPECT_EQ(DataFolders::writable(), dir / "relative");
}

TEST_F(DataFoldersTest, ShippedDataIsFoundBesideTheExecutable) {
  // The build copies assets/ beside every executable, settings file included.
  const fs::path exeDir = fs::read_symlink("/proc/self/exe").parent_path();
  EXPECT_EQ(DataFolders::shipped(), (exeDir / "assets/StreamingAssets").string());
  EXPECT_EQ(DataFolders::assets(), (exeDir / "assets").string());
  EXPECT_TRUE(fs::exists(DataFolders::assets() + "/settings.json"));
}

}  // namespace
}  // namespace ng::test
