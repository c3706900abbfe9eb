#include "data/UserData.h"

#include "engine/core/App.h"

namespace Vantor {

std::unique_ptr<UserData>& UserData::Slot() {
  static std::unique_ptr<UserData> instance;
  return instance;
}

UserData& UserData::Instance() {
  auto& slot = Slot();
  if (!slot) slot = std::make_unique<UserData>();
  return *slot;
}

std::string UserData::CurrentLanguageSuffix() {
  const bool japanese =
      engine::App::Exists() && engine::App::GetSystemLanguage() == engine::SystemLanguage::Japanese;
  return japanese ? "ja" : "en";
}

}  // namespace Vantor
