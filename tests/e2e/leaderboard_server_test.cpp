// The whole leaderboard: the real novagates-server on a free loopback port,
// and a player on the start screen who types a Chinese name and confirms it.
// The rankings come back with the player's own row, the server's higher best
// scores reach the stored settings, and nobody else's id is handed out.
#include <curl/curl.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/stored_keys.h"
#include "e2e/start_scene_fixture.h"
#include "flow/game_statics.h"
#include "online/leaderboard_records.h"
#include "online/loopback_http_server.h"
#include "online/server.h"
#include "platform/net/form_encoding.h"
#include "platform/net/http_client.h"
#include "platform/ui/input_field.h"
#include "server/loopback_port.h"
#include "server/server_process.h"

namespace ng::test {
namespace {

// Seeds a freshly started server process with two players, then drives the start screen's name
// dialog against it and reads the outcome from labels, stored settings and the server's own
// answer. Post talks to the server directly, while Server::URL points the game's client at the
// same address. The order matters: the server has to be listening before the uploads, and the
// uploads, local scores and URL have to be in place before the scene loads. ConfirmName then
// carries a name through the dialog and returns once the ranking is up and the requests are
// finished.
constexpr const char* kMyId = "0123456789abcdef0123456789abcdef";
constexpr const char* kVegaId = "vega-installation-id";
constexpr const char* kBoard = "Rank/PopupPanel/ToggleGroup/Toggle_Common/Board/Content/";
constexpr const char* kEndlessBoard = "Rank/PopupPanel/ToggleGroup/Toggle_Endless/Board/Content/";

// libcurl may hand the body over in several pieces, so this appends rather than assigns. Returning
// anything but size * count would make libcurl abort the transfer with a write error.
size_t Collect(char* data, size_t size, size_t count, void* out) {
  static_cast<std::string*>(out)->append(data, size * count);
  return size * count;
}

// A blocking form POST, for setting the server up and asking it afterwards.
std::string Post(const std::string& url, const std::string& body) {
  std::string answer;
  CURL* curl = curl_easy_init();
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  // libcurl keeps this pointer without copying the text, so body has to stay alive until
  // curl_easy_perform returns.
  curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.c_str());
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Collect);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &answer);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT, 10L);
  const CURLcode code = curl_easy_perform(curl);
  curl_easy_cleanup(curl);
  // A failed transfer gives curl's error text in angle brackets, which the assertions that print
  // the answer then show. An HTTP error status still counts as CURLE_OK here.
  return code == CURLE_OK ? answer : "<" + std::string(curl_easy_strerror(code)) + ">";
}

class LeaderboardServerTest : public StartSceneTest {
 protected:
  // Declared before server, so it is destroyed after it: the data folder outlives the process
  // object that uses it.
  TempFolder serverData;
  std::unique_ptr<ServerProcess> server;
  std::string url;

  void Upload(const Info& info) {
    Post(url + "/UpLoadPlayerInfo", FormEncode({{"playerInfo", online::UploadRecordJson(info)}}));
  }

  void BeforeTheSceneLoads() override {
    const std::string listen = "127.0.0.1:" + std::to_string(FreeLoopbackPort());
    url = "http://" + listen;
    server = std::make_unique<ServerProcess>(std::vector<std::string>{"--listen", listen, "--data", serverData.path()});
    ASSERT_TRUE(server->WaitForLine("listening on")) << server->err();
    // This installation played before under another name and scored more elsewhere.
    StoredSettings::SetString(StoredKeys::kInstallId, kMyId);
    // The scores are chosen to tell the sources apart. The server gets 9000 and 70, the device
    // 1200 and 45, so a 9000 or 70 in the settings later can only have come from the server.
    // Vega's 5000 puts her second.
    Upload({kMyId, "旧名", 9000, 70});
    Upload({kVegaId, "Vega", 5000, 10});
    StoredSettings::SetInt(StoredKeys::kBestScore, 1200);
    StoredSettings::SetInt(StoredKeys::kBestScoreEndless, 45);
    Server::URL = url;
  }
  void TearDown() override {
    ResetGameStatics();
    StartSceneTest::TearDown();
  }

  void ConfirmName(const std::string& name) {
    if (!Showing("RankNameEdit")) {
      ASSERT_TRUE(PressWidget("StartScreen/Img_bottom/menu_Leaderboard"));
    }
    StartScreen::instance->nameField->SetText(name);
    ASSERT_TRUE(PressWidget("StartScreen/RankNameEdit/SureButton"));
    // Waits for both conditions, because the panel could be showing while a request is still
    // running. On a timeout the dialog's status text is printed.
    ASSERT_TRUE(FramesUntil([&] { return Showing("Rank") && app.http().inFlight() == 0; }))
        << Label("RankNameEdit/PopupPanel/StatusText");
  }
};

TEST_F(LeaderboardServerTest, AChineseNameGoesUpAndBothRankingsShowTheOwnRowWithTheServersBestScores) {
  // Nothing stored the old name locally, so seeing it here means the server's answer has arrived.
  ASSERT_TRUE(FramesUntil([] { return Server::instance && Server::instance->playerName == "旧名"; }));
  EXPECT_EQ(StoredSettings::GetString(StoredKeys::kPlayerName), "旧名") << "the registration check knows this player";
  ASSERT_TRUE(PressWidget("StartScreen/Img_bottom/menu_Leaderboard"));
  EXPECT_EQ(StartScreen::instance->nameField->text(), "旧名") << "the dialog is prefilled";

  ConfirmName("星际玩家");
  // The boards fill when the panel opens: the second ranking shows from the next opening on.
  ASSERT_TRUE(PressWidget("StartScreen/Rank/PopupPanel/CloseButton"));
  ConfirmName("星际玩家");

  EXPECT_EQ(Label(std::string(kBoard) + "1/UserImage/NameText"), "星际玩家");
  EXPECT_EQ(Label(std::string(kBoard) + "1/UserImage/ScoreText"), "9000") << "scores only rise on the server";
  EXPECT_EQ(Label(std::string(kBoard) + "2/UserImage/NameText"), "Vega");
  EXPECT_EQ(Label(std::string(kBoard) + "2/UserImage/ScoreText"), "5000");
  ASSERT_TRUE(PressWidget("StartScreen/Rank/PopupPanel/ToggleGroup/Toggle_Endless"));
  EXPECT_EQ(Label(std::string(kEndlessBoard) + "1/UserImage/ScoreText"), "70");
  EXPECT_EQ(StoredSettings::GetInt(StoredKeys::kBestScore), 9000) << "the server's best came back";
  EXPECT_EQ(StoredSettings::GetInt(StoredKeys::kBestScoreEndless), 70);

  ASSERT_EQ(Server::_playerInfoSortedList.size(), 2u);
  EXPECT_EQ(Server::_playerInfoSortedList[0].playerId, kMyId) << "the own row carries the own id";
  EXPECT_NE(Server::_playerInfoSortedList[1].playerId, kVegaId) << "another player's id is never handed out";
  // Asks again as Vega, past the game's client. Her own id must be in the answer, so an error text
  // or an empty answer fails there and cannot pass merely by lacking the other id.
  const std::string asVega = Post(url + "/GetRankInfo", FormEncode({{"playerId", kVegaId}}));
  EXPECT_NE(asVega.find(kVegaId), std::string::npos) << asVega;
  EXPECT_EQ(asVega.find(kMyId), std::string::npos) << asVega;
}

}  // namespace
}  // namespace ng::test
