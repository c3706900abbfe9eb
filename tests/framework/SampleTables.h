#pragma once

#include <span>
#include <tuple>
#include <utility>
#include <vector>

#include "data/MasterData.h"
#include "data/MasterDataTables.h"

namespace Vantor::testing {

// The sample game's tables with one of them replaced by these rows.
template <class T>
void ReplaceTable(std::vector<T> rows) {
  MasterDataTables tables;
  std::apply(
      [&tables](const auto&... tags) {
        const auto copy = [&tables]<class U>(const U&) {
          if (auto table = MasterData::Instance().GetDatatable<U>()) tables.Set(Datatable<U>(*table));
        };
        (copy(tags), ...);
      },
      MasterDataRecordTypes{});
  tables.Set(Datatable<T>(std::move(rows)));
  MasterData::Instance().ReplaceTables(std::move(tables));
}

// The rows of a sample table, to be changed and put back with ReplaceTable.
template <class T>
std::vector<T> SampleRows() {
  auto table = MasterData::Instance().GetDatatable<T>();
  auto rows = table ? table->Array() : std::span<const T>();
  return std::vector<T>(rows.begin(), rows.end());
}

}  // namespace Vantor::testing
