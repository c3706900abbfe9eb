/*
 * Runs the bastion screen: its level, storage count, level-up requirements and the two level-up
 * popups. The presenter connects the view's buttons to the model and redraws the view whenever the
 * model calls OnReload. A level-up goes from the confirm popup through BastionModel::LevelUp to
 * the server; the answer is written into UserData, which the blocks and popups read again when
 * they draw. The complete popup works out what is new by comparing master data with the level now
 * in UserData. The builders at the end create the objects, and the popup builders are handed over
 * as templates that run when a popup opens.
 */
#include <algorithm>
#include <cstdio>
#include <memory>

#include "assets/PersistentCacheManager.h"
#include "bastion/BastionModel.h"
#include "data/HomeSettingData.h"
#include "data/ItemSettingData.h"
#include "data/LocalizeUtil.h"
#include "data/MasterData.h"
#include "data/SettingDataUtil.h"
#include "engine/services/Attribution.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/GlobalCanvas.h"
#include "framework/GlobalCanvasBuilder.h"
#include "framework/NavigationRoutes.h"
#include "framework/SceneName.h"
#include "framework/ScreenCanvas.h"
#include "framework/WidgetParts.h"
#include "items/RequiredItemUi.h"
#include "framework/MenuParts.h"
#include "player/UserData.h"
#include "text/LocalizedString.h"
#include "util/ColorUtil.h"
#include "util/Constant.h"

namespace Vantor {

namespace Res = Network::ApiResponseSchema;

namespace {

// Stands in for a level-up that cannot be started, so that the confirm popup still gets a task to
// await, one that answers false.
engine::Task<bool> Refused() { co_return false; }

// Null means either that the table is not there or that it has no such level. Callers ask for the
// current level plus one and take null as "no further level".
const BastionLevelSettingData* LevelRow(int32_t level) {
  auto table = MasterData::Instance().BastionLevel();
  return table ? table->ByID(level) : nullptr;
}

// An unknown item, or a missing table, gives the zero value of the type rather than an error.
ItemType TypeOfItem(int32_t itemId) {
  auto items = MasterData::Instance().Item();
  const ItemSettingData* item = items ? items->ByID(itemId) : nullptr;
  return item ? static_cast<ItemType>(item->type) : ItemType{};
}

// Rows of materials, hidden beyond the list; each icon opens its item's detail.
void ShowMaterials(std::span<const engine::Ref<RequiredItemUi>> rows, const std::vector<ItemData>& materials,
                   engine::Color textColor, const std::function<void(ItemType, int32_t)>& showItemDetail) {
  const UserItemData& items = UserData::Instance().ItemData;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // Rows and materials share one index, so a null row also skips the material at its place
    // instead of moving it to the next row.
    RequiredItemUi* row = rows[i].Get();
    if (!row) continue;
    if (i >= materials.size()) {
      // Rows are reused between calls, so surplus ones are switched off here and switched on again
      // below when a longer list comes. With three rows and two materials the third is hidden.
      row->gameObject().SetActive(false);
      continue;
    }
    row->gameObject().SetActive(true);
    const ItemData& m = materials[i];
    row->UpdateView(m.ItemId, items.GetCount(m.ItemId), m.Count, textColor);
    if (BlockMultiTouchButton* button = row->Button()) {
      // The id is copied because the click runs later, when the list behind m may be gone; the
      // confirm popup even passes a temporary.
      const int32_t id = m.ItemId;
      auto open = [showItemDetail, id] {
        if (showItemDetail) showItemDetail(TypeOfItem(id), id);
      };
      button->SetOnPointerClickCallback([open](engine::PointerEventData&) { open(); });
      button->OnLongPressCallback = open;
    }
  }
}

}  // namespace

// ---- Model ----

void BastionModel::InitRequiredMissionStatus(const Res::BastionUnreceivedMissionsApi& response) {
  UnreceivedRequiredMissionIdList = Route::Items(response.unreceived_mission_ids);
}

void BastionModel::AddStorageScene() { Route::AddChildScene(SceneName::Storage); }

