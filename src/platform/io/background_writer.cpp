#include "platform/io/background_writer.h"

#include <algorithm>
#include <utility>

#include "platform/io/files.h"

namespace ng {

BackgroundWriter::~BackgroundWriter() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
}

BackgroundWriter& BackgroundWriter::Shared() {
  static BackgroundWriter writer;
  return writer;
}

void BackgroundWriter::Write(std::string path, std::string bytes) {
  {
    std::lock_guard lock(mutex_);
    const auto waiting = std::find_if(queue_.begin(), queue_.end(), [&](const Job& j) { return j.path == path; });
    if (waiting != queue_.end())
      waiting->bytes = std::move(bytes);
    else
      queue_.push_back({std::move(path), std::move(bytes)});
    if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
  }
  wake_.notify_one();
}

std::vector<BackgroundWriter::Outcome> BackgroundWriter::TakeOutcomes() {
  std::lock_guard lock(mutex_);
  return std::exchange(outcomes_, {});
}

void BackgroundWriter::WaitIdle() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

void BackgroundWriter::WaitFor(const std::string& path) {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [&] {
    return !(busy_ && writing_ == path) &&
           std::none_of(queue_.begin(), queue_.end(), [&](const Job& j) { return j.path == path; });
  });
}

bool BackgroundWriter::Idle() {
  std::lock_guard lock(mutex_);
  return queue_.empty() && !busy_;
}

void BackgroundWriter::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    if (queue_.empty()) return;  // stopping, with nothing left to write
    Job job = std::move(queue_.front());
    queue_.pop_front();
    busy_ = true;
    writing_ = job.path;
    lock.unlock();
    Outcome outcome;
    outcome.path = job.path;
    outcome.saved = WriteFileAtomicTo(job.path, job.bytes, outcome.error);
    lock.lock();
    outcomes_.push_back(std::move(outcome));
    busy_ = false;
    // Waiters for one path wake at every finished write; WaitIdle's at the last.
    idle_.notify_all();
  }
}

}  // namespace ng
