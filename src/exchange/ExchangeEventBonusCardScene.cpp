/*
 * Builds the bonus card scene in code: a canvas for the popup, and beside it a root object with
 * model, view and presenter. BuildCell serves as the row prefab handed to BuildList, and it stores
 * the widgets in the cell's fields, which the cell's Init later fills with data.
 */
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Graphic.h"
#include "exchange/EventBonusCardListView.h"
#include "exchange/ExchangeEventBonusCardModel.h"
#include "exchange/ExchangeEventBonusCardView.h"
#include "framework/SceneName.h"
#include "framework/ScreenCanvas.h"
#include "framework/WidgetParts.h"

namespace Vantor {
namespace {

using EventBonusCardListParts::kRowWidth;

// Leaves room for three item lines, 70 high and centred at 55, -25 and -105: the lowest ends at
// -140, above the row's edge at -165.
constexpr float kRowHeight = 330;

engine::GameObject& BuildCell(engine::GameObject& parent) {
  engine::Image& base = WidgetParts::ChildImage("ExchangeEventBonusCardListCell", parent, {kRowWidth, kRowHeight});
  base.color = engine::Color::White();
  base.raycastTarget = false;
  engine::GameObject& object = base.gameObject();
  auto& cell = object.AddComponent<ExchangeEventBonusCardListCell>();
  EventBonusCardListParts::BuildCard(object, cell._cardIcon, cell._cardNameText, kRowHeight);
  // Must keep as many entries as ItemSlotCount, because the loop below indexes it by slot.
  std::vector<engine::Ref<engine::Label>>* texts[] = {&cell._item0BonusTextList, &cell._item1BonusTextList,
                                                      &cell._item2BonusTextList};
  for (int i = 0; i < ExchangeEventBonusCardListCell::ItemSlotCount; ++i) {
    engine::GameObject& item = WidgetParts::Child("Item" + std::to_string(i), object, {kRowWidth - 200, 70},
                                                  {100, 55.0f - 80.0f * static_cast<float>(i)});
    engine::Image& icon = WidgetParts::ChildImage("ItemIcon", item, {56, 56}, {-320, 0});
    icon.raycastTarget = false;
    // Roots and icons are appended in slot order, so one index means the same slot in both lists
    // and in the text lists.
    cell._itemRootList.emplace_back(item);
    cell._itemIconList.emplace_back(icon);
    *texts[i] = EventBonusCardListParts::BuildBonusTexts(item, -210, 0);
  }
  return object;
}

}  // namespace

void BuildExchangeEventBonusCardScene(engine::Scene& scene) {
  engine::GameObject& canvas = engine::GameObject::CreateIn(scene, "Canvas");
  AddScreenCanvas(canvas);
  engine::GameObject& root = engine::GameObject::CreateIn(scene, SceneName::ExchangeEventBonusCard);
  root.AddComponent<ExchangeEventBonusCardModel>();
  auto& view = root.AddComponent<ExchangeEventBonusCardView>();
  root.AddComponent<ExchangeEventBonusCardPresenter>();
  EventBonusCardListParts::BuildList(canvas, view, BuildCell);
}

}  // namespace Vantor