// Redraws when a child scene such as the storage closes, which picks up what changed in UserData
// meanwhile.
void BastionModel::OnBeforeUnloadChildScene(bool isTopScene) {
  Model::OnBeforeUnloadChildScene(isTopScene);
  if (OnReload) OnReload();
}

// Sends the level-up and answers whether it succeeded; the confirm popup uses this as its check
// for OK. The work on the answer happens in the success callback, so a failed request leaves the
// user data as it was.
engine::Task<bool> BastionModel::LevelUp() {
  engine::Ref<BastionModel> self(this);
  // Named, not a temporary of the awaited call (see the craft sync).
  OnSuccess onSuccess = [self](const ApiRequest& request) {
    auto answer = Route::ReadAnswer<Res::BastionLevelUpApi>(request);
    UserData& user = UserData::Instance();
    // The user data is updated whether or not the model still exists, since it belongs to the
    // player and not to this screen. Only the steps that touch the model test self.
    user.SetBastionLevel(answer.bastion_level);
    user.ItemData.UpdateFromServer(answer.items);
    user.StaminaData.UpdateFromServer(answer.stamina_recovered_at, answer.current_stamina);
    GlobalCanvas::EnqueueMissionProgressNotifications(answer.updated_missions, answer.updated_trophy_missions);
    // Replaced before OnReload below, because the redraw reads this list to decide whether
    // missions block the next level.
    if (self) self->UnreceivedRequiredMissionIdList = Route::Items(answer.next_mission_ids);
    const auto& tracked = Constant::Kpi::AppsFlyer::TrackBastionLevelUpTargetLevelList;
    // Only levels in the tracked list send an event, and the level is part of its name: 10, if
    // listed, sends "af_level_achieved_10".
    if (std::find(tracked.begin(), tracked.end(), answer.bastion_level) != tracked.end())
      engine::services::Attribution::Current().SendEvent("af_level_achieved_" + std::to_string(answer.bastion_level),
                                                         {});
    if (self && self->OnReload) self->OnReload();
  };
  const bool levelled = co_await SendApiWithResult(ApiType::BastionLevelUp, std::move(onSuccess));
  co_return levelled;
}

// ---- Texts ----

std::string FormatBastionLevel(int32_t level) {
  // Sixteen bytes hold the longest int32_t, eleven characters with the sign, plus the terminator.
  // Level 7 becomes "007"; the width is a minimum, so 1000 keeps its four digits.
  char text[16];
  std::snprintf(text, sizeof text, "%03d", level);
  return text;
}

// Collects what reaching this level brings, from master data alone. For level 5, a place unlocked
// at 5 is listed as new, one unlocked at 6 or later is left out, and one unlocked earlier is
// checked for reward changes that start at exactly 5.
BastionLevelUpNews DescribeBastionLevelUp(int32_t after) {
  BastionLevelUpNews news;
  const BastionLevelSettingData* now = LevelRow(after);
  const BastionLevelSettingData* before = LevelRow(after - 1);
  // Both rows are needed for the comparison, so a level without a predecessor reports no slots. If
  // the count goes from 2 to 3, the pair is (2, 3); an unchanged count leaves it unset.
  if (now && before && now->explorable_count != before->explorable_count)
    news.slots = std::make_pair(before->explorable_count, now->explorable_count);
  auto places = MasterData::Instance().ExplorablePoint();
  auto fixedRows = MasterData::Instance().ExploringFixedReward();
  auto randomRows = MasterData::Instance().ExploringRandomRewardPool();
  // Without the places there is nothing to attach rewards to, but the slots found above are still
  // returned.
  if (!places) return news;
  for (const ExplorablePointSettingData& place : places->Array()) {
    if (place.explorable_unlocked_level == after) {
      news.newPlaces.push_back(place.id);
      // A new place gets no reward note, even if some of its rewards carry the same level: they
      // are part of the place being new.
      continue;
    }
    if (place.explorable_unlocked_level > after) continue;
    BastionLevelUpNews::RewardNote note{.placeId = place.id};
    // Fixed rewards are matched by the place itself, while the random ones below are matched by
    // pool, so places that share a pool each get the note.
    if (fixedRows)
      for (const auto& r : fixedRows->Array())
        note.fixed = note.fixed || (r.exploration_id == place.id && r.unlocked_level == after);
    note.count = std::find(place.random_reward_unlocked_levels.begin(), place.random_reward_unlocked_levels.end(),
                           after) != place.random_reward_unlocked_levels.end();
    if (randomRows)
      for (const auto& r : randomRows->Array())
        note.random = note.random || (r.pool_id == place.random_reward_pool_id && r.unlocked_level == after);
    // Places where nothing changed are left out, so a note in the list yields at least one line in
    // BastionRewardNoteLines.
    if (note.fixed || note.count || note.random) news.rewardNotes.push_back(note);
  }
  return news;
}

