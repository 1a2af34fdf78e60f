// The HTTP client when its network module cannot be loaded: every request
// fails with one line saying why, the player is told once, and the frames go
// on (nothing waits for a time-out).
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "platform/core/player_notices.h"
#include "platform/net/http_client.h"
#include "support/temp_folder.h"

namespace ng::test {
namespace {

// Polls (as frames would) until `request` is done; false after 10 s.
bool PollUntilDone(HttpClient& client, const HttpRequest& request) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!request.isDone()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    client.Poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

struct BrokenModuleCase {
  const char* name;
  // The module path to load; may write a file under `folder`.
  std::string (*make)(const TempFolder& folder);
  const char* reasonPart;  // expected after the common start
};

const BrokenModuleCase kBrokenModules[] = {
    {"Missing", [](const TempFolder& folder) { return folder / "libnovagates_http.so"; }, "No such file"},
    {"NotALibrary",
     [](const TempFolder& folder) {
       std::ofstream(folder / "libnovagates_http.so") << "this is no shared object\n";
       return folder / "libnovagates_http.so";
     },
     "libnovagates_http.so"},
    // A real library without the transport's factory.
    {"WithoutTheFactory", [](const TempFolder&) { return std::string("libm.so.6"); },
     "has no NovaGatesCreateHttpTransport"},
};

TEST(NetworkModule, EveryRequestFailsWithTheReasonWhenTheModuleCannotBeLoaded) {
  for (const BrokenModuleCase& c : kBrokenModules) {
    SCOPED_TRACE(c.name);
    PlayerNotices::Reset();
    TempFolder folder;
    HttpClient client({}, c.make(folder));
    const auto first = client.Post("http://127.0.0.1:9/CheckPlayerInfo", "playerId=abc");
    const auto second = client.Post("http://127.0.0.1:9/GetRankings", "playerId=abc");
    EXPECT_EQ(client.inFlight(), 2u) << "both wait for the module";
    ASSERT_TRUE(PollUntilDone(client, *second));
    for (const auto& request : {first, second}) {
      EXPECT_FALSE(request->succeeded());
      EXPECT_EQ(request->error().rfind("cannot load the network module: ", 0), 0u) << request->error();
      EXPECT_NE(request->error().find(c.reasonPart), std::string::npos) << request->error();
      EXPECT_EQ(request->error().find('\n'), std::string::npos) << "one line";
    }
    EXPECT_EQ(client.inFlight(), 0u);

    const auto later = client.Post("http://127.0.0.1:9/CheckPlayerInfo", "playerId=abc");
    EXPECT_TRUE(later->isDone()) << "once the load failed, requests fail at once";
    EXPECT_EQ(later->error(), first->error());
    ASSERT_EQ(PlayerNotices::All().size(), 1u) << "the player is told once";
    EXPECT_EQ(PlayerNotices::All()[0], first->error());
  }
  PlayerNotices::Reset();
}

TEST(NetworkModule, ClosingTheClientWhileTheModuleLoadsCancelsItsRequests) {
  std::shared_ptr<HttpRequest> request;
  {
    HttpClient client;
    request = client.Post("http://127.0.0.1:9/CheckPlayerInfo", "playerId=abc");
  }
  EXPECT_TRUE(request->isDone());
  EXPECT_EQ(request->error(), "cancelled");
}

}  // namespace
}  // namespace ng::test
