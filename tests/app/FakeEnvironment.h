#pragma once

#include <functional>
#include <map>
#include <string>

#include "util/Settings.h"

namespace Vantor::testing {

using Environment = std::map<std::string, std::string>;

// A getenv that finds only the variables of env; env must outlive it.
inline std::function<const char*(const char*)> GetenvOf(const Environment& env) {
  return [&env](const char* name) -> const char* {
    auto it = env.find(name);
    return it == env.end() ? nullptr : it->second.c_str();
  };
}

// The settings that the variables of env make.
inline Settings SettingsWith(const Environment& env) { return Settings::FromEnvironment(GetenvOf(env)); }

}  // namespace Vantor::testing
