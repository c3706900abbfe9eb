#include "text/TextTable.h"

#include <cstring>
#include <limits>
#include <stdexcept>

namespace Vantor {
namespace {

namespace json = engine::json;

// Eight bytes at a time, then mixed so that the low bits, which pick the slot, depend on all.
std::uint32_t HashOf(std::string_view s) {
  constexpr std::uint64_t kMul = 0x9E3779B97F4A7C15ull;
  std::uint64_t h = s.size() * kMul;
  const char* p = s.data();
  std::size_t n = s.size();
  for (; n >= 8; p += 8, n -= 8) {
    std::uint64_t word;
    std::memcpy(&word, p, 8);
    h = (h ^ word) * kMul;
    h ^= h >> 32;
  }
  if (n > 0) {
    std::uint64_t word = 0;
    std::memcpy(&word, p, n);
    h = (h ^ word) * kMul;
  }
  h ^= h >> 29;
  h *= 0xBF58476D1CE4E5B9ull;
  h ^= h >> 32;
  return static_cast<std::uint32_t>(h);
}

constexpr std::string_view kDataKey = "data";

}  // namespace

// One source being read: its entries go after the table's as they are read.
struct TextTable::Reading {
  TextTable& table;
  bool inData = false;
  bool sawData = false;

  // Every entry must be a text or null; only those of "data" are kept.
  static bool ReadEntry(void* context, std::string_view key, json::ValueReader& value) {
    auto& reading = *static_cast<Reading*>(context);
    std::string_view text;
    const bool isNull = json::detail::IsNull(value);
    if (!isNull && !json::detail::ReadStringView(value, text)) return false;
    if (!reading.inData) return true;
    TextTable& table = reading.table;
    std::string& arena = table.arena_;
    if (arena.size() + key.size() + text.size() >= kNull || table.entries_.size() >= kNull - 1) {
      throw std::length_error("text table larger than 4 GiB");
    }
    table.entries_.push_back({HashOf(key), static_cast<std::uint32_t>(arena.size()),
                              static_cast<std::uint32_t>(key.size()),
                              isNull ? kNull : static_cast<std::uint32_t>(text.size())});
    arena.append(key).append(text);
    return true;
  }
};

std::optional<std::string_view> TextTable::Find(std::string_view key) const {
  const Entry* e = FindEntry(key);
  if (!e || e->textLength == kNull) return std::nullopt;
  return std::string_view(arena_.data() + e->offset + e->keyLength, e->textLength);
}

void TextTable::Clear() {
  arena_.clear();
  arena_.shrink_to_fit();
  entries_.clear();
  entries_.shrink_to_fit();
  slots_.clear();
  slots_.shrink_to_fit();
  indexed_ = 0;
  live_ = 0;
}

const TextTable::Entry* TextTable::FindEntry(std::string_view key) const {
  if (slots_.empty()) return nullptr;
  const std::uint32_t hash = HashOf(key);
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t s = hash & mask;; s = (s + 1) & mask) {
    const std::uint32_t slot = slots_[s];
    if (slot == 0) return nullptr;
    const Entry& e = entries_[slot - 1];
    if (e.hash == hash && KeyOf(e) == key) return &e;
  }
}

// The indexed keys are distinct, so they move to the new slots without comparing a key.
void TextTable::Rehash(std::size_t slotCount) {
  std::vector<std::uint32_t> old(slotCount, 0);
  old.swap(slots_);
  const std::size_t mask = slotCount - 1;
  for (std::uint32_t slot : old) {
    if (slot == 0) continue;
    std::size_t s = entries_[slot - 1].hash & mask;
    while (slots_[s] != 0) s = (s + 1) & mask;
    slots_[s] = slot;
  }
}

void TextTable::Index() {
  if (indexed_ == entries_.size()) return;
  // Every new entry may be a new key: the slots stay at most half full.
  const std::size_t keys = live_ + (entries_.size() - indexed_);
  if (keys * 2 > slots_.size()) {
    std::size_t count = std::max<std::size_t>(slots_.size(), 1024);
    while (count < keys * 2) count *= 2;
    Rehash(count);
  }
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t i = indexed_; i < entries_.size(); ++i) {
    const Entry& e = entries_[i];
    const auto index = static_cast<std::uint32_t>(i + 1);
    for (std::size_t s = e.hash & mask;; s = (s + 1) & mask) {
      std::uint32_t& slot = slots_[s];
      if (slot == 0) {
        slot = index;
        ++live_;
        break;
      }
      const Entry& other = entries_[slot - 1];
      if (other.hash == e.hash && KeyOf(other) == KeyOf(e)) {
        slot = index;
        break;
      }
    }
  }
  indexed_ = entries_.size();
}

json::Result<void> TextTable::Merge(std::string_view text) {
  auto appended = Append(text);
  Index();
  return appended;
}

json::Result<void> TextTable::Merge(const json::ParseBuffer& text) {
  auto appended = Append(text);
  Index();
  return appended;
}

json::Result<void> TextTable::Batch::Merge(const json::ParseBuffer& text) { return table_.Append(text); }

template <class Text>
json::Result<void> TextTable::Append(const Text& text) {
  // What the source added goes again unless it read whole, however the read ends.
  struct Undo {
    TextTable& table;
    std::size_t arenaSize, entryCount;
    bool keep = false;
    ~Undo() {
      if (keep) return;
      table.arena_.resize(arenaSize);
      table.entries_.resize(entryCount);
    }
  } undo{*this, arena_.size(), entries_.size()};
  Reading reading{*this};
  json::Error error;
  bool ok = json::detail::ReadDocument(
      text, &reading,
      [](void* context, json::ValueReader& document) {
        return json::detail::ReadObject(document, context, [](void* c, std::string_view member, json::ValueReader& v) {
          auto& r = *static_cast<Reading*>(c);
          r.inData = member == kDataKey;
          r.sawData = r.sawData || r.inData;
          return json::detail::ReadObject(v, c, &Reading::ReadEntry);
        });
      },
      error);
  if (ok && !reading.sawData) {
    ok = false;
    error = {"", "no \"data\" member"};
  }
  if (!ok) return engine::Fail(std::move(error));
  undo.keep = true;
  return {};
}

}  // namespace Vantor
