#include "platform/net/http_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>

namespace ng {

struct HttpClient::Transfer {
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  std::shared_ptr<HttpRequest> request;
  std::string body;
  size_t maxBodyBytes = 0;
  bool tooLarge = false;
  char errorText[CURL_ERROR_SIZE] = {};

  // Keeps the answer up to the cap; past it the transfer is aborted.
  static size_t KeepBody(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    if (transfer->body.size() + bytes > transfer->maxBodyBytes) {
      transfer->tooLarge = true;
      return 0;
    }
    transfer->body.append(data, bytes);
    return bytes;
  }

  ~Transfer() {
    if (easy) curl_easy_cleanup(easy);
    curl_slist_free_all(headers);
  }
};

namespace {

CURLM* Multi(void* multi) { return static_cast<CURLM*>(multi); }

void InitCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

HttpClient::HttpClient(HttpLimits limits) : limits_(limits) {
  InitCurlOnce();
  multi_ = curl_multi_init();
}

HttpClient::~HttpClient() {
  for (auto& transfer : transfers_) {
    curl_multi_remove_handle(Multi(multi_), transfer->easy);
    transfer->request->error_ = "cancelled";
    transfer->request->done_ = true;
  }
  transfers_.clear();
  if (multi_) curl_multi_cleanup(Multi(multi_));
}

std::shared_ptr<HttpRequest> HttpClient::Post(const std::string& url, std::string formBody) {
  auto request = std::make_shared<HttpRequest>();
  request->url_ = url;
  auto transfer = std::make_unique<Transfer>();
  transfer->request = request;
  transfer->maxBodyBytes = limits_.maxBodyBytes;
  transfer->easy = curl_easy_init();
  if (!multi_ || !transfer->easy) {
    request->error_ = "the HTTP client could not be set up";
    request->done_ = true;
    return request;
  }
  CURL* easy = transfer->easy;
  transfer->headers = curl_slist_append(nullptr, "Content-Type: application/x-www-form-urlencoded");
  // No "Expect: 100-continue" round trip for larger bodies.
  transfer->headers = curl_slist_append(transfer->headers, "Expect:");
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(formBody.size()));
  curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, formBody.c_str());
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
  // Time-outs without SIGALRM, which would hit any thread of the game.
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, limits_.connectTimeoutMs);
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, limits_.totalTimeoutMs);
  curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits_.maxBodyBytes));
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Transfer::KeepBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText);
  curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
  if (curl_multi_add_handle(Multi(multi_), easy) != CURLM_OK) {
    request->error_ = "the HTTP client refused the transfer";
    request->done_ = true;
    return request;
  }
  transfers_.push_back(std::move(transfer));
  return request;
}

void HttpClient::Poll() {
  if (transfers_.empty()) return;
  int running = 0;
  curl_multi_perform(Multi(multi_), &running);
  int queued = 0;
  while (CURLMsg* message = curl_multi_info_read(Multi(multi_), &queued)) {
    if (message->msg != CURLMSG_DONE) continue;
    Transfer* transfer = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
    const CURLcode code = message->data.result;
    curl_multi_remove_handle(Multi(multi_), message->easy_handle);
    Finish(*transfer, code);
    transfers_.erase(std::find_if(transfers_.begin(), transfers_.end(),
                                  [transfer](const auto& t) { return t.get() == transfer; }));
  }
}

void HttpClient::Finish(Transfer& transfer, int curlCode) {
  HttpRequest& request = *transfer.request;
  curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &request.status_);
  const auto code = static_cast<CURLcode>(curlCode);
  if (transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
    request.error_ = "the answer is larger than " + std::to_string(transfer.maxBodyBytes) + " bytes";
  } else if (code != CURLE_OK) {
    request.error_ = transfer.errorText[0] ? transfer.errorText : curl_easy_strerror(code);
  } else if (request.status_ < 200 || request.status_ >= 300) {
    request.error_ = "HTTP " + std::to_string(request.status_);
  } else {
    request.body_ = std::move(transfer.body);
  }
  request.done_ = true;
}

}  // namespace ng
