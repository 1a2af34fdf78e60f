// The novagates-server program: its command line, exit codes, request log
// and shutdown on SIGTERM.
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>

#include "server/server_fixture.h"
#include "server/server_process.h"

namespace ng::test {
namespace {

// A loopback socket that holds a port busy while it lives. It allows port
// sharing, as a careless server would: ours must still refuse to share.
class BusyPort {
 public:
  // Binds to port 0, so the system picks a free port, then asks which one it was. The sharing
  // options have to be set before bind to count for it.
  BusyPort() : fd_(socket(AF_INET, SOCK_STREAM, 0)) {
    const int yes = 1;
    setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    setsockopt(fd_, SOL_SOCKET, SO_REUSEPORT, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    // Merely binding would not be enough: Linux lets two sockets with SO_REUSEADDR bind the same
    // port as long as neither listens.
    listen(fd_, 1);
    // Overwrites the address with the real one, whose port is in network byte order and is
    // converted below.
    getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
  }
  ~BusyPort() { close(fd_); }
  int port() const { return port_; }

 private:
  int fd_;
  int port_ = 0;
};

TEST(ServerProgram, ExplainsItsCommandLine) {
  ServerProcess help({"--help"});
  // With --help the program ends by itself, so no signal is needed before waiting.
  EXPECT_EQ(help.Wait(), 0);
  for (const char* option : {"--listen", "--db", "--top", "--rate-limit", "postgresql://"}) {
    EXPECT_NE(help.out().find(option), std::string::npos) << option;
  }
  ServerProcess wrong({"--top", "many"});
  // The exit codes tell the causes apart: 2 for a bad command line, 3 for a port that cannot be
  // used and 4 for the database.
  EXPECT_EQ(wrong.Wait(), 2);
  EXPECT_NE(wrong.err().find("--top takes a number"), std::string::npos) << wrong.err();
}

TEST(ServerProgram, ExitsWithAReasonWhenThePortIsBusyOrTheDatabaseUnusable) {
  TempFolder folder;
  // Must live until the server has exited, as its destructor frees the port.
  BusyPort busy;
  ServerProcess onBusyPort({"--data", folder.path(), "--listen", "127.0.0.1:" + std::to_string(busy.port())});
  EXPECT_EQ(onBusyPort.Wait(), 3);
  EXPECT_NE(onBusyPort.err().find("cannot listen on 127.0.0.1:" + std::to_string(busy.port())), std::string::npos)
      << onBusyPort.err();

  // The temporary stream closes at the end of this statement, so the bytes are in the file before
  // a server opens it.
  std::ofstream(folder / "not-a-database") << "these bytes are no SQLite file, not even close to one.........";
  // Three ways to fail: a file that is no database, a path that treats a plain file as a folder,
  // and a PostgreSQL address that gives no usable database.
  const std::string unusable[] = {folder / "not-a-database", folder / "not-a-database/inside.sqlite3",
                                  "postgresql://nobody@127.0.0.1:1/none"};
  for (const std::string& db : unusable) {
    SCOPED_TRACE(db);
    // Port 0 leaves the choice of port to the system, so a busy port cannot be what stops the
    // server here.
    ServerProcess server({"--db", db, "--listen", "127.0.0.1:0"});
    EXPECT_EQ(server.Wait(), 4);
    EXPECT_NE(server.err().find("the database cannot be used"), std::string::npos) << server.err();
  }
}

TEST(ServerProgram, LogsEachRequestWithoutPlayerIdsAndStopsCleanlyOnSigterm) {
  TempFolder folder;
  ServerProcess server({"--data", folder.path(), "--listen", "127.0.0.1:0"});
  ASSERT_TRUE(server.WaitForLine("listening on 127.0.0.1:")) << server.err();
  server.WaitForLine("\n");
  const std::string& err = server.err();
  const std::size_t at = err.find("listening on 127.0.0.1:") + std::string("listening on 127.0.0.1:").size();
  // stoi stops at the first character that is no digit, so log text after the port does no harm.
  const int port = std::stoi(err.substr(at));

  httplib::Client client("127.0.0.1", port);
  const std::string secret = "secret-device-id";
  const auto upload = client.Post("/UpLoadPlayerInfo", "playerInfo=" + FormEncoded(RecordJson(secret, "Eve", 3, 4)),
                                  "application/x-www-form-urlencoded");
  ASSERT_TRUE(upload);
  EXPECT_EQ(upload->status, 200);
  const auto rank = client.Post("/GetRankInfo", "playerId=" + secret, "application/x-www-form-urlencoded");
  ASSERT_TRUE(rank);
  // The player gets its own id back. This proves that the id passed through the server, which
  // gives its absence from the log below a meaning.
  EXPECT_NE(rank->body.find(secret), std::string::npos);
  // A crafted path cannot start a log line of its own.
  const auto forged = client.Post("/x%0AFORGED", "", "application/x-www-form-urlencoded");
  ASSERT_TRUE(forged);
  EXPECT_EQ(forged->status, 404);
  // The log line may come later than the answer the client already has, so wait for it instead of
  // looking once.
  EXPECT_TRUE(server.WaitForLine("POST /GetRankInfo 200 ")) << server.err();
  EXPECT_TRUE(server.WaitForLine(" ms")) << server.err();

  server.Signal(SIGTERM);
  // A process killed by the signal would not report exit code 0, so the server has to handle
  // SIGTERM and finish by itself.
  EXPECT_EQ(server.Wait(), 0);
  EXPECT_NE(server.err().find("POST /UpLoadPlayerInfo 200 "), std::string::npos) << server.err();
  // Searched only after the exit, when no more log lines can follow.
  EXPECT_EQ(server.err().find(secret), std::string::npos) << server.err();
  // The word itself may appear inside a line; it just must not start one.
  EXPECT_EQ(server.err().find("\nFORGED"), std::string::npos) << server.err();
  EXPECT_NE(server.err().find("novagates-server: stopped"), std::string::npos) << server.err();
  EXPECT_TRUE(std::filesystem::exists(folder / "leaderboard.sqlite3"));
}

}  // namespace
}  // namespace ng::test
