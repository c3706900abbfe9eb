/*
 * Maps record ids to positions with a hashed, power-of-two array of slots and linear probing. Set,
 * Find and Grow start at the same SlotOf slot and step on by one, wrapping at the end. Set grows
 * the array before it passes half full, so a probe run always meets a free slot and stops.
 */
#include "data/DatatableIndex.h"

#include <bit>
#include <stdexcept>

namespace Vantor {

void DatatableIndex::Clear() {
  slots_.clear();
  size_ = 0;
}

void DatatableIndex::Reserve(std::size_t count) {
  // At most half full keeps the probe runs short.
  std::size_t wanted = std::bit_ceil(std::max<std::size_t>(count * 2, 8));
  if (wanted > slots_.size()) Grow(wanted);
}

std::size_t DatatableIndex::SlotOf(int32_t id) const {
  // Ids are often consecutive; a multiplicative hash spreads them over the high bits.
  uint64_t h = static_cast<uint32_t>(id) * 0x9E3779B97F4A7C15ull;
  // The mask acts as a modulo only while the capacity is a power of two. It needs a non-empty
  // array, so Find returns early on one and Set grows it first.
  return static_cast<std::size_t>(h >> 32) & (slots_.size() - 1);
}

void DatatableIndex::Grow(std::size_t capacity) {
  std::vector<Slot> old = std::move(slots_);
  slots_.assign(capacity, Slot{0, kEmpty});
  for (const Slot& s : old) {
    if (s.position == kEmpty) continue;
    std::size_t i = SlotOf(s.id);
    while (slots_[i].position != kEmpty) i = (i + 1) & (slots_.size() - 1);
    slots_[i] = s;
  }
}

void DatatableIndex::Set(int32_t id, std::size_t position) {
  if (position >= kEmpty) throw std::length_error("table too large to index");
  // With 8 slots holding 4 ids, the next Set computes 5 * 2 = 10 > 8 and grows to 16.
  if ((size_ + 1) * 2 > slots_.size()) Grow(std::max<std::size_t>(slots_.size() * 2, 8));
  std::size_t i = SlotOf(id);
  while (slots_[i].position != kEmpty) {
    if (slots_[i].id == id) {
      slots_[i].position = static_cast<uint32_t>(position);
      return;
    }
    i = (i + 1) & (slots_.size() - 1);
  }
  slots_[i] = Slot{id, static_cast<uint32_t>(position)};
  ++size_;
}

std::optional<std::size_t> DatatableIndex::Find(int32_t id) const {
  if (slots_.empty()) return std::nullopt;
  std::size_t i = SlotOf(id);
  while (slots_[i].position != kEmpty) {
    if (slots_[i].id == id) return slots_[i].position;
    i = (i + 1) & (slots_.size() - 1);
  }
  return std::nullopt;
}

}  // namespace Vantor
