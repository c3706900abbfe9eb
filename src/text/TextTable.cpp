#include "text/TextTable.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// Sixteen bytes a step in two lanes, the last sixteen read whole rather than byte by byte, so that
// keys of 9 to 32 bytes, most of them, take the same branches; then mixed so that the low bits,
// which pick the slot, depend on all of them.
std::uint32_t HashOf(std::string_view s) {
  constexpr std::uint64_t kMul = 0x9E3779B97F4A7C15ull;
  constexpr std::uint64_t kMul2 = 0xC2B2AE3D27D4EB4Full;
  const char* p = s.data();
  const std::size_t n = s.size();
  std::uint64_t a = n * kMul;
  std::uint64_t b = 0;
  if (n > 16) {
    for (std::size_t i = 0; i + 16 < n; i += 16) {
      a = (a ^ Load64(p + i)) * kMul;
      b = (b ^ Load64(p + i + 8)) * kMul2;
      a ^= a >> 32;
      b ^= b >> 29;
    }
    a ^= Load64(p + n - 16);
    b ^= Load64(p + n - 8);
  } else if (n >= 8) {
    a ^= Load64(p);
    b ^= Load64(p + n - 8);
  } else if (n >= 4) {
    a ^= Load32(p) | Load32(p + n - 4) << 32;
  } else if (n > 0) {
    const auto byte = [&](std::size_t i) { return static_cast<std::uint64_t>(static_cast<unsigned char>(p[i])); };
    a ^= byte(0) | byte(n / 2) << 8 | byte(n - 1) << 16;
  }
  std::uint64_t h = a * kMul ^ b * kMul2;
  h ^= h >> 29;
  h *= 0xBF58476D1CE4E5B9ull;
  h ^= h >> 32;
  return static_cast<std::uint32_t>(h);
}

// Copies n bytes 32 at a time, up to 31 more read and written past them: from a parse buffer,
// whose padding follows its text, into the arena, which keeps kSlack bytes spare. Most keys and
// texts take one step.
constexpr std::size_t kSlack = 64;

void CopyPadded(char* out, const char* in, std::size_t n) {
#if defined(__SSE2__)
  std::size_t i = 0;
  do {
    const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
    const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i + 16));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), low);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i + 16), high);
    i += 32;
  } while (i < n);
#else
  std::memcpy(out, in, n);
#endif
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

// Empties a vector and gives its memory back, which assigning {} does not.
template <class T>
void Release(std::vector<T>& items) {
  std::vector<T>().swap(items);
}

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
    if (reading.inData) reading.table.AddRecord(key, text, isNull, false);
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

// Inlined into the scanner's loop: it runs once for every entry of every source.
[[gnu::always_inline]] inline void TextTable::AddRecord(std::string_view key, std::string_view text, bool isNull,
                                                       bool padded) {
  const std::size_t most = 2 * kMaxLengthBytes + key.size() + text.size() + kSlack;
  // Offsets, plus one, are kept in 32 bits.
  if (arenaSize_ + most >= std::numeric_limits<std::uint32_t>::max()) {
    throw std::length_error("text table larger than 4 GiB");
  }
  if (arenaSize_ + most > arenaCapacity_) Reserve(std::max(most, arenaCapacity_));
  char* out = arena_.get() + arenaSize_;
  std::size_t n = PutLength(out, key.size());
  n += PutLength(out + n, isNull ? 0 : text.size() + 1);
  if (padded) {
    CopyPadded(out + n, key.data(), key.size());
    if (!isNull) CopyPadded(out + n + key.size(), text.data(), text.size());
  } else {
    if (!key.empty()) std::memcpy(out + n, key.data(), key.size());
    if (!text.empty()) std::memcpy(out + n + key.size(), text.data(), text.size());
  }
  pending_.push_back(Slot{HashOf(key), static_cast<std::uint32_t>(arenaSize_ + 1)});
  n += key.size();
  arenaSize_ += n + text.size();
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
  Release(slots_);
  Release(pending_);
  indexed_ = live_ = 0;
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
  if (pending_.empty()) return;
  // Every new record may hold a new key: the slots stay at most half full.
  const std::size_t keys = live_ + pending_.size();
  if (keys * 2 > slots_.size()) {
    std::size_t count = std::max<std::size_t>(slots_.size(), 1024);
    while (count < keys * 2) count *= 2;
    Rehash(count);
  }
  const std::size_t mask = slots_.size() - 1;
  // The slots of the records some way ahead are fetched while this one goes in.
  constexpr std::size_t kAhead = 32;
  const std::size_t waiting = pending_.size();
  for (std::size_t j = 0; j < std::min(kAhead, waiting); ++j) __builtin_prefetch(&slots_[pending_[j].hash & mask]);
  std::size_t live = live_;
  for (std::size_t i = 0; i < waiting; ++i) {
    if (i + kAhead < waiting) __builtin_prefetch(&slots_[pending_[i + kAhead].hash & mask]);
    const Slot added = pending_[i];
    for (std::size_t s = added.hash & mask;; s = (s + 1) & mask) {
      Slot& slot = slots_[s];
      if (slot.record == 0) {
        slot = added;
        ++live;
        break;
      }
      if (slot.hash == added.hash && RecordAt(slot.record - 1).key == RecordAt(added.record - 1).key) {
        slot.record = added.record;
        break;
      }
    }
  }
  live_ = live;
  indexed_ = arenaSize_;
  // The memory goes back too: a table is mostly filled once and then only read.
  Release(pending_);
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
      table.pending_.resize(pending);
    }
    ~Undo() {
      if (!keep) Revert();
    }
  } undo{*this, arenaSize_, pending_.size()};
  Reading reading{*this};
  bool ok = false;
  json::Error error;
  if constexpr (std::is_same_v<Text, json::ParseBuffer>) {
    ok = json::ReadTextMembers(
        text, [&](std::string_view name) { return Reading::Member(&reading, name); },
        [&](std::string_view key, std::string_view body, bool isNull, bool inBuffer) {
          AddRecord(key, body, isNull, inBuffer);
        });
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
