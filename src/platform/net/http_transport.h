// The transfers under HttpClient. They live in the network module
// (libnovagates_http.so, on libcurl), which HttpClient loads on its first
// request, so that runs which never go online start without libcurl and
// its TLS, Kerberos and LDAP libraries. Only standard types cross between
// the two; the module needs nothing of the engine.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace ng {

// Bounds on one transfer, so a server that is down, slow or flooding costs
// nothing but a failed request.
struct HttpLimits {
  long connectTimeoutMs = 5000;
  long totalTimeoutMs = 15000;
  size_t maxBodyBytes = size_t{1} << 20;
};

// How one transfer ended.
struct HttpOutcome {
  uint64_t id = 0;
  long status = 0;     // the answer's status; 0 when none arrived
  std::string body;    // the answer's bytes
  std::string error;   // the network's reason, one line; empty when an answer arrived
};

class HttpTransport {
 public:
  // Ends the transfers still going, reporting none of them.
  virtual ~HttpTransport() = default;
  // Starts POSTing `formBody` (form-encoded) to `url` and returns its id
  // (never 0) at once; 0 with `error` set when it cannot start.
  virtual uint64_t Start(const std::string& url, const std::string& formBody, const HttpLimits& limits,
                         std::string& error) = 0;
  // Moves every transfer on without blocking and appends those that ended.
  virtual void Poll(std::vector<HttpOutcome>& ended) = 0;
};

inline constexpr const char* kHttpModule = "libnovagates_http.so";
// The module's one export: a new transport, or null when libcurl fails to set up.
inline constexpr const char* kCreateHttpTransportSymbol = "NovaGatesCreateHttpTransport";
using CreateHttpTransport = HttpTransport* (*)();

}  // namespace ng
