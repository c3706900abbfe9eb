#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <span>
#include <vector>

#include "data/HomeSettingData.h"
#include "engine/async/Task.h"
#include "engine/core/Scene.h"
#include "framework/Model.h"
#include "framework/SceneLoader.h"
#include "framework/SceneName.h"
#include "framework/TutorialStep.h"

namespace Vantor {

struct HomeBannerCellData {
  explicit HomeBannerCellData(int32_t homeBannerSettingId) : HomeBannerSettingId(homeBannerSettingId) {}
  int32_t HomeBannerSettingId;
  bool operator==(const HomeBannerCellData&) const = default;
};

struct HomeFacilityStatus {
  HomeFacilityStatus(int32_t facilityId, int32_t facilityLevel, bool isCrafting)
      : FacilityId(facilityId), FacilityLevel(facilityLevel), IsCrafting(isCrafting) {}
  int32_t FacilityId;
  int32_t FacilityLevel;
  bool IsCrafting;
  bool operator==(const HomeFacilityStatus&) const = default;
};

// The home screen: at every opening it checks the notice page, asks the server for the player's
// state and runs the pop-up chain, which runs again after every child scene above it closes.
// While the tutorial runs it asks the server nothing and moves the tutorial on instead.
class HomeModel : public Model {
 public:
  static constexpr float CraftFacilityUpdateInterval = 0.5f;
  using Action = std::function<void()>;

  // Bound by the presenter.
  Action OnFinishedHomeApi;
  Action OnUpdateRecommendedMission;
  std::function<void(std::span<const HomeFacilityStatus>)> OnUpdateFacilityStatus;
  Action OnReturnToHome;
  Action OnBeforeTransition;
  Action BindCraftFacilityButtonInTutorial;
  Action OnUpdateBadge;
  Action UpdateCraftingStatusView;

  void Init() override { InitBannerCellDataList(); }
  void OnBeforeUnloadChildScene(bool isTopScene) override;
  void OnAfterUnloadChildScene(bool isTopScene) override;

  // The start routine: the notice check, then the Home call. It ends with the screen.
  void InitOnTransition();
  // True when the notice page changed since it was last seen (then the new date is saved). A
  // site that does not answer within the call time-out counts as unchanged.
  engine::Task<bool> FetchShouldOpenNotice();
  void SendHomeApi();
  void ApplyDummyStatusInTutorial();
  void UpdateFacilityStatus();
  // One step of the pop-up chain: the first that applies.
  void ForceTransitionIfNeeded();
  void ShowGachaGuideMessage();
  void BindGachaButton();
  void ShowCraftGuideMessage();
  void OnClickHomeBanner(int32_t bannerSettingId);
  void AddNoticeWebViewScene();
  void AddMissionScene();
  void AddGiftTrayScene();
  void AddBastionScene();
  // Nothing for a facility the player does not have.
  void AddCraftScene(int32_t facilityId);
  void TransitionToShopTopScene();
  void TransitionToExchangeShopTopScene();
  void InitBannerCellDataList();
  void StartUpdateCraftFacilityStatus();

  // The banners shown at that time, larger priority first, table order among equals.
  static std::vector<HomeBannerCellData> BuildBannerCellDataList(std::span<const HomeBannerSettingData> rows,
                                                                 int64_t now);

  std::span<const HomeFacilityStatus> FacilityStatusList() const { return _facilityStatusList; }
  std::span<const HomeBannerCellData> BannerCellDataList() const { return _bannerCellDataList; }

 private:
  engine::Task<> InitOnTransitionAsync();
  engine::Task<> CraftFacilityStatusUpdater();
  void OnHomeApiSucceeded(const ApiRequest& request);
  void ForceTransitionInTutorial(TutorialMoment moment);
  void ForceTransition(TutorialMoment moment);
  // The opener's callback of a child scene: the home hides its controls, then fill runs.
  template <class M, class Fill>
  SceneLoader::TransitionCallback FillingChild(Fill fill);

  bool _shouldOpenNotice = false;
  std::vector<HomeFacilityStatus> _facilityStatusList;
  std::vector<HomeBannerCellData> _bannerCellDataList;
  // The pool ids of the granted login bonuses not shown yet, next first.
  std::deque<int32_t> _receivedLoginBonusPoolIdQueue;
  bool _craftUpdaterStarted = false;
  engine::Task<> _initOnTransition;
  TutorialStep _tutorialStep{*this, SceneName::Home};
};

void BuildHomeScene(engine::Scene& scene);

}  // namespace Vantor
