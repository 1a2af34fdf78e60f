// A leaderboard server on a loopback port over a fresh database of either
// kind (a SQLite file in a temp folder, or a database of the throwaway
// PostgreSQL cluster), and a client that speaks its wire format.
#pragma once

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <thread>

#include "server/http_front.h"
#include "server/leaderboard_service.h"
#include "server/wire_format.h"
#include "support/temp_folder.h"

namespace ng::test {

struct Answer {
  int status = 0;
  std::string body;
};

struct ServerSetup {
  int top = 100;
  int requestsPerMinute = 0;
  int maxConnections = 32;
};

class LeaderboardServerTest : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Replaces the running server with one set up as `setup`, on the same database.
  void Restart(const ServerSetup& setup);

  Answer Post(const std::string& path, const std::string& body,
              const std::string& contentType = "application/x-www-form-urlencoded");
  // Uploads through "/UpLoadPlayerInfo"; the status.
  int Upload(const std::string& playerId, const std::string& name, long long score, long long scoreEndless);
  // The name the server has for `playerId` ("/CheckPlayerInfo").
  std::string NameOf(const std::string& playerId);
  // The parsed ranking of `path` as `askerId` gets it.
  nlohmann::json Ranking(const std::string& path, const std::string& askerId);

  std::string databaseUrl_;
  int port_ = 0;

 private:
  void Stop();

  TempFolder folder_;
  std::unique_ptr<server::LeaderboardStore> store_;
  std::unique_ptr<server::LeaderboardService> service_;
  std::unique_ptr<server::HttpFront> front_;
  std::thread serving_;
};

// The backends every server test runs on.
std::string BackendName(const ::testing::TestParamInfo<std::string>& info);
#define NG_ON_BOTH_DATABASES(Suite) \
  INSTANTIATE_TEST_SUITE_P(Databases, Suite, ::testing::Values("SQLite", "PostgreSQL"), ::ng::test::BackendName)

}  // namespace ng::test
