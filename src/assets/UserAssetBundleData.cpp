/*
 * Keeps the map from bundle name to hash in step with the files on disk. Loading and saving go
 * through SavedRecord; paths for single bundles are built by FolderOf, which checks the name
 * first. Where both record and files are removed, the record is changed and saved before the files
 * go. A stop in between then leaves stray files, which DeleteUnrecordedFiles can clear, rather
 * than a record of files that are gone.
 */
#include "assets/UserAssetBundleData.h"

#include <filesystem>

#include "assets/AssetUtil.h"
#include "data/SavedRecord.h"

namespace Vantor {
namespace {

namespace fs = std::filesystem;
using Saved = SavedRecord<UserAssetBundleData>;
constexpr std::string_view kRecordName = "UserAssetBundleData";

std::optional<fs::path> FolderOf(std::string_view name) {
  if (!AssetUtil::IsValidAssetBundleName(name)) return std::nullopt;
  return fs::path(LocalSaveDataFileName::ExternalAssetPath()) / name;
}

// symlink_status looks at the link itself, so a link to a directory does not count as one. A
// missing path or a failed query answers false as well.
bool IsRealDirectory(const fs::path& path) {
  std::error_code ignored;
  return fs::symlink_status(path, ignored).type() == fs::file_type::directory;
}

// Deletes the plain files of a bundle folder that keep() refuses. A folder that is a symbolic
// link is not entered, and links inside are not followed: nothing outside is touched.
template <class Keep>
void DeleteFilesIn(const fs::path& folder, Keep keep) {
  if (!IsRealDirectory(folder)) return;
  std::error_code error;
  // The error-code forms of the constructor and of increment do not throw on a file system error;
  // the loop just ends, and the files not yet reached stay.
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    std::error_code ignored;
    if (it->symlink_status(ignored).type() != fs::file_type::regular) continue;
    if (!keep(it->path().filename().string())) fs::remove(it->path(), ignored);
  }
}

}  // namespace

UserAssetBundleData& UserAssetBundleData::Instance() { return Saved::Instance(kRecordName, true); }

const std::optional<SaveFileError>& UserAssetBundleData::LoadFailure() { return Saved::LoadFailure(); }

engine::Result<void> UserAssetBundleData::Save() const { return Saved::Save(*this, kRecordName); }

std::optional<std::string> UserAssetBundleData::GetAssetBundlePath(std::string_view name) const {
  const std::string* hash = _downloadedAssetBundles.Find(name);
  if (hash == nullptr) return std::nullopt;
  return GetAssetBundleFilePath(name, *hash);
}

std::optional<std::string> UserAssetBundleData::GetAssetBundleFilePath(std::string_view name, std::string_view hash) {
  auto folder = FolderOf(name);
  if (!folder || !AssetUtil::IsValidAssetHash(hash)) return std::nullopt;
  return (*folder / hash).string();
}

engine::Result<std::string> UserAssetBundleData::GetOrCreateSavePath(std::string_view name, std::string_view hash) {
  auto path = GetAssetBundleFilePath(name, hash);
  if (!path) return engine::Fail("refused bundle name or hash");
  std::error_code error;
  // FolderOf has a value here, since the path above could not have been built without it. A folder
  // that exists already is no error.
  fs::create_directories(*FolderOf(name), error);
  if (error) return engine::Fail("cannot create the bundle folder: " + error.message());
  return *path;
}

// Insert does not replace: with h1 recorded, adding h2 answers false and h1 stays. A new version
// can be recorded only after the old entry was erased.
bool UserAssetBundleData::AddDownloadedAssetBundle(std::string_view name, std::string_view hash) {
  return _downloadedAssetBundles.Insert(std::string(name), std::string(hash));
}

void UserAssetBundleData::DeleteDownloadedAssetBundle(std::string_view name) {
  // Saves only when an entry was really erased. A failed save does not stop the deletion, and the
  // files go even if the name was not recorded.
  if (_downloadedAssetBundles.Erase(name)) (void)Save();
  auto folder = FolderOf(name);
  if (!folder) return;
  DeleteFilesIn(*folder, [](const std::string&) { return false; });
}

void UserAssetBundleData::DeleteUnrecordedFiles() const {
  const fs::path root = LocalSaveDataFileName::ExternalAssetPath();
  if (!IsRealDirectory(root)) return;
  std::error_code error;
  for (fs::directory_iterator it(root, error), end; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (!AssetUtil::IsValidAssetBundleName(name)) continue;
    const std::string* hash = _downloadedAssetBundles.Find(name);
    // Without a recorded hash every plain file in the folder goes. With h2 recorded, a folder
    // holding h1, h2 and h2.tmp keeps h2 alone. The pointer stays valid because the record does
    // not change during the loop.
    DeleteFilesIn(it->path(), [hash](const std::string& file) { return hash != nullptr && file == *hash; });
  }
}

void UserAssetBundleData::ClearAllDownloadedAssetBundle() {
  AssetUpdatedAt = 0;
  _downloadedAssetBundles.clear();
  (void)Save();
  DeleteAllAsssetBundles();
}

void UserAssetBundleData::DeleteAllAsssetBundles() {
  std::error_code ignored;
  // Errors are dropped, and a folder that does not exist counts as done. GetOrCreateSavePath
  // creates the whole path again when it is next needed.
  fs::remove_all(LocalSaveDataFileName::ExternalAssetPath(), ignored);
}

}  // namespace Vantor
