// Engine log: lines at four levels to stderr, a level below which lines are
// dropped, a global switch and a capture hook for tests.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ng {

// Most severe first: a level shows its own lines and those above it.
enum class LogLevel { Error, Warning, Info, Debug };

// "error", "warning", "info" or "debug".
const char* LogLevelName(LogLevel level);
std::optional<LogLevel> LogLevelNamed(std::string_view name);

class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  static void Info(std::string_view message);
  static void Warning(std::string_view message);
  static void Error(std::string_view message);
  static void Write(LogLevel level, std::string_view message);

  // Lines less severe than `level` are dropped; Info until set.
  static void SetLevel(LogLevel level) { level_ = level; }
  static LogLevel Level() { return level_; }
  // When off, every line is dropped, errors too.
  static void SetEnabled(bool enabled) { enabled_ = enabled; }
  static bool Enabled() { return enabled_; }
  // True when a line at `level` reaches stderr or the sink.
  static bool Shows(LogLevel level) { return enabled_ && level <= level_; }
  // Replaces stderr output with `sink`; an empty sink restores stderr.
  static void SetSink(Sink sink);

 private:
  inline static LogLevel level_ = LogLevel::Info;
  inline static bool enabled_ = true;
};

// Logs `message` at `level` (Error, Warning, Info or Debug) and evaluates it
// only when that level shows, so lines on per-shot and per-frame paths cost
// no string while they are dropped.
#define NG_LOG(level, message)                                                                \
  do {                                                                                        \
    if (::ng::Log::Shows(::ng::LogLevel::level)) ::ng::Log::Write(::ng::LogLevel::level, message); \
  } while (false)

// Collects log lines while it lives; restores the previous sink on destruction.
class LogCapture {
 public:
  struct Line {
    LogLevel level;
    std::string text;
  };
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<Line>& lines() const { return lines_; }
  // True when some captured line contains `fragment`.
  bool Contains(std::string_view fragment) const;
  void Clear() { lines_.clear(); }

 private:
  std::vector<Line> lines_;
  Log::Sink previous_;
};

}  // namespace ng
