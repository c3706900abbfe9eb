#include "text/TextTable.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <type_traits>

#include "engine/json/TextMembers.h"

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

// Eight bytes at a time, the last ones read whole rather than byte by byte, then mixed so that
// the low bits, which pick the slot, depend on all of them.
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

// Lengths in the arena: seven bits a byte, low bits first, the high bit set on all but the last.
constexpr std::size_t kMaxLengthBytes = 10;

std::size_t PutLength(char* out, std::uint64_t value) {
  std::size_t n = 0;
  for (; value >= 0x80; value >>= 7) out[n++] = static_cast<char>(value | 0x80);
  out[n++] = static_cast<char>(value);
  return n;
}

std::uint64_t GetLength(const char* arena, std::size_t& at) {
  std::uint64_t value = 0;
  for (int shift = 0;; shift += 7) {
    const auto byte = static_cast<unsigned char>(arena[at++]);
    value |= static_cast<std::uint64_t>(byte & 0x7F) << shift;
    if (byte < 0x80) return value;
  }
}

constexpr std::string_view kDataKey = "data";

}  // namespace

// One source being read: its records go after the table's as they are read.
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

  // Every entry must be a text or null, in "data" or not.
  static bool ReadEntry(void* context, std::string_view key, json::ValueReader& value) {
    auto& reading = *static_cast<Reading*>(context);
    std::string_view text;
    const bool isNull = json::detail::IsNull(value);
    if (!isNull && !json::detail::ReadStringView(value, text)) return false;
    if (reading.inData) reading.table.AddRecord(key, text, isNull);
    return true;
  }
};

void TextTable::Reserve(std::size_t bytes) {
  if (arenaSize_ + bytes <= arenaCapacity_) return;
  auto grown = std::make_unique_for_overwrite<char[]>(arenaSize_ + bytes);
  if (arenaSize_ > 0) std::memcpy(grown.get(), arena_.get(), arenaSize_);
  arena_ = std::move(grown);
  arenaCapacity_ = arenaSize_ + bytes;
}

void TextTable::AddRecord(std::string_view key, std::string_view text, bool isNull) {
  const std::size_t most = 2 * kMaxLengthBytes + key.size() + text.size();
  // Offsets, plus one, are kept in 32 bits.
  if (arenaSize_ + most >= std::numeric_limits<std::uint32_t>::max()) {
    throw std::length_error("text table larger than 4 GiB");
  }
  if (arenaSize_ + most > arenaCapacity_) Reserve(std::max(most, arenaCapacity_));
  char* out = arena_.get() + arenaSize_;
  std::size_t n = PutLength(out, key.size());
  n += PutLength(out + n, isNull ? 0 : text.size() + 1);
  if (!key.empty()) std::memcpy(out + n, key.data(), key.size());
  n += key.size();
  if (!text.empty()) std::memcpy(out + n, text.data(), text.size());
  arenaSize_ += n + text.size();
  ++pending_;
}

TextTable::Record TextTable::RecordAt(std::size_t offset) const {
  const char* arena = arena_.get();
  const auto keyLength = static_cast<std::size_t>(GetLength(arena, offset));
  const auto textField = static_cast<std::size_t>(GetLength(arena, offset));
  Record record{{arena + offset, keyLength}, std::nullopt, offset + keyLength};
  if (textField > 0) {
    record.text = std::string_view(arena + record.end, textField - 1);
    record.end += textField - 1;
  }
  return record;
}

std::optional<std::string_view> TextTable::Find(std::string_view key) const {
  const std::size_t offset = FindRecord(key);
  if (offset == kNone) return std::nullopt;
  return RecordAt(offset).text;
}

void TextTable::Clear() {
  arena_.reset();
  arenaSize_ = arenaCapacity_ = 0;
  slots_.clear();
  slots_.shrink_to_fit();
  indexed_ = pending_ = live_ = 0;
}

std::size_t TextTable::FindRecord(std::string_view key) const {
  if (slots_.empty()) return kNone;
  const std::uint32_t hash = HashOf(key);
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t s = hash & mask;; s = (s + 1) & mask) {
    const Slot slot = slots_[s];
    if (slot.record == 0) return kNone;
    if (slot.hash == hash && RecordAt(slot.record - 1).key == key) return slot.record - 1;
  }
}

// The indexed keys are distinct, so they move to the new slots without comparing a key.
void TextTable::Rehash(std::size_t slotCount) {
  std::vector<Slot> old(slotCount, Slot{0, 0});
  old.swap(slots_);
  const std::size_t mask = slotCount - 1;
  for (const Slot& slot : old) {
    if (slot.record == 0) continue;
    std::size_t s = slot.hash & mask;
    while (slots_[s].record != 0) s = (s + 1) & mask;
    slots_[s] = slot;
  }
}

void TextTable::Index() {
  if (pending_ == 0) return;
  // Every new record may hold a new key: the slots stay at most half full.
  const std::size_t keys = live_ + pending_;
  if (keys * 2 > slots_.size()) {
    std::size_t count = std::max<std::size_t>(slots_.size(), 1024);
    while (count < keys * 2) count *= 2;
    Rehash(count);
  }
  const std::size_t mask = slots_.size() - 1;
  // The slots of the records a few ahead are fetched while this one goes in.
  constexpr std::size_t kAhead = 8;
  std::size_t offsets[kAhead];
  std::uint32_t hashes[kAhead];
  std::size_t at = indexed_;
  auto fetch = [&](std::size_t j) {
    const Record record = RecordAt(at);
    offsets[j] = at;
    hashes[j] = HashOf(record.key);
    __builtin_prefetch(&slots_[hashes[j] & mask]);
    at = record.end;
  };
  for (std::size_t j = 0; j < std::min(kAhead, pending_); ++j) fetch(j);
  for (std::size_t i = 0; i < pending_; ++i) {
    const std::size_t j = i % kAhead;
    const std::size_t offset = offsets[j];
    const std::uint32_t hash = hashes[j];
    if (at < arenaSize_) fetch(j);
    for (std::size_t s = hash & mask;; s = (s + 1) & mask) {
      Slot& slot = slots_[s];
      if (slot.record == 0) {
        slot = {hash, static_cast<std::uint32_t>(offset + 1)};
        ++live_;
        break;
      }
      if (slot.hash == hash && RecordAt(slot.record - 1).key == RecordAt(offset).key) {
        slot.record = static_cast<std::uint32_t>(offset + 1);
        break;
      }
    }
  }
  indexed_ = arenaSize_;
  pending_ = 0;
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
    std::size_t arenaSize, pending;
    bool keep = false;
    void Revert() {
      table.arenaSize_ = arenaSize;
      table.pending_ = pending;
    }
    ~Undo() {
      if (!keep) Revert();
    }
  } undo{*this, arenaSize_, pending_};
  Reading reading{*this};
  bool ok = false;
  json::Error error;
  if constexpr (std::is_same_v<Text, json::ParseBuffer>) {
    ok = json::ReadTextMembers(
        text, [&](std::string_view name) { return Reading::Member(&reading, name); },
        [&](std::string_view key, std::string_view body, bool isNull) { AddRecord(key, body, isNull); });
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
