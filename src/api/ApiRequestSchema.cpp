/*
 * Fills the two records that gather their own values: the device block from the platform, the
 * engine and the player's language, and the login body from the stored credentials with such a
 * block inside it.
 */
#include "api/ApiRequestSchema.h"

#include "engine/core/App.h"
#include "engine/services/DeviceInfo.h"
#include "player/UserData.h"
#include "text/Language.h"

namespace Vantor::Network::ApiRequestSchema {

// The version is asked for only while an engine exists; without one it goes out as empty text.
Definition::Device::Device(const Text& pushToken)
    : model(engine::services::DeviceInfo::DeviceModel()),
      os_version(engine::services::DeviceInfo::OperatingSystem()),
      application_version(engine::App::Exists() ? engine::App::Version() : std::string()),
      token(pushToken.value_or(std::string())),
      language(std::string(Language::CurrentSuffix())) {}

LoginApi::LoginApi(const UserData& user, const Text& pushToken)
    : open_id(user.OpenId), password(user.Password), device(pushToken) {}

}  // namespace Vantor::Network::ApiRequestSchema
