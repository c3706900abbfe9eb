#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "data/RankingSettingData.h"
#include "data/ShopSettingData.h"
#include "engine/core/Scene.h"
#include "framework/Model.h"
#include "framework/SceneName.h"
#include "framework/TutorialStep.h"

namespace Vantor {

// The battle top ("BattleTop"): the way to the regular stages, the battle events, the exchange
// event running with battles and the ranking event held now. Entered from the navigation bar it
// fetches the stage records; the stage lists come back to it with InitInfo(false).
class BattleTopModel : public Model {
 public:
  // Before Init, by the ways back from the lists: false leaves the records as they are.
  void InitInfo(bool isRequiredToFetchStageInfo) { _isRequiredToFetchStageInfo = isRequiredToFetchStageInfo; }
  void Init() override;
  void FetchStageInfo();
  void TransitionToStageSelect();
  void TransitionToEventBattleTop();
  void TransitionToExchangeEventStageSelect();
  void TransitionToRankingEventStageSelect();
  void OnAfterUnloadChildScene(bool isTopScene) override;

  // The battle_finished_at of the exchange event current with battles, or none.
  std::optional<int64_t> ExchangeEventFinishedAt;
  // The ranking event held now, or none.
  std::optional<int32_t> HeldRankingEventId;
  // Set by the presenter: the view's highlight of the regular-stage button.
  std::function<void()> BindRegularStageSelectButtonInTutorial;

  // The first exchange event in master order with battles whose battle period holds now (both
  // ends included); the first ranking event whose whole period (to finished_at) holds now.
  static const ExchangeShopEventSettingData* FindCurrentExchangeEvent(int64_t now);
  static const RankingEventSettingData* FindHeldRankingEvent(int64_t now);

 private:
  bool _isRequiredToFetchStageInfo = true;
  TutorialStep tutorialStep_{*this, SceneName::BattleTop};
};

void BuildBattleTopScene(engine::Scene& scene);

}  // namespace Vantor
