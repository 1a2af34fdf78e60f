// The leaderboard client against a real HTTP server on loopback: what it
// sends, what it stores, when it swaps the name dialog for the rankings, and
// how every failure leaves the game as it was with a line in the dialog.
#include "online/server.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "data/stored_keys.h"
#include "flow/game_statics.h"
#include "frontend/start_screen.h"
#include "online/loopback_http_server.h"
#include "online/services.h"
#include "platform/core/log.h"
#include "platform/io/data_folders.h"
#include "platform/io/game_settings.h"
#include "platform/io/stored_settings.h"
#include "platform/net/form_encoding.h"
#include "platform/net/http_client.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "support/engine_fixture.h"
#include "support/temp_folder.h"

namespace ng::test {
namespace {

// Answers by path; a path without an entry gets 404.
using Answers = std::map<std::string, std::string>;

// Runs a real Server component against the loopback server, with settings in a temporary folder. A
// test fills `answers`, starts the client, waits with AllAnswered or RunUntil and then reads the
// recorded requests, the stored settings and the static lists.
class ServerTest : public EngineTest {
 protected:
  LogCapture log;
  TempFolder dir;
  // Read by the HTTP server's thread without a lock, so tests fill it before the client starts and
  // leave it alone afterwards.
  Answers answers;
  std::unique_ptr<LoopbackHttpServer> http;
  Ref<SceneObject> dialog, rank;

  void SetUp() override {
    ResetGameStatics();
    DataFolders::SetWritable(dir.path());
    ASSERT_TRUE(StoredSettings::Open(dir / "settings.sqlite"));
    StoredSettings::SetString(StoredKeys::kLanguage, StoredKeys::kEnglish);
    http = std::make_unique<LoopbackHttpServer>([this](const RecordedRequest& r) {
      const auto it = answers.find(r.path);
      return it == answers.end() ? LoopbackHttpServer::Reply(404, "") : it->second;
    });
    // Set before any client exists: the player check goes out as soon as the client starts, and an
    // address already present is used as it is.
    Server::URL = http->url();
  }

  void TearDown() override {
    // Goes first because it joins the thread whose responder reads `answers`.
    http.reset();
    ResetGameStatics();
    StoredSettings::Close();
    GameSettings::Reset();
    DataFolders::Reset();
  }

  // The part of the start screen the client reaches: the name dialog, open,
  // with its status line, and the hidden leaderboard panel beside it.
  void OpenNameDialog() {
    // The children are made before the StartScreen component is added, so the component meets a
    // complete tree from its first moment.
    SceneObject* screen = Make("StartScreen");
    dialog = screen->CreateChild<RectTransform>("RankNameEdit");
    rank = screen->CreateChild<RectTransform>("Rank");
    rank->SetActive(false);
    dialog->CreateChild<RectTransform>("PopupPanel")->CreateChild<RectTransform>("StatusText")->AddComponent<Text>();
    screen->AddComponent<StartScreen>();
  }
  std::string Status() const { return dialog->Find("PopupPanel/StatusText")->GetComponent<Text>()->text; }

