/*
 * Builds the bonus card scene in code. The widgets go under a canvas, while model, view and
 * presenter sit together on a separate root object. The list receives BuildCell as a function and
 * so gets its rows from here.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Graphic.h"
#include "exchange/EventBonusCardListView.h"
#include "framework/SceneName.h"
#include "framework/ScreenCanvas.h"
#include "framework/WidgetParts.h"
#include "ranking/RankingEventBonusCardModel.h"
#include "ranking/RankingEventBonusCardView.h"

namespace Vantor {
namespace {

using EventBonusCardListParts::kRowWidth;

constexpr float kRowHeight = 200;

engine::GameObject& BuildCell(engine::GameObject& parent) {
  engine::Image& base = WidgetParts::ChildImage("RankingEventBonusCardListCell", parent, {kRowWidth, kRowHeight});
  base.color = engine::Color::White();
  base.raycastTarget = false;
  engine::GameObject& object = base.gameObject();
  auto& cell = object.AddComponent<RankingEventBonusCardListCell>();
  // Hands over the cell's own reference fields along with the object; the cell's Init later writes
  // the icon, name and bonus texts through them.
  EventBonusCardListParts::BuildCard(object, cell._cardIcon, cell._cardNameText, kRowHeight);
  cell._bonusTextList = EventBonusCardListParts::BuildBonusTexts(object, -110, -30);
  return object;
}

}  // namespace

void BuildRankingEventBonusCardScene(engine::Scene& scene) {
  engine::GameObject& canvas = engine::GameObject::CreateIn(scene, "Canvas");
  AddScreenCanvas(canvas);
  engine::GameObject& root = engine::GameObject::CreateIn(scene, SceneName::RankingEventBonusCard);
  root.AddComponent<RankingEventBonusCardModel>();
  auto& view = root.AddComponent<RankingEventBonusCardView>();
  root.AddComponent<RankingEventBonusCardPresenter>();
  EventBonusCardListParts::BuildList(canvas, view, BuildCell);
}

}  // namespace Vantor
