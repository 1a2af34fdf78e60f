// The leaderboard as a player reaches it on the real start scene, against a
// loopback HTTP server: a name typed and confirmed in the name dialog goes
// up with the best scores, and the rankings replace the dialog; a server
// that fails leaves the dialog open with a line that says so.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "e2e/start_scene_fixture.h"
#include "flow/game_statics.h"
#include "online/loopback_http_server.h"
#include "online/server.h"
#include "online/services.h"
#include "platform/net/form_encoding.h"
#include "platform/net/http_client.h"
#include "platform/ui/input_field.h"

namespace ng::test {
namespace {

// Drives the leaderboard through the buttons of the start scene. A test waits for the player check
// first, so that the upload made by ConfirmName is request number 1.
class StartScreenLeaderboardTest : public StartSceneTest {
 protected:
  std::map<std::string, std::string> answers;
  std::unique_ptr<LoopbackHttpServer> http;

  // The client checks the player as soon as the scene starts it, so the address and the answer to
  // that check have to be in place before loading.
  void BeforeTheSceneLoads() override {
    http = std::make_unique<LoopbackHttpServer>([this](const RecordedRequest& r) {
      const auto it = answers.find(r.path);
      return it == answers.end() ? LoopbackHttpServer::Reply(404, "") : it->second;
    });
    Server::URL = http->url();
    answers["/CheckPlayerInfo"] = LoopbackHttpServer::Reply(200, "");
  }
  void TearDown() override {
    // Joins the server's thread before the scene and the statics go, and while the `answers` map
    // its responder reads still exists.
    http.reset();
    ResetGameStatics();
    StartSceneTest::TearDown();
  }

  static bool WaitFor(const std::function<bool()>& done) { return FramesUntil(done); }

  // Opens the dialog from the menu, taps the field, types and confirms, as a player would.
  // InsertText adds to what the field already holds, so a second call needs the field emptied
  // first.
  void ConfirmName(const std::string& name) {
    ASSERT_TRUE(PressWidget("StartScreen/Img_bottom/menu_Leaderboard"));
    ASSERT_TRUE(PressWidget("StartScreen/RankNameEdit/InputField"));
    StartScreen::instance->nameField->InsertText(name);
    ASSERT_TRUE(PressWidget("StartScreen/RankNameEdit/SureButton"));
  }
  static std::string Status() { return Label("RankNameEdit/PopupPanel/StatusText"); }
};

TEST_F(StartScreenLeaderboardTest, AConfirmedNameGoesUpAndTheRankingsReplaceTheDialog) {
  StoredSettings::SetInt(StoredKeys::kBestScore, 1200);
  StoredSettings::SetInt(StoredKeys::kBestScoreEndless, 45);
  answers["/UpLoadPlayerInfo"] = LoopbackHttpServer::Reply(200, "ok");
  // Twelve rows, t1 with 4999 down to t12 with 4988: two more than the panel's ten templates, so
  // the last row checked below is a copy.
  std::string normal = "[";
  for (int i = 1; i <= 12; ++i)
    normal += (i > 1 ? "," : "") + std::string(R"({"PlayerId":"t)") + std::to_string(i) + R"(","Name":"N)" +
              std::to_string(i) + R"(","Score":)" + std::to_string(5000 - i) + R"(,"ScoreEndless":0})";
  answers["/GetRankInfo"] = LoopbackHttpServer::Reply(200, normal + "]");
  answers["/GetRankEndlessInfo"] =
      LoopbackHttpServer::Reply(200, R"([{"PlayerId":"t9","Name":"E","Score":"0","ScoreEndless":"300"}])");
  // The check is the one request that goes out without any tap.
  ASSERT_TRUE(WaitFor([&] { return http->requests().size() == 1; }));
  EXPECT_TRUE(Services::instance) << "Services live on the client's object";

  ConfirmName("星际玩家");
  EXPECT_EQ(Status(), "正在连接…");
  // The panel appears with the first ranking while the other may still be on its way; waiting for
  // inFlight() to reach 0 makes sure both lists are in before the panel is closed and reopened.
  ASSERT_TRUE(WaitFor([&] { return Showing("Rank") && app.http().inFlight() == 0; })) << Status();
  EXPECT_FALSE(Showing("RankNameEdit"));
  // The first ranking in opens the panel; the other one shows from the next
  // opening on, so close it and confirm once more.
  ASSERT_TRUE(PressWidget("StartScreen/Rank/PopupPanel/CloseButton"));
  // Without this the name would be typed behind the first one and go up twice over.
  StartScreen::instance->nameField->SetText("");
  ConfirmName("星际玩家");
  ASSERT_TRUE(WaitFor([&] { return Showing("Rank") && app.http().inFlight() == 0; })) << Status();

  const std::string record = "{\"playerId\":\"" + Server::instance->playerId +
                             "\",\"name\":\"\\u661F\\u9645\\u73A9\\u5BB6\",\"score\":1200,\"scoreEndless\":45}";
  ASSERT_GE(http->requests().size(), 2u);
  // Request 1 is the first confirmation's upload; the later one comes after the first pair of
  // rankings.
  EXPECT_EQ(http->requests()[1].body, FormEncode({{"playerInfo", record}}));
  SceneObject* board = Screen()->Find("Rank/PopupPanel/ToggleGroup/Toggle_Common/Board/Content");
  ASSERT_EQ(board->childCount(), 12);
  // The last path step before UserImage is the row's name, which is its rank.
  EXPECT_EQ(Label("Rank/PopupPanel/ToggleGroup/Toggle_Common/Board/Content/12/UserImage/NameText"), "N12");
  EXPECT_EQ(Label("Rank/PopupPanel/ToggleGroup/Toggle_Common/Text"), "闯关");
  ASSERT_TRUE(PressWidget("StartScreen/Rank/PopupPanel/ToggleGroup/Toggle_Endless"));
  // The Endless answer gives its scores as strings; "300" belongs to ScoreEndless, while "0" would
  // mean that the Normal score was shown.
  EXPECT_EQ(Label("Rank/PopupPanel/ToggleGroup/Toggle_Endless/Board/Content/1/UserImage/ScoreText"), "300");
}

// The check succeeds and the upload gets a 500, so the failure comes after the name has been
// confirmed.
TEST_F(StartScreenLeaderboardTest, AFailingServerLeavesTheDialogOpenAndSaysSo) {
  // Stored after the scene has loaded but before the name is confirmed; the status line is
  // expected in the new language.
  StoredSettings::SetString(StoredKeys::kLanguage, StoredKeys::kEnglish);
  answers["/UpLoadPlayerInfo"] = LoopbackHttpServer::Reply(500, "down");
  ASSERT_TRUE(WaitFor([&] { return http->requests().size() == 1; }));
  ConfirmName("Nova");
  EXPECT_EQ(Status(), "connecting…");
  // The wait ends at any change of the line, and the exact text is checked afterwards, so a wrong
  // message is reported as such and not as a time-out.
  ASSERT_TRUE(WaitFor([] { return Status() != "connecting…"; }));
  EXPECT_EQ(Status(), "the leaderboard cannot be reached");
  EXPECT_TRUE(Showing("RankNameEdit"));
  EXPECT_FALSE(Showing("Rank"));
}

}  // namespace
}  // namespace ng::test
