/*
 * Turns an id into a bundle name, takes the skeleton from that bundle through AssetBundleCache and
 * hands it to the graphic through SpineExtension. Only story characters have a second source.
 */
#include "assets/AssetBundleSpineLoader.h"

#include "assets/AssetBundleCache.h"
#include "engine/assets/BuiltinResources.h"
#include "util/SpineExtension.h"

namespace Vantor {

std::shared_ptr<const engine::SkeletonData> AssetBundleSpineLoader::GetSkeletonDataAsset(std::string_view name) {
  auto bundle = AssetBundleCache::Instance().Get(name);
  return bundle ? bundle->LoadFirstAsset<engine::SkeletonData>() : nullptr;
}

void AssetBundleSpineLoader::LoadSdFromAssetBundle(engine::SkeletonGraphic& skeletonGraphic, int32_t spineId) {
  LoadFromAssetBundle(skeletonGraphic, "spine_sd_" + std::to_string(spineId));
}

void AssetBundleSpineLoader::LoadScenarioCharacterFromAssetBundle(engine::SkeletonGraphic& skeletonGraphic,
                                                                  int32_t spineId) {
  const std::string name = "spine_sc_" + std::to_string(spineId);
  auto data = GetSkeletonDataAsset(name);
  if (!data) {
    // The resource path repeats the name as folder and file prefix: id 12 gives
    // "Scenes/Scenarios/Characters/spine_sc_12/spine_sc_12_SkeletonData".
    data = engine::BuiltinResources::LoadSkeletonData(std::string(ScenarioCharacterResourceFolder) + name + "/" +
                                                      name + "_SkeletonData");
  }
  SpineExtension::ChangeSkeletonDataAsset(skeletonGraphic, std::move(data));
}

void AssetBundleSpineLoader::LoadFromAssetBundle(engine::SkeletonGraphic& skeletonGraphic, std::string_view name) {
  // A null result is passed on as well, so the graphic doesn't keep its previous skeleton when the
  // bundle is missing.
  SpineExtension::ChangeSkeletonDataAsset(skeletonGraphic, GetSkeletonDataAsset(name));
}

}  // namespace Vantor
