/*
 * Loads small JSON files and checks the values that GameSettings::Current() then returns for the
 * whole process. Values come in three layers: built-in defaults, the file over them, and
 * environment variables over both. As this state outlives a test, the fixture resets it before and
 * after each one and holds the three variables in scoped objects.
 */
#include "platform/io/game_settings.h"

#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "platform/io/data_folders.h"
#include "platform/io/files.h"
#include "support/scoped_env.h"
#include "support/temp_folder.h"

namespace ng::test {
namespace {

class GameSettingsTest : public ::testing::Test {
 protected:
  TempFolder dir;
  ScopedEnv key{"NOVAGATES_DOCUMENT_KEY", nullptr};
  ScopedEnv url{"NOVAGATES_LEADERBOARD_URL", nullptr};
  ScopedEnv font{"NOVAGATES_FONT", nullptr};
  const std::string file = dir / "settings.json";

  void SetUp() override {
    GameSettings::Reset();
    DataFolders::Reset();
  }
  void TearDown() override { GameSettings::Reset(); }

  void Write(const std::string& json) { ASSERT_TRUE(WriteFileAtomic(file, json)); }
};

TEST_F(GameSettingsTest, ReadsEveryMember) {
  Write(R"({"documentKey":"11112222333344445555666677778888","leaderboardUrl":"http://h:1",)"
        R"("fontPath":"/f.ttc","window":"720x1280"})");
  EXPECT_TRUE(GameSettings::Load(file));
  const GameSettings& s = GameSettings::Current();
  EXPECT_EQ(s.documentKey, "11112222333344445555666677778888");
  EXPECT_EQ(s.leaderboardUrl, "http://h:1");
  EXPECT_EQ(s.fontPath, "/f.ttc");
  EXPECT_EQ(s.windowWidth, 720);
  EXPECT_EQ(s.windowHeight, 1280);
}

TEST_F(GameSettingsTest, EnvironmentOverridesTheFile) {
  Write(R"({"documentKey":"11112222333344445555666677778888","leaderboardUrl":"http://h:1","fontPath":"/f.ttc"})");
  key.Set("99990000999900009999000099990000");
  url.Set("http://10.0.0.2:9000");
  font.Set("/other.ttf");
  EXPECT_TRUE(GameSettings::Load(file));
  EXPECT_EQ(GameSettings::Current().documentKey, "99990000999900009999000099990000");
  EXPECT_EQ(GameSettings::Current().leaderboardUrl, "http://10.0.0.2:9000");
  EXPECT_EQ(GameSettings::Current().fontPath, "/other.ttf");
}

TEST_F(GameSettingsTest, MalformedFilesFailAndKeepTheDefaults) {
  // In order: a wrong separator, a zero width, no height, a number where text is due (twice), an
  // array instead of an object, and text that breaks off.
  const char* bad[] = {
      R"({"window":"540*960"})", R"({"window":"0x960"})", R"({"window":"540x"})",
      R"({"window":540})",       R"({"fontPath":7})",     R"(["window"])",
      R"({"window":)",
  };
  for (const char* json : bad) {
    Write(json);
    LogCapture log;
    EXPECT_FALSE(GameSettings::Load(file)) << json;
    EXPECT_TRUE(log.Contains(file)) << json;
    EXPECT_EQ(GameSettings::Current().windowWidth, 540) << json;
    EXPECT_EQ(GameSettings::Current().windowHeight, 960) << json;
    EXPECT_EQ(GameSettings::Current().fontPath, "") << json;
  }
  // Overrides do not depend on the file: this one must apply even though Load returns false.
  url.Set("http://override");
  LogCapture log;
  EXPECT_FALSE(GameSettings::Load(dir / "missing.json"));
  EXPECT_TRUE(log.Contains("missing.json"));
  EXPECT_EQ(GameSettings::Current().leaderboardUrl, "http://override");
}

TEST_F(GameSettingsTest, CurrentLoadsTheShippedFileAndNeverLogsTheKey) {
  LogCapture log;
  // Nothing has been loaded since the reset, so Current() finds and loads the shipped file itself.
  // This is a copy because the later Load changes the current settings, while the last check still
  // needs the shipped key.
  const GameSettings shipped = GameSettings::Current();
  EXPECT_EQ(shipped.documentKey.size(), 32u);
  EXPECT_EQ(shipped.leaderboardUrl, "http://127.0.0.1:8642");
  EXPECT_EQ(shipped.fontPath, "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc");
  EXPECT_EQ(shipped.windowWidth, 540);
  EXPECT_EQ(shipped.windowHeight, 960);

  Write(R"({"documentKey":"short-secret-value"})");
  // This 18-character key is reported in the log, yet the load succeeds. The message may mention
  // the key but must not show its text.
  EXPECT_TRUE(GameSettings::Load(file));
  EXPECT_TRUE(log.Contains("document key"));
  EXPECT_FALSE(log.Contains("short-secret-value"));
  EXPECT_FALSE(log.Contains(shipped.documentKey));
}

}  // namespace
}  // namespace ng::test
