/*
 * Shows a list of rewards in a scrolling popup and builds its template. RewardPopup::Init stores
 * the rewards and the callback, then makes itself the scroller's delegate and reloads. The
 * scroller asks back for the row count, the row height and a filled cell per index, all answered
 * from the stored list and the cell template. Each cell passes a press on to the shared callback
 * together with its own reward.
 */
#include "items/RewardPopup.h"

#include <string>
#include <utility>

#include "data/LocalizeUtil.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Template.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/GlobalCanvasBuilder.h"
#include "framework/WidgetParts.h"
#include "items/ItemIconUi.h"

namespace Vantor {
namespace {

constexpr float kRowWidth = 760;
constexpr float kRowHeight = 150;
const engine::Color kDarkText = engine::Color(0.12f, 0.13f, 0.18f, 1);

engine::GameObject& BuildRewardListCell(engine::GameObject& parent) {
  engine::GameObject& row = WidgetParts::Child("RewardListCell", parent, {kRowWidth, kRowHeight});
  auto& cell = row.AddComponent<RewardListCell>();
  engine::Image& base = row.AddComponent<engine::Image>();
  base.color = engine::Color(0.88f, 0.90f, 0.94f, 1);
  auto& button = row.AddComponent<BlockMultiTouchButton>();
  button.targetGraphic = base;
  cell._button = button;
  engine::GameObject& icon = BuildItemIconUi(row);
  // Measured from the row's centre: -380 + 80 = -300. Scaled to 0.9 the 160-unit icon is 144 wide
  // and high, so it fits the row's height of 150 and ends at -228, left of the name that starts at
  // -180.
  icon.transform().anchoredPosition = {-kRowWidth / 2 + 80, 0};
  icon.transform().localScale = {0.9f, 0.9f, 1};
  cell._itemIconUi = icon.GetComponent<ItemIconUi>();
  engine::Label& name = WidgetParts::ChildLabel("NameText", row, {540, 100}, {90, 0}, 36);
  name.alignment = engine::Label::Alignment::Left;
  name.color = kDarkText;
  cell._nameText = name;
  return row;
}

}  // namespace

void RewardListCell::Init(const ItemIconUiData& iconUiData, OnClickReward onClickReward) {
  // Forces the icon's count invisible, since the name below carries it.
  if (ItemIconUi* icon = _itemIconUi.Get()) icon->Init(iconUiData, true);
  std::string name = LocalizeUtil::GetNameByItemType(iconUiData.ItemType(), iconUiData.Id());
  // A count of 3 adds "x3" to the name; without a count the name stands alone.
  if (iconUiData.Count()) name += "x" + std::to_string(*iconUiData.Count());
  WidgetParts::SetText(_nameText, std::move(name));
  BlockMultiTouchButton* button = _button.Get();
  if (!button) return;
  button->interactable = static_cast<bool>(onClickReward);
  if (onClickReward) {
    // The lambda holds its own copies, because iconUiData refers to an element of the popup's
    // list, which a later Init replaces.
    button->OnPointerClickCallback = [onClickReward, iconUiData](engine::PointerEventData&) {
      onClickReward(iconUiData);
    };
    button->OnLongPressCallback = [onClickReward, iconUiData] { onClickReward(iconUiData); };
  } else {
    // A cell may have served another reward before, so callbacks from that use must be cleared.
    button->OnPointerClickCallback = {};
    button->OnLongPressCallback = {};
  }
}

void RewardPopup::Init(const std::string& titleText, const std::string& bodyText,
                       std::vector<ItemIconUiData> rewardDataList, RewardListCell::OnClickReward onClickReward) {
  PopupBase::Init(PopupType::CloseOnly, {}, {}, {}, std::nullopt, std::nullopt, std::nullopt, false, {});
  // The template is only the pattern for the rows and must not appear as a row itself.
  if (RewardListCell* cellTemplate = _cellTemplate.Get()) cellTemplate->gameObject().SetActive(false);
  WidgetParts::SetText(_titleText, titleText);
  WidgetParts::SetText(_bodyText, bodyText);
  // List and callback have to be in place before ReloadData, because the delegate methods read
  // both.
  _rewardDataList = std::move(rewardDataList);
  _onClickReward = std::move(onClickReward);
  if (engine::RecyclingScroller* scroller = _scroller.Get()) {
    scroller->SetDelegate(*this);
    scroller->ReloadData();
  }
}

int RewardPopup::GetNumberOfCells(engine::RecyclingScroller&) { return static_cast<int>(_rewardDataList.size()); }

float RewardPopup::GetCellViewSize(engine::RecyclingScroller&, int) {
  // Every row has the template's height, whatever its index, so the template must be set before
  // the scroller asks.
  return _cellTemplate->transform().rect().height;
}

engine::ScrollerCellView& RewardPopup::GetCellView(engine::RecyclingScroller& scroller, int dataIndex, int) {
  RewardListCell& cell = scroller.GetCellView(*_cellTemplate);
  // The template was made inactive in Init, so a cell taken from it has to be switched on here.
  cell.gameObject().SetActive(true);
  // An index outside the list throws instead of reading past its end.
  cell.Init(_rewardDataList.at(static_cast<std::size_t>(dataIndex)), _onClickReward);
  return cell;
}

engine::GameObject& BuildRewardPopup(engine::GameObject& parent) {
  RewardPopup& popup = BuildPopupFrame<RewardPopup>(parent, "RewardPopup");
  engine::GameObject& window = PopupWindow(popup);
  window.transform().sizeDelta = {900, 1100};
  for (auto* button : {popup._okButton.Get(), popup._cancelButton.Get(), popup._closeButton.Get()}) {
    // Moves the buttons down to suit the taller window and keeps their x. The list is 700 high
    // around 0 and ends at -350, so -460 lies below it.
    button->transform().anchoredPosition = {button->transform().anchoredPosition.x, -460};
    button->gameObject().GetComponent<engine::Image>()->color = engine::Color(0.99f, 0.83f, 0.35f, 1);
  }
  for (auto* label : {popup._okButtonText.Get(), popup._cancelButtonText.Get(), popup._closeButtonText.Get()})
    label->color = kDarkText;
  engine::Label& title = AddPopupLabel(window, "TitleText", {0, 480}, {800, 80});
  title.color = kDarkText;
  popup._titleText = title;
  engine::Label& body = AddPopupLabel(window, "BodyText", {0, 390}, {800, 90});
  body.color = kDarkText;
  body.fontSize = 32;
  popup._bodyText = body;
  engine::GameObject& list = WidgetParts::Child("RewardScroller", window, {kRowWidth, 700}, {0, 0});
  list.AddComponent<engine::Image>().color = engine::Color::Clear();
  // Clips rows that are scrolled partly out of the list's area.
  list.AddComponent<engine::RectMask2D>();
  auto& scroller = list.AddComponent<engine::RecyclingScroller>();
  scroller.spacing = 10;
  popup._scroller = scroller;
  popup._cellTemplate = engine::MakeTemplate(BuildRewardListCell, list).GetComponent<RewardListCell>();
  return popup.gameObject();
}

}  // namespace Vantor
