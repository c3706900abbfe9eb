/*
 * Builds the name entry scene in code: a canvas with a dimming cover and a popup on it, and a
 * separate root object carrying model, view and presenter. The parts the view works with are
 * assigned to its fields as they are created. Fixed texts get a LocalizedText with their key,
 * which fills the label on Awake; labels without a key are left for other code to fill.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/GlobalCanvasBuilder.h"
#include "framework/SceneName.h"
#include "framework/ScreenCanvas.h"
#include "framework/WidgetParts.h"
#include "text/LocalizedText.h"
#include "title/EditUserNameModel.h"
#include "title/EditUserNameView.h"

namespace Vantor {
namespace {

using WidgetParts::Child;
using WidgetParts::ChildLabel;

constexpr int kNameCharacterLimit = 12;
constexpr engine::Color kDarkText(0.13f, 0.14f, 0.18f, 1);

engine::Label& DarkLabel(const char* name, engine::GameObject& parent, engine::Vector2 size, engine::Vector2 position,
                         float fontSize, const char* key = nullptr) {
  engine::Label& label = ChildLabel(name, parent, size, position, fontSize);
  label.color = kDarkText;
  // LocalizedText reads _textKey in its Awake, so the key has to be in place before that runs.
  // Without a key no such component is added, and nothing here sets the label's text.
  if (key) label.gameObject().AddComponent<LocalizedText>()._textKey = key;
  return label;
}

BlockMultiTouchButton& Button(engine::GameObject& parent, const char* name, engine::Vector2 position, const char* key) {
  BlockMultiTouchButton& button = AddPopupButton(parent, name, position);
  // Relies on AddPopupButton giving the button a child named "Text" that has a Label; both are
  // dereferenced without a test.
  engine::GameObject& text = *button.gameObject().FindChild("Text");
  text.GetComponent<engine::Label>()->color = kDarkText;
  text.AddComponent<LocalizedText>()._textKey = key;
  return button;
}

}  // namespace

void BuildEditUserNameScene(engine::Scene& scene) {
  engine::GameObject& canvas = engine::GameObject::CreateIn(scene, "Canvas");
  AddScreenCanvas(canvas);
  engine::GameObject& root = engine::GameObject::CreateIn(scene, SceneName::EditUserName);
  root.AddComponent<EditUserNameModel>();
  EditUserNameView& view = root.AddComponent<EditUserNameView>();
  root.AddComponent<EditUserNamePresenter>();

  // The screen below takes no press while the name is entered.
  engine::GameObject& cover = Child("Cover", canvas);
  cover.transform().Stretch();
  // Black at half opacity dims the screen below but leaves it visible.
  cover.AddComponent<engine::Image>().color = engine::Color(0, 0, 0, 0.5f);

  engine::GameObject& popup = Child("PopupRoot", canvas, {900, 900});
  popup.AddComponent<engine::Image>();
  view._popupRoot = popup.AddComponent<engine::CanvasGroup>();
  DarkLabel("TitleText", popup, {800, 80}, {0, 360}, 44, "eu_title");
  // Made without a key: the view receives the label itself through _descriptionText.
  view._descriptionText = DarkLabel("DescriptionText", popup, {800, 60}, {0, 270}, 32);

  engine::GameObject& fieldObject = Child("NameInputField", popup, {760, 110}, {0, 150});
  engine::Image& fieldImage = fieldObject.AddComponent<engine::Image>();
  fieldImage.color = engine::Color(0.90f, 0.91f, 0.94f, 1);
  // This label shows the typed name, so it gets no key, and with wrapping off the name stays on
  // one line.
  engine::Label& text = DarkLabel("Text", fieldObject, {700, 90}, {}, 40);
  text.alignment = engine::Label::Alignment::Left;
  text.wrap = false;
  engine::Label& placeholder = DarkLabel("Placeholder", fieldObject, {700, 90}, {}, 40, "eu_placeholder");
  placeholder.alignment = engine::Label::Alignment::Left;
  // Replaces the dark colour DarkLabel has just set, so the hint looks paler than a typed name.
  placeholder.color = engine::Color(0.45f, 0.47f, 0.52f, 1);
  auto& field = fieldObject.AddComponent<engine::InputField>();
  // The field is wired up only now because it refers to the image and both labels, which have to
  // exist first.
  field.targetGraphic = fieldImage;
  field.textComponent = text;
  field.placeholder = placeholder;
  field.characterLimit = kNameCharacterLimit;
  view._inputField = field;

  engine::GameObject& notice = Child("Notice", popup, {800, 120}, {0, 0});
  DarkLabel("NoticeText", notice, {800, 120}, {}, 28, "eu_notice");
  // The view gets the enclosing object rather than the label, so it can act on the notice as a
  // whole.
  view._noticeObject = notice;

  view._submitButton = Button(popup, "SubmitButton", {0, -220}, "es_ok");
  BlockMultiTouchButton& close = Button(popup, "CloseButton", {0, -360}, "es_close");
  // Only the close button's sound type is changed here; the submit button keeps the one it was
  // created with.
  close._seType = ButtonSeType::Cancel;
  view._closeButton = close;
}

}  // namespace Vantor
