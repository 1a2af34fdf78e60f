#include "platform/io/file_fetch.h"

#include "platform/io/files.h"

namespace ng {
namespace {
const std::string kNothing;
}  // namespace

std::shared_ptr<FileFetch> FileFetch::Start(std::string path) {
  std::shared_ptr<FileFetch> fetch(new FileFetch(std::move(path)));
  if (readInline_.load()) {
    fetch->Run();
    return fetch;
  }
  // The worker holds a plain pointer, never an owner, so the destructor never
  // runs on the worker and can always join it.
  fetch->worker_ = std::thread([self = fetch.get()] { self->Run(); });
  return fetch;
}

void FileFetch::SetReadInline(bool on) { readInline_.store(on); }

FileFetch::~FileFetch() {
  if (worker_.joinable()) worker_.join();
}

void FileFetch::Run() {
  if (!ReadFileTo(path_, bytes_, error_)) bytes_.clear();
  done_.store(true, std::memory_order_release);
}

const std::string& FileFetch::bytes() const { return isDone() ? bytes_ : kNothing; }

const std::string& FileFetch::error() const { return isDone() ? error_ : kNothing; }

}  // namespace ng
