#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/services/Service.h"

namespace engine::services {

class RecordingAttribution;

// The install-attribution service: named events, each with optional values, reported to the
// marketing side.
class Attribution {
 public:
  using StandIn = RecordingAttribution;
  using Values = std::map<std::string, std::string>;
  virtual ~Attribution() = default;
  virtual void SendEvent(const std::string& eventName, const Values& values) = 0;

  static Attribution& Current() { return Service<Attribution>::Current(); }
};

// Stand-in that records every event it is sent.
class RecordingAttribution : public Attribution {
 public:
  using Interface = Attribution;
  struct Event {
    std::string name;
    Values values;
    bool operator==(const Event&) const = default;
  };
  void SendEvent(const std::string& eventName, const Values& values) override {
    events_.push_back({eventName, values});
  }
  const std::vector<Event>& events() const { return events_; }

 private:
  std::vector<Event> events_;
};

}  // namespace engine::services
