#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/core/App.h"
#include "engine/testing/EngineFixture.h"

namespace Vantor::testing {

// Points the built-in resources at another folder for its lifetime.
class ResourceRootScope {
 public:
  explicit ResourceRootScope(const std::string& root) {
    if (const char* old = std::getenv("VANTOR_RESOURCES")) old_ = old;
    setenv("VANTOR_RESOURCES", root.c_str(), 1);
  }
  ~ResourceRootScope() {
    if (old_) {
      setenv("VANTOR_RESOURCES", old_->c_str(), 1);
    } else {
      unsetenv("VANTOR_RESOURCES");
    }
  }

 private:
  std::optional<std::string> old_;
};

inline void WriteFile(const std::filesystem::path& path, const std::string& content) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << content;
}

// An engine on a device of the chosen system language.
class TextFixture : public engine::testing::EngineFixture {
 protected:
  void Configure(engine::AppConfig& config) override { config.systemLanguage = language_; }
  engine::SystemLanguage language_ = engine::SystemLanguage::English;
};

}  // namespace Vantor::testing