// The order of the lines is fixed, count, random, whichever of them are set; a note with none
// gives an empty list.
std::vector<std::string> BastionRewardNoteLines(const BastionLevelUpNews::RewardNote& note) {
  std::vector<std::string> lines;
  if (note.fixed) lines.push_back(LocalizedString::Get("bs_lvup_reward_fixed"));
  if (note.count) lines.push_back(LocalizedString::Get("bs_lvup_reward_count"));
  if (note.random) lines.push_back(LocalizedString::Get("bs_lvup_reward_random"));
  return lines;
}

// ---- Popups ----

void BastionLevelUpConfirmPopup::Init(PreCheck onOkPreCallback, Action onOkPostCallback,
                                      std::function<void(ItemType, int32_t)> showItemDetail) {
  PopupBase::Init(PopupType::OkAndCancel, std::move(onOkPreCallback), std::move(onOkPostCallback), {}, std::nullopt,
                  std::nullopt, std::nullopt, false, {});
  // Until a level is known the player counts as level 1, as in the other blocks of this screen.
  const int32_t level = UserData::Instance().BastionLevel().value_or(1);
  WidgetParts::SetText(_currentLevelText, LocalizeUtil::GetLevelShortPrefix() + std::to_string(level));
  WidgetParts::SetText(_nextLevelText, std::to_string(level + 1));
  const BastionLevelSettingData* next = LevelRow(level + 1);
  // With no next level the list is empty, which hides the material rows instead of leaving old
  // ones visible.
  ShowMaterials(_requiredItemUiList,
                next ? SettingDataUtil::GetRequiredItemDataListToLevelUp(*next) : std::vector<ItemData>{},
                engine::Color(0, 0, 0, 1), showItemDetail);
}

void BastionLevelUpUnlockedExplorationPlaceCell::Init(int32_t placeId) {
  WidgetParts::SetText(_placeNameText, LocalizeUtil::GetExplorationPlaceName(placeId));
  if (engine::Image* image = _placeImage.Get())
    if (PersistentCacheManager* cache = PersistentCacheManager::Instance())
      image->sprite = cache->GetExplorationDetail(placeId);
}

void BastionLevelUpUnlockedExplorationPlaceUi::Init(const std::vector<int32_t>& placeIds) {
  engine::GameObject* root = _cellRoot.Get();
  if (!root || !_cellTemplate) return;
  // Centres the row of cells on the root. Three cells at a step of 260 start at -260 and sit at
  // -260, 0 and 260; a single cell sits at 0.
  const float first = -_cellStep * static_cast<float>(placeIds.size() - 1) / 2;
  for (std::size_t i = 0; i < placeIds.size(); ++i) {
    engine::GameObject& cell = _cellTemplate(*root);
    cell.transform().anchoredPosition = {first + _cellStep * static_cast<float>(i), 0};
    if (auto* ui = cell.GetComponent<BastionLevelUpUnlockedExplorationPlaceCell>()) ui->Init(placeIds[i]);
  }
}

