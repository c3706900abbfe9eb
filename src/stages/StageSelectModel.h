#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "data/BattleStageSettingData.h"
#include "engine/core/Scene.h"
#include "framework/Model.h"
#include "framework/SceneName.h"
#include "framework/TutorialStep.h"
#include "stages/StageSelectCellData.h"

namespace Vantor {

struct StageSelectChapterData {
  int32_t ChapterId = 0;
  bool IsUnLocked = false;
};

// The regular stages ("StageSelect"), chapter by chapter: the reachable stages of the chosen
// chapter, newest first. The chosen chapter is kept in the player's save.
class StageSelectModel : public Model {
 public:
  void Init() override;
  void InitSelectedChapter();
  void ChangeSelectedChapterIndex(int index);
  static bool IsChapterUnlocked(int32_t chapterId);
  static std::vector<StageSelectChapterData> CreateChapterDataList();
  void ReloadStageList();
  void SelectDifficulty(BattleDifficultyType difficultyType);
  void SelectStage(int index);
  void SendDeckListApi(int32_t stageId);
  void DummyTransitionToDeckSelect(int32_t stageId);
  void TransitionToBattleTop();
  // The tutorial's step at the start: the view's binding of the first row.
  void RunTutorialStep(std::function<void()> bindStageCell);

  const std::vector<StageSelectChapterData>& ChapterDataList() const { return _chapterDataList; }
  const std::vector<StageSelectCellBaseData>& StageDataList() const { return _stageDataList; }
  int SelectedChapterIndex() const { return _selectedChapterIndex; }
  bool IsLockedHardMode() const { return _isLockedHardMode; }
  BattleDifficultyType SelectedDifficulty() const { return _selectedDifficulty; }

  // Raised after every rebuild of the rows.
  std::function<void()> OnReloadStageList;

 private:
  std::vector<StageSelectChapterData> _chapterDataList;
  std::vector<StageSelectCellBaseData> _stageDataList;
  int _selectedChapterIndex = 0;
  bool _isLockedHardMode = false;
  BattleDifficultyType _selectedDifficulty = BattleDifficultyType::Normal;
  TutorialStep tutorialStep_{*this, SceneName::StageSelect};
};

void BuildStageSelectScene(engine::Scene& scene);

}  // namespace Vantor
