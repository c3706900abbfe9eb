#include "engine/assets/Resources.h"

#include <map>

#include "engine/async/Scheduler.h"

namespace engine {
namespace {
std::map<int, std::function<void()>>& Releasers() {
  static std::map<int, std::function<void()>> releasers;
  return releasers;
}
int g_nextId = 1;
}  // namespace

int Resources::AddUnusedAssetReleaser(std::function<void()> release) {
  Releasers()[g_nextId] = std::move(release);
  return g_nextId++;
}

void Resources::RemoveUnusedAssetReleaser(int id) { Releasers().erase(id); }

Task<> Resources::UnloadUnusedAssets() {
  auto copy = Releasers();
  for (auto& [id, release] : copy) release();
  co_await NextFrame();
}

}  // namespace engine
