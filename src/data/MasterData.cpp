#include "data/MasterData.h"

#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "data/LocalSaveData.h"
#include "engine/json/Json.h"
#include "engine/regex/Regex.h"
#include "engine/zip/Zip.h"
#include "text/LocalizedString.h"

namespace Vantor {
namespace {

using engine::zip::ZipReader;

// Reads one table file and files it with the tables read so far.
using RowReader = engine::Result<void> (*)(const engine::json::ParseBuffer& text, MasterDataTables& tables);

template <class T>
engine::Result<void> ReadRow(const engine::json::ParseBuffer& text, MasterDataTables& tables) {
  auto table = engine::json::Read<Datatable<T>>(text);
  if (!table) return engine::Fail(table.error().Message());
  if (!table->HasDataArray()) return engine::Fail("no \"data\" array");
  if constexpr (std::is_same_v<T, ScenarioMessageSettingData>) {
    // The numbered message files are joined in the archive's order, not by their numbers.
    tables.Append(std::move(*table));
  } else if (!tables.Has<T>()) {
    tables.Set(std::move(*table));
  }
  // Any later file of another table is read and then dropped: the first one wins.
  return {};
}

template <std::size_t... I>
constexpr std::array<RowReader, kMasterTableCount> MakeRowReaders(std::index_sequence<I...>) {
  return {&ReadRow<std::tuple_element_t<I, MasterDataRecordTypes>>...};
}

constexpr std::array<RowReader, kMasterTableCount> kRowReaders =
    MakeRowReaders(std::make_index_sequence<kMasterTableCount>{});

// The registry's patterns, compiled once for the life of the process.
const std::array<std::optional<engine::regex::Regex>, kMasterTableCount>& RowPatterns() {
  static const auto patterns = [] {
    std::array<std::optional<engine::regex::Regex>, kMasterTableCount> compiled;
    for (std::size_t i = 0; i < kMasterTableCount; ++i) {
      auto regex = engine::regex::Regex::Compile(kMasterTableNames[i].pattern);
      if (regex) compiled[i].emplace(std::move(*regex));
    }
    return compiled;
  }();
  return patterns;
}

engine::Result<MasterDataTables> ReadTables(const ZipReader& archive) {
  const auto& patterns = RowPatterns();
  const auto& entries = archive.entries();
  MasterDataTables tables;
  // Each entry is inflated where it is parsed; the archive's size checks bound the buffer.
  engine::json::ParseBuffer text;
  for (std::size_t row = 0; row < kMasterTableCount; ++row) {
    if (!patterns[row]) return engine::Fail(std::string("table pattern does not compile: ") +
                                            std::string(kMasterTableNames[row].pattern));
    for (std::size_t i = 0; i < entries.size(); ++i) {
      if (!patterns[row]->IsMatch(engine::zip::LastPathComponent(entries[i].name))) continue;
      auto inflated = archive.ReadInto(i, text.Resize(static_cast<std::size_t>(entries[i].size)));
      if (!inflated) return engine::Fail(entries[i].name + ": " + inflated.error());
      auto read = kRowReaders[row](text, tables);
      if (!read) return engine::Fail(entries[i].name + ": " + read.error());
    }
  }
  return tables;
}

}  // namespace

void MasterData::ReplaceTables(MasterDataTables tables) {
  tables_ = std::move(tables);
  censorPatterns_.reset();
}

std::shared_ptr<const CensoredWordPatterns> MasterData::CensorPatterns() const {
  if (!censorPatterns_) censorPatterns_ = std::make_shared<const CensoredWordPatterns>(CensoredWord().get());
  return censorPatterns_;
}

MasterDataLoadResult MasterData::LoadFromLocalIfExists() {
  ReplaceTables(MasterDataTables());
  // Nothing of a broken archive stays: no table, and the texts back to the built-in essentials.
  auto failed = [](std::string error) {
    if (auto reset = LocalizedString::Instance().Reset(); !reset) error += "; texts: " + reset.error();
    return MasterDataLoadResult{MasterDataLoadResult::Status::Failed, std::move(error)};
  };

  auto saved = LocalSaveData::LoadAsByteArray(LocalSaveData::Key::DataTableZipFile);
  if (!saved) return failed("saved archive: " + saved.error().message);
  if (!saved->has_value()) return {MasterDataLoadResult::Status::NoArchive, {}};

  auto archive = ZipReader::Open(std::move(**saved));
  if (!archive) return failed("saved archive: " + archive.error());

  if (auto texts = LocalizedString::Instance().LoadFromZipArchive(*archive); !texts) return failed(texts.error());
  auto tables = ReadTables(*archive);
  if (!tables) return failed(tables.error());
  ReplaceTables(std::move(*tables));
  return {MasterDataLoadResult::Status::Loaded, {}};
}

engine::Result<void> MasterData::CheckArchive(std::vector<std::uint8_t> bytes) {
  auto archive = ZipReader::Open(std::move(bytes));
  if (!archive) return engine::Fail("archive: " + archive.error());
  auto tables = ReadTables(*archive);
  if (!tables) return engine::Fail(tables.error());
  auto general = tables->Get<GeneralSettingData>();
  if (!general || general->Count() == 0) return engine::Fail("the archive has no general settings");
  return {};
}

std::shared_ptr<const GeneralSettingData> MasterData::General() const {
  auto table = tables_.Get<GeneralSettingData>();
  if (!table || table->Count() == 0) return nullptr;
  // Shares the table's lifetime, so the record stays valid across a later load.
  return std::shared_ptr<const GeneralSettingData>(table, &table->First());
}

bool MasterData::HasData() { return Instance().General() != nullptr; }

}  // namespace Vantor
