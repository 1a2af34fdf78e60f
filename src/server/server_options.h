// The server's command line.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "server/http_front.h"

namespace ng::server {

struct ServerOptions {
  std::string host = "127.0.0.1";
  int port = 8642;
  std::string db;       // empty: leaderboard.sqlite3 in dataDir
  std::string dataDir;  // empty: $XDG_DATA_HOME/novagates-server or ~/.local/share/novagates-server
  int top = 100;
  int dbConnections = 16;
  int cacheMilliseconds = 1000;
  HttpLimits limits;
  bool help = false;
};

// The options in `args` (without the program name); throws std::invalid_argument with a message on bad use.
ServerOptions ParseServerOptions(const std::vector<std::string>& args);
// The text of --help.
std::string ServerUsage();
// The database `options` name: --db, or the SQLite file in the data folder (created).
std::string DatabaseOf(const ServerOptions& options);

}  // namespace ng::server
