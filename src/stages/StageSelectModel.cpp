/*
 * Builds the chapter tabs and stage rows of the regular stage screen from the stage table and the
 * player's records, and moves the player on to deck selection or back to the battle top. Init
 * fills the chapter list that InitSelectedChapter and ChangeSelectedChapterIndex rely on. An
 * accepted change of chapter or difficulty ends in ReloadStageList, which rebuilds the rows and
 * raises OnReloadStageList. SelectStage takes an index into those rows, so an index holds only
 * until the next rebuild.
 */
#include "stages/StageSelectModel.h"

#include <algorithm>
#include <optional>

#include "data/MasterData.h"
#include "decks/DeckSelectModel.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/NavigationRoutes.h"
#include "network/ApiResponseSchema.h"
#include "player/TutorialConstant.h"
#include "player/UserData.h"
#include "stages/BattleTopModel.h"
#include "util/Constant.h"

namespace Vantor {
namespace {

namespace Res = Network::ApiResponseSchema;

// Gives an empty span when the table is absent, so the loops below need no null check. The span
// only views the rows and owns none of them.
std::span<const BattleStageSettingData> Stages() {
  static const std::vector<BattleStageSettingData> none;
  auto table = MasterData::Instance().BattleStage();
  return table ? table->Array() : std::span<const BattleStageSettingData>(none);
}

bool IsRegular(const BattleStageSettingData& stage) {
  return stage.stage_type_id == static_cast<int32_t>(StageType::Regular);
}

// Shared by the normal and the tutorial route. The deck list is moved into the filling callback,
// which keeps it alive until the new scene's model is filled.
void OpenDeckSelect(int32_t stageId, std::vector<DeckSelectModel::Deck> decks) {
  Route::LoadSceneAlone(SceneName::DeckSelect, Route::Filling<DeckSelectModel>(
                                                   [stageId, decks = std::move(decks)](DeckSelectModel& deck) {
                                                     deck.InitInfo(stageId, std::nullopt, decks, std::nullopt);
                                                   }));
}

}  // namespace

void StageSelectModel::Init() {
  _chapterDataList = CreateChapterDataList();
  GlobalCanvas::ShowAdditionalTutorialIfNeeded(AdditionalTutorial::Type::Battle);
  if (UserData::Instance().StageRecordData.IsClearedStage(TutorialConstant::ClearedStageIdForAdditionalBattleHint))
    GlobalCanvas::ShowAdditionalTutorialIfNeeded(AdditionalTutorial::Type::BattleHint);
}

// A chapter opens with its lowest stage id: with stages 201 and 202, only the required stage of
// 201 counts. If that is 0, or the chapter has no stages, it is open; otherwise the required stage
// must be cleared.
bool StageSelectModel::IsChapterUnlocked(int32_t chapterId) {
  if (chapterId == Constant::Battle::FirstChapterId) return true;
  const BattleStageSettingData* opening = nullptr;
  for (const BattleStageSettingData& stage : Stages())
    if (stage.chapter_id == chapterId && (!opening || stage.id < opening->id)) opening = &stage;
  if (!opening || opening->required_stage_id == 0) return true;
  return UserData::Instance().StageRecordData.IsClearedStage(opening->required_stage_id);
}

// Keeps each chapter id once and then sorts, so table order does not matter: regular stages in
// chapters 2, 1, 2 give tabs 1, 2. A chapter without regular stages gets no tab.
std::vector<StageSelectChapterData> StageSelectModel::CreateChapterDataList() {
  std::vector<int32_t> ids;
  for (const BattleStageSettingData& stage : Stages())
    if (IsRegular(stage) && std::find(ids.begin(), ids.end(), stage.chapter_id) == ids.end())
      ids.push_back(stage.chapter_id);
  std::sort(ids.begin(), ids.end());
  std::vector<StageSelectChapterData> chapters;
  for (int32_t id : ids) chapters.push_back({id, IsChapterUnlocked(id)});
  return chapters;
}

// Falls back to the first chapter when the saved id is not in the list. Going through
// ChangeSelectedChapterIndex also writes that choice back to the save.
void StageSelectModel::InitSelectedChapter() {
  const int32_t saved = UserData::Instance().SelectingChapterId;
  auto found = std::find_if(_chapterDataList.begin(), _chapterDataList.end(),
                            [saved](const StageSelectChapterData& chapter) { return chapter.ChapterId == saved; });
  const int index = found == _chapterDataList.end() ? 0 : static_cast<int>(found - _chapterDataList.begin());
  if (_chapterDataList.empty()) {
    // Nothing to choose, nothing to save.
    ReloadStageList();
    return;
  }
  ChangeSelectedChapterIndex(index);
}

void StageSelectModel::ChangeSelectedChapterIndex(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= _chapterDataList.size()) return;
  _selectedChapterIndex = index;
  UserData& user = UserData::Instance();
  // The save holds the chapter id, not the index, so it still fits when the list gains or loses
  // tabs.
  user.SelectingChapterId = _chapterDataList[static_cast<std::size_t>(index)].ChapterId;
  (void)user.Save();
  ReloadStageList();
}