  // Starting the client is enough to send /CheckPlayerInfo, which is why that request is number 0
  // and an upload is number 1 in the tests below.
  Server* StartClient() {
    Server* server = Make("Server")->AddComponent<Server>();
    Frames(1);
    return server;
  }
  static bool RunUntil(const std::function<bool()>& done) { return FramesUntil(done); }
  bool AllAnswered(size_t requests) {
    // Both halves are needed. A request is recorded before its answer is sent, so the count alone
    // can be reached too early; inFlight() alone is also 0 before anything has been sent.
    return RunUntil([&] { return http->requests().size() >= requests && app.http().inFlight() == 0; });
  }
};

// A 200 with an empty body means that the server does not know the player. The client then removes
// the upload mark stored earlier, but leaves the stored name alone and does not take it over as
// its own.
TEST_F(ServerTest, AnUnknownPlayerLosesTheUploadMarkAndKeepsItsName) {
  StoredSettings::SetInt(StoredKeys::kUpLoaded, 1);
  StoredSettings::SetString(StoredKeys::kPlayerName, "Old");
  answers["/CheckPlayerInfo"] = LoopbackHttpServer::Reply(200, "");
  Server* server = StartClient();
  ASSERT_TRUE(AllAnswered(1));
  // One more frame gives the client a turn to act on an answer that has just come in.
  Frames(1);
  EXPECT_EQ(http->requests()[0].body, "playerId=" + StoredKeys::InstallationId());
  EXPECT_EQ(server->playerId, StoredKeys::InstallationId());
  EXPECT_EQ(server->mac, server->playerId) << "no device plug-in: mac is the installation id too";
  EXPECT_FALSE(StoredSettings::HasKey(StoredKeys::kUpLoaded));
  EXPECT_EQ(StoredSettings::GetString(StoredKeys::kPlayerName), "Old");
  EXPECT_TRUE(server->playerName.empty());
}

// A body with text in it is the player's registered name, stored as received, including characters
// outside ASCII and the space.
TEST_F(ServerTest, ARegisteredPlayerGetsItsNameAndTheUploadMark) {
  answers["/CheckPlayerInfo"] = LoopbackHttpServer::Reply(200, "星际 Ace");
  Server* server = StartClient();
  ASSERT_TRUE(AllAnswered(1));
  Frames(1);
  EXPECT_EQ(StoredSettings::GetInt(StoredKeys::kUpLoaded), 1);
  EXPECT_EQ(StoredSettings::GetString(StoredKeys::kPlayerName), "星际 Ace");
  EXPECT_EQ(server->playerName, "星际 Ace");
}

// Four requests in all: the check, the upload and, once that is answered, the two rankings.
TEST_F(ServerTest, UploadSendsTheRecordThenBothRankingsReplaceTheDialog) {
  const std::string me = StoredKeys::InstallationId();
  answers["/CheckPlayerInfo"] = LoopbackHttpServer::Reply(200, "");
  answers["/UpLoadPlayerInfo"] = LoopbackHttpServer::Reply(200, "ok");
  // This player's scores come as strings here and as numbers in the Endless answer, and both must
  // be understood. The two answers also disagree about ScoreEndless, 3 against 77, so the 77
  // expected below has to come from the Endless ranking.
  answers["/GetRankInfo"] = LoopbackHttpServer::Reply(
      200, R"([{"PlayerId":"x1","Name":"Top","Score":9000,"ScoreEndless":0},)"
           R"({"PlayerId":")" + me + R"(","Name":"星际 Ace","Score":"2500","ScoreEndless":"3"}])");
  answers["/GetRankEndlessInfo"] = LoopbackHttpServer::Reply(
      200, R"([{"PlayerId":")" + me + R"(","Name":"星际 Ace","Score":2500,"ScoreEndless":77}])");
  OpenNameDialog();
  Server* server = StartClient();
  ASSERT_TRUE(AllAnswered(1));

  server->UpdaLoadPlayerInfo("星际 Ace", 1500, 30);
  Frames(1);
  // The status line changes within a frame of the call, before the upload has been answered.
  EXPECT_EQ(Status(), "connecting…");
  ASSERT_TRUE(AllAnswered(4));
  Frames(1);

  const auto requests = http->requests();
  EXPECT_EQ(requests[1].path, "/UpLoadPlayerInfo");
  EXPECT_EQ(requests[1].body,
            "playerInfo=%7B%22playerId%22%3A%22" + me +
                "%22%2C%22name%22%3A%22%5Cu661F%5Cu9645+Ace%22%2C%22score%22%3A1500%2C%22scoreEndless%22%3A30%7D");
  // The two rankings may arrive in either order. If request 2 is /GetRankInfo, request 3 must be
  // the Endless one; otherwise request 2 must be it.
  EXPECT_EQ(requests[2].path == "/GetRankInfo" ? requests[3].path : requests[2].path, "/GetRankEndlessInfo");
  EXPECT_EQ(requests[3].body, "playerId=" + me);
  EXPECT_EQ(StoredSettings::GetInt(StoredKeys::kUpLoaded), 1);
  ASSERT_EQ(Server::_playerInfoSortedList.size(), 2u);
  EXPECT_EQ(Server::_playerInfoSortedList[0].name, "Top") << "the server's order";
  ASSERT_EQ(Server::_playerInfoSortedEndlessList.size(), 1u);
  // The upload carried 1500 and 30, but the scores found under this player's id in the rankings
  // are what ends up stored.
  EXPECT_EQ(StoredSettings::GetInt(StoredKeys::kBestScore), 2500) << "the server's score of this player";
  EXPECT_EQ(StoredSettings::GetInt(StoredKeys::kBestScoreEndless), 77);
  EXPECT_FALSE(dialog->activeSelf());
  EXPECT_TRUE(rank->activeSelf());
  EXPECT_EQ(Status(), "");
}

// The Endless score travels in the plain "score" field under the id with 456 appended, while
// scoreEndless is 0.
TEST_F(ServerTest, TheEndlessUploadSendsTheIdWith456AndNoEndlessScore) {
  answers["/CheckPlayerInfo"] = LoopbackHttpServer::Reply(200, "");
  answers["/UpLoadPlayerInfoEndless"] = LoopbackHttpServer::Reply(200, "ok");
  Server* server = StartClient();
  server->UpdaLoadPlayerInfoEndless("a\"b", 42);
  ASSERT_TRUE(AllAnswered(2));
  // The quote in the name has to be escaped in the JSON: a"b is sent as a\"b before form encoding.
  const std::string record = "{\"playerId\":\"" + server->playerId + "456\",\"name\":\"a\\\"b\",\"score\":42,"
                             "\"scoreEndless\":0}";
  EXPECT_EQ(http->requests()[1].body, FormEncode({{"playerInfo", record}}));
  EXPECT_EQ(http->requests().size(), 2u) << "no rankings follow";
}

// One way for an upload to go wrong, with what the player should then read and what should be left
// in the Normal list.
struct Failure {
  const char* name;
  const char* upload;   // the upload's answer; null: the server is not there at all
  const char* ranking;  // both rankings' bodies (200)
  size_t rowsKept;      // of the Normal list's earlier 3 rows, or the partial document's usable ones
  const char* status;   // in English, then Chinese
  const char* statusCns;
};

// The first three fail at the upload, so the rankings are never asked for and their body does not
// matter. The others upload well and fail on the ranking. In RankingPartial the score "x" is no
// number, so that row is dropped, and the one usable row replaces the three earlier ones.
const Failure kFailures[] = {
    {"ServerDown", nullptr, "", 3, "the leaderboard cannot be reached", "无法连接排行榜"},
    {"UploadError", "500", "", 3, "the leaderboard cannot be reached", "无法连接排行榜"},
    {"UploadGarbage", "garbage", "", 3, "the leaderboard cannot be reached", "无法连接排行榜"},
    {"RankingGarbage", "200", "<html>oops</html>", 3, "the leaderboard's answer cannot be read", "排行榜的数据无法读取"},
    {"RankingEmpty", "200", "", 3, "no rankings yet", "暂无排行数据"},
    {"RankingPartial", "200",
     R"([{"PlayerId":"a","Name":"A","Score":5,"ScoreEndless":5},{"PlayerId":"b","Name":"B","Score":"x","ScoreEndless":1}])",
     1, "the leaderboard's answer cannot be read", "排行榜的数据无法读取"},
};

// Combines each failure with each language: six failures in two languages make twelve runs.
class ServerFailure : public ServerTest,
                      public ::testing::WithParamInterface<std::tuple<Failure, std::string_view>> {};

TEST_P(ServerFailure, KeepsTheDialogOpenAndTheListsAndSaysWhy) {
  const auto& [failure, language] = GetParam();
  StoredSettings::SetString(StoredKeys::kLanguage, language);
  StoredSettings::SetInt(StoredKeys::kBestScore, 10);
  // Three earlier rows led by "p". The id of the first row later tells whether the list was kept
  // ("p") or replaced by the partial document ("a").
  Server::_playerInfoSortedList = {{"p", "P", 1, 1}, {"q", "Q", 2, 2}, {"r", "R", 3, 3}};
  const std::string upload = failure.upload ? failure.upload : "";
  answers["/CheckPlayerInfo"] = LoopbackHttpServer::Reply(200, "");
  // The garbage answer has no HTTP status line, so it counts as a failed request and not as a
  // reply with an odd body.
  answers["/UpLoadPlayerInfo"] = upload == "500" ? LoopbackHttpServer::Reply(500, "down")
                                 : upload == "garbage" ? "nonsense\r\n\r\n"
                                                       : LoopbackHttpServer::Reply(200, "ok");
  answers["/GetRankInfo"] = answers["/GetRankEndlessInfo"] = LoopbackHttpServer::Reply(200, failure.ranking);
  OpenNameDialog();
  Server* server = StartClient();
  ASSERT_TRUE(AllAnswered(1));
  // The address changes only after the player check has been answered, so it is the upload that is
  // refused.
  if (!failure.upload) Server::URL = RefusingUrl();

  const int64_t before = app.clock().frameCount;
  server->UpdaLoadPlayerInfo("Nova", 1, 2);
  ASSERT_TRUE(RunUntil([&] { return Status() != "connecting…" && app.http().inFlight() == 0; }));
  Frames(1);
  // Frames(1) above accounts for one frame; anything beyond it was stepped while waiting, so the
  // failure did not come back inside the call itself.
  EXPECT_GT(app.clock().frameCount, before + 1);
  EXPECT_TRUE(dialog->activeSelf());
  EXPECT_FALSE(rank->activeSelf());
  EXPECT_EQ(Status(), language == StoredKeys::kEnglish ? failure.status : failure.statusCns);
  ASSERT_EQ(Server::_playerInfoSortedList.size(), failure.rowsKept);
  EXPECT_EQ(Server::_playerInfoSortedList[0].playerId, failure.rowsKept == 3 ? "p" : "a");
  // Neither a failed ranking nor a partial one, which lists only other players, may touch the
  // player's own best score.
  EXPECT_EQ(StoredSettings::GetInt(StoredKeys::kBestScore), 10);
  // The mark records the upload alone: it is set once that succeeded, even if the rankings then
  // failed.
  EXPECT_EQ(StoredSettings::HasKey(StoredKeys::kUpLoaded), upload == "200");
  EXPECT_TRUE(log.Contains("Server: ")) << "the failure is logged";
}

// The generated name joins the failure and the language with an underscore. GoogleTest needs
// parameter names to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Failures, ServerFailure,
                         ::testing::Combine(::testing::ValuesIn(kFailures),
                                            ::testing::Values(StoredKeys::kEnglish, StoredKeys::kChinese)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + "_" +
                                  std::string(std::get<1>(info.param));
                         });

// The kernel accepts the connection for the silent listener, so connecting succeeds and the wait
// is for an answer that does not come.
TEST_F(ServerTest, AnUnansweredRequestNeverHoldsTheFrames) {
  SilentListener silent;
  Server::URL = silent.url();
  // The total limit of 500 ms is below the connect limit, so it is the one that ends this request.
  // It is set before the client starts, because the check goes out at once.
  app.http().SetLimits({.connectTimeoutMs = 2000, .totalTimeoutMs = 500, .maxBodyBytes = 1u << 20});
  OpenNameDialog();
  StartClient();
  int framesInFlight = 0;
  ASSERT_TRUE(RunUntil([&] {
    // The condition runs once per stepped frame, so this counts the frames that passed while the
    // check was open. Half a second at about a millisecond a frame leaves a wide margin over 20,
    // even on a slow machine.
    if (app.http().inFlight() > 0) ++framesInFlight;
    return Status() == "the leaderboard cannot be reached";
  }));
  EXPECT_GT(framesInFlight, 20) << "frames kept coming while the check waited half a second";
  EXPECT_TRUE(log.Contains("/CheckPlayerInfo failed"));
}

TEST_F(ServerTest, ASecondClientRemovesItselfAndTheAddressComesFromTheSettings) {
  // An empty address makes the client take the one from the settings. That one ends in a slash,
  // which must be gone from Server::URL, since the request paths begin with their own.
  Server::URL.clear();
  GameSettings::Current().leaderboardUrl = http->url() + "/";
  answers["/CheckPlayerInfo"] = LoopbackHttpServer::Reply(200, "");
  Server* first = StartClient();
  EXPECT_EQ(Server::URL, http->url());
  Make("Server")->AddComponent<Server>();
  Frames(2);
  EXPECT_EQ(Server::instance.get(), first);
  ASSERT_TRUE(AllAnswered(1));
  // Extra frames give a second check time to show up before the count is taken.
  Frames(5);
  EXPECT_EQ(http->requests().size(), 1u) << "the copy checked nothing";
}

// The flag is stored as the text "true" and is off when nothing has been stored. While it is off,
// ShowLeaderboard only leaves a line in the log.
TEST_F(ServerTest, ServicesKeepOnlyTheirStoredFlag) {
  Services* services = Make("Services")->AddComponent<Services>();
  EXPECT_EQ(Services::instance.get(), services);
  EXPECT_FALSE(Services::ServicesAreEnable());
  Services::SetServicesAreEnable(true);
  EXPECT_EQ(StoredSettings::GetString(StoredKeys::kLeaderboardIsEnable), "true");
  EXPECT_TRUE(Services::ServicesAreEnable());
  Services::SetServicesAreEnable(false);
  EXPECT_FALSE(Services::ServicesAreEnable());
  services->ShowLeaderboard();
  EXPECT_TRUE(log.Contains("Services are not enabled"));
}

}  // namespace
}  // namespace ng::test
