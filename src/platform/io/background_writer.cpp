/*
 * Hands file writes and syncs from any thread to one worker through a queue guarded by mutex_. The
 * worker, started by the first job, takes a batch under the lock, does the disk work without it,
 * then locks again to record the outcomes and wake the waiters. Outcomes pile up until
 * TakeOutcomes collects them.
 */
#include "platform/io/background_writer.h"

#include <algorithm>
#include <utility>

#include "platform/io/files.h"

namespace ng {

BackgroundWriter::~BackgroundWriter() {
  {
    // Set under the lock: otherwise the flag could change between the worker's test and its sleep,
    // the wake-up would be lost and join would hang.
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
    // A job in flight has already left the queue, so newer bytes for its path become a new job.
    // Syncs are passed over because their bytes are never written.
    const auto waiting =
        std::find_if(queue_.begin(), queue_.end(), [&](const Job& j) { return j.path == path && !j.syncOnly; });
    if (waiting != queue_.end())
      waiting->bytes = std::move(bytes);
    else
      queue_.push_back({std::move(path), std::move(bytes)});
    if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
  }
  wake_.notify_one();
}

void BackgroundWriter::Sync(std::vector<std::string> paths) {
  if (paths.empty()) return;
  {
    std::lock_guard lock(mutex_);
    for (std::string& path : paths) queue_.push_back({std::move(path), {}, true});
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
    // writing_ keeps its paths after a job ends, so it counts only together with busy_.
    return !(busy_ && std::find(writing_.begin(), writing_.end(), path) != writing_.end()) &&
           std::none_of(queue_.begin(), queue_.end(), [&](const Job& j) { return j.path == path; });
  });
}

bool BackgroundWriter::Idle() {
  std::lock_guard lock(mutex_);
  return queue_.empty() && !busy_;
}

// Needs the lock held and a queue that is not empty. Sync a, sync b, write c, sync d come out as
// three batches: a with b, then c, then d.
std::vector<BackgroundWriter::Job> BackgroundWriter::TakeBatch() {
  std::vector<Job> batch;
  do {
    batch.push_back(std::move(queue_.front()));
    queue_.pop_front();
  } while (batch.front().syncOnly && !queue_.empty() && queue_.front().syncOnly);
  return batch;
}

void BackgroundWriter::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    // Tests the queue rather than stopping_, so that jobs still waiting at shutdown are done
    // first.
    if (queue_.empty()) return;  // stopping, with nothing left to write
    std::vector<Job> batch = TakeBatch();
    busy_ = true;
    writing_.clear();
    for (const Job& job : batch) writing_.push_back(job.path);
    lock.unlock();
    std::vector<Outcome> done;
    if (batch.front().syncOnly) {
      std::string error;
      const bool synced = SyncFilesTo(writing_, error);
      // The batch has a single result, so one failure marks every path in it as not saved.
      for (const std::string& path : writing_) done.push_back({path, synced, error});
    } else {
      Outcome outcome;
      outcome.path = batch.front().path;
      outcome.saved = WriteFileAtomicTo(outcome.path, batch.front().bytes, outcome.error);
      done.push_back(std::move(outcome));
    }
    lock.lock();
    // Recorded in the same locked stretch that clears busy_, so a caller back from WaitIdle finds
    // the outcomes ready.
    for (Outcome& outcome : done) outcomes_.push_back(std::move(outcome));
    busy_ = false;
    // Waiters for one path wake at every finished job; WaitIdle's at the last.
    idle_.notify_all();
  }
}

}  // namespace ng
