/*
 * Turns the scenario table and a list of read scenario ids into a chapter list and the cells of
 * the selected chapter, and carries the read ids along when moving between the two scenes. The ids
 * must be set before Init, because the lock flags are worked out there and stored.
 * InitSelectedChapter scans the chapter list, so it has to run after Init. A change of selection
 * ends in ReloadScenarioList, which rebuilds the cells and then tells the listener.
 */
#include "menu/ScenarioCollectionModel.h"

#include <algorithm>
#include <utility>

#include "data/MasterData.h"
#include "data/ScenarioSettingData.h"
#include "framework/NavigationRoutes.h"
#include "framework/SceneName.h"

namespace Vantor {
namespace {

// Without a table the span is empty, so loops over it simply run zero times.
std::span<const ScenarioSettingData> Scenarios() {
  auto table = MasterData::Instance().Scenario();
  return table ? table->Array() : std::span<const ScenarioSettingData>();
}

}  // namespace

void ScenarioCollectionTopModel::TransitionToScenarioCollectionScene() {
  // The closure holds its own copy of the read ids, so it does not depend on this model still
  // existing when the next one is filled.
  Route::LoadSceneAlone(SceneName::ScenarioCollection,
                        Route::Filling<ScenarioCollectionModel>(
                            [read = _readScenarioList](ScenarioCollectionModel& archive) { archive.InitInfo(read); }));
}

void ScenarioCollectionModel::Init() { CreateChapterDataList(); }

void ScenarioCollectionModel::CreateChapterDataList() {
  std::vector<int32_t> chapters;
  for (const ScenarioSettingData& row : Scenarios())
    if (std::find(chapters.begin(), chapters.end(), row.chapter_id) == chapters.end()) chapters.push_back(row.chapter_id);
  // By number alone the prologue, 999999999, would come last. The first test pulls it forward: {2,
  // 999999999, 1} becomes {999999999, 1, 2}.
  std::sort(chapters.begin(), chapters.end(), [](int32_t a, int32_t b) {
    if ((a == PrologueChapterId) != (b == PrologueChapterId)) return a == PrologueChapterId;
    return a < b;
  });
  // SelectedChapterIndex is not touched here, so after a rebuild it may point at another chapter
  // until InitSelectedChapter runs again.
  ChapterDataList.clear();
  for (int32_t chapter : chapters) ChapterDataList.push_back({chapter, IsChapterUnlocked(chapter)});
}

bool ScenarioCollectionModel::IsChapterUnlocked(int32_t chapterId) const {
  if (chapterId == PrologueChapterId) return true;
  auto table = MasterData::Instance().Scenario();
  if (!table) return false;
  // Read ids that the table lacks are skipped and open nothing.
  return std::any_of(_readScenarioList.begin(), _readScenarioList.end(), [&](int32_t id) {
    const ScenarioSettingData* row = table->ByID(id);
    return row && row->chapter_id == chapterId;
  });
}

void ScenarioCollectionModel::InitSelectedChapter() {
  SelectedChapterIndex.reset();
  // Going backwards reaches the prologue last, so it is chosen only when no other chapter is open.
  // With prologue, 1, 2, 3 and chapter 3 locked, index 2 is taken. An empty list starts at -1 and
  // selects nothing.
  for (int i = static_cast<int>(ChapterDataList.size()) - 1; i >= 0; --i) {
    if (ChapterDataList[static_cast<size_t>(i)].IsUnLocked) {
      SelectedChapterIndex = i;
      break;
    }
  }
  ReloadScenarioList();
}

void ScenarioCollectionModel::ChangeSelectedChapterIndex(int index) {
  if (index < 0 || static_cast<size_t>(index) >= ChapterDataList.size()) return;
  if (!ChapterDataList[static_cast<size_t>(index)].IsUnLocked) return;
  SelectedChapterIndex = index;
  ReloadScenarioList();
}

void ScenarioCollectionModel::ReloadScenarioList() {
  ScenarioCellDataList.clear();
  if (SelectedChapterIndex) {
    // The index must fit the current chapter list, or at() throws.
    const int32_t chapter = ChapterDataList.at(static_cast<size_t>(*SelectedChapterIndex)).ChapterId;
    std::vector<int32_t> ids;
    for (const ScenarioSettingData& row : Scenarios())
      if (row.chapter_id == chapter) ids.push_back(row.id);
    std::sort(ids.begin(), ids.end());
    for (int32_t id : ids) {
      // Prologue scenarios are open even when unread; elsewhere a scenario has to have been read.
      const bool read = std::find(_readScenarioList.begin(), _readScenarioList.end(), id) != _readScenarioList.end();
      ScenarioCellDataList.push_back({id, read || chapter == PrologueChapterId});
    }
  }
  // Raised last, so the listener finds the finished list; it is also raised when no chapter is
  // selected and the list is empty.
  if (OnReloadScenarioList) OnReloadScenarioList();
}

void ScenarioCollectionModel::SelectScenario(int index) {
  if (index < 0 || static_cast<size_t>(index) >= ScenarioCellDataList.size()) return;
  const ScenarioCollectionCellData& cell = ScenarioCellDataList[static_cast<size_t>(index)];
  if (!cell.IsUnlocked) return;
  AddScenarioScene(cell.ScenarioId);
}

void ScenarioCollectionModel::TransitionToScenarioCollectionTop() {
  Route::LoadSceneAlone(SceneName::ScenarioCollectionTop,
                        Route::Filling<ScenarioCollectionTopModel>(
                            [read = _readScenarioList](ScenarioCollectionTopModel& top) { top.InitInfo(read); }));
}

}  // namespace Vantor
