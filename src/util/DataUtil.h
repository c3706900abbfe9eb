#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <ranges>
#include <stdexcept>
#include <type_traits>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/core/Random.h"

namespace Vantor {

// Collection helpers shared by every screen. A "list" is anything with size() and
// operator[]; a "sequence" any range. Random draws use the engine's one global generator.
class DataUtil {
 public:
  // Draws r uniformly from 1..100, once; wins when r <= percent.
  static bool DrawLotByPercent(std::int32_t percent) { return engine::Random::Range(1, 101) <= percent; }

  // Uniform in [0, count); 0 for an empty list.
  template <class List>
  static int GetRandomIndex(const List& list) {
    return engine::Random::Range(0, static_cast<int>(std::size(list)));
  }
  // std::out_of_range for an empty list.
  template <class List>
  static decltype(auto) GetRandomElement(const List& list) {
    return At(list, GetRandomIndex(list));
  }

  // Only the step wraps: 0 after the last index, the last before 0, no other bound test.
  template <class List>
  static int GetNextIndexCircularly(const List& list, int current) {
    return current + 1 == static_cast<int>(std::size(list)) ? 0 : current + 1;
  }
  template <class List>
  static int GetPrevIndexCircularly(const List& list, int current) {
    return current == 0 ? static_cast<int>(std::size(list)) - 1 : current - 1;
  }
  // std::out_of_range when the stepped index is outside the list.
  template <class List>
  static decltype(auto) GetNextElementCircularly(const List& list, int current) {
    return At(list, GetNextIndexCircularly(list, current));
  }
  template <class List>
  static decltype(auto) GetPrevElementCircularly(const List& list, int current) {
    return At(list, GetPrevIndexCircularly(list, current));
  }

  // The first (last) index whose element satisfies the predicate; -1 when none does.
  template <class List, class Pred>
  static int FindIndex(const List& list, Pred&& pred) {
    int count = static_cast<int>(std::size(list));
    for (int i = 0; i < count; ++i) {
      if (std::invoke(pred, list[static_cast<std::size_t>(i)])) return i;
    }
    return -1;
  }
  template <class List, class Pred>
  static int FindLastIndex(const List& list, Pred&& pred) {
    for (int i = static_cast<int>(std::size(list)) - 1; i >= 0; --i) {
      if (std::invoke(pred, list[static_cast<std::size_t>(i)])) return i;
    }
    return -1;
  }

  // The stored value, or the given default when the key is absent.
  template <class Map, class Key, class Value>
  static auto GetOrDefault(const Map& map, const Key& key, const Value& defaultValue) ->
      typename Map::mapped_type {
    if constexpr (requires { map.Find(key); }) {
      const auto* found = map.Find(key);
      return found ? *found : defaultValue;
    } else {
      auto it = map.find(key);
      return it == map.end() ? defaultValue : it->second;
    }
  }
  // The stored value; a default-constructed one is stored first when the key is absent.
  template <class Map, class Key>
  static typename Map::mapped_type& GetOrAdd(Map& map, const Key& key) {
    if constexpr (requires { map.try_emplace(key); }) {
      return map.try_emplace(key).first->second;
    } else {
      return map[key];
    }
  }

  // Lazily pairs each element with its index (counting from 0).
  template <std::ranges::viewable_range R>
  static auto WithIndex(R&& sequence) {
    return WithIndexView<Held<R>>(std::forward<R>(sequence));
  }

  // Lazily yields, in source order, the first element of each key. Every enumeration starts
  // with no key seen.
  template <std::ranges::viewable_range R, class KeyFn>
  static auto DistinctBy(R&& sequence, KeyFn keySelector) {
    return DistinctByView<Held<R>, KeyFn>(std::forward<R>(sequence), std::move(keySelector));
  }

  template <class T>
  class OrderedSequence;

  // Stable sort by an integer key; equal keys keep their source order in both directions.
  template <std::ranges::input_range R, class KeyFn>
  static auto OrderByWithFunc(R&& sequence, KeyFn key, bool ascending) {
    using T = std::ranges::range_value_t<R>;
    std::vector<T> items(std::ranges::begin(sequence), std::ranges::end(sequence));
    return OrderedSequence<T>(std::move(items)).Then(std::move(key), ascending);
  }
  template <class T, class KeyFn>
  static OrderedSequence<T> ThenByWithFunc(OrderedSequence<T> ordered, KeyFn key, bool ascending) {
    return std::move(ordered).Then(std::move(key), ascending);
  }

  // Cuts the list to its first `max` elements when it is longer.
  template <class T, class A>
  static void RemoveExceeded(std::vector<T, A>& list, int max) {
    if (static_cast<int>(list.size()) > max) list.erase(list.begin() + std::max(max, 0), list.end());
  }
  // Resizes to the desired length, keeping the first elements; new slots default.
  template <class T, class A>
  static void ResizeIfNeeded(std::vector<T, A>& array, int size) {
    if (static_cast<int>(array.size()) != size) array.resize(static_cast<std::size_t>(std::max(size, 0)));
  }

