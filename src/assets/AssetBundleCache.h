#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/AssetBundle.h"
#include "util/GenericSingleton.h"

namespace Vantor {

// The loaded asset bundles by name: a downloaded bundle is opened and its content decrypted when
// it is first asked for, and kept until the next scene change or download run, except the
// persistent sprite-atlas bundles, which stay for the process.
class AssetBundleCache : public GenericSingleton<AssetBundleCache> {
 public:
  // The inner bundle of that name, loading it first if needed; null when it is not downloaded
  // or cannot be opened. A file that is missing, is no bundle or whose content does not decrypt
  // or open is deleted with its record entry, so that the next check fetches it again; one whose
  // content asset is missing or empty stays, and is tried again by the next Get.
  std::shared_ptr<engine::AssetBundle> Get(std::string_view name);
  // The asset of that name and type from the bundle of that name; null when either is missing.
  template <class T>
  typename engine::AssetTraits<T>::Ptr LoadAsset(std::string_view bundleName, std::string_view assetName) {
    auto bundle = Get(bundleName);
    return bundle ? bundle->LoadAsset<T>(assetName) : nullptr;
  }
  // Unloads the bundle (assets loaded from it stay usable) and forgets it.
  void Remove(std::string_view name);
  // Removes every loaded bundle except the persistent sprite-atlas bundles.
  void RemoveLoadedAssetBundles();

  bool IsLoaded(std::string_view name) const { return _loadedAssetBundles.contains(name); }
  // How often RemoveLoadedAssetBundles ran, for the scene loader's tests.
  int RemoveCount() const { return removeCount_; }

 private:
  friend class GenericSingleton<AssetBundleCache>;
  AssetBundleCache() = default;

  std::map<std::string, std::shared_ptr<engine::AssetBundle>, std::less<>> _loadedAssetBundles;
  int removeCount_ = 0;
};

}  // namespace Vantor
