#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace Vantor {

// Id -> position of a table's record. Open addressing over one flat array: tables are built once
// per load and then only looked up, so nothing is ever erased.
class DatatableIndex {
 public:
  void Clear();
  void Reserve(std::size_t count);
  // A repeated id now answers the new position.
  void Set(int32_t id, std::size_t position);
  std::optional<std::size_t> Find(int32_t id) const;
  std::size_t size() const { return size_; }

 private:
  struct Slot {
    int32_t id;
    uint32_t position;  // kEmpty marks a free slot
  };
  static constexpr uint32_t kEmpty = UINT32_MAX;

  void Grow(std::size_t capacity);
  std::size_t SlotOf(int32_t id) const;

  std::vector<Slot> slots_;
  std::size_t size_ = 0;
};

}  // namespace Vantor
