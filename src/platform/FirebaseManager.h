#pragma once

#include <exception>
#include <functional>
#include <optional>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/services/CrashAndPush.h"

namespace Vantor {

// The persistent object that starts the crash-reporting and push-messaging services and keeps
// the device's push token. The reports are sent whether or not the services could start; a
// device without them simply drops them.
class FirebaseManager : public engine::Component {
 public:
  static constexpr const char* NotificationPermission = "android.permission.POST_NOTIFICATIONS";
  // The first system version that asks the player before showing notifications.
  static constexpr int32_t NotificationPermissionSdkLevel = 33;

  static FirebaseManager* Instance() { return s_instance.Get(); }

  // The push token; empty until the messaging service delivers one.
  std::string FcmToken;
  // The token of the one instance, or the empty text without one.
  static std::string CurrentFcmToken();

  // Gives the crash reports the player's open id once the device is registered.
  static void SetCrashlyticsUserId();
  // The player's open id once the device is registered, none before. The player state sits above
  // the platform services, so the program sets this at start-up (InstallGameHooks); without it,
  // SetCrashlyticsUserId throws std::logic_error.
  static inline std::function<std::optional<std::string>()> RegisteredOpenId;
  static void SendCrashlyticsLog(const std::string& message);
  static void SetCrashlyticsKeyValue(const std::string& key, const std::string& value);
  static void SendUnfatalException(const std::exception& exception);

  bool IsInitialized() const { return _isInitialized; }

  virtual void OnTokenReceived(engine::services::CrashAndPush& sender,
                               const engine::services::TokenReceivedEvent& tokenEvent);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Task<> StartServices();
  void Unsubscribe();

  static inline engine::Ref<FirebaseManager> s_instance;
  bool _isInitialized = false;
  std::optional<engine::services::CrashAndPush::Subscription> _tokenSubscription;
  std::optional<engine::services::CrashAndPush::Subscription> _messageSubscription;
};

}  // namespace Vantor
