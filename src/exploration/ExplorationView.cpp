/*
 * Fills the exploration screen and its three popups from the slot state handed in, and passes
 * clicks back through callbacks the owner sets. A reload goes through OnReloadList, which
 * refreshes the main buttons, the slot buttons and the detail panel; place name, picture and
 * reward icons are filled by OnChangeSelectedPlace, so a new selection needs both calls. The
 * popups take a slot or reward list at Init and build their icons with the same helper. Callbacks
 * that refer back to a widget hold an engine::Ref and test it before use, since the widget may be
 * gone by then.
 */
#include "exploration/ExplorationView.h"

#include <algorithm>
#include <string>

#include "assets/PersistentCacheManager.h"
#include "data/ItemLookup.h"
#include "data/LocalizeUtil.h"
#include "data/MasterData.h"
#include "data/SettingDataUtil.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/GlobalCanvas.h"
#include "framework/TutorialLayer.h"
#include "framework/TutorialRoad.h"
#include "framework/TutorialStep.h"
#include "framework/WidgetParts.h"
#include "items/ItemIconUi.h"
#include "player/UserData.h"
#include "text/DateUtil.h"
#include "text/LocalizedString.h"
#include "util/Constant.h"

namespace Vantor {
namespace {

// Distance between the centres of neighbouring icons, both across a row and from one row to the
// next.
constexpr float kIconStep = 170;

ItemType TypeOfItem(int32_t itemId) { return static_cast<ItemType>(RequireItemSetting(itemId).type); }

// A tap and a long press alike open the item's detail.
void BindIconDetail(ItemIconUi& icon, ItemType itemType, int32_t itemId, const ShowItemDetailCallback& showItemDetail) {
  // The callback is copied into both handlers, so an icon keeps the one it was bound with until it
  // is bound again. It may be empty, which is tested when the tap arrives.
  BlockMultiTouchButton* button = icon.Button.Get();
  if (!button) return;
  button->SetOnPointerClickCallback([showItemDetail, itemType, itemId](engine::PointerEventData&) {
    if (showItemDetail) showItemDetail(itemType, itemId);
  });
  button->OnLongPressCallback = [showItemDetail, itemType, itemId] {
    if (showItemDetail) showItemDetail(itemType, itemId);
  };
}

}  // namespace

// Starts from the common item icon and overrides only its label layout. The count label gets a new
// size and place, the level label just a new size; a label that is absent is skipped.
engine::GameObject& BuildExplorationItemIcon(engine::GameObject& parent) {
  engine::GameObject& object = BuildItemIconUi(parent);
  if (engine::Label* count = object.GetComponent<ItemIconUi>()->_countText.Get()) {
    count->transform().sizeDelta = {150, 50};
    count->transform().anchoredPosition = {0, -52};
  }
  if (engine::Label* level = object.GetComponent<ItemIconUi>()->_unlockedLevelText.Get())
    level->transform().sizeDelta = {150, 50};
  return object;
}

namespace {

// An icon made under root at the next place of its row.
ItemIconUi& AddIcon(engine::GameObject& root, std::size_t& index) {
  // The caller's index decides the place and is advanced here, so consecutive loops sharing one
  // index continue the same grid. With a root 680 wide, four icons fit a row: index 0 sits at x =
  // -340 + 85 = -255, and index 5 lands in column 1 of row 1, at x = -85 and y = -170. The root's
  // width must be set before the first icon is added.
  engine::GameObject& object = BuildExplorationItemIcon(root);
  const float width = root.transform().sizeDelta.x;
  // At least one icon per row, or a root narrower than one step would make the modulo and division
  // below divide by zero.
  const auto perRow = std::max<std::size_t>(1, static_cast<std::size_t>(width / kIconStep));
  object.transform().anchoredPosition = {-width / 2 + kIconStep / 2 + kIconStep * static_cast<float>(index % perRow),
                                         -kIconStep * static_cast<float>(index / perRow)};
  ++index;
  return *object.GetComponent<ItemIconUi>();
}

// Gives 0 for an unknown place or an absent table. Callers take the minimum with this value, so
// the time shown is then 0 as well.
int32_t RequiredSecOf(int32_t placeId) {
  auto places = MasterData::Instance().ExplorablePoint();
  const ExplorablePointSettingData* place = places ? places->ByID(placeId) : nullptr;
  return place ? place->required_sec : 0;
}

}  // namespace

// Back to a neutral state: no status root shown and the button off. UpdateView then turns on just
// what the status needs, so nothing from an earlier status stays visible. The selection mark is
// not touched here.
void ExplorationSlotUi::Clear() {
  WidgetParts::SetShown(_explorableRoot, false);
  WidgetParts::SetShown(_exploringRoot, false);
  WidgetParts::SetShown(_finishedRoot, false);
  WidgetParts::SetShown(_notEnoughToUnlockRoot, false);
  if (BlockMultiTouchButton* button = _selectButton.Get()) button->interactable = false;
}

// Can be called again for the same button at any reload, as it replaces the callback, the mark and
// the state look each time. A null data pointer means the list has no slot at this position, and
// it is drawn like a locked one.
void ExplorationSlotUi::UpdateView(std::function<void(int32_t)> onSelectSlotIndex, int32_t slotIndex,
                                   const ExplorationStatusData* data, bool isSelected) {
  _onSelectSlotIndex = std::move(onSelectSlotIndex);
  WidgetParts::SetShown(_selectedMarkRoot, isSelected);
  engine::Ref<ExplorationSlotUi> self(this);
  // The handler reads the stored callback at click time instead of holding its own copy, and
  // slotIndex is fixed to the value of this update.
  if (BlockMultiTouchButton* button = _selectButton.Get())
    button->SetOnPointerClickCallback([self, slotIndex](engine::PointerEventData&) {
      if (self && self->_onSelectSlotIndex) self->_onSelectSlotIndex(slotIndex);
    });
  // Must come before the status is examined: the locked branch returns early and relies on the
  // button having been disabled here.
  Clear();
  if (!data || data->Status == ExplorationStatus::NotEnoughToUnlock) {
    WidgetParts::SetShown(_notEnoughToUnlockRoot, true);
    WidgetParts::SetShown(_slotText, false);
    // A position that no bastion row reaches names no level.
    const std::optional<int32_t> level = SlotUnlockLevel(slotIndex);
    WidgetParts::SetText(_notEnoughToUnlockText,
                         level ? LocalizedString::ReplaceWithKey("ep_btn_not_enough", "level", *level) : std::string());
    return;
  }
  WidgetParts::SetShown(_slotText, true);
  // Slot numbers shown to the player start at 1, so index 0 reads as slot 1.
  WidgetParts::SetText(_slotText, LocalizedString::ReplaceWithKey("ep_btn_slot", "slot", slotIndex + 1));
  if (BlockMultiTouchButton* button = _selectButton.Get()) button->interactable = true;
  engine::Label* label = _slotText.Get();
  switch (data->Status) {
    case ExplorationStatus::Finished:
      if (label) label->color = engine::Color(1, 1, 1, 1);
      WidgetParts::SetShown(_finishedRoot, true);
      break;
    case ExplorationStatus::Exploring:
      if (label) label->color = engine::Color(0, 0, 0, 1);
      WidgetParts::SetShown(_exploringRoot, true);
      // The remaining time is capped at the place's full duration, so a count of 3605 seconds for
      // a 3600 second place is shown as 3600.
      WidgetParts::SetText(_exploringRemainTimeText,
                           LocalizedString::ReplaceWithKey(
                               "ep_btn_remain", "remain",
                               DateUtil::TimeToString(std::min(data->RemainTime, RequiredSecOf(data->PlaceId)))));
      break;
    default:
      if (label) label->color = engine::Color(0, 0, 0, 1);
      WidgetParts::SetShown(_explorableRoot, true);
      break;
  }
}

void ExplorationDetailUi::Init(std::function<void()> onClickChangePlace) {
  if (BlockMultiTouchButton* button = _changePlaceButton.Get())
    button->SetOnPointerClickCallback([onClickChangePlace](engine::PointerEventData&) {
      if (onClickChangePlace) onClickChangePlace();
    });
  UpdateStorageUi();
}

// The time depends on the status: for a place that takes 3600 seconds, an explorable slot shows
// 3600, an exploring one with 900 left shows 900, and a finished one shows 0. Name and picture are
// only cleared here, when there is no slot; with a slot they keep what OnChangePlace last set.
void ExplorationDetailUi::UpdateView(const ExplorationStatusData* slot) {
  int64_t seconds = 0;
  bool explorable = false;
  if (slot) {
    const int32_t requiredSec = RequiredSecOf(slot->PlaceId);
    explorable = slot->Status == ExplorationStatus::Explorable;
    if (explorable) seconds = requiredSec;
    else if (slot->Status != ExplorationStatus::Finished) seconds = std::min(slot->RemainTime, requiredSec);
  }
  WidgetParts::SetText(_requiredTimeText, slot ? DateUtil::TimeToString(seconds) : std::string());
  if (!slot) {
    WidgetParts::SetText(_placeNameText, "");
    WidgetParts::SetShown(_placeImage, false);
  }
  if (BlockMultiTouchButton* button = _changePlaceButton.Get()) {
    // The place can be changed only while the slot is explorable; in the other states, and without
    // a slot, the button is off and tinted to match.
    button->interactable = explorable;
    if (auto* image = button->GetComponent<engine::Image>())
      image->color = explorable ? engine::Color(1, 1, 1, 1) : BlockMultiTouchButton::CommonButtonOffColor;
  }
}

// Also shows the picture again, because UpdateView hides it when no slot is selected. Without a
// cache instance the name changes and the sprite stays as it was.
void ExplorationDetailUi::OnChangePlace(int32_t placeId) {
  WidgetParts::SetText(_placeNameText, LocalizeUtil::GetExplorationPlaceName(placeId));
  if (engine::Image* image = _placeImage.Get()) {
    image->gameObject().SetActive(true);
    if (PersistentCacheManager* cache = PersistentCacheManager::Instance())
      image->sprite = cache->GetExplorationDetail(placeId);
  }
}

// Reads the counts from the user data at the moment of the call, so it has to be called again
// after items change; ShowCompletePopup does so.
void ExplorationDetailUi::UpdateStorageUi() {
  const UserItemData& items = UserData::Instance().ItemData;
  WidgetParts::SetText(_storageCurrentCountText, std::to_string(items.CurrentStorageTargetCount()));
  auto table = MasterData::Instance().StorageLevel();
  // The capacity is asked for only when the storage level has a row in the table; otherwise a dash
  // stands in its place.
  const bool known = table && table->Exist(items.StorageLevel());
  WidgetParts::SetText(_storageCapacityCountText, known ? std::to_string(items.StorageCapacityCount()) : "-");
}

void ExplorationRewardUi::Init(std::function<void()> onClickRewardDetail) {
  if (BlockMultiTouchButton* button = _rewardDetailButton.Get())
    button->SetOnPointerClickCallback([onClickRewardDetail](engine::PointerEventData&) {
      if (onClickRewardDetail) onClickRewardDetail();
    });
}

// Reuses the icons already in the two lists instead of creating new ones: those with a reward are
// shown and filled, the rest are hidden. Missing icons in a list are skipped without shifting the
// others.
void ExplorationRewardUi::UpdateView(const ExplorationStatusData* slot) {
  std::vector<std::pair<int32_t, int32_t>> fixed;
  std::vector<int32_t> random;
  if (slot) {
    for (const auto& row : SettingDataUtil::GetExplorationFixedRewardSettingList(slot->PlaceId,
                                                                                 slot->AppliedBastionLevel, true))
      fixed.emplace_back(row.item_id, row.item_count);
    for (const auto& row :
         SettingDataUtil::GetExplorationRandomRewardForDisplay(slot->PlaceId, slot->AppliedBastionLevel, true))
      random.push_back(row.item_id);
    // Reversed so that the last rows of the lookup come first. When only some fit, as with rows a,
    // b, c, d and two free places, d and c are the ones shown.
    std::reverse(random.begin(), random.end());
  }
  WidgetParts::SetShown(_fixedRewardRoot, !fixed.empty());
  for (std::size_t i = 0; i < _fixedRewardIconUiList.size(); ++i) {
    ItemIconUi* icon = _fixedRewardIconUiList[i].Get();
    if (!icon) continue;
    icon->gameObject().SetActive(i < fixed.size());
    if (i >= fixed.size()) continue;
    icon->Init(fixed[i].first, fixed[i].second, false, false, RewardOriginType::NONE);
    BindIconDetail(*icon, TypeOfItem(fixed[i].first), fixed[i].first, ShowItemDetail);
  }
  // Fixed rewards take their places first and random ones get what is left of the maximum: three
  // fixed and four random give 5 - 3 = 2 random icons. The subtraction is signed and clamped at 0,
  // because with more than five fixed rewards an unsigned result would wrap to a huge count.
  const std::size_t randomShown =
      std::min(random.size(),
               static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, DisplayedRewardCountMax -
                                                                        static_cast<std::ptrdiff_t>(fixed.size()))));
  for (std::size_t i = 0; i < _randomRewardIconUiList.size(); ++i) {
    ItemIconUi* icon = _randomRewardIconUiList[i].Get();
    if (!icon) continue;
    icon->gameObject().SetActive(i < randomShown);
    if (i >= randomShown) continue;
    // Random icons follow the fixed ones in the same row.
    icon->transform().anchoredPosition = {_firstIconX + _iconSpacing * static_cast<float>(fixed.size() + i), 0};
    icon->Init(random[i], std::nullopt, false, false, RewardOriginType::NONE);
    BindIconDetail(*icon, TypeOfItem(random[i]), random[i], ShowItemDetail);
  }
}

