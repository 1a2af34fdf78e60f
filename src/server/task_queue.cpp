/*
 * Runs connections on a fixed set of worker threads started by the constructor. enqueue stamps a
 * connection's closure with whether the limit was already reached and puts it on the one queue,
 * from whose front the workers take closures to run outside the lock. The stamp reaches the
 * running code through a thread-local flag, which OverLimit reads.
 */
#include "server/task_queue.h"

namespace ng::server {
namespace {

thread_local bool overLimit = false;

}  // namespace

LimitedTaskQueue::LimitedTaskQueue(int limit, int spare) : limit_(limit) {
  for (int i = 0; i < limit + spare; ++i) workers_.emplace_back([this] { Work(); });
}

LimitedTaskQueue::~LimitedTaskQueue() { shutdown(); }

void LimitedTaskQueue::enqueue(std::function<void()> fn) {
  // open_ counts queued and running connections together: with a limit of 2, the third gets 2 back
  // and is over.
  const bool over = open_.fetch_add(1) >= limit_;
  {
    std::lock_guard lock(mutex_);
    tasks_.push_back([this, over, fn = std::move(fn)] {
      overLimit = over;
      fn();
      overLimit = false;
      open_.fetch_sub(1);
    });
  }
  ready_.notify_one();
}

void LimitedTaskQueue::shutdown() {
  {
    std::lock_guard lock(mutex_);
    if (stopping_) return;
    stopping_ = true;
  }
  ready_.notify_all();
  for (std::thread& worker : workers_) worker.join();
}

bool LimitedTaskQueue::OverLimit() { return overLimit; }

void LimitedTaskQueue::Work() {
  for (;;) {
    std::function<void()> task;
    {
      std::unique_lock lock(mutex_);
      ready_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
      // Connections already accepted are still served before the workers stop.
      if (tasks_.empty()) return;
      task = std::move(tasks_.front());
      tasks_.pop_front();
    }
    task();
  }
}

}  // namespace ng::server
