// Atomic file replacements on one writer thread, so that a durable save
// (write, fsync, rename, fsync the folder) never holds up a frame. A write
// queued for a path that already waits replaces the waiting copy: saves that
// arrive while one is in flight coalesce, and the last bytes handed over are
// the ones that reach the disk. Files are written in the order their paths
// were first queued; each write goes through WriteFileAtomicTo, so a crash
// leaves the old or the new file, never a mix.
#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace ng {

class BackgroundWriter {
 public:
  // How one write ended; `error` is empty when it reached the disk.
  struct Outcome {
    std::string path;
    bool saved = false;
    std::string error;
  };

  BackgroundWriter() = default;
  // Finishes every queued write, then stops the thread.
  ~BackgroundWriter();
  BackgroundWriter(const BackgroundWriter&) = delete;
  BackgroundWriter& operator=(const BackgroundWriter&) = delete;

  // The writer of the game's saves (the thread starts with the first write).
  static BackgroundWriter& Shared();

  // Queues `bytes` to replace the file at `path`; replaces a queued copy not yet begun.
  void Write(std::string path, std::string bytes);
  // Queues an fsync of the files already at `paths` and of their folders,
  // done together, each folder once: far cheaper for the disk than as many
  // durable writes.
  void Sync(std::vector<std::string> paths);
  // Outcomes of the writes finished since the last call, in the order they finished.
  std::vector<Outcome> TakeOutcomes();
  // Blocks until no write is queued or in flight.
  void WaitIdle();
  // Blocks until no write of `path` is queued or in flight.
  void WaitFor(const std::string& path);
  // True when no write is queued or in flight.
  bool Idle();

 private:
  struct Job {
    std::string path;
    std::string bytes;
    bool syncOnly = false;  // make the file in place durable; `bytes` unused
  };
  // Takes the job at the front, with the syncs queued right behind a sync.
  std::vector<Job> TakeBatch();
  void Run();

  std::mutex mutex_;
  std::condition_variable wake_;  // a job was queued, or the writer stops
  std::condition_variable idle_;  // a write finished
  std::deque<Job> queue_;
  std::vector<Outcome> outcomes_;
  bool busy_ = false;
  std::vector<std::string> writing_;  // the paths in flight while busy_
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace ng
