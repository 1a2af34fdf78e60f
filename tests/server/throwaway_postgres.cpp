/*
 * Builds a private PostgreSQL cluster by running initdb and pg_ctl, then creates databases in it
 * over libpq. Start makes the folder, gives it to the user the tools run as, and returns an object
 * only once the server is up, so NewDatabase can connect at once. The destructor stops the server
 * through the same tool runner before deleting the folder, which holds its data, socket and logs.
 */
#include "server/throwaway_postgres.h"

#include <fcntl.h>
#include <grp.h>
#include <libpq-fe.h>
#include <pwd.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "server/loopback_port.h"

namespace ng::test {
namespace {

const std::string kBin = "/usr/lib/postgresql/15/bin";

// Runs `args` in `folder` (as `user` when set), output appended to `log`; its exit status.
int RunTool(const std::vector<std::string>& args, const std::string& folder, const passwd* user, const std::string& log) {
  // Everything the child needs is made before the fork: it may not allocate.
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    dup2(out, 1);
    dup2(out, 2);
    if (chdir(folder.c_str()) != 0) _exit(126);
    // Groups and gid go first: once setuid has given up root, the process may no longer change
    // them.
    if (user && (setgroups(0, nullptr) != 0 || setgid(user->pw_gid) != 0 || setuid(user->pw_uid) != 0)) _exit(126);
    execv(argv[0], argv.data());
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

const passwd* RunAs() { return geteuid() == 0 ? getpwnam("nobody") : nullptr; }

}  // namespace

std::unique_ptr<ThrowawayPostgres> ThrowawayPostgres::Start(bool durable, std::string& whyNot) {
  if (access((kBin + "/initdb").c_str(), X_OK) != 0 || access((kBin + "/pg_ctl").c_str(), X_OK) != 0) {
    whyNot = "PostgreSQL binaries not found in " + kBin + " (install the postgresql package)";
    return nullptr;
  }
  std::string folder = (std::filesystem::temp_directory_path() / "novagates-pg-XXXXXX").string();
  if (!mkdtemp(folder.data())) {
    whyNot = "cannot create a temporary folder";
    return nullptr;
  }
  const passwd* user = RunAs();
  // mkdtemp makes the folder with mode 0700 for the caller, so without the chown the unprivileged
  // tools could not enter it.
  if (geteuid() == 0 && (!user || chown(folder.c_str(), user->pw_uid, user->pw_gid) != 0)) {
    whyNot = "running as root, and no user \"nobody\" to run PostgreSQL as";
    std::filesystem::remove_all(folder);
    return nullptr;
  }
  const std::string log = folder + "/tools.log";
  const int port = FreeLoopbackPort();
  const std::string data = folder + "/data";
  std::string options = "-p " + std::to_string(port) + " -k " + folder +
                        " -c listen_addresses=127.0.0.1 -c max_connections=400 -c shared_buffers=128MB";
  if (!durable) options += " -c fsync=off -c synchronous_commit=off -c full_page_writes=off";
  // initdb has to fill the data folder before pg_ctl can start it, and || skips the start when
  // initdb fails. With -w, pg_ctl waits up to 60 seconds for the server to be ready.
  if (RunTool({kBin + "/initdb", "-D", data, "-A", "trust", "-U", "postgres", "-E", "UTF8", "--locale=C", "--no-sync"},
              folder, user, log) != 0 ||
      RunTool({kBin + "/pg_ctl", "-D", data, "-l", folder + "/server.log", "-w", "-t", "60", "-o", options, "start"},
              folder, user, log) != 0) {
    whyNot = "the PostgreSQL cluster did not start; see " + log;
    return nullptr;
  }
  return std::unique_ptr<ThrowawayPostgres>(new ThrowawayPostgres(folder, port));
}

ThrowawayPostgres::~ThrowawayPostgres() {
  // Fast mode disconnects remaining clients instead of waiting for them to leave.
  RunTool({kBin + "/pg_ctl", "-D", folder_ + "/data", "-m", "fast", "-w", "-t", "60", "stop"}, folder_, RunAs(),
          folder_ + "/tools.log");
  std::error_code ec;
  std::filesystem::remove_all(folder_, ec);
}

std::string ThrowawayPostgres::Url(const std::string& database) const {
  return "postgresql://postgres@127.0.0.1:" + std::to_string(port_) + "/" + database;
}

std::string ThrowawayPostgres::NewDatabase(const std::string& name) {
  for (char c : name) {
    // The name goes into the SQL unquoted: "a_1" passes, while "a-b" throws before a connection is
    // made.
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') throw std::invalid_argument("bad database name " + name);
  }
  PGconn* conn = PQconnectdb(Url("postgres").c_str());
  PGresult* result = PQexec(conn, ("CREATE DATABASE " + name).c_str());
  // A failed connection ends up here too: PQexec then gives a null result, which PQresultStatus
  // reports as a fatal error.
  const bool ok = PQresultStatus(result) == PGRES_COMMAND_OK;
  // Copied before PQfinish frees the connection that owns the message.
  const std::string error = PQerrorMessage(conn);
  PQclear(result);
  PQfinish(conn);
  if (!ok) throw std::runtime_error("CREATE DATABASE " + name + ": " + error);
  return Url(name);
}

}  // namespace ng::test
