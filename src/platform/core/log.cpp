/*
 * Filters log lines by level and hands those that show to a single shared sink or, when none is
 * set, to stderr. The named shortcuts all go through Write, which applies the filter. A LogCapture
 * puts itself in as the sink while it lives.
 */
#include "platform/core/log.h"

#include <cstdio>

namespace ng {
namespace {
Log::Sink gSink;

constexpr LogLevel kLevels[] = {LogLevel::Error, LogLevel::Warning, LogLevel::Info, LogLevel::Debug};
}  // namespace

const char* LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Error: return "error";
    case LogLevel::Warning: return "warning";
    case LogLevel::Info: return "info";
    case LogLevel::Debug: return "debug";
  }
  return "?";
}

// Names must match exactly: "warning" is found, "Warning" gives nullopt.
std::optional<LogLevel> LogLevelNamed(std::string_view name) {
  for (LogLevel level : kLevels)
    if (name == LogLevelName(level)) return level;
  return std::nullopt;
}

void Log::Info(std::string_view m) { Write(LogLevel::Info, m); }
void Log::Warning(std::string_view m) { Write(LogLevel::Warning, m); }
void Log::Error(std::string_view m) { Write(LogLevel::Error, m); }

void Log::Write(LogLevel level, std::string_view message) {
  if (!Shows(level)) return;
  if (gSink) {
    gSink(level, message);
    return;
  }
  // A string_view need not end in a null byte, so its length is passed as the precision.
  std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(message.size()), message.data());
}

void Log::SetSink(Sink sink) { gSink = std::move(sink); }

LogCapture::LogCapture() : previous_(gSink) {
  // The sink keeps this object's address, so nested captures must end in the reverse order of
  // their creation.
  Log::SetSink([this](LogLevel level, std::string_view text) { lines_.push_back({level, std::string(text)}); });
}

LogCapture::~LogCapture() { Log::SetSink(previous_); }

bool LogCapture::Contains(std::string_view fragment) const {
  for (const auto& l : lines_)
    if (l.text.find(fragment) != std::string::npos) return true;
  return false;
}

}  // namespace ng
