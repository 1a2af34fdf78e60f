// novagates-server: the leaderboard the game uploads scores to and reads
// rankings from.
#include <csignal>
#include <iostream>
#include <mutex>
#include <thread>

#include "server/http_front.h"
#include "server/leaderboard_service.h"
#include "server/server_options.h"

namespace {

constexpr int kExitUsage = 2;
// Also returned when serving fails after a successful bind.
constexpr int kExitBind = 3;
constexpr int kExitDatabase = 4;

sigset_t StopSignals() {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGTERM);
  sigaddset(&set, SIGINT);
  return set;
}

// Declaration order matters: the service keeps a reference to the store, and front uses the
// service and, through its log callback, the mutex. Each is declared before its user and so
// destroyed after it.
int Serve(const ng::server::ServerOptions& options) {
  using namespace ng::server;
  std::unique_ptr<LeaderboardStore> store;
  std::unique_ptr<LeaderboardService> service;
  const std::string where = options.db.starts_with("postgres") ? std::string("PostgreSQL") : std::string();
  try {
    const std::string db = DatabaseOf(options);
    store = OpenStore(db, options.dbConnections);
    // Stays inside the try because the constructor reads the token key from the store, which can
    // throw.
    service = std::make_unique<LeaderboardService>(*store, options.top,
                                                   std::chrono::milliseconds(options.cacheMilliseconds));
    std::cerr << "novagates-server: database " << (where.empty() ? "SQLite " + db : where) << " ready\n";
  } catch (const std::exception& e) {
    std::cerr << "novagates-server: the database cannot be used: " << e.what() << "\n";
    return kExitDatabase;
  }

  std::mutex logMutex;
  HttpFront front(*service, options.limits, [&logMutex](const std::string& line) {
    std::lock_guard lock(logMutex);
    std::cerr << line << '\n';
  });
  if (!front.Bind(options.host, options.port)) {
    std::cerr << "novagates-server: cannot listen on " << options.host << ":" << options.port
              << " (address in use or not available)\n";
    return kExitBind;
  }
  // Prints front.port() because options.port may be 0, meaning any free port.
  std::cerr << "novagates-server: listening on " << options.host << ":" << front.port() << std::endl;

  // SIGTERM and SIGINT were blocked in every thread; this one waits for them.
  std::thread waiter([&] {
    const sigset_t stopSignals = StopSignals();
    int signal = 0;
    sigwait(&stopSignals, &signal);
    front.Stop();
  });
  const bool served = front.Run();
  // Without this signal sigwait would not return and join would block. Being blocked in all
  // threads, it wakes the waiter instead of ending the process.
  if (!served) kill(getpid(), SIGTERM);  // release the waiter
  waiter.join();
  if (!served) {
    std::cerr << "novagates-server: serving failed\n";
    return kExitBind;
  }
  std::cerr << "novagates-server: stopped\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const sigset_t stopSignals = StopSignals();
  // Must run before any thread starts, as threads inherit the mask; in an unblocked thread the
  // default action would end the process. A stop signal that comes during start-up stays pending
  // until the waiter takes it.
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
  // A write to a connection the client has closed then returns an error instead of killing the
  // process.
  std::signal(SIGPIPE, SIG_IGN);

  ng::server::ServerOptions options;
  try {
    options = ng::server::ParseServerOptions(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const std::invalid_argument& e) {
    std::cerr << "novagates-server: " << e.what() << "\nTry --help.\n";
    return kExitUsage;
  }
  if (options.help) {
    std::cout << ng::server::ServerUsage();
    return 0;
  }
  return Serve(options);
}
