/*
 * Builds the support address from the player's language, id and device, and opens a web page as a
 * child scene by filling that scene's model.
 */
#include "menu/SupportPage.h"

#include <utility>

#include "engine/core/App.h"
#include "engine/services/DeviceInfo.h"
#include "framework/NavigationRoutes.h"
#include "framework/SceneName.h"
#include "menu/WebViewModel.h"
#include "network/QueryString.h"
#include "network/UrlManager.h"
#include "player/UserData.h"
#include "text/LocalizedString.h"

namespace Vantor {

std::string SupportPageUrl() {
  // Android sends 2 and every other platform sends 1, so a desktop run also reports 1.
  const int osType = engine::App::Platform() == engine::RuntimePlatform::Android ? 2 : 1;
  // The open id is the server's own and goes as it is.
  return UrlManager::LocalizedCustomerSupport(UserData::CurrentLanguageSuffix()) +
         "?user_id=" + UserData::Instance().OpenId +
         "&terminal_model_name=" + EscapeQueryValue(engine::services::DeviceInfo::DeviceModel()) +
         "&os_type=" + std::to_string(osType) +
         "&os_version=" + EscapeQueryValue(engine::services::DeviceInfo::OperatingSystem()) +
         "&app_version=" + EscapeQueryValue(engine::App::Version());
}

void AddWebViewScene(const std::string& titleKey, std::string url) {
  // The title text is looked up when the scene is requested, not when its model is filled. Both
  // strings live in the filler, so the caller's own may go away at once.
  Route::AddChildScene(SceneName::WebView,
                       Route::Filling<WebViewModel>([title = LocalizedString::Get(titleKey),
                                                     url = std::move(url)](WebViewModel& web) { web.InitInfo(title, url); }));
}

}  // namespace Vantor
