// The leaderboard's five endpoints, apart from HTTP: a form body in, a status
// and plain text or a ranking document out.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

#include "server/leaderboard_store.h"
#include "server/player_tokens.h"
#include "server/ranking_board.h"

namespace ng::server {

struct Reply {
  int status = 200;
  std::string body;
  std::string contentType = "text/plain; charset=utf-8";
  std::string note;  // for the request log: why the database failed

  // A plain-text reply.
  static Reply Text(int status, std::string body, std::string note = {}) {
    return {status, std::move(body), "text/plain; charset=utf-8", std::move(note)};
  }
  // A ranking document.
  static Reply Json(std::string body) { return {200, std::move(body), "application/json", {}}; }
};

class LeaderboardService {
 public:
  // `top` rows per ranking; cached rankings live at most `cacheAge` (other processes may write).
  LeaderboardService(LeaderboardStore& store, int top, std::chrono::milliseconds cacheAge);

  // True when `path` is one of the five POST endpoints.
  static bool IsEndpoint(std::string_view path);
  // Answers a POST of the form `body` to `path`; bad input gets a 4xx and changes nothing, a failing database a 503.
  Reply Handle(std::string_view path, std::string_view body);
  // "OK" when the database answers, else a 503.
  Reply Health();

 private:
  Reply Upload(std::string_view body);

  LeaderboardStore& store_;
  PlayerTokens tokens_;
  RankingBoard normal_;
  RankingBoard endless_;
};

}  // namespace ng::server
