// A request the server turns down: the HTTP status and the plain-text reason
// the client gets.
#pragma once

#include <stdexcept>
#include <string>

namespace ng::server {

class RequestError : public std::runtime_error {
 public:
  RequestError(int status, const std::string& message) : std::runtime_error(message), status_(status) {}
  int status() const { return status_; }

 private:
  int status_;
};

// A 400 Bad Request with `message`.
inline RequestError BadRequest(const std::string& message) { return RequestError(400, message); }

}  // namespace ng::server
