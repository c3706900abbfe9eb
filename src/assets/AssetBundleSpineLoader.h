#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/skeleton/SkeletonGraphic.h"

namespace Vantor {

// Skeleton data from bundles: each bundle's first skeleton. A graphic whose bundle is missing is
// left without data.
class AssetBundleSpineLoader {
 public:
  static constexpr std::string_view ScenarioCharacterResourceFolder = "Scenes/Scenarios/Characters/";

  static std::shared_ptr<const engine::SkeletonData> GetSkeletonDataAsset(std::string_view name);
  // Bundle "spine_sd_{id}": battle units and the win screen.
  static void LoadSdFromAssetBundle(engine::SkeletonGraphic& skeletonGraphic, int32_t spineId);
  // Bundle "spine_sc_{id}": story characters; without it, the built-in skeleton of that name.
  static void LoadScenarioCharacterFromAssetBundle(engine::SkeletonGraphic& skeletonGraphic, int32_t spineId);
  static void LoadFromAssetBundle(engine::SkeletonGraphic& skeletonGraphic, std::string_view name);
};

}  // namespace Vantor
