/*
 * Runs a real leaderboard server inside the test process and talks to it over HTTP. SetUp chooses
 * a database for the test's parameter, and Restart builds store, service and HTTP front on it in
 * that order, then serves from a thread of its own. The helpers send their requests through Post,
 * so they take the same path as a game client. One PostgreSQL cluster is shared by the whole run,
 * with a new database for each test that uses it.
 */
#include "server/server_fixture.h"

#include <atomic>

#include "server/throwaway_postgres.h"

namespace ng::test {
namespace {

// The cluster the PostgreSQL cases share, started on first use and stopped after the last test.
class PostgresEnvironment : public ::testing::Environment {
 public:
  static ThrowawayPostgres* Cluster(std::string& whyNot) {
    if (!started_) {
      // Set before the attempt, so a failed start is not repeated: later tests get null and the
      // same reason at once.
      started_ = true;
      cluster_ = ThrowawayPostgres::Start(false, whyNot_);
    }
    whyNot = whyNot_;
    return cluster_.get();
  }
  // Called after the last test, so the cluster stops at a known moment and not during the
  // destruction of statics.
  void TearDown() override { cluster_.reset(); }

 private:
  static inline bool started_ = false;
  static inline std::unique_ptr<ThrowawayPostgres> cluster_;
  static inline std::string whyNot_;
};

// Registered during static initialisation, before the tests run. GoogleTest owns the object and
// deletes it, so it must not be deleted here.
[[maybe_unused]] const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new PostgresEnvironment);

std::atomic<int> databaseCount = 0;

}  // namespace

std::string BackendName(const ::testing::TestParamInfo<std::string>& info) { return info.param; }

void LeaderboardServerTest::SetUp() {
  if (GetParam() == "PostgreSQL") {
    std::string whyNot;
    ThrowawayPostgres* cluster = PostgresEnvironment::Cluster(whyNot);
    // Skipping returns from SetUp and the test body does not run, but TearDown still does. Stop
    // therefore has to cope with a server that was never started.
    if (!cluster) GTEST_SKIP() << "PostgreSQL cases skipped: " << whyNot;
    // The counter makes the names leaderboard_1, leaderboard_2 and so on, so no test finds the
    // players of another.
    databaseUrl_ = cluster->NewDatabase("leaderboard_" + std::to_string(++databaseCount));
  } else {
    databaseUrl_ = folder_ / "leaderboard.sqlite3";
  }
  Restart({});
}

void LeaderboardServerTest::TearDown() { Stop(); }

// Stops the front first so that Run can return and the thread can be joined, then destroys the
// parts in reverse order of building, since each was built on the next one. The checks make a
// second call do nothing.
void LeaderboardServerTest::Stop() {
  if (front_) front_->Stop();
  if (serving_.joinable()) serving_.join();
  front_.reset();
  service_.reset();
  store_.reset();
}

void LeaderboardServerTest::Restart(const ServerSetup& setup) {
  Stop();
  store_ = server::OpenStore(databaseUrl_, 4);
  service_ = std::make_unique<server::LeaderboardService>(*store_, setup.top, std::chrono::seconds(60));
  server::HttpLimits limits;
  limits.maxConnections = setup.maxConnections;
  limits.requestsPerMinute = setup.requestsPerMinute;
  // The log callback discards its lines; the tests of the server program look at the log instead.
  front_ = std::make_unique<server::HttpFront>(*service_, limits, [](const std::string&) {});
  // Port 0 asks for any free port. Binding before the thread starts means port_ is known when
  // Restart returns.
  ASSERT_TRUE(front_->Bind("127.0.0.1", 0));
  port_ = front_->port();
  serving_ = std::thread([this] { front_->Run(); });
}

Answer LeaderboardServerTest::Post(const std::string& path, const std::string& body, const std::string& contentType) {
  httplib::Client client("127.0.0.1", port_);
  client.set_read_timeout(10, 0);
  const httplib::Result result = client.Post(path.c_str(), body, contentType.c_str());
  if (!result) {
    ADD_FAILURE() << "no answer to POST " << path << ": " << httplib::to_string(result.error());
    // Without an answer the status stays 0, so a comparison with an HTTP status fails as well.
    return {};
  }
  return {result->status, result->body};
}

int LeaderboardServerTest::Upload(const std::string& playerId, const std::string& name, long long score,
                                  long long scoreEndless) {
  // Two layers of encoding: the record is JSON, and that text is then encoded as the value of one
  // form field.
  return Post("/UpLoadPlayerInfo", "playerInfo=" + FormEncoded(RecordJson(playerId, name, score, scoreEndless))).status;
}

std::string LeaderboardServerTest::NameOf(const std::string& playerId) {
  const Answer answer = Post("/CheckPlayerInfo", "playerId=" + FormEncoded(playerId));
  EXPECT_EQ(answer.status, 200) << answer.body;
  return answer.body;
}

nlohmann::json LeaderboardServerTest::Ranking(const std::string& path, const std::string& askerId) {
  const Answer answer = Post(path, "playerId=" + FormEncoded(askerId));
  EXPECT_EQ(answer.status, 200) << answer.body;
  // A body that is not JSON throws here and fails the test.
  return nlohmann::json::parse(answer.body);
}

}  // namespace ng::test
