#include "text/TextTable.h"

#include <limits>
#include <stdexcept>

namespace Vantor {
namespace {

namespace json = engine::json;

std::uint64_t HashOf(std::string_view s) {
  std::uint64_t h = 1469598103934665603ull;
  for (unsigned char c : s) h = (h ^ c) * 1099511628211ull;
  return h ^ (h >> 29);
}

constexpr std::string_view kDataKey = "data";

}  // namespace

// What one source adds, kept aside until the whole source has read.
struct TextTable::Staging {
  TextTable& table;
  std::vector<Entry> pending;
  bool inData = false;
  bool sawData = false;

  std::uint32_t Append(std::string_view bytes) {
    if (table.arena_.size() + bytes.size() > std::numeric_limits<std::uint32_t>::max())
      throw std::length_error("text table larger than 4 GiB");
    auto offset = static_cast<std::uint32_t>(table.arena_.size());
    table.arena_.append(bytes);
    return offset;
  }

  // Every entry must be a text or null; only those of "data" are kept.
  static bool ReadEntry(void* context, std::string_view key, json::ValueReader& value) {
    auto& st = *static_cast<Staging*>(context);
    std::string_view body;
    const bool isNull = json::detail::IsNull(value);
    if (!isNull && !json::detail::ReadStringView(value, body)) return false;
    if (!st.inData) return true;
    Entry e{HashOf(key), st.Append(key), static_cast<std::uint32_t>(key.size()), 0, 0, !isNull};
    if (!isNull) {
      e.textOffset = st.Append(body);
      e.textLength = static_cast<std::uint32_t>(body.size());
    }
    st.pending.push_back(e);
    return true;
  }
};

std::optional<std::string_view> TextTable::Find(std::string_view key) const {
  const Entry* e = FindEntry(key);
  if (!e || !e->hasText) return std::nullopt;
  return std::string_view(arena_.data() + e->textOffset, e->textLength);
}

void TextTable::Clear() {
  arena_.clear();
  arena_.shrink_to_fit();
  entries_.clear();
  entries_.shrink_to_fit();
  slots_.clear();
  slots_.shrink_to_fit();
}

const TextTable::Entry* TextTable::FindEntry(std::string_view key) const {
  if (slots_.empty()) return nullptr;
  const std::uint64_t hash = HashOf(key);
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t s = hash & mask;; s = (s + 1) & mask) {
    std::uint32_t index = slots_[s];
    if (index == 0) return nullptr;
    const Entry& e = entries_[index - 1];
    if (e.hash == hash && KeyOf(e) == key) return &e;
  }
}

void TextTable::Rehash(std::size_t slotCount) {
  slots_.assign(slotCount, 0);
  const std::size_t mask = slotCount - 1;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    std::size_t s = entries_[i].hash & mask;
    while (slots_[s] != 0) s = (s + 1) & mask;
    slots_[s] = static_cast<std::uint32_t>(i + 1);
  }
}

void TextTable::Insert(const Entry& entry) {
  if ((entries_.size() + 1) * 2 > slots_.size()) Rehash(slots_.empty() ? 1024 : slots_.size() * 2);
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t s = entry.hash & mask;; s = (s + 1) & mask) {
    std::uint32_t index = slots_[s];
    if (index == 0) {
      entries_.push_back(entry);
      slots_[s] = static_cast<std::uint32_t>(entries_.size());
      return;
    }
    Entry& e = entries_[index - 1];
    if (e.hash == entry.hash && KeyOf(e) == KeyOf(entry)) {
      e.textOffset = entry.textOffset;
      e.textLength = entry.textLength;
      e.hasText = entry.hasText;
      return;
    }
  }
}

json::Result<void> TextTable::Merge(std::string_view text) { return MergeText(text); }

json::Result<void> TextTable::Merge(const json::ParseBuffer& text) { return MergeText(text); }

template <class Text>
json::Result<void> TextTable::MergeText(const Text& text) {
  Staging staging{*this, {}};
  const std::size_t arenaBefore = arena_.size();
  json::Error error;
  bool ok = json::detail::ReadDocument(
      text, &staging,
      [](void* context, json::ValueReader& document) {
        return json::detail::ReadObject(document, context, [](void* c, std::string_view member, json::ValueReader& v) {
          auto& st = *static_cast<Staging*>(c);
          st.inData = member == kDataKey;
          st.sawData = st.sawData || st.inData;
          return json::detail::ReadObject(v, c, &Staging::ReadEntry);
        });
      },
      error);
  if (ok && !staging.sawData) {
    ok = false;
    error = {"", "no \"data\" member"};
  }
  if (!ok) {
    arena_.resize(arenaBefore);
    return engine::Fail(std::move(error));
  }
  for (const Entry& e : staging.pending) Insert(e);
  return {};
}

}  // namespace Vantor
