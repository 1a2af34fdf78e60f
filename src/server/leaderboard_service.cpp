/*
 * Turns a path and a form body into a Reply. Handle picks the work by path and turns the request
 * and store errors thrown below it into a status and text. Rankings come from one board per mode;
 * an upload goes to the store first and then to both boards.
 */
#include "server/leaderboard_service.h"

#include <array>

#include "server/form_field.h"
#include "server/request_error.h"
#include "server/text_rules.h"
#include "server/upload_record.h"

namespace ng::server {
namespace {

// Handle compares against the same paths, so a new endpoint has to be added in both places.
constexpr std::array<std::string_view, 5> kEndpoints = {"/CheckPlayerInfo", "/UpLoadPlayerInfo",
                                                        "/UpLoadPlayerInfoEndless", "/GetRankInfo",
                                                        "/GetRankEndlessInfo"};

// Wall-clock time, because the value is stored and compared across restarts and processes, where a
// steady clock has no common start.
std::int64_t NowMicros() {
  return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// The asking player's id from a one-field form.
std::string PlayerIdField(std::string_view body) {
  std::string id = SingleFormField(body, "playerId");
  CheckPlayerId(id);
  return id;
}

Reply Unavailable(const StoreError& e) { return Reply::Text(503, "the leaderboard database is unavailable", e.what()); }

}  // namespace

// Members are built in declaration order, so tokens_ is ready before the boards that take it. A
// StoreError from TokenKey leaves the constructor.
LeaderboardService::LeaderboardService(LeaderboardStore& store, int top, std::chrono::milliseconds cacheAge)
    : store_(store),
      tokens_(store.TokenKey()),
      normal_(store, tokens_, RankMode::Normal, top, cacheAge),
      endless_(store, tokens_, RankMode::Endless, top, cacheAge) {}

bool LeaderboardService::IsEndpoint(std::string_view path) {
  for (std::string_view endpoint : kEndpoints) {
    if (endpoint == path) return true;
  }
  return false;
}

Reply LeaderboardService::Handle(std::string_view path, std::string_view body) {
  try {
    // An unknown player is not an error: the answer is 200 with an empty body.
    if (path == "/CheckPlayerInfo") return Reply::Text(200, store_.NameOf(PlayerIdField(body)).value_or(""));
    // The Endless-only upload carries its own record (id + "456", the score in "score"), stored like any other.
    if (path == "/UpLoadPlayerInfo" || path == "/UpLoadPlayerInfoEndless") return Upload(body);
    if (path == "/GetRankInfo") return Reply::Json(normal_.DocumentFor(PlayerIdField(body)));
    if (path == "/GetRankEndlessInfo") return Reply::Json(endless_.DocumentFor(PlayerIdField(body)));
    return Reply::Text(404, "no such endpoint");
  } catch (const RequestError& e) {
    return Reply::Text(e.status(), e.what());
  } catch (const StoreError& e) {
    return Unavailable(e);
  }
}

Reply LeaderboardService::Upload(std::string_view body) {
  const Info info = ParseUploadRecord(SingleFormField(body, "playerInfo"));
  // If the store throws, the boards are not told of a score that was not saved.
  store_.Upload(info, NowMicros());
  normal_.NoteUpload(info);
  endless_.NoteUpload(info);
  return Reply::Text(200, "OK");
}

Reply LeaderboardService::Health() {
  try {
    store_.Ping();
    return Reply::Text(200, "OK");
  } catch (const StoreError& e) {
    return Unavailable(e);
  }
}

}  // namespace ng::server
