// Engine log: info, warning and error lines to stderr, a global switch and a
// capture hook for tests.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ng {

enum class LogLevel { Info, Warning, Error };

class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  static void Info(std::string_view message);
  static void Warning(std::string_view message);
  static void Error(std::string_view message);
  static void Write(LogLevel level, std::string_view message);

  // When off, lines are dropped before they reach stderr or the sink.
  static void SetEnabled(bool enabled);
  static bool Enabled();
  // Replaces stderr output with `sink`; an empty sink restores stderr.
  static void SetSink(Sink sink);
};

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