  // Appends the value unless it is null (an empty optional, a null pointer or handle). Numbers,
  // bools and enumerations are never null, so 0 and false are appended.
  template <class List, class V>
  static void AddIfNotNull(List& list, V&& value) {
    if constexpr (!std::is_arithmetic_v<std::remove_cvref_t<V>> && !std::is_enum_v<std::remove_cvref_t<V>>) {
      if (!value) return;
    }
    using Element = typename List::value_type;
    if constexpr (std::is_constructible_v<Element, V&&>) {
      list.push_back(std::forward<V>(value));
    } else {
      list.push_back(*std::forward<V>(value));
    }
  }

  // Every existing slot set to the value.
  template <class List, class V>
  static void FillWith(List& list, const V& value) {
    std::fill(std::begin(list), std::end(list), value);
  }

 private:
  // How a lazy view keeps its sequence: a reference to an lvalue, its own copy of an rvalue
  // (what std::views::all does, whose ref_view clang 14 cannot instantiate over libstdc++ 12).
  template <class R>
  using Held = std::conditional_t<std::is_lvalue_reference_v<R>, R, std::remove_cvref_t<R>>;

  template <class List>
  static decltype(auto) At(const List& list, int index) {
    if (index < 0 || index >= static_cast<int>(std::size(list))) throw std::out_of_range("Index was out of range.");
    return list[static_cast<std::size_t>(index)];
  }

  template <class V>
  class WithIndexView {
   public:
    explicit WithIndexView(V&& base) : base_(std::forward<V>(base)) {}

    class Iterator {
     public:
      using Inner = std::ranges::iterator_t<V>;
      using value_type = std::pair<std::ranges::range_reference_t<V>, int>;
      using difference_type = std::ptrdiff_t;
      Iterator() = default;
      Iterator(Inner it, int index) : it_(std::move(it)), index_(index) {}
      value_type operator*() const { return {*it_, index_}; }
      Iterator& operator++() {
        ++it_;
        ++index_;
        return *this;
      }
      void operator++(int) { ++*this; }
      bool operator==(const std::ranges::sentinel_t<V>& end) const { return it_ == end; }

     private:
      Inner it_{};
      int index_ = 0;
    };

    Iterator begin() { return Iterator(std::ranges::begin(base_), 0); }
    auto end() { return std::ranges::end(base_); }

   private:
    V base_;
  };

  template <class V, class KeyFn>
  class DistinctByView {
    using Key = std::decay_t<std::invoke_result_t<KeyFn&, std::ranges::range_reference_t<V>>>;
    // Hashable keys go in a hash set; others are compared one by one.
    static constexpr bool Hashable = requires(const Key& k) { std::hash<Key>{}(k); };
    using Seen = std::conditional_t<Hashable, std::unordered_set<Key>, std::vector<Key>>;

   public:
    DistinctByView(V&& base, KeyFn key) : base_(std::forward<V>(base)), key_(std::move(key)) {}

    class Iterator {
     public:
      using Inner = std::ranges::iterator_t<V>;
      using value_type = std::ranges::range_value_t<V>;
      using difference_type = std::ptrdiff_t;
      Iterator() = default;
      Iterator(DistinctByView* view, Inner it) : view_(view), it_(std::move(it)), seen_(std::make_shared<Seen>()) {
        SkipSeen();
      }
      decltype(auto) operator*() const { return *it_; }
      Iterator& operator++() {
        ++it_;
        SkipSeen();
        return *this;
      }
      void operator++(int) { ++*this; }
      bool operator==(const std::ranges::sentinel_t<V>& end) const { return it_ == end; }

     private:
      // Stops at the next element whose key is new, and records that key.
      void SkipSeen() {
        for (; it_ != std::ranges::end(view_->base_); ++it_) {
          Key key = std::invoke(view_->key_, *it_);
          if constexpr (Hashable) {
            if (seen_->insert(std::move(key)).second) return;
          } else {
            if (std::find(seen_->begin(), seen_->end(), key) == seen_->end()) {
              seen_->push_back(std::move(key));
              return;
            }
          }
        }
      }
      DistinctByView* view_ = nullptr;
      Inner it_{};
      std::shared_ptr<Seen> seen_;
    };

    Iterator begin() { return Iterator(this, std::ranges::begin(base_)); }
    auto end() { return std::ranges::end(base_); }

   private:
    V base_;
    KeyFn key_;
  };
};

// The elements of a sequence with the sort keys given so far; sorted when enumerated.
template <class T>
class DataUtil::OrderedSequence {
 public:
  explicit OrderedSequence(std::vector<T> items) : items_(std::move(items)) {}

  template <class KeyFn>
  OrderedSequence Then(KeyFn key, bool ascending) && {
    keys_.push_back({[key = std::move(key)](const T& item) -> std::int64_t { return std::invoke(key, item); },
                     ascending});
    return std::move(*this);
  }

  // The elements in order; the sort is stable over all keys.
  std::vector<T> ToList() const {
    std::vector<T> sorted = items_;
    std::stable_sort(sorted.begin(), sorted.end(), [this](const T& a, const T& b) {
      for (const auto& k : keys_) {
        std::int64_t ka = k.key(a);
        std::int64_t kb = k.key(b);
        if (ka != kb) return k.ascending ? ka < kb : ka > kb;
      }
      return false;
    });
    return sorted;
  }

 private:
  struct SortKey {
    std::function<std::int64_t(const T&)> key;
    bool ascending;
  };
  std::vector<T> items_;
  std::vector<SortKey> keys_;
};

}  // namespace Vantor
