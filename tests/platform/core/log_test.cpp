/*
 * Checks which log lines get through at each level and with the log switched off, both for the
 * NG_LOG macro and for the plain calls, and that level names convert back to levels. Level and
 * switch are static state shared by the tests of the process, so the fixture restores both. Shown
 * sends one line per level and reports which ones the capture received, which lets one table of
 * cases cover the levels.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/log.h"

namespace ng {
namespace {

// The name test walks this list, so a new level is covered only once it is added here.
constexpr LogLevel kAll[] = {LogLevel::Error, LogLevel::Warning, LogLevel::Info, LogLevel::Debug};

// Captures lines and puts the level and the switch back as every other test expects them.
class LogLevelTest : public ::testing::Test {
 protected:
  // Runs even when a fatal assertion ended the test early, so a failure cannot leave the log
  // silenced for the next test.
  void TearDown() override {
    Log::SetLevel(LogLevel::Info);
    Log::SetEnabled(true);
  }

  // One line per level through the macro; the levels whose lines arrived.
  std::vector<LogLevel> Shown() {
    // Drops the lines of earlier rounds, so the result speaks for the current level alone.
    capture.Clear();
    NG_LOG(Error, "e");
    NG_LOG(Warning, "w");
    NG_LOG(Info, "i");
    NG_LOG(Debug, "d");
    std::vector<LogLevel> levels;
    for (const LogCapture::Line& line : capture.lines()) levels.push_back(line.level);
    return levels;
  }

  LogCapture capture;
};

TEST_F(LogLevelTest, ALevelShowsItselfAndWhatIsMoreSevere) {
  EXPECT_EQ(Log::Level(), LogLevel::Info) << "the default";
  EXPECT_EQ(Shown(), (std::vector<LogLevel>{LogLevel::Error, LogLevel::Warning, LogLevel::Info}));
  const struct {
    LogLevel level;
    std::vector<LogLevel> shown;
  } cases[] = {
      {LogLevel::Error, {LogLevel::Error}},
      {LogLevel::Warning, {LogLevel::Error, LogLevel::Warning}},
      {LogLevel::Info, {LogLevel::Error, LogLevel::Warning, LogLevel::Info}},
      {LogLevel::Debug, {LogLevel::Error, LogLevel::Warning, LogLevel::Info, LogLevel::Debug}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(LogLevelName(c.level));
    Log::SetLevel(c.level);
    EXPECT_EQ(Shown(), c.shown);
    // The plain calls obey the same level.
    capture.Clear();
    Log::Error("e");
    Log::Warning("w");
    Log::Info("i");
    // Three plain calls are made, none of them for Debug, so the four levels of the Debug case are
    // cut to 3, while the Warning case expects 2.
    EXPECT_EQ(capture.lines().size(), std::min<size_t>(c.shown.size(), 3));
  }
  Log::SetEnabled(false);
  EXPECT_TRUE(Shown().empty()) << "the switch drops errors too";
}

TEST_F(LogLevelTest, TheMacroBuildsItsMessageOnlyWhenTheLevelShows) {
  int built = 0;
  const auto message = [&built] {
    ++built;
    return std::string("built");
  };
  // Warning hides Info and Debug, so a count still at 0 proves that their message arguments were
  // not evaluated.
  Log::SetLevel(LogLevel::Warning);
  NG_LOG(Info, message());
  NG_LOG(Debug, message());
  EXPECT_EQ(built, 0);
  NG_LOG(Warning, message());
  EXPECT_EQ(built, 1);
  Log::SetEnabled(false);
  NG_LOG(Error, message());
  EXPECT_EQ(built, 1) << "nothing is built while the log is off";
  Log::SetEnabled(true);
  // As one statement it fits an unbraced if/else.
  if (built == 1)
    NG_LOG(Error, message());
  else
    ADD_FAILURE();
  EXPECT_EQ(built, 2);
  // The warning and the last error arrived; the error logged while the switch was off left no
  // line.
  ASSERT_EQ(capture.lines().size(), 2u);
  EXPECT_EQ(capture.lines()[0].level, LogLevel::Warning);
  EXPECT_EQ(capture.lines()[1].text, "built");
}

TEST(LogLevelNames, EveryLevelIsFoundByItsNameAndNothingElseIs) {
  for (LogLevel level : kAll) EXPECT_EQ(LogLevelNamed(LogLevelName(level)), level) << LogLevelName(level);
  // The lookup wants the exact name: a capital letter, a shortened form, a plural or a trailing
  // blank finds nothing.
  for (const char* wrong : {"", "Info", "warn", "errors", "debug "}) EXPECT_FALSE(LogLevelNamed(wrong)) << wrong;
}

}  // namespace
}  // namespace ng
