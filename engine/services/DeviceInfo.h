#pragma once

#include <string>

namespace engine::services {

// The device's own description texts, as the platform reports them. The stand-in answers
// what this machine reports; tests and the platform layer may replace them.
class DeviceInfo {
 public:
  static const std::string& DeviceModel();
  // The operating system's name and version.
  static const std::string& OperatingSystem();
  static void Set(std::string deviceModel, std::string operatingSystem);
  // Back to what this machine reports.
  static void Reset();
};

}  // namespace engine::services
