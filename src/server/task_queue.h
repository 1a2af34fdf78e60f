// The worker threads that serve connections. Past the connection limit a
// connection still gets a worker, but only to be told 503 and closed, so the
// queue drains quickly and no socket is dropped unanswered.
#pragma once

#include <httplib.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace ng::server {

class LimitedTaskQueue : public httplib::TaskQueue {
 public:
  // `limit` connections served at once, plus `spare` workers that turn the excess away.
  LimitedTaskQueue(int limit, int spare);
  ~LimitedTaskQueue() override;

  void enqueue(std::function<void()> fn) override;
  void shutdown() override;

  // True on a worker thread serving a connection past the limit.
  static bool OverLimit();

 private:
  void Work();

  int limit_;
  std::atomic<int> open_{0};
  std::mutex mutex_;
  std::condition_variable ready_;
  std::deque<std::function<void()>> tasks_;
  bool stopping_ = false;
  std::vector<std::thread> workers_;
};

}  // namespace ng::server
