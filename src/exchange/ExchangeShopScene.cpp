/*
 * Assembles the exchange shop scene in code: a canvas with the popup panel, and a root object
 * carrying model, view and presenter. Each widget the view must reach later is stored in one of
 * its fields as it is created, and BuildCell does the same for the fields of a grid cell. No shop
 * data is read here; texts, pictures and visibility are filled in by ExchangeShopView and
 * ExchangeItemCell at run time.
 */
#include <string>

#include "cards/CardRarityAndRankUi.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Template.h"
#include "exchange/ExchangeShopModel.h"
#include "exchange/ExchangeShopView.h"
#include "exchange/ExchangeWidgets.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/MenuParts.h"
#include "framework/SceneName.h"
#include "framework/ScreenCanvas.h"
#include "framework/WidgetParts.h"
#include "items/ItemIconUi.h"

namespace Vantor {
namespace {

using WidgetParts::Child;

constexpr float kGridWidth = 984;
// The columns share the grid's width: 984 / 4 gives cells 246 wide and 410 high. A different
// ColumnCount changes this width, but the fixed sizes inside a cell, such as the 110-wide item
// slots, do not follow.
constexpr engine::Vector2 kCellSize{kGridWidth / ExchangeShopView::ColumnCount, 410};

// A required item of a cell: its icon and the count one exchange costs.
void RequiredItem(engine::GameObject& parent, float x, engine::Ref<engine::Image>& icon, engine::Ref<engine::Label>& count) {
  engine::Image& image = WidgetParts::ChildImage("Icon", parent, {44, 44}, {x - 30, 0});
  image.raycastTarget = false;
  icon = image;
  engine::Label& text = MenuParts::Label("CountText", parent, {66, 44}, {x + 28, 0}, 26);
  text.alignment = engine::Label::Alignment::Left;
  count = text;
}

engine::GameObject& BuildCell(engine::GameObject& parent) {
  engine::GameObject& object = Child("ExchangeItemCell", parent, kCellSize);
  auto& cell = object.AddComponent<ExchangeItemCell>();
  // A row places its cells one width apart from its centre: the body shifts back so that the
  // four of a row sit centred in the grid.
  engine::GameObject& body =
      Child("Body", object, kCellSize, {-kCellSize.x * (ExchangeShopView::ColumnCount - 1) / 2, 0});
  // For 246-wide cells the body's shift is 246 * 3 / 2 = 369, so offsets of 0, 246, 492 and 738
  // end up at -369, -123, 123 and 369.
  engine::Image& base = WidgetParts::ChildImage("Base", body, {kCellSize.x - 10, kCellSize.y - 10});
  base.color = engine::Color::White();
  base.raycastTarget = false;

  engine::GameObject& icon = BuildItemIconUi(body);
  icon.transform().anchoredPosition = {0, 110};
  cell._itemIconUi = icon.GetComponent<ItemIconUi>();
  engine::GameObject& rarity = BuildCardRarityIconUi(body);
  rarity.transform().anchoredPosition = {0, 40};
  // Hidden by default; SetRewardInfo shows it only for character cards.
  rarity.SetActive(false);
  cell._rarityIconUi = rarity.GetComponent<CardRarityIconUi>();
  // The height of 64 leaves room for two lines at size 22, since ModifyCardName can put a line
  // break into a card's name.
  cell._nameText = MenuParts::Label("NameText", body, {kCellSize.x - 20, 64}, {0, -22}, 22);

  engine::GameObject& required = Child("RequiredItems", body, {kCellSize.x - 20, 48}, {0, -80});
  engine::GameObject& required0 = Child("RequiredItem0", required, {110, 48}, {-56, 0});
  RequiredItem(required0, 0, cell._requiredItem0Icon, cell._requiredItem0CountText);
  engine::GameObject& required1 = Child("RequiredItem1Root", required, {110, 48}, {56, 0});
  RequiredItem(required1, 0, cell._requiredItem1Icon, cell._requiredItem1CountText);
  // Only the second item's root is kept, because the cell hides that slot for rows with a single
  // required item.
  cell._requiredItem1Root = required1;

  // A root of its own lets the cell hide the remaining count as a whole for rows without a limit.
  engine::GameObject& remain = Child("RemainCountRoot", body, {kCellSize.x - 20, 36}, {0, -124});
  cell._remainCountText = MenuParts::Label("RemainCountText", remain, {kCellSize.x - 20, 36}, {}, 22);
  cell._remainCountRoot = remain;
  cell.ExchangeButton = ExchangeWidgets::Button(body, "ExchangeButton", "exc_btn", {0, -170}, {200, 60}, 28);

  // Added after the other children so that it lies over them, and inactive until the cell shows a
  // row at its limit. As it is no raycast target, the reward icon beneath can still be tapped for
  // its detail.
  engine::Image& cover = WidgetParts::ChildImage("GrayOutCover", body, {kCellSize.x - 10, kCellSize.y - 10});
  cover.color = engine::Color(0, 0, 0, 0.45f);
  cover.raycastTarget = false;
  cover.gameObject().SetActive(false);
  cell._grayOutCover = cover.gameObject();
  return object;
}

}  // namespace

void BuildExchangeShopScene(engine::Scene& scene) {
  engine::GameObject& canvas = engine::GameObject::CreateIn(scene, "Canvas");
  AddScreenCanvas(canvas);
  engine::GameObject& root = engine::GameObject::CreateIn(scene, SceneName::ExchangeShop);
  root.AddComponent<ExchangeShopModel>();
  auto& view = root.AddComponent<ExchangeShopView>();
  root.AddComponent<ExchangeShopPresenter>();

  // Also fills view._popupRoot, the group that the show and close animations play on.
  engine::GameObject& panel = MenuParts::BuildPopupPanel(canvas, {1020, 1660}, view._popupRoot);
  view._titleText = MenuParts::Label("TitleText", panel, {940, 70}, {0, 775}, 44);
  engine::GameObject& period = Child("PeriodRoot", panel, {940, 50}, {0, 712});
  view._periodText = MenuParts::Label("PeriodText", period, {940, 50}, {}, 30);
  view._periodRoot = period;

  engine::GameObject& stock = Child("PossessedItems", panel, {kGridWidth, 70}, {0, 645});
  stock.AddComponent<engine::Image>().color = engine::Color(0.90f, 0.89f, 0.85f, 1);
  // Three slots stand at x = -320, 0 and 320. The three lists grow in step, so one index means the
  // same slot in each; ReloadPossessedItemList relies on that.
  for (int i = 0; i < 3; ++i) {
    engine::GameObject& slot = Child("PossessedItem" + std::to_string(i), stock, {300, 64},
                                     {-320.0f + 320.0f * static_cast<float>(i), 0});
    engine::Image& icon = WidgetParts::ChildImage("Icon", slot, {56, 56}, {-110, 0});
    icon.raycastTarget = false;
    engine::Label& count = MenuParts::Label("CountText", slot, {200, 60}, {30, 0}, 34);
    count.alignment = engine::Label::Alignment::Left;
    view._possessedItemRootList.emplace_back(slot);
    view._possessedItemIconList.emplace_back(icon);
    view._possessedItemCountTextList.emplace_back(count);
  }

  engine::GameObject& grid = Child("ScrollList", panel, {kGridWidth, 1250}, {0, -15});
  grid.AddComponent<engine::Image>().color = engine::Color(0.90f, 0.89f, 0.85f, 1);
  // Clips the cells that are scrolled past the grid's edges.
  grid.AddComponent<engine::RectMask2D>();
  engine::GameObject& cellTemplate = engine::MakeTemplate(BuildCell, grid, false);
  auto& list = grid.AddComponent<MultiCellScrollList>();
  // The list receives only its cell template here. The view makes itself the delegate in Init, and
  // the rows are first asked for in InitShopInfo.
  list._subCellTemplate = cellTemplate.GetComponent<ExchangeItemCell>();
  view._scrollList = list;
  view._closeButton = MenuParts::CloseButton(panel, -735);
}

}  // namespace Vantor
