#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Result.h"
#include "text/TextTable.h"
#include "util/GenericSingleton.h"

namespace engine::zip {
class ZipReader;
}

namespace Vantor {

// The text table: text key to the text in the current language. Filled from the built-in
// essential texts and, over them, from the text files of the master-data archive.
// Texts carry placeholders written "${name}", filled with Replace.
//
// Text sources are UTF-8 JSON of the shape {"data": {"key": "text", ...}}; every top-level
// member must be such an object, and a text may be null (the key then shows itself).
class LocalizedString : public GenericSingleton<LocalizedString> {
 public:
  static constexpr std::string_view DataKey = "data";

  // The text of the key; the key itself when the table lacks it or holds null for it.
  static std::string Get(std::string_view key);
  static bool HasKey(std::string_view key);

  // Every "${key}" in input replaced by the value, left to right, taken literally: neither
  // the key nor the value is a pattern, so "$", "\" or "(" in either comes out as written.
  static std::string Replace(std::string_view input, std::string_view key, std::string_view value);
  static std::string Replace(std::string_view input, std::string_view key, std::int32_t value);
  // The value with exactly `digits` decimals (a point, rounded half away from zero); a
  // negative count counts as 0.
  static std::string Replace(std::string_view input, std::string_view key, float value, int digits);
  static std::string ReplaceWithKey(std::string_view textKey, std::string_view key, std::string_view value);
  static std::string ReplaceWithKey(std::string_view textKey, std::string_view key, std::int32_t value);
  static std::string ReplaceWithKey(std::string_view textKey, std::string_view key, float value, int digits);

  // Empties the table and loads the essential texts of the current language. Fails only
  // when the built-in resource is missing or malformed (a broken install).
  engine::Result<void> Reset();
  // Reset, then merges the master-data archive's text files of the current language: entries
  // whose file name (the folders aside) matches "^text_.*_" + suffix + ".json$", in the
  // archive's directory order. Archive texts replace essential ones; of two files holding a
  // key, the later one wins. An entry that cannot be read, or that is no text source, stops
  // the load with its error; what was merged before it stays.
  engine::Result<void> LoadFromZipArchive(const engine::zip::ZipReader& archive);

  std::size_t Count() const { return _data.size(); }

 private:
  friend class GenericSingleton<LocalizedString>;
  LocalizedString() = default;

  engine::Result<void> LoadEssentialText(std::string_view suffix);

  TextTable _data;
};

}  // namespace Vantor
