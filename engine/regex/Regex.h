#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Result.h"

namespace engine::regex {

// Bounds on the work of one match, so that a hostile pattern or text cannot stall the frame.
struct Limits {
  std::uint32_t match = 1'000'000;  // backtracking steps
  std::uint32_t depth = 10'000;     // nested backtracking
  std::uint32_t heapKiB = 64 * 1024;
};

// A pattern compiled once (UTF-8, Unicode classes). A pattern that does not compile is an error
// from Compile; a match that hits a limit is an error from Match and counts as no match.
class Regex {
 public:
  static Result<Regex> Compile(std::string_view pattern, Limits limits = {});
  Regex(Regex&&) noexcept;
  Regex& operator=(Regex&&) noexcept;
  ~Regex();

  // Whether the pattern matches somewhere in the subject.
  Result<bool> Match(std::string_view subject) const;
  bool IsMatch(std::string_view subject) const;
  // Every match replaced by the replacement, taken literally ("$1" stays "$1").
  Result<std::string> TryReplace(std::string_view subject, std::string_view replacement) const;
  // As TryReplace; on an error the subject comes back unchanged.
  std::string Replace(std::string_view subject, std::string_view replacement) const;

  const std::string& pattern() const;

 private:
  struct Impl;
  explicit Regex(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine::regex
