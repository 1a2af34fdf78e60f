#include "online/loopback_http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cstdlib>

#include "platform/core/app.h"

namespace ng::test {
namespace {

// A socket bound to 127.0.0.1 on a free port; -1 on failure.
int BindLoopback(int& port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  // The zeroed address leaves sin_port at 0, which asks the kernel for a free port; getsockname
  // reads back the number it picked.
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    ::close(fd);
    return -1;
  }
  port = ntohs(address.sin_port);
  return fd;
}

int ListenLoopback(int& port) {
  const int fd = BindLoopback(port);
  // The kernel completes connections into this queue without any accept, which is what lets a
  // client connect to SilentListener.
  if (fd >= 0 && ::listen(fd, 16) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

std::string UrlOf(int port) { return "http://127.0.0.1:" + std::to_string(port); }

// The value of header `name` (lower case) in `head`; empty when absent.
std::string Header(const std::string& head, const std::string& name) {
  std::string lower;
  for (const char c : head) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // The leading CRLF ties the match to the start of a line, so a name inside another header's
  // value is not taken.
  const size_t at = lower.find("\r\n" + name + ":");
  if (at == std::string::npos) return "";
  // The 3 counts CR, LF and the colon: after "\r\ncontent-length:" begin stands on the space
  // before the value.
  size_t begin = at + name.size() + 3;
  while (begin < head.size() && head[begin] == ' ') ++begin;
  // Cut from `head`, not `lower`, so the value keeps its case. The last header has no CRLF behind
  // it; find then gives npos and substr runs to the end.
  return head.substr(begin, head.find("\r\n", begin) - begin);
}

}  // namespace

LoopbackHttpServer::LoopbackHttpServer(Responder respond) : respond_(std::move(respond)) {
  listener_ = ListenLoopback(port_);
  if (listener_ >= 0) thread_ = std::thread([this] { Serve(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
  stop_ = true;
  if (thread_.joinable()) thread_.join();
  if (listener_ >= 0) ::close(listener_);
}

std::string LoopbackHttpServer::url() const { return UrlOf(port_); }

std::vector<RecordedRequest> LoopbackHttpServer::requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

std::string LoopbackHttpServer::Reply(int status, const std::string& body) {
  return "HTTP/1.1 " + std::to_string(status) + (status < 400 ? " OK" : " Error") +
         "\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Length: " + std::to_string(body.size()) +
         "\r\nConnection: close\r\n\r\n" + body;
}

void LoopbackHttpServer::Serve() {
  while (!stop_) {
    pollfd waiting{listener_, POLLIN, 0};
    // The 20 ms limit is what lets an idle thread notice stop_.
    if (::poll(&waiting, 1, 20) <= 0) continue;
    const int connection = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (connection < 0) continue;
    Answer(connection);
    ::close(connection);
  }
}

void LoopbackHttpServer::Answer(int connection) {
  // A client that stops reading or sending ends the exchange after two seconds.
  const timeval patience{2, 0};
  ::setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
  ::setsockopt(connection, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
  std::string data;
  char buffer[16384];
  size_t headEnd = std::string::npos;
  size_t wanted = 0;
  // The 4 is the blank line's CRLFCRLF: a head ending at 100 with a Content-Length of 12 needs 116
  // bytes. Without that header `wanted` stays 0.
  while (headEnd == std::string::npos || data.size() < headEnd + 4 + wanted) {
    const ssize_t got = ::recv(connection, buffer, sizeof buffer, 0);
    // A closed, failed or timed-out read leaves no recorded request and never reaches the
    // responder.
    if (got <= 0) return;
    data.append(buffer, static_cast<size_t>(got));
    if (headEnd == std::string::npos && (headEnd = data.find("\r\n\r\n")) != std::string::npos)
      wanted = std::strtoul(Header(data.substr(0, headEnd), "content-length").c_str(), nullptr, 10);
  }
  RecordedRequest request;
  const size_t pathBegin = data.find(' ') + 1;
  request.path = data.substr(pathBegin, data.find(' ', pathBegin) - pathBegin);
  request.contentType = Header(data.substr(0, headEnd), "content-type");
  request.body = data.substr(headEnd + 4, wanted);
  {
    std::lock_guard lock(mutex_);
    // Recorded before the answer goes out, so a client that has its answer can count on its
    // request being in requests(). The lock is released before the responder runs.
    requests_.push_back(request);
  }
  const std::string answer = respond_(request);
  for (size_t sent = 0; sent < answer.size();) {
    // MSG_NOSIGNAL turns a write to a closed connection into an error return instead of a SIGPIPE
    // that would end the test process.
    const ssize_t n = ::send(connection, answer.data() + sent, answer.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return;  // the client gave up (e.g. past its size cap)
    sent += static_cast<size_t>(n);
  }
  ::shutdown(connection, SHUT_WR);
}

SilentListener::SilentListener() { listener_ = ListenLoopback(port_); }

SilentListener::~SilentListener() {
  if (listener_ >= 0) ::close(listener_);
}

std::string SilentListener::url() const { return UrlOf(port_); }

std::string RefusingUrl() {
  int port = 0;
  const int fd = BindLoopback(port);
  if (fd >= 0) ::close(fd);
  return UrlOf(port);
}

bool FramesUntil(const std::function<bool()>& done, int* frames) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // The condition is tested before the deadline and before any frame, so one that already holds
  // steps nothing.
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    App::current()->Step(1.0f / 60.0f);
    if (frames) ++*frames;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

}  // namespace ng::test
