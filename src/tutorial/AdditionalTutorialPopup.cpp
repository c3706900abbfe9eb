#include "tutorial/AdditionalTutorialPopup.h"

#include "engine/assets/BuiltinResources.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "framework/BlockMultiTouchButton.h"
#include "text/Language.h"
#include "text/LocalizedString.h"

namespace Vantor {

void AdditionalTutorialPopup::Show(AdditionalTutorial::Type type) {
  _type = type;
  engine::Ref<AdditionalTutorialPopup> self(this);
  _nextButton->SetOnPointerClickCallback([self](engine::PointerEventData&) {
    if (self) self->OnClickNext();
  });
  ShowNext();
}

void AdditionalTutorialPopup::ShowNext() {
  ++_displayedIndex;
  if (_image) _image->sprite = GetSprite(_displayedIndex);
  if (_nextButtonText) _nextButtonText->SetText(LocalizedString::Get(IsLast() ? "co_close" : "co_next"));
}

engine::SpritePtr AdditionalTutorialPopup::GetSprite(int index) const {
  const std::string path = ImageFolder + ImageNameList().at(index);
  if (Language::CurrentType() != Language::Type::Japanese)
    if (engine::SpritePtr english = engine::BuiltinResources::LoadSprite(path + "_en")) return english;
  return engine::BuiltinResources::LoadSprite(path);
}

bool AdditionalTutorialPopup::IsLast() const {
  return _displayedIndex == static_cast<int>(ImageNameList().size()) - 1;
}

const std::vector<std::string>& AdditionalTutorialPopup::ImageNameList() const {
  return AdditionalTutorial::ImageNameDic().at(_type);
}

void AdditionalTutorialPopup::OnClickNext() {
  if (IsLast()) engine::Destroy(gameObject());
  else ShowNext();
}

}  // namespace Vantor
