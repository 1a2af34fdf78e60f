// Load generator for novagates-server: seeds a leaderboard of many players,
// then drives a mix of ranking reads and uploads from many keep-alive
// connections on loopback, bounded in requests and seconds, and prints
// throughput and latency percentiles per database.
#include <fcntl.h>
#include <httplib.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <mutex>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "server/loopback_port.h"
#include "server/throwaway_postgres.h"
#include "server/wire_format.h"

namespace {

using Clock = std::chrono::steady_clock;

// main turns flag and value pairs into a LoadOptions and calls RunOne for one database after
// another. RunOne starts a server on a free loopback port, waits until it answers, and puts three
// workloads through Drive: the seeding, the mix flat out, and the mix at a fixed rate. Drive runs
// one thread per connection and gathers their latencies into a Figures, which Report prints.
// Seeding has to come first, because the mix draws its players from the id range that seeding
// uploads.
struct LoadOptions {
  std::vector<std::string> databases = {"sqlite", "postgresql"};
  int players = 100000;
  int connections = 64;
  // Bounds each of the two mixes, together with `seconds`; seeding is bounded by `players` and its
  // own 600 s.
  long requests = 300000;
  int seconds = 60;
  int uploadPercent = 20;
  int pacedRate = 5000;  // requests per second of the paced mix
};

// The result of one Drive call. Failed requests count in `requests` and in the latencies too, and
// the latencies stay 0 when no request ran.
struct Figures {
  long requests = 0;
  long errors = 0;
  double seconds = 0;
  double p50 = 0, p99 = 0, max = 0;  // milliseconds
};

// The same index gives the same id, so the mix can address a seeded player without a stored list.
std::string PlayerId(int i) { return "load-player-" + std::to_string(i) + "-ANDROID-0123456789abcdef"; }

// Id and name both follow from the index, so repeated uploads for one player differ only in the
// scores. The JSON is form-encoded because it travels as a single form field.
std::string UploadForm(int player, int score, int scoreEndless) {
  return "playerInfo=" + ng::test::FormEncoded(
                             ng::test::RecordJson(PlayerId(player), "P" + std::to_string(player), score, scoreEndless));
}

// The server program beside this one, its stderr in `log`; its process id.
pid_t StartServer(const std::vector<std::string>& args, const std::string& log) {
  // The link resolves to the running program, so the server is found whatever the working
  // directory is.
  const std::string program = (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "novagates-server").string();
  std::vector<std::string> all = {program};
  all.insert(all.end(), args.begin(), args.end());
  // execv wants a null-terminated array of mutable pointers. They point into the strings of `all`,
  // which must not change or go away before the call.
  std::vector<char*> argv;
  for (std::string& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    const int fd = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(fd, 2);
    execv(argv[0], argv.data());
    // Reached only when execv fails. _exit skips the exit handlers and stdio buffers copied from
    // the parent, and WaitHealthy then sees the process end.
    _exit(127);
  }
  return pid;
}

// Tries up to 600 times with 50 ms pauses, so about 30 s plus the time the requests take.
bool WaitHealthy(int port, pid_t pid) {
  for (int i = 0; i < 600; ++i) {
    httplib::Client client("127.0.0.1", port);
    if (auto res = client.Get("/health"); res && res->status == 200) return true;
    // With WNOHANG this returns 0 while the server runs and its pid once it has ended, so a failed
    // start is noticed without waiting out the tries.
    if (waitpid(pid, nullptr, WNOHANG) == pid) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

// Runs `work(client, index, rng)` `total` times over the connections, within `seconds`. With a `rate`
// (requests per second, 0 for as fast as answers come) each request has its due time, and its latency
// counts from then, so that a stalled server is not hidden by requests it kept from being sent.
template <typename Work>
Figures Drive(int port, int connections, long total, int seconds, int rate, Work work) {
  // Threads claim request numbers from this shared counter, so no number is used twice and a
  // faster connection takes more of them.
  std::atomic<long> next = 0;
  std::atomic<long> errors = 0;
  // One list per thread, so appending needs no lock; they are merged after the join.
  std::vector<std::vector<double>> latencies(connections);
  const auto start = Clock::now();
  const auto deadline = start + std::chrono::seconds(seconds);
  std::vector<std::thread> threads;
  for (int c = 0; c < connections; ++c) {
    threads.emplace_back([&, c] {
      httplib::Client client("127.0.0.1", port);
      client.set_keep_alive(true);
      client.set_tcp_nodelay(true);
      // Fixed seeds (1, 7920, 15839 and so on) give each connection its own random sequence, the
      // same on the next run.
      std::mt19937 rng(static_cast<unsigned>(c * 7919 + 1));
      // The deadline is checked only before a request, so one already begun is finished and a run
      // can last a little longer than `seconds`.
      for (long i; (i = next.fetch_add(1)) < total && Clock::now() < deadline;) {
        auto before = Clock::now();
        if (rate > 0) {
          // At 5000 per second, request 10000 is due 2 s after the start. If that moment has
          // passed, sleep_until returns at once and the lateness stays in the latency.
          before = start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(double(i) / rate));
          std::this_thread::sleep_until(before);
        }
        if (!work(client, i, rng)) errors.fetch_add(1);
        latencies[c].push_back(std::chrono::duration<double, std::milli>(Clock::now() - before).count());
      }
    });
  }
  // The threads use this function's locals by reference, so they must end before the results are
  // read.
  for (std::thread& t : threads) t.join();
  Figures figures;
  figures.seconds = std::chrono::duration<double>(Clock::now() - start).count();
  std::vector<double> all;
  for (const auto& l : latencies) all.insert(all.end(), l.begin(), l.end());
  std::sort(all.begin(), all.end());
  figures.requests = static_cast<long>(all.size());
  figures.errors = errors;
  if (!all.empty()) {
    // Of 1000 sorted values, p50 is the one at index 500 and p99 the one at index 990.
    figures.p50 = all[all.size() / 2];
    figures.p99 = all[std::min(all.size() - 1, all.size() * 99 / 100)];
    figures.max = all.back();
  }
  return figures;
}

// True for a 200; anything else is reported once per kind.
bool Ok(const httplib::Result& res) {
  if (res && res->status == 200) return true;
  // Shared by the connection threads, hence the mutex, and kept for the whole process, so a
  // message already printed for one workload is not printed again for the next.
  static std::mutex mutex;
  static std::set<std::string> seen;
  const std::string what = res ? "HTTP " + std::to_string(res->status) + ": " + res->body : httplib::to_string(res.error());
  std::lock_guard lock(mutex);
  if (seen.insert(what).second) std::fprintf(stderr, "request failed: %s\n", what.c_str());
  return false;
}

void Report(const std::string& what, const Figures& f) {
  std::printf("%-42s %8ld requests %7.2f s %9.0f req/s  p50 %6.2f ms  p99 %6.2f ms  max %7.2f ms  errors %ld\n",
              what.c_str(), f.requests, f.seconds, f.requests / f.seconds, f.p50, f.p99, f.max, f.errors);
  // Shows each line at once even when stdout goes to a file or pipe.
  std::fflush(stdout);
}

// Seeds and loads one database; false when the server did not come up.
bool RunOne(const LoadOptions& options, const std::string& database) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("novagates-load-" + database);
  // The folder name is the same on each run, so leftovers are cleared before the server creates
  // its database.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  // Stays null for sqlite. It is held here so that the database outlives the server using it.
  std::unique_ptr<ng::test::ThrowawayPostgres> postgres;
  std::string db = (folder / "leaderboard.sqlite3").string();
  if (database == "postgresql") {
    std::string whyNot;
    postgres = ng::test::ThrowawayPostgres::Start(true, whyNot);
    if (!postgres) {
      std::printf("postgresql: skipped, %s\n", whyNot.c_str());
      // A skipped database counts as success, so it does not change the exit code.
      return true;
    }
    db = postgres->NewDatabase("leaderboard_load");
  }
  const int port = ng::test::FreeLoopbackPort();
  // Allows twice the connections the load opens, 128 for the default 64.
  const pid_t server = StartServer({"--db", db, "--listen", "127.0.0.1:" + std::to_string(port), "--rate-limit", "0",
                                    "--max-connections", std::to_string(options.connections * 2)},
                                   (folder / "server.log").string());
  if (!WaitHealthy(port, server)) {
    std::printf("%s: the server did not start; see %s\n", database.c_str(), (folder / "server.log").c_str());
    return false;
  }
  const int scoreRange = 1000000;
  const Figures seeded = Drive(port, options.connections, options.players, 600, 0, [&](httplib::Client& client, long i, std::mt19937& rng) {
    std::uniform_int_distribution<int> score(0, scoreRange);
    return Ok(client.Post("/UpLoadPlayerInfo", UploadForm(static_cast<int>(i), score(rng), score(rng)),
                          "application/x-www-form-urlencoded"));
  });
  Report(database + ": seeding (uploads only)", seeded);
  // With 20 percent uploads, p from 0 to 19 uploads and 20 to 99 reads, the 40 even values asking
  // for one ranking and the 40 odd ones for the other.
  const auto mix = [&](httplib::Client& client, long, std::mt19937& rng) {
    std::uniform_int_distribution<int> percent(0, 99), player(0, options.players - 1), score(0, scoreRange);
    const int p = percent(rng);
    if (p < options.uploadPercent) {
      return Ok(client.Post("/UpLoadPlayerInfo", UploadForm(player(rng), score(rng), score(rng)),
                            "application/x-www-form-urlencoded"));
    }
    const char* path = p % 2 == 0 ? "/GetRankInfo" : "/GetRankEndlessInfo";
    return Ok(client.Post(path, "playerId=" + ng::test::FormEncoded(PlayerId(player(rng))), "application/x-www-form-urlencoded"));
  };
  const std::string mixName = database + ": " + std::to_string(100 - options.uploadPercent) + "/" +
                              std::to_string(options.uploadPercent) + " mix";
  const Figures flat = Drive(port, options.connections, options.requests, options.seconds, 0, mix);
  Report(mixName + ", flat out", flat);
  // Twenty seconds at the paced rate, within the same bounds.
  const long pacedRequests = std::min(options.requests, 20L * options.pacedRate);
  // By default min(300000, 20 × 5000) = 100000 requests.
  const Figures paced = Drive(port, options.connections, pacedRequests, options.seconds, options.pacedRate, mix);
  Report(mixName + " at " + std::to_string(options.pacedRate) + "/s", paced);
  // The server is stopped and reaped before its database and folder are removed.
  kill(server, SIGTERM);
  int status = 0;
  waitpid(server, &status, 0);
  postgres.reset();
  std::filesystem::remove_all(folder);
  // Death by the signal itself would fail WIFEXITED, so the server has to handle SIGTERM and exit
  // with 0.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 && flat.errors == 0 && paced.errors == 0;
}

// Reads leading digits and stops at the first other character: "12x" gives 12, and "abc" gives 0.
int Number(const char* text) {
  int value = 0;
  std::from_chars(text, text + std::strlen(text), value);
  return value;
}

}  // namespace

int main(int argc, char** argv) {
  LoadOptions options;
  // Steps over pairs; the bound guarantees that argv[i + 1] is a real argument.
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string arg = argv[i];
    if (arg == "--db") {
      options.databases = {argv[i + 1]};
    } else if (arg == "--players") {
      options.players = Number(argv[i + 1]);
    } else if (arg == "--connections") {
      options.connections = Number(argv[i + 1]);
    } else if (arg == "--requests") {
      options.requests = Number(argv[i + 1]);
    } else if (arg == "--seconds") {
      options.seconds = Number(argv[i + 1]);
    } else if (arg == "--rate") {
      options.pacedRate = Number(argv[i + 1]);
    } else {
      std::cerr << "usage: novagates-server-load [--db sqlite|postgresql] [--players N] [--connections N]"
                   " [--requests N] [--seconds S] [--rate R]\n";
      return 2;
    }
  }
  std::printf("%d players, %d connections, at most %ld requests or %d s per mix\n", options.players,
              options.connections, options.requests, options.seconds);
  bool ok = true;
  // RunOne stands left of && so that a failed database does not keep the next from running.
  for (const std::string& database : options.databases) ok = RunOne(options, database) && ok;
  return ok ? 0 : 1;
}
