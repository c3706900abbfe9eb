/*
 * Reduces the device's system language to one of the two text languages and its suffix, with
 * English as the fallback.
 */
#include "text/Language.h"

#include "engine/core/App.h"

namespace Vantor {

std::string_view Language::GetSuffix(Type type) {
  return type == Type::Japanese ? Suffix::Japanese : Suffix::English;
}

Language::Type Language::FromSystemLanguage(engine::SystemLanguage language) {
  return language == engine::SystemLanguage::Japanese ? Type::Japanese : Type::English;
}

Language::Type Language::CurrentType() {
  // Tested first so that the language is only asked of an existing App.
  if (!engine::App::Exists()) return Type::English;
  return FromSystemLanguage(engine::App::GetSystemLanguage());
}

}  // namespace Vantor
