#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/Json.h"

namespace Vantor {

// Text key to text (or null). Keys and texts are copied once, straight from the source, into one
// arena indexed by an open-addressing table, so that filling the table with a whole archive's
// texts and emptying it again cost a few large allocations rather than two per entry.
class TextTable {
 public:
  // Whether the key is present; text is empty for a key whose source held null.
  bool Contains(std::string_view key) const { return FindEntry(key) != nullptr; }
  std::optional<std::string_view> Find(std::string_view key) const;
  std::size_t size() const { return live_; }
  void Clear();
  // Room for about this many bytes of keys and texts, so that a large load grows the arena once.
  void Reserve(std::size_t bytes) { arena_.reserve(arena_.size() + bytes); }

  // Merges a text source {"data": {"key": "text" | null, ...}}: every top-level member must be
  // such an object, and the entries of "data" set the table's, in order (a later one wins).
  // A source that does not read changes nothing.
  engine::json::Result<void> Merge(std::string_view json);
  engine::json::Result<void> Merge(const engine::json::ParseBuffer& json);

  // Merges several sources one after another, as Merge does each, and indexes their entries once,
  // at the size they need, when it ends: until then a lookup sees the table as it was before.
  class Batch {
   public:
    explicit Batch(TextTable& table) : table_(table) {}
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
    ~Batch() { table_.Index(); }
    engine::json::Result<void> Merge(const engine::json::ParseBuffer& json);

   private:
    TextTable& table_;
  };

 private:
  // The key at offset in the arena, its text (if any) right after it.
  struct Entry {
    std::uint32_t hash;
    std::uint32_t offset;
    std::uint32_t keyLength;
    std::uint32_t textLength;  // kNull for a key without text
  };
  static constexpr std::uint32_t kNull = UINT32_MAX;
  struct Reading;

  // Adds the source's entries after the indexed ones, or nothing when it does not read.
  template <class Text>
  engine::json::Result<void> Append(const Text& json);
  // Makes the entries added since the last call findable, a later one of a key replacing it.
  void Index();
  const Entry* FindEntry(std::string_view key) const;
  std::string_view KeyOf(const Entry& e) const { return {arena_.data() + e.offset, e.keyLength}; }
  void Rehash(std::size_t slotCount);

  std::string arena_;
  std::vector<Entry> entries_;  // in the order they were read; replaced ones stay, unindexed
  std::vector<std::uint32_t> slots_;  // entry index + 1; 0 is free
  std::size_t indexed_ = 0;  // entries_ before this are in slots_
  std::size_t live_ = 0;  // keys in slots_
};

}  // namespace Vantor
