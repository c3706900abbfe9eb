/*
 * Keeps fields in a plain vector searched front to back without regard to case, so order and
 * duplicates last until Set or Remove collapses them.
 */
#include "engine/net/HttpHeaders.h"

#include <algorithm>

namespace engine {
namespace {
// Folds ASCII letters only, whatever the locale; other bytes must match exactly.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
}  // namespace

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  // The size check comes first because std::equal reads as many characters from b as a has.
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Lower(x) == Lower(y); });
}

void HttpHeaders::Add(std::string name, std::string value) { entries_.emplace_back(std::move(name), std::move(value)); }

void HttpHeaders::Set(std::string name, std::string value) {
  auto same = [&](const Entry& e) { return EqualsIgnoreCase(e.first, name); };
  auto first = std::find_if(entries_.begin(), entries_.end(), same);
  if (first == entries_.end()) {
    Add(std::move(name), std::move(value));
    return;
  }
  // Erasing only behind first keeps that iterator valid. It must precede the moves below, since
  // same still reads name by reference.
  entries_.erase(std::remove_if(std::next(first), entries_.end(), same), entries_.end());
  first->first = std::move(name);
  first->second = std::move(value);
}

void HttpHeaders::Remove(std::string_view name) {
  std::erase_if(entries_, [&](const Entry& e) { return EqualsIgnoreCase(e.first, name); });
}

void HttpHeaders::ExtendLast(std::string_view more) {
  // A continuation line with no field before it is dropped; back() needs an entry.
  if (entries_.empty()) return;
  entries_.back().second += ' ';
  entries_.back().second += more;
}

std::optional<std::string> HttpHeaders::Get(std::string_view name) const {
  for (const auto& e : entries_)
    if (EqualsIgnoreCase(e.first, name)) return e.second;
  return std::nullopt;
}

bool HttpHeaders::Has(std::string_view name) const { return Get(name).has_value(); }

}  // namespace engine