// Fills in the note and returns the height it takes, so that the caller knows where the next one
// starts.
float BastionLevelUpUnlockedExplorationRewardUi::Init(const BastionLevelUpNews::RewardNote& note) {
  WidgetParts::SetText(_placeNameText, LocalizedString::ReplaceWithKey(
                                           "bs_lvup_reward_add", "name", LocalizeUtil::GetExplorationPlaceName(note.placeId)));
  const std::vector<std::string> lines = BastionRewardNoteLines(note);
  engine::GameObject* root = _lineRoot.Get();
  if (!root || !_lineTemplate) return 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    engine::GameObject& line = _lineTemplate(*root);
    line.transform().anchoredPosition = {0, -_lineStep * static_cast<float>(i)};
    if (auto* label = line.GetComponent<engine::Label>()) label->SetText(lines[i]);
  }
  // One step more than the lines, for the place name above them. With a step of 48 and two lines
  // the note takes 144.
  return _lineStep * static_cast<float>(lines.size() + 1);
}

void BastionLevelUpCompletePopup::Init() {
  PopupBase::Init(PopupType::CloseOnly, {}, {}, {}, std::nullopt, std::nullopt, std::nullopt, false, {});
  // The level must already be the new one when this popup opens; the old level is taken as one
  // less, and the news below is looked up for it.
  const int32_t after = UserData::Instance().BastionLevel().value_or(1);
  WidgetParts::SetText(_beforeLevelText, LocalizeUtil::GetLevelShortPrefix() + std::to_string(after - 1));
  WidgetParts::SetText(_afterLevelText, std::to_string(after));
  const BastionLevelUpNews news = DescribeBastionLevelUp(after);
  if (BastionLevelUpUnlockedExplorationFrameUi* frames = _unlockedFrameUi.Get()) {
    frames->gameObject().SetActive(news.slots.has_value());
    if (news.slots) {
      WidgetParts::SetText(frames->_beforeCountText, std::to_string(news.slots->first));
      WidgetParts::SetText(frames->_afterCountText, std::to_string(news.slots->second));
    }
  }
  if (BastionLevelUpUnlockedExplorationPlaceUi* places = _unlockedPlaceUi.Get()) {
    // Visibility is settled here, before the stacking further down, which leaves out inactive
    // blocks.
    places->gameObject().SetActive(!news.newPlaces.empty());
    places->Init(news.newPlaces);
  }
  // Hidden blocks leave no gap.
  float top = _blocksTop;
  // Places blocks from the top down. Positions refer to a block's centre, hence half the height:
  // with top at 400, a block 60 high is centred at 370, and the next one starts at 340 less the
  // gap.
  auto stack = [&](engine::GameObject* block) {
    if (!block || !block->activeSelf()) return;
    const float height = block->transform().sizeDelta.y;
    block->transform().anchoredPosition.y = top - height / 2;
    top -= height + _blockGap;
  };
  stack(_unlockedFrameUi ? &_unlockedFrameUi->gameObject() : nullptr);
  stack(_unlockedPlaceUi ? &_unlockedPlaceUi->gameObject() : nullptr);
  engine::GameObject* root = _rewardNoteRoot.Get();
  if (!root || !_rewardUiTemplate) return;
  root->SetActive(!news.rewardNotes.empty());
  // Stacked last because the notes grow downwards from this root, past its own height, and nothing
  // may come below them.
  stack(root);
  float y = 0;
  for (const BastionLevelUpNews::RewardNote& note : news.rewardNotes) {
    engine::GameObject& object = _rewardUiTemplate(*root);
    object.transform().anchoredPosition = {0, -y};
    // Moves down by the height the note reports: after one of 144, the next is placed at -144.
    if (auto* ui = object.GetComponent<BastionLevelUpUnlockedExplorationRewardUi>()) y += ui->Init(note);
  }
}

// ---- Blocks ----