// Counts the draws open at the given level and adds what the nearest higher level brings. Each
// entry is the level that opens one draw, so duplicates count separately: for {1, 1, 3, 5, 5} at
// level 3 the text names 3 draws, then 2 more at level 5. The entries need no order. With nothing
// above the level, the second part is left out.
std::string ExplorationRewardDetailPopup::RandomDrawnTimesText(const std::vector<int32_t>& unlockedLevels,
                                                               int32_t level) {
  const auto now = std::count_if(unlockedLevels.begin(), unlockedLevels.end(), [level](int32_t l) { return l <= level; });
  std::string text = LocalizedString::ReplaceWithKey("ep_random_reward_times", "number", static_cast<int32_t>(now));
  std::optional<int32_t> next;
  for (int32_t l : unlockedLevels)
    if (l > level && (!next || l < *next)) next = l;
  if (next) {
    const auto added = std::count(unlockedLevels.begin(), unlockedLevels.end(), *next);
    // Two placeholders are filled in turn: the inner call puts in the level, the outer one the
    // number of added draws.
    text += LocalizedString::Replace(LocalizedString::ReplaceWithKey("ep_random_reward_added", "level", *next),
                                     "number", std::to_string(added));
  }
  return text;
}

// Lists the rewards already open at the slot's level, followed by locked ones from one later
// level, first for fixed and then for random rewards. Place and level are read from the slot
// during this call, so later changes to the slot do not reach an open popup. Icons are only added
// to the roots, never removed, so it is meant to run once per popup.
void ExplorationRewardDetailPopup::Init(const ExplorationStatusData& slot, ShowItemDetailCallback showItemDetail) {
  PopupBase::Init(PopupType::CloseOnly, {}, {}, {}, std::nullopt, std::nullopt, std::nullopt, false, {});
  const int32_t placeId = slot.PlaceId;
  const int32_t level = slot.AppliedBastionLevel;
  if (engine::GameObject* root = _fixedListRoot.Get()) {
    std::size_t index = 0;
    for (const auto& row : SettingDataUtil::GetExplorationFixedRewardSettingList(placeId, level, true)) {
      ItemIconUi& icon = AddIcon(*root, index);
      icon.Init(row.item_id, row.item_count, false, false, RewardOriginType::NONE);
      BindIconDetail(icon, TypeOfItem(row.item_id), row.item_id, showItemDetail);
    }
    const auto locked = SettingDataUtil::GetExplorationFixedRewardSettingList(placeId, level, false);
    if (locked.begin() != locked.end()) {
      // The first locked row sets the level to preview, which relies on the lookup putting the
      // nearest level first. Rows at other levels are skipped: locked rows at 4, 4 and 7 give two
      // icons, both marked with level 4. The index carries on from the open rewards, so these
      // follow them in the grid.
      const int32_t next = locked.begin()->unlocked_level;
      for (const auto& row : locked) {
        if (row.unlocked_level != next) continue;
        ItemIconUi& icon = AddIcon(*root, index);
        const ItemType type = TypeOfItem(row.item_id);
        icon.Init(ItemIconUiData(type, row.item_id, std::nullopt, RewardOriginType::NONE, true, true, next), true);
        BindIconDetail(icon, type, row.item_id, showItemDetail);
      }
    }
  }
  if (engine::GameObject* root = _randomListRoot.Get()) {
    // The random list has its own root, so its grid starts again at the first place.
    std::size_t index = 0;
    for (const auto& row : SettingDataUtil::GetExplorationRandomRewardForDisplay(placeId, level, true)) {
      ItemIconUi& icon = AddIcon(*root, index);
      icon.Init(row.item_id, std::nullopt, false, false, RewardOriginType::NONE);
      BindIconDetail(icon, TypeOfItem(row.item_id), row.item_id, showItemDetail);
    }
    const auto locked = SettingDataUtil::GetExplorationRandomRewardForDisplay(placeId, level, false);
    if (locked.begin() != locked.end()) {
      const int32_t next = locked.begin()->unlocked_level;
      for (const auto& row : locked) {
        if (row.unlocked_level != next) continue;
        ItemIconUi& icon = AddIcon(*root, index);
        const ItemType type = TypeOfItem(row.item_id);
        icon.Init(ItemIconUiData(type, row.item_id, std::nullopt, RewardOriginType::NONE, true, true, next), true);
        BindIconDetail(icon, type, row.item_id, showItemDetail);
      }
    }
  }
  // A place without a row is treated as having no draw levels, which gives a text with 0 draws and
  // no addition.
  auto places = MasterData::Instance().ExplorablePoint();
  const ExplorablePointSettingData* place = places ? places->ByID(placeId) : nullptr;
  WidgetParts::SetText(_randomDrawnTimesText,
                       RandomDrawnTimesText(place ? place->random_reward_unlocked_levels : std::vector<int32_t>(), level));
}

