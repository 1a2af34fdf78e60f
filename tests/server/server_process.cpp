/*
 * Forks the server binary with stdout and stderr on pipes and lets the parent follow it. ReadSome
 * moves stderr into err_, and both WaitForLine and Wait drive it, so text that arrives during one
 * call is there for the next. Stdout is collected in Wait, once the child has been reaped.
 */
#include "server/server_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

namespace ng::test {

ServerProcess::ServerProcess(const std::vector<std::string>& args) {
  std::vector<std::string> all = {NOVAGATES_SERVER_BINARY};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  int errPipe[2], outPipe[2];
  // Close-on-exec drops the child's original pipe ends at execv; the dup2 copies on 1 and 2 don't
  // carry the flag and stay open.
  if (pipe2(errPipe, O_CLOEXEC) != 0 || pipe2(outPipe, O_CLOEXEC) != 0) return;
  pid_ = fork();
  if (pid_ == 0) {
    dup2(errPipe[1], 2);
    dup2(outPipe[1], 1);
    execv(argv[0], argv.data());
    _exit(127);
  }
  // The parent must give up its write ends, or its reads would never reach end of output.
  close(errPipe[1]);
  close(outPipe[1]);
  errFd_ = errPipe[0];
  outFd_ = outPipe[0];
}

ServerProcess::~ServerProcess() {
  if (pid_ > 0 && !Wait(std::chrono::milliseconds(0))) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  if (errFd_ >= 0) close(errFd_);
  if (outFd_ >= 0) close(outFd_);
}

bool ServerProcess::ReadSome(std::chrono::milliseconds timeout) {
  if (ended_) return false;
  pollfd fd{errFd_, POLLIN, 0};
  // A timeout returns true as well, since false is kept for end of output; callers check their own
  // deadline.
  if (poll(&fd, 1, static_cast<int>(timeout.count())) <= 0) return true;
  char buffer[4096];
  const ssize_t n = read(errFd_, buffer, sizeof buffer);
  if (n <= 0) {
    ended_ = true;
    return false;
  }
  err_.append(buffer, static_cast<std::size_t>(n));
  return true;
}

bool ServerProcess::WaitForLine(const std::string& text, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    if (err_.find(text, scanned_) != std::string::npos) {
      // Moves past the match, so a later call needs a new occurrence: finding "ready" at 10 leaves
      // scanned_ at 15.
      scanned_ = err_.find(text, scanned_) + text.size();
      return true;
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0 || !ReadSome(left)) return err_.find(text, scanned_) != std::string::npos;
  }
}

void ServerProcess::Signal(int signal) { kill(pid_, signal); }

std::optional<int> ServerProcess::Wait(std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      while (ReadSome(std::chrono::milliseconds(100))) {
      }
      char buffer[4096];
      ssize_t n = 0;
      while ((n = read(outFd_, buffer, sizeof buffer)) > 0) out_.append(buffer, static_cast<std::size_t>(n));
      // Tells the destructor that the child is already reaped, so it sends no kill.
      pid_ = -1;
      return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
    ReadSome(std::chrono::milliseconds(20));
  }
}

}  // namespace ng::test