void BastionLevelUpUi::Init(const std::vector<int32_t>& unreceivedMissionIds) {
  // Runs at first display and again on every reload. It checks three cases in order, highest
  // level, unreceived missions, then materials, and shows the one block that fits.
  engine::Ref<BastionLevelUpUi> self(this);
  BlockMultiTouchButton* button = OpenLevelUpConfirmButton.Get();
  if (button)
    button->SetOnPointerClickCallback([self](engine::PointerEventData&) {
      if (self) self->OpenLevelUpConfirmPopup();
    });
  // The blocks are hidden first, because an earlier call may have left a different one showing.
  if (_requiredItemRoot) _requiredItemRoot->SetActive(false);
  if (_unavailableRootWithMission) _unavailableRootWithMission->SetActive(false);
  if (_unavailableRootWithLevelMax) _unavailableRootWithLevelMax->SetActive(false);

  const int32_t level = UserData::Instance().BastionLevel().value_or(1);
  const BastionLevelSettingData* next = LevelRow(level + 1);
  if (!next) {
    if (_unavailableRootWithLevelMax) _unavailableRootWithLevelMax->SetActive(true);
    if (button) button->SetEnabledAsCommonButton(false);
    return;
  }
  if (!unreceivedMissionIds.empty()) {
    std::string ids;
    // The comma goes before every id but the first, so 3 and 7 become "3,7".
    for (int32_t id : unreceivedMissionIds) ids += (ids.empty() ? "" : ",") + std::to_string(id);
    if (_unavailableRootWithMission) _unavailableRootWithMission->SetActive(true);
    if (_unavailableWithMissionText)
      _unavailableWithMissionText->SetText(LocalizedString::ReplaceWithKey("bs_mission", "mission_id_list", ids));
    if (button) button->SetEnabledAsCommonButton(false);
    return;
  }
  if (_requiredItemRoot) _requiredItemRoot->SetActive(true);
  const auto materials = SettingDataUtil::GetRequiredItemDataListToLevelUp(*next);
  // ShowMaterials copies the handler as it stands now, so ShowItemDetail has to be assigned before
  // this call for the icons to respond.
  ShowMaterials(_requiredItemUiList, materials, ColorUtil::CreateColorWithByte(75, 32, 10), ShowItemDetail);
  // The button follows the player's stock at this moment; the reload after a level-up or a closed
  // child scene brings it up to date.
  if (button) button->SetEnabledAsCommonButton(UserData::Instance().ItemData.HasEnoughCount(materials));
}

void BastionLevelUpUi::OpenLevelUpConfirmPopup() {
  const int32_t level = UserData::Instance().BastionLevel().value_or(1);
  // The level is read again at the click rather than kept from Init, and nothing opens at the
  // highest level.
  if (!LevelRow(level + 1) || !_levelUpConfirmPopupTemplate) return;
  // The popup gets its own copy of the handler, so confirming does not depend on this block still
  // existing. Opening the complete popup does, and is guarded by self.
  auto levelUp = OnClickLevelUpButton;
  engine::Ref<BastionLevelUpUi> self(this);
  GlobalCanvas::AddPopupToForefrontInScene<BastionLevelUpConfirmPopup>(_levelUpConfirmPopupTemplate)
      .Init([levelUp] { return levelUp ? levelUp() : Refused(); },
            [self] {
              if (self) self->OpenLevelUpCompletePopup();
            },
            ShowItemDetail);
}

void BastionLevelUpUi::OpenLevelUpCompletePopup() {
  if (!_levelUpCompletePopupTemplate) return;
  GlobalCanvas::AddPopupToForefrontInScene<BastionLevelUpCompletePopup>(_levelUpCompletePopupTemplate).Init();
}

void BastionStorageUi::Init() {
  const UserItemData& items = UserData::Instance().ItemData;
  if (_usedText) _usedText->SetText(std::to_string(items.CurrentStorageTargetCount()));
  if (_capacityText) _capacityText->SetText(std::to_string(items.StorageCapacityCount()));
}

// ---- View and presenter ----

void BastionView::Init() {
  engine::Ref<BastionView> self(this);
  // OnClose is looked up when the button is pressed, so it may be assigned after this Init.
  MenuParts::BindPopupClose(_popupRoot.Get(), _closeButton.Get(), [self] {
    if (self && self->OnClose) self->OnClose();
  });
}

// Draws everything from UserData; the mission ids are passed in because the model holds them.
void BastionView::Reload(const std::vector<int32_t>& unreceivedMissionIds) {
  if (LevelUpUi) LevelUpUi->Init(unreceivedMissionIds);
  if (StorageUi) StorageUi->Init();
  if (_playerBastionLevelText)
    _playerBastionLevelText->SetText(FormatBastionLevel(UserData::Instance().BastionLevel().value_or(1)));
}

