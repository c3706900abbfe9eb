/*
 * Builds the settings in force from built-in defaults and environment variables. FromEnvironment
 * starts from a default Settings and sends each variable through Overrides::Apply with a parser
 * that returns an optional: a value replaces the default, while nullopt leaves it and adds an
 * entry to rejectedOverrides. Current hands out what gCurrent points to, filling it from the
 * process environment on first use, and ScopedSettings swaps that pointer for its own lifetime.
 * The parsers enforce the ranges and formats that the header states, so the two have to change
 * together.
 */
#include "util/Settings.h"

#include <charconv>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <string_view>

#include "engine/net/Url.h"

namespace Vantor {

namespace {

// Null until the first call of Current; afterwards it points to the settings read from the process
// or to those inside a living ScopedSettings. It owns neither.
const Settings* gCurrent = nullptr;

// Takes the whole text or nothing: from_chars has to stop exactly at the end, so "12a", " 12" and
// "-1" are refused, as is a number that overflows 64 bits. "0x1F" loses its prefix and is read in
// base 16 as 31; a bare "0x" is too short for that branch, and base 10 then stops at the x.
std::optional<std::uint64_t> ParseNumber(std::string_view text) {
  int base = 10;
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    text.remove_prefix(2);
    base = 16;
  }
  std::uint64_t n = 0;
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), n, base);
  if (text.empty() || ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
  return n;
}

bool ValidTable(const std::string& table) {
  if (table.size() != 62) return false;
  for (unsigned char c : table) {
    // The range runs from '!' to '~', so a space, a control character or a byte of non-ASCII text
    // refuses the table.
    if (c < 0x21 || c > 0x7e) return false;
  }
  return true;
}

std::optional<std::array<int, 5>> ParsePositions(std::string_view text) {
  std::array<int, 5> positions{};
  std::size_t count = 0;
  while (true) {
    std::size_t comma = text.find(',');
    auto n = ParseNumber(text.substr(0, comma));
    // The count test comes before the store below, so a sixth number is refused instead of written
    // past the array. A trailing comma leaves an empty text for the next pass, which ParseNumber
    // refuses.
    if (!n || *n > 15 || count == positions.size()) return std::nullopt;
    // Values are compared, not spellings: "3,0x3" is refused as a repeat.
    for (std::size_t i = 0; i < count; ++i) {
      if (positions[i] == static_cast<int>(*n)) return std::nullopt;
    }
    positions[count++] = static_cast<int>(*n);
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
  }
  if (count != positions.size()) return std::nullopt;
  return positions;
}

std::optional<std::string> ParseBase(std::string_view text) {
  std::string base(text);
  // A query or fragment would swallow the slash appended below: a base ending in "?x=1" would
  // become "?x=1/".
  if (!engine::IsHttpUrl(base) || base.find_first_of("?#") != std::string::npos) return std::nullopt;
  if (base.back() != '/') base.push_back('/');
  return base;
}

// The API carries the player's login: only over TLS, unless it never leaves this machine.
std::optional<std::string> ParseApiBase(std::string_view text) {
  if (!engine::IsSecureOrLoopbackUrl(text)) return std::nullopt;
  return ParseBase(text);
}

std::optional<std::string> ParseApplicationId(std::string_view text) {
  if (text.empty()) return std::nullopt;
  for (char c : text) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_';
    if (!ok) return std::nullopt;
  }
  return std::string(text);
}

std::optional<std::string> ParseSignatureConstant(std::string_view text) {
  if (text.size() != 32) return std::nullopt;
  for (char c : text) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return std::nullopt;
  }
  return std::string(text);
}

std::optional<int> ParseRounds(std::string_view text) {
  auto n = ParseNumber(text);
  // The range is tested on the 64-bit number, before the cast; otherwise 4294967297 could wrap to
  // 1 and pass.
  if (!n || *n < 1 || *n > 1000) return std::nullopt;
  return static_cast<int>(*n);
}

std::optional<double> ParseSeconds(std::string_view text) {
  double d = 0;
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), d);
  if (text.empty() || ec != std::errc() || ptr != text.data() + text.size() || !Settings::ValidApiTimeout(d)) {
    return std::nullopt;
  }
  return d;
}

// Reads one variable into a setting when it is present and its value is acceptable.
class Overrides {
 public:
  Overrides(const std::function<const char*(const char*)>& getenv, std::vector<RefusedOverride>& rejected)
      : getenv_(getenv), rejected_(rejected) {}

  template <class T, class Parse>
  void Apply(const char* name, T& setting, Parse parse, const char* expected) {
    const char* value = getenv_(name);
    // An unset variable is no refusal and leaves no entry. One set to an empty string does count
    // as present and goes to the parser.
    if (!value) return;
    if (auto parsed = parse(std::string_view(value))) {
      setting = *parsed;
    } else {
      rejected_.push_back({name, expected});
    }
  }

