#pragma once

#include <string>
#include <vector>

#include "framework/GenericSingleton.h"

namespace Vantor {

// The loaded asset bundles. The bundle loaders fill it; scene changes empty it except for
// the persistent sprite atlases.
class AssetBundleCache : public GenericSingleton<AssetBundleCache> {
 public:
  // Unloads every loaded bundle except the persistent sprite-atlas bundles.
  void RemoveLoadedAssetBundles();
  int RemoveCount() const { return removeCount_; }

 private:
  friend class GenericSingleton<AssetBundleCache>;
  AssetBundleCache() = default;
  int removeCount_ = 0;
};

}  // namespace Vantor