void BastionPresenter::Init() {
  if (GetView() && GetModel()) GetView()->Reload(GetModel()->UnreceivedRequiredMissionIdList);
}

// Needs an existing model. The handler tests both references when it runs, since a reload can
// arrive from a late server answer after the scene has gone.
void BastionPresenter::SubscribeModel() {
  engine::Ref<BastionModel> model = Model_;
  engine::Ref<BastionView> view = View_;
  model->OnReload = [model, view] {
    if (model && view) view->Reload(model->UnreceivedRequiredMissionIdList);
  };
}

// Needs an existing view. The handlers hold references to the model and test them on use, so a
// press that outlives the model does nothing, or in the case of the level-up answers false.
void BastionPresenter::SubscribeView() {
  engine::Ref<BastionModel> model = Model_;
  BastionView& view = *GetView();
  view.OnClose = [model] {
    if (model) model->UnloadScene();
  };
  if (BlockMultiTouchButton* storage = view.StorageUi ? view.StorageUi->AddStorageSceneButton.Get() : nullptr)
    storage->SetOnPointerClickCallback([model](engine::PointerEventData&) {
      if (model) model->AddStorageScene();
    });
  if (BastionLevelUpUi* levelUp = view.LevelUpUi.Get()) {
    levelUp->OnClickLevelUpButton = [model] {
      return model ? model->LevelUp() : Refused();
    };
    levelUp->ShowItemDetail = [model](ItemType type, int32_t id) {
      if (model) model->ShowItemDetail(type, id);
    };
  }
}

