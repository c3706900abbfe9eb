#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace Vantor {

// What a password that is built at run time, and never stored, is made from.
struct PasswordMaterial {
  std::string table;  // 62 ASCII characters
  std::uint64_t multiplier = 0;
  std::uint64_t shuffleMask = 0;
  std::uint64_t pickMask = 0;
};

// The base addresses of one server set; each ends in "/".
struct ServerAddresses {
  std::string api;     // the game server's API
  std::string notice;  // the notice site
  std::string asset;   // the asset delivery network
};

// An environment override whose value was refused: the variable and what it should have held.
struct RefusedOverride {
  std::string name;
  std::string why;
};

// The keys, passwords and server addresses of the program: built-in defaults that environment
// variables override, so that a deployment or a test changes them without a rebuild. No value
// here is ever printed or logged; only the names of refused overrides are.
//
// To add a value: a member with its built-in default here, and one line in FromEnvironment
// (Settings.cpp) naming its variable and what it takes.
struct Settings {
  // Save files. Files written under other values cannot be read back: they are reported
  // unreadable and put aside.
  // VANTOR_SAVE_PASSWORD_TABLE, _MULTIPLIER, _SHUFFLE_MASK, _PICK_MASK
  PasswordMaterial savePassword{"phSn7RHDQ0rF19zLNUxiGvWseYaI45jkO3f8J2EoXZ6KgmPMVCByquTdblctAw",
                                0xc867907a43e35055ull, 0x75d006f799497484ull, 0x3dccb636ceb27929ull};
  // VANTOR_SAVE_SWAP_POSITIONS, five different positions in 0..15 separated by commas.
  std::array<int, 5> saveSwapPositions{0, 3, 8, 13, 14};

  // Asset bundle content. Its password and salt are built like the save password, each from a
  // table of its own, with one set of numbers. Bundles packed under other values cannot be
  // opened: they are deleted and fetched again.
  // VANTOR_BUNDLE_PASSWORD_TABLE, _MULTIPLIER, _SHUFFLE_MASK, _PICK_MASK; VANTOR_BUNDLE_SALT_TABLE
  PasswordMaterial bundlePassword{"32YVj0hIqw5LmrWUgNJpS6THClPkiAfReZyM4odG9bn1us8tFDOvzEKQaBxc7X",
                                  0xc867907a43e35055ull, 0x75d006f799497484ull, 0x3dccb636ceb27929ull};
  std::string bundleSaltTable = "AYdsxliSatTWjVUKqgRIFX7Py3ZzEH2p54Q86NnGCJfo9e0cuwmMDhLk1bvrBO";

  // Server addresses; production is in use. Overrides take http(s) addresses (the API's https,
  // or http on this machine) and replace the production ones; a missing final "/" is added.
  // VANTOR_API_BASE, VANTOR_NOTICE_BASE, VANTOR_ASSET_BASE
  ServerAddresses production{"https://api.vantor.invalid/", "https://notice.vantor.invalid/",
                             "https://cdn.vantor.invalid/"};
  ServerAddresses staging{"https://api.staging.vantor.invalid/", "https://notice.staging.vantor.invalid/",
                          "https://cdn.staging.vantor.invalid/"};
  // The store's identifier of the application. VANTOR_APPLICATION_ID
  std::string applicationId = "vantor.android";
  // Request signing, shared with the server: 32 lowercase hexadecimal characters, and the
  // number of hashing rounds (1 to 1000). VANTOR_SIGNATURE_CONSTANT, VANTOR_SIGNATURE_ROUNDS
  std::string signatureConstant = "7e73841de87dd0fe8e184be6e8e441b5";
  int signatureRounds = 3;
  // Seconds an API request may take in all. VANTOR_API_TIMEOUT
  double apiTimeoutSeconds = 10;
  // More than 0 and at most an hour: an API request holds the input blocker while it lasts.
  static bool ValidApiTimeout(double seconds);

  // The variables whose values were refused (and left at the default).
  std::vector<RefusedOverride> rejectedOverrides;

  // One line on the log for each refused override: its name and why, never its value.
  void ReportRefusedOverrides(std::ostream& log) const;

  // The settings in force: FromEnvironment of the process environment, read on first use.
  static const Settings& Current();
  // The defaults with the overrides that getenv finds.
  static Settings FromEnvironment(const std::function<const char*(const char*)>& getenv);
};

// Puts other settings in force while it lives (tests, tools).
class ScopedSettings {
 public:
  explicit ScopedSettings(Settings settings);
  ~ScopedSettings();
  ScopedSettings(const ScopedSettings&) = delete;
  ScopedSettings& operator=(const ScopedSettings&) = delete;

 private:
  Settings settings_;
  const Settings* previous_;
};

}  // namespace Vantor
