#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/Boot.h"
#include "data/LocalSaveData.h"
#include "engine/core/App.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/json/Json.h"
#include "engine/json/Value.h"
#include "engine/services/CrashAndPush.h"
#include "engine/services/LocalNotifications.h"
#include "engine/services/Service.h"
#include "engine/testing/EngineFixture.h"
#include "framework/SceneLoader.h"
#include "title/Title.h"

namespace Vantor::testing {

// What a launch runs on: the installed version and the device's language.
struct Device {
  std::string version = "1.0.0";
  engine::SystemLanguage language = engine::SystemLanguage::English;
};

// One device across launches: engines started and stopped on the same persistent folder, as the
// application is started again and again.
class DeviceFixture : public ::testing::Test {
 protected:
  using Key = LocalSaveDataFileName::Key;
  static constexpr double kFrame = 1.0 / 60.0;

  void TearDown() override {
    PowerOff();
    engine::SceneRegistry::Clear();
    engine::SetExceptionSink(nullptr);
  }

  // An engine on the device's folder, without the application: for preparing saved files.
  void PowerOn(const Device& device = {}) {
    PowerOff();
    engine::AppConfig config;
    config.persistentDataPath = folder_->path();
    config.clock = &clock_;
    config.headless = true;
    config.version = device.version;
    config.systemLanguage = device.language;
    app_ = std::make_unique<engine::App>(config);
    crash_ = &engine::services::Install<engine::services::RecordingCrashAndPush>();
    notifications_ = &engine::services::Install<engine::services::RecordingNotificationScheduler>();
  }
  // The application's launch and its first frame, at whose end the first scene has loaded.
  void LaunchApp(const Device& device = {}) {
    PowerOn(device);
    Launch();
    Step();
  }
  void PowerOff() {
    app_.reset();
    crash_ = nullptr;
    notifications_ = nullptr;
  }
  // A device that has never run the application.
  void NewDevice() {
    PowerOff();
    folder_.emplace();
  }

  void Step(int n = 1, double dt = kFrame) {
    for (int i = 0; i < n; ++i) {
      clock_.Advance(dt);
      app_->Tick(dt);
    }
  }
  bool StepUntil(const std::function<bool()>& pred, int maxFrames = 600) {
    for (int i = 0; i < maxFrames && !pred(); ++i) Step();
    return pred();
  }
  static TitlePresenter* StartedTitle() {
    engine::Scene* scene = engine::SceneManager::GetSceneByName("Title");
    auto* presenter = SceneLoader::GetRootComponent<TitlePresenter>(scene);
    return presenter && presenter->GetModel() ? presenter : nullptr;
  }
  // Through the splash until the title screen has started.
  void RunToTitle() { ASSERT_TRUE(StepUntil([] { return StartedTitle() != nullptr; })); }

  std::filesystem::path PathOf(Key key) const {
    return std::filesystem::path(folder_->path()) / LocalSaveDataFileName::GetGeneralFileName(key);
  }
  static void WriteSave(Key key, std::string_view text) { ASSERT_TRUE(LocalSaveData::Save(text, key)); }
  // Bytes in place of the encrypted container.
  void WriteRaw(Key key, std::string_view bytes) const {
    std::ofstream(PathOf(key), std::ios::binary) << bytes;
  }
  // The saved record of the key as JSON; null when nothing is saved.
  static engine::json::Value Stored(Key key) {
    auto text = LocalSaveData::LoadAsString(key);
    EXPECT_TRUE(text) << text.error().message;
    if (!text || text->empty()) return {};
    auto value = engine::json::Read<engine::json::Value>(*text);
    EXPECT_TRUE(value.ok()) << *text;
    return value.ok() ? *value : engine::json::Value();
  }
  static std::string StoredText(Key key, std::string_view member) {
    const engine::json::Value stored = Stored(key);
    const engine::json::Value* value = stored.Find(member);
    return value && value->IsString() ? value->AsString() : "<none>";
  }
  static int64_t StoredNumber(Key key, std::string_view member) {
    const engine::json::Value stored = Stored(key);
    const engine::json::Value* value = stored.Find(member);
    return value && value->IsInteger() ? value->AsInt64() : -1;
  }

  const std::string& folder() const { return folder_->path(); }
  engine::services::RecordingCrashAndPush& crash() { return *crash_; }
  engine::services::RecordingNotificationScheduler& notifications() { return *notifications_; }

 private:
  std::optional<engine::testing::TempDir> folder_{std::in_place};
  engine::FakeClock clock_;
  std::unique_ptr<engine::App> app_;
  engine::services::RecordingCrashAndPush* crash_ = nullptr;
  engine::services::RecordingNotificationScheduler* notifications_ = nullptr;
};

}  // namespace Vantor::testing