namespace {

// A taller popup window, its buttons kept at its foot.
engine::GameObject& TallWindow(PopupBase& popup, float height) {
  engine::GameObject& window = PopupWindow(popup);
  window.transform().sizeDelta = {900, height};
  // Puts the buttons 90 above the lower edge: a height of 1300 gives -650 + 90 = -560. Buttons the
  // popup does not have are skipped.
  for (BlockMultiTouchButton* button : {popup._okButton.Get(), popup._cancelButton.Get(), popup._closeButton.Get()})
    if (button) button->transform().anchoredPosition.y = -height / 2 + 90;
  return window;
}

// Adds three rows at x = -220, 0 and 220. They are appended to the caller's list in this order,
// which ShowMaterials then fills from the left.
void BuildMaterialRows(engine::GameObject& parent, std::vector<engine::Ref<RequiredItemUi>>& rows, float y) {
  for (int i = 0; i < 3; ++i) {
    engine::GameObject& row = BuildRequiredItemUi(parent);
    row.transform().anchoredPosition = {-220.0f + 220.0f * static_cast<float>(i), y};
    RequiredItemUi* ui = row.GetComponent<RequiredItemUi>();
    // Room for counts such as "120/100" under the icon.
    if (ui->_requiredCountText) ui->_requiredCountText->transform().SetSize({210, 44});
    rows.emplace_back(ui);
  }
}

engine::GameObject& BuildConfirmPopup(engine::GameObject& parent) {
  // The level labels are created without text; BastionLevelUpConfirmPopup::Init writes them when
  // the popup opens.
  auto& popup = BuildPopupFrame<BastionLevelUpConfirmPopup>(parent, "BastionLevelUpConfirmPopup");
  engine::GameObject& window = PopupWindow(popup);
  MenuParts::Label("TitleText", window, {800, 70}, {0, 270}, 44, LocalizedString::Get("cr_lvup"));
  popup._currentLevelText = MenuParts::Label("CurrentLevelText", window, {300, 80}, {-200, 170}, 52);
  MenuParts::Label("Arrow", window, {100, 80}, {0, 170}, 52, "->");
  popup._nextLevelText = MenuParts::Label("NextLevelText", window, {300, 80}, {200, 170}, 52);
  BuildMaterialRows(window, popup._requiredItemUiList, -10);
  return popup.gameObject();
}

engine::GameObject& BuildPlaceCell(engine::GameObject& parent) {
  engine::GameObject& object = WidgetParts::Child("BastionLevelUpUnlockedExplorationPlaceCell", parent, {240, 170});
  auto& cell = object.AddComponent<BastionLevelUpUnlockedExplorationPlaceCell>();
  object.AddComponent<engine::Image>().color = MenuParts::kButtonColor;
  engine::Image& image = WidgetParts::ChildImage("PlaceImage", object, {220, 110}, {0, 25});
  image.color = engine::Color(1, 1, 1, 1);
  image.raycastTarget = false;
  cell._placeImage = image;
  cell._placeNameText = MenuParts::Label("PlaceNameText", object, {240, 50}, {0, -60}, 30);
  return object;
}

// Serves as the line template of a reward note, whose Init sets the position, so none is given
// here.
engine::GameObject& BuildNoteLine(engine::GameObject& parent) {
  return MenuParts::Label("LineText", parent, {700, 50}, {}, 26).gameObject();
}

engine::GameObject& BuildRewardNote(engine::GameObject& parent) {
  engine::GameObject& object = WidgetParts::Child("BastionLevelUpUnlockedExplorationRewardUi", parent, {800, 50});
  auto& note = object.AddComponent<BastionLevelUpUnlockedExplorationRewardUi>();
  note._placeNameText = MenuParts::Label("PlaceNameText", object, {800, 50}, {}, 30);
  // One step below the place name, so the lines come at 48, 96 and so on beneath it. The offset
  // has to match _lineStep, or the height returned by Init no longer fits.
  note._lineRoot = WidgetParts::Child("LineRoot", object, {800, 50}, {0, -48});
  note._lineTemplate = BuildNoteLine;
  note._lineStep = 48;
  return object;
}

engine::GameObject& BuildCompletePopup(engine::GameObject& parent) {
  constexpr float kHeight = 1300;
  auto& popup = BuildPopupFrame<BastionLevelUpCompletePopup>(parent, "BastionLevelUpCompletePopup");
  engine::GameObject& window = TallWindow(popup, kHeight);
  MenuParts::Label("TitleText", window, {800, 70}, {0, 570}, 44, LocalizedString::Get("cr_lvup"));
  popup._beforeLevelText = MenuParts::Label("BeforeLevelText", window, {300, 80}, {-200, 480}, 52);
  MenuParts::Label("Arrow", window, {100, 80}, {0, 480}, 52, "->");
  popup._afterLevelText = MenuParts::Label("AfterLevelText", window, {300, 80}, {200, 480}, 52);

  // The heights of this block and the two below feed the stacking in
  // BastionLevelUpCompletePopup::Init, which also replaces their y positions whenever they are
  // shown.
  engine::GameObject& frames = WidgetParts::Child("BastionLevelUpUnlockedExplorationFrameUi", window, {800, 60}, {0, 380});
  auto& frameUi = frames.AddComponent<BastionLevelUpUnlockedExplorationFrameUi>();
  MenuParts::Label("Title", frames, {400, 60}, {-180, 0}, 34, "Exploration slots");
  frameUi._beforeCountText = MenuParts::Label("BeforeCountText", frames, {100, 60}, {100, 0}, 40);
  MenuParts::Label("Arrow", frames, {80, 60}, {190, 0}, 40, "->");
  frameUi._afterCountText = MenuParts::Label("AfterCountText", frames, {100, 60}, {280, 0}, 40);
  popup._unlockedFrameUi = frameUi;

  engine::GameObject& places = WidgetParts::Child("BastionLevelUpUnlockedExplorationPlaceUi", window, {800, 240}, {0, 210});
  auto& placeUi = places.AddComponent<BastionLevelUpUnlockedExplorationPlaceUi>();
  MenuParts::Label("Title", places, {800, 50}, {0, 95}, 34, "New places");
  placeUi._cellRoot = WidgetParts::Child("CellRoot", places, {800, 170}, {0, -25});
  placeUi._cellTemplate = BuildPlaceCell;
  // Leaves 20 between cells 240 wide. Three cells span 2 * 260 + 240 = 760 and fit the block's
  // 800.
  placeUi._cellStep = 260;
  popup._unlockedPlaceUi = placeUi;

  popup._rewardNoteRoot = WidgetParts::Child("RewardNoteRoot", window, {800, 50}, {0, 50});
  popup._rewardUiTemplate = BuildRewardNote;
  return popup.gameObject();
}

}  // namespace

