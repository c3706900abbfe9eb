#pragma once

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

}  // namespace Vantor::testing
