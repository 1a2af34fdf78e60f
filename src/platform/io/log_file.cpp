/*
 * Keeps one append-mode file in a static that the log's sink writes to. Open replaces it only once
 * the new file has opened; Close detaches the sink first.
 */
#include "platform/io/log_file.h"

#include <cstdio>
#include <filesystem>
#include <memory>

#include "platform/core/log.h"

namespace ng {
namespace {

struct FileClose {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
std::unique_ptr<std::FILE, FileClose>& File() {
  static std::unique_ptr<std::FILE, FileClose> file;
  return file;
}

}  // namespace

bool LogFile::Open(const std::string& path) {
  std::error_code ec;
  // For a missing file, file_size returns its largest value and sets `ec`, so `ec` must be checked
  // too.
  if (std::filesystem::file_size(path, ec) > kRotateBytes && !ec) std::filesystem::rename(path, path + ".1", ec);
  std::unique_ptr<std::FILE, FileClose> file(std::fopen(path.c_str(), "ae"));
  if (!file) return false;
  File() = std::move(file);
  Log::SetSink([](LogLevel level, std::string_view text) {
    std::FILE* f = File().get();
    if (!f) return;
    std::fprintf(f, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(text.size()), text.data());
    std::fflush(f);
  });
  return true;
}

void LogFile::Close() {
  Log::SetSink({});
  File().reset();
}

}  // namespace ng
