#include "platform/core/log.h"

#include <cstdio>

namespace ng {
namespace {
bool gEnabled = true;
Log::Sink gSink;

const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}
}  // namespace

void Log::Info(std::string_view m) { Write(LogLevel::Info, m); }
void Log::Warning(std::string_view m) { Write(LogLevel::Warning, m); }
void Log::Error(std::string_view m) { Write(LogLevel::Error, m); }

void Log::Write(LogLevel level, std::string_view message) {
  if (!gEnabled) return;
  if (gSink) {
    gSink(level, message);
    return;
  }
  std::fprintf(stderr, "[%s] %.*s\n", Prefix(level), static_cast<int>(message.size()), message.data());
}

void Log::SetEnabled(bool enabled) { gEnabled = enabled; }
bool Log::Enabled() { return gEnabled; }
void Log::SetSink(Sink sink) { gSink = std::move(sink); }

LogCapture::LogCapture() : previous_(gSink) {
  Log::SetSink([this](LogLevel level, std::string_view text) { lines_.push_back({level, std::string(text)}); });
}

LogCapture::~LogCapture() { Log::SetSink(previous_); }

bool LogCapture::Contains(std::string_view fragment) const {
  for (const auto& l : lines_)
    if (l.text.find(fragment) != std::string::npos) return true;
  return false;
}

}  // namespace ng
