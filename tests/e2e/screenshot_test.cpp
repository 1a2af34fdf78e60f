// The game drawn headless: novagates, built beside this test program, saves
// the start screen or the battle as a PNG with no display, the same picture
// on every run.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <string>

#include "platform/io/files.h"
#include "support/game_binary.h"
#include "support/reference_picture.h"
#include "support/temp_folder.h"

namespace ng::test {
namespace {

// The PNG's bytes after `seconds` of a battle with seed 5 in a fresh data folder.
std::string Screenshot(const std::string& seconds) {
  TempFolder dir;
  const std::string file = dir / "shot.png";
  EXPECT_EQ(RunGame("--headless --screenshot " + Quoted(file) + " --after " + seconds +
                    " --battle --seed 5 --window 270x480" +
                    " --data-dir " + Quoted(dir / "data")),
            0);
  return ReadFile(file).value_or("");
}

TEST(Screenshot, DrawsTheBattleTheSameWayOnEveryRun) {
  const std::string first = Screenshot("4");
  ASSERT_GT(first.size(), 1000u);
  EXPECT_EQ(first.substr(1, 3), "PNG");
  // The IHDR chunk: 270 × 480 as asked.
  EXPECT_EQ(static_cast<unsigned char>(first[18]) * 256 + static_cast<unsigned char>(first[19]), 270);
  EXPECT_EQ(static_cast<unsigned char>(first[22]) * 256 + static_cast<unsigned char>(first[23]), 480);
  EXPECT_TRUE(first == Screenshot("4")) << "two runs drew different pictures";
  EXPECT_FALSE(first == Screenshot("1")) << "the battle does not move";
}

// The committed pictures of tests/reference/; NOVAGATES_UPDATE_REFERENCES=1
// writes what is drawn now in their place (look at them before committing).
TEST(Screenshot, MatchesTheReferencePictures) {
  struct Case {
    const char* reference;
    const char* flags;
  } cases[] = {
      {"start_first_start.png", "--after 1"},  // the start screen, the battle scene loaded behind it
      {"hangar_with_chinese_labels.png", "--after 0.5 --scene battle"},  // the hangar canvas with its Chinese buttons
      // the window run's hangar stays until play is pressed
      {"hangar_after_a_while.png", "--after 14 --lang en --scene battle"},
      {"battle_in_progress.png", "--after 14 --battle"},  // gate 1: craft, shots, enemies, HUD with Chinese counters
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reference);
    TempFolder dir;
    const std::string shot = dir / "shot.png";
    ASSERT_EQ(RunGame("--headless --screenshot " + Quoted(shot) + " " + c.flags + " --seed 3 --window 270x480" +
                      " --data-dir " + Quoted(dir / "data")),
              0);
    ExpectLikeTheReference(shot, c.reference);
  }
}

TEST(Screenshot, RefusesFlagsThatDoNotGoTogether) {
  const char* const wrong[] = {
      "--screenshot x.png",                        // a window run saves with F12 instead
      "--headless --after 3",                      // --after without --screenshot
      "--headless --battle",                       // --battle without --screenshot
      "--headless --screenshot x.png --battle --scene start",
      "--headless --scene hangar",
      "--headless --screenshot x.png --after -1",  // negative time
      "--headless --screenshot x.png --autoplay --report r.json",
      "--window 540",                              // not WxH
      "--window 0x960",
  };
  for (const char* args : wrong) EXPECT_EQ(RunGame(args), 2) << args;
}

}  // namespace
}  // namespace ng::test
