#pragma once

#include <cstddef>
#include <iterator>
#include <utility>
#include <vector>

#include "data/MasterDataTables.h"

namespace Vantor {

// A read-only list of records picked from one master table. It holds the table, so the records
// stay valid however long the list is kept, even across a later load.
template <class T>
class RecordList {
 public:
  class Iterator {
   public:
    using iterator_category = std::random_access_iterator_tag;
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    using pointer = const T*;
    using reference = const T&;

    Iterator() = default;
    explicit Iterator(typename std::vector<const T*>::const_iterator it) : it_(it) {}
    const T& operator*() const { return **it_; }
    const T* operator->() const { return *it_; }
    const T& operator[](difference_type n) const { return *it_[n]; }
    Iterator& operator++() { ++it_; return *this; }
    Iterator operator++(int) { return Iterator(it_++); }
    Iterator& operator--() { --it_; return *this; }
    Iterator operator--(int) { return Iterator(it_--); }
    Iterator& operator+=(difference_type n) { it_ += n; return *this; }
    Iterator& operator-=(difference_type n) { it_ -= n; return *this; }
    friend Iterator operator+(Iterator a, difference_type n) { return a += n; }
    friend Iterator operator+(difference_type n, Iterator a) { return a += n; }
    friend Iterator operator-(Iterator a, difference_type n) { return a -= n; }
    friend difference_type operator-(const Iterator& a, const Iterator& b) { return a.it_ - b.it_; }
    friend auto operator<=>(const Iterator&, const Iterator&) = default;

   private:
    typename std::vector<const T*>::const_iterator it_;
  };

  RecordList() = default;
  explicit RecordList(DatatablePtr<T> table) : table_(std::move(table)) {}

  // record must belong to the table the list was made with.
  void Add(const T& record) { records_.push_back(&record); }

  std::size_t size() const { return records_.size(); }
  bool empty() const { return records_.empty(); }
  const T& operator[](std::size_t index) const { return *records_[index]; }
  Iterator begin() const { return Iterator(records_.begin()); }
  Iterator end() const { return Iterator(records_.end()); }

 private:
  DatatablePtr<T> table_;
  std::vector<const T*> records_;
};

}  // namespace Vantor
