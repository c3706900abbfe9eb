/*
 * Starts the crash and push services once their dependencies are ready and passes reports on to
 * them. Awake publishes the instance, Start launches the StartServices routine, and the token
 * handler it subscribes fills FcmToken. OnDestroy undoes the subscriptions and the published
 * instance. The static reporting methods go straight to the service and need no instance.
 */
#include "platform/FirebaseManager.h"

#include <stdexcept>
#include <utility>

#include "engine/async/Scheduler.h"
#include "engine/core/App.h"
#include "engine/services/NativePlugin.h"

namespace Vantor {
namespace {

using engine::services::CrashAndPush;

}  // namespace

std::string FirebaseManager::CurrentFcmToken() { return Instance() ? Instance()->FcmToken : std::string(); }

void FirebaseManager::SetCrashlyticsUserId() {
  if (!RegisteredOpenId) throw std::logic_error("FirebaseManager: the program has not installed RegisteredOpenId");
  // Without an open id nothing is sent, so this has to be called again once the device is
  // registered.
  if (std::optional<std::string> openId = RegisteredOpenId()) CrashAndPush::Current().SetUserId(*openId);
}

void FirebaseManager::SendCrashlyticsLog(const std::string& message) { CrashAndPush::Current().Log(message); }

void FirebaseManager::SetCrashlyticsKeyValue(const std::string& key, const std::string& value) {
  CrashAndPush::Current().SetCustomKey(key, value);
}

void FirebaseManager::SendUnfatalException(const std::exception& exception) {
  // Only the what() text reaches the report, not the exception's type.
  CrashAndPush::Current().RecordNonFatal(exception.what());
}

void FirebaseManager::OnTokenReceived(CrashAndPush& /*sender*/, const engine::services::TokenReceivedEvent& tokenEvent) {
  // A later token replaces the earlier one.
  FcmToken = tokenEvent.Token;
}

void FirebaseManager::Awake() { s_instance = engine::Ref<FirebaseManager>(this); }

// A routine of this object: an answer that comes after the object is gone starts nothing.
void FirebaseManager::Start() { engine::StartRoutine(*this, StartServices()); }

void FirebaseManager::OnDestroy() {
  Unsubscribe();
  // If another object has since run Awake, the instance is that one and stays published.
  if (s_instance.Get() == this) s_instance.Reset();
}

engine::Task<> FirebaseManager::StartServices() {
  auto status = co_await CrashAndPush::Current().CheckAndFixDependenciesAsync();
  // IsInitialized() stays false here, and neither subscriptions nor the permission request follow.
  if (status != engine::services::DependencyStatus::Available) co_return;

  _isInitialized = true;
  // RegisteredOpenId has to be installed by now: its absence throws and ends the routine before
  // the token subscription.
  SetCrashlyticsUserId();
  SendCrashlyticsLog("Crash reporting and push messaging initialised");
  CrashAndPush& services = CrashAndPush::Current();
  // The handler captures this, which is why OnDestroy has to unsubscribe it.
  _tokenSubscription = services.SubscribeTokenReceived(
      [this](CrashAndPush& sender, const engine::services::TokenReceivedEvent& e) { OnTokenReceived(sender, e); });
  _messageSubscription =
      services.SubscribeMessageReceived([](CrashAndPush&, const engine::services::MessageReceivedEvent&) {});

  if (engine::App::Platform() == engine::RuntimePlatform::Android) {
    int32_t sdkLevel = 0;
    {
      // The inner scope destroys the native class object before the permission request is made.
      engine::services::NativeClass version(engine::services::NativePlugin::SystemVersionClass);
      sdkLevel = version.GetStaticInt(engine::services::NativePlugin::SdkLevelField);
    }
    // Level 32 asks for nothing; level 33 and above request the permission.
    if (sdkLevel >= NotificationPermissionSdkLevel) {
      engine::services::NativePlugin::Current().RequestPermission(NotificationPermission);
    }
  }
}

void FirebaseManager::Unsubscribe() {
  CrashAndPush& services = CrashAndPush::Current();
  // The exchange empties the member as it hands over the subscription, so a second call, or one
  // before StartServices subscribed, does nothing.
  if (_tokenSubscription) services.UnsubscribeTokenReceived(*std::exchange(_tokenSubscription, std::nullopt));
  if (_messageSubscription) services.UnsubscribeMessageReceived(*std::exchange(_messageSubscription, std::nullopt));
}

}  // namespace Vantor
