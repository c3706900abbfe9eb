#pragma once

namespace Vantor {

// The routes of the shared navigation that open the features' scenes (NavigationRoutes::Install).
void InstallNavigationRoutes();

}  // namespace Vantor
