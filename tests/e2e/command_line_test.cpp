// Number flags refuse the spellings std::from_chars reads but no value of the
// flag means: "nan" slips past plain range comparisons, "inf" is no length.
#include <gtest/gtest.h>

#include "platform/io/files.h"
#include "support/game_binary.h"

namespace ng::test {
namespace {

TEST(CommandLine, RefusesNumbersOutsideTheirFlagsRange) {
  ASSERT_TRUE(FileExists(GamePath())) << GamePath();
  for (const char* args : {"--headless --seconds nan", "--headless --seconds inf", "--headless --seconds -0",
                           "--headless --autoplay --frames-per-second nan --report r.json",
                           "--headless --autoplay --frames-per-second inf --report r.json",
                           "--headless --screenshot x.png --after nan"}) {
    SCOPED_TRACE(args);
    EXPECT_EQ(RunGame(args), 2);
  }
}

}  // namespace
}  // namespace ng::test
