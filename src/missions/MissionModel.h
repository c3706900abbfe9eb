/*
 * Declares the mission screen as a model, a view and a presenter typed on both. MissionModel keeps
 * the progress entries and builds from them one list of rows per tab, while MissionView reads rows
 * through a callback and feeds them to a scroller. Neither class names the other: each offers
 * std::function members, and the methods on the other side have matching or nearly matching
 * signatures. Receive calls end in the Apply templates, which take the server's answer.
 * InitMissionInfo has to come first, because the model starts with empty lists.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "data/MissionSettingData.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/ui/RecyclingScroller.h"
#include "framework/CraftSpineHolders.h"
#include "framework/Model.h"
#include "framework/PopupBase.h"
#include "framework/Presenter.h"
#include "framework/View.h"
#include "network/ApiResponseSchema.h"
#include "records/ItemType.h"
#include "records/MissionData.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Label;
class RectTransform;
class SkeletonData;
class SkeletonGraphic;
}  // namespace engine

namespace Vantor {

class Badge;
class BlockMultiTouchButton;
class ItemIconUi;
class SelectableTab;

// Not interchangeable with MissionGroup: Trophy has no group in MissionGroupDicWithoutTrophy, so
// code that goes from tab to group must treat it separately.
enum class MissionTab : int32_t {
  Normal = 0,
  Daily = 1,
  Trophy = 2,
  Total = 3,
};

// What a row shows of its master row, whichever of the two tables holds it.
struct MissionRowInfo {
  // The fields are held by value, so a row found by FindMissionRow stays usable on its own and
  // changing it leaves the master table alone.
  int32_t id = 0;
  int32_t record_star_count = 0;
  int32_t mission_group = 0;
  int32_t mission_value = 0;
  std::vector<int32_t> mission_reward_type_list;
  std::vector<int32_t> mission_reward_value_list;
  std::vector<int32_t> mission_reward_count_list;
  bool isTrophyMission = false;
};

// A trophy mission's row comes from the trophy-mission table only; a mission's from the mission
// table, or else the trophy-mission table. None when neither holds the id.
std::optional<MissionRowInfo> FindMissionRow(int32_t id, bool isTrophyMission);

// One row of the mission screen.
struct MissionListCellData {
  using MissionProgress = Network::ApiResponseSchema::Definition::MissionProgress;

  // Progress and achievement from the list's entry of the id (0 and false without one); the
  // target from the row of its own kind. An id neither table holds throws std::runtime_error.
  MissionListCellData(const MissionData& missionData, const std::vector<MissionProgress>& progressList,
                      std::optional<int32_t> remainSec, bool isTrophyMission = false);

  // The id alone doesn't tell the kind of mission; read it together with IsTrophyMission.
  int32_t MissionOrTrophyMissionId;
  int32_t Target = 0;
  int32_t Progress = 0;
  bool IsAchieved = false;
  // Has no default value, so the constructor must set it, as it must the id and IsTrophyMission.
  bool IsReceived;
  // Empty means that no remaining time was given, which is different from 0 seconds left.
  std::optional<int32_t> RemainSec;
  bool IsTrophyMission;
};

// The mission screen over the home screen: four tabs of missions with their progress, and the
// receive calls with what they change.
class MissionModel : public Model {
 public:
  using MissionsApi = Network::ApiResponseSchema::MissionsApi;
  using MissionProgress = Network::ApiResponseSchema::Definition::MissionProgress;
  using ReceivedReward = Network::ApiResponseSchema::Definition::ReceivedReward;

  // A vector of pairs, so a loop runs in the written order Normal, Daily, Total, and finding a tab
  // means searching. A search for Trophy finds nothing and must allow for that.
  static inline const std::vector<std::pair<MissionTab, MissionGroup>> MissionGroupDicWithoutTrophy = {
      {MissionTab::Normal, MissionGroup::Normal},
      {MissionTab::Daily, MissionGroup::Daily},
      {MissionTab::Total, MissionGroup::Total},
  };

  // DisplayedMissionList reads this on each call. Assigning it directly switches the list but runs
  // no callback, so use ChangeTab when the view has to follow.
  MissionTab CurrentTab = MissionTab::Normal;
  // These callbacks are empty until assigned, and calling an empty std::function throws
  // std::bad_function_call.
  std::function<void(MissionTab)> OnChangeTab;
  std::function<void()> OnReloadMissionList;
  std::function<void(const std::vector<ReceivedReward>&)> OnReceiveRewardCallback;
  std::function<void(int32_t)> OnUnlockedFacility;

  void Init() override {}

  // Supplies the data that Init leaves out; until it runs, the maps have no tabs and the remaining
  // seconds are 0.
  void InitMissionInfo(const MissionsApi& res);
  // The tab is picked at the time of the call: a reference taken on Normal still points to the
  // Normal rows after CurrentTab becomes Daily.
  const std::vector<MissionListCellData>& DisplayedMissionList() const { return MissionList(CurrentTab); }
  const std::vector<MissionListCellData>& MissionList(MissionTab tab) const;
  // The map is const, so look a tab up with find or at; operator[] doesn't compile on it.
  const std::map<MissionTab, int>& UnreceivedRewardCountDic() const { return _unreceivedRewardCountDic; }
  // Returns the stored number as it is, with no clock involved, so it doesn't count down between
  // updates.
  int32_t DailyMissionRemainSec() const { return _dailyMissionRemainSec; }

  void ChangeTab(MissionTab tab);
  // Takes a row index, whereas SendMissionReceive takes a mission id. Both are plain integers, so
  // the compiler won't notice a swap.
  void OnClickReceiveSingleRewardButton(int index);
  void ReceiveAllMissionRewardInGroup();
  void ReloadMissionList();
  void OnReceiveReward(const std::vector<ReceivedReward>& rewards);
  void TransitionToScenarioScene(int32_t scenarioId) { AddScenarioScene(scenarioId); }

 private:
  void SendMissionReceive(int32_t missionId);
  // Templates let answers of different types share one update. Their definitions must be visible
  // wherever they are instantiated.
  template <class Answer>
  void ApplyMissionReceive(const Answer& answer);
  template <class Answer>
  void ApplyTrophyMissionReceive(const Answer& answer);

  int32_t _dailyMissionRemainSec = 0;
  // Kept apart from the trophy entries because a row's constructor searches the one list it is
  // given: pass this list with isTrophyMission false, and the trophy list with true.
  std::vector<MissionProgress> _missionProgressList;
  std::vector<MissionProgress> _trophyMissionProgressList;
  // Rows hold copied numbers, not links to the progress lists, so a change in progress shows here
  // once the rows are rebuilt.
  std::map<MissionTab, std::vector<MissionListCellData>> _missionList;
  std::map<MissionTab, int> _unreceivedRewardCountDic;
};

class MissionListCell : public engine::ScrollerCellView {
 public:
  engine::Ref<BlockMultiTouchButton> _receiveButton;
  std::vector<engine::Ref<ItemIconUi>> _rewardIcons;
  engine::Ref<engine::GameObject> _milestoneRoot;
  std::vector<engine::Ref<engine::GameObject>> _milestoneStars;
  engine::Ref<engine::GameObject> _expiryRoot;
  engine::Ref<engine::Label> _expiryText;
  engine::Ref<engine::Label> _titleText;
  engine::Ref<engine::Label> _progressText;
  engine::Ref<engine::RectTransform> _gauge;
  engine::Ref<engine::RectTransform> _gaugeFrame;
  engine::Ref<engine::GameObject> _clearedMark;
  engine::Ref<engine::GameObject> _grayCover;

  // A cell can be used again for another row, so each optional part has to be set both ways, shown
  // or hidden.
  void Init(const MissionListCellData& data, std::function<void(int)> onClickReceive,
            std::function<void(ItemType, int32_t)> showItemDetail);
  // The stars a Total row has lit.
  int LitStarCount() const;
};

// The close-only popup of a facility that a mission unlocked.
class MissionRewardUnlockedFacilityPopup : public PopupBase {
 public:
  engine::Ref<engine::Label> _facilityNameText;
  engine::Ref<CraftFacilitySpineHolder> _spineHolder;
  engine::Ref<engine::SkeletonGraphic> _skeletonGraphic;

  // Hides the Init overloads of PopupBase, so the base version has to be called by its qualified
  // name.
  void Init(int32_t facilityId);
};

class MissionView : public View, public engine::IRecyclingScrollerDelegate {
 public:
  engine::Ref<SelectableTab> SelectNormalTab;
  engine::Ref<SelectableTab> SelectDailyTab;
  engine::Ref<SelectableTab> SelectTrophyTab;
  engine::Ref<SelectableTab> SelectTotalTab;
  engine::Ref<BlockMultiTouchButton> ReceiveAllMissionRewardInGroupButton;
  engine::Ref<BlockMultiTouchButton> _closeButton;
  engine::Ref<engine::CanvasGroup> _popupRoot;
  engine::Ref<engine::RecyclingScroller> _scroller;
  engine::Ref<MissionListCell> _cellTemplate;
  engine::Prefab _rewardPopupTemplate;
  engine::Prefab _facilityPopupTemplate;
  engine::Ref<Badge> _normalBadge;
  engine::Ref<Badge> _dailyBadge;
  engine::Ref<Badge> _trophyBadge;
  engine::Ref<Badge> _totalBadge;
  std::map<MissionTab, engine::Ref<Badge>> _unreceivedMissionRewardBadgeDic;

  // Returns a reference. A lambda assigned here needs an explicit reference return type, since a
  // deduced one would return a copy and leave the reference dangling.
  std::function<const std::vector<MissionListCellData>&()> GetDisplayedMissionList;
  std::function<void(int)> OnClickReceiveButton;
  std::function<void(ItemType, int32_t)> ShowItemDetail;
  std::function<void()> OnClose;

  void Init() override;
  void OnChangeTab(MissionTab tab);
  // The model's callback of the same name passes nothing, so whatever joins the two must fetch the
  // counts from UnreceivedRewardCountDic.
  void OnReloadMissionList(const std::map<MissionTab, int>& counts);
  void OnReceiveReward(const std::vector<Network::ApiResponseSchema::Definition::ReceivedReward>& rewards);
  void OnUnlockedFacility(int32_t facilityId);
  SelectableTab* TabOf(MissionTab tab) const;

  // The count and the cells must come from the same list, or a dataIndex could run past its end.
  int GetNumberOfCells(engine::RecyclingScroller& scroller) override;
  float GetCellViewSize(engine::RecyclingScroller& scroller, int dataIndex) override;
  engine::ScrollerCellView& GetCellView(engine::RecyclingScroller& scroller, int dataIndex, int cellIndex) override;
};

class MissionPresenter : public Presenter<MissionModel, MissionView> {
 public:
  void Init() override;
  void SubscribeModel() override;
  void SubscribeView() override;
};

void BuildMissionScene(engine::Scene& scene);
// The facility popup's template, with the skeletons of the facilities.
engine::GameObject& BuildMissionRewardUnlockedFacilityPopup(engine::GameObject& parent);

}  // namespace Vantor
