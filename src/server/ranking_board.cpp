#include "server/ranking_board.h"

#include <nlohmann/json.hpp>

#include <unordered_map>
#include <vector>

namespace ng::server {
namespace {

using Clock = std::chrono::steady_clock;

// One row of the ranking document, members in the order clients know.
std::string RowJson(const std::string& shownId, const Info& row) {
  nlohmann::ordered_json json;
  json["PlayerId"] = shownId;
  json["Name"] = row.name;
  json["Score"] = row.score;
  json["ScoreEndless"] = row.scoreEndless;
  return json.dump();
}

std::int32_t ScoreOf(const Info& info, RankMode mode) { return mode == RankMode::Normal ? info.score : info.scoreEndless; }

}  // namespace

struct RankingBoard::Snapshot {
  std::vector<Info> rows;
  std::vector<std::string> tokenRows;                   // each row as other players see it
  std::unordered_map<std::string, std::size_t> indexOf;  // player id -> row
  bool full = false;                                    // holds `top` rows
  std::int32_t lowestScore = 0;
  Clock::time_point built;
};

RankingBoard::RankingBoard(LeaderboardStore& store, const PlayerTokens& tokens, RankMode mode, int top,
                           std::chrono::milliseconds maxAge)
    : store_(store), tokens_(tokens), mode_(mode), top_(top), maxAge_(maxAge) {}

RankingBoard::~RankingBoard() = default;

std::string RankingBoard::DocumentFor(const std::string& askerId) {
  const std::shared_ptr<const Snapshot> snapshot = Fresh();
  const auto own = snapshot->indexOf.find(askerId);
  std::string document = "[";
  for (std::size_t i = 0; i < snapshot->rows.size(); ++i) {
    if (i > 0) document += ',';
    if (own != snapshot->indexOf.end() && own->second == i) {
      document += RowJson(askerId, snapshot->rows[i]);
    } else {
      document += snapshot->tokenRows[i];
    }
  }
  document += ']';
  return document;
}

void RankingBoard::NoteUpload(const Info& uploaded) {
  std::lock_guard lock(mutex_);
  // Scores only rise and nobody leaves, so a list stays valid as long as the
  // uploaded score stays below its lowest and the player is not on it.
  if (snapshot_ && snapshot_->full && ScoreOf(uploaded, mode_) < snapshot_->lowestScore &&
      !snapshot_->indexOf.contains(uploaded.playerId)) {
    return;
  }
  snapshot_.reset();
  ++generation_;
}

std::shared_ptr<const RankingBoard::Snapshot> RankingBoard::Fresh() {
  const auto isFresh = [this](const std::shared_ptr<const Snapshot>& s) {
    return s && Clock::now() - s->built < maxAge_;
  };
  {
    std::lock_guard lock(mutex_);
    if (isFresh(snapshot_)) return snapshot_;
  }
  std::lock_guard rebuild(rebuildMutex_);
  std::uint64_t generation = 0;
  {
    std::lock_guard lock(mutex_);
    if (isFresh(snapshot_)) return snapshot_;
    generation = generation_;
  }
  std::shared_ptr<const Snapshot> built = Build();
  std::lock_guard lock(mutex_);
  // An upload that landed meanwhile may be missing from what was read: keep it out of the cache.
  if (generation == generation_) snapshot_ = built;
  return built;
}

std::shared_ptr<const RankingBoard::Snapshot> RankingBoard::Build() {
  auto snapshot = std::make_shared<Snapshot>();
  snapshot->built = Clock::now();
  snapshot->rows = store_.Top(mode_, top_);
  for (std::size_t i = 0; i < snapshot->rows.size(); ++i) {
    const Info& row = snapshot->rows[i];
    snapshot->tokenRows.push_back(RowJson(tokens_.TokenOf(row.playerId), row));
    snapshot->indexOf.emplace(row.playerId, i);
  }
  snapshot->full = static_cast<int>(snapshot->rows.size()) >= top_;
  if (!snapshot->rows.empty()) snapshot->lowestScore = ScoreOf(snapshot->rows.back(), mode_);
  return snapshot;
}

}  // namespace ng::server
