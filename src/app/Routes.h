#pragma once

#include <memory>

namespace Vantor {

// The routes of the shared navigation that open the features' scenes (NavigationRoutes::Install).
void InstallNavigationRoutes();
// The scenes the deck screen opens above its own layer (DeckSelectRoutes::Install).
void InstallDeckSelectRoutes();
class DeckSelectRoutes;
std::unique_ptr<DeckSelectRoutes> MakeDeckSelectRoutes();

}  // namespace Vantor
