// Wraps the 8-bit PCRE2 library: a pattern is compiled once, together with a match context that
// carries the limits, and matching and replacing both run on that pair. PCRE2 return codes become
// Results here, with "no match" kept apart from a failed call. The width must be defined before
// pcre2.h is included, because it decides which functions the plain names stand for.
#define PCRE2_CODE_UNIT_WIDTH 8
#include "engine/regex/Regex.h"

#include <pcre2.h>

namespace engine::regex {

namespace {

std::string ErrorText(int code) {
  PCRE2_UCHAR buffer[256];
  if (pcre2_get_error_message(code, buffer, sizeof buffer) < 0) return "error " + std::to_string(code);
  return reinterpret_cast<const char*>(buffer);
}

bool IsLimit(int code) {
  return code == PCRE2_ERROR_MATCHLIMIT || code == PCRE2_ERROR_DEPTHLIMIT || code == PCRE2_ERROR_HEAPLIMIT;
}

std::string MatchError(int code) {
  return IsLimit(code) ? "regex limit reached: " + ErrorText(code) : "regex match failed: " + ErrorText(code);
}

PCRE2_SPTR Units(std::string_view s) { return reinterpret_cast<PCRE2_SPTR>(s.data()); }

}  // namespace

struct Regex::Impl {
  std::string pattern;
  pcre2_code* code = nullptr;
  pcre2_match_context* context = nullptr;

  // Both free functions accept null, so an Impl that Compile gives up on halfway is released the
  // same way.
  ~Impl() {
    pcre2_match_context_free(context);
    pcre2_code_free(code);
  }
};

Regex::Regex(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// The defaulted members stand here because unique_ptr needs the complete Impl to destroy it. A
// moved-from Regex holds null and may only be assigned to or destroyed.
Regex::Regex(Regex&&) noexcept = default;
Regex& Regex::operator=(Regex&&) noexcept = default;
Regex::~Regex() = default;

Result<Regex> Regex::Compile(std::string_view pattern, Limits limits) {
  auto impl = std::make_unique<Impl>();
  impl->pattern = std::string(pattern);
  int code = 0;
  PCRE2_SIZE offset = 0;
  // Invalid UTF-8 in a subject then simply fails to match instead of failing the call.
  impl->code = pcre2_compile(Units(pattern), pattern.size(), PCRE2_UTF | PCRE2_UCP | PCRE2_MATCH_INVALID_UTF, &code,
                             &offset, nullptr);
  if (!impl->code) {
    return Fail("regex does not compile at offset " + std::to_string(offset) + ": " + ErrorText(code));
  }
  impl->context = pcre2_match_context_create(nullptr);
  if (!impl->context) return Fail("out of memory");
  pcre2_set_match_limit(impl->context, limits.match);
  pcre2_set_depth_limit(impl->context, limits.depth);
  pcre2_set_heap_limit(impl->context, limits.heapKiB);
  return Regex(std::move(impl));
}

Result<bool> Regex::Match(std::string_view subject) const {
  // Match data is made for each call, so matching writes nothing into the Regex.
  pcre2_match_data* data = pcre2_match_data_create_from_pattern(impl_->code, nullptr);
  if (!data) return Fail("out of memory");
  int rc = pcre2_match(impl_->code, Units(subject), subject.size(), 0, 0, data, impl_->context);
  pcre2_match_data_free(data);
  // Zero would only mean too few slots for the groups; it is still a match.
  if (rc >= 0) return true;
  if (rc == PCRE2_ERROR_NOMATCH) return false;
  return Fail(MatchError(rc));
}

bool Regex::IsMatch(std::string_view subject) const {
  auto r = Match(subject);
  return r.ok() && *r;
}

Result<std::string> Regex::TryReplace(std::string_view subject, std::string_view replacement) const {
  const uint32_t options = PCRE2_SUBSTITUTE_GLOBAL | PCRE2_SUBSTITUTE_LITERAL | PCRE2_SUBSTITUTE_OVERFLOW_LENGTH;
  // A first guess. Replacing each "a" in ten of them with "xyz" starts with 10 + 3 + 16 = 29 bytes
  // but needs 30 and a terminator, so the second attempt runs with 31.
  std::string out(subject.size() + replacement.size() + 16, '\0');
  for (int attempt = 0; attempt < 2; ++attempt) {
    PCRE2_SIZE length = out.size();
    int rc = pcre2_substitute(impl_->code, Units(subject), subject.size(), 0, options, nullptr, impl_->context,
                              Units(replacement), replacement.size(), reinterpret_cast<PCRE2_UCHAR*>(out.data()),
                              &length);
    if (rc >= 0) {
      // On success length leaves out the terminator.
      out.resize(length);
      return out;
    }
    if (rc != PCRE2_ERROR_NOMEMORY) return Fail(MatchError(rc));
    // length now holds the size needed, terminator included.
    out.assign(length, '\0');
  }
  return Fail("regex replace failed");
}

std::string Regex::Replace(std::string_view subject, std::string_view replacement) const {
  auto r = TryReplace(subject, replacement);
  return r ? std::move(r).value() : std::string(subject);
}

const std::string& Regex::pattern() const { return impl_->pattern; }

}  // namespace engine::regex
