#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

#include "data/DatatableIndex.h"
#include "data/IDatatableRecord.h"
#include "engine/json/Json.h"

namespace Vantor {

// One master table: the records in file order (duplicates included) and an index by id in which a
// later record of a repeated id wins. Read as {"data":[...]}; the reader builds the index.
template <IDatatableRecord T>
class Datatable {
 public:
  Datatable() = default;
  explicit Datatable(std::vector<T> records) : data_(std::move(records)) { OnDeserialized(); }

  // The records themselves, not a copy.
  std::span<const T> Array() const { return data_ ? std::span<const T>(*data_) : std::span<const T>(); }
  std::size_t Count() const { return data_ ? data_->size() : 0; }
  // False when the text had no "data" array (absent or null): such a file is no table.
  bool HasDataArray() const { return data_.has_value(); }

  const T& First() const { return ByIndex(0); }
  const T& ByIndex(std::size_t index) const {
    if (index >= Count()) throw std::runtime_error("Datatable index out of range");
    return (*data_)[index];
  }

  // The record with that id, or null.
  const T* ByID(int32_t id) const {
    auto position = dic_.Find(id);
    return position ? &(*data_)[*position] : nullptr;
  }
  bool Exist(int32_t id) const { return dic_.Find(id).has_value(); }

  // Appends the other table's records in its order; a repeated id now answers the appended record.
  void AddData(Datatable added) {
    if (!added.data_) return;
    if (!data_) data_.emplace();
    dic_.Reserve(dic_.size() + added.data_->size());
    data_->reserve(data_->size() + added.data_->size());
    for (T& record : *added.data_) {
      dic_.Set(record.Key(), data_->size());
      data_->push_back(std::move(record));
    }
  }

  void OnDeserialized() {
    dic_.Clear();
    if (!data_) return;
    dic_.Reserve(data_->size());
    for (std::size_t i = 0; i < data_->size(); ++i) dic_.Set((*data_)[i].Key(), i);
  }

  VANTOR_JSON(Datatable, (data_, "data"))

 private:
  std::optional<std::vector<T>> data_;
  DatatableIndex dic_;
};

}  // namespace Vantor
