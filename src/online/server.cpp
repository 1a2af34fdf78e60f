#include "online/server.h"

#include "data/stored_keys.h"
#include "platform/core/log.h"
#include "platform/core/objects.h"
#include "platform/core/scene.h"

namespace ng {

void Server::Awake() {
  SceneManager::DontDestroyOnLoad(gameObject());
  if (instance) {
    Destroy(gameObject());
    return;
  }
  instance.Claim(this);
}

void Server::Start() {
  playerId = GetPlayerId();
  CheckPlayerInfo();
}

std::string Server::GetPlayerId() {
  GetMac();
  return StoredKeys::InstallationId();
}

void Server::GetMac() { mac = StoredKeys::InstallationId(); }

// The requests go out once the HTTP client exists; until then they only log.
void Server::CheckPlayerInfo() { Log::Info("Server: leaderboard not connected yet"); }
void Server::UpdaLoadPlayerInfo(const std::string&, int, int) { Log::Info("Server: upload not connected yet"); }
void Server::UpdaLoadPlayerInfoEndless(const std::string&, int) { Log::Info("Server: upload not connected yet"); }
void Server::GetRankInfo() {}
void Server::GetRankEndlessInfo() {}
void Server::GetPlayerInfoSortedArray(const std::string&) {}
void Server::GetPlayerInfoSortedEndlessArray(const std::string&) {}

}  // namespace ng
