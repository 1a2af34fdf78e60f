/*
 * Talks to the leaderboard server through POST requests that run as routines. Request waits for
 * the answer and passes the body of a successful one to the member function it was given; a failed
 * one ends there. An answered upload sets off both ranking downloads, and their bodies meet in
 * FillRanking, which fills the static lists the boards read. Start sets playerId before the first
 * request, because the requests send it.
 */
#include "online/server.h"

#include "data/stored_keys.h"
#include "online/leaderboard_records.h"
#include "online/name_dialog.h"
#include "platform/core/app.h"
#include "platform/core/lasting_instance.h"
#include "platform/core/log.h"
#include "platform/io/game_settings.h"
#include "platform/io/stored_settings.h"
#include "platform/net/form_encoding.h"
#include "platform/net/http_client.h"

namespace ng {
namespace {

// An existing mark keeps its value; it is written only when the key is absent.
void MarkUploaded() {
  if (!StoredSettings::HasKey(StoredKeys::kUpLoaded)) StoredSettings::SetInt(StoredKeys::kUpLoaded, 1);
}

}  // namespace

void Server::Awake() {
  if (!ClaimAcrossLoads(instance, this)) return;
  // An address that is already set takes precedence over the one in the settings.
  if (URL.empty()) {
    URL = GameSettings::Current().leaderboardUrl;
    // Request paths start with their own slash.
    while (URL.ends_with('/')) URL.pop_back();
  }
}

void Server::Start() {
  // A copy that lost the claim is on its way out and asks nothing.
  if (instance.get() != this) return;
  playerId = GetPlayerId();
  CheckPlayerInfo();
}

std::string Server::GetPlayerId() {
  GetMac();
  return StoredKeys::InstallationId();
}

void Server::GetMac() { mac = StoredKeys::InstallationId(); }

// The strings are taken by value because the routine goes on after its caller has returned, when
// references to the caller's temporaries would dangle.
Routine Server::Request(std::string path, std::string field, std::string value, Reply onBody) {
  const std::shared_ptr<HttpRequest> request =
      App::current()->http().Post(URL + path, FormEncode({{field, value}}));
  auto arrived = [request] { return request->isDone(); };
  co_await WaitUntil(arrived);
  if (!request->succeeded()) {
    Log::Error("Server: " + path + " failed: " + request->error());
    online::ShowLeaderboardStatus(online::LeaderboardStatus::Unreachable);
    co_return;
  }
  (this->*onBody)(request->body());
}

void Server::CheckPlayerInfo() {
  StartRoutine(Request("/CheckPlayerInfo", "playerId", playerId, &Server::OnRegistrationChecked));
}

void Server::OnRegistrationChecked(const std::string& body) {
  // An empty answer means the server does not know this id, so a mark left by an earlier upload is
  // removed to agree with it.
  if (body.empty()) {
    Log::Info("Server: this player is not registered yet");
    if (StoredSettings::HasKey(StoredKeys::kUpLoaded)) StoredSettings::DeleteKey(StoredKeys::kUpLoaded);
    return;
  }
  MarkUploaded();
  playerName = body;
  StoredSettings::SetString(StoredKeys::kPlayerName, body);
}

void Server::UpdaLoadPlayerInfo(const std::string& name, int score, int scoreEndless) {
  const std::string record = online::UploadRecordJson({playerId, name, score, scoreEndless});
  // Shown before the request starts, so that it cannot overwrite a status left by the answer.
  online::ShowLeaderboardStatus(online::LeaderboardStatus::Connecting);
  StartRoutine(Request("/UpLoadPlayerInfo", "playerInfo", record, &Server::OnUploaded));
}

void Server::OnUploaded(const std::string& body) {
  Log::Info("Server: upload answered " + body);
  MarkUploaded();
  // Asked for only after the upload has been answered, so the downloads cannot overtake it.
  GetRankInfo();
  GetRankEndlessInfo();
}

void Server::UpdaLoadPlayerInfoEndless(const std::string& name, int score) {
  // The score travels in the `score` member here. The suffix makes the id differ from playerId, so
  // FillRanking does not take such a row for this player's own.
  const std::string record = online::UploadRecordJson({playerId + "456", name, score, 0});
  StartRoutine(Request("/UpLoadPlayerInfoEndless", "playerInfo", record, &Server::OnEndlessUploaded));
}

void Server::OnEndlessUploaded(const std::string& body) { Log::Info("Server: Endless upload answered " + body); }

void Server::GetRankInfo() {
  StartRoutine(Request("/GetRankInfo", "playerId", playerId, &Server::GetPlayerInfoSortedArray));
}

void Server::GetRankEndlessInfo() {
  StartRoutine(Request("/GetRankEndlessInfo", "playerId", playerId, &Server::GetPlayerInfoSortedEndlessArray));
}

void Server::GetPlayerInfoSortedArray(const std::string& sData) {
  FillRanking(sData, _playerInfoSortedList, false);
}

void Server::GetPlayerInfoSortedEndlessArray(const std::string& sData) {
  FillRanking(sData, _playerInfoSortedEndlessList, true);
}

void Server::FillRanking(const std::string& sData, std::vector<Info>& list, bool endless) {
  const char* mode = endless ? "Endless" : "Normal";
  if (sData.empty()) {
    Log::Info(std::string("Server: no player data in the ") + mode + " ranking yet");
    online::ShowLeaderboardStatus(online::LeaderboardStatus::NoRankings);
    return;
  }
  online::Ranking ranking = online::ReadRanking(sData);
  if (!ranking.isArray) {
    // Garbage changes nothing: the list keeps what it had.
    Log::Error(std::string("Server: the ") + mode + " ranking is unreadable: " + ranking.problem);
    online::ShowLeaderboardStatus(online::LeaderboardStatus::Unreadable);
    return;
  }
  // From here on a ranking that stopped early counts as well: its leading rows replace the old
  // list, and the problem is reported afterwards.
  list = std::move(ranking.rows);
  // The server's figure replaces the stored best score whether it is higher or lower; without a
  // row for this player the stored one stays.
  for (const Info& row : list)
    if (row.playerId == playerId)
      StoredSettings::SetInt(endless ? StoredKeys::kBestScoreEndless : StoredKeys::kBestScore,
                             endless ? row.scoreEndless : row.score);
  if (!ranking.problem.empty()) {
    Log::Error(std::string("Server: the ") + mode + " ranking stops early: " + ranking.problem);
    online::ShowLeaderboardStatus(online::LeaderboardStatus::Unreadable);
    return;
  }
  // Two rankings arrive after an upload. The first one read whole swaps the dialog away, and the
  // next then finds it hidden and leaves the panels alone.
  if (online::NameDialogShowing()) {
    online::ShowLeaderboardStatus(online::LeaderboardStatus::None);
    online::SwapNameDialogForRankings();
  }
}

}  // namespace ng
