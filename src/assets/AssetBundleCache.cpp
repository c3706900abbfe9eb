/*
 * Keeps opened bundles in a map that Get fills on demand, going from the map to the download
 * record and then to the file, and that the two removal methods empty, unloading each bundle
 * before its entry is erased.
 */
#include "assets/AssetBundleCache.h"

#include <algorithm>

#include "assets/EncryptedAssetBundle.h"
#include "assets/UserAssetBundleData.h"
#include "util/Constant.h"

namespace Vantor {

std::shared_ptr<engine::AssetBundle> AssetBundleCache::Get(std::string_view name) {
  // A hit returns without consulting the download record.
  if (auto it = _loadedAssetBundles.find(name); it != _loadedAssetBundles.end()) return it->second;
  UserAssetBundleData& record = UserAssetBundleData::Instance();
  if (!record.IsDownloaded(name)) return nullptr;
  auto path = record.GetAssetBundlePath(name);
  if (!path) return nullptr;
  auto opening = EncryptedAssetBundle::Open(*path, name);
  switch (opening.outcome) {
    case EncryptedAssetBundle::Outcome::Opened:
      // Only a successful opening is stored, so a failure is never remembered here.
      _loadedAssetBundles.emplace(std::string(name), opening.inner);
      return opening.inner;
    case EncryptedAssetBundle::Outcome::NoContent:
      return nullptr;
    case EncryptedAssetBundle::Outcome::Unreadable:
      // Dropping the record entry makes later calls stop at the IsDownloaded check.
      record.DeleteDownloadedAssetBundle(name);
      return nullptr;
  }
  return nullptr;
}

void AssetBundleCache::Remove(std::string_view name) {
  auto it = _loadedAssetBundles.find(name);
  if (it == _loadedAssetBundles.end()) return;
  it->second->Unload();
  _loadedAssetBundles.erase(it);
}

void AssetBundleCache::RemoveLoadedAssetBundles() {
  ++removeCount_;
  const auto& persistent = Constant::AssetBundle::PersistentSpriteAtlasList;
  for (auto it = _loadedAssetBundles.begin(); it != _loadedAssetBundles.end();) {
    // Persistent bundles are matched by their whole name and keep both entry and loaded state.
    if (std::find(persistent.begin(), persistent.end(), it->first) != persistent.end()) {
      ++it;
      continue;
    }
    it->second->Unload();
    it = _loadedAssetBundles.erase(it);
  }
}

}  // namespace Vantor
