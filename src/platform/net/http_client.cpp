/*
 * Takes each request from Post to done. Until the network module is in, requests queue in waiting_
 * while a worker loads it; Poll then picks up the result, creates the transport and starts the
 * queue. From there transfers_ pairs transport ids with requests, and Poll matches ended outcomes
 * to them by id. If the module is unusable, the queued requests and all later ones fail with the
 * same text. Only Load runs off the calling thread, and it touches no members.
 */
#include "platform/net/http_client.h"

#include <dlfcn.h>

#include <algorithm>
#include <chrono>

#include "platform/core/module_path.h"
#include "platform/core/player_notices.h"

namespace ng {

HttpClient::HttpClient(HttpLimits limits, std::string modulePath)
    : limits_(limits), modulePath_(modulePath.empty() ? ModulePath(kHttpModule) : std::move(modulePath)) {}

// The transport goes first, ending its transfers before their requests are marked. A load still
// running is waited for when loading_ is destroyed, as its future comes from std::async.
HttpClient::~HttpClient() {
  transport_.reset();
  for (auto& waiting : waiting_) Fail(*waiting.request, "cancelled");
  for (auto& [id, request] : transfers_) Fail(*request, "cancelled");
}

HttpClient::Module HttpClient::Load(const std::string& path) {
  // Never closed: libcurl's global state and resolver threads outlive any one client.
  void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) return {nullptr, std::string("cannot load the network module: ") + ::dlerror()};
  auto create = reinterpret_cast<CreateHttpTransport>(::dlsym(handle, kCreateHttpTransportSymbol));
  if (!create) {
    return {nullptr, "cannot load the network module: " + path + " has no " + kCreateHttpTransportSymbol};
  }
  return {create, {}};
}

std::shared_ptr<HttpRequest> HttpClient::Post(const std::string& url, std::string formBody) {
  auto request = std::make_shared<HttpRequest>();
  request->url_ = url;
  if (!unusable_.empty()) {
    Fail(*request, unusable_);
  } else if (transport_) {
    Start(request, formBody, limits_);
  } else {
    waiting_.push_back({request, std::move(formBody), limits_});
    // dlopen of libcurl and its libraries takes milliseconds: not on a frame.
    if (!loading_.valid()) loading_ = std::async(std::launch::async, Load, modulePath_);
  }
  return request;
}

void HttpClient::TakeModule() {
  Module module = loading_.get();
  // The factory may itself return null, which counts as unusable just like a failed load.
  if (module.create) transport_.reset(module.create());
  if (!transport_) {
    unusable_ = module.create ? "the HTTP client could not be set up" : module.error;
    PlayerNotices::Post(unusable_);
  }
  std::vector<Waiting> waiting = std::move(waiting_);
  waiting_.clear();
  for (Waiting& w : waiting) {
    if (transport_) {
      // Uses the limits stored at Post, so a later SetLimits does not change a queued request.
      Start(w.request, w.formBody, w.limits);
    } else {
      Fail(*w.request, unusable_);
    }
  }
}

void HttpClient::Start(const std::shared_ptr<HttpRequest>& request, const std::string& formBody,
                       const HttpLimits& limits) {
  std::string error;
  const uint64_t id = transport_->Start(request->url_, formBody, limits, error);
  if (id == 0) {
    Fail(*request, error);
    return;
  }
  transfers_.emplace_back(id, request);
}

void HttpClient::Poll() {
  // A zero wait only asks whether the load has ended, so the frame is not held up.
  if (loading_.valid() && loading_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) TakeModule();
  if (transfers_.empty()) return;
  std::vector<HttpOutcome> ended;
  transport_->Poll(ended);
  for (HttpOutcome& outcome : ended) {
    const auto it = std::find_if(transfers_.begin(), transfers_.end(),
                                 [&outcome](const auto& transfer) { return transfer.first == outcome.id; });
    Finish(*it->second, outcome);
    transfers_.erase(it);
  }
}

void HttpClient::Fail(HttpRequest& request, std::string error) {
  request.error_ = std::move(error);
  request.done_ = true;
}

// A transport error wins over the status, so an oversized 200 answer still fails. Otherwise 200 to
// 299 succeeds, while 404 gives "HTTP 404" and its body is dropped.
void HttpClient::Finish(HttpRequest& request, HttpOutcome& outcome) {
  request.status_ = outcome.status;
  if (!outcome.error.empty()) {
    request.error_ = std::move(outcome.error);
  } else if (outcome.status < 200 || outcome.status >= 300) {
    request.error_ = "HTTP " + std::to_string(outcome.status);
  } else {
    request.body_ = std::move(outcome.body);
  }
  request.done_ = true;
}

}  // namespace ng
