#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

namespace json {
template <class T>
struct Codec;
}

// A map that keeps its entries in insertion order and finds them by key.
// K is std::string or an integer type. Iteration yields std::pair<K, V>& in insertion order;
// change values through it, never keys. Replacing the value of a present key keeps its place.
template <class K, class V>
class OrderedMap {
  static_assert(std::is_same_v<K, std::string> || (std::is_integral_v<K> && !std::is_same_v<K, bool>),
                "OrderedMap keys are std::string or integers");

 public:
  using key_type = K;
  using mapped_type = V;
  using value_type = std::pair<K, V>;
  using iterator = typename std::vector<value_type>::iterator;
  using const_iterator = typename std::vector<value_type>::const_iterator;
  // What lookups take: any text for string keys, the integer itself otherwise.
  using KeyArg = std::conditional_t<std::is_same_v<K, std::string>, std::string_view, K>;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<value_type> entries) {
    for (const auto& e : entries) Set(e.first, e.second);
  }

  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  iterator begin() { return entries_.begin(); }
  iterator end() { return entries_.end(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }
  void reserve(std::size_t n) { entries_.reserve(n); }
  void clear() {
    entries_.clear();
    slots_.clear();
  }

  V* Find(KeyArg key) {
    std::size_t i = IndexOf(key);
    return i == kNone ? nullptr : &entries_[i].second;
  }
  const V* Find(KeyArg key) const {
    std::size_t i = IndexOf(key);
    return i == kNone ? nullptr : &entries_[i].second;
  }
  bool Contains(KeyArg key) const { return IndexOf(key) != kNone; }

  V& at(KeyArg key) {
    if (V* v = Find(key)) return *v;
    throw std::out_of_range("OrderedMap: no such key");
  }
  const V& at(KeyArg key) const {
    if (const V* v = Find(key)) return *v;
    throw std::out_of_range("OrderedMap: no such key");
  }

  // The value of key, appended with a default value when absent.
  V& operator[](KeyArg key) {
    std::size_t i = IndexOf(key);
    if (i != kNone) return entries_[i].second;
    return Append(K(key), V{});
  }

  // Inserts or replaces; a replaced entry keeps its place.
  V& Set(K key, V value) {
    std::size_t i = IndexOf(key);
    if (i != kNone) return entries_[i].second = std::move(value);
    return Append(std::move(key), std::move(value));
  }

  // Inserts when absent; answers whether it did.
  bool Insert(K key, V value) {
    if (IndexOf(key) != kNone) return false;
    Append(std::move(key), std::move(value));
    return true;
  }

  bool Erase(KeyArg key) {
    std::size_t i = IndexOf(key);
    if (i == kNone) return false;
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
    Reindex();
    return true;
  }

  friend bool operator==(const OrderedMap& a, const OrderedMap& b) { return a.entries_ == b.entries_; }

 private:
  // The JSON reader appends a whole object first and indexes it once at the end.
  template <class T>
  friend struct json::Codec;
  void AppendUnindexed(K key, V value) { entries_.emplace_back(std::move(key), std::move(value)); }
  // Indexes what AppendUnindexed added; a repeated key keeps its first place and its last value.
  void FinishAppending() {
    Reindex(true);
    if (slots_.empty()) {
      for (std::size_t i = 1; i < entries_.size();) {
        std::size_t j = 0;
        while (j < i && !(entries_[j].first == entries_[i].first)) ++j;
        if (j < i) {
          entries_[j].second = std::move(entries_[i].second);
          entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
          ++i;
        }
      }
      return;
    }
    if (!duplicates_) return;
    // IndexOf finds the first entry of a key, the one that keeps its place.
    std::vector<bool> repeated(entries_.size(), false);
    for (std::size_t i = 0; i < entries_.size(); ++i) {
      std::size_t first = IndexOf(entries_[i].first);
      if (first != i) {
        entries_[first].second = std::move(entries_[i].second);
        repeated[i] = true;
      }
    }
    std::size_t kept = 0;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
      if (!repeated[i]) {
        if (kept != i) entries_[kept] = std::move(entries_[i]);
        ++kept;
      }
    }
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(kept), entries_.end());
    duplicates_ = false;
    Reindex();
  }

  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
  // Up to this many entries a scan beats hashing; past it the slot index is kept.
  static constexpr std::size_t kLinearLimit = 8;

  static std::uint64_t Hash(KeyArg key) {
    std::uint64_t h;
    if constexpr (std::is_same_v<K, std::string>) {
      h = std::hash<std::string_view>{}(key);
    } else {
      h = static_cast<std::uint64_t>(key);
    }
    return h * 0x9E3779B97F4A7C15ull;
  }

  std::size_t IndexOf(KeyArg key) const {
    if (slots_.empty()) {
      for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].first == key) return i;
      }
      return kNone;
    }
    std::size_t mask = slots_.size() - 1;
    for (std::size_t s = SlotStart(key); ; s = (s + 1) & mask) {
      std::uint32_t slot = slots_[s];
      if (slot == 0) return kNone;
      if (entries_[slot - 1].first == key) return slot - 1;
    }
  }

  std::size_t SlotStart(KeyArg key) const {
    return static_cast<std::size_t>(Hash(key) >> (64 - shift_));
  }

  V& Append(K key, V value) {
    entries_.emplace_back(std::move(key), std::move(value));
    if (entries_.size() > kLinearLimit) {
      if (entries_.size() * 2 > slots_.size()) {
        Reindex();
      } else {
        Place(entries_.size() - 1);
      }
    }
    return entries_.back().second;
  }

  // checkRepeats: the entries may repeat a key (appended unindexed); note when one does.
  void Place(std::size_t index, bool checkRepeats = false) {
    std::size_t mask = slots_.size() - 1;
    std::size_t s = SlotStart(entries_[index].first);
    while (slots_[s] != 0) {
      if (checkRepeats && entries_[slots_[s] - 1].first == entries_[index].first) duplicates_ = true;
      s = (s + 1) & mask;
    }
    slots_[s] = static_cast<std::uint32_t>(index + 1);
  }

  void Reindex(bool checkRepeats = false) {
    slots_.clear();
    if (entries_.size() <= kLinearLimit) return;
    shift_ = 4;
    while ((std::size_t{1} << shift_) < entries_.size() * 4) ++shift_;
    slots_.assign(std::size_t{1} << shift_, 0);
    for (std::size_t i = 0; i < entries_.size(); ++i) Place(i, checkRepeats);
  }

  std::vector<value_type> entries_;
  // Open addressing over entries_: 0 is empty, otherwise index + 1.
  std::vector<std::uint32_t> slots_;
  unsigned shift_ = 0;
  bool duplicates_ = false;  // seen by Place while indexing appended entries
};

}  // namespace engine
