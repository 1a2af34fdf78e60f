// The upload record byte for byte and the ranking documents read as far as
// they are usable.
#include "online/leaderboard_records.h"

#include <gtest/gtest.h>

#include <string>

namespace ng::online {
namespace {

TEST(UploadRecordJson, WritesTheMembersInOrderWithoutWhitespace) {
  // Byte for byte, so the member order, the missing spaces and the unquoted numbers are all fixed
  // here.
  EXPECT_EQ(UploadRecordJson({"ab12", "Nova", 1500, -3}),
            R"({"playerId":"ab12","name":"Nova","score":1500,"scoreEndless":-3})");
}

TEST(UploadRecordJson, EscapesEveryCharacterOutsidePrintableAscii) {
  struct Case {
    std::string name;
    std::string written;
  };
  // The rocket is U+1F680. Less 0x10000 that leaves 0xF680, whose upper ten bits 0x3D give D83D
  // and lower ten bits 0x280 give DE80. Broken UTF-8 yields one U+FFFD per byte, so the cut-off
  // pair E6 98 gives two. DEL is escaped although it is ASCII, while the slash stays as it is. The
  // literal is split after \xFF because the following b would otherwise be read as another hex
  // digit.
  const Case cases[] = {
      {"星际", R"("\u661F\u9645")"},  // a Chinese name, upper-case hex
      {"say \"hi\" \\o/", R"("say \"hi\" \\o/")"},
      {"\b\t\n\f\r", R"("\b\t\n\f\r")"},
      {std::string("\x01\x1F\x7F", 3), R"("\u0001\u001F\u007F")"},
      {"é~ ", R"("\u00E9~ ")"},
      {"🚀", R"("\uD83D\uDE80")"},                    // past U+FFFF: a surrogate pair
      {"a\xFF" "b\xE6\x98", R"("a\uFFFDb\uFFFD\uFFFD")"},  // bytes that are no UTF-8
  };
  for (const Case& c : cases) {
    const std::string json = UploadRecordJson({"id", c.name, 0, 0});
    EXPECT_EQ(json, R"({"playerId":"id","name":)" + c.written + R"(,"score":0,"scoreEndless":0})") << c.written;
  }
}

TEST(ReadRanking, TakesScoresAsIntegersOrStringsAndIgnoresOtherMembers) {
  // The rows mix the accepted forms: members in any order, an extra Rank, scores as numbers or as
  // strings, and a numeric id that comes back as the text "42".
  const Ranking ranking = ReadRanking(
      R"([{"PlayerId":"p1","Name":"甲","Score":120,"ScoreEndless":"7","Rank":1},)"
      R"({"Name":"b","PlayerId":42,"Score":"120","ScoreEndless":-5}])");
  EXPECT_TRUE(ranking.isArray);
  EXPECT_TRUE(ranking.problem.empty()) << ranking.problem;
  ASSERT_EQ(ranking.rows.size(), 2u);
  EXPECT_EQ(ranking.rows[0].playerId, "p1");
  EXPECT_EQ(ranking.rows[0].name, "甲");
  EXPECT_EQ(ranking.rows[0].score, 120);
  EXPECT_EQ(ranking.rows[0].scoreEndless, 7);
  EXPECT_EQ(ranking.rows[1].playerId, "42");
  EXPECT_EQ(ranking.rows[1].score, 120);
  EXPECT_EQ(ranking.rows[1].scoreEndless, -5);
}

TEST(ReadRanking, StopsAtTheFirstUnusableElementKeepingTheOnesBefore) {
  const std::string good = R"({"PlayerId":"p","Name":"n","Score":1,"ScoreEndless":2})";
  // Each entry breaks a single rule. The large score, 2147483648, is one more than a signed 32-bit
  // integer can hold.
  const std::string unusable[] = {
      R"({"PlayerId":"p","Name":"n","Score":1})",                          // a member missing
      R"({"PlayerId":"p","Name":"n","Score":"12a","ScoreEndless":2})",     // no integer
      R"({"PlayerId":"p","Name":"n","Score":1.5,"ScoreEndless":2})",       // a fraction
      R"({"PlayerId":"p","Name":"n","Score":"2147483648","ScoreEndless":2})",  // past 32 bits
      R"({"PlayerId":"p","Name":"n","Score":"","ScoreEndless":2})",
      R"({"PlayerId":null,"Name":"n","Score":1,"ScoreEndless":2})",
      R"("not an object")",
  };
  for (const std::string& bad : unusable) {
    // The bad element stands third, with a good one behind it. Two rows therefore mean that
    // reading stopped there and did not skip ahead.
    const Ranking ranking = ReadRanking("[" + good + "," + good + "," + bad + "," + good + "]");
    EXPECT_TRUE(ranking.isArray) << bad;
    EXPECT_EQ(ranking.rows.size(), 2u) << bad;
    // Elements are counted from zero, so the third is "element 2".
    EXPECT_NE(ranking.problem.find("element 2"), std::string::npos) << ranking.problem;
  }
}

TEST(ReadRanking, ReadsNothingFromADocumentThatIsNoArray) {
  // The third body opens an array but breaks off, so an opening bracket alone does not count; the
  // second and fourth are valid JSON of another kind.
  for (const char* body : {"garbage", "{\"PlayerId\":\"p\"}", "[{\"PlayerId\":", "42"}) {
    const Ranking ranking = ReadRanking(body);
    EXPECT_FALSE(ranking.isArray) << body;
    EXPECT_TRUE(ranking.rows.empty()) << body;
    EXPECT_FALSE(ranking.problem.empty()) << body;
  }
}

}  // namespace
}  // namespace ng::online
