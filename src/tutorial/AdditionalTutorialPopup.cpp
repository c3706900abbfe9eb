/*
 * Pages through the pictures of one tutorial type with a single button. Show stores the type,
 * binds the button and displays the first picture; each press then moves to the next one, or
 * destroys the popup when the last is on display. The index and the type together select both the
 * picture and the button's text.
 */
#include "tutorial/AdditionalTutorialPopup.h"

#include "engine/assets/BuiltinResources.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/GlobalCanvasBuilder.h"
#include "framework/WidgetParts.h"
#include "text/Language.h"
#include "text/LocalizedString.h"

namespace Vantor {

void AdditionalTutorialPopup::Show(AdditionalTutorial::Type type) {
  // Must be set before ShowNext, which looks up the image list by it. The index is not reset here,
  // so call Show once per popup.
  _type = type;
  engine::Ref<AdditionalTutorialPopup> self(this);
  _nextButton->SetOnPointerClickCallback([self](engine::PointerEventData&) {
    if (self) self->OnClickNext();
  });
  ShowNext();
}

void AdditionalTutorialPopup::ShowNext() {
  // Starts at -1, so the first call shows picture 0. With three pictures the button reads
  // "co_next" at 0 and 1 and "co_close" at 2.
  ++_displayedIndex;
  if (_image) _image->sprite = GetSprite(_displayedIndex);
  if (_nextButtonText) _nextButtonText->SetText(LocalizedString::Get(IsLast() ? "co_close" : "co_next"));
}

engine::SpritePtr AdditionalTutorialPopup::GetSprite(int index) const {
  // at() throws for an index outside the list; OnClickNext stays inside it by testing IsLast
  // before advancing.
  const std::string path = ImageFolder + ImageNameList().at(index);
  // Every language but Japanese tries the "_en" picture first and falls back to the plain one.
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

engine::GameObject& BuildAdditionalTutorialPopup(engine::GameObject& parent) {
  engine::GameObject& root = BuildPopupRoot(parent, "AdditionalTutorialPopup");
  AdditionalTutorialPopup& popup = root.AddComponent<AdditionalTutorialPopup>();
  engine::Image& picture = WidgetParts::ChildImage("Image", root, {900, 1400}, {0, 100});
  popup._image = picture;
  popup._image->preserveAspect = true;
  popup._nextButton = AddPopupButton(root, "NextButton", {0, -750});
  // Relies on AddPopupButton giving the button a child named "Text" that carries the label.
  popup._nextButtonText = popup._nextButton->gameObject().FindChild("Text")->GetComponent<engine::Label>();
  return root;
}

}  // namespace Vantor
