#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/Time.h"

namespace engine::testing {

// Boots the engine headless with a fake clock and a fresh persistent folder, and
// collects the exceptions that reach the engine's boundary.
class EngineFixture : public ::testing::Test {
 protected:
  EngineFixture();
  ~EngineFixture() override;

  // Override to change the configuration before the engine starts.
  virtual void Configure(AppConfig& /*config*/) {}
  void SetUp() override;
  void TearDown() override;

  // Runs n frames of dt unscaled seconds each.
  void Step(int n = 1, double dt = 1.0 / 60.0);
  // Runs frames until pred holds or maxFrames have run; answers whether it held.
  bool StepUntil(const std::function<bool()>& pred, int maxFrames = 600, double dt = 1.0 / 60.0);
  // For waits on real time (the network): runs frames of dt, sleeping a millisecond of
  // real time between them, until pred holds or timeoutSeconds of real time have passed.
  bool StepUntilReal(const std::function<bool()>& pred, double timeoutSeconds = 5.0, double dt = 1.0 / 60.0);
  // Loads a scene with nothing in it, for objects made in place, and runs the frame that
  // finishes the load.
  void LoadEmptyScene();

  App& app() { return *app_; }
  FakeClock& clock() { return clock_; }
  const std::string& persistentPath() const { return persistentPath_; }
  const std::vector<std::string>& reportedExceptions() const { return *reported_; }

 private:
  FakeClock clock_;
  std::string persistentPath_;
  std::unique_ptr<App> app_;
  std::shared_ptr<std::vector<std::string>> reported_ = std::make_shared<std::vector<std::string>>();
};

// The whole content of the file; empty when it cannot be read.
std::string ReadFile(const std::filesystem::path& path);

// A fresh, empty temporary folder that is removed with the object.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace engine::testing
