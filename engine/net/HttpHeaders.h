#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

bool EqualsIgnoreCase(std::string_view a, std::string_view b);

// HTTP header fields in the order given or received; names compare without case.
class HttpHeaders {
 public:
  using Entry = std::pair<std::string, std::string>;

  // Appends, keeping any field of the same name.
  void Add(std::string name, std::string value);
  // Replaces every field of that name by one, at the place of the first.
  void Set(std::string name, std::string value);
  void Remove(std::string_view name);
  // Continues the value of the last field after a space; nothing when there is none.
  void ExtendLast(std::string_view more);
  void Clear() { entries_.clear(); }

  // The first field of that name.
  std::optional<std::string> Get(std::string_view name) const;
  bool Has(std::string_view name) const;

  const std::vector<Entry>& Entries() const { return entries_; }
  size_t Size() const { return entries_.size(); }
  bool Empty() const { return entries_.empty(); }
  std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
  std::vector<Entry>::const_iterator end() const { return entries_.end(); }

 private:
  std::vector<Entry> entries_;
};

}  // namespace engine
