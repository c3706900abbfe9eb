/*
 * Drives a FirebaseManager through its start, its token updates and its destruction, and reads the
 * outcome from recording doubles of the crash-and-push service and the native plugin. The fixture
 * installs both doubles before it loads the scene, so they are in place before a test calls
 * Create. A test sets the player data and the dependency status first, creates the manager, then
 * calls Step so that the check can answer. The static reporting functions are also exercised with
 * no manager at all, and a derived fixture repeats the setup as Android for the permission
 * request.
 */
#include "platform/FirebaseManager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/services/CrashAndPush.h"
#include "engine/services/NativePlugin.h"
#include "engine/testing/EngineFixture.h"
#include "player/UserData.h"

namespace Vantor {
namespace {

using engine::services::DependencyStatus;
using engine::services::RecordingCrashAndPush;
using engine::services::RecordingNativePlugin;

class FirebaseManagerTest : public engine::testing::EngineFixture {
 protected:
  // The platform comes from a member, so a derived fixture only has to change the value in its
  // constructor, which runs before SetUp.
  void Configure(engine::AppConfig& config) override { config.platform = platform_; }
  void SetUp() override {
    EngineFixture::SetUp();
    services_ = &engine::services::Install<RecordingCrashAndPush>();
    plugin_ = &engine::services::Install<RecordingNativePlugin>();
    LoadEmptyScene();
  }

  FirebaseManager& Create() {
    auto& object = engine::GameObject::Create("FirebaseManager");
    // The object outlives scene loads, so a test that wants the manager gone has to destroy it
    // itself.
    engine::DontDestroyOnLoad(object);
    return object.AddComponent<FirebaseManager>();
  }

