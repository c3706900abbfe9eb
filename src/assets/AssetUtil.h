#pragma once

#include <string_view>
#include <vector>

#include "assets/DownloadAssetBundleInfo.h"
#include "network/ApiResponseSchema.h"

namespace Vantor {

class AssetUtil {
 public:
  // Bundle names and hashes come from the server and become folder and file names and parts of
  // addresses: a name is letters, digits, "_", "." and "-", not empty and without "..". A hash
  // follows the same rule but may be empty (a server key with one "-").
  static bool IsValidAssetBundleName(std::string_view name);
  static bool IsValidAssetHash(std::string_view hash);

  // The bundles of the server's list that must be fetched, in the server's order: those whose
  // recorded hash differs (none when the name is not recorded). A name listed twice counts once,
  // at its last entry. Empty when asset is null. Refused names stay in the list: a download run
  // counts them as failures.
  static std::vector<DownloadAssetBundleInfo> CalcRequiredDownloadList(
      const Network::ApiResponseSchema::Definition::Asset* asset);

  // The list with each name kept at its last entry only.
  static std::vector<DownloadAssetBundleInfo> KeepLastOfEachName(std::vector<DownloadAssetBundleInfo> list);
};

}  // namespace Vantor
