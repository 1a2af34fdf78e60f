#include "server/http_front.h"

#include <sys/socket.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "server/task_queue.h"

namespace ng::server {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::size_t kMaxBody = 4096;

// When the worker began the request it is answering, and why the database
// failed it: for the log line, never for the client.
thread_local Clock::time_point requestStart;
thread_local std::string logNote;

void Send(httplib::Response& res, const Reply& reply) {
  res.status = reply.status;
  res.set_content(reply.body, reply.contentType.c_str());
}

// `path` cut to 60 bytes with anything but printable ASCII shown as '?', so
// that a crafted path cannot forge or break log lines.
std::string LoggablePath(const std::string& path) {
  std::string out = path.substr(0, 60);
  for (char& c : out) {
    if (c < 0x20 || c > 0x7E) c = '?';
  }
  return out;
}

bool IsFormContent(const httplib::Request& req) {
  if (!req.has_header("Content-Type")) return true;
  const std::string type = req.get_header_value("Content-Type");
  return type.rfind("application/x-www-form-urlencoded", 0) == 0;
}

}  // namespace

HttpFront::HttpFront(LeaderboardService& service, const HttpLimits& limits,
                     std::function<void(const std::string&)> log)
    : service_(service), limits_(limits), log_(std::move(log)), rateLimiter_(limits.requestsPerMinute) {
  http_.new_task_queue = [limits = limits_] { return new LimitedTaskQueue(limits.maxConnections, 4); };
  // Headers and body go out in separate writes; without this Nagle holds the body for a delayed ack.
  http_.set_tcp_nodelay(true);
  // httplib's default adds SO_REUSEPORT, which would let a second server share a busy port.
  http_.set_socket_options([](socket_t sock) {
    const int yes = 1;
    setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  });
  http_.set_payload_max_length(kMaxBody);
  http_.set_read_timeout(limits_.requestSeconds, 0);
  http_.set_write_timeout(limits_.requestSeconds, 0);
  http_.set_keep_alive_timeout(limits_.requestSeconds);
  http_.set_keep_alive_max_count(10000);
  Route();
}

void HttpFront::Route() {
  http_.set_pre_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
    requestStart = Clock::now();
    if (LimitedTaskQueue::OverLimit()) {
      res.set_header("Connection", "close");
      Send(res, Reply::Text(503, "too many connections"));
      return httplib::Server::HandlerResponse::Handled;
    }
    if (!rateLimiter_.Admit(req.remote_addr)) {
      Send(res, Reply::Text(429, "too many requests; try again in a minute"));
      return httplib::Server::HandlerResponse::Handled;
    }
    return httplib::Server::HandlerResponse::Unhandled;
  });
  http_.Get("/health", [this](const httplib::Request&, httplib::Response& res) { Send(res, service_.Health()); });
  http_.Post(R"(/[A-Za-z]+)", [this](const httplib::Request& req, httplib::Response& res) {
    if (!LeaderboardService::IsEndpoint(req.path)) {
      Send(res, Reply::Text(404, "no such endpoint"));
    } else if (!IsFormContent(req)) {
      Send(res, Reply::Text(415, "the body must be application/x-www-form-urlencoded"));
    } else {
      const Reply reply = service_.Handle(req.path, req.body);
      logNote = reply.note;
      Send(res, reply);
    }
  });
  http_.set_error_handler([](const httplib::Request&, httplib::Response& res) {
    if (res.body.empty()) {
      const char* text = res.status == 413   ? "the body is larger than 4 KiB"
                         : res.status == 404 ? "no such endpoint"
                                             : "bad request";
      res.set_content(text, "text/plain; charset=utf-8");
    }
  });
  http_.set_logger([this](const httplib::Request& req, const httplib::Response& res) {
    const double ms = requestStart == Clock::time_point{}
                          ? 0.0
                          : std::chrono::duration<double, std::milli>(Clock::now() - requestStart).count();
    char line[200];
    std::snprintf(line, sizeof line, "%.10s %s %d %.2f ms", req.method.c_str(), LoggablePath(req.path).c_str(),
                  res.status, ms);
    std::string text = line;
    if (!logNote.empty()) text += " (" + logNote + ")";
    log_(text);
    requestStart = {};
    logNote.clear();
  });
}

bool HttpFront::Bind(const std::string& host, int port) {
  if (port == 0) {
    port_ = http_.bind_to_any_port(host);
    return port_ > 0;
  }
  port_ = port;
  return http_.bind_to_port(host, port);
}

bool HttpFront::Run() {
  runActive_ = true;
  const bool served = stopRequested_ || http_.listen_after_bind();
  runActive_ = false;
  return served;
}

void HttpFront::Stop() {
  stopRequested_ = true;
  // The server ignores a stop before it listens: wait until it does, or until Run() ended.
  while (runActive_ && !http_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  http_.stop();
}

}  // namespace ng::server
