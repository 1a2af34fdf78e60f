// The novagates-server program run as a child process, its stderr read
// line by line with bounded waits.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace ng::test {

class ServerProcess {
 public:
  // Starts the built server with `args`.
  explicit ServerProcess(const std::vector<std::string>& args);
  ~ServerProcess();
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;

  // Reads stderr until a line containing `text` arrives; false at end of output or after `timeout`.
  bool WaitForLine(const std::string& text, std::chrono::milliseconds timeout = std::chrono::seconds(30));
  // Sends `signal` to the server.
  void Signal(int signal);
  // The exit code once the program ended (reading the rest of stderr), or none after `timeout`.
  std::optional<int> Wait(std::chrono::milliseconds timeout = std::chrono::seconds(30));
  // Everything read from stderr so far.
  const std::string& err() const { return err_; }
  // What it printed on stdout (read after it ended).
  const std::string& out() const { return out_; }

 private:
  // Reads what is available within `timeout`; false at end of output.
  bool ReadSome(std::chrono::milliseconds timeout);

  pid_t pid_ = -1;
  int errFd_ = -1;
  int outFd_ = -1;
  std::string err_, out_;
  std::size_t scanned_ = 0;
  bool ended_ = false;
};

}  // namespace ng::test
