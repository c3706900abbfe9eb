/*
 * Compares a server's bundle list with the hashes recorded in UserAssetBundleData and answers with
 * the entries that differ. The list is converted, reduced to one entry for a name and only then
 * filtered, so a superseded entry never reaches the comparison. The name and hash checks stand
 * apart from that path and look at characters alone.
 */
#include "assets/AssetUtil.h"

#include <set>

#include "assets/UserAssetBundleData.h"

namespace Vantor {
namespace {

// Empty text passes, so the name check tests for it separately. Slashes fail as characters; the
// last test refuses "." and also double dots inside a word, as in "a..b".
bool IsPlainText(std::string_view text) {
  for (char c : text) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                    c == '.' || c == '-';
    if (!ok) return false;
  }
  return text.find("..") == std::string_view::npos && text != ".";
}

}  // namespace

bool AssetUtil::IsValidAssetBundleName(std::string_view name) { return !name.empty() && IsPlainText(name); }

bool AssetUtil::IsValidAssetHash(std::string_view hash) { return IsPlainText(hash); }

// Walking backwards makes the first insert of a name its last entry, and the result is then turned
// round. From a1, b1, a2 it collects a2, b1 and returns b1, a2.
std::vector<DownloadAssetBundleInfo> AssetUtil::KeepLastOfEachName(std::vector<DownloadAssetBundleInfo> list) {
  std::set<std::string, std::less<>> seen;
  std::vector<DownloadAssetBundleInfo> kept;
  for (auto it = list.rbegin(); it != list.rend(); ++it) {
    if (seen.insert(it->AssetBundleName).second) kept.push_back(std::move(*it));
  }
  return {std::make_move_iterator(kept.rbegin()), std::make_move_iterator(kept.rend())};
}

std::vector<DownloadAssetBundleInfo> AssetUtil::CalcRequiredDownloadList(
    const Network::ApiResponseSchema::Definition::Asset* asset) {
  if (asset == nullptr || !asset->values) return {};
  std::vector<DownloadAssetBundleInfo> all;
  all.reserve(asset->values->size());
  for (const auto& metadata : *asset->values) all.emplace_back(metadata);
  const auto& recorded = UserAssetBundleData::Instance().DownloadedAssetBundles();
  std::vector<DownloadAssetBundleInfo> required;
  for (auto& info : KeepLastOfEachName(std::move(all))) {
    const std::string* hash = recorded.Find(info.AssetBundleName);
    if (hash == nullptr || *hash != info.AssetHash) required.push_back(std::move(info));
  }
  return required;
}

}  // namespace Vantor