// The two actions are handed to the popup base, so they are set even when the reward root is
// absent and no icons are made. The rewards arrive as ready icon records and are shown in the
// order given.
void ExplorationCompletePopup::Init(const std::vector<ItemIconUiData>& rewards, ShowItemDetailCallback showItemDetail,
                                    Action onFinishShowAnimation, Action onFinishHideAnimation) {
  PopupBase::Init(PopupType::CloseOnly, {}, std::move(onFinishHideAnimation), {}, std::nullopt, std::nullopt,
                  std::nullopt, false, std::move(onFinishShowAnimation));
  engine::GameObject* root = _rewardListRoot.Get();
  if (!root) return;
  std::size_t index = 0;
  for (const ItemIconUiData& reward : rewards) {
    ItemIconUi& icon = AddIcon(*root, index);
    icon.Init(reward, false);
    BindIconDetail(icon, reward.ItemType(), reward.Id(), showItemDetail);
  }
}

void ExplorationPlaceSelectCell::Init(int32_t placeId, std::function<void(int32_t)> onClick,
                                      int32_t currentSelectedPlaceId) {
  _onSelectButtonClicked = std::move(onClick);
  const bool current = placeId == currentSelectedPlaceId;
  WidgetParts::SetText(_placeNameText, LocalizeUtil::GetExplorationPlaceName(placeId));
  if (engine::Image* image = _placeImage.Get())
    if (PersistentCacheManager* cache = PersistentCacheManager::Instance())
      image->sprite = cache->GetExplorationDetail(placeId);
  // Mark and button are set in both directions, so a cell that is given another place keeps
  // neither from the one before.
  WidgetParts::SetShown(_unavailableRoot, current);
  BlockMultiTouchButton* button = _selectButton.Get();
  if (!button) return;
  button->interactable = !current;
  engine::Ref<ExplorationPlaceSelectCell> self(this);
  button->SetOnPointerClickCallback([self, placeId](engine::PointerEventData&) {
    if (self && self->_onSelectButtonClicked) self->_onSelectButtonClicked(placeId);
  });
}

