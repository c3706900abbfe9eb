#pragma once

#include <functional>
#include <vector>

#include "data/CardParameterData.h"
#include "engine/core/Scene.h"
#include "framework/Model.h"
#include "framework/SceneName.h"
#include "framework/TutorialStep.h"
#include "records/CardTypes.h"

namespace Vantor {

// The character list: the owned cards under the list's saved condition.
class CharaEnhanceSelectModel : public Model {
 public:
  // Set by an opener that comes back to the list (the enhancement screen's back button).
  float InitialScrollPosition = 0;
  std::function<void()> OnChangeListingCondition;
  // Highlights the deck button for the tutorial's row.
  std::function<void(const TutorialRoadRow&)> BindEditDeckButtonInTutorial;

  void Init() override { ReloadCardList(); }
  const std::vector<CardParameterData>& DisplayedCardList() const { return _displayedCardList; }

  void ReloadCardList();
  void ChangeFilteredUnitType(BattleUnitType unitType);
  void SortCard(CardSortType sortType);
  void SwitchOrder();
  void SendDeckListApi();
  void SelectCharacter(int selectedIndex, float currentScrollPosition);
  void ShowCharacterDetail(int index);
  void BeginTutorialIfNeeded();

 private:
  void SaveAndReload();

  std::vector<CardParameterData> _displayedCardList;
  TutorialStep _tutorialStep{*this, SceneName::CharaEnhanceSelect};
};

void BuildCharaEnhanceSelectScene(engine::Scene& scene);

}  // namespace Vantor
