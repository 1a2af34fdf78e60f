/*
 * Turns the arguments into a ServerOptions, starting from the struct's defaults and letting a
 * later option override an earlier one, and works out which database the result names. Parsing
 * checks syntax and ranges without touching environment or disk. DatabaseOf looks for a data
 * folder and creates it only when no database was given.
 */
#include "server/server_options.h"

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace ng::server {
namespace {

// Accepts the text only if all of it is one decimal number in range: "10x" stops at the x and is
// refused, as are empty text, a leading space or plus sign, and values too large for int.
int Number(const std::string& option, const std::string& text, int least, int most) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < least || value > most) {
    throw std::invalid_argument(option + " takes a number from " + std::to_string(least) + " to " +
                                std::to_string(most) + ", not \"" + text + "\"");
  }
  return value;
}

void SetListen(ServerOptions& options, const std::string& text) {
  // The last colon splits off the port, so an IPv6 address may hold colons itself: "[::1]:8642"
  // gives "[::1]" and 8642, and the brackets are then removed to leave "::1".
  const std::size_t colon = text.rfind(':');
  if (colon == std::string::npos || colon == 0) throw std::invalid_argument("--listen takes ADDR:PORT, not \"" + text + "\"");
  options.host = text.substr(0, colon);
  if (options.host.size() > 2 && options.host.front() == '[' && options.host.back() == ']') {
    options.host = options.host.substr(1, options.host.size() - 2);
  }
  options.port = Number("--listen", text.substr(colon + 1), 0, 65535);
}

}  // namespace

ServerOptions ParseServerOptions(const std::vector<std::string>& args) {
  ServerOptions options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help" || arg == "-h") {
      // Parsing goes on after help, so a bad option later in the list still throws.
      options.help = true;
      continue;
    }
    // Every option except help consumes the argument after it. An unknown option in last place
    // therefore ends here, which is why the message names both causes.
    if (i + 1 >= args.size()) throw std::invalid_argument("unknown option or missing value: " + arg);
    const std::string& value = args[++i];
    if (arg == "--listen") {
      SetListen(options, value);
    } else if (arg == "--db") {
      options.db = value;
    } else if (arg == "--data") {
      options.dataDir = value;
    } else if (arg == "--top") {
      options.top = Number(arg, value, 1, 10000);
    } else if (arg == "--db-connections") {
      options.dbConnections = Number(arg, value, 1, 1000);
    } else if (arg == "--cache-ms") {
      options.cacheMilliseconds = Number(arg, value, 0, 3600000);
    } else if (arg == "--max-connections") {
      options.limits.maxConnections = Number(arg, value, 1, 10000);
    } else if (arg == "--request-timeout") {
      options.limits.requestSeconds = Number(arg, value, 1, 3600);
    } else if (arg == "--rate-limit") {
      options.limits.requestsPerMinute = Number(arg, value, 0, 100000000);
    } else {
      throw std::invalid_argument("unknown option: " + arg);
    }
  }
  return options;
}

// The defaults quoted for address, port, top, database connections and cache age repeat the
// initializers of ServerOptions; change them together.
std::string ServerUsage() {
  return R"(Usage: novagates-server [OPTIONS]
The Nova Gates leaderboard server.

  --listen ADDR:PORT       address to serve on (default 127.0.0.1:8642)
  --db DATABASE            postgresql://user@host/dbname for PostgreSQL, or the
                           path of a SQLite file (default: leaderboard.sqlite3
                           in the data folder)
  --data DIR               data folder of the SQLite file (default
                           $XDG_DATA_HOME/novagates-server or
                           ~/.local/share/novagates-server)
  --top N                  players per ranking (default 100)
  --db-connections N       database connections (default 16)
  --cache-ms MS            longest a cached ranking is served; bounds how late
                           uploads through other server processes show (1000)
  --max-connections N      connections served at once (default 256)
  --request-timeout S      seconds per read, write or idle keep-alive (5)
  --rate-limit N           requests per client address per minute, 0 for no
                           limit (default 600)
  --help                   this text

Exit codes: 0 after SIGTERM or SIGINT, 2 bad command line, 3 the address
cannot be bound (port busy), 4 the database cannot be used.
)";
}

std::string DatabaseOf(const ServerOptions& options) {
  if (!options.db.empty()) return options.db;
  std::filesystem::path dir = options.dataDir;
  if (dir.empty()) {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // A variable that is set but empty counts as unset. With XDG_DATA_HOME=/x the file is
    // /x/novagates-server/leaderboard.sqlite3.
    if (xdg && *xdg) {
      dir = std::filesystem::path(xdg) / "novagates-server";
    } else if (home && *home) {
      dir = std::filesystem::path(home) / ".local/share/novagates-server";
    } else {
      throw std::invalid_argument("no data folder: give --data or --db");
    }
  }
  // SQLite can create the database file but not its folder. Existing folders are fine; a failure
  // throws std::filesystem::filesystem_error.
  std::filesystem::create_directories(dir);
  return (dir / "leaderboard.sqlite3").string();
}

}  // namespace ng::server
