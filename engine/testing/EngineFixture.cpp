/*
 * Gives each test its own engine: SetUp makes a temporary folder, lets Configure adjust the
 * settings and starts the App, and TearDown undoes this in reverse. The Step family drives frames
 * by hand, moving the fake clock and the App by the same dt. TempDir and ReadFile serve tests that
 * need files of their own.
 */
#include "engine/testing/EngineFixture.h"

#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "engine/core/Exceptions.h"
#include "engine/core/Scene.h"

namespace engine::testing {

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TempDir::TempDir() {
  std::string tmpl = (std::filesystem::temp_directory_path() / "vantor-test-XXXXXX").string();
  if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
  path_ = tmpl;
}

TempDir::~TempDir() {
  // The error_code overload reports failure without throwing, which a destructor must not do.
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

EngineFixture::EngineFixture() = default;
EngineFixture::~EngineFixture() = default;

void EngineFixture::SetUp() {
  std::string tmpl = (std::filesystem::temp_directory_path() / "vantor-data-XXXXXX").string();
  if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
  persistentPath_ = tmpl;
  AppConfig config;
  config.persistentDataPath = persistentPath_;
  config.clock = &clock_;
  config.headless = true;
  // Runs after the defaults are filled in, so an override can replace any of them.
  Configure(config);
  // The sink captures the shared list and not the fixture, so it holds no pointer into the test
  // object.
  auto reported = reported_;
  SetExceptionSink([reported](const std::string& what, const std::string& where) {
    reported->push_back(where + ": " + what);
  });
  app_ = std::make_unique<App>(config);
}

void EngineFixture::TearDown() {
  // The App goes first, while the scene registry, the exception sink and its folder still exist.
  app_.reset();
  SceneRegistry::Clear();
  SetExceptionSink(nullptr);
  std::error_code ec;
  std::filesystem::remove_all(persistentPath_, ec);
}

void EngineFixture::Step(int n, double dt) {
  for (int i = 0; i < n; ++i) {
    clock_.Advance(dt);
    app_->Tick(dt);
  }
}

bool EngineFixture::StepUntil(const std::function<bool()>& pred, int maxFrames, double dt) {
  for (int i = 0; i < maxFrames; ++i) {
    if (pred()) return true;
    Step(1, dt);
  }
  // Checks once more, because the last frame may have made pred true; with maxFrames 0 this is the
  // only check.
  return pred();
}

bool EngineFixture::StepUntilReal(const std::function<bool()>& pred, double timeoutSeconds, double dt) {
  using Clock = std::chrono::steady_clock;
  const auto deadline =
      Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(timeoutSeconds));
  while (!pred()) {
    if (Clock::now() >= deadline) return false;
    Step(1, dt);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

void EngineFixture::LoadEmptyScene() {
  SceneRegistry::Register("Empty", [](Scene&) {});
  SceneManager::LoadSceneAsync("Empty").Forget();
  Step();
}

}  // namespace engine::testing
