#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "craft/CraftCommandData.h"
#include "engine/async/Task.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "framework/CommonPopup.h"
#include "framework/Model.h"
#include "player/UserCraftFacilityData.h"

namespace Vantor {

enum class CraftMode : int32_t { Craft = 0, RecipeDetail = 1 };
enum class CraftRecipeTabCategory : int32_t { Recently = 0, Material = 1, Battle = 2 };
enum class CraftRecipeStatusType : int32_t { Locked = 0, InsufficientResources = 1, Available = 2 };

// One recipe of the list shown, with what the player can do with it at the facility's level.
struct CraftRecipeStatus {
  CraftRecipeStatus(int32_t recipeId, int32_t facilityLevel);
  int32_t RecipeId = 0;
  CraftRecipeStatusType RecipeStatusType = CraftRecipeStatusType::Locked;
};

// What a press on a recipe icon hands on.
struct CraftSelectedRecipeData {
  int32_t DraggingRecipeIndex = 0;
  int32_t DraggingRecipeId = 0;
  CraftRecipeStatusType RecipeStatusType = CraftRecipeStatusType::Locked;
  engine::Vector3 BeginItemPosition;
  engine::Vector3 PressPosition;
};

namespace CraftConstant {
inline constexpr int32_t RequiredGemForSkipUnitSec = 30;
inline constexpr double CraftViewUpdateInterval = 0.5;
inline constexpr std::size_t CraftRecipeDisplayedCountMax = 18;
inline constexpr int32_t PushSe = 15;
inline constexpr int32_t PickSe = 16;
}  // namespace CraftConstant

// The craft workshop of one facility: the queue the client runs itself, the command log that
// reaches the server at each sync, and the screen's recipe list and modes.
class CraftModel : public Model {
 public:
  // Set by the opener before the screen starts.
  int32_t FacilityId = 0;
  CraftMode Mode = CraftMode::Craft;
  CraftRecipeTabCategory CurrentTabCategory = CraftRecipeTabCategory::Recently;

  std::function<void()> OnInitFacility;
  std::function<void(std::span<const CraftFrameData>, std::span<const CraftFrameData>)> OnUpdateCraftBoxStatus;
  std::function<void(const std::vector<CraftRecipeStatus>&, CraftMode)> OnReloadRecipeIdList;
  std::function<void(CraftRecipeTabCategory)> OnChangeCategory;
  std::function<void(CraftNoticeType)> OnShowNoticeText;
  std::function<void(CraftMode)> OnChangeMode;
  std::function<void(const CraftSelectedRecipeData&)> OnBeginDragRecipe;
  std::function<void(int32_t)> ShowRecipeDetail;
  std::function<void()> BindChangeModeButtonInTutorial;
  std::function<void(int, bool)> BindRecipeButtonInTutorial;
  std::function<void()> BindCloseRecipeDetailButtonInTutorial;
  std::function<void()> BindCraftBoxButtonInTutorial;
  std::function<void()> HideDragGuideText;

  void Init() override;
  void OnAfterUnloadChildScene(bool isTopScene) override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  // Null when the player has no such facility. Looked up anew: a sync replaces the objects.
  const UserCraftFacilityData* CurrentFacilityData() const;
  UserCraftFacilityData* CurrentFacilityData();

  // Header, recipe list and boxes, as at the screen's start.
  void InitFacility();
  void ReloadRecipeList();
  const std::vector<CraftRecipeStatus>& RecipeStatusList() const { return _recipeStatusList; }
  void ChangeCategory(CraftRecipeTabCategory category);
  void ChangeMode();
  void OnSelectRecipe(const CraftSelectedRecipeData& data);
  void OnFinishRecipeDetailPopupShowAnimation();
  void OnCloseRecipeDetailPopup();

  // The queue.
  void OnDragAndDropRecipe(int droppedItemIndex);
  void OnClickBox(int32_t frameNumber);
  void OnFinishPickAnimation(int32_t frameNumber);
  void UpdateCraftBoxStatus(int64_t currentTime);
  void StartUpdateCraftStatus();
  // The gem price of skipping a frame, reckoned in single precision as the server does.
  static int32_t SkipPrice(int32_t requiredSec, int64_t totalRemainTime, int32_t unitPrice);
  void OpenSkipConfirm(int32_t expectedRequiredGem, int32_t recipeId, int32_t frameNumber);
  void SendCraftSkipWithSync(int32_t expectedRequiredGem, int32_t recipeId, int32_t frameNumber);

  // The log: true once it is on the server (at once when it is empty).
  engine::Task<bool> SendCraftSyncApi();
  // Starts a sync without waiting, after the tutorial and with no call in flight.
  void SendCraftSyncApiIfEnabled();
  void ClearCommandList();
  std::span<const CraftCommandData> PushedCommandList() const { return _pushedCommandList; }
  std::span<const CraftFrameData> PickedAnimatingFrameList() const { return _pickedAnimatingFrameList; }
  // One notification per facility, at the end of its whole queue.
  void RegisterLocalNotificationAllRecipeFinishedAtOnSync();

  // The facility level-up with the log; true when the facility was levelled.
  engine::Task<bool> LevelUpFacility();
  // The bastion level the facility's next step needs, when the player's is known and below it.
  static std::optional<int32_t> BastionLevelShortOf(int32_t facilityId, int32_t currentLevel);

  // The tutorial's push and skip, which never reach the server.
  void BeginDummyCraft(int droppedItemIndex);
  void DummySkipConfirm();
  void ForceTransitionInTutorial();

 private:
  engine::Task<> CraftStatusUpdater();
  void SetSyncGuard();
  // The recipe of the shown list at that index, or 0.
  int32_t RecipeIdAt(int index) const;
  static int64_t Now();

  std::vector<CraftRecipeStatus> _recipeStatusList;
  std::vector<CraftCommandData> _pushedCommandList;
  std::vector<CraftFrameData> _pickedAnimatingFrameList;
  engine::Ref<CommonPopup> _skipPopup;
};

void BuildCraftScene(engine::Scene& scene);

}  // namespace Vantor