  engine::RuntimePlatform platform_ = engine::RuntimePlatform::LinuxPlayer;
  RecordingCrashAndPush* services_ = nullptr;
  RecordingNativePlugin* plugin_ = nullptr;
};

TEST_F(FirebaseManagerTest, AvailableServicesStartWithTheUserIdALogLineAndTheToken) {
  // Both fields are needed: with an OpenId but no Password the start sends no user id.
  UserData::Instance().OpenId = "open-1";
  UserData::Instance().Password = "secret";
  FirebaseManager& manager = Create();
  EXPECT_EQ(FirebaseManager::Instance(), &manager);
  EXPECT_EQ(FirebaseManager::CurrentFcmToken(), "") << "registration sends the empty text before a token comes";

  Step(3);
  EXPECT_TRUE(manager.IsInitialized());
  EXPECT_EQ(services_->dependencyChecks(), 1);
  EXPECT_EQ(services_->userId(), "open-1");
  EXPECT_EQ(services_->logs().size(), 1u);
  EXPECT_EQ(services_->tokenSubscriberCount(), 1u);
  EXPECT_EQ(services_->messageSubscriberCount(), 1u);
  EXPECT_TRUE(plugin_->permissionRequests().empty()) << "the permission is asked on Android only";

  services_->DeliverToken("token-a");
  services_->DeliverMessage({"sender", {}});
  EXPECT_EQ(manager.FcmToken, "token-a");
  services_->DeliverToken("token-b");
  EXPECT_EQ(FirebaseManager::CurrentFcmToken(), "token-b");

  // The Step after Destroy lets the removal run before the instance and the subscriber counts are
  // read.
  engine::Destroy(manager.gameObject());
  Step();
  EXPECT_EQ(FirebaseManager::Instance(), nullptr);
  EXPECT_EQ(services_->tokenSubscriberCount(), 0u);
  EXPECT_EQ(services_->messageSubscriberCount(), 0u);
}

TEST_F(FirebaseManagerTest, UnavailableServicesStartNothing) {
  UserData::Instance().OpenId = "open-1";
  UserData::Instance().Password = "secret";
  services_->SetDependencyStatus(DependencyStatus::Unavailable);
  FirebaseManager& manager = Create();
  Step(3);
  EXPECT_FALSE(manager.IsInitialized());
  EXPECT_FALSE(services_->userId().has_value());
  EXPECT_TRUE(services_->logs().empty());
  EXPECT_EQ(services_->tokenSubscriberCount(), 0u);
  // With no subscriber the delivered token reaches nobody, so the manager's text stays empty.
  services_->DeliverToken("token-a");
  EXPECT_EQ(manager.FcmToken, "");
}

TEST_F(FirebaseManagerTest, AnUnregisteredDeviceGivesNoUserId) {
  UserData::Instance().OpenId = "open-1";  // no password yet
  Create();
  Step(3);
  EXPECT_FALSE(services_->userId().has_value());
  UserData::Instance().Password = "secret";
  // The id is read from UserData at the time of the call, so the manager need not be created again
  // once the password is there.
  FirebaseManager::SetCrashlyticsUserId();  // as the title flow does after registering
  EXPECT_EQ(services_->userId(), "open-1");
}

TEST_F(FirebaseManagerTest, AManagerGoneBeforeTheAnswerStartsNothing) {
  // No status means the check has not answered yet, which keeps the manager waiting while it is
  // destroyed. The answer set afterwards must find nothing left to start.
  services_->SetDependencyStatus(std::nullopt);
  FirebaseManager& manager = Create();
  Step(2);
  engine::Destroy(manager.gameObject());
  Step();
  services_->SetDependencyStatus(DependencyStatus::Available);
  Step(3);
  EXPECT_TRUE(services_->logs().empty());
  EXPECT_EQ(services_->tokenSubscriberCount(), 0u);
  // Work resumed on the destroyed manager could also show up as a reported exception, so that list
  // is checked too.
  EXPECT_TRUE(reportedExceptions().empty());
}

TEST_F(FirebaseManagerTest, ReportsGoToTheCrashServiceWithoutAManager) {
  FirebaseManager::SendCrashlyticsLog("line");
  FirebaseManager::SetCrashlyticsKeyValue("scene", "Home");
  // A second value under the same key replaces the first.
  FirebaseManager::SetCrashlyticsKeyValue("scene", "Battle");
  FirebaseManager::SendUnfatalException(std::runtime_error("repeated card id 5"));
  EXPECT_EQ(services_->logs(), (std::vector<std::string>{"line"}));
  EXPECT_EQ(services_->customKeys().at("scene"), "Battle");
  EXPECT_EQ(services_->nonFatalReports(), (std::vector<std::string>{"repeated card id 5"}));
}

class FirebaseManagerOnAndroidTest : public FirebaseManagerTest {
 protected:
  FirebaseManagerOnAndroidTest() { platform_ = engine::RuntimePlatform::Android; }
};

TEST_F(FirebaseManagerOnAndroidTest, NotificationPermissionIsAskedFromSdkLevel33) {
  struct Case {
    int32_t sdk;
    size_t requests;
  };
  // Android has had this runtime permission since SDK level 33, so 33 and 32 are the two sides of
  // the boundary.
  for (const Case& c : {Case{33, 1}, Case{34, 1}, Case{32, 0}, Case{26, 0}}) {
    // A new recorder for each case starts with no requests; otherwise the request from 33 would
    // still be counted at 34.
    plugin_ = &engine::services::Install<RecordingNativePlugin>();
    plugin_->SetSdkLevel(c.sdk);
    FirebaseManager& manager = Create();
    Step(3);
    // The count builds the expected list: 1 gives one permission name, 0 gives an empty list.
    EXPECT_EQ(plugin_->permissionRequests(),
              std::vector<std::string>(c.requests, "android.permission.POST_NOTIFICATIONS"))
        << c.sdk;
    EXPECT_EQ(plugin_->openHandleCount(), 0u);
    engine::Destroy(manager.gameObject());
    Step();
  }
}

TEST_F(FirebaseManagerOnAndroidTest, AnUnavailableServiceNeverAsksThePermission) {
  services_->SetDependencyStatus(DependencyStatus::Unavailable);
  Create();
  Step(3);
  EXPECT_TRUE(plugin_->permissionRequests().empty());
}

}  // namespace
}  // namespace Vantor
