/*
 * Runs the mission screen: four tabs of missions, their progress and the receiving of rewards.
 * InitMissionInfo stores the server's progress and received ids, and ReloadMissionList joins them
 * with the master data into sorted rows and badge counts. A receive tap sends a request; its
 * answer updates the player's data, rebuilds the lists and then shows the reward. The view keeps
 * no rows: its scroller reads the model's list through GetDisplayedMissionList. The presenter
 * joins both sides with callbacks, and the builders at the end assemble the scene and the popups.
 */
#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "api/ApiRequestSchema.h"
#include "data/FieldSpineUtil.h"
#include "data/LocalizeUtil.h"
#include "data/MasterData.h"
#include "data/RequireRecord.h"
#include "data/RewardTypeUtil.h"
#include "engine/core/GameObject.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Template.h"
#include "framework/Badge.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/GlobalCanvas.h"
#include "framework/GlobalCanvasBuilder.h"
#include "framework/MenuParts.h"
#include "framework/NavigationRoutes.h"
#include "framework/SceneName.h"
#include "framework/ScreenCanvas.h"
#include "framework/SelectableTab.h"
#include "framework/WidgetParts.h"
#include "items/ItemIconUi.h"
#include "items/RewardPopup.h"
#include "missions/MissionModel.h"
#include "network/ServerTime.h"
#include "player/UserData.h"
#include "text/DateUtil.h"
#include "text/LocalizedString.h"
#include "util/Format.h"
#include "util/SpineExtension.h"

