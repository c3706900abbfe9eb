/*
 * Builds the battle top's object tree in code and hands the parts that change at run time to
 * BattleTopView. One root object carries the model, view and presenter, while the widgets sit
 * under a separate canvas. Each of the four entry buttons comes from the same helper; the exchange
 * and ranking buttons also get areas and a cover, which the view later shows or hides. A reference
 * left unassigned here gives the view nothing to switch.
 */
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/MinimalScene.h"
#include "framework/SceneName.h"
#include "framework/WidgetParts.h"
#include "framework/ScreenCanvas.h"
#include "stages/BattleTopModel.h"
#include "stages/BattleTopPresenter.h"
#include "stages/BattleTopView.h"
#include "stages/StageWidgets.h"

namespace Vantor {
namespace {

using namespace StageWidgets;

// A big button with its title; the covers and areas go on it.
BlockMultiTouchButton& EntryButton(engine::GameObject& parent, const char* name, const char* title, float y) {
  // The title sits 60 above the button's centre and the areas 60 below it, so with heights of 80
  // each the two never overlap.
  BlockMultiTouchButton& button = Button(name, parent, {900, 300}, {0, y});
  auto* text = button.gameObject().FindChild("Text")->GetComponent<engine::Label>();
  text->SetText(title);
  text->fontSize = 44;
  text->transform().sizeDelta = {860, 80};
  text->transform().anchoredPosition = {0, 60};
  return button;
}

// Covers the full 900 by 300 button with a translucent panel, so the title stays faintly readable
// under it. The message is placed at -40, below the title. The returned object is what the view
// toggles, which hides the panel and its text together.
engine::GameObject& Cover(engine::GameObject& button, const char* text) {
  engine::Image& cover = Panel("UnavailableCover", button, {900, 300}, {}, {0.2f, 0.2f, 0.2f, 0.75f});
  engine::Label& label = Text("Text", cover.gameObject(), {860, 80}, {0, -40}, 36);
  label.color = engine::Color::White();
  label.SetText(text);
  return cover.gameObject();
}

// Adds a strip to the lower half of an entry button. Pass text to receive the label when its words
// are set later, or fixed when they never change; either may be null.
engine::GameObject& Area(engine::GameObject& button, const char* name, engine::Ref<engine::Label>* text,
                         const char* fixed = nullptr) {
  engine::Image& area = Panel(name, button, {700, 80}, {0, -60}, PanelColor);
  engine::Label& label = Text("Text", area.gameObject(), {680, 70}, {}, 32);
  if (text) *text = label;
  if (fixed) label.SetText(fixed);
  return area.gameObject();
}

}  // namespace

void BuildBattleTopScene(engine::Scene& scene) {
  engine::GameObject& canvas = engine::GameObject::CreateIn(scene, "Canvas");
  AddScreenCanvas(canvas);
  engine::GameObject& root = engine::GameObject::CreateIn(scene, SceneName::BattleTop);
  // The model, view and presenter share this object.
  root.AddComponent<BattleTopModel>();
  BattleTopView& view = root.AddComponent<BattleTopView>();
  root.AddComponent<BattleTopPresenter>();
  Background(canvas);

  // Buttons are 300 high and placed 340 apart (510, 170, -170, -510), which leaves a gap of 40
  // between neighbours.
  engine::GameObject& content = WidgetParts::Child("Content", canvas, {1080, 1400}, {0, 20});
  view.TransitionToStageSelectButton = EntryButton(content, "TransitionToStageSelectButton", "Story stages", 510);
  view.TransitionToEventBattleTopButton =
      EntryButton(content, "TransitionToEventBattleTopButton", "Battle events", 170);
  BlockMultiTouchButton& exchange =
      EntryButton(content, "TransitionToExchangeEventStageSelectButton", "Exchange event", -170);
  view.TransitionToExchangeEventStageSelectButton = exchange;
  view._exchangeRemainingTimeRoot = Area(exchange.gameObject(), "RemainingTimeRoot", &view._exchangeRemainingTimeText);
  // The cover is added after the remaining-time area, as the last part of the button.
  view._exchangeUnavailableCover = Cover(exchange.gameObject(), "No exchange event now");
  BlockMultiTouchButton& ranking =
      EntryButton(content, "TransitionToRankingEventStageSelectButton", "Ranking event", -510);
  view.TransitionToRankingEventStageSelectButton = ranking;
  view._rankingRemainingTimeRoot = Area(ranking.gameObject(), "RemainingTimeRoot", &view._rankingRemainingTimeText);
  // This area has the same position and size as the remaining-time area above, so only one of the
  // two may be shown at once; UpdateRankingEventView keeps to that.
  view._rankingConfirmationRoot =
      Area(ranking.gameObject(), "ConfirmationRoot", nullptr, "Battles over: see the ranking");
  view._rankingUnavailableCover = Cover(ranking.gameObject(), "No ranking event now");

  auto& header = AddBarAnchor(canvas, "PlayerInfoUiRoot").AddComponent<PlayerInfoUiRoot>();
  view._playerInfoUiRoot = header;
  view._sceneSwitchUiRoot = AddBarAnchor(canvas, "SceneSwitchUiRoot").AddComponent<SceneSwitchUiRoot>();
}

}  // namespace Vantor
