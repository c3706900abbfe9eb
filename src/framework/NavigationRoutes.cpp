/*
 * Holds the one set of routes in force and the small helpers that routes are built from. Install
 * has to come before Current; the scene helpers pass their callback on to SceneLoader.
 */
#include "framework/NavigationRoutes.h"

#include "player/UserData.h"

namespace Vantor {

namespace {
// The local static is created on first use, so it is ready even for a call made while other
// globals are still being initialised.
std::unique_ptr<NavigationRoutes>& InstalledRoutes() {
  static std::unique_ptr<NavigationRoutes> routes;
  return routes;
}
}  // namespace

// The previous routes are destroyed here, so a reference from Current is good only until the next
// Install.
void NavigationRoutes::Install(std::unique_ptr<NavigationRoutes> routes) { InstalledRoutes() = std::move(routes); }

bool NavigationRoutes::Installed() { return InstalledRoutes() != nullptr; }

NavigationRoutes& NavigationRoutes::Current() {
  if (!InstalledRoutes()) throw std::logic_error("NavigationRoutes: the program has not installed the routes");
  return *InstalledRoutes();
}

namespace Route {

void AddChildScene(const std::string& sceneName, SceneLoader::TransitionCallback onTransitionFinished) {
  SceneLoader::Instance().TransitionScene(sceneName, std::move(onTransitionFinished), engine::LoadSceneMode::Additive);
}

void LoadSceneAlone(const std::string& sceneName, SceneLoader::TransitionCallback onTransitionFinished) {
  SceneLoader::Instance().TransitionScene(sceneName, std::move(onTransitionFinished));
}

bool IsTutorialCompleted() { return UserData::Instance().TutorialData.IsTutorialCompleted; }

}  // namespace Route

}  // namespace Vantor