 private:
  // Both members are references, so the function and the list have to outlive this object; in
  // FromEnvironment the list belongs to the Settings being filled.
  const std::function<const char*(const char*)>& getenv_;
  std::vector<RefusedOverride>& rejected_;
};

constexpr const char* kTable = "expected 62 printable ASCII characters";
constexpr const char* kNumber = "expected an unsigned 64-bit number, decimal or 0x hexadecimal";
constexpr const char* kBase = "expected an http or https address without query or fragment";

}  // namespace

Settings Settings::FromEnvironment(const std::function<const char*(const char*)>& getenv) {
  Settings s;
  Overrides env(getenv, s.rejectedOverrides);
  auto table = [](std::string_view v) -> std::optional<std::string> {
    std::string t(v);
    if (!ValidTable(t)) return std::nullopt;
    return t;
  };
  // Each call stands alone: a refused value does not stop the ones after it, so one run can report
  // several variables.
  env.Apply("VANTOR_SAVE_PASSWORD_TABLE", s.savePassword.table, table, kTable);
  env.Apply("VANTOR_SAVE_PASSWORD_MULTIPLIER", s.savePassword.multiplier, ParseNumber, kNumber);
  env.Apply("VANTOR_SAVE_PASSWORD_SHUFFLE_MASK", s.savePassword.shuffleMask, ParseNumber, kNumber);
  env.Apply("VANTOR_SAVE_PASSWORD_PICK_MASK", s.savePassword.pickMask, ParseNumber, kNumber);
  env.Apply("VANTOR_SAVE_SWAP_POSITIONS", s.saveSwapPositions, ParsePositions,
            "expected five different positions from 0 to 15, separated by commas");
  env.Apply("VANTOR_BUNDLE_PASSWORD_TABLE", s.bundlePassword.table, table, kTable);
  env.Apply("VANTOR_BUNDLE_PASSWORD_MULTIPLIER", s.bundlePassword.multiplier, ParseNumber, kNumber);
  env.Apply("VANTOR_BUNDLE_PASSWORD_SHUFFLE_MASK", s.bundlePassword.shuffleMask, ParseNumber, kNumber);
  env.Apply("VANTOR_BUNDLE_PASSWORD_PICK_MASK", s.bundlePassword.pickMask, ParseNumber, kNumber);
  env.Apply("VANTOR_BUNDLE_SALT_TABLE", s.bundleSaltTable, table, kTable);
  env.Apply("VANTOR_API_BASE", s.production.api, ParseApiBase,
            "expected an https address without query or fragment (http only on loopback)");
  env.Apply("VANTOR_NOTICE_BASE", s.production.notice, ParseBase, kBase);
  env.Apply("VANTOR_ASSET_BASE", s.production.asset, ParseBase, kBase);
  env.Apply("VANTOR_APPLICATION_ID", s.applicationId, ParseApplicationId,
            "expected letters, digits, '.' and '_'");
  env.Apply("VANTOR_SIGNATURE_CONSTANT", s.signatureConstant, ParseSignatureConstant,
            "expected 32 lowercase hexadecimal digits");
  env.Apply("VANTOR_SIGNATURE_ROUNDS", s.signatureRounds, ParseRounds, "expected a number from 1 to 1000");
  env.Apply("VANTOR_API_TIMEOUT", s.apiTimeoutSeconds, ParseSeconds, "expected seconds above 0, at most 3600");
  return s;
}

// NaN fails both comparisons and infinity the second, so neither gets through even though
// from_chars can parse them.
bool Settings::ValidApiTimeout(double seconds) { return seconds > 0 && seconds <= 3600; }

void Settings::ReportRefusedOverrides(std::ostream& log) const {
  for (const auto& refused : rejectedOverrides) {
    log << "settings: " << refused.name << " refused (" << refused.why << "); the built-in value is used\n";
  }
  log.flush();
}

const Settings& Settings::Current() {
  if (!gCurrent) {
    // Read once per process: a later change to the environment does not show here.
    static const Settings fromProcess = FromEnvironment([](const char* name) { return std::getenv(name); });
    gCurrent = &fromProcess;
  }
  return *gCurrent;
}

// Calling Current here makes sure that previous_ is never null, even when nothing has asked for
// settings before. gCurrent then points into this object, which is why it cannot be copied.
ScopedSettings::ScopedSettings(Settings settings) : settings_(std::move(settings)), previous_(&Settings::Current()) {
  gCurrent = &settings_;
}

// Puts back the pointer found at construction, so nested scopes have to end in reverse order. A
// reference obtained from Current during the scope dies with settings_.
ScopedSettings::~ScopedSettings() { gCurrent = previous_; }

}  // namespace Vantor