// The place list, current place and callback are stored before the scroll list is reloaded,
// because the delegate methods that describe and fill the cells read them.
void SelectExplorationPlacePopup::Init(const std::vector<int32_t>& placeIdList, int32_t currentSelectedPlaceId,
                                       std::function<void(int32_t)> onSelectPlace) {
  PopupBase::Init(PopupType::CloseOnly, {}, {}, {}, std::nullopt, std::nullopt, LocalizedString::Get("es_cancel"), false, {});
  _placeIdList = placeIdList;
  _currentSelectedPlaceId = currentSelectedPlaceId;
  _onSelectPlace = std::move(onSelectPlace);
  if (MultiCellScrollList* list = _scrollList.Get()) {
    list->MultiCellDelegate = *this;
    list->ReloadData(false);
  }
}

void SelectExplorationPlacePopup::OnClickPlace(int32_t placeId) {
  // The choice is reported while the popup is still open; closing follows.
  if (_onSelectPlace) _onSelectPlace(placeId);
  Close();
}

// Closing after a choice takes the same path as the cancel button.
void SelectExplorationPlacePopup::Close() { OnClickCancel(); }

void SelectExplorationPlacePopup::UpdateSubCell(MultiCellScrollListSubCell& subCell) {
  auto* cell = dynamic_cast<ExplorationPlaceSelectCell*>(&subCell);
  // Guards against positions without a place. With three cells a row, seven places need three
  // rows, and indexes 7 and 8 have nothing to show.
  if (!cell || subCell.SubCellIndex < 0 || static_cast<std::size_t>(subCell.SubCellIndex) >= _placeIdList.size()) return;
  engine::Ref<SelectExplorationPlacePopup> self(this);
  cell->Init(
      _placeIdList[static_cast<std::size_t>(subCell.SubCellIndex)],
      [self](int32_t placeId) {
        if (self) self->OnClickPlace(placeId);
      },
      _currentSelectedPlaceId);
}

