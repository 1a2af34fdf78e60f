// The analytics service. "local" appends one JSON object a line to a file in
// the data folder; nothing leaves the machine.
#pragma once

#include <string>

#include "platform/io/json.h"

namespace ng::services {

class AnalyticsService {
 public:
  virtual ~AnalyticsService() = default;
  // Starts a session under the application key and channel; false if refused.
  virtual bool Start(const std::string& appKey, const std::string& channel) = 0;
  // Records `event` with its `fields` (an object) once started.
  virtual void Event(const std::string& event, Json fields) = 0;
};

// Analytics switched off: records nothing.
class NoAnalytics final : public AnalyticsService {
 public:
  bool Start(const std::string&, const std::string&) override { return false; }
  void Event(const std::string&, Json) override {}
};

class LocalAnalytics final : public AnalyticsService {
 public:
  // Events go to the JSON-lines file `path` (its folder is made on demand).
  explicit LocalAnalytics(std::string path) : path_(std::move(path)) {}
  bool Start(const std::string& appKey, const std::string& channel) override;
  void Event(const std::string& event, Json fields) override;

 private:
  void Append(const Json& line);

  std::string path_, appKey_;
  bool started_ = false, warned_ = false;
};

// True for an application key of 24 hexadecimal digits.
bool IsAnalyticsAppKey(const std::string& key);

}  // namespace ng::services
