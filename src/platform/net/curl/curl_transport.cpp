// The network module: HttpTransport on libcurl's multi interface.
#include <curl/curl.h>

#include <algorithm>
#include <memory>
#include <mutex>

#include "platform/net/http_transport.h"

namespace ng {
namespace {

// One POST from Start to its outcome. It lives on the heap so that its address stays put: libcurl
// holds raw pointers to it and to errorText.
struct Transfer {
  uint64_t id = 0;
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  std::string body;
  size_t maxBodyBytes = 0;
  // Tells an abort by KeepBody apart from other write failures, which libcurl reports with the
  // same code.
  bool tooLarge = false;
  char errorText[CURL_ERROR_SIZE] = {};

  // Keeps the answer up to the cap; past it the transfer is aborted.
  static size_t KeepBody(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    // An answer of exactly the cap passes. With the default cap of 1048576, 1048000 bytes held
    // plus 1000 new ones make 1049000, so the transfer ends.
    if (transfer->body.size() + bytes > transfer->maxBodyBytes) {
      transfer->tooLarge = true;
      // Any count other than `bytes` makes libcurl stop the transfer with a write error.
      return 0;
    }
    transfer->body.append(data, bytes);
    return bytes;
  }

  // The handle goes before the list, because libcurl uses the header list without copying it.
  ~Transfer() {
    if (easy) curl_easy_cleanup(easy);
    curl_slist_free_all(headers);
  }
};

class CurlTransport final : public HttpTransport {
 public:
  explicit CurlTransport(CURLM* multi) : multi_(multi) {}

  // Handles leave the multi handle first, then clear() frees them, and the multi handle goes last.
  ~CurlTransport() override {
    for (auto& transfer : transfers_) curl_multi_remove_handle(multi_, transfer->easy);
    transfers_.clear();
    curl_multi_cleanup(multi_);
  }

  uint64_t Start(const std::string& url, const std::string& formBody, const HttpLimits& limits,
                 std::string& error) override {
    auto transfer = std::make_unique<Transfer>();
    // Counts from 1, leaving 0 to mean failure; a start that fails later still uses up its number.
    transfer->id = ++lastId_;
    transfer->maxBodyBytes = limits.maxBodyBytes;
    transfer->easy = curl_easy_init();
    if (!transfer->easy) {
      error = "the HTTP client could not be set up";
      return 0;
    }
    CURL* easy = transfer->easy;
    transfer->headers = curl_slist_append(nullptr, "Content-Type: application/x-www-form-urlencoded");
    // No "Expect: 100-continue" round trip for larger bodies.
    transfer->headers = curl_slist_append(transfer->headers, "Expect:");
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // The size must be set before the copy: libcurl copies that many bytes, where it would
    // otherwise stop at the first zero byte. The copy lets `formBody` go once Start returns.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(formBody.size()));
    curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, formBody.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
    // Time-outs without SIGALRM, which would hit any thread of the game.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, limits.connectTimeoutMs);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, limits.totalTimeoutMs);
    // Refuses an answer whose announced length is over the cap before its body is read; KeepBody
    // covers lengths not announced.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBodyBytes));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Transfer::KeepBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
    if (curl_multi_add_handle(multi_, easy) != CURLM_OK) {
      error = "the HTTP client refused the transfer";
      return 0;
    }
    transfers_.push_back(std::move(transfer));
    return lastId_;
  }

  void Poll(std::vector<HttpOutcome>& ended) override {
    if (transfers_.empty()) return;
    int running = 0;
    curl_multi_perform(multi_, &running);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
      if (message->msg != CURLMSG_DONE) continue;
      Transfer* transfer = nullptr;
      curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
      // Read before the handle is removed, since removal invalidates `message`.
      const CURLcode code = message->data.result;
      curl_multi_remove_handle(multi_, message->easy_handle);
      // The outcome is built before the erase, which destroys the transfer and its easy handle.
      ended.push_back(Outcome(*transfer, code));
      transfers_.erase(std::find_if(transfers_.begin(), transfers_.end(),
                                    [transfer](const auto& t) { return t.get() == transfer; }));
    }
  }

 private:
  // The size check comes first so that KeepBody's abort gets its own text instead of a general
  // write error. An answer such as 404 is CURLE_OK here and keeps its body; HttpClient turns it
  // into a failure.
  static HttpOutcome Outcome(Transfer& transfer, CURLcode code) {
    HttpOutcome outcome;
    outcome.id = transfer.id;
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &outcome.status);
    if (transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
      outcome.error = "the answer is larger than " + std::to_string(transfer.maxBodyBytes) + " bytes";
    } else if (code != CURLE_OK) {
      outcome.error = transfer.errorText[0] ? transfer.errorText : curl_easy_strerror(code);
    } else {
      outcome.body = std::move(transfer.body);
    }
    return outcome;
  }

  CURLM* multi_;
  uint64_t lastId_ = 0;
  std::vector<std::unique_ptr<Transfer>> transfers_;
};

}  // namespace
}  // namespace ng

// The result of the one global set-up is kept, so after a failure every later call returns null as
// well. C linkage keeps the name plain for dlsym, and the caller owns the transport.
extern "C" __attribute__((visibility("default"))) ng::HttpTransport* NovaGatesCreateHttpTransport() {
  static std::once_flag once;
  static CURLcode initialised = CURLE_FAILED_INIT;
  std::call_once(once, [] { initialised = curl_global_init(CURL_GLOBAL_DEFAULT); });
  if (initialised != CURLE_OK) return nullptr;
  CURLM* multi = curl_multi_init();
  return multi ? new ng::CurlTransport(multi) : nullptr;
}
