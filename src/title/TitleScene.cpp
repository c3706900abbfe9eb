/*
 * Builds the title scene and the template of its terms popup. BuildTitleScene lays out the canvas
 * from back to front, so the order of creation decides what covers what, then adds the model, view
 * and presenter to a root object of their own and hands the view its widgets. The small helpers
 * above it set the colours, text keys and corner positions that several labels and buttons share.
 */
#include "title/TitleScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/GlobalCanvasBuilder.h"
#include "framework/ScreenCanvas.h"
#include "framework/WidgetParts.h"
#include "text/LocalizedText.h"
#include "title/Title.h"

namespace Vantor {
namespace {

using WidgetParts::Child;
using WidgetParts::ChildLabel;

// The dark colour is for text on the white popup window and on light buttons, the light one for
// text lying directly on the dark screen.
constexpr engine::Color kDarkText(0.13f, 0.14f, 0.18f, 1);
constexpr engine::Color kLightText(0.93f, 0.95f, 1.0f, 1);

// Sets only the key, not a text, and returns the same label.
engine::Label& KeyedLabel(engine::Label& label, const char* key) {
  label.gameObject().AddComponent<LocalizedText>()._textKey = key;
  return label;
}

// Dark text on a tinted button, so that it stands out of the white window.
void TintButton(BlockMultiTouchButton& button, engine::Color color) {
  // The button must have a child named Text with a label, as neither is tested; the image may be
  // missing.
  button.gameObject().FindChild("Text")->GetComponent<engine::Label>()->color = kDarkText;
  if (auto* image = button.GetComponent<engine::Image>()) image->color = color;
}

// The frame brings the OK, Cancel and Close buttons, which are only tinted here. The title, the
// body and the button that shows the terms are added to its window.
engine::GameObject& BuildTermsPopup(engine::GameObject& parent) {
  auto& popup = BuildPopupFrame<TitleTermsOfUseConfirmPopup>(parent, "TitleTermsOfUseConfirmPopup");
  engine::GameObject& window = PopupWindow(popup);
  engine::Label& title = AddPopupLabel(window, "TitleText", {0, 250}, {800, 80});
  title.fontSize = 44;
  title.color = kDarkText;
  KeyedLabel(title, "es_wb_tu_title");
  engine::Label& body = AddPopupLabel(window, "BodyText", {0, 80}, {800, 220});
  body.fontSize = 32;
  body.color = kDarkText;
  KeyedLabel(body, "es_tu_body");
  BlockMultiTouchButton& show = AddPopupButton(window, "ShowTermsOfUseButton", {0, -100});
  show.transform().sizeDelta = {480, 100};
  // The text area is resized with the button: 460 by 90 inside 480 by 100 leaves 10 at each side
  // and 5 above and below.
  show.gameObject().FindChild("Text")->transform().sizeDelta = {460, 90};
  TintButton(show, engine::Color(0.88f, 0.91f, 0.97f, 1));
  KeyedLabel(*show.gameObject().FindChild("Text")->GetComponent<engine::Label>(), "es_tu_show");
  popup._showTermsOfUseButton = show;
  TintButton(*popup._okButton, BlockMultiTouchButton::CommonButtonOnColor);
  TintButton(*popup._cancelButton, engine::Color(0.82f, 0.83f, 0.86f, 1));
  TintButton(*popup._closeButton, engine::Color(0.82f, 0.83f, 0.86f, 1));
  return popup.gameObject();
}

// The anchor serves as the pivot too, so the position is the distance between the label's corner
// and the same corner of the canvas. With anchor {1, 0} and position {-40, 90}, the label's lower
// right corner lies 40 in from the right edge and 90 above the bottom.
engine::Label& CornerLabel(const char* name, engine::GameObject& parent, engine::Vector2 anchor, engine::Vector2 position,
                           engine::Label::Alignment alignment) {
  engine::Label& label = ChildLabel(name, parent, {640, 50}, position, 30);
  label.transform().anchorMin = label.transform().anchorMax = anchor;
  label.transform().pivot = anchor;
  label.alignment = alignment;
  label.color = kLightText;
  return label;
}

}  // namespace

void BuildTitleScene(engine::Scene& scene) {
  auto& canvas = engine::GameObject::CreateIn(scene, "Canvas");
  AddScreenCanvas(canvas);
  auto& background = Child("Background", canvas);
  background.transform().Stretch();
  background.AddComponent<engine::Image>().color = engine::Color(0.16f, 0.18f, 0.24f, 1);
  // The anchors set below span the canvas from left to right, so a width of 0 means the full
  // width. The band is 360 high with its centre 300 above the middle, so it reaches from 120 to
  // 480 above it.
  auto& band = Child("LogoBand", canvas, {0, 360}, {0, 300});
  band.transform().anchorMin = {0, 0.5f};
  band.transform().anchorMax = {1, 0.5f};
  band.AddComponent<engine::Image>().color = engine::Color(0.24f, 0.28f, 0.38f, 1);
  engine::Label& logo = ChildLabel("LogoText", band, {1000, 220}, {}, 150);
  logo.color = kLightText;
  logo.SetText("VANTOR");

  // The whole screen is the start button; the menu button lies above it.
  auto& next = Child("TransitionToNextButton", canvas);
  next.transform().Stretch();
  auto& nextImage = next.AddComponent<engine::Image>();
  // Invisible, but the image has to be there: it is the graphic the button is given as its target.
  nextImage.color = engine::Color::Clear();
  auto& nextButton = next.AddComponent<BlockMultiTouchButton>();
  nextButton.targetGraphic = nextImage;

  engine::Label& tap = ChildLabel("TapToStartText", canvas, {900, 100}, {0, -420}, 56);
  tap.color = kLightText;
  tap.SetText("TAP TO START");

  auto& menu = Child("AddTitleMenuSceneButton", canvas, {180, 110}, {-40, -40});
  // Anchor and pivot are both the upper right corner, so {-40, -40} puts the button 40 in from the
  // right and 40 down from the top.
  menu.transform().anchorMin = menu.transform().anchorMax = menu.transform().pivot = {1, 1};
  auto& menuImage = menu.AddComponent<engine::Image>();
  menuImage.color = engine::Color(0.93f, 0.95f, 1.0f, 0.9f);
  auto& menuButton = menu.AddComponent<BlockMultiTouchButton>();
  menuButton.targetGraphic = menuImage;
  engine::Label& menuText = ChildLabel("Text", menu, {170, 100}, {}, 34);
  menuText.color = kDarkText;
  menuText.SetText("MENU");

  engine::Label& userId = CornerLabel("UserIdText", canvas, {0, 0}, {40, 90}, engine::Label::Alignment::Left);
  // A server's open id is 36 characters long.
  userId.fontSize = 24;
  engine::Label& version = CornerLabel("VersionText", canvas, {1, 0}, {-40, 90}, engine::Label::Alignment::Right);
  // Narrower than the 640 from CornerLabel, to leave room for the user id on the same height. That
  // one ends 680 from the left edge and this one starts 400 from the right, so they stay apart on
  // a canvas at least 1080 wide.
  version.transform().sizeDelta = {360, 50};

  auto& debug = Child("TitleDebugUi", canvas, {400, 300}, {0, 300});
  debug.AddComponent<engine::Image>().color = engine::Color(0, 0, 0, 0.6f);
  auto& debugUi = debug.AddComponent<TitleDebugUi>();

  // Created last on the canvas, so that its black covers everything else until it fades.
  auto& fade = Child("FadeInImage", canvas);
  fade.transform().Stretch();
  auto& fadeImage = fade.AddComponent<engine::Image>();
  fadeImage.color = engine::Color::Black();
  // The fade shows the screen; it does not hold back the first tap.
  fadeImage.raycastTarget = false;

  auto& root = engine::GameObject::CreateIn(scene, "Title");
  root.AddComponent<TitleModel>();
  auto& view = root.AddComponent<TitleView>();
  root.AddComponent<TitlePresenter>();
  view._transitionToNextButton = nextButton;
  view._addTitleMenuSceneButton = menuButton;
  view._userIdText = userId;
  view._versionText = version;
  view._tapToStartText = tap;
  view._fadeInImage = fadeImage;
  // The view gets the builder function itself, not a popup built here.
  view._termsOfUseConfirmPopupTemplate = BuildTermsPopup;
  view._titleDebugUi = debugUi;
}

}  // namespace Vantor
