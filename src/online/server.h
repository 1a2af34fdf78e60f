// The client of the online leaderboard: registration check at start, upload
// of the name with the two best scores, and the two ranking downloads. Lives
// on an object that survives scene loads; created with the start scene.
#pragma once

#include <string>
#include <vector>

#include "online/info.h"
#include "online/online_statics.h"
#include "platform/core/component.h"
#include "platform/core/singleton.h"

namespace ng {

class Server : public Behaviour {
 public:
  NG_CLONEABLE(Server)

  static inline std::string URL;  // base address, no trailing slash
  static inline Singleton<Server> instance;

  std::string playerId;
  std::string playerName;
  std::string mac;

  static inline std::vector<Info> _playerInfoSortedList;
  static inline std::vector<Info> _playerInfoSortedEndlessList;

  // Starts the registration check of this player id.
  void CheckPlayerInfo();
  // Starts the upload of the name and both scores; on success both rankings follow.
  void UpdaLoadPlayerInfo(const std::string& name, int score, int scoreEndless);
  void UpdaLoadPlayerInfoEndless(const std::string& name, int score);
  void GetRankInfo();
  void GetRankEndlessInfo();
  // Computes mac and the player id (this installation's stable anonymous id).
  std::string GetPlayerId();
  void GetMac();
  void GetPlayerInfoSortedArray(const std::string& sData);
  void GetPlayerInfoSortedEndlessArray(const std::string& sData);

 protected:
  void Awake() override;
  void Start() override;
};

}  // namespace ng
