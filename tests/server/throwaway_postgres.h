// A PostgreSQL cluster of its own in a temporary folder, on a loopback port,
// for the tests and the load generator; stopped and removed on destruction.
// PostgreSQL refuses to run as root, so under root it runs as "nobody".
#pragma once

#include <memory>
#include <string>

namespace ng::test {

class ThrowawayPostgres {
 public:
  // Starts a cluster; none, with the reason in `whyNot`, when the binaries are missing or it fails.
  // `durable` keeps fsync on (for honest benchmark figures); tests leave it off.
  static std::unique_ptr<ThrowawayPostgres> Start(bool durable, std::string& whyNot);
  ~ThrowawayPostgres();
  ThrowawayPostgres(const ThrowawayPostgres&) = delete;
  ThrowawayPostgres& operator=(const ThrowawayPostgres&) = delete;

  // Creates the empty database `name` (letters, digits and '_') and returns its URL.
  std::string NewDatabase(const std::string& name);
  int port() const { return port_; }

 private:
  ThrowawayPostgres(std::string folder, int port) : folder_(std::move(folder)), port_(port) {}
  std::string Url(const std::string& database) const;

  std::string folder_;
  int port_;
};

}  // namespace ng::test
