#include "tools/game-server/GameServer.h"

// The absolute paths of this build sit in this one file, so that the rest compiles the same in
// any clone.
namespace Vantor::GameServer {

Paths Paths::Default() {
  const std::filesystem::path source = VANTOR_GAME_SERVER_SOURCE_DIR;
  return {source / "fixtures" / "api", source / "fixtures" / "player" / "home.json", VANTOR_GAME_SERVER_BUILT_FIXTURES};
}

}  // namespace Vantor::GameServer
