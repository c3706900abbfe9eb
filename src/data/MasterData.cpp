#include "data/MasterData.h"

#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "data/LocalSaveData.h"
#include "engine/json/Json.h"
#include "engine/regex/Regex.h"
#include "engine/zip/Zip.h"

namespace Vantor {
namespace {

using engine::zip::ZipReader;

// Reads one table file and files it with the tables read so far.
using RowReader = engine::Result<void> (*)(std::string_view text, MasterDataTables& tables);

template <class T>
engine::Result<void> ReadRow(std::string_view text, MasterDataTables& tables) {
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
  for (std::size_t row = 0; row < kMasterTableCount; ++row) {
    if (!patterns[row]) return engine::Fail(std::string("table pattern does not compile: ") +
                                            std::string(kMasterTableNames[row].pattern));
    for (std::size_t i = 0; i < entries.size(); ++i) {
      if (!patterns[row]->IsMatch(engine::zip::LastPathComponent(entries[i].name))) continue;
      auto bytes = archive.Read(i);
      if (!bytes) return engine::Fail(entries[i].name + ": " + bytes.error());
      std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
      auto read = kRowReaders[row](text, tables);
      if (!read) return engine::Fail(entries[i].name + ": " + read.error());
    }
  }
  return tables;
}

}  // namespace

MasterDataLoadResult MasterData::LoadFromLocalIfExists() {
  tables_ = MasterDataTables();
  auto failed = [](std::string error) {
    return MasterDataLoadResult{MasterDataLoadResult::Status::Failed, std::move(error)};
  };

  auto saved = LocalSaveData::LoadAsByteArray(LocalSaveData::Key::DataTableZipFile);
  if (!saved) return failed("saved archive: " + saved.error().message);
  if (!saved->has_value()) return {MasterDataLoadResult::Status::NoArchive, {}};

  auto archive = ZipReader::Open(std::move(**saved));
  if (!archive) return failed("saved archive: " + archive.error());

  auto tables = ReadTables(*archive);
  if (!tables) return failed(tables.error());
  tables_ = std::move(*tables);
  return {MasterDataLoadResult::Status::Loaded, {}};
}

std::shared_ptr<const GeneralSettingData> MasterData::General() const {
  auto table = tables_.Get<GeneralSettingData>();
  if (!table || table->Count() == 0) return nullptr;
  // Shares the table's lifetime, so the record stays valid across a later load.
  return std::shared_ptr<const GeneralSettingData>(table, &table->First());
}

bool MasterData::HasData() { return Instance().General() != nullptr; }

}  // namespace Vantor
