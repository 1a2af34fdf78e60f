// Every kind of bad request gets a clear HTTP error and leaves the stored
// players as they were; the limits themselves are accepted.
#include <gtest/gtest.h>

#include "server/server_fixture.h"

namespace ng::test {
namespace {

using BadInput = LeaderboardServerTest;

// One refused request and the status it must get. The content type comes last and has a default,
// so only a row that is not a form has to name it.
struct BadCase {
  const char* what;
  std::string path;
  std::string body;
  int status;
  std::string contentType = "application/x-www-form-urlencoded";
};

// A form carrying `json` as the upload record.
std::string Record(const std::string& json) { return "playerInfo=" + FormEncoded(json); }

// The character takes three bytes in UTF-8, so 17 of them are 51 bytes. This tells a limit on
// characters from a limit on bytes.
std::string Chinese(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += "星";
  return text;
}

TEST_P(BadInput, IsRefusedWithAClearErrorAndChangesNothing) {
  ASSERT_EQ(Upload("victim", "Victim", 500, 50), 200);
  // The answer holds the stored name and both scores, which makes it a snapshot to compare with
  // after the bad requests.
  const std::string before = Post("/GetRankInfo", "playerId=victim").body;

  const std::string up = "/UpLoadPlayerInfo";
  // Most upload rows use the victim's own id and a score of 900, above the stored 500, so a record
  // taken by mistake would show in the ranking. Rows are meant to be wrong in one respect: the
  // 4100 extra bytes alone pass 4096, 2147483648 is one more than a signed 32-bit number holds,
  // and the id of 129 and the name of 17 characters are one past the lengths the next test has
  // accepted. The name of spaces includes U+3000, the wide space of Chinese text.
  const BadCase cases[] = {
      {"body over 4 KiB", up, Record(RecordJson("victim", "Big", 900, 900)) + std::string(4100, 'x'), 413},
      {"no form field", "/CheckPlayerInfo", "", 400},
      {"another form field", "/GetRankInfo", "player=victim", 400},
      {"repeated form field", "/CheckPlayerInfo", "playerId=victim&playerId=other", 400},
      {"extra form field", up, Record(RecordJson("victim", "X", 900, 900)) + "&playerId=victim", 400},
      {"bad percent escape", "/CheckPlayerInfo", "playerId=%G1", 400},
      {"cut percent escape", "/CheckPlayerInfo", "playerId=ab%4", 400},
      {"pair without '='", "/CheckPlayerInfo", "playerId", 400},
      {"empty pair", "/CheckPlayerInfo", "playerId=victim&", 400},
      {"not a form", up, RecordJson("victim", "X", 900, 900), 415, "application/json"},
      {"not JSON", up, Record("victim"), 400},
      {"JSON array", up, Record("[]"), 400},
      {"JSON string", up, Record(R"("victim")"), 400},
      {"empty object", up, Record("{}"), 400},
      {"missing member", up, Record(R"({"playerId":"victim","name":"X","score":900})"), 400},
      {"extra member", up, Record(R"({"playerId":"victim","name":"X","score":900,"scoreEndless":1,"admin":true})"), 400},
      {"repeated member", up, Record(R"({"playerId":"victim","name":"X","name":"Y","score":900,"scoreEndless":1})"), 400},
      {"nested object", up, Record(R"({"playerId":{"id":"victim"},"name":"X","score":900,"scoreEndless":1})"), 400},
      {"nested array", up, Record(R"({"playerId":"victim","name":["X"],"score":900,"scoreEndless":1})"), 400},
      {"score as text", up, Record(R"({"playerId":"victim","name":"X","score":"900","scoreEndless":1})"), 400},
      {"fractional score", up, Record(R"({"playerId":"victim","name":"X","score":900.5,"scoreEndless":1})"), 400},
      {"boolean score", up, Record(R"({"playerId":"victim","name":"X","score":true,"scoreEndless":1})"), 400},
      {"null name", up, Record(R"({"playerId":"victim","name":null,"score":900,"scoreEndless":1})"), 400},
      {"id as number", up, Record(R"({"playerId":7,"name":"X","score":900,"scoreEndless":1})"), 400},
      {"trailing text", up, Record(RecordJson("victim", "X", 900, 900) + "{}"), 400},
      {"score past 32 bits", up, Record(RecordJson("victim", "X", 2147483648LL, 1)), 400},
      {"negative score", up, Record(RecordJson("victim", "X", -1, 900)), 400},
      {"negative Endless score", up, Record(RecordJson("victim", "X", 900, -5)), 400},
      {"invalid UTF-8 in the name", up, "playerInfo=" + FormEncoded(R"({"playerId":"victim","name":")") + "%C3%28" +
                                            FormEncoded(R"(","score":900,"scoreEndless":1})"), 400},
      {"invalid UTF-8 in the id field", "/CheckPlayerInfo", "playerId=%FFvictim", 400},
      {"empty player id", up, Record(RecordJson("", "X", 900, 900)), 400},
      {"player id of 129 characters", up, Record(RecordJson(std::string(129, 'v'), "X", 900, 900)), 400},
      {"player id with a control character", up, Record(RecordJson("vic\ttim", "X", 900, 900)), 400},
      {"player id beyond ASCII", "/GetRankInfo", "playerId=" + FormEncoded("vïctim"), 400},
      {"empty asking id", "/GetRankEndlessInfo", "playerId=", 400},
      {"name of spaces", up, Record(RecordJson("victim", " \u3000 ", 900, 900)), 400},
      {"empty name", up, Record(RecordJson("victim", "", 900, 900)), 400},
      {"name of 17 characters", up, Record(RecordJson("victim", Chinese(17), 900, 900)), 400},
      {"name with a line break", up, Record(RecordJson("victim", "Vic\ntim", 900, 900)), 400},
      {"name with a C1 control", up, Record(RecordJson("victim", "Vic\u0085tim", 900, 900)), 400},
      {"unknown endpoint", "/SetPlayerScore", Record(RecordJson("victim", "X", 900, 900)), 404},
  };
  // The rows run against one server with no reset between them, and a failed check does not end
  // the loop, so a single run reports each row that goes wrong.
  for (const BadCase& c : cases) {
    SCOPED_TRACE(c.what);
    const Answer answer = Post(c.path, c.body, c.contentType);
    EXPECT_EQ(answer.status, c.status) << answer.body;
    EXPECT_FALSE(answer.body.empty()) << "the error says what is wrong";
  }
  // Checked once after the whole table: a change made by any row is still visible here, though not
  // which row made it.
  EXPECT_EQ(NameOf("victim"), "Victim");
  // Comparing the complete text also reveals a player that a refused row added, not just a change
  // to the victim.
  EXPECT_EQ(Post("/GetRankInfo", "playerId=victim").body, before);
}

TEST_P(BadInput, TheLimitsThemselvesAreAccepted) {
  // The tilde is the last printable ASCII character, so this id sits at the edge of the character
  // range as well as of the length.
  const std::string longId(128, '~');
  // The largest signed 32-bit number and zero are the two ends of the score range.
  EXPECT_EQ(Upload(longId, Chinese(16), 2147483647LL, 0), 200);
  EXPECT_EQ(NameOf(longId), Chinese(16));
  // Upload encodes the id, so the space, plus and percent sign must come back out of the form as
  // themselves and not as escapes.
  EXPECT_EQ(Upload("spaced id with + and %", "x", 0, 0), 200);
  EXPECT_EQ(NameOf("spaced id with + and %"), "x");
  // Sent without encoding on purpose: in a form a bare plus stands for a space, so this asks about
  // the id "a b".
  EXPECT_EQ(Post("/CheckPlayerInfo", "playerId=a+b").status, 200);
  // Nobody uploaded that id. Asking for it is no error: NameOf expects status 200 and the body is
  // empty.
  EXPECT_EQ(NameOf("a b"), "");
}

// Parameterised tests run only once they are instantiated; this gives each test above a SQLite and
// a PostgreSQL run.
NG_ON_BOTH_DATABASES(BadInput);

}  // namespace
}  // namespace ng::test
