/*
 * Builds the object trees of the header and navigation bars in code and hands their parts to the
 * PlayerInfoUi and SceneSwitchUi components on the bars' roots. Both start from a root stretched
 * along one screen edge, and most children are placed by fractions of their parent, so they follow
 * the screen's width. Pictures ignore raycasts unless asked otherwise, which leaves presses to the
 * buttons and plates meant to take them.
 */
#include "framework/SharedBars.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/GlobalCanvasBuilder.h"
#include "framework/SceneSwitchButtonUi.h"
#include "framework/StaminaInfoUi.h"
#include "text/LocalizedText.h"

namespace Vantor {

namespace {

// Shared by the mask and the picture inside it, so a full gauge fills its mask exactly.
constexpr float kGaugeWidth = 300;
// Placeholder colours until the bars' art is in the bundles: light plates under the dark default
// text, the selected switch button lit.
constexpr engine::Color kBarBack(0.16f, 0.18f, 0.26f, 1);
constexpr engine::Color kPlate(0.86f, 0.89f, 0.95f, 1);
constexpr engine::Color kSwitchOn(0.99f, 0.82f, 0.35f, 1);
constexpr engine::Color kGauge(0.36f, 0.80f, 0.52f, 1);
constexpr engine::Color kBadge(0.90f, 0.25f, 0.22f, 1);

// A child spanning the given fraction of its parent's width and height.
engine::GameObject& Span(const char* name, engine::GameObject& parent, engine::Vector2 anchorMin,
                         engine::Vector2 anchorMax) {
  // With a zero sizeDelta the child is exactly as large as its anchor area: anchors from 0.25 to 1
  // in a parent 1000 wide give a width of 750.
  engine::GameObject& object = engine::GameObject::Create(name, &parent);
  object.transform().anchorMin = anchorMin;
  object.transform().anchorMax = anchorMax;
  object.transform().sizeDelta = {0, 0};
  return object;
}

engine::Image& Picture(engine::GameObject& object, bool raycastTarget = false) {
  auto& image = object.AddComponent<engine::Image>();
  image.raycastTarget = raycastTarget;
  return image;
}

engine::Label& Text(engine::GameObject& parent, const char* name, engine::Vector2 position, engine::Vector2 size) {
  engine::Label& label = AddPopupLabel(parent, name, position, size);
  // A label that took raycasts would catch the press meant for the button under it.
  label.raycastTarget = false;
  return label;
}

// A bar across the screen's width at its top (edge 1) or bottom (edge 0).
engine::GameObject& BarRoot(const char* name, engine::GameObject& parent, float edge, float height) {
  auto& bar = engine::GameObject::Create(name, &parent);
  bar.transform().anchorMin = {0, edge};
  bar.transform().anchorMax = {1, edge};
  // The pivot sits on the same edge as the anchors, so the bar grows inwards: edge 1 with height
  // 160 covers the top 160 units, edge 0 with height 200 the bottom 200.
  bar.transform().pivot = {0.5f, edge};
  bar.transform().sizeDelta = {0, height};
  return bar;
}

SceneSwitchButtonUi& BuildSwitchButton(engine::GameObject& bar, const char* name, int index, const char* textKey) {
  // Six equal slots across the bar: index 2 spans 2/6 to 3/6 of the width. The float divisor
  // matters, as integer division would turn indices 0 to 5 into 0.
  engine::GameObject& object = Span(name, bar, {index / 6.0f, 0}, {(index + 1) / 6.0f, 1});
  auto& button = object.AddComponent<BlockMultiTouchButton>();
  // The root picture takes the raycasts for the entire slot; the plates on it do not. It has the
  // bar's colour, so the margins around the plates blend in.
  button.targetGraphic = Picture(object, true);
  button.targetGraphic->color = kBarBack;
  auto& ui = object.AddComponent<SceneSwitchButtonUi>();
  ui.Button = button;
  ui.TutorialHighlightRect = Span("HighlightRect", object, {0, 0}, {1, 1}).transform();
  // The on and off plates cover the same area and both are still active on return; choosing
  // between them is left to whoever uses _onRoot and _offRoot.
  engine::GameObject& on = Span("OnRoot", object, {0.04f, 0.08f}, {0.96f, 0.92f});
  Picture(on).color = kSwitchOn;
  engine::GameObject& off = Span("OffRoot", object, {0.04f, 0.08f}, {0.96f, 0.92f});
  Picture(off).color = kPlate;
  // As wide as the button: a key shown for want of its text fits too.
  engine::Label& caption = Text(object, "Caption", {0, 0}, {0, 80});
  caption.transform().anchorMin = {0.04f, 0.5f};
  caption.transform().anchorMax = {0.96f, 0.5f};
  caption.fontSize = 26;
  caption.gameObject().AddComponent<LocalizedText>()._textKey = textKey;
  engine::GameObject& badge = Span("Badge", object, {0.7f, 0.7f}, {0.95f, 0.95f});
  Picture(badge).color = kBadge;
  // Starts hidden, so a new button shows no badge until it is switched on.
  badge.SetActive(false);
  ui._onRoot = on;
  ui._offRoot = off;
  ui._badge = badge;
  return ui;
}

}  // namespace

engine::GameObject& BuildPlayerInfoUi(engine::GameObject& parent) {
  engine::GameObject& bar = BarRoot("PlayerInfoUi", parent, 1, 160);
  auto& ui = bar.AddComponent<PlayerInfoUi>();

  // The long frame spans the bar; the short one leaves out the left quarter, exactly the area
  // PlayerBastionRoot takes, so it fits a bar without the bastion level.
  engine::GameObject& frameLong = Span("FrameLong", bar, {0, 0}, {1, 1});
  Picture(frameLong, true).color = kPlate;
  engine::GameObject& frameShort = Span("FrameShort", bar, {0.25f, 0}, {1, 1});
  Picture(frameShort, true).color = kPlate;
  ui._frameLong = frameLong;
  ui._frameShort = frameShort;

  engine::GameObject& bastion = Span("PlayerBastionRoot", bar, {0, 0}, {0.25f, 1});
  ui._playerBastionRoot = bastion;
  ui._playerBastionLevelText = Text(bastion, "PlayerBastionLevelText", {0, 0}, {200, 80});

  // The stamina: pressed, it shows the details panel.
  engine::GameObject& stamina = Span("StaminaInfoButton", bar, {0.3f, 0.1f}, {0.6f, 0.9f});
  auto& staminaButton = stamina.AddComponent<BlockMultiTouchButton>();
  staminaButton.targetGraphic = Picture(stamina, true);
  ui._staminaInfoButton = staminaButton;
  // The gauge is seen through a mask of the same size. Both have anchors and pivot at the left, so
  // narrowing the mask cuts the gauge from the right without squeezing it: a mask 150 wide shows
  // the left half.
  engine::GameObject& mask = engine::GameObject::Create("StaminaGaugeMask", &stamina);
  mask.transform().anchorMin = mask.transform().anchorMax = {0, 0.3f};
  mask.transform().pivot = {0, 0.5f};
  mask.transform().sizeDelta = {kGaugeWidth, 24};
  mask.AddComponent<engine::RectMask2D>();
  engine::GameObject& gauge = engine::GameObject::Create("StaminaGaugeImage", &mask);
  gauge.transform().anchorMin = gauge.transform().anchorMax = {0, 0.5f};
  gauge.transform().pivot = {0, 0.5f};
  gauge.transform().sizeDelta = {kGaugeWidth, 24};
  Picture(gauge).color = kGauge;
  ui._staminaGaugeMask = mask.transform();
  ui._staminaGaugeImage = gauge.transform();
  ui._currentStaminaText = Text(stamina, "CurrentStaminaText", {0, 20}, {280, 60});

  ui._staminaRecoverButton = AddPopupButton(bar, "StaminaRecoverButton", {0, 0});
  ui._staminaRecoverButton->transform().anchorMin = ui._staminaRecoverButton->transform().anchorMax = {0.65f, 0.5f};
  ui._staminaRecoverButton->transform().sizeDelta = {100, 100};
  // The caption is found by its object's name; without a child called Text the button keeps what
  // it has.
  if (engine::GameObject* plus = ui._staminaRecoverButton->gameObject().FindChild("Text"))
    plus->GetComponent<engine::Label>()->SetText("+");

  engine::GameObject& info = engine::GameObject::Create("StaminaInfoUi", &bar);
  // Hangs under the bar: the pivot on the panel's top edge meets the bar's bottom edge at 0.45 of
  // the width, the middle of the stamina button's 0.3 to 0.6.
  info.transform().anchorMin = info.transform().anchorMax = {0.45f, 0};
  info.transform().pivot = {0.5f, 1};
  info.transform().sizeDelta = {360, 100};
  Picture(info);
  auto& infoUi = info.AddComponent<StaminaInfoUi>();
  infoUi._requiredTimeText = Text(info, "RequiredTimeText", {0, 0}, {320, 80});
  ui._staminaInfoUi = infoUi;

  ui._iapShopButton = AddPopupButton(bar, "IapShopButton", {0, 0});
  ui._iapShopButton->transform().anchorMin = ui._iapShopButton->transform().anchorMax = {0.85f, 0.5f};
  ui._iapShopButton->transform().sizeDelta = {260, 100};
  // The shop button reads the gem count.
  ui._gemCountText = ui._iapShopButton->gameObject().FindChild("Text")->GetComponent<engine::Label>();
  return bar;
}

engine::GameObject& BuildSceneSwitchUi(engine::GameObject& parent) {
  engine::GameObject& bar = BarRoot("SceneSwitchUi", parent, 0, 200);
  // The back plate takes raycasts, so a press on the bar does not reach what lies behind it.
  Picture(bar, true).color = kBarBack;
  auto& ui = bar.AddComponent<SceneSwitchUi>();
  // The indices must stay distinct and within 0 to 5, because BuildSwitchButton divides the bar
  // into six slots; a seventh button needs another divisor there.
  ui.HomeButtonUi = BuildSwitchButton(bar, "HomeButton", 0, "nav_home");
  ui.CharaButtonUi = BuildSwitchButton(bar, "CharaButton", 1, "nav_chara");
  ui.BattleTopButtonUi = BuildSwitchButton(bar, "BattleTopButton", 2, "nav_battle");
  ui.ExplorationButtonUi = BuildSwitchButton(bar, "ExplorationButton", 3, "nav_explore");
  ui.GachaTopButtonUi = BuildSwitchButton(bar, "GachaTopButton", 4, "nav_gacha");
  ui.MenuButtonUi = BuildSwitchButton(bar, "MenuButton", 5, "nav_menu");
  return bar;
}

}  // namespace Vantor
