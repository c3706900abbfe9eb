/*
 * Splits a server key into bundle name and hash once, at construction; validity and address are
 * worked out on demand from those two parts.
 */
#include "assets/DownloadAssetBundleInfo.h"

#include "assets/AssetUtil.h"
#include "network/UrlManager.h"

namespace Vantor {

DownloadAssetBundleInfo::DownloadAssetBundleInfo(const Network::ApiResponseSchema::Definition::AssetMetadata& metadata)
    : DownloadAssetBundleInfo(metadata.key.value_or(""), metadata.size) {}

DownloadAssetBundleInfo::DownloadAssetBundleInfo(std::string fileName, int64_t size)
    : FileName(std::move(fileName)), Size(size) {
  // "chara-1f-9" gives the name "chara" and the hash "1f", while "chara-1f" gives the name alone.
  // A key without "-" leaves both empty, and IsValid then refuses it for its name.
  const std::size_t first = FileName.find('-');
  if (first == std::string::npos) return;
  AssetBundleName = FileName.substr(0, first);
  const std::size_t second = FileName.find('-', first + 1);
  if (second != std::string::npos) AssetHash = FileName.substr(first + 1, second - first - 1);
}

bool DownloadAssetBundleInfo::IsValid() const {
  return AssetUtil::IsValidAssetBundleName(AssetBundleName) && AssetUtil::IsValidAssetHash(AssetHash);
}

std::optional<std::string> DownloadAssetBundleInfo::AssetBundleUri() const {
  if (!IsValid()) return std::nullopt;
  return UrlManager::AssetBundleUri(AssetBundleName, AssetHash);
}

}  // namespace Vantor
