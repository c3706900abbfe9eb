#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Vantor {

class BattleUnitBaseData;

// The units on the field by unit id, kept in slots: iteration visits the used slots in ascending
// slot order, and a new unit takes the most recently freed slot (the last freed first), else a
// new slot after all the others. Without removals that is the order of addition. Every scan of
// the units (the frame step, target choice, lists for the screens) goes in this order.
class BattleUnitTable {
 public:
  using Unit = std::shared_ptr<BattleUnitBaseData>;

  class Iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = Unit;
    using difference_type = std::ptrdiff_t;
    using pointer = const Unit*;
    using reference = const Unit&;

    Iterator() = default;
    Iterator(const BattleUnitTable* table, std::size_t slot) : table_(table), slot_(slot) { SkipFree(); }
    const Unit& operator*() const { return table_->slots_[slot_].unit; }
    const Unit* operator->() const { return &table_->slots_[slot_].unit; }
    Iterator& operator++() {
      ++slot_;
      SkipFree();
      return *this;
    }
    Iterator operator++(int) {
      Iterator before = *this;
      ++*this;
      return before;
    }
    bool operator==(const Iterator& other) const { return slot_ == other.slot_; }

   private:
    void SkipFree() {
      while (slot_ < table_->slots_.size() && !table_->slots_[slot_].unit) ++slot_;
    }
    const BattleUnitTable* table_ = nullptr;
    std::size_t slot_ = 0;
  };

  // False, and nothing changes, when the id is taken or the unit is null.
  bool Add(int32_t unitId, Unit unit) {
    if (!unit || index_.contains(unitId)) return false;
    std::size_t slot = slots_.size();
    if (!freeSlots_.empty()) {
      slot = freeSlots_.back();
      freeSlots_.pop_back();
    } else {
      slots_.emplace_back();
    }
    slots_[slot] = {unitId, std::move(unit)};
    index_.emplace(unitId, slot);
    return true;
  }

  // The removed unit, or null when the id is not in the table.
  Unit Remove(int32_t unitId) {
    auto it = index_.find(unitId);
    if (it == index_.end()) return nullptr;
    std::size_t slot = it->second;
    index_.erase(it);
    Unit unit = std::move(slots_[slot].unit);
    slots_[slot].unit = nullptr;
    freeSlots_.push_back(slot);
    return unit;
  }

  // The unit with that id, or null.
  Unit Find(int32_t unitId) const {
    auto it = index_.find(unitId);
    return it == index_.end() ? nullptr : slots_[it->second].unit;
  }
  bool Contains(int32_t unitId) const { return index_.contains(unitId); }

  std::size_t size() const { return index_.size(); }
  bool empty() const { return index_.empty(); }
  Iterator begin() const { return Iterator(this, 0); }
  Iterator end() const { return Iterator(this, slots_.size()); }

  // The ids in iteration order, for loops that may remove units as they go.
  std::vector<int32_t> Ids() const {
    std::vector<int32_t> ids;
    ids.reserve(index_.size());
    for (const Slot& slot : slots_) {
      if (slot.unit) ids.push_back(slot.unitId);
    }
    return ids;
  }

 private:
  struct Slot {
    int32_t unitId = 0;
    Unit unit;
  };
  std::vector<Slot> slots_;
  std::vector<std::size_t> freeSlots_;
  std::unordered_map<int32_t, std::size_t> index_;
};

}  // namespace Vantor
