/*
 * Builds the tutorial guide's scene in code: a canvas with the widgets, and a separate root object
 * with the model, view and presenter. Small helpers place objects and make buttons, and the two
 * larger builders store what they create in the view's fields, which the view and presenter later
 * use. Creation order on the canvas is also the stacking order, so it decides which widget is
 * drawn on top and gets a press first.
 */
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/SceneName.h"
#include "framework/ScreenCanvas.h"
#include "framework/WidgetParts.h"
#include "text/LocalizedText.h"
#include "tutorial/TutorialGuideModel.h"
#include "tutorial/TutorialGuidePresenter.h"
#include "tutorial/TutorialGuideView.h"

namespace Vantor {
namespace {

// Components run from 0 to 1 here, while FromBytes takes 0 to 255. The alpha of 0.94 lets a little
// of the frame behind show through.
const engine::Color kWindowColor = engine::Color(0.08f, 0.11f, 0.2f, 0.94f);
const engine::Color kFrameColor = engine::Color::FromBytes(232, 196, 112);
const engine::Color kTextColor = engine::Color::White();
const engine::Color kPopupColor = engine::Color::FromBytes(246, 242, 232);
const engine::Color kPopupTextColor = engine::Color::FromBytes(40, 36, 52);
const engine::Color kButtonColor = engine::Color::FromBytes(56, 66, 96);
const engine::Color kSkipColor = engine::Color::FromBytes(214, 92, 72);

// Anchored to one point of its parent, at an offset from it.
engine::GameObject& Placed(const char* name, engine::GameObject& parent, engine::Vector2 anchor, engine::Vector2 size,
                           engine::Vector2 position) {
  engine::GameObject& object = WidgetParts::Child(name, parent, size, position);
  // Equal anchors pin the object to a point, so its size stays fixed whatever the parent measures.
  // With the pivot on the same point, the offset runs corner to corner: anchor {1, 1} with
  // position {-40, -200} puts the top right corner 40 left of and 200 below the parent's.
  object.transform().anchorMin = object.transform().anchorMax = anchor;
  object.transform().pivot = anchor;
  return object;
}

engine::GameObject& Stretched(const char* name, engine::GameObject& parent) {
  engine::GameObject& object = WidgetParts::Child(name, parent);
  object.transform().Stretch();
  return object;
}

BlockMultiTouchButton& Button(engine::GameObject& object, engine::Color color, ButtonSeType se) {
  // The image gives the button its area for presses as well as its colour, and serves as the
  // graphic the button tints.
  auto& image = object.AddComponent<engine::Image>();
  image.color = color;
  auto& button = object.AddComponent<BlockMultiTouchButton>();
  button.targetGraphic = image;
  button._seType = se;
  return button;
}

// A button with a text of the text table on it.
BlockMultiTouchButton& TextButton(engine::GameObject& object, engine::Color color, ButtonSeType se,
                                  const char* textKey) {
  BlockMultiTouchButton& button = Button(object, color, se);
  // For an object anchored to a point sizeDelta is its real size; on a stretched one it would be
  // the difference from the parent. A 340 x 120 button gets a 316 x 108 label, 12 units in from
  // the sides and 6 from top and bottom.
  const engine::Vector2 size = object.transform().sizeDelta;
  engine::Label& label = WidgetParts::ChildLabel("Text", object, {size.x - 24, size.y - 12}, {}, 36);
  label.color = kTextColor;
  // The label's text is left to this component, which holds only the key.
  label.gameObject().AddComponent<LocalizedText>()._textKey = textKey;
  return button;
}

void BuildMessageWindow(engine::GameObject& canvas, TutorialGuideView& view) {
  // Above the navigation bar, so that the bound control the guide speaks of stays in sight.
  engine::GameObject& frame = Placed("MessageFrame", canvas, {0.5f, 0}, {1012, 432}, {0, 234});
  frame.AddComponent<engine::Image>().color = kFrameColor;
  // Frame and window ignore presses, so a tap on them reaches the full-screen proceed button
  // behind.
  frame.GetComponent<engine::Image>()->raycastTarget = false;
  // Smaller than the frame by 12 each way, which leaves a 6-unit border of the frame's colour.
  engine::GameObject& window = WidgetParts::Child("MessageWindow", frame, {1000, 420});
  window.AddComponent<engine::Image>().color = kWindowColor;
  window.GetComponent<engine::Image>()->raycastTarget = false;
  // Spans y -130 to 170 within the window's -210 to 210; the free strip below holds the next mark,
  // whose top is at -145.
  engine::Label& message = WidgetParts::ChildLabel("MessageText", window, {920, 300}, {0, 20}, 40);
  message.color = kTextColor;
  message.alignment = engine::Label::Alignment::TopLeft;
  view._messageText = message;
  engine::Label& next = WidgetParts::ChildLabel("NextMark", window, {60, 50}, {440, -170}, 32);
  next.color = kFrameColor;
  next.SetText("▼");
}

void BuildSkipPopup(engine::GameObject& canvas, TutorialGuideView& view) {
  // Takes every press behind the popup, the guide's own window included.
  engine::GameObject& blocker = Stretched("SkipPopupBlocker", canvas);
  blocker.AddComponent<engine::Image>().color = engine::Color(0, 0, 0, 0.5f);
  // Blocker and popup are siblings, so the view has to show and hide both.
  view._skipPopupBlocker = blocker;
  engine::GameObject& popup = WidgetParts::Child("SkipPopup", canvas, {900, 700}, {0, 150});
  popup.AddComponent<engine::Image>().color = kPopupColor;
  // One group over the popup lets the view animate it together with all its children.
  view._skipPopupRoot = popup.AddComponent<engine::CanvasGroup>();
  engine::Label& body = WidgetParts::ChildLabel("SkipMessageText", popup, {800, 240}, {0, 170}, 40);
  body.color = kPopupTextColor;
  // Left without text here; the view's Init fills it according to the player's progress.
  view._skipMessageText = body;
  // The two buttons cover x -370 to -30 and 30 to 370, and the 740-wide button below them spans
  // the same outer edges.
  view.SkipCancelButton =
      TextButton(WidgetParts::Child("SkipCancelButton", popup, {340, 120}, {-200, -60}), kButtonColor,
                 ButtonSeType::Cancel, "co_cancel");
  view.SkipButton =
      TextButton(WidgetParts::Child("SkipButton", popup, {340, 120}, {200, -60}), kSkipColor, ButtonSeType::Ok, "co_skip");
  view.SkipAllButton = TextButton(WidgetParts::Child("SkipAllButton", popup, {740, 110}, {0, -230}), kButtonColor,
                                  ButtonSeType::Ok, "tg_skip_all");
}

}  // namespace

void BuildTutorialGuideScene(engine::Scene& scene) {
  engine::GameObject& canvas = engine::GameObject::CreateIn(scene, "Canvas");
  AddScreenCanvas(canvas);
  // The root is not under the canvas, so the view knows the widgets only through the references
  // set below.
  engine::GameObject& root = engine::GameObject::CreateIn(scene, SceneName::TutorialGuide);
  root.AddComponent<TutorialGuideModel>();
  TutorialGuideView& view = root.AddComponent<TutorialGuideView>();
  root.AddComponent<TutorialGuidePresenter>();

  // The whole screen goes on to the next text; the screen below shows through it, dimmed.
  view.ProceedButton = Button(Stretched("ProceedButton", canvas), engine::Color(0, 0, 0, 0.35f), ButtonSeType::Common);
  // Comes after the proceed button, which covers the whole screen; made earlier, the window would
  // lie under its dimming and the skip button would lose its presses to it.
  BuildMessageWindow(canvas, view);
  view.ShowSkipPopupButton = TextButton(Placed("ShowSkipPopupButton", canvas, {1, 1}, {240, 96}, {-40, -200}),
                                        kButtonColor, ButtonSeType::Common, "co_skip");
  // Built last so that the blocker lies over everything made before it.
  BuildSkipPopup(canvas, view);
}

}  // namespace Vantor
