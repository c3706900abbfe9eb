#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Scene.h"
#include "framework/Model.h"

namespace Vantor {

struct ScenarioCollectionChapterData {
  int32_t ChapterId = 0;
  bool IsUnLocked = false;
};

struct ScenarioCollectionCellData {
  int32_t ScenarioId = 0;
  bool IsUnlocked = false;
};

// The story archive's cover, with its one way into the archive.
class ScenarioCollectionTopModel : public Model {
 public:
  void Init() override {}
  // Set by the opener before Init: the ids of the scenarios the player has read.
  void InitInfo(std::vector<int32_t> readScenarioList) { _readScenarioList = std::move(readScenarioList); }
  const std::vector<int32_t>& ReadScenarioList() const { return _readScenarioList; }
  void TransitionToScenarioCollectionScene();

 private:
  std::vector<int32_t> _readScenarioList;
};

// The story archive: the chapters of the scenario table beside the selected chapter's scenarios.
// The prologue is always open; another chapter opens with its first read scenario.
class ScenarioCollectionModel : public Model {
 public:
  static constexpr int32_t PrologueChapterId = 999999999;

  std::vector<ScenarioCollectionChapterData> ChapterDataList;
  std::vector<ScenarioCollectionCellData> ScenarioCellDataList;
  // None when no chapter is open (a table without the prologue, a player who read nothing).
  std::optional<int> SelectedChapterIndex;
  std::function<void()> OnReloadScenarioList;

  void InitInfo(std::vector<int32_t> readScenarioList) { _readScenarioList = std::move(readScenarioList); }
  const std::vector<int32_t>& ReadScenarioList() const { return _readScenarioList; }
  void Init() override;
  // The prologue first, then the other chapters by ascending id.
  void CreateChapterDataList();
  bool IsChapterUnlocked(int32_t chapterId) const;
  // Selects the last open chapter.
  void InitSelectedChapter();
  // A locked chapter or an index outside the list changes nothing.
  void ChangeSelectedChapterIndex(int index);
  void ReloadScenarioList();
  // Plays an open scenario as a child scene; a locked one is refused.
  void SelectScenario(int index);
  void TransitionToScenarioCollectionTop();

 private:
  std::vector<int32_t> _readScenarioList;
};

void BuildScenarioCollectionTopScene(engine::Scene& scene);
void BuildScenarioCollectionScene(engine::Scene& scene);

}  // namespace Vantor
