#include "assets/AssetBundleCache.h"

namespace Vantor {

// No bundle is loaded before the bundle loaders exist; the count lets callers see the release.
void AssetBundleCache::RemoveLoadedAssetBundles() { ++removeCount_; }

}  // namespace Vantor