namespace Vantor {

namespace Res = Network::ApiResponseSchema;
namespace Req = Network::ApiRequestSchema;

// ---- Records ----

namespace {

// Serves both mission tables, which share these field names. The values are matched by position,
// so their order has to follow the members of MissionRowInfo.
template <class Row>
MissionRowInfo InfoOf(const Row& row, bool isTrophyMission) {
  return {row.id,
          row.record_star_count,
          row.mission_group,
          row.mission_value,
          row.mission_reward_type_list,
          row.mission_reward_value_list,
          row.mission_reward_count_list,
          isTrophyMission};
}

// The first reward alone decides how a mission is received: with a confirmation, or left out of
// receive-all. A mission without rewards gives nullopt, which compares unequal to every
// RewardType.
std::optional<RewardType> FirstRewardType(const MissionRowInfo& row) {
  if (row.mission_reward_type_list.empty()) return std::nullopt;
  return static_cast<RewardType>(row.mission_reward_type_list.front());
}

std::string MissionTitle(int32_t id, bool isTrophyMission) {
  if (isTrophyMission) return LocalizeUtil::GetTrophyMissionName(RequireRecord<TrophyMissionSettingData>(id), true);
  return LocalizeUtil::GetMissionOrTrophyMissionName(id, true);
}

void OpenNothingToReceivePopup() {
  GlobalCanvas::OpenMessagePopup(LocalizedString::Get("mi_all_invalid_title"), LocalizedString::Get("mi_all_invalid_body"),
                                 LocalizedString::Get("mi_all_invalid_notice"));
}

}  // namespace

// A plain id is tried in the mission table and then falls through to the trophy table; a trophy id
// is tried in the trophy table only. The flag in the result tells which table held the row, not
// what was asked. If id 5 is in both, asking with false gives the mission and asking with true
// gives the trophy.
std::optional<MissionRowInfo> FindMissionRow(int32_t id, bool isTrophyMission) {
  if (!isTrophyMission)
    if (const auto* mission = FindRecord<MissionSettingData>(id)) return InfoOf(*mission, false);
  if (const auto* trophy = FindRecord<TrophyMissionSettingData>(id)) return InfoOf(*trophy, true);
  return std::nullopt;
}

// Joins three sources: the received flag from the player's data, the progress from the server's
// list and the target from the master data. An id with no progress entry keeps the default
// Progress and IsAchieved.
MissionListCellData::MissionListCellData(const MissionData& missionData, const std::vector<MissionProgress>& progressList,
                                         std::optional<int32_t> remainSec, bool isTrophyMission)
    : MissionOrTrophyMissionId(missionData.MissionOrTrophyMissionId),
      IsReceived(missionData.IsReceived),
      RemainSec(remainSec),
      IsTrophyMission(isTrophyMission) {
  for (const MissionProgress& p : progressList)
    if (p.id == MissionOrTrophyMissionId) {
      Progress = p.progress;
      IsAchieved = p.achieved;
      break;
    }
  const std::optional<MissionRowInfo> row = FindMissionRow(MissionOrTrophyMissionId, isTrophyMission);
  // Without a record there is no target to measure against. ReloadMissionList skips ids that have
  // no record before it builds a row, so it does not run into this.
  if (!row) throw std::runtime_error("No mission record for id " + std::to_string(MissionOrTrophyMissionId));
  Target = row->mission_value;
}

// ---- Model ----

const std::vector<MissionListCellData>& MissionModel::MissionList(MissionTab tab) const {
  // A tab has no entry until the first reload. The static list gives callers a reference that
  // stays valid even then.
  static const std::vector<MissionListCellData> kEmpty;
  auto it = _missionList.find(tab);
  return it == _missionList.end() ? kEmpty : it->second;
}

void MissionModel::InitMissionInfo(const MissionsApi& res) {
  // Clamped at zero and narrowed only afterwards: an end at 1000 read at 1300 gives 0, not -300.
  // The value is taken when the answer arrives, and later reloads use it as it stands.
  _dailyMissionRemainSec =
      static_cast<int32_t>(std::max<int64_t>(0, res.daily_finished_at - ServerTime::Instance().ServerUnixTime()));
  _missionProgressList = Route::Items(res.mission_progresses);
  _trophyMissionProgressList = Route::Items(res.trophy_mission_progresses);
  UserMissionData& missions = UserData::Instance().MissionData;
  missions.UpdateReceivedMissionIds(res.received_mission_ids);
  missions.UpdateReceivedTrophyMissionIds(res.received_trophy_mission_ids);
  // Comes last because the reload reads the progress lists, the remaining time and the received
  // ids set above.
  ReloadMissionList();
}

// Rebuilds the lists and counts from nothing. The old vectors are destroyed, so a reference got
// from MissionList or a row in it must not be used after this call.
void MissionModel::ReloadMissionList() {
  _missionList.clear();
  _unreceivedRewardCountDic.clear();
  const UserMissionData& missions = UserData::Instance().MissionData;
  auto countUnreceived = [](const std::vector<MissionListCellData>& rows) {
    return static_cast<int>(std::count_if(rows.begin(), rows.end(), [](const MissionListCellData& r) {
      return r.IsAchieved && !r.IsReceived;
    }));
  };

  for (const auto& [tab, group] : MissionGroupDicWithoutTrophy) {
    std::vector<MissionListCellData> rows;
    for (const auto& [id, mission] : missions.UnlockedMissionDic()) {
      const MissionSettingData* row = FindRecord<MissionSettingData>(id);
      // An unlocked id whose record is missing from the master data is left out, as are the
      // missions of other groups, which land in their own tab's pass.
      if (!row || row->mission_group != static_cast<int32_t>(group)) continue;
      const std::optional<int32_t> remain =
          group == MissionGroup::Daily ? std::optional<int32_t>(_dailyMissionRemainSec) : std::nullopt;
      rows.emplace_back(mission, _missionProgressList, remain, false);
    }
    // Rows ready to receive come first, then those in progress, then the received ones, with the
    // id breaking ties. With 1 received, 3 in progress and 7 achieved, the order is 7, 3, 1.
    std::stable_sort(rows.begin(), rows.end(), [](const MissionListCellData& a, const MissionListCellData& b) {
      if (a.IsReceived != b.IsReceived) return !a.IsReceived;
      if (a.IsAchieved != b.IsAchieved) return a.IsAchieved;
      return a.MissionOrTrophyMissionId < b.MissionOrTrophyMissionId;
    });
    _unreceivedRewardCountDic[tab] = countUnreceived(rows);
    _missionList[tab] = std::move(rows);
  }

  const int64_t now = ServerTime::Instance().ServerUnixTime();
  std::vector<MissionListCellData> trophies;
  for (const auto& [id, mission] : missions.UnlockedTrophyMissionDic()) {
    const TrophyMissionSettingData* row = FindRecord<TrophyMissionSettingData>(id);
    if (!row) continue;
    // A finished_at of 0 means the mission has no end. The last second still counts: with an end
    // at 100, the row stays at 100 with 0 seconds left and is dropped at 101.
    if (now < row->started_at || (row->finished_at != 0 && now > row->finished_at)) continue;
    const std::optional<int32_t> remain =
        row->finished_at != 0 ? std::optional<int32_t>(static_cast<int32_t>(std::max<int64_t>(0, row->finished_at - now)))
                              : std::nullopt;
    trophies.emplace_back(mission, _trophyMissionProgressList, remain, true);
  }
  std::stable_sort(trophies.begin(), trophies.end(), [](const MissionListCellData& a, const MissionListCellData& b) {
    if (a.IsReceived != b.IsReceived) return !a.IsReceived;
    if (a.IsAchieved != b.IsAchieved) return a.IsAchieved;
    // Within the same state, missions that end come before those that don't, and the soonest end
    // leads: 60 seconds left, then 600, then no end.
    if (a.RemainSec.has_value() != b.RemainSec.has_value()) return a.RemainSec.has_value();
    // The line above has settled that both have a time or neither has, so testing a is enough
    // before b is dereferenced.
    if (a.RemainSec && *a.RemainSec != *b.RemainSec) return *a.RemainSec < *b.RemainSec;
    return a.MissionOrTrophyMissionId < b.MissionOrTrophyMissionId;
  });
  _unreceivedRewardCountDic[MissionTab::Trophy] = countUnreceived(trophies);
  _missionList[MissionTab::Trophy] = std::move(trophies);

  UserData& user = UserData::Instance();
  // Covers the trophy tab too, so it has to follow the trophy count. One tab with a count above
  // zero is enough to set the flag.
  user.ExistsUnreceivedMissionReward = std::any_of(_unreceivedRewardCountDic.begin(), _unreceivedRewardCountDic.end(),
                                                   [](const auto& entry) { return entry.second > 0; });
  (void)user.Save();
  // Called last, because the view reads the new rows and counts from inside this callback.
  if (OnReloadMissionList) OnReloadMissionList();
}

void MissionModel::ChangeTab(MissionTab tab) {
  // Tapping the open tab again stops here, so the list is not reloaded under the player.
  if (tab == CurrentTab) return;
  CurrentTab = tab;
  if (OnChangeTab) OnChangeTab(tab);
}

void MissionModel::OnClickReceiveSingleRewardButton(int index) {
  const auto& list = DisplayedMissionList();
  // The index comes from a cell on screen. One that no longer fits the current list is dropped
  // before a row is read.
  if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return;
  const MissionListCellData& row = list[static_cast<std::size_t>(index)];
  // The id is copied out because the row belongs to a list that the reload after the answer
  // replaces.
  const int32_t id = row.MissionOrTrophyMissionId;
  engine::Ref<MissionModel> self(this);
  if (CurrentTab == MissionTab::Trophy) {
    SendApi(ApiType::TrophyMissionReceive, Req::TrophyMissionReceiveApi{id}, [self](const ApiRequest& request) {
      const auto answer = Route::ReadAnswer<Res::TrophyMissionReceiveApi>(request);
      if (self) self->ApplyTrophyMissionReceive(answer);
    });
    return;
  }
  const std::optional<MissionRowInfo> info = FindMissionRow(id, false);
  // Receiving a story reward leaves this screen for the scenario, so the player is asked first.
  // The request is then sent from the popup's callback instead of from here.
  if (info && FirstRewardType(*info) == RewardType::STORY_UNLOCKED) {
    GlobalCanvas::OpenConfirmPopup(
        LocalizedString::Get("mi_scenario_title"),
        LocalizedString::ReplaceWithKey("mi_scenario_body", "scenario_id", info->mission_reward_value_list.front()), "",
        std::nullopt, std::nullopt, {}, [self, id] {
          if (self) self->SendMissionReceive(id);
        });
    return;
  }
  SendMissionReceive(id);
}

void MissionModel::SendMissionReceive(int32_t missionId) {
  engine::Ref<MissionModel> self(this);
  SendApi(ApiType::MissionReceive, Req::MissionReceiveApi{missionId}, [self](const ApiRequest& request) {
    const auto answer = Route::ReadAnswer<Res::MissionReceiveApi>(request);
    if (self) self->ApplyMissionReceive(answer);
  });
}

void MissionModel::ReceiveAllMissionRewardInGroup() {
  const bool trophy = CurrentTab == MissionTab::Trophy;
  const auto& list = DisplayedMissionList();
  // Checks that there is something to receive before troubling the server. A trophy needs only to
  // be achieved and not yet received; a plain mission must also pass the reward test below.
  const bool any = std::any_of(list.begin(), list.end(), [trophy](const MissionListCellData& row) {
    if (!row.IsAchieved || row.IsReceived) return false;
    if (trophy) return true;
    const std::optional<MissionRowInfo> info = FindMissionRow(row.MissionOrTrophyMissionId, false);
    const std::optional<RewardType> first = info ? FirstRewardType(*info) : std::nullopt;
    // Facility and story rewards have to be received one by one. If the only achieved row is a
    // story mission, the popup opens and nothing is sent. A mission without rewards compares
    // unequal to both and so counts as receivable.
    return first != RewardType::FACILITY_UNLOCKED && first != RewardType::STORY_UNLOCKED;
  });
  if (!any) {
    OpenNothingToReceivePopup();
    return;
  }
  engine::Ref<MissionModel> self(this);
  if (trophy) {
    SendApi(ApiType::TrophyMissionReceiveEach, [self](const ApiRequest& request) {
      const auto answer = Route::ReadAnswer<Res::TrophyMissionReceiveEachApi>(request);
      if (self) self->ApplyTrophyMissionReceive(answer);
    });
    return;
  }
  auto group = std::find_if(MissionGroupDicWithoutTrophy.begin(), MissionGroupDicWithoutTrophy.end(),
                            [this](const auto& entry) { return entry.first == CurrentTab; });
  if (group == MissionGroupDicWithoutTrophy.end()) return;
  // The request names the group and not the rows, so what was received is known from the answer
  // alone.
  SendApi(ApiType::MissionReceiveEach, Req::MissionReceiveEachApi{static_cast<int32_t>(group->second)},
          [self](const ApiRequest& request) {
            const auto answer = Route::ReadAnswer<Res::MissionReceiveEachApi>(request);
            if (self) self->ApplyMissionReceive(answer);
          });
}

// Serves the single and the receive-all answer, which share these field names. The player's data
// is updated first, since the reload builds its rows from it.
template <class Answer>
void MissionModel::ApplyMissionReceive(const Answer& answer) {
  UserData& user = UserData::Instance();
  user.CraftData.UpdateFromServer(answer.available_facilities);
  user.MissionData.UpdateReceivedMissionIds(answer.received_mission_ids);
  // A list the answer left out keeps what was read; none means unknown here, not "nothing read".
  if (answer.read_scenarios) user.UpdateReadScenarioList(*answer.read_scenarios);
  user.SetBastionLevel(answer.bastion_level);
  // The rows have to change before the reward is shown: a story reward leads away from this
  // screen.
  ReloadMissionList();
  OnReceiveReward(Route::Items(answer.received_rewards));
}

template <class Answer>
void MissionModel::ApplyTrophyMissionReceive(const Answer& answer) {
  UserData& user = UserData::Instance();
  // The answer calls this field received_mission_ids although it holds trophy mission ids. Passed
  // to UpdateReceivedMissionIds, they would mark plain missions instead.
  user.MissionData.UpdateReceivedTrophyMissionIds(answer.received_mission_ids);
  user.SetBastionLevel(answer.bastion_level);
  ReloadMissionList();
  OnReceiveReward(Route::Items(answer.received_rewards));
}

void MissionModel::OnReceiveReward(const std::vector<ReceivedReward>& rewards) {
  // A request can succeed and still bring nothing; the player then sees the same notice as when
  // there was nothing to ask for.
  if (rewards.empty()) {
    OpenNothingToReceivePopup();
    return;
  }
  // The first reward picks the presentation for the whole list. A facility opens its own popup and
  // a story starts its scenario, both using the first id alone; otherwise the full list goes to
  // the reward popup.
  const ReceivedReward& first = rewards.front();
  switch (static_cast<RewardType>(first.reward_type)) {
    case RewardType::FACILITY_UNLOCKED:
      if (OnUnlockedFacility) OnUnlockedFacility(first.id);
      return;
    case RewardType::STORY_UNLOCKED:
      TransitionToScenarioScene(first.id);
      return;
    default:
      if (OnReceiveRewardCallback) OnReceiveRewardCallback(rewards);
      return;
  }
}

// ---- Cell ----

void MissionListCell::Init(const MissionListCellData& data, std::function<void(int)> onClickReceive,
                           std::function<void(ItemType, int32_t)> showItemDetail) {
  // The scroller hands the same cell out for different rows, so both branches set the button's
  // visibility and its handler. Setting just one would leave the previous row's state behind.
  if (BlockMultiTouchButton* button = _receiveButton.Get()) {
    if (data.IsReceived) {
      button->gameObject().SetActive(false);
      button->SetOnPointerClickCallback({});
    } else {
      button->gameObject().SetActive(true);
      button->SetEnabledAsCommonButton(data.IsAchieved);
      engine::Ref<MissionListCell> self(this);
      button->SetOnPointerClickCallback([self, onClickReceive](engine::PointerEventData&) {
        // dataIndex is read at the tap, so a reused cell reports the row it shows at that moment.
        if (self && onClickReceive) onClickReceive(self->dataIndex);
      });
    }
  }
  WidgetParts::SetText(_titleText, MissionTitle(data.MissionOrTrophyMissionId, data.IsTrophyMission));
  WidgetParts::SetShown(_clearedMark, data.IsReceived);
  WidgetParts::SetShown(_grayCover, data.IsReceived);

  const std::optional<MissionRowInfo> row = FindMissionRow(data.MissionOrTrophyMissionId, data.IsTrophyMission);
  const std::size_t rewards = row ? row->mission_reward_type_list.size() : 0;
  for (std::size_t i = 0; i < _rewardIcons.size(); ++i) {
    ItemIconUi* icon = _rewardIcons[i].Get();
    if (!icon) continue;
    // A missing row counts as zero rewards, so the first test is true at once and row is not
    // dereferenced. The three reward lists run in parallel, and a slot needs an entry in each: two
    // types, two values and one count show one icon.
    if (i >= rewards || i >= row->mission_reward_value_list.size() || i >= row->mission_reward_count_list.size()) {
      icon->gameObject().SetActive(false);
      continue;
    }
    icon->gameObject().SetActive(true);
    const int32_t value = row->mission_reward_value_list[i];
    const ItemType type =
        RewardTypeUtil::ConvertToItemType(static_cast<RewardType>(row->mission_reward_type_list[i]), value);
    icon->Init(ItemIconUiData(type, value, row->mission_reward_count_list[i], RewardOriginType::NONE, false, false,
                              std::nullopt),
               false);
    if (BlockMultiTouchButton* button = icon->Button.Get()) {
      // Type and value are captured by value, since the row they come from is local to this call.
      // Tap and long press share the handler.
      auto open = [showItemDetail, type, value] {
        if (showItemDetail) showItemDetail(type, value);
      };
      button->SetOnPointerClickCallback([open](engine::PointerEventData&) { open(); });
      button->OnLongPressCallback = open;
    }
  }

  // A received mission shows its full target whatever the progress list says: 0 of 10 reads 10/10
  // once received.
  const int32_t shown = data.IsReceived ? data.Target : data.Progress;
  if (_gauge && _gaugeFrame) {
    // Progress beyond the target stops at a full gauge: 15 of 10 gives 1. A target of 0 is divided
    // as 1, which avoids a division by zero.
    const float ratio =
        std::min(static_cast<float>(shown) / static_cast<float>(std::max(data.Target, 1)), 1.0f);
    // Axis 0 is the width. With 3 of 10 and a frame 300 wide, the gauge becomes 90.
    _gauge->SetSizeWithCurrentAnchors(0, std::max(ratio, 0.0f) * _gaugeFrame->rect().width);
  }
  WidgetParts::SetText(_progressText, Format::Composite("{0}/{1}", shown, data.Target));

  WidgetParts::SetShown(_expiryRoot, data.RemainSec.has_value());
  if (data.RemainSec)
    WidgetParts::SetText(_expiryText, LocalizedString::ReplaceWithKey(
                                          "mi_expire", "time",
                                          DateUtil::RemainingTimeToString(*data.RemainSec, DateUtil::TimePrecision::Minutes)));

  const bool total = row && row->mission_group == static_cast<int32_t>(MissionGroup::Total);
  // Stars belong to missions of the Total group. A record_star_count of 2 lights the first two and
  // turns the third off.
  WidgetParts::SetShown(_milestoneRoot, total);
  if (total)
    for (std::size_t i = 0; i < _milestoneStars.size(); ++i)
      WidgetParts::SetShown(_milestoneStars[i], static_cast<int32_t>(i) < row->record_star_count);
}

int MissionListCell::LitStarCount() const {
  // Init leaves the stars untouched when it hides their root, so a reused cell can still hold lit
  // ones. The root is tested first for that reason.
  if (!_milestoneRoot || !_milestoneRoot->activeSelf()) return 0;
  return static_cast<int>(std::count_if(_milestoneStars.begin(), _milestoneStars.end(),
                                        [](const auto& star) { return star && star->activeSelf(); }));
}

// ---- Facility popup ----

void MissionRewardUnlockedFacilityPopup::Init(int32_t facilityId) {
  PopupBase::Init(PopupType::CloseOnly, {}, {}, {}, std::nullopt, std::nullopt, std::nullopt, false, {});
  WidgetParts::SetText(_facilityNameText, LocalizeUtil::GetFacilityName(facilityId));
  engine::SkeletonGraphic* graphic = _skeletonGraphic.Get();
  if (!graphic) return;
  // A facility without a skeleton gives null here. The graphic is then hidden and the popup shows
  // the name alone.
  graphic->skeletonDataAsset = _spineHolder ? _spineHolder->GetSpine(facilityId) : nullptr;
  graphic->gameObject().SetActive(graphic->skeletonDataAsset != nullptr);
  if (!graphic->skeletonDataAsset) return;
  // Has to follow the change of asset and come before the animation: it rebuilds the skeleton that
  // the animation plays on.
  graphic->Initialize(true);
  SpineExtension::PlayAnimation(
      *graphic, FieldSpineUtil::GetFacilityAnimationName(facilityId, true, false, UserData::Instance().ReadScenarioList),
      false);
}

// ---- View ----

void MissionView::Init() {
  if (_scroller) _scroller->SetDelegate(*this);
  // The template is there to be copied and measured, not seen. Its copies are switched on in
  // GetCellView.
  WidgetParts::SetShown(_cellTemplate, false);
  // Copies the badge references as they are now, so the scene builder must have filled them before
  // Init runs.
  _unreceivedMissionRewardBadgeDic = {{MissionTab::Normal, _normalBadge},
                                      {MissionTab::Daily, _dailyBadge},
                                      {MissionTab::Trophy, _trophyBadge},
                                      {MissionTab::Total, _totalBadge}};
  engine::Ref<MissionView> self(this);
  MenuParts::BindPopupClose(_popupRoot.Get(), _closeButton.Get(), [self] {
    if (self && self->OnClose) self->OnClose();
  });
}

SelectableTab* MissionView::TabOf(MissionTab tab) const {
  switch (tab) {
    case MissionTab::Normal:
      return SelectNormalTab.Get();
    case MissionTab::Daily:
      return SelectDailyTab.Get();
    case MissionTab::Trophy:
      return SelectTrophyTab.Get();
    case MissionTab::Total:
      return SelectTotalTab.Get();
  }
  return nullptr;
}

void MissionView::OnChangeTab(MissionTab tab) {
  for (MissionTab t : {MissionTab::Normal, MissionTab::Daily, MissionTab::Trophy, MissionTab::Total})
    if (SelectableTab* selectable = TabOf(t)) selectable->SetFocus(t == tab);
  // The rows now come from another tab's list. The model sets CurrentTab before it reports the
  // change, so the scroller already reads the new one.
  if (_scroller) _scroller->ReloadData();
}

void MissionView::OnReloadMissionList(const std::map<MissionTab, int>& counts) {
  if (_scroller) _scroller->ReloadData();
  for (const auto& [tab, badge] : _unreceivedMissionRewardBadgeDic) {
    auto count = counts.find(tab);
    // A tab missing from the counts is set to 0, so its badge does not keep an old number.
    if (Badge* b = badge.Get()) b->UpdateView(count == counts.end() ? 0 : count->second);
  }
}

void MissionView::OnReceiveReward(const std::vector<Res::Definition::ReceivedReward>& rewards) {
  if (!_rewardPopupTemplate) return;
  std::vector<ItemIconUiData> icons;
  for (const auto& reward : rewards) icons.push_back(reward.ConvertToItemIconUiData());
  GlobalCanvas::AddPopupToForefrontInScene<RewardPopup>(_rewardPopupTemplate)
      .Init(LocalizedString::Get("mi_reward_title"), LocalizedString::Get("mi_reward_body"), std::move(icons), {});
}

void MissionView::OnUnlockedFacility(int32_t facilityId) {
  if (!_facilityPopupTemplate) return;
  GlobalCanvas::AddPopupToForefrontInScene<MissionRewardUnlockedFacilityPopup>(_facilityPopupTemplate).Init(facilityId);
}

int MissionView::GetNumberOfCells(engine::RecyclingScroller&) {
  return GetDisplayedMissionList ? static_cast<int>(GetDisplayedMissionList().size()) : 0;
}

// Rows share one height, read from the hidden template, so a change to the template's size reaches
// the scroller by itself.
float MissionView::GetCellViewSize(engine::RecyclingScroller&, int) { return _cellTemplate->transform().rect().height; }

engine::ScrollerCellView& MissionView::GetCellView(engine::RecyclingScroller& scroller, int dataIndex, int) {
  // The scroller may return a cell that showed another row, so visibility, index and contents are
  // set each time. An index beyond the list throws from at().
  MissionListCell& cell = scroller.GetCellView(*_cellTemplate);
  cell.gameObject().SetActive(true);
  cell.dataIndex = dataIndex;
  cell.Init(GetDisplayedMissionList().at(static_cast<std::size_t>(dataIndex)), OnClickReceiveButton, ShowItemDetail);
  return cell;
}

// ---- Presenter ----

void MissionPresenter::SubscribeModel() {
  engine::Ref<MissionModel> model = Model_;
  engine::Ref<MissionView> view = View_;
  MissionModel& m = *GetModel();
  m.OnChangeTab = [view](MissionTab tab) {
    if (view) view->OnChangeTab(tab);
  };
  m.OnReloadMissionList = [model, view] {
    // The counts are fetched from the model when the callback runs, so the badges get those of the
    // reload that has just ended.
    if (model && view) view->OnReloadMissionList(model->UnreceivedRewardCountDic());
  };
  m.OnReceiveRewardCallback = [view](const std::vector<MissionModel::ReceivedReward>& rewards) {
    if (view) view->OnReceiveReward(rewards);
  };
  m.OnUnlockedFacility = [view](int32_t facilityId) {
    if (view) view->OnUnlockedFacility(facilityId);
  };
}

void MissionPresenter::SubscribeView() {
  engine::Ref<MissionModel> model = Model_;
  MissionView& view = *GetView();
  view.GetDisplayedMissionList = [model]() -> const std::vector<MissionListCellData>& {
    return model->DisplayedMissionList();
  };
  view.OnClickReceiveButton = [model](int index) {
    if (model) model->OnClickReceiveSingleRewardButton(index);
  };
  view.ShowItemDetail = [model](ItemType type, int32_t id) {
    if (model) model->ShowItemDetail(type, id);
  };
  view.OnClose = [model] {
    if (model) model->UnloadScene();
  };
  for (MissionTab tab : {MissionTab::Normal, MissionTab::Daily, MissionTab::Trophy, MissionTab::Total})
    if (SelectableTab* selectable = view.TabOf(tab); selectable && selectable->Button)
      selectable->Button->SetOnPointerClickCallback([model, tab](engine::PointerEventData&) {
        if (model) model->ChangeTab(tab);
      });
  if (BlockMultiTouchButton* all = view.ReceiveAllMissionRewardInGroupButton.Get())
    all->SetOnPointerClickCallback([model](engine::PointerEventData&) {
      if (model) model->ReceiveAllMissionRewardInGroup();
    });
}

void MissionPresenter::Init() {
  MissionView& view = *GetView();
  for (MissionTab t : {MissionTab::Normal, MissionTab::Daily, MissionTab::Trophy, MissionTab::Total})
    if (SelectableTab* selectable = view.TabOf(t)) selectable->SetFocus(t == GetModel()->CurrentTab);
  // Draws the present state by hand, since a reload that ran before the callbacks were set
  // reported to nobody. Before the first reload the counts are empty and the badges show 0.
  view.OnReloadMissionList(GetModel()->UnreceivedRewardCountDic());
}

// ---- Scenes ----

namespace {

constexpr float kCellWidth = 940;
constexpr float kCellHeight = 250;
// Also the limit on what a row can show: the cell fills as many icons as were built here, so a
// fourth reward would not appear.
constexpr int kRewardSlots = 3;
constexpr int kStars = 3;

engine::Label& LeftLabel(const std::string& name, engine::GameObject& parent, engine::Vector2 size,
                         engine::Vector2 position, float fontSize) {
  engine::Label& label = MenuParts::Label(name, parent, size, position, fontSize);
  label.alignment = engine::Label::Alignment::Left;
  return label;
}

// Builds the row that serves as the scroller's template. Children added later draw over earlier
// ones, so the grey cover dims the icons and the gauge, while the button and the cleared mark,
// added after it, stay bright.
engine::GameObject& BuildMissionListCell(engine::GameObject& parent) {
  engine::GameObject& row = WidgetParts::Child("MissionListCell", parent, {kCellWidth, kCellHeight});
  MissionListCell& cell = row.AddComponent<MissionListCell>();
  WidgetParts::ChildImage("Plate", row, {kCellWidth, kCellHeight - 14}).color = engine::Color(1, 1, 1, 1);
  cell._titleText = LeftLabel("TitleText", row, {620, 90}, {-140, 62}, 30);
  for (int i = 0; i < kRewardSlots; ++i) {
    engine::GameObject& icon = BuildItemIconUi(row);
    // Counted from the row's centre, the icons sit at -400, -280 and -160.
    icon.transform().anchoredPosition = {-kCellWidth / 2 + 70 + 120.0f * static_cast<float>(i), -50};
    icon.transform().localScale = {0.62f, 0.62f, 1};
    ItemIconUi* ui = icon.GetComponent<ItemIconUi>();
    // Room for the count at the icon's reduced size, on small screens too.
    if (engine::Label* count = ui->_countText.Get()) count->transform().sizeDelta = {150, 60};
    cell._rewardIcons.emplace_back(ui);
  }
  engine::Image& frame = WidgetParts::ChildImage("GaugeFrame", row, {300, 26}, {40, -30});
  frame.color = engine::Color(0.80f, 0.80f, 0.78f, 1);
  cell._gaugeFrame = frame.transform();
  engine::Image& gauge = WidgetParts::ChildImage("Gauge", frame.gameObject(), {300, 26});
  gauge.color = engine::Color(0.30f, 0.70f, 0.35f, 1);
  // Anchor and pivot sit on the left edge, so the width set in MissionListCell::Init grows to the
  // right. Around the centre, the gauge would grow to both sides.
  gauge.transform().anchorMin = {0, 0.5f};
  gauge.transform().anchorMax = {0, 0.5f};
  gauge.transform().pivot = {0, 0.5f};
  gauge.transform().anchoredPosition = {0, 0};
  cell._gauge = gauge.transform();
  cell._progressText = MenuParts::Label("ProgressText", row, {300, 44}, {40, -76}, 28);
  engine::GameObject& expiry = WidgetParts::Child("ExpiryRoot", row, {300, 40}, {40, 10});
  engine::Label& expiryText = MenuParts::Label("ExpiryText", expiry, {300, 40}, {}, 24);
  expiryText.color = engine::Color(0.70f, 0.15f, 0.10f, 1);
  cell._expiryText = expiryText;
  cell._expiryRoot = expiry;
  engine::GameObject& milestones = WidgetParts::Child("MilestoneRoot", row, {150, 40}, {330, 90});
  for (int i = 0; i < kStars; ++i) {
    // The stars sit at -50, 0 and 50. A grey star and a lit one share each place, and the cell
    // knows only the lit one: switching it off uncovers the grey.
    engine::Vector2 at{-50.0f + 50.0f * static_cast<float>(i), 0};
    WidgetParts::ChildImage("Star" + std::to_string(i), milestones, {36, 36}, at).color =
        engine::Color(0.78f, 0.78f, 0.76f, 1);
    engine::Image& lit = WidgetParts::ChildImage("Lit" + std::to_string(i), milestones, {36, 36}, at);
    lit.color = engine::Color(0.98f, 0.75f, 0.15f, 1);
    cell._milestoneStars.emplace_back(lit.gameObject());
  }
  cell._milestoneRoot = milestones;
  engine::Image& cover = WidgetParts::ChildImage("GrayCover", row, {kCellWidth, kCellHeight - 14});
  cover.color = engine::Color(0.2f, 0.2f, 0.2f, 0.35f);
  // The cover lies over the reward icons. If it took touches, the item details of a received
  // mission could no longer be opened.
  cover.raycastTarget = false;
  cell._grayCover = cover.gameObject();
  // Shares its place and size with the cleared mark below; the cell shows one or the other,
  // depending on IsReceived.
  cell._receiveButton = MenuParts::Button(row, "ReceiveButton", "Receive", {350, -40}, {200, 96});
  engine::GameObject& cleared = WidgetParts::Child("ClearedMark", row, {200, 96}, {350, -40});
  cleared.AddComponent<engine::Image>().color = engine::Color(0.85f, 0.18f, 0.15f, 1);
  MenuParts::Label("Text", cleared, {190, 80}, {}, 34, "Cleared").color = engine::Color::White();
  cell._clearedMark = cleared;
  return row;
}

SelectableTab& BuildTab(engine::GameObject& panel, const std::string& name, const std::string& text, float x,
                        engine::Ref<Badge>& badgeRef) {
  BlockMultiTouchButton& button = MenuParts::Button(panel, name, text, {x, 600}, {225, 90});
  // The tab goes on the button's own object, so the button's image doubles as the tab's base.
  auto& tab = button.gameObject().AddComponent<SelectableTab>();
  tab.Button = button;
  tab._base = button.GetComponent<engine::Image>();
  engine::Image& frame = WidgetParts::ChildImage("Frame", button.gameObject(), {225, 8}, {0, -45});
  frame.color = engine::Color(0.98f, 0.60f, 0.15f, 1);
  frame.raycastTarget = false;
  tab._frame = frame;
  engine::GameObject& badgeObject = WidgetParts::Child("Badge", button.gameObject(), {60, 44}, {90, 40});
  badgeObject.AddComponent<engine::Image>().color = engine::Color::FromBytes(230, 60, 50);
  auto& badge = badgeObject.AddComponent<Badge>();
  engine::Label& count = WidgetParts::ChildLabel("Count", badgeObject, {60, 44}, {}, 26);
  badge._count = count;
  // Fills the view's badge field through the caller's reference, which is where MissionView::Init
  // picks it up.
  badgeRef = badge;
  return tab;
}

}  // namespace

engine::GameObject& BuildMissionRewardUnlockedFacilityPopup(engine::GameObject& parent) {
  auto& popup = BuildPopupFrame<MissionRewardUnlockedFacilityPopup>(parent, "MissionRewardUnlockedFacilityPopup");
  engine::GameObject& window = PopupWindow(popup);
  window.transform().sizeDelta = {860, 900};
  // The frame's buttons were placed for another window size. Each keeps its x and moves to -360,
  // inside a window 900 high whose lower edge is at -450.
  for (auto* button : {popup._okButton.Get(), popup._cancelButton.Get(), popup._closeButton.Get()})
    button->transform().anchoredPosition = {button->transform().anchoredPosition.x, -360};
  AddPopupLabel(window, "TitleText", {0, 380}, {780, 80}).text = "New facility";
  popup._facilityNameText = AddPopupLabel(window, "FacilityNameText", {0, 290}, {780, 80});
  CraftFacilitySpineHolder& holder = window.AddComponent<CraftFacilitySpineHolder>();
  FillCraftFacilitySpines(holder);
  popup._spineHolder = holder;
  auto& graphic = WidgetParts::Child("FacilitySpine", window, {400, 400}, {0, -20}).AddComponent<engine::SkeletonGraphic>();
  graphic.raycastTarget = false;
  popup._skeletonGraphic = graphic;
  return popup.gameObject();
}

void BuildMissionScene(engine::Scene& scene) {
  engine::GameObject& canvas = engine::GameObject::CreateIn(scene, "Canvas");
  AddScreenCanvas(canvas);
  engine::GameObject& root = engine::GameObject::CreateIn(scene, SceneName::Mission);
  root.AddComponent<MissionModel>();
  // The view is added before the panel because the builders below write straight into its fields.
  MissionView& view = root.AddComponent<MissionView>();
  root.AddComponent<MissionPresenter>();

  engine::GameObject& panel = MenuParts::BuildPopupPanel(canvas, {1000, 1600}, view._popupRoot);
  MenuParts::Label("TitleText", panel, {900, 80}, {0, 720}, 50, LocalizedString::Get("hm_mission"));
  // The tabs are 225 wide and stand 240 apart, which leaves 15 between them. A fifth would not fit
  // without narrowing the others.
  view.SelectNormalTab = BuildTab(panel, "SelectNormalTab", "Normal", -360, view._normalBadge);
  view.SelectDailyTab = BuildTab(panel, "SelectDailyTab", "Daily", -120, view._dailyBadge);
  view.SelectTrophyTab = BuildTab(panel, "SelectTrophyTab", "Trophy", 120, view._trophyBadge);
  view.SelectTotalTab = BuildTab(panel, "SelectTotalTab", "Total", 360, view._totalBadge);

  engine::GameObject& list = WidgetParts::Child("Scroller", panel, {960, 1040}, {0, 20});
  list.AddComponent<engine::Image>().color = engine::Color(0.86f, 0.85f, 0.80f, 1);
  // Clips rows that are scrolled partly out of the list, so they don't draw over the tabs or the
  // button below.
  list.AddComponent<engine::RectMask2D>();
  auto& scroller = list.AddComponent<engine::RecyclingScroller>();
  scroller.spacing = 4;
  view._scroller = scroller;
  view._cellTemplate = engine::MakeTemplate(BuildMissionListCell, list).GetComponent<MissionListCell>();
  view.ReceiveAllMissionRewardInGroupButton =
      MenuParts::Button(panel, "ReceiveAllMissionRewardInGroupButton", "Receive all", {0, -600}, {420, 110});
  view._closeButton = MenuParts::CloseButton(panel, -730);
  // Stores the builder functions, not finished popups; each popup is made from its builder when a
  // reward has to be shown.
  view._rewardPopupTemplate = BuildRewardPopup;
  view._facilityPopupTemplate = BuildMissionRewardUnlockedFacilityPopup;
}

}  // namespace Vantor