void SelectExplorationPlacePopup::SetSubCellVisibility(MultiCellScrollListSubCell& subCell, bool isVisible) {
  subCell.gameObject().SetActive(isVisible);
}

// Connects the panels' buttons to this view. The handlers read the view's own callbacks when
// clicked, so those can be assigned after Init. RewardUi has a separate ShowItemDetail of its own,
// which is not set here.
void ExplorationView::Init() {
  engine::Ref<ExplorationView> self(this);
  if (ExplorationDetailUi* detail = DetailUi.Get()) detail->Init([self] {
      if (self) self->OnClickChangePlace();
    });
  if (ExplorationRewardUi* reward = RewardUi.Get()) reward->Init([self] {
      if (self) self->ShowRewardDetail();
    });
}

void ExplorationView::OnReloadList(const ExplorationStatusList& list) {
  const ExplorationStatusData* selected = list.CurrentSelectedStatusData();
  // No selection is treated as a locked slot, so none of the three main buttons shows. As one
  // status decides all three, at most one is visible at a time.
  const ExplorationStatus status = selected ? selected->Status : ExplorationStatus::NotEnoughToUnlock;
  WidgetParts::SetShown(StartButton, status == ExplorationStatus::Explorable);
  WidgetParts::SetShown(ReceiveButton, status == ExplorationStatus::Finished);
  WidgetParts::SetShown(SkipButton, status == ExplorationStatus::Exploring);
  for (std::size_t i = 0; i < _explorationSlotUiList.size(); ++i) {
    ExplorationSlotUi* slotUi = _explorationSlotUiList[i].Get();
    if (!slotUi) continue;
    // There may be more slot buttons than list entries; the surplus ones get null and appear
    // locked.
    const ExplorationStatusData* data = i < list.StatusList().size() ? &list.StatusList()[i] : nullptr;
    const auto index = static_cast<int32_t>(i);
    // Each slot button receives a copy of OnSelectSlotIndex, so a newly assigned callback takes
    // effect at the next reload. An empty selection compares unequal to every index, leaving no
    // button marked.
    slotUi->UpdateView(OnSelectSlotIndex, index, data, list.CurrentSelectedIndex() == index);
  }
  if (ExplorationDetailUi* detail = DetailUi.Get()) detail->UpdateView(selected);
  // Rewards are only emptied here. For a selected slot they are refreshed through
  // OnChangeSelectedPlace.
  if (!selected)
    if (ExplorationRewardUi* reward = RewardUi.Get()) reward->UpdateView(nullptr);
}

