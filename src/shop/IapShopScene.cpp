/*
 * Builds the gem shop's object tree in code and hands the view references to its parts.
 * BuildIapShopScene puts model, view and presenter on one root object and the widgets on a
 * separate canvas, so the view's fields filled here connect the two. BuildTab makes the two
 * category tabs, and BuildCell makes the template from which the grid shows its products. The
 * texts for gem count, price and stock start without content, which the view's code fills in
 * later.
 */
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Template.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/MenuParts.h"
#include "framework/MultiCellScrollList.h"
#include "framework/SceneName.h"
#include "framework/ScreenCanvas.h"
#include "framework/SelectableTab.h"
#include "framework/WidgetParts.h"
#include "items/RewardPopup.h"
#include "shop/IapShopModel.h"
#include "shop/IapShopView.h"

namespace Vantor {
namespace {

// Four cells of 240 fill the grid's width of 960. The content shift in BuildCell is then -240 * 3
// / 2 = -360, which puts the cell centres at -360, -120, 120 and 360. A change of width or column
// count must keep the grid in step.
constexpr float kCellWidth = 240;
// Two rows take 1000 of the grid's height of 1060.
constexpr float kCellHeight = 500;
constexpr engine::Color kBannerColor{0.62f, 0.76f, 0.93f, 1};

engine::Label& CellText(const std::string& name, engine::GameObject& parent, engine::Vector2 size,
                        engine::Vector2 position, float fontSize) {
  return MenuParts::Label(name, parent, size, position, fontSize);
}

void SetButtonFont(BlockMultiTouchButton& button, float fontSize) {
  // A button without a child named Text is left as it is.
  if (engine::GameObject* text = button.gameObject().FindChild("Text")) text->GetComponent<engine::Label>()->fontSize = fontSize;
}

engine::GameObject& BuildCell(engine::GameObject& parent) {
  engine::GameObject& cell = WidgetParts::Child("IapShopItemCell", parent, {kCellWidth, kCellHeight});
  // Added before the widgets, so that its fields can be filled as they are made;
  // IapShopItemCell::Init writes the product through those fields.
  auto& shopCell = cell.AddComponent<IapShopItemCell>();
  // A row puts its cells one width apart from its centre; the content shifts back so that the
  // four of a row sit centred in the grid.
  engine::GameObject& content =
      WidgetParts::Child("Content", cell, {kCellWidth, kCellHeight}, {-kCellWidth * (IapShopView::ColumnCount - 1) / 2, 0});
  // Being 12 smaller than the cell each way, the card leaves a gap of 12 between neighbours
  // without any spacing in the list.
  engine::Image& card = WidgetParts::ChildImage("Card", content, {kCellWidth - 12, kCellHeight - 12});
  card.color = engine::Color::White();
  // Takes no pointer events, so the picture cannot catch a tap or drag meant for something else.
  card.raycastTarget = false;
  engine::Image& banner = WidgetParts::ChildImage("Banner", content, {212, 130}, {0, 165});
  banner.color = kBannerColor;
  banner.raycastTarget = false;
  shopCell._bannerImage = banner;
  shopCell._nameText = CellText("NameText", content, {216, 90}, {0, 55}, 22);
  // Count and time each have a root of their own, which the cell switches off for a product
  // without that limit. The positions are fixed, so a hidden line leaves its space blank.
  engine::GameObject& count = WidgetParts::Child("RemainCountRoot", content, {216, 36}, {0, -12});
  shopCell._remainCountRoot = count;
  shopCell._remainCountText = CellText("RemainCountText", count, {216, 36}, {}, 22);
  engine::GameObject& time = WidgetParts::Child("RemainTimeRoot", content, {216, 36}, {0, -50});
  shopCell._remainTimeRoot = time;
  shopCell._remainTimeText = CellText("RemainTimeText", time, {216, 36}, {}, 22);
  shopCell._priceText = CellText("PriceText", content, {216, 44}, {0, -95}, 28);
  BlockMultiTouchButton& purchase = MenuParts::Button(content, "PurchaseButton", "Buy", {0, -150}, {200, 64});
  SetButtonFont(purchase, 30);
  shopCell._purchaseButton = purchase;
  BlockMultiTouchButton& info = MenuParts::Button(content, "InfoButton", "Contents", {0, -212}, {200, 50});
  SetButtonFont(info, 24);
  shopCell._infoButton = info;
  return cell;
}

// The tabs are 460 wide and centred at -240 and 240, so they reach from -470 to -10 and from 10 to
// 470, with 20 between them.
SelectableTab& BuildTab(engine::GameObject& panel, const char* name, const char* caption, float x) {
  BlockMultiTouchButton& button = MenuParts::Button(panel, name, caption, {x, 565}, {460, 90});
  auto& tab = button.gameObject().AddComponent<SelectableTab>();
  tab.Button = button;
  tab._base = button.GetComponent<engine::Image>();
  // A strip 8 high, placed 45 below the centre and so along the lower edge of the button, whose
  // height is 90.
  engine::Image& frame = WidgetParts::ChildImage("Frame", button.gameObject(), {460, 8}, {0, -45});
  frame.color = engine::Color(0.98f, 0.60f, 0.15f, 1);
  frame.raycastTarget = false;
  tab._frame = frame;
  return tab;
}

}  // namespace

// Expects a scene to fill and creates everything in it; the title, captions and button texts are
// set here directly, not through text keys.
void BuildIapShopScene(engine::Scene& scene) {
  engine::GameObject& canvas = engine::GameObject::CreateIn(scene, "Canvas");
  AddScreenCanvas(canvas);
  engine::GameObject& root = engine::GameObject::CreateIn(scene, SceneName::IapShop);
  root.AddComponent<IapShopModel>();
  IapShopView& view = root.AddComponent<IapShopView>();
  root.AddComponent<IapShopPresenter>();

  // Below the header at 1080x1920, so that its gem count stays in sight.
  engine::GameObject& panel = MenuParts::BuildPopupPanel(canvas, {1000, 1600}, view._popupRoot);
  MenuParts::Label("TitleText", panel, {900, 80}, {0, 735}, 46, "Gem Shop");
  MenuParts::Label("PossessedGemCaption", panel, {400, 60}, {-220, 655}, 34, "Your gems");
  view._possessedGemText = MenuParts::Label("PossessedGemText", panel, {400, 60}, {220, 655}, 38);
  view.PackageTab = BuildTab(panel, "PackageTab", "Packages", -240);
  view.GemTab = BuildTab(panel, "GemTab", "Gems", 240);

  // Centred at -5 with a height of 1060, the grid ends at -535. The legal buttons below are
  // centred at -600 and 80 high, so they begin at -560 and leave 25 free.
  engine::GameObject& grid = WidgetParts::Child("ShopItemGrid", panel, {960, 1060}, {0, -5});
  grid.AddComponent<engine::Image>().color = engine::Color(0.90f, 0.89f, 0.85f, 1);
  engine::GameObject& cellTemplate = engine::MakeTemplate(BuildCell, grid, false);
  auto& list = grid.AddComponent<MultiCellScrollList>();
  // The list gets the cell's component, not its object; IapShopView::UpdateSubCell casts back to
  // this type and skips a cell of another one.
  list._subCellTemplate = cellTemplate.GetComponent<IapShopItemCell>();
  view._gridList = list;

  view.SikinkessaihouButton =
      MenuParts::Button(panel, "SikinkessaihouButton", "Payment Services Notice", {-235, -600}, {450, 80});
  view.TokuteisyoutorihikiButton =
      MenuParts::Button(panel, "TokuteisyoutorihikiButton", "Commercial Transactions", {235, -600}, {450, 80});
  // Both references were assigned just above, so they are dereferenced without a test. The loop
  // gives the two long captions one common size.
  for (BlockMultiTouchButton* legal : {view.SikinkessaihouButton.Get(), view.TokuteisyoutorihikiButton.Get()})
    SetButtonFont(*legal, 28);
  view._closeButton = MenuParts::CloseButton(panel, -715);
  // Keeps the builder itself; the popup is made only when a product's contents are asked for, and
  // with no template the view opens none.
  view._contentsPopupTemplate = BuildRewardPopup;
}

}  // namespace Vantor
