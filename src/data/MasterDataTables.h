#pragma once

#include <array>
#include <memory>
#include <utility>

#include "data/Datatable.h"
#include "data/MasterDataRegistry.h"

namespace Vantor {

template <class T>
using DatatablePtr = std::shared_ptr<const Datatable<T>>;

// One full set of master tables, one slot per registry row. Built whole (by a load, or by a test)
// and then handed to MasterData, which only gives the tables out read-only. Move-only, so that
// nothing keeps a writable handle on tables that have been handed over.
class MasterDataTables {
 public:
  MasterDataTables() = default;
  MasterDataTables(MasterDataTables&&) = default;
  MasterDataTables& operator=(MasterDataTables&&) = default;
  MasterDataTables(const MasterDataTables&) = delete;
  MasterDataTables& operator=(const MasterDataTables&) = delete;

  template <class T>
  DatatablePtr<T> Get() const {
    return std::static_pointer_cast<const Datatable<T>>(tables_[kMasterTableIndex<T>]);
  }

  template <class T>
  bool Has() const {
    return tables_[kMasterTableIndex<T>] != nullptr;
  }

  template <class T>
  void Set(Datatable<T> table) {
    tables_[kMasterTableIndex<T>] = std::make_shared<Datatable<T>>(std::move(table));
  }

  // Joins a further file's records to the table (stored as it is when there is none yet).
  template <class T>
  void Append(Datatable<T> table) {
    auto& slot = tables_[kMasterTableIndex<T>];
    if (!slot) {
      Set(std::move(table));
      return;
    }
    std::static_pointer_cast<Datatable<T>>(slot)->AddData(std::move(table));
  }

  bool Has(std::size_t index) const { return tables_[index] != nullptr; }

 private:
  std::array<std::shared_ptr<void>, kMasterTableCount> tables_;
};

}  // namespace Vantor
