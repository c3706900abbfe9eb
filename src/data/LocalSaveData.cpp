/*
 * Stores local saves as encrypted files, one per key, in the persistent data folder. Save encrypts
 * the bytes and hands the container to SaveFileIo with a target and a temporary path; Load reads
 * and decrypts with the same password, iteration count and swap positions, so these have to match
 * between the two. Results carry failures back to the caller, and a save that cannot be decrypted
 * is renamed before the error is returned.
 */
#include "data/LocalSaveData.h"

#include <filesystem>

#include "data/CryptoUtil.h"
#include "data/SaveFileIo.h"
#include "engine/core/App.h"
#include "util/Settings.h"

namespace Vantor {

namespace fs = std::filesystem;

namespace {

std::string Join(const std::string& directory, std::string_view name) { return (fs::path(directory) / name).string(); }

std::string PathOf(LocalSaveDataFileName::Key key) {
  return Join(engine::App::PersistentDataPath(), LocalSaveDataFileName::GetGeneralFileName(key));
}

}  // namespace

std::string LocalSaveDataFileName::ExternalAssetPath() {
  return Join(engine::App::PersistentDataPath(), ExternalAssetFolderName);
}

std::string LocalSaveDataFileName::GetGeneralFileName(Key key) {
  // The number of the key is part of the file name, so renumbering the enumerators would make
  // existing saves load under another key or not at all.
  return std::string(GeneralFileNamePrefix) + "_" + std::to_string(static_cast<std::int32_t>(key));
}

std::string LocalSaveDataFileName::GetTmpFileName(std::string_view fileName) {
  return std::string(fileName) + std::string(GeneralTmpFileSuffix);
}

std::array<int, 5> LocalSaveData::SwapPositionList() { return Settings::Current().saveSwapPositions; }

std::string LocalSaveData::Name() { return CryptoUtil::BuildPassword(Settings::Current().savePassword); }

engine::Result<void> LocalSaveData::Save(std::span<const std::uint8_t> bytes, Key key) {
  // Empty input, including empty text, succeeds without writing, so an earlier save under this key
  // stays in place.
  if (bytes.empty()) return {};
  return Save(bytes, LocalSaveDataFileName::GetGeneralFileName(key), engine::App::PersistentDataPath());
}

engine::Result<void> LocalSaveData::Save(std::string_view text, Key key) {
  return Save(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), key);
}

engine::Result<void> LocalSaveData::Save(std::span<const std::uint8_t> bytes, const std::string& fileName,
                                         const std::string& directory) {
  if (auto made = CreateSaveDirectory(directory); !made) return made;
  auto positions = SwapPositionList();
  // Encryption finishes before SaveFileIo is given the file, so a failure here leaves the existing
  // save untouched.
  auto container = CryptoUtil::Encrypt(bytes, Name(), IterationCount, positions);
  if (!container) return engine::Fail(container.error());
  return SaveFileIo::WriteReplacing(Join(directory, fileName), Join(directory, LocalSaveDataFileName::GetTmpFileName(fileName)),
                                    *container);
}

LocalSaveData::LoadResult<std::optional<LocalSaveData::Bytes>> LocalSaveData::Load(const std::string& fileName,
                                                                                 const std::string& directory) {
  std::string path = Join(directory, fileName);
  auto raw = SaveFileIo::ReadWhole(path);
  if (!raw) return engine::Fail(SaveFileError{SaveFileError::Kind::Io, raw.error(), {}});
  // Nothing to read is a success with an empty optional, distinct from both the Io and the
  // Unreadable error.
  if (!raw->has_value()) return std::optional<Bytes>();
  auto positions = SwapPositionList();
  auto content = CryptoUtil::Decrypt(**raw, Name(), IterationCount, positions);
  if (!content) {
    return engine::Fail(SaveFileError{SaveFileError::Kind::Unreadable, fileName + " is unreadable: " + content.error(), {}});
  }
  return std::optional<Bytes>(std::move(*content));
}

LocalSaveData::LoadResult<std::optional<LocalSaveData::Bytes>> LocalSaveData::LoadAsByteArray(Key key) {
  auto loaded = Load(LocalSaveDataFileName::GetGeneralFileName(key), engine::App::PersistentDataPath());
  // Only content that failed to decrypt is moved aside. After a read error the file stays where it
  // is, so a later attempt can still load it.
  if (loaded || loaded.error().kind != SaveFileError::Kind::Unreadable) return loaded;
  SaveFileError error = loaded.error();
  auto moved = MoveAside(key);
  if (moved) {
    error.movedTo = *moved;
  } else {
    // A failed move does not hide the first error: the kind stays Unreadable, movedTo is not set
    // and the reason is added to the message.
    error.message += "; " + moved.error();
  }
  return engine::Fail(std::move(error));
}

LocalSaveData::LoadResult<std::string> LocalSaveData::LoadAsString(Key key) {
  auto bytes = LoadAsByteArray(key);
  if (!bytes) return engine::Fail(bytes.error());
  // A missing save and an empty one both come back as an empty string; callers that must tell them
  // apart can use Exist or LoadAsByteArray.
  if (!bytes->has_value()) return std::string();
  return std::string((*bytes)->begin(), (*bytes)->end());
}

bool LocalSaveData::Exist(Key key) {
  std::error_code ec;
  // The error_code overload makes a failed query answer false instead of throwing; a folder of
  // that name is false too.
  return fs::is_regular_file(PathOf(key), ec);
}

engine::Result<void> LocalSaveData::Delete(Key key) { return Delete(PathOf(key)); }

engine::Result<void> LocalSaveData::Delete(const std::string& path) {
  std::error_code ec;
  // Removing a file that does not exist sets no error, so deleting twice succeeds.
  fs::remove(path, ec);
  if (ec) return engine::Fail("cannot delete " + path + ": " + ec.message());
  return {};
}

engine::Result<void> LocalSaveData::CreateSaveDirectory(const std::string& directory) {
  return SaveFileIo::CreatePrivateFolder(directory);
}

engine::Result<std::string> LocalSaveData::MoveAside(Key key) {
  std::string path = PathOf(key);
  std::string aside = path + ".unreadable";
  std::error_code ec;
  // Looks for a free name so that files put aside earlier are kept: first ".unreadable", then
  // ".unreadable.2" up to ".unreadable.1000". If the existence check itself fails it returns
  // false, the loop ends, and the rename below reports any problem.
  for (int n = 2; fs::exists(aside, ec); ++n) {
    if (n > 1000) return engine::Fail("no free name to put " + path + " aside");
    aside = path + ".unreadable." + std::to_string(n);
  }
  fs::rename(path, aside, ec);
  if (ec) return engine::Fail("cannot put " + path + " aside: " + ec.message());
  return aside;
}

}  // namespace Vantor
