/*
 * Connects low-level code to the overlay, player data and routes by filling hooks at run time, and
 * reports whether they are all filled.
 */
#include "app/GameHooks.h"

#include <memory>
#include <optional>
#include <string>

#include "api/ApiRequest.h"
#include "app/Overlay.h"
#include "app/Routes.h"
#include "decks/DeckSelectRoutes.h"
#include "framework/GlobalCanvas.h"
#include "framework/NavigationRoutes.h"
#include "platform/FirebaseManager.h"
#include "player/UserData.h"

namespace Vantor {

void InstallGameHooks() {
  // The blocker lasts as long as a copy of the returned pointer is held.
  ApiRequest::HoldInputBlocker = [] { return std::make_shared<BlockerScope>(); };
  FirebaseManager::RegisteredOpenId = []() -> std::optional<std::string> {
    // User data is read at each call, so a later registration is picked up.
    const UserData& user = UserData::Instance();
    if (!user.IsValidUser()) return std::nullopt;
    return user.OpenId;
  };
  InstallOverlayFeaturePopups();
  InstallNavigationRoutes();
  InstallDeckSelectRoutes();
}

bool GameHooksInstalled() {
  return ApiRequest::HoldInputBlocker && FirebaseManager::RegisteredOpenId && GlobalCanvas::FeaturePopups() &&
         NavigationRoutes::Installed() && DeckSelectRoutes::Installed();
}

}  // namespace Vantor
