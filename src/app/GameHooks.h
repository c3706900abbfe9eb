#pragma once

namespace Vantor {

// Where lower code reaches higher code at run time, it goes through a hook that this sets, so
// that nothing below includes what is above it:
// - ApiRequest::HoldInputBlocker: a server call raises the overlay's input blocker;
// - FirebaseManager::RegisteredOpenId: the crash reports name the registered player;
// - GlobalCanvas::InstallFeaturePopups: the overlay opens the features' popups;
// - NavigationRoutes::Install: the shared navigation opens the features' scenes.
// Launch calls it first; so does every test binary of the game before its first test.
void InstallGameHooks();

// Whether every hook above is set.
bool GameHooksInstalled();

}  // namespace Vantor
