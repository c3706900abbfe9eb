#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/Json.h"

namespace Vantor {

// Text key to text (or null). Keys and texts live in one arena indexed by an open-addressing
// table, so that filling the table with a whole archive's texts and emptying it again cost a
// few large allocations rather than two per entry.
class TextTable {
 public:
  // Whether the key is present; text is empty for a key whose source held null.
  bool Contains(std::string_view key) const { return FindEntry(key) != nullptr; }
  std::optional<std::string_view> Find(std::string_view key) const;
  std::size_t size() const { return entries_.size(); }
  void Clear();
  // Room for about this many bytes of keys and texts, so that a large load grows the arena once.
  void Reserve(std::size_t bytes) { arena_.reserve(arena_.size() + bytes); }

  // Merges a text source {"data": {"key": "text" | null, ...}}: every top-level member must be
  // such an object, and the entries of "data" set the table's, in order (a later one wins).
  // A source that does not read changes nothing.
  engine::json::Result<void> Merge(std::string_view json);
  engine::json::Result<void> Merge(const engine::json::ParseBuffer& json);

 private:
  struct Entry {
    std::uint64_t hash;
    std::uint32_t keyOffset, keyLength;
    std::uint32_t textOffset, textLength;
    bool hasText;
  };
  struct Staging;

  template <class Text>
  engine::json::Result<void> MergeText(const Text& json);
  const Entry* FindEntry(std::string_view key) const;
  std::string_view KeyOf(const Entry& e) const { return {arena_.data() + e.keyOffset, e.keyLength}; }
  void Insert(const Entry& entry);
  void Rehash(std::size_t slotCount);

  std::string arena_;
  std::vector<Entry> entries_;
  std::vector<std::uint32_t> slots_;  // entry index + 1; 0 is free
};

}  // namespace Vantor
