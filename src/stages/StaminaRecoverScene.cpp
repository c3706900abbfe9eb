/*
 * Builds the stamina recovery popup in code: a canvas with a half-transparent cover and a panel
 * holding two sections of the same layout and a cancel button. The model, view and presenter sit
 * together on a root object beside the canvas. The view's references are filled as the widgets are
 * made, and through them the view later writes its texts and the presenter binds the recover
 * buttons.
 */
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/SceneName.h"
#include "framework/ScreenCanvas.h"
#include "framework/WidgetParts.h"
#include "stages/StageWidgets.h"
#include "stages/StaminaRecoverModel.h"
#include "stages/StaminaRecoverPresenter.h"
#include "stages/StaminaRecoverView.h"
#include "text/LocalizedText.h"

namespace Vantor {

void BuildStaminaRecoverScene(engine::Scene& scene) {
  using namespace StageWidgets;
  engine::GameObject& canvas = engine::GameObject::CreateIn(scene, "Canvas");
  AddScreenCanvas(canvas);
  engine::GameObject& root = engine::GameObject::CreateIn(scene, SceneName::StaminaRecover);
  root.AddComponent<StaminaRecoverModel>();
  StaminaRecoverView& view = root.AddComponent<StaminaRecoverView>();
  root.AddComponent<StaminaRecoverPresenter>();

  // The screen below takes no press while the popup is open.
  engine::Image& cover = WidgetParts::ChildImage("Cover", canvas);
  cover.color = engine::Color(0, 0, 0, 0.5f);
  cover.transform().Stretch();

  engine::GameObject& popup = Panel("PopupRoot", canvas, {900, 1000}).gameObject();
  view._popupRoot = popup.AddComponent<engine::CanvasGroup>();
  Text("TitleText", popup, {800, 80}, {0, 420}, 40).gameObject().AddComponent<LocalizedText>()._textKey = "sr_title";

  // Builds one box and stores its widgets through the references passed in. The caller must pass
  // the four fields of one section, as nothing here checks that they belong together. The button
  // gets no text key because the view writes its text.
  const auto section = [&](const char* name, const char* heading, float y, engine::Ref<engine::Label>& possessed,
                           engine::Ref<engine::Label>& consumed, engine::Ref<BlockMultiTouchButton>& button,
                           engine::Ref<engine::Label>& buttonText) {
    engine::GameObject& box = Panel(name, popup, {820, 300}, {0, y}, SubPanelColor).gameObject();
    Text("HeadingText", box, {780, 50}, {0, 115}, 28).SetText(heading);
    possessed = Text("PossessedCountText", box, {380, 60}, {-200, 55});
    consumed = Text("ConsumedCountText", box, {380, 60}, {200, 55});
    BlockMultiTouchButton& made = Button(std::string(name) + "Button", box, {520, 110}, {0, -75});
    button = made;
    // The label is found by the child name "Text" that Button gives it, so the two must agree.
    buttonText = made.gameObject().FindChild("Text")->GetComponent<engine::Label>();
  };
  section("RecoverWithGem", "Gems", 190, view._possessedGemCountText, view._consumedGemCountText, view.RecoverWithGemButton,
          view._gemButtonText);
  section("RecoverWithItem", "Stamina items", -140, view._possessedItemCountText, view._consumedItemCountText,
          view.RecoverWithItemButton, view._itemButtonText);
  // The view's Init binds this click, not the presenter, because closing begins with an animation.
  BlockMultiTouchButton& cancel = Button("CancelButton", popup, {320, 110}, {0, -400}, "es_cancel");
  cancel._seType = ButtonSeType::Cancel;
  view.CancelButton = cancel;
}

}  // namespace Vantor
