// One mode's ranking, cached as ready JSON rows and rebuilt from the store
// only when an upload may have changed the top list, or when it is older
// than the maximum age (other server processes write to a shared database).
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "server/leaderboard_store.h"
#include "server/player_tokens.h"

namespace ng::server {

class RankingBoard {
 public:
  RankingBoard(LeaderboardStore& store, const PlayerTokens& tokens, RankMode mode, int top,
               std::chrono::milliseconds maxAge);
  ~RankingBoard();

  // The ranking document as `askerId` sees it: the real id in the asker's own row, a token in every other.
  std::string DocumentFor(const std::string& askerId);
  // Drops the cached list when the stored `uploaded` player may now belong in it or changed in it.
  void NoteUpload(const Info& uploaded);

 private:
  struct Snapshot;
  std::shared_ptr<const Snapshot> Fresh();
  std::shared_ptr<const Snapshot> Build();

  LeaderboardStore& store_;
  const PlayerTokens& tokens_;
  RankMode mode_;
  int top_;
  std::chrono::milliseconds maxAge_;
  std::mutex mutex_;         // guards snapshot_ and generation_
  std::mutex rebuildMutex_;  // one rebuild at a time
  std::shared_ptr<const Snapshot> snapshot_;
  std::uint64_t generation_ = 0;
};

}  // namespace ng::server
