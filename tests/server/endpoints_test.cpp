// The five endpoints and the health check, as a player's client uses them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <thread>
#include <vector>

#include "server/server_fixture.h"

namespace ng::test {
namespace {

using Leaderboard = LeaderboardServerTest;

TEST_P(Leaderboard, RegistersUpdatesAndRanksAPlayer) {
  // A client of its own, because the fixture's helpers only send POST requests.
  httplib::Client client("127.0.0.1", port_);
  const httplib::Result health = client.Get("/health");
  ASSERT_TRUE(health);
  EXPECT_EQ(health->status, 200);

  // An unknown player is answered with an empty name, which is how a client can tell that it has
  // not registered yet.
  EXPECT_EQ(NameOf("device-1"), "");
  // The spaces around the name are trimmed before it is stored, as the next check shows.
  EXPECT_EQ(Upload("device-1", "  Ada  ", 120, 30), 200);
  EXPECT_EQ(NameOf("device-1"), "Ada");
  // The asker is the player, so the row carries the real id. Comparing parsed JSON leaves the
  // order of the members free.
  EXPECT_EQ(Ranking("/GetRankInfo", "device-1"),
            nlohmann::json::parse(R"([{"PlayerId":"device-1","Name":"Ada","Score":120,"ScoreEndless":30}])"));

  // Lower scores keep the stored best ones; the name follows the upload.
  EXPECT_EQ(Upload("device-1", "阿达", 90, 50), 200);
  const nlohmann::json normal = Ranking("/GetRankInfo", "device-1");
  EXPECT_EQ(normal[0]["Name"], "阿达");
  // The two bests are kept apart: 90 does not replace 120, while 50 in the same upload does
  // replace 30.
  EXPECT_EQ(normal[0]["Score"], 120);
  EXPECT_EQ(normal[0]["ScoreEndless"], 50);

  // The Endless-only upload is a record of its own player id.
  const std::string endlessRecord = RecordJson("device-1456", "Ada", 77, 0);
  // Goes through Post because Upload is tied to the other upload path.
  EXPECT_EQ(Post("/UpLoadPlayerInfoEndless", "playerInfo=" + FormEncoded(endlessRecord)).status, 200);
  EXPECT_EQ(NameOf("device-1456"), "Ada");
}

TEST_P(Leaderboard, RanksByTheModesScoreThenByWhoReachedItFirstUpToTheTopSetting) {
  // Three places for four players, so each ranking has to leave one out.
  Restart({.top = 3});
  EXPECT_EQ(Ranking("/GetRankInfo", "nobody"), nlohmann::json::array());
  Upload("p1", "One", 50, 5);
  Upload("p2", "Two", 70, 1);
  Upload("p3", "Three", 50, 9);
  Upload("p4", "Four", 10, 7);
  Upload("p1", "One", 60, 5);  // p1 now reaches 60 after p3 reached 50
  Upload("p3", "Three", 60, 9);

  const auto names = [](const nlohmann::json& ranking) {
    std::vector<std::string> out;
    for (const auto& row : ranking) out.push_back(row["Name"]);
    return out;
  };
  // The final scores are Two 70, One 60, Three 60 and Four 10. One got to 60 before Three and
  // stays ahead; Four falls off, although its own player is asking.
  EXPECT_THAT(names(Ranking("/GetRankInfo", "p4")), ::testing::ElementsAre("Two", "One", "Three"));
  // By Endless score Three has 9, Four 7, One 5 and Two 1, so this time Two is left out.
  EXPECT_THAT(names(Ranking("/GetRankEndlessInfo", "p4")), ::testing::ElementsAre("Three", "Four", "One"));
}

TEST_P(Leaderboard, RankingsNameOnlyTheAskersOwnIdAndStableTokensForTheOthers) {
  const std::vector<std::string> ids = {"alpha-id", "beta-id", "gamma-id", "delta-id"};
  // Both scores rise with the index, so P1 is beta-id and P2 is gamma-id, the two askers below.
  for (std::size_t i = 0; i < ids.size(); ++i) Upload(ids[i], "P" + std::to_string(i), 100 + i, 10 * i);

  // The guest is no player, so no real id may appear anywhere in the raw answer.
  const Answer asGuest = Post("/GetRankInfo", "playerId=guest");
  for (const std::string& id : ids) EXPECT_EQ(asGuest.body.find(id), std::string::npos) << id << " leaked";

  for (const std::string path : {"/GetRankInfo", "/GetRankEndlessInfo"}) {
    const nlohmann::json first = Ranking(path, "beta-id");
    const nlohmann::json again = Ranking(path, "gamma-id");
    ASSERT_EQ(first.size(), ids.size());
    // A set drops repeats, so the size check after the loop proves that the three other players
    // have three different tokens.
    std::set<std::string> tokens;
    for (std::size_t i = 0; i < first.size(); ++i) {
      const std::string shown = first[i]["PlayerId"];
      if (first[i]["Name"] == "P1") {
        EXPECT_EQ(shown, "beta-id");
        continue;
      }
      EXPECT_THAT(ids, ::testing::Not(::testing::Contains(shown)));
      tokens.insert(shown);
      // Another asker sees the same token for a player who is neither of them.
      if (first[i]["Name"] != "P2") {
        EXPECT_EQ(again[i]["PlayerId"], shown);
      }
    }
    EXPECT_EQ(tokens.size(), ids.size() - 1);
  }
}

TEST_P(Leaderboard, TokensSurviveARestart) {
  Upload("keeper", "Keeper", 5, 5);
  // Asked as a guest, so the row shows a token and not the id.
  const std::string before = Ranking("/GetRankInfo", "guest")[0]["PlayerId"];
  // Opens a new store and service on the same database, so a matching token cannot come from the
  // memory of the old service.
  Restart({});
  EXPECT_EQ(Ranking("/GetRankInfo", "guest")[0]["PlayerId"], before);
}

TEST_P(Leaderboard, ConcurrentUploadsKeepTheHighestScores) {
  constexpr int kThreads = 8;
  constexpr int kEach = 25;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    // The thread number is captured by value, since the loop goes on changing it while the threads
    // run.
    threads.emplace_back([this, t] {
      for (int i = 0; i < kEach; ++i) {
        // Every thread climbs and falls again, so a lost update shows as a lower final score.
        const int score = (t * 7919 + i * 104729) % 5000;
        EXPECT_EQ(Upload("racer", "R" + std::to_string(t), score, 5000 - score), 200);
      }
    });
  }
  int expectedBest = 0;
  int expectedBestEndless = 0;
  for (int t = 0; t < kThreads; ++t) {
    for (int i = 0; i < kEach; ++i) {
      // Must stay the same formula as in the threads. For t = 1 and i = 0 it gives 2919, uploaded
      // with 2081 as the Endless score. As one rises the other falls, so the two bests come from
      // different uploads.
      const int score = (t * 7919 + i * 104729) % 5000;
      expectedBest = std::max(expectedBest, score);
      expectedBestEndless = std::max(expectedBestEndless, 5000 - score);
    }
  }
  // The ranking is final only after the last upload. A thread still joinable when its object is
  // destroyed would also end the program.
  for (std::thread& thread : threads) thread.join();
  const nlohmann::json ranking = Ranking("/GetRankInfo", "racer");
  // 200 uploads of one new id at the same time must still leave a single row.
  ASSERT_EQ(ranking.size(), 1u);
  EXPECT_EQ(ranking[0]["Score"], expectedBest);
  EXPECT_EQ(ranking[0]["ScoreEndless"], expectedBestEndless);
}

TEST_P(Leaderboard, LimitsRequestsPerAddressAndMinute) {
  Restart({.requestsPerMinute = 3});
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Post("/CheckPlayerInfo", "playerId=x").status, 200);
  // Post opens a new connection each time, so the count has to follow the address and not the
  // connection.
  EXPECT_EQ(Post("/CheckPlayerInfo", "playerId=x").status, 429);
}

TEST_P(Leaderboard, TurnsAwayConnectionsPastTheLimit) {
  Restart({.maxConnections = 1});
  httplib::Client holder("127.0.0.1", port_);
  holder.set_keep_alive(true);  // keeps its connection, and the one place, after the answer
  // Post would not do here: its client is gone when it returns, and the connection with it.
  const httplib::Result first = holder.Post("/CheckPlayerInfo", "playerId=a", "application/x-www-form-urlencoded");
  ASSERT_TRUE(first);
  EXPECT_EQ(first->status, 200);
  // A second connection while the first still holds the only place.
  EXPECT_EQ(Post("/CheckPlayerInfo", "playerId=b").status, 503);
  holder.stop();
}

NG_ON_BOTH_DATABASES(Leaderboard);

}  // namespace
}  // namespace ng::test
