/*
 * Keeps the exploration slots and the current selection, and links them to the screen without
 * depending on the view. Actions come in as method calls, and results go out through std::function
 * members that the presenter assigns. Slot data is replaced as a whole from server records, and
 * its status is then worked out against a clock value. The presenter's Init calls InitList,
 * StartUpdateStatus and ForceTransitionInTutorial, in that order.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "exploration/ExplorationStatusData.h"
#include "framework/Model.h"
#include "framework/SceneName.h"
#include "framework/TutorialStep.h"
#include "network/ApiResponseSchema.h"

namespace Vantor {

// A forward declaration is enough, since this header names the popup only as the argument of
// engine::Ref.
class CommonPopup;

// The exploration screen's state: the server's slots, the places the bastion level opens, and
// the start, receive and skip of the selected slot.
class ExplorationModel : public Model {
 public:
  using ExplorationStatusRecord = Network::ApiResponseSchema::Definition::ExplorationStatus;
  using ReceivedReward = Network::ApiResponseSchema::Definition::ReceivedReward;
  using Items = Network::List<Network::ApiResponseSchema::Definition::Item>;
  using UpdatedMissions = GlobalCanvas::UpdatedMissions;
  static constexpr float UpdateInterval = 0.5f;

  // These callbacks are empty until the presenter's SubscribeModel assigns them, and calling an
  // empty std::function throws std::bad_function_call.
  std::function<void(const ExplorationStatusList&)> OnReloadList;
  // Never raised without a selected slot.
  std::function<void(const ExplorationStatusData&)> OnChangeSelectedPlace;
  // The presenter converts the rewards to icon data and opens the view's complete popup with them.
  std::function<void(const std::vector<ReceivedReward>&)> OnCompleteExploration;
  std::function<void()> BindExecuteExplorationButton;
  std::function<void()> BindSkipExplorationButton;
  std::function<void()> BindCompleteExplorationPopupCloseButton;

  // Rebuilds the list, so a pointer obtained earlier from CurrentSelectedPlaceStatus must not be
  // used afterwards. The selected index is kept where it still fits, and no callback is raised
  // here.
  void UpdateListFromServerData(const std::vector<ExplorationStatusRecord>& statuses) {
    _explorationStatusList.DeserializeFromServer(statuses);
  }
  const ExplorationStatusList& StatusList() const { return _explorationStatusList; }
  const std::vector<int32_t>& SelectablePlaceIdList() const { return _selectablePlaceIdList; }
  // Null when the server reported no slot.
  const ExplorationStatusData* CurrentSelectedPlaceStatus() const {
    return _explorationStatusList.CurrentSelectedStatusData();
  }

  void Init() override;
  void OnAfterUnloadChildScene(bool isTopScene) override;

  void InitList();
  void OnSelectSlotIndex(int32_t slotIndex);
  void OnChangePlace(int32_t placeId);
  void StartExploration();
  void OpenSkipConfirm();
  void OnConfirmSkip(int32_t requiredGem);
  void SendExplorationSkipApi(int32_t expectedRequiredGem);
  void SendExplorationFinishApi();
  void OnFinishExploration(const Items& items, const std::vector<ReceivedReward>& receivedRewards,
                           const UpdatedMissions& updatedMissions, const UpdatedMissions& updatedTrophyMissions);
  void UpdateEarliestExplorationFinishedAtOnUserData();
  std::optional<int64_t> CalcEarliestExplorationFinishedAt() const;
  void UpdateStatus(int64_t now);
  void StartUpdateStatus();

  // Run by the presenter once the view's bindings are wired.
  void ForceTransitionInTutorial();
  void StartDummyExploration();
  void DummySkipExploration();
  void OnFinishCompletePopupShowAnimation();
  void OnFinishCompletePopupHideAnimation();

 private:
  engine::Task<> StatusUpdater();
  void RaiseReload();
  void RaiseSelectedPlace();
  void BindTutorialControl(const TutorialRoadRow& row);

  ExplorationStatusList _explorationStatusList;
  std::vector<int32_t> _selectablePlaceIdList;
  engine::Ref<CommonPopup> _skipPopup;
  // Built from *this while the model is still under construction. It is declared last, so the
  // members above it are already initialised by then.
  TutorialStep tutorialStep_{*this, SceneName::Exploration};
};

// Builds the canvas and widgets and adds the model, view and presenter to the scene.
void BuildExplorationScene(engine::Scene& scene);

}  // namespace Vantor
