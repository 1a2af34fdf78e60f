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
#include "platform/time/routine.h"

namespace ng {

class Server : public Behaviour {
 public:
  NG_CLONEABLE(Server)

  // Base address, no trailing slash; taken from the settings when the first
  // client wakes with it empty.
  static inline std::string URL;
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
  // Starts the Endless-only upload (id + "456", Endless score 0).
  void UpdaLoadPlayerInfoEndless(const std::string& name, int score);
  // Start the Normal and the Endless ranking downloads.
  void GetRankInfo();
  void GetRankEndlessInfo();
  // Computes mac and the player id (this installation's stable anonymous id).
  std::string GetPlayerId();
  // Refreshes mac: the same installation id, as no device plug-in exists here.
  void GetMac();
  // Refill a ranking list from a downloaded document (see ReadRanking).
  void GetPlayerInfoSortedArray(const std::string& sData);
  void GetPlayerInfoSortedEndlessArray(const std::string& sData);

 protected:
  void Awake() override;
  void Start() override;

 private:
  using Reply = void (Server::*)(const std::string& body);
  // POSTs the one-field form to URL + path and hands a 2xx body to `onBody`;
  // a failure is logged and shown in the name dialog's status line.
  Routine Request(std::string path, std::string field, std::string value, Reply onBody);
  void OnRegistrationChecked(const std::string& body);
  void OnUploaded(const std::string& body);
  void OnEndlessUploaded(const std::string& body);
  // Refills `list` from a ranking document and stores this player's best score
  // of that mode; swaps the name dialog for the panel when read whole.
  void FillRanking(const std::string& sData, std::vector<Info>& list, bool endless);
};

}  // namespace ng
