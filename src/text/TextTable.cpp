#include "text/TextTable.h"

#include <cstring>
#include <limits>
#include <stdexcept>

namespace Vantor {
namespace {

namespace json = engine::json;

std::uint64_t Load64(const char* p) {
  std::uint64_t word;
  std::memcpy(&word, p, 8);
  return word;
}

std::uint64_t Load32(const char* p) {
  std::uint32_t word;
  std::memcpy(&word, p, 4);
  return word;
}

// Eight bytes at a time, the last ones read whole rather than byte by byte (which would stall the
// multiply on the bytes just stored), then mixed so that the low bits, which pick the slot,
// depend on all of them.
std::uint32_t HashOf(std::string_view s) {
  constexpr std::uint64_t kMul = 0x9E3779B97F4A7C15ull;
  const char* p = s.data();
  const std::size_t n = s.size();
  std::uint64_t h = n * kMul;
  if (n >= 8) {
    for (std::size_t i = 0; i + 8 < n; i += 8) {
      h = (h ^ Load64(p + i)) * kMul;
      h ^= h >> 32;
    }
    h = (h ^ Load64(p + n - 8)) * kMul;
  } else if (n >= 4) {
    h = (h ^ (Load32(p) | Load32(p + n - 4) << 32)) * kMul;
  } else if (n > 0) {
    const auto byte = [&](std::size_t i) { return static_cast<std::uint64_t>(static_cast<unsigned char>(p[i])); };
    h = (h ^ (byte(0) | byte(n / 2) << 8 | byte(n - 1) << 16)) * kMul;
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

  // Only the entries of "data" are kept.
  static bool Member(void* context, std::string_view name) {
    auto& reading = *static_cast<Reading*>(context);
    reading.inData = name == kDataKey;
    reading.sawData = reading.sawData || reading.inData;
    return reading.inData;
  }

  // The key at keyAt in the arena, its text (npos for null) right after it.
  static void Add(void* context, std::size_t keyAt, std::size_t keyLength, std::size_t textLength) {
    TextTable& table = static_cast<Reading*>(context)->table;
    if (table.arena_.size() >= kNull || table.entries_.size() >= kNull - 1) {
      throw std::length_error("text table larger than 4 GiB");
    }
    table.entries_.push_back({HashOf(std::string_view(table.arena_).substr(keyAt, keyLength)),
                              static_cast<std::uint32_t>(keyAt), static_cast<std::uint32_t>(keyLength),
                              textLength == std::string::npos ? kNull : static_cast<std::uint32_t>(textLength)});
  }

  // Every entry must be a text or null, in "data" or not.
  static bool ReadEntry(void* context, std::string_view key, json::ValueReader& value) {
    auto& reading = *static_cast<Reading*>(context);
    std::string_view text;
    const bool isNull = json::detail::IsNull(value);
    if (!isNull && !json::detail::ReadStringView(value, text)) return false;
    if (!reading.inData) return true;
    std::string& arena = reading.table.arena_;
    const std::size_t keyAt = arena.size();
    arena.append(key).append(text);
    Add(context, keyAt, key.size(), isNull ? std::string::npos : text.size());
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
    void Revert() {
      table.arena_.resize(arenaSize);
      table.entries_.resize(entryCount);
    }
    ~Undo() {
      if (!keep) Revert();
    }
  } undo{*this, arena_.size(), entries_.size()};
  Reading reading{*this};
  bool ok = false;
  json::Error error;
  if constexpr (std::is_same_v<Text, json::ParseBuffer>) {
    ok = json::detail::ReadTextMembers(text, arena_, &reading, &Reading::Member, &Reading::Add);
  }
  if (!ok) {
    // The general reader decides what the scanner did not read.
    undo.Revert();
    reading.inData = reading.sawData = false;
    ok = json::detail::ReadDocument(
        text, &reading,
        [](void* context, json::ValueReader& document) {
          return json::detail::ReadObject(document, context,
                                          [](void* c, std::string_view member, json::ValueReader& v) {
                                            Reading::Member(c, member);
                                            return json::detail::ReadObject(v, c, &Reading::ReadEntry);
                                          });
        },
        error);
  }
  if (ok && !reading.sawData) {
    ok = false;
    error = {"", "no \"data\" member"};
  }
  if (!ok) return engine::Fail(std::move(error));
  undo.keep = true;
  return {};
}

}  // namespace Vantor