void StageSelectModel::ReloadStageList() {
  _stageDataList.clear();
  _isLockedHardMode = false;
  if (static_cast<std::size_t>(_selectedChapterIndex) < _chapterDataList.size()) {
    const int32_t chapterId = _chapterDataList[static_cast<std::size_t>(_selectedChapterIndex)].ChapterId;
    const UserStageRecordData& records = UserData::Instance().StageRecordData;
    for (const BattleStageSettingData& stage : Stages()) {
      // One uncleared Normal stage of the chapter is enough to lock Hard; the dummy stage does not
      // count.
      if (stage.chapter_id == chapterId && stage.difficulty == static_cast<int32_t>(BattleDifficultyType::Normal) &&
          stage.id != TutorialConstant::DummyBattleStageId && !records.IsClearedStage(stage.id))
        _isLockedHardMode = true;
    }
    // Must come after the lock check and before the row filter: a chapter change can lock Hard
    // while it is selected, and the rows are picked by the difficulty left here.
    if (_selectedDifficulty == BattleDifficultyType::Hard && _isLockedHardMode)
      _selectedDifficulty = BattleDifficultyType::Normal;
    std::vector<const BattleStageSettingData*> rows;
    for (const BattleStageSettingData& stage : Stages()) {
      if (stage.id != TutorialConstant::DummyBattleStageId && IsRegular(stage) && stage.chapter_id == chapterId &&
          stage.difficulty == static_cast<int32_t>(_selectedDifficulty) && IsReachableStage(stage))
        rows.push_back(&stage);
    }
    // Highest id first: 101, 103, 102 become 103, 102, 101.
    std::sort(rows.begin(), rows.end(), [](auto* a, auto* b) { return a->id > b->id; });
    for (const BattleStageSettingData* stage : rows) _stageDataList.emplace_back(stage->id);
  }
  if (OnReloadStageList) OnReloadStageList();
}

void StageSelectModel::SelectDifficulty(BattleDifficultyType difficultyType) {
  if (difficultyType == _selectedDifficulty) return;
  if (difficultyType == BattleDifficultyType::Hard && _isLockedHardMode) return;
  _selectedDifficulty = difficultyType;
  ReloadStageList();
}

void StageSelectModel::SelectStage(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= _stageDataList.size()) return;
  const StageSelectCellBaseData& row = _stageDataList[static_cast<std::size_t>(index)];
  // Tested before the mission lock, so during the tutorial a tap opens deck selection with the
  // dummy decks and requests nothing.
  if (!UserData::Instance().TutorialData.IsTutorialCompleted) {
    DummyTransitionToDeckSelect(row.StageId);
    return;
  }
  if (row.RequiredMissionIdToUnlock) return;
  SendDeckListApi(row.StageId);
}

void StageSelectModel::SendDeckListApi(int32_t stageId) {
  SendApi(ApiType::Decks, [stageId](const ApiRequest& request) {
    OpenDeckSelect(stageId, Route::Items(Route::ReadAnswer<Res::DecksApi>(request).decks));
  });
}

void StageSelectModel::DummyTransitionToDeckSelect(int32_t stageId) {
  BlockMultiTouchButton::UnbindTutorialButton();
  OpenDeckSelect(stageId, TutorialConstant::DummyDeckListAfterSelectMember());
}

void StageSelectModel::TransitionToBattleTop() {
  Route::LoadSceneAlone(SceneName::BattleTop,
                        Route::Filling<BattleTopModel>([](BattleTopModel& top) { top.InitInfo(false); }));
}

void StageSelectModel::RunTutorialStep(std::function<void()> bindStageCell) {
  tutorialStep_.BindControl = [bindStageCell = std::move(bindStageCell)](const TutorialRoadRow&) {
    if (bindStageCell) bindStageCell();
  };
  tutorialStep_.RunAtStart();
}

}  // namespace Vantor
