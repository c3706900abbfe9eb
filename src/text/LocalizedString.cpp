/*
 * Keeps the text table filled and turns keys into display texts. Loading runs in layers: Reset
 * empties the table and merges the essential texts, then the archive's files are merged over them
 * in one batch. The static lookups and the ReplaceWithKey overloads read that same table through
 * the singleton, while Replace itself works only on the strings it is given.
 */
#include "text/LocalizedString.h"

#include <algorithm>

#include "engine/assets/BuiltinResources.h"
#include "engine/json/Json.h"
#include "engine/regex/Regex.h"
#include "engine/zip/Zip.h"
#include "text/Language.h"
#include "util/Format.h"

namespace Vantor {
namespace {

// A merge's failure, told with the source it came from.
engine::Result<void> Named(engine::json::Result<void> merged, std::string_view source) {
  if (!merged) return engine::Fail(std::string(source) + ": " + merged.error().Message());
  return {};
}

}  // namespace

// Find gives nothing both for a missing key and for one holding null, so both fall back to the
// key.
std::string LocalizedString::Get(std::string_view key) {
  std::optional<std::string_view> text = Instance()._data.Find(key);
  return std::string(text ? *text : key);
}

// Also true for a key that holds null, for which Get still returns the key itself.
bool LocalizedString::HasKey(std::string_view key) { return Instance()._data.Contains(key); }

std::string LocalizedString::Replace(std::string_view input, std::string_view key, std::string_view value) {
  std::string placeholder;
  placeholder.reserve(key.size() + 3);
  placeholder.append("${").append(key).append("}");
  std::string out;
  out.reserve(input.size());
  std::size_t from = 0;
  // The search goes on behind the placeholder in input, never in out, so a value that itself
  // contains "${key}" is not expanded again. With key "n" and value "5", "${n}/${n}" becomes
  // "5/5".
  for (std::size_t at; (at = input.find(placeholder, from)) != std::string_view::npos; from = at + placeholder.size()) {
    out.append(input, from, at - from);
    out += value;
  }
  out.append(input, from);
  return out;
}

std::string LocalizedString::Replace(std::string_view input, std::string_view key, std::int32_t value) {
  return Replace(input, key, std::to_string(value));
}

std::string LocalizedString::Replace(std::string_view input, std::string_view key, float value, int digits) {
  std::string pattern(1, 'F');
  // Two digits give the pattern "F2"; -1 is clamped and gives "F0".
  pattern += std::to_string(std::clamp(digits, 0, 99));
  return Replace(input, key, Format::Number(value, pattern));
}

std::string LocalizedString::ReplaceWithKey(std::string_view textKey, std::string_view key, std::string_view value) {
  return Replace(Get(textKey), key, value);
}

std::string LocalizedString::ReplaceWithKey(std::string_view textKey, std::string_view key, std::int32_t value) {
  return Replace(Get(textKey), key, value);
}

std::string LocalizedString::ReplaceWithKey(std::string_view textKey, std::string_view key, float value,
                                            int digits) {
  return Replace(Get(textKey), key, value, digits);
}

engine::Result<void> LocalizedString::Reset() {
  // Cleared first, so that no key of an earlier load survives; if the essential texts then fail to
  // load, the table stays empty.
  _data.Clear();
  return LoadEssentialText(Language::CurrentSuffix());
}

engine::Result<void> LocalizedString::LoadFromZipArchive(const engine::zip::ZipReader& archive) {
  if (auto reset = Reset(); !reset) return reset;
  // The suffix is "en" or "ja", so the pattern always compiles.
  auto pattern = engine::regex::Regex::Compile("^text_.*_" + std::string(Language::CurrentSuffix()) + ".json$");
  if (!pattern) return engine::Fail(pattern.error());
  const auto& entries = archive.entries();
  std::vector<std::size_t> texts;
  std::uint64_t declared = 0;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (!pattern->IsMatch(engine::zip::LastPathComponent(entries[i].name))) continue;
    texts.push_back(i);
    declared += entries[i].size;
  }
  // Sizes come from the archive's directory; a lying one must not make us reserve gigabytes.
  constexpr std::uint64_t kMaxReserve = std::uint64_t{64} << 20;
  // The cap limits only this head start: the arena still grows when the texts need more.
  _data.Reserve(static_cast<std::size_t>(std::min(declared, kMaxReserve)));
  // Indexed once, when the batch ends, with what was merged before any entry that failed.
  TextTable::Batch batch(_data);
  engine::json::ParseBuffer text;
  for (std::size_t i : texts) {
    // One buffer serves all entries in turn, which works because the table copies keys and texts
    // into its own arena during the merge.
    auto inflated = archive.ReadInto(i, text.Resize(static_cast<std::size_t>(entries[i].size)));
    if (!inflated) return engine::Fail(entries[i].name + ": " + inflated.error());
    if (auto merged = Named(batch.Merge(text), entries[i].name); !merged) return merged;
  }
  return {};
}

engine::Result<void> LocalizedString::LoadEssentialText(std::string_view suffix) {
  std::string path = "Data/text_essentials_" + std::string(suffix) + ".json";
  std::optional<std::string> text = engine::BuiltinResources::ReadText(path);
  if (!text) return engine::Fail("built-in resource " + path + " is missing");
  // This merge indexes at once, so the essential texts can be looked up before any archive is
  // read.
  return Named(_data.Merge(*text), path);
}

}  // namespace Vantor
