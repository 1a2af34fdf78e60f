// HTTP POSTs. Nothing here waits: Post starts a transfer and returns, and
// Poll (once per frame, from App::Step) moves every transfer on as far as its
// sockets allow and hands out finished results. The transfers run in the
// network module (see http_transport.h), loaded on a worker the first time a
// request is posted; requests posted meanwhile start once it is in. A
// routine waits for one like this:
//
//   std::shared_ptr<HttpRequest> request = App::current()->http().Post(url, form);
//   auto arrived = [request] { return request->isDone(); };
//   co_await WaitUntil(arrived);
#pragma once

#include <cstddef>
#include <cstdint>
#include <future>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/net/http_transport.h"

namespace ng {

// One transfer's outcome. Its fields stay empty until isDone().
class HttpRequest {
 public:
  const std::string& url() const { return url_; }
  bool isDone() const { return done_; }
  // Done with a 2xx answer.
  bool succeeded() const { return done_ && error_.empty(); }
  // The answer's status; 0 when none arrived.
  long status() const { return status_; }
  // The answer's bytes (empty on failure).
  const std::string& body() const { return body_; }
  // Why the request failed, one line: the network error, "HTTP <status>" or
  // "cannot load the network module: <reason>".
  const std::string& error() const { return error_; }

 private:
  friend class HttpClient;
  std::string url_;
  bool done_ = false;
  long status_ = 0;
  std::string body_;
  std::string error_;
};

class HttpClient {
 public:
  // `modulePath` names the network module; empty for the one shipped with
  // the game (see ModulePath).
  explicit HttpClient(HttpLimits limits = {}, std::string modulePath = {});
  // Ends the transfers still going; their requests finish as cancelled.
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // Starts POSTing `formBody` (already form-encoded) to `url`; returns at once.
  std::shared_ptr<HttpRequest> Post(const std::string& url, std::string formBody);
  // Moves every transfer on without blocking and finishes those that ended.
  void Poll();
  // Requests posted and not yet finished, those waiting for the module too.
  size_t inFlight() const { return waiting_.size() + transfers_.size(); }
  // Applies to transfers started from now on.
  void SetLimits(const HttpLimits& limits) { limits_ = limits; }
  const HttpLimits& limits() const { return limits_; }

 private:
  // What loading the module gave: its factory, or why there is none.
  struct Module {
    CreateHttpTransport create = nullptr;
    std::string error;
  };
  // A request posted before the module was in.
  struct Waiting {
    std::shared_ptr<HttpRequest> request;
    std::string formBody;
    HttpLimits limits;
  };
  static Module Load(const std::string& path);
  void TakeModule();
  void Start(const std::shared_ptr<HttpRequest>& request, const std::string& formBody, const HttpLimits& limits);
  static void Fail(HttpRequest& request, std::string error);
  static void Finish(HttpRequest& request, HttpOutcome& outcome);

  HttpLimits limits_;
  std::string modulePath_;
  std::future<Module> loading_;
  std::unique_ptr<HttpTransport> transport_;
  std::string unusable_;  // set when the module failed: every request fails with it
  std::vector<Waiting> waiting_;
  std::vector<std::pair<uint64_t, std::shared_ptr<HttpRequest>>> transfers_;
};

}  // namespace ng
