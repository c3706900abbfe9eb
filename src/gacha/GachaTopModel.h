#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "framework/Model.h"
#include "framework/SceneName.h"
#include "framework/TutorialStep.h"
#include "gacha/GachaTopEventData.h"
#include "network/ApiResponseSchema.h"
#include "records/GachaType.h"

namespace Vantor {

// The gacha top: the banners of the gachas on offer, one of them selected, and the draws,
// rates, trade shop and pickup of the selected one. With no banner every operation that reads
// the selected gacha does nothing.
class GachaTopModel : public Model {
 public:
  using GachaEvent = Network::ApiResponseSchema::Definition::GachaEvent;

  // Set by the scene's builder.
  engine::Prefab _totalGemConfirmPopupTemplate;
  engine::Prefab _paidGemConfirmPopupTemplate;
  engine::Prefab _pickupPopupTemplate;

  // Bound by the presenter.
  std::function<void()> OnUpdateGachaDetail;
  std::function<void()> OnReturnToScene;
  std::function<void()> BindGachaButtonInTutorial;

  void OnBeforeUnloadChildScene(bool isTopScene) override;
  void OnAfterUnloadChildScene(bool isTopScene) override;
  void Init() override;

  // The banners: events the tutorial allows, with a master record and a draw on offer, by
  // priority (equal priorities keep the server's order). The selection stays where it was.
  void UpdateListFromServerData(const std::vector<GachaEvent>& events);
  // Selects the first banner of that gacha; an id the list lacks changes nothing.
  void SetSelectedGachaId(int32_t desiredGachaId);

  void SelectGacha(int cellIndex);
  void DrawGacha(GachaType gachaType);
  void AddRateDetailScene();
  void AddTradeScene();
  void ShowPickupDetail();
  void OpenDetailPopup() {}
  // The trade shop's new balance of the selected gacha.
  void OnChangeGachaPoint(int32_t remainGachaPoint);
  void InitSelectedBanner();
  // The tutorial's step at the screen's start, once the bars are bound.
  void RunTutorialAtStart();

  const std::vector<GachaTopEventData>& GachaEventList() const { return _gachaEventList; }
  int SelectedBannerIndex() const { return _selectedBannerIndex; }
  // Null while the list is empty.
  const GachaTopEventData* SelectedGachaEvent() const;
  std::optional<int32_t> SelectedGachaId() const;

  TutorialStep& Tutorial() { return tutorialStep_; }

 private:
  GachaTopEventData* SelectedGachaEventMutable();
  void DrawDummyGachaInTutorial();
  void Raise(const std::function<void()>& callback) const {
    if (callback) callback();
  }

  std::vector<GachaTopEventData> _gachaEventList;
  int _selectedBannerIndex = 0;
  TutorialStep tutorialStep_{*this, SceneName::GachaTop};
};

void BuildGachaTopScene(engine::Scene& scene);

}  // namespace Vantor
