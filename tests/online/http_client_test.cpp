// The engine's HTTP client against real sockets on loopback: the bytes it
// sends, and every way a server can fail it, each ending the request with an
// error while the frames keep coming.
#include "platform/net/http_client.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "online/loopback_http_server.h"
#include "platform/net/form_encoding.h"
#include "support/engine_fixture.h"

namespace ng::test {
namespace {

TEST(FormEncode, KeepsUnreservedBytesAndEscapesTheRestInUpperCaseHex) {
  // Both names and values are encoded. A space becomes a plus sign, while a literal plus,
  // ampersand, equals or percent sign is escaped so that it cannot be taken for form syntax. Other
  // characters are escaped per UTF-8 byte, so 名 gives three escapes, E5, 90 and 8D.
  EXPECT_EQ(FormEncode({{"playerId", "ab-9._*"}}), "playerId=ab-9._*");
  EXPECT_EQ(FormEncode({{"a", "x y&z=+%"}, {"b c", ""}}), "a=x+y%26z%3D%2B%25&b+c=");
  EXPECT_EQ(FormEncode({{"n", "{\"名\"}"}}), "n=%7B%22%E5%90%8D%22%7D");
}

class HttpClientTest : public EngineTest {
 protected:
  // Frames until `request` is done; returns the frames stepped.
  static int FramesUntilDone(const HttpRequest& request) {
    int frames = 0;
    FramesUntil([&] { return request.isDone(); }, &frames);
    return frames;
  }
};

TEST_F(HttpClientTest, PostsTheFormAndHandsBackTheAnswer) {
  // The server echoes the body behind a prefix, so one comparison shows that the form arrived and
  // that the answer came back.
  LoopbackHttpServer server([](const RecordedRequest& r) { return LoopbackHttpServer::Reply(200, "got " + r.body); });
  const auto request = app.http().Post(server.url() + "/CheckPlayerInfo", "playerId=abc");
  EXPECT_FALSE(request->isDone()) << "posting never waits for the answer";
  FramesUntilDone(*request);
  ASSERT_TRUE(request->succeeded()) << request->error();
  EXPECT_EQ(request->status(), 200);
  EXPECT_EQ(request->body(), "got playerId=abc");
  ASSERT_EQ(server.requests().size(), 1u);
  EXPECT_EQ(server.requests()[0].path, "/CheckPlayerInfo");
  EXPECT_EQ(server.requests()[0].contentType, "application/x-www-form-urlencoded");
  // A finished request must leave the client's count, or it would look busy for good.
  EXPECT_EQ(app.http().inFlight(), 0u);
}

// One way for a server to fail. The pointer is typed void because the cases keep different server
// classes alive; a shared_ptr still runs the right destructor. It may be null when there is
// nothing to keep, as with a refused connection.
struct FailureCase {
  const char* name;
  // The URL of a server failing this way; the returned object keeps it alive.
  std::function<std::shared_ptr<void>(std::string& url)> start;
  const char* errorPart;  // expected in the error text
};

// Sends the same raw bytes whatever is asked. They are captured by value, since the handler
// outlives this call.
std::shared_ptr<void> Answering(std::string& url, std::string bytes) {
  auto server = std::make_shared<LoopbackHttpServer>([bytes](const RecordedRequest&) { return bytes; });
  url = server->url();
  return server;
}

// 5 * 1048576 = 5242880 bytes, five times the body limit set in the test below.
const std::string kFiveMiB(5u << 20, 'x');

// "onnect" matches the word with a capital or a small first letter. Of the two oversized answers,
// the second announces no length and ends when the connection closes, so its size only shows while
// the body is being read.
const FailureCase kFailures[] = {
    {"RefusedConnection", [](std::string& url) { url = RefusingUrl(); return std::shared_ptr<void>(); },
     "onnect"},
    {"AcceptsAndNeverAnswers",
     [](std::string& url) {
       auto silent = std::make_shared<SilentListener>();
       url = silent->url();
       return std::shared_ptr<void>(silent);
     },
     "timed out"},
    {"Garbage", [](std::string& url) { return Answering(url, "hello, this is no HTTP at all\r\n\r\n"); }, ""},
    {"ServerError", [](std::string& url) { return Answering(url, LoopbackHttpServer::Reply(500, "oops")); },
     "HTTP 500"},
    {"NotFound", [](std::string& url) { return Answering(url, LoopbackHttpServer::Reply(404, "")); }, "HTTP 404"},
    {"FiveMiBWithLength", [](std::string& url) { return Answering(url, LoopbackHttpServer::Reply(200, kFiveMiB)); },
     "larger than 1048576"},
    {"FiveMiBWithoutLength",
     [](std::string& url) { return Answering(url, "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + kFiveMiB); },
     "larger than 1048576"},
};

class HttpClientFailure : public HttpClientTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(HttpClientFailure, EndsInAnErrorWhileFramesKeepAdvancing) {
  // The total limit of 400 ms is below the connect limit, so it is the one that ends the silent
  // case. The body limit, 1 << 20, is the 1048576 expected in the error text.
  app.http().SetLimits({.connectTimeoutMs = 2000, .totalTimeoutMs = 400, .maxBodyBytes = 1u << 20});
  std::string url;
  // Held until the test ends; letting go earlier would take the server away in the middle of the
  // request.
  const std::shared_ptr<void> server = GetParam().start(url);
  const auto request = app.http().Post(url + "/GetRankInfo", "playerId=abc");
  const int frames = FramesUntilDone(*request);
  // The helper returns only a frame count, so completion is checked separately.
  ASSERT_TRUE(request->isDone());
  EXPECT_FALSE(request->succeeded());
  EXPECT_TRUE(request->body().empty());
  EXPECT_FALSE(request->error().empty());
  EXPECT_NE(request->error().find(GetParam().errorPart), std::string::npos) << request->error();
  EXPECT_EQ(app.http().inFlight(), 0u);
  // Only this case has to last the full 0.4 s. More than 20 frames in that time means that waiting
  // did not block the loop; the other cases may end after a few frames.
  if (std::string(GetParam().name) == "AcceptsAndNeverAnswers") {
    EXPECT_GT(frames, 20) << "a request waiting 0.4 s for an answer held the frames up";
  }
}

// The case name becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Servers, HttpClientFailure, ::testing::ValuesIn(kFailures),
                         [](const auto& info) { return std::string(info.param.name); });

// The listener never answers, so the request cannot finish by itself. Leaving the inner block
// destroys the client, which has to settle the request; the shared pointer keeps the request
// readable afterwards.
TEST_F(HttpClientTest, AClientGoingAwayEndsItsTransfersAsCancelled) {
  SilentListener silent;
  std::shared_ptr<HttpRequest> request;
  {
    HttpClient client;
    request = client.Post(silent.url() + "/GetRankInfo", "");
    client.Poll();
  }
  EXPECT_TRUE(request->isDone());
  EXPECT_EQ(request->error(), "cancelled");
}

}  // namespace
}  // namespace ng::test