void ExplorationView::OnChangeSelectedPlace(const ExplorationStatusData& slot) {
  if (ExplorationDetailUi* detail = DetailUi.Get()) detail->OnChangePlace(slot.PlaceId);
  if (ExplorationRewardUi* reward = RewardUi.Get()) reward->UpdateView(&slot);
}

void ExplorationView::OnClickChangePlace() {
  // The slot is fetched at click time, so the popup opens for the current selection; without one,
  // or without a template, the click does nothing.
  const ExplorationStatusData* slot = GetCurrentSelectedPlaceStatus ? GetCurrentSelectedPlaceStatus() : nullptr;
  if (!slot || !_selectPlacePopupTemplate) return;
  // A static empty list lets both arms of the conditional below yield a reference that stays valid
  // during the call.
  static const std::vector<int32_t> kNone;
  auto& popup = GlobalCanvas::AddPopupToForefrontInScene<SelectExplorationPlacePopup>(_selectPlacePopupTemplate);
  popup.Init(GetSelectablePlaceIdList ? GetSelectablePlaceIdList() : kNone, slot->PlaceId, OnChangePlace);
}

void ExplorationView::ShowRewardDetail() {
  const ExplorationStatusData* slot = GetCurrentSelectedPlaceStatus ? GetCurrentSelectedPlaceStatus() : nullptr;
  if (!slot || !_rewardDetailPopupTemplate) return;
  GlobalCanvas::AddPopupToForefrontInScene<ExplorationRewardDetailPopup>(_rewardDetailPopupTemplate)
      .Init(*slot, ShowItemDetail);
}

