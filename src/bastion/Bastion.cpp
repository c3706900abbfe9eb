#include <algorithm>
#include <cstdio>
#include <memory>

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

engine::Task<bool> Refused() { co_return false; }

const BastionLevelSettingData* LevelRow(int32_t level) {
  auto table = MasterData::Instance().BastionLevel();
  return table ? table->ByID(level) : nullptr;
}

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
    RequiredItemUi* row = rows[i].Get();
    if (!row) continue;
    if (i >= materials.size()) {
      row->gameObject().SetActive(false);
      continue;
    }
    row->gameObject().SetActive(true);
    const ItemData& m = materials[i];
    row->UpdateView(m.ItemId, items.GetCount(m.ItemId), m.Count, textColor);
    if (BlockMultiTouchButton* button = row->Button()) {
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

void BastionModel::OnBeforeUnloadChildScene(bool isTopScene) {
  Model::OnBeforeUnloadChildScene(isTopScene);
  if (OnReload) OnReload();
}

engine::Task<bool> BastionModel::LevelUp() {
  engine::Ref<BastionModel> self(this);
  // Named, not a temporary of the awaited call (see the craft sync).
  OnSuccess onSuccess = [self](const ApiRequest& request) {
    auto answer = Route::ReadAnswer<Res::BastionLevelUpApi>(request);
    UserData& user = UserData::Instance();
    user.SetBastionLevel(answer.bastion_level);
    user.ItemData.UpdateFromServer(answer.items);
    user.StaminaData.UpdateFromServer(answer.stamina_recovered_at, answer.current_stamina);
    GlobalCanvas::EnqueueMissionProgressNotifications(answer.updated_missions, answer.updated_trophy_missions);
    if (self) self->UnreceivedRequiredMissionIdList = Route::Items(answer.next_mission_ids);
    const auto& tracked = Constant::Kpi::AppsFlyer::TrackBastionLevelUpTargetLevelList;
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
  char text[16];
  std::snprintf(text, sizeof text, "%03d", level);
  return text;
}

BastionLevelUpNews DescribeBastionLevelUp(int32_t after) {
  BastionLevelUpNews news;
  const BastionLevelSettingData* now = LevelRow(after);
  const BastionLevelSettingData* before = LevelRow(after - 1);
  if (now && before && now->explorable_count != before->explorable_count)
    news.slots = std::make_pair(before->explorable_count, now->explorable_count);
  auto places = MasterData::Instance().ExplorablePoint();
  auto fixedRows = MasterData::Instance().ExploringFixedReward();
  auto randomRows = MasterData::Instance().ExploringRandomRewardPool();
  if (!places) return news;
  for (const ExplorablePointSettingData& place : places->Array()) {
    if (place.explorable_unlocked_level == after) {
      news.newPlaces.push_back(place.id);
      continue;
    }
    if (place.explorable_unlocked_level > after) continue;
    BastionLevelUpNews::RewardNote note{.placeId = place.id};
    if (fixedRows)
      for (const auto& r : fixedRows->Array())
        note.fixed = note.fixed || (r.exploration_id == place.id && r.unlocked_level == after);
    note.count = std::find(place.random_reward_unlocked_levels.begin(), place.random_reward_unlocked_levels.end(),
                           after) != place.random_reward_unlocked_levels.end();
    note.draws = static_cast<int32_t>(std::count_if(place.random_reward_unlocked_levels.begin(),
                                                    place.random_reward_unlocked_levels.end(),
                                                    [after](int32_t level) { return level <= after; }));
    if (randomRows)
      for (const auto& r : randomRows->Array())
        note.random = note.random || (r.pool_id == place.random_reward_pool_id && r.unlocked_level == after);
    if (note.fixed || note.count || note.random) news.rewardNotes.push_back(note);
  }
  return news;
}

std::string BastionLevelUpNewsText(const BastionLevelUpNews& news) {
  std::string text;
  auto line = [&](const std::string& s) {
    if (!text.empty()) text += "\n";
    text += s;
  };
  if (news.slots) line("Slots " + std::to_string(news.slots->first) + " > " + std::to_string(news.slots->second));
  for (int32_t place : news.newPlaces) line(LocalizeUtil::GetExplorationPlaceName(place));
  // One line a place: its title, then what got better.
  for (const auto& note : news.rewardNotes) {
    std::string s = LocalizedString::ReplaceWithKey("bs_lvup_reward_add", "name",
                                                    LocalizeUtil::GetExplorationPlaceName(note.placeId)) +
                    " " + LocalizeUtil::GetExplorationPlaceName(note.placeId) + ":";
    if (note.fixed) s += " " + LocalizedString::Get("bs_lvup_reward_fixed");
    if (note.count) s += " " + LocalizedString::ReplaceWithKey("bs_lvup_reward_count", "count", note.draws);
    if (note.random) s += " " + LocalizedString::Get("bs_lvup_reward_random");
    line(s);
  }
  return text;
}

// ---- Blocks ----

void BastionLevelUpUi::Init(const std::vector<int32_t>& unreceivedMissionIds) {
  engine::Ref<BastionLevelUpUi> self(this);
  BlockMultiTouchButton* button = OpenLevelUpConfirmButton.Get();
  if (button)
    button->SetOnPointerClickCallback([self](engine::PointerEventData&) {
      if (self) self->OpenLevelUpConfirmPopup();
    });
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
    for (int32_t id : unreceivedMissionIds) ids += (ids.empty() ? "" : ",") + std::to_string(id);
    if (_unavailableRootWithMission) _unavailableRootWithMission->SetActive(true);
    if (_unavailableWithMissionText)
      _unavailableWithMissionText->SetText(LocalizedString::ReplaceWithKey("bs_mission", "mission_id_list", ids));
    if (button) button->SetEnabledAsCommonButton(false);
    return;
  }
  if (_requiredItemRoot) _requiredItemRoot->SetActive(true);
  const auto materials = SettingDataUtil::GetRequiredItemDataListToLevelUp(*next);
  ShowMaterials(_requiredItemUiList, materials, ColorUtil::CreateColorWithByte(75, 32, 10), ShowItemDetail);
  if (button) button->SetEnabledAsCommonButton(UserData::Instance().ItemData.HasEnoughCount(materials));
}

void BastionLevelUpUi::OpenLevelUpConfirmPopup() {
  const int32_t level = UserData::Instance().BastionLevel().value_or(1);
  const BastionLevelSettingData* next = LevelRow(level + 1);
  if (!next) return;
  std::string body = LocalizeUtil::GetLevelShortPrefix() + std::to_string(level) + " > " + std::to_string(level + 1);
  for (const ItemData& m : SettingDataUtil::GetRequiredItemDataListToLevelUp(*next))
    body += "\n" + LocalizeUtil::GetItemName(m.ItemId) + " " + std::to_string(UserData::Instance().ItemData.GetCount(m.ItemId)) +
            "/" + std::to_string(m.Count);
  auto levelUp = OnClickLevelUpButton;
  GlobalCanvas::OpenConfirmPopup(
      LocalizedString::Get("cr_lvup"), body, "", std::nullopt, std::nullopt,
      [levelUp] { return levelUp ? levelUp() : Refused(); },
      [] { OpenLevelUpCompletePopup(); });
}

void BastionLevelUpUi::OpenLevelUpCompletePopup() {
  const int32_t after = UserData::Instance().BastionLevel().value_or(1);
  std::string body = LocalizeUtil::GetLevelShortPrefix() + std::to_string(after - 1) + " > " + std::to_string(after);
  const std::string news = BastionLevelUpNewsText(DescribeBastionLevelUp(after));
  if (!news.empty()) body += "\n" + news;
  GlobalCanvas::OpenMessagePopup(LocalizedString::Get("cr_lvup"), body, "");
}

void BastionStorageUi::Init() {
  const UserItemData& items = UserData::Instance().ItemData;
  if (_usedText) _usedText->SetText(std::to_string(items.CurrentStorageTargetCount()));
  if (_capacityText) _capacityText->SetText(std::to_string(items.StorageCapacityCount()));
}

// ---- View and presenter ----

void BastionView::Init() {
  engine::Ref<BastionView> self(this);
  MenuParts::BindPopupClose(_popupRoot.Get(), _closeButton.Get(), [self] {
    if (self && self->OnClose) self->OnClose();
  });
}

void BastionView::Reload(const std::vector<int32_t>& unreceivedMissionIds) {
  if (LevelUpUi) LevelUpUi->Init(unreceivedMissionIds);
  if (StorageUi) StorageUi->Init();
  if (_playerBastionLevelText)
    _playerBastionLevelText->SetText(FormatBastionLevel(UserData::Instance().BastionLevel().value_or(1)));
}

void BastionPresenter::Init() {
  if (GetView() && GetModel()) GetView()->Reload(GetModel()->UnreceivedRequiredMissionIdList);
}

void BastionPresenter::SubscribeModel() {
  engine::Ref<BastionModel> model = Model_;
  engine::Ref<BastionView> view = View_;
  model->OnReload = [model, view] {
    if (model && view) view->Reload(model->UnreceivedRequiredMissionIdList);
  };
}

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
  engine::GameObject& materials = WidgetParts::Child("RequiredItemRoot", levelUp, {800, 260}, {0, 120});
  for (int i = 0; i < 3; ++i) {
    engine::GameObject& row = BuildRequiredItemUi(materials);
    row.transform().anchoredPosition = {-220.0f + 220.0f * static_cast<float>(i), 0};
    RequiredItemUi* ui = row.GetComponent<RequiredItemUi>();
    // Room for counts such as "120/100" under the icon.
    if (ui->_requiredCountText) ui->_requiredCountText->transform().SetSize({210, 44});
    levelUpUi._requiredItemUiList.emplace_back(ui);
  }
  levelUpUi._requiredItemRoot = materials;
  engine::GameObject& mission = WidgetParts::Child("UnavailableRootWithMission", levelUp, {800, 260}, {0, 120});
  levelUpUi._unavailableWithMissionText = MenuParts::Label("MissionText", mission, {760, 200}, {0, 0}, 36);
  levelUpUi._unavailableRootWithMission = mission;
  engine::GameObject& max = WidgetParts::Child("UnavailableRootWithLevelMax", levelUp, {800, 260}, {0, 120});
  MenuParts::Label("LevelMaxText", max, {760, 120}, {0, 0}, 44, "Highest level");
  levelUpUi._unavailableRootWithLevelMax = max;
  levelUpUi.OpenLevelUpConfirmButton =
      MenuParts::Button(levelUp, "OpenLevelUpConfirmButton", LocalizedString::Get("cr_lvup"), {0, -140}, {420, 120});
  view.LevelUpUi = levelUpUi;
  view._closeButton = MenuParts::CloseButton(panel, -560);
}

}  // namespace Vantor
