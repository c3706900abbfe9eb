/*
 * Steps through a scenario by message id: the start finds the first row, a finished message asks
 * for the row with the next id, and a missing or foreign row ends the run. Rows are played through
 * one method, which parses them into _currentMessage and then raises the callback. Ending sets a
 * flag that blocks further rows, then picks the music and one of two ways out by the tutorial's
 * state. Init has to run before the music changes, or the wrong clip is given back.
 */
#include "scenario/ScenarioModel.h"

#include <exception>
#include <limits>
#include <string>
#include <utility>

#include "assetdownload/AssetDownloadModel.h"
#include "assets/AssetUtil.h"
#include "audio/AudioManager.h"
#include "data/MasterData.h"
#include "engine/async/Scheduler.h"
#include "framework/GlobalCanvas.h"
#include "framework/SceneLoader.h"
#include "framework/SceneName.h"
#include "framework/SceneTransitions.h"
#include "player/UserData.h"
#include "records/TutorialProgress.h"
#include "text/LocalizedString.h"
#include "util/ZQLog.h"

namespace Vantor {

void ScenarioModel::Init() {
  if (AudioManager* audio = AudioManager::Instance()) _bgmClipOnOpen = audio->CurrentBgmClip();
}

void ScenarioModel::StartScenario() {
  // 0 marks the rows that follow a first row; no scenario has it.
  const ScenarioMessageSettingData* first = nullptr;
  if (auto table = MasterData::Instance().ScenarioMessage(); table && ScenarioId != 0) {
    for (const ScenarioMessageSettingData& row : table->Array()) {
      if (row.scenario_id == ScenarioId) {
        first = &row;
        break;
      }
    }
  }
  if (!first) {
    ZQLOG_ERROR("scenario " + std::to_string(ScenarioId) + " has no first message");
    return;
  }
  PlayMessage(*first);
}

void ScenarioModel::ProceedMessage() {
  if (!_currentMessage || _isFinishing) return;
  const int32_t current = _currentMessage->MessageId;
  auto table = MasterData::Instance().ScenarioMessage();
  // After message 41 comes row 42, played if its scenario_id is 0. At the largest int32 the sum
  // would overflow, so that case counts as having no next row.
  const ScenarioMessageSettingData* next =
      table && current < std::numeric_limits<int32_t>::max() ? table->ByID(current + 1) : nullptr;
  if (!next || next->scenario_id != 0) {
    FinishScenario();
    return;
  }
  PlayMessage(*next);
}

void ScenarioModel::PlayMessage(const ScenarioMessageSettingData& row) {
  try {
    // emplace destroys the old message before building the new one, so a throwing constructor
    // leaves _currentMessage empty. ProceedMessage then returns early instead of stepping on from
    // a row that was not played.
    _currentMessage.emplace(row);
  } catch (const std::exception& error) {
    ZQLOG_ERROR("scenario message " + std::to_string(row.id) + " is not played: " + error.what());
    return;
  }
  if (OnChangeMessage) OnChangeMessage(*_currentMessage);
}

void ScenarioModel::FinishScenario() {
  if (_isFinishing) return;
  _isFinishing = true;
  AudioManager* audio = AudioManager::Instance();
  const UserTutorialData& tutorial = UserData::Instance().TutorialData;
  // The first-run way below is taken only while the tutorial is not completed and its progress is
  // still Begin; otherwise the scenario closes onto the screen it was opened from.
  if (tutorial.IsTutorialCompleted || tutorial.Progress != TutorialProgress::Begin) {
    if (audio) audio->ChangeBGM(_bgmClipOnOpen ? _bgmClipOnOpen : audio->_emptyBgm);
    engine::StartRoutine(*this, UnloadWhenIdle());
    return;
  }
  if (audio) audio->ChangeBGM(audio->_emptyBgm);
  TransitionToAssetDownloadIfNeeded();
}

engine::Task<> ScenarioModel::UnloadWhenIdle() {
  // A request made while the loader is busy would be dropped, and this one is asked only once.
  auto idle = [] { return !SceneLoader::Instance().IsTransitioning(); };
  co_await engine::WaitUntil(idle, engine::Ref<ScenarioModel>(this));
  SceneLoader::Instance().UnloadTopScene();
}

void ScenarioModel::OnClickSkipButton() {
  engine::Ref<ScenarioModel> self(this);
  GlobalCanvas::OpenConfirmPopup(LocalizedString::Get("sc_skip_confirm_title"),
                                 LocalizedString::Get("sc_skip_confirm_body"), "", std::nullopt, std::nullopt, {},
                                 [self] {
                                   if (self) self->FinishScenario();
                                 },
                                 {}, true);
}

void ScenarioModel::TransitionToAssetDownloadIfNeeded() {
  std::vector<DownloadAssetBundleInfo> required =
      AssetUtil::CalcRequiredDownloadList(FetchedAssetInfo ? &*FetchedAssetInfo : nullptr);
  if (required.empty()) {
    TransitionSceneWhenIdle(SceneName::Home, {});
    return;
  }
  // The time and the list go into the callback by value, so it does not depend on this model still
  // existing when the next scene's model is ready.
  const int64_t updatedAt = FetchedAssetInfo->updated_at;
  TransitionSceneWhenIdle(SceneName::AssetDownload, [updatedAt, required = std::move(required)](Model& model) {
    if (auto* download = dynamic_cast<AssetDownloadModel*>(&model)) download->InitDownloadInfo(updatedAt, required);
  });
}

}  // namespace Vantor
