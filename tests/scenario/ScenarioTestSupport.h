/*
 * Gives the scenario tests a small language of their own: rows described in code, one call to
 * install them with their texts, and steps such as tap, advance and skip. UseRows has to come
 * before Open, because the scenario reads the installed tables. The accessors look up the open
 * scene on each call instead of keeping pointers, so they follow a scenario that is closed and
 * opened again, but need it to be open.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "audio/AudioManager.h"
#include "audio/BuiltinAudio.h"
#include "data/MasterDataTestTables.h"
#include "data/ScenarioSettingData.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "framework/CommonPopup.h"
#include "framework/ScreenFixture.h"
#include "framework/SceneName.h"
#include "scenario/ScenarioMessageController.h"
#include "scenario/ScenarioModel.h"
#include "scenario/ScenarioView.h"
#include "engine/json/Json.h"
#include "engine/json/OrderedMap.h"
#include "engine/zip/Zip.h"
#include "text/LocalizedString.h"

namespace Vantor::testing {

// A message row given in code.
struct RowSpec {
  int32_t id = 0;
  // 0 means that the row continues the scenario named before it.
  int32_t scenario = 0;
  // Faces and positions go with the spines by index, as durations and parameters go with the
  // commands below. The highlights are stage positions, not indexes into these lists.
  std::vector<int32_t> spines = {};
  std::vector<int32_t> faces = {};
  std::vector<int32_t> positions = {};
  std::vector<int32_t> highlights = {};
  std::vector<std::string> commands = {};
  std::vector<int32_t> durations = {};
  std::vector<std::string> parameters = {};
  int32_t speaker = 0;
};

inline ScenarioMessageSettingData MakeRow(const RowSpec& spec) {
  ScenarioMessageSettingData row;
  row.id = spec.id;
  row.scenario_id = spec.scenario;
  row.speaker_name_id = spec.speaker;
  row.chara_spine_id_list = spec.spines;
  row.chara_face_id_list = spec.faces;
  row.chara_position_list = spec.positions;
  row.highlight_position_list = spec.highlights;
  row.command_list = spec.commands;
  row.duration_millisec_list = spec.durations;
  row.command_param_list = spec.parameters;
  return row;
}

// The story player over the plain screen, with the audio manager and a sound effect 3.
class ScenarioFixture : public ScreenFixture {
 protected:
  // The base must be set up first, and the audio manager must exist before Audio() is used to add
  // the clip. The clip's name is what SePlayed looks for.
  void SetUp() override {
    ScreenFixture::SetUp();
    CreateAudioManager();
    Step();
    Audio()._dynamicSeList.push_back(std::make_shared<engine::AudioClip>("se_3", 500, 1000));
  }

  static AudioManager& Audio() { return *AudioManager::Instance(); }

  using Texts = engine::OrderedMap<std::string, std::string>;

  // Rows and texts of the test's own in place of the sample game's; the texts come over the
  // essential ones, as an archive's do.
  static void UseRows(const std::vector<RowSpec>& rows, Texts texts) {
    std::vector<ScenarioMessageSettingData> made;
    for (const RowSpec& row : rows) made.push_back(MakeRow(row));
    TestTables().With(std::move(made)).Install();
    engine::OrderedMap<std::string, Texts> source;
    // The file has the shape {"data": {"sc_10": "text"}}, with the row's id in each key.
    source["data"] = std::move(texts);
    engine::zip::ZipWriter writer;
    // The texts go through a real zip in memory, so they are loaded by the same path as an
    // archive. Failures are thrown, because a test with the wrong texts would only fail later and
    // less clearly.
    if (!writer.Add("text_scenario_en.json", engine::json::Write(source)).ok()) throw std::runtime_error("zip");
    auto bytes = writer.Finish();
    if (!bytes.ok()) throw std::runtime_error("zip");
    auto archive = engine::zip::ZipReader::Open(std::move(*bytes));
    if (!archive.ok() || !LocalizedString::Instance().LoadFromZipArchive(*archive).ok())
      throw std::runtime_error("the test's texts did not load");
  }

  ScenarioModel& Open(int32_t scenarioId) {
    return OpenChildScreen<ScenarioModel>(SceneName::Scenario,
                                          [scenarioId](ScenarioModel& model) { model.ScenarioId = scenarioId; });
  }
  // Valid only while the scenario is open. Once it has closed there is no scene to search, so
  // callers check IsOpen first where that can happen.
  static ScenarioModel& Model() { return *SceneLoader::GetRootComponent<ScenarioModel>(ScenarioScene()); }
  static ScenarioView& View() { return *SceneLoader::GetRootComponent<ScenarioView>(ScenarioScene()); }
  static ScenarioMessageController& Controller() { return *View()._messageController; }
  static engine::Scene* ScenarioScene() {
    for (int i = 0; i < engine::SceneManager::sceneCount(); ++i)
      if (engine::SceneManager::GetSceneAt(i)->name() == SceneName::Scenario) return engine::SceneManager::GetSceneAt(i);
    return nullptr;
  }
  static bool IsOpen() { return ScenarioScene() != nullptr; }
  // Answers 0 when no message is current, which no row made by these tests uses as its id.
  static int32_t CurrentId() {
    const auto& message = Model().CurrentMessage();
    return message ? message->MessageId : 0;
  }

  void TapStage() { ui.Tap(View()._proceedButton->gameObject()); }
  // Runs frames until the row's sequence is over and its whole text shows.
  void WaitUntilRevealed() {
    // The first condition is needed because a row that has not begun has no running sequence
    // either, and the controller could still be finished from the row before.
    ui.WaitUntil([] { return View().IsShowingRow() && !View().IsPlayingSequence() && Controller().HasFinished(); },
                 "the row to be revealed");
  }
  // Lets the row play out and taps on.
  void Advance() {
    WaitUntilRevealed();
    TapStage();
  }
  // Advances until the scenario closes; answers the ids of the rows shown, in order.
  std::vector<int32_t> PlayThrough(int maxRows = 50) {
    std::vector<int32_t> shown;
    while (IsOpen() && maxRows-- > 0) {
      WaitUntilRevealed();
      shown.push_back(CurrentId());
      TapStage();
      ui.WaitIdle();
    }
    ui.WaitForScene("Screen");
    return shown;
  }

  // The one popup open; the test fails without one.
  static CommonPopup& Popup() {
    auto popups = engine::testing::UiDriver::FindAll<CommonPopup>();
    if (popups.size() != 1) throw engine::testing::UiDriverError("expected one popup, found " + std::to_string(popups.size()));
    return *popups.front();
  }
  // Both waits matter: the popup must have finished opening before its OK button is tapped, and
  // the caller should find the result settled.
  void Skip() {
    ui.Tap(View().SkipButton->gameObject());
    ui.WaitIdle();
    ui.Tap(Popup()._okButton->gameObject());
    ui.WaitIdle();
  }

  static bool SePlayed(const std::string& name) {
    // Entries without a clip are passed over, so the name is read only where there is one.
    for (const auto& shot : Audio().SeSource().oneShots())
      if (shot.clip && shot.clip->name() == name) return true;
    return false;
  }
  // An empty name stands for no current clip, so a comparison fails normally instead of reading
  // through null.
  static std::string BgmName() {
    auto clip = Audio().CurrentBgmClip();
    return clip ? clip->name() : std::string();
  }
};

}  // namespace Vantor::testing
