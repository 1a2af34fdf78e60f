// Reads a file on a worker thread so the frame loop never blocks on it. The
// main thread polls isDone() once per frame, e.g. from a routine:
//
//   auto fetch = FileFetch::Start(path);
//   co_await WaitUntil([&] { return fetch->isDone(); });
#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <utility>

namespace ng {

class FileFetch {
 public:
  // Starts reading `path` at once.
  static std::shared_ptr<FileFetch> Start(std::string path);
  // With it on, Start reads on the calling thread and returns a
  // finished fetch, so the frame a read completes on never depends on thread
  // timing (headless bots and reproducible runs). Off by default.
  static void SetReadInline(bool on);
  // Waits for the worker, so no thread outlives the fetch.
  ~FileFetch();
  FileFetch(const FileFetch&) = delete;
  FileFetch& operator=(const FileFetch&) = delete;

  // True once the read has finished, successfully or not. Lock-free.
  bool isDone() const { return done_.load(std::memory_order_acquire); }
  // The file's bytes; empty until done, and empty when the read failed.
  const std::string& bytes() const;
  // Why the read failed; empty until done and when it succeeded.
  const std::string& error() const;
  const std::string& path() const { return path_; }

 private:
  explicit FileFetch(std::string path) : path_(std::move(path)) {}
  void Run();

  const std::string path_;
  std::string bytes_;
  std::string error_;
  std::atomic<bool> done_{false};
  std::thread worker_;
  static inline std::atomic<bool> readInline_{false};
};

}  // namespace ng
