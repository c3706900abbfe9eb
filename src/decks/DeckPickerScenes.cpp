/*
 * Builds the object trees of the member picker and the item picker in code. Each scene function
 * creates a canvas and a root carrying model, view and presenter, then builds the popup's widgets
 * and stores references to them in the view. The shared helpers make the popup frame and the sort
 * row, while the cell builders are handed to the grid as templates. View fields have to be filled
 * before the view's Init wires them.
 */
#include "cards/CardIconUi.h"
#include "cards/CardSpriteHolders.h"
#include "cards/SelectCardSortTypePopup.h"
#include "decks/DeckItemSelectView.h"
#include "decks/DeckMemberSelectView.h"
#include "decks/DeckPickerModels.h"
#include "decks/DeckPickerWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/SceneName.h"
#include "framework/ScreenCanvas.h"
#include "framework/SelectableTab.h"
#include "framework/WidgetParts.h"
#include "items/ItemIconUi.h"
#include "items/SelectItemSortTypePopup.h"
#include "text/LocalizedText.h"

namespace Vantor {
namespace {

using DeckPickerWidgets::Button;
using DeckPickerWidgets::Text;
using WidgetParts::Child;

// Widget positions count from the panel's centre, so its edges lie at 520 to either side and 800
// above and below.
constexpr engine::Vector2 kPanelSize{1040, 1600};
// Five columns of 200 make the member grid 1000 wide, which fits the 1040 of the panel. A wider
// cell or another column needs both checked again.
constexpr engine::Vector2 kMemberCellSize{200, 260};
constexpr engine::Vector2 kItemCellSize{125, 160};
constexpr engine::Color kRemoveColor = engine::Color::FromBytes(200, 60, 40);
constexpr engine::Color kExistsColor = engine::Color::FromBytes(40, 70, 130);

// A row lays its cells out from its own centre rightwards: where a cell's content goes so that the
// row is centred in the grid.
engine::Vector2 CellOffset(engine::Vector2 cellSize, int columns) {
  // For the member grid, 200 wide with 5 columns, this is -200 * 4 / 2 = -400, which puts the cell
  // centres at -400, -200, 0, 200 and 400. A single column gives 0.
  return {-cellSize.x * static_cast<float>(columns - 1) / 2, 0};
}

// The dimmed cover, the light panel whose canvas group animates, its title and its close button.
engine::GameObject& BuildPopup(engine::GameObject& canvas, const std::string& titleKey,
                               engine::Ref<engine::CanvasGroup>& popupRoot,
                               engine::Ref<BlockMultiTouchButton>& closeButton) {
  // The cover is a sibling of PopupRoot, not its child, so the canvas group's show and hide
  // animations leave it alone.
  engine::GameObject& cover = Child("Cover", canvas);
  cover.transform().Stretch();
  cover.AddComponent<engine::Image>().color = engine::Color(0, 0, 0, 0.5f);
  engine::GameObject& popup = DeckPickerWidgets::Panel("PopupRoot", canvas, kPanelSize).gameObject();
  // This group is what OpenPopup animates. The title, buttons and grid are built under the same
  // object, so they appear and vanish with it.
  popupRoot = popup.AddComponent<engine::CanvasGroup>();
  // The title covers 690 to 770 in height and the close button -765 to -655; what lies between is
  // left to the tabs, the sort row and the grid.
  Text("TitleText", popup, {900, 80}, {0, 730}, 44).gameObject().AddComponent<LocalizedText>()._textKey = titleKey;
  BlockMultiTouchButton& close = Button("CloseButton", popup, {320, 110}, {0, -710}, "co_close");
  close._seType = ButtonSeType::Cancel;
  closeButton = close;
  return popup;
}

// The sort button showing the sort type and the order button showing the order, in a row at y.
void BuildSortButtons(engine::GameObject& popup, float y, engine::Ref<BlockMultiTouchButton>& sortButton,
                      engine::Ref<engine::Label>& sortText, engine::Ref<BlockMultiTouchButton>& orderButton,
                      engine::Ref<engine::Label>& orderText) {
  // Neither button gets a text key, so both labels stay empty until ShowListingTexts fills them.
  // Side by side they cover 10 to 290 and 300 to 500, inside the panel's right edge at 520.
  BlockMultiTouchButton& sort = Button("SelectSortTypeButton", popup, {280, 80}, {150, y});
  sortButton = sort;
  // Relies on the button helper naming its label "Text"; the result is used without a null check,
  // so renaming the label there breaks this lookup and the one below.
  sortText = sort.gameObject().FindChild("Text")->GetComponent<engine::Label>();
  BlockMultiTouchButton& order = Button("SwitchOrderButton", popup, {200, 80}, {400, y});
  orderButton = order;
  orderText = order.gameObject().FindChild("Text")->GetComponent<engine::Label>();
}

engine::GameObject& BuildMemberCell(engine::GameObject& parent, const CardSpriteHolders& holders) {
  engine::GameObject& root = Child("DeckMemberSelectMemberCell", parent, kMemberCellSize);
  auto& cell = root.AddComponent<DeckMemberSelectMemberCell>();
  // The root stays where the grid puts it. The icon and both marks carry the offset instead, so
  // anything added to the cell later needs it too.
  const engine::Vector2 offset = CellOffset(kMemberCellSize, DeckMemberSelectView::ColumnCount);
  engine::GameObject& icon = BuildMiddleCardIconUi(root, holders);
  icon.transform().anchoredPosition = offset;
  // The list pictures are wider than the middle icon's frame.
  icon.transform().localScale = {0.8f, 0.8f, 1};
  cell._cardIconUi = icon.GetComponent<MiddleCardIconUi>();
  // The button sits on the icon and not on the root, so the touch area follows the shifted and
  // scaled picture.
  auto& button = icon.AddComponent<BlockMultiTouchButton>();
  button.targetGraphic = icon.GetComponent<engine::Image>();
  cell._selectButton = button;
  // Across the picture, so that the level above and the cost below stay readable.
  cell._removeButtonDummyImage =
      DeckPickerWidgets::Mark("RemoveButtonDummyImage", root, {144, 48}, {offset.x, -30}, kRemoveColor, "ds_remove", 24);
  // Both marks take the same place because ShowMarks shows at most one of them: status 1 the
  // remove mark, status 2 this one.
  cell._existsRoot =
      DeckPickerWidgets::Mark("ExistsRoot", root, {144, 48}, {offset.x, -30}, kExistsColor, "ds_in_deck", 24);
  return root;
}

engine::GameObject& BuildItemCell(engine::GameObject& parent) {
  engine::GameObject& root = Child("DeckItemSelectCell", parent, kItemCellSize);
  auto& cell = root.AddComponent<DeckItemSelectCell>();
  const engine::Vector2 offset = CellOffset(kItemCellSize, DeckItemSelectView::ColumnCount);
  engine::GameObject& icon = BuildItemIconUi(root);
  // Raised by 20 to make room for the marks. Those are 36 high around -60, so they cover -78 to
  // -42 and end just above the cell's lower edge at -80.
  icon.transform().anchoredPosition = {offset.x, 20};
  icon.transform().localScale = {0.72f, 0.72f, 1};
  cell._iconUi = icon.GetComponent<ItemIconUi>();
  // Shrunk with the icon, the count's font needs a taller line than the icon's own.
  if (engine::Label* count = cell._iconUi->_countText.Get()) count->transform().sizeDelta = {150, 50};
  cell._removeButtonDummyImage =
      DeckPickerWidgets::Mark("RemoveButtonDummyImage", root, {118, 36}, {offset.x, -60}, kRemoveColor, "ds_remove", 20);
  cell._existsRoot =
      DeckPickerWidgets::Mark("ExistsRoot", root, {118, 36}, {offset.x, -60}, kExistsColor, "ds_in_deck", 20);
  return root;
}

}  // namespace

void BuildDeckMemberSelectScene(engine::Scene& scene) {
  engine::GameObject& canvas = engine::GameObject::CreateIn(scene, "Canvas");
  AddScreenCanvas(canvas);
  engine::GameObject& root = engine::GameObject::CreateIn(scene, SceneName::DeckMemberSelect);
  root.AddComponent<DeckMemberSelectModel>();
  // The view's Init skips references that are null, so a widget forgotten below raises no error
  // there; its button simply does nothing.
  auto& view = root.AddComponent<DeckMemberSelectView>();
  root.AddComponent<DeckMemberSelectPresenter>();
  const CardSpriteHolders holders = BuildCardSpriteHolders(root);

  engine::GameObject& popup = BuildPopup(canvas, "ds_member_select_title", view._popupRoot, view._closeButton);
  // The three arrays are read with one index and must keep the same order, or a tab would carry
  // the name or text of another filter.
  const char* names[] = {"FilterTypeAllButton",       "FilterTypeShortRangeButton", "FilterTypeGuardButton",
                         "FilterTypeLongRangeButton", "FilterTypeAssaultButton",    "FilterTypeSupportButton"};
  const char* keys[] = {"cs_filter_all", "card_type_1", "card_type_2", "card_type_3", "card_type_4", "card_type_5"};
  engine::Ref<SelectableTab>* tabs[] = {&view._filterTypeAllButton,     &view._filterTypeShortRangeButton,
                                        &view._filterTypeGuardButton,   &view._filterTypeLongRangeButton,
                                        &view._filterTypeAssaultButton, &view._filterTypeSupportButton};
  for (int i = 0; i < 6; ++i) {
    SelectableTab& tab =
        DeckPickerWidgets::Tab(names[i], popup, {160, 80}, {-420.0f + 168.0f * static_cast<float>(i), 620}, keys[i]);
    tab.gameObject().FindChild("Text")->GetComponent<engine::Label>()->fontSize = 24;
    *tabs[i] = tab;
  }
  BuildSortButtons(popup, 520, view.SelectSortTypeButton, view._sortTypeText, view.SwitchOrderButton,
                   view._orderTypeText);
  // Stores the builder function itself; the popup is created when the sort button is pressed.
  view._selectCardSortTypePopup = BuildSelectCardSortTypePopup;
  // The grid starts at 800 - 340 = 460, 20 under the sort row's lower edge, and ends at -600,
  // above the close button's top at -655. The holders are captured by copy because the template
  // can be called after this function has returned.
  view.MemberScrollList = DeckPickerWidgets::Grid(
      "MemberScrollList", popup, 340, 200, kMemberCellSize.x * DeckMemberSelectView::ColumnCount,
      [holders](engine::GameObject& parent) -> engine::GameObject& { return BuildMemberCell(parent, holders); });
}

void BuildDeckItemSelectScene(engine::Scene& scene) {
  engine::GameObject& canvas = engine::GameObject::CreateIn(scene, "Canvas");
  AddScreenCanvas(canvas);
  engine::GameObject& root = engine::GameObject::CreateIn(scene, SceneName::DeckItemSelect);
  root.AddComponent<DeckItemSelectModel>();
  auto& view = root.AddComponent<DeckItemSelectView>();
  root.AddComponent<DeckItemSelectPresenter>();

  engine::GameObject& popup = BuildPopup(canvas, "ds_item_select_title", view._popupRoot, view._closeButton);
  // With no filter tabs here, the sort row moves up to 620, where the member picker has its tabs,
  // and the grid starts 100 higher to match, at 240 instead of 340.
  BuildSortButtons(popup, 620, view.SelectSortTypeButton, view._sortTypeText, view.SwitchOrderButton,
                   view._orderTypeText);
  view._selectItemSortTypePopup = BuildSelectItemSortTypePopup;
  view.ItemScrollList =
      DeckPickerWidgets::Grid("ItemScrollList", popup, 240, 200, kItemCellSize.x * DeckItemSelectView::ColumnCount,
                              [](engine::GameObject& parent) -> engine::GameObject& { return BuildItemCell(parent); });
}

}  // namespace Vantor
