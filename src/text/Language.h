#pragma once

#include <string_view>

namespace engine {
enum class SystemLanguage;
}

namespace Vantor {

// The two languages of the texts. The language is no setting: it follows the device's
// system language at every start.
class Language {
 public:
  enum class Type { English = 0, Japanese = 1 };

  struct Suffix {
    static constexpr std::string_view English = "en";
    static constexpr std::string_view Japanese = "ja";
  };

  // "ja" for Japanese, "en" for any other value.
  static std::string_view GetSuffix(Type type);
  static std::string_view ConvertTypeToSuffix(Type type) { return GetSuffix(type); }
  static bool IsValidSuffix(std::string_view text) { return text == Suffix::English || text == Suffix::Japanese; }
  // Japanese for "ja", English for anything else.
  static Type ConvertSuffixToType(std::string_view text) {
    return text == Suffix::Japanese ? Type::Japanese : Type::English;
  }

  // Japanese on a Japanese device, English on every other.
  static Type FromSystemLanguage(engine::SystemLanguage language);
  // The language of the running engine's device (English without an engine).
  static Type CurrentType();
  static std::string_view CurrentSuffix() { return GetSuffix(CurrentType()); }
};

}  // namespace Vantor
