#pragma once

#include <functional>

#include "engine/async/Task.h"

namespace engine {

// Loaded assets that caches may drop once nothing references them any more.
class Resources {
 public:
  // A cache registers how it drops unreferenced assets; answers an id for removal.
  static int AddUnusedAssetReleaser(std::function<void()> release);
  static void RemoveUnusedAssetReleaser(int id);
  // Drops every unreferenced asset; finishes on the next frame, as the release takes time.
  static Task<> UnloadUnusedAssets();
};

}  // namespace engine