void ExplorationView::ShowCompletePopup(const std::vector<ItemIconUiData>& rewards) {
  // The storage counts are refreshed before the template is checked, so they are renewed even if
  // no popup can be opened.
  if (ExplorationDetailUi* detail = DetailUi.Get()) detail->UpdateStorageUi();
  if (!_completePopupTemplate) return;
  auto& popup = GlobalCanvas::AddPopupToForefrontInScene<ExplorationCompletePopup>(_completePopupTemplate);
  popup.Init(rewards, ShowItemDetail, OnFinishCompletePopupShowAnimation, OnFinishCompletePopupHideAnimation);
  // Kept so that the tutorial can later bind the close button of this very popup.
  _completePopup = popup;
}

void ExplorationView::BindExecuteExplorationButton() {
  if (BlockMultiTouchButton* button = StartButton.Get())
    TutorialStep::Bind(*button, button->transform(), TutorialLayer::GuidePosition::Top, TutorialRoad::CoverAlpha);
}

void ExplorationView::BindSkipExplorationButton() {
  if (BlockMultiTouchButton* button = SkipButton.Get())
    TutorialStep::Bind(*button, button->transform(), TutorialLayer::GuidePosition::Left, TutorialRoad::CoverAlpha);
}

// Has an effect only after ShowCompletePopup has opened a popup and while that popup still exists.
void ExplorationView::BindCompleteExplorationPopupCloseButton() {
  if (ExplorationCompletePopup* popup = _completePopup.Get()) popup->BindCloseButtonInTutorial();
}

}  // namespace Vantor
