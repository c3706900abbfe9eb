/*
 * Builds the overlay's object tree in code and supplies the pieces from which popup templates are
 * made. BuildGlobalCanvas creates the layers under one root, then attaches GlobalCanvas, which
 * receives references to them and builder functions as templates. Popups follow one path:
 * BuildPopupRoot makes the full-screen root, BuildPopupParts adds the window and buttons and fills
 * the popup's fields, and the popup's own builder then adds contents under PopupWindow. Box and
 * Layer underlie much of the tree, giving a child of fixed size and one that fills its parent.
 */
#include "framework/GlobalCanvasBuilder.h"

#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/BackKeyActionManager.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/CommonPopup.h"
#include "framework/GlobalCanvas.h"
#include "framework/MissionNoticeUi.h"
#include "framework/ScreenCanvas.h"
#include "framework/SharedBars.h"
#include "framework/TutorialLayer.h"
#include "text/LocalizedText.h"

namespace Vantor {
namespace {

constexpr int kOverlaySortingOrder = 100;
constexpr engine::Color kPopupText(0.13f, 0.14f, 0.18f, 1);
// The buttons stand out of the white window.
constexpr engine::Color kPopupOkButton = BlockMultiTouchButton::CommonButtonOnColor;
constexpr engine::Color kPopupCancelButton(0.82f, 0.83f, 0.86f, 1);
// Far beyond any screen: a cover reaches from its edge of the target to the screen's edge.
constexpr float kCoverReach = 10000;

engine::GameObject& Layer(const char* name, engine::GameObject& parent) {
  auto& layer = engine::GameObject::Create(name, &parent);
  layer.transform().Stretch();
  return layer;
}

// The position places the pivot, not the centre, so the pivot decides which way the box extends:
// with {0, 0.5f} it lies wholly to the right of the position.
engine::GameObject& Box(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size,
                        engine::Vector2 pivot = {0.5f, 0.5f}) {
  auto& box = engine::GameObject::Create(name, &parent);
  box.transform().pivot = pivot;
  box.transform().anchoredPosition = position;
  box.transform().sizeDelta = size;
  return box;
}

// The overlay stores this function itself as the template, so each call must build a complete new
// popup under the given parent.
engine::GameObject& BuildCommonPopup(engine::GameObject& parent) {
  CommonPopup& popup = BuildPopupFrame<CommonPopup>(parent, "CommonPopup");
  engine::GameObject& window = PopupWindow(popup);
  // The rows must stay clear of each other and of the buttons. With centre pivots the title spans
  // y 220 to 300, the body -110 to 190 and the notice -180 to -120, while the buttons from
  // BuildPopupParts span -320 to -200.
  popup._titleText = AddPopupLabel(window, "TitleText", {0, 260}, {800, 80});
  popup._bodyText = AddPopupLabel(window, "BodyText", {0, 40}, {800, 300});
  popup._noticeText = AddPopupLabel(window, "NoticeText", {0, -150}, {800, 60});
  // Dark text on the white window: a white text there is not seen.
  for (auto* label : {popup._titleText.Get(), popup._bodyText.Get(), popup._noticeText.Get()})
    label->color = kPopupText;
  return popup.gameObject();
}

MissionNoticeUi& BuildMissionNoticeUi(engine::GameObject& parent) {
  auto& banner = engine::GameObject::Create("MissionNoticeUi", &parent);
  // The banner object is a line of no height on the parent's top edge; only its child below has a
  // visible area.
  banner.transform().anchorMin = banner.transform().anchorMax = {0.5f, 1};
  banner.transform().pivot = {0.5f, 1};
  banner.transform().sizeDelta = {1000, 0};
  auto& ui = banner.AddComponent<MissionNoticeUi>();
  // Above the top edge until it slides down by its own height.
  engine::GameObject& root = Box("AnimationRoot", banner, {0, 0}, {1000, 180}, {0.5f, 0});
  // With its bottom pivot on the parent's top edge, the box spans 0 to 180 above that edge at y 0,
  // and lies fully below it at y -180.
  root.transform().anchorMin = root.transform().anchorMax = {0.5f, 1};
  root.AddComponent<engine::Image>().raycastTarget = false;
  ui._animationRoot = root.transform();
  ui._titleText = AddPopupLabel(root, "TitleText", {0, 40}, {900, 60});
  ui._progressCountText = AddPopupLabel(root, "ProgressCountText", {300, -40}, {120, 50});
  ui._targetCountText = AddPopupLabel(root, "TargetCountText", {420, -40}, {120, 50});
  ui._completedMark = Box("CompletedMark", root, {-420, 0}, {100, 100});
  engine::GameObject& frame = Box("GaugeFrame", root, {-60, -40}, {600, 24});
  ui._gaugeFrame = frame.transform();
  // The left pivot and left anchor keep the gauge's start fixed, so changing its width alone fills
  // the frame to the right: width 300 covers half of the 600 wide frame.
  engine::GameObject& gauge = Box("Gauge", frame, {0, 0}, {0, 24}, {0, 0.5f});
  gauge.transform().anchorMin = gauge.transform().anchorMax = {0, 0.5f};
  ui._gauge = gauge.transform();
  // The banner must not take presses from what lies under it. The background was excluded when it
  // was added; this pass handles the labels, so a new label has to be created before it.
  for (engine::Label* label : root.GetComponentsInChildren<engine::Label>(true)) label->raycastTarget = false;
  return ui;
}

TutorialLayer& BuildTutorialLayer(engine::GameObject& parent) {
  auto& layerObject = Layer("TutorialLayer", parent);
  auto& layer = layerObject.AddComponent<TutorialLayer>();
  engine::GameObject& root = Box("HighlightRoot", layerObject, {0, 0}, {0, 0});
  layer._highlightRoot = root.AddComponent<engine::CanvasGroup>();
  // Each pivot sits on the edge facing the target, so a cover placed at the target's edge extends
  // away from it: pivot {0.5f, 1} reaches downwards, {1, 0.5f} to the left.
  auto cover = [&](const char* name, engine::Vector2 pivot, engine::Vector2 size) -> engine::Image& {
    auto& image = Box(name, root, {0, 0}, size, pivot).AddComponent<engine::Image>();
    image.color = engine::Color::Black();
    return image;
  };
  layer._bottomCover = cover("BottomCover", {0.5f, 1}, {kCoverReach, kCoverReach});
  layer._topCover = cover("TopCover", {0.5f, 0}, {kCoverReach, kCoverReach});
  // The side covers have no height yet and hide nothing until they are given one; the top and
  // bottom covers already span the full width.
  layer._leftCover = cover("LeftCover", {1, 0.5f}, {kCoverReach, 0});
  layer._rightCover = cover("RightCover", {0, 0.5f}, {kCoverReach, 0});
  auto& guide = Box("GuideImage", root, {0, 0}, {120, 120});
  layer._guideImage = guide.AddComponent<engine::Image>();
  layer._guideImage->raycastTarget = false;
  // The guide is switched off separately from its root, so activating the root alone does not
  // bring it up.
  guide.SetActive(false);
  root.SetActive(false);
  return layer;
}

}  // namespace

// Text, colour and press handling stay at the label's defaults, so callers set what they need on
// the returned label.
engine::Label& AddPopupLabel(engine::GameObject& parent, const char* name, engine::Vector2 position,
                             engine::Vector2 size) {
  return Box(name, parent, position, size).AddComponent<engine::Label>();
}

BlockMultiTouchButton& AddPopupButton(engine::GameObject& parent, const char* name, engine::Vector2 position) {
  engine::GameObject& object = Box(name, parent, position, {320, 120});
  auto& image = object.AddComponent<engine::Image>();
  auto& button = object.AddComponent<BlockMultiTouchButton>();
  button.targetGraphic = image;
  // The caption lets presses through to the image behind it, which is the button's target graphic.
  // Its name matters: AddCaptionedPopupButton and BuildPopupParts find the label as "Text" and use
  // the result without a null check.
  AddPopupLabel(object, "Text", {0, 0}, {300, 100}).raycastTarget = false;
  return button;
}

BlockMultiTouchButton& AddCaptionedPopupButton(engine::GameObject& parent, const char* name, engine::Vector2 position,
                                               const char* textKey, bool cancels) {
  BlockMultiTouchButton& button = AddPopupButton(parent, name, position);
  // Only a cancelling button changes the sound type; otherwise the component's own default stays.
  if (cancels) button._seType = ButtonSeType::Cancel;
  button.GetComponent<engine::Image>()->color = cancels ? kPopupCancelButton : kPopupOkButton;
  engine::GameObject& caption = *button.gameObject().FindChild("Text");
  caption.GetComponent<engine::Label>()->color = kPopupText;
  // The label gets no text here, only the key that LocalizedText holds for it.
  caption.AddComponent<LocalizedText>()._textKey = textKey;
  return button;
}

engine::GameObject& BuildPopupRoot(engine::GameObject& parent, const std::string& name) {
  auto& root = engine::GameObject::Create(name, &parent);
  root.transform().Stretch();
  root.AddComponent<engine::Image>().color = engine::Color(0, 0, 0, 0.5f);
  root.AddComponent<BackKeyActionRegister>();
  return root;
}

// The popup must already be attached to its root object, because the parts become children of the
// popup's own object. BuildPopupFrame keeps that order.
void BuildPopupParts(PopupBase& popup) {
  engine::GameObject& root = popup.gameObject();
  engine::GameObject& blur = Layer("BlurEffect", root);
  blur.AddComponent<engine::Image>().color = engine::Color(0, 0, 0, 0.3f);
  popup._blurEffect = blur;
  engine::GameObject& window = Box("Window", root, {0, 0}, {900, 700});
  window.AddComponent<engine::Image>();
  // The group sits on the window rather than the root, so the dimmed background and the blur are
  // not part of what it animates.
  popup._popupAnimationRoot = window.AddComponent<engine::CanvasGroup>();
  // Fills two of the popup's fields per button, the button and its label, so that the popup can
  // reach them without searching by name.
  auto button = [&](const char* name, engine::Vector2 position, ButtonSeType se, engine::Ref<BlockMultiTouchButton>& field,
                    engine::Ref<engine::Label>& text) {
    BlockMultiTouchButton& made = AddPopupButton(window, name, position);
    made._seType = se;
    made.GetComponent<engine::Image>()->color = se == ButtonSeType::Cancel ? kPopupCancelButton : kPopupOkButton;
    field = made;
    text = made.gameObject().FindChild("Text")->GetComponent<engine::Label>();
    text->color = kPopupText;
  };
  button("OkButton", {200, -260}, ButtonSeType::Ok, popup._okButton, popup._okButtonText);
  button("CancelButton", {-200, -260}, ButtonSeType::Cancel, popup._cancelButton, popup._cancelButtonText);
  // Close is 320 wide at x 0 and spans -160 to 160, overlapping OK (40 to 360) and Cancel (-360 to
  // -40). It therefore fits a popup that shows it in place of that pair.
  button("CloseButton", {0, -260}, ButtonSeType::Ok, popup._closeButton, popup._closeButtonText);
}

// Valid only after BuildPopupParts, which sets the animation root this goes through.
engine::GameObject& PopupWindow(const PopupBase& popup) { return popup._popupAnimationRoot->gameObject(); }

GlobalCanvas& BuildGlobalCanvas() {
  // Lives until the function returns, so it covers both the creation of the objects and the
  // assignment of the overlay's fields.
  engine::ConstructionScope building;
  auto& root = engine::GameObject::Create("GlobalCanvas");
  AddScreenCanvas(root, kOverlaySortingOrder);

  auto& sceneSwitchHold = Layer("SceneSwitchUiHoldLayer", root);
  auto& playerInfoHold = Layer("PlayerInfoHoldLayer", root);
  auto& popupLayer = Layer("PopupLayer", root);
  MissionNoticeUi& missionNotice = BuildMissionNoticeUi(root);
  TutorialLayer& tutorialLayer = BuildTutorialLayer(root);

  // The clear image is invisible but still gives the layer a full-screen graphic to catch presses.
  auto& blocker = Layer("GlobalBlocker", root);
  blocker.AddComponent<engine::Image>().color = engine::Color::Clear();

  auto& connecting = Layer("ConnectingView", root);
  connecting.AddComponent<engine::Image>().color = engine::Color(0, 0, 0, 0.5f);

  auto& overlay = root.AddComponent<GlobalCanvas>();
  overlay._globalBlocker = blocker;
  overlay._connectingView = &connecting.AddComponent<ConnectingView>();
  // These are functions, not built objects: no popup or bar exists until a template is used.
  overlay._commonPopupTemplate = BuildCommonPopup;
  overlay._sceneSwitchUiTemplate = BuildSceneSwitchUi;
  overlay._playerInfoUiTemplate = BuildPlayerInfoUi;
  overlay._sceneSwitchUiHoldLayer = sceneSwitchHold;
  overlay._playerInfoHoldLayer = playerInfoHold;
  overlay._missionNoticeUi = missionNotice;
  overlay._tutorialLayer = tutorialLayer;
  overlay._popupLayer = popupLayer;
  engine::DontDestroyOnLoad(root);
  return overlay;
}

}  // namespace Vantor
