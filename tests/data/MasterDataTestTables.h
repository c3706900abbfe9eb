#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "data/MasterData.h"

namespace Vantor::testing {

// Builds a set of master tables from rows given in code and puts it in place.
class TestTables {
 public:
  template <class T>
  TestTables& With(std::vector<T> rows) {
    tables_.Set(Datatable<T>(std::move(rows)));
    return *this;
  }
  void Install() { MasterData::Instance().ReplaceTables(std::move(tables_)); }

 private:
  MasterDataTables tables_;
};

// The ids of the rows, in their order.
template <class List>
std::vector<int32_t> IdsOf(const List& rows) {
  std::vector<int32_t> ids;
  for (const auto& row : rows) ids.push_back(row.id);
  return ids;
}

}  // namespace Vantor::testing