// Puts model, view and presenter on one root object, apart from the canvas that holds the visible
// parts, and fills in the view's references as the parts are made.
void BuildBastionScene(engine::Scene& scene) {
  engine::GameObject& canvas = engine::GameObject::CreateIn(scene, "Canvas");
  AddScreenCanvas(canvas);
  engine::GameObject& root = engine::GameObject::CreateIn(scene, SceneName::Bastion);
  root.AddComponent<BastionModel>();
  BastionView& view = root.AddComponent<BastionView>();
  root.AddComponent<BastionPresenter>();

  engine::GameObject& panel = MenuParts::BuildPopupPanel(canvas, {900, 1300}, view._popupRoot);
  MenuParts::Label("TitleText", panel, {800, 80}, {0, 570}, 48, "Bastion");
  view._playerBastionLevelText = MenuParts::Label("PlayerBastionLevelText", panel, {500, 170}, {0, 430}, 96);

  // Storage block.
  engine::GameObject& storage = WidgetParts::Child("StorageUi", panel, {800, 200}, {0, 250});
  BastionStorageUi& storageUi = storage.AddComponent<BastionStorageUi>();
  MenuParts::Label("StorageLabel", storage, {300, 60}, {-240, 50}, 36, "Storage");
  storageUi._usedText = MenuParts::Label("UsedText", storage, {200, 60}, {-240, -20}, 40);
  MenuParts::Label("Slash", storage, {40, 60}, {-120, -20}, 40, "/");
  storageUi._capacityText = MenuParts::Label("CapacityText", storage, {200, 60}, {0, -20}, 40);
  storageUi.AddStorageSceneButton = MenuParts::Button(storage, "AddStorageSceneButton", "Open",
                                                      {250, 0}, {260, 100});
  view.StorageUi = storageUi;

  // Requirements block.
  engine::GameObject& levelUp = WidgetParts::Child("LevelUpUi", panel, {800, 600}, {-0.0f, -170});
  BastionLevelUpUi& levelUpUi = levelUp.AddComponent<BastionLevelUpUi>();
  // The materials, mission and highest-level blocks take the same place on the panel;
  // BastionLevelUpUi::Init shows one of them at a time.
  engine::GameObject& materials = WidgetParts::Child("RequiredItemRoot", levelUp, {800, 260}, {0, 120});
  BuildMaterialRows(materials, levelUpUi._requiredItemUiList, 0);
  levelUpUi._requiredItemRoot = materials;
  engine::GameObject& mission = WidgetParts::Child("UnavailableRootWithMission", levelUp, {800, 260}, {0, 120});
  levelUpUi._unavailableWithMissionText = MenuParts::Label("MissionText", mission, {760, 200}, {0, 0}, 36);
  levelUpUi._unavailableRootWithMission = mission;
  engine::GameObject& max = WidgetParts::Child("UnavailableRootWithLevelMax", levelUp, {800, 260}, {0, 120});
  MenuParts::Label("LevelMaxText", max, {760, 120}, {0, 0}, 44, "Highest level");
  levelUpUi._unavailableRootWithLevelMax = max;
  levelUpUi.OpenLevelUpConfirmButton =
      MenuParts::Button(levelUp, "OpenLevelUpConfirmButton", LocalizedString::Get("cr_lvup"), {0, -140}, {420, 120});
  // These are functions, not built objects: the popups are created when they are opened.
  levelUpUi._levelUpConfirmPopupTemplate = BuildConfirmPopup;
  levelUpUi._levelUpCompletePopupTemplate = BuildCompletePopup;
  view.LevelUpUi = levelUpUi;
  // The same distance from the foot as in TallWindow: the panel is 1300 high, so -560 is 90 above
  // its lower edge.
  view._closeButton = MenuParts::CloseButton(panel, -560);
}

}  // namespace Vantor
