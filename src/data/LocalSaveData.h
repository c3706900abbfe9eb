#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"

namespace Vantor {

class LocalSaveDataFileName {
 public:
  enum class Key : std::int32_t { UserData = 1, UserAssetBundleData = 2, DataTableZipFile = 3 };

  static constexpr std::string_view GeneralFileNamePrefix = "ffac";
  static constexpr std::string_view GeneralTmpFileSuffix = "_dFYkh";
  static constexpr std::string_view ExternalAssetFolderName = "EESBNA";

  // The folder of downloaded bundle files, inside the persistent data folder.
  static std::string ExternalAssetPath();
  // "ffac_1" for UserData.
  static std::string GetGeneralFileName(Key key);
  // "ffac_1_dFYkh" for "ffac_1".
  static std::string GetTmpFileName(std::string_view fileName);
};

// Why a save file gave nothing back.
struct SaveFileError {
  enum class Kind {
    Unreadable,  // the file is there but is no container we can open (too short, bad padding)
    Io,          // the file could not be read at all
  };
  Kind kind = Kind::Io;
  std::string message;
  // Where an unreadable file was put aside (see LoadAsByteArray); empty when it stayed in place.
  std::string movedTo;
};

// The encrypted save files in the persistent data folder, one per key. A save writes a temporary
// file, flushes it to the device and renames it over the save file, so the save file holds the
// old or the new content whole.
class LocalSaveData {
 public:
  using Key = LocalSaveDataFileName::Key;
  using Bytes = std::vector<std::uint8_t>;
  template <class T>
  using LoadResult = engine::Result<T, SaveFileError>;

  static constexpr int IterationCount = 30;
  static std::array<int, 5> SwapPositionList();
  // The save-file password; built on every call and never stored or shown.
  static std::string Name();

  // Empty content writes nothing and leaves a stored file as it was.
  static engine::Result<void> Save(std::span<const std::uint8_t> bytes, Key key);
  static engine::Result<void> Save(std::string_view text, Key key);
  static engine::Result<void> Save(std::span<const std::uint8_t> bytes, const std::string& fileName,
                                   const std::string& directory);

  // The content of the key's file; empty (nullopt) when there is no file. A file that is there
  // but cannot be opened is an Unreadable error, and is first moved aside to "ffac_N.unreadable"
  // (then ".unreadable.2", ...), so that nothing saved afterwards overwrites it and a missing
  // file is what the next load sees.
  static LoadResult<std::optional<Bytes>> LoadAsByteArray(Key key);
  // As LoadAsByteArray, as text; the empty text when there is no file.
  static LoadResult<std::string> LoadAsString(Key key);
  // The reading step itself: reports an unreadable file without moving it.
  static LoadResult<std::optional<Bytes>> Load(const std::string& fileName, const std::string& directory);

  static bool Exist(Key key);
  // Deleting a file that is not there does nothing.
  static engine::Result<void> Delete(Key key);
  static engine::Result<void> Delete(const std::string& path);
  static engine::Result<void> CreateSaveDirectory(const std::string& directory);
  // Renames the key's file to the first free "ffac_N.unreadable[.k]" and answers that path.
  static engine::Result<std::string> MoveAside(Key key);
};

}  // namespace Vantor
