/*
 * Answers the model and system texts from one process-wide cache, which Set fills directly and
 * which otherwise fills itself on the first read, also after a Reset. The references handed out
 * point into that cache, so don't keep them across Set or Reset.
 */
#include "engine/services/DeviceInfo.h"

#include <sys/utsname.h>

#include <fstream>
#include <optional>
#include <utility>

namespace engine::services {
namespace {

struct Strings {
  std::string model;
  std::string system;
};

Strings Detect() {
  Strings s;
  utsname name{};
  const bool haveName = uname(&name) == 0;
  std::ifstream product("/sys/class/dmi/id/product_name");
  // A missing or unreadable file leaves the model empty, and the machine name from uname, such as
  // x86_64, is used below.
  std::getline(product, s.model);
  while (!s.model.empty() && (s.model.back() == ' ' || s.model.back() == '\r')) s.model.pop_back();
  if (s.model.empty()) s.model = haveName ? name.machine : "unknown";
  s.system = haveName ? std::string(name.sysname) + " " + name.release : "Linux";
  return s;
}

std::optional<Strings>& Current() {
  static std::optional<Strings> current;
  return current;
}

const Strings& Get() {
  auto& current = Current();
  if (!current) current = Detect();
  return *current;
}

}  // namespace

const std::string& DeviceInfo::DeviceModel() { return Get().model; }
const std::string& DeviceInfo::OperatingSystem() { return Get().system; }

void DeviceInfo::Set(std::string deviceModel, std::string operatingSystem) {
  Current() = Strings{std::move(deviceModel), std::move(operatingSystem)};
}

void DeviceInfo::Reset() { Current().reset(); }

}  // namespace engine::services
