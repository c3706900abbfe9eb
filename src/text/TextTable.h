#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/Json.h"

namespace Vantor {

// Text key to text (or null). Each key and its text are copied once, straight from the source,
// into one arena behind their lengths, and found through an open-addressing table, so that
// filling the table with a whole archive's texts and emptying it again cost a few large
// allocations rather than two per entry.
class TextTable {
 public:
  // Whether the key is present; text is empty for a key whose source held null.
  bool Contains(std::string_view key) const { return FindRecord(key) != kNone; }
  std::optional<std::string_view> Find(std::string_view key) const;
  std::size_t size() const { return live_; }
  void Clear();
  // Room for about this many bytes of keys and texts, so that a large load grows the arena once.
  void Reserve(std::size_t bytes);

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
  // A key's record in the arena: the key's length, its text's length + 1 (0 for null), each as
  // a variable-length number, then the key and the text.
  struct Record {
    std::string_view key;
    std::optional<std::string_view> text;
    std::size_t end;  // where the next record starts
  };
  // A used slot holds the key's hash and its record's offset + 1; 0 marks a free one.
  struct Slot {
    std::uint32_t hash;
    std::uint32_t record;
  };
  static constexpr std::size_t kNone = SIZE_MAX;
  struct Reading;

  // Adds the source's records after the indexed ones, or nothing when it does not read.
  template <class Text>
  engine::json::Result<void> Append(const Text& json);
  // padded: key and text lie in a parse buffer, which may be read past them.
  void AddRecord(std::string_view key, std::string_view text, bool isNull, bool padded);
  // Makes the records added since the last call findable, a later one of a key replacing it.
  void Index();
  Record RecordAt(std::size_t offset) const;
  std::size_t FindRecord(std::string_view key) const;
  void Rehash(std::size_t slotCount);

  std::unique_ptr<char[]> arena_;
  std::size_t arenaSize_ = 0;
  std::size_t arenaCapacity_ = 0;
  std::vector<Slot> slots_;
  std::size_t indexed_ = 0;  // the arena's records before this offset are in slots_
  // The slots of the records after it, their key hashes taken while the keys were at hand.
  std::vector<Slot> pending_;
  std::size_t live_ = 0;  // keys in slots_
};

}  // namespace Vantor
