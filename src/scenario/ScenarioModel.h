#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/async/Task.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Scene.h"
#include "framework/Model.h"
#include "network/ApiResponseSchema.h"
#include "scenario/ScenarioMessageData.h"

namespace Vantor {

// The story player, opened on top of a screen: it walks the message rows of one scenario from
// its first row (the row that names the scenario) through the rows after it (scenario id 0)
// until a row is missing or begins another scenario.
//
// The rows are master data, read as outside input: a row that does not parse, or whose
// characters the stage cannot place, is logged and not played; the skip button still ends the
// scenario (also one whose first row is missing).
class ScenarioModel : public Model {
 public:
  // The scenario it plays; set by the opener before Init.
  int32_t ScenarioId = 0;
  // The asset list of the first run's login, for the opening scenario only: what it names and
  // the device lacks is downloaded after the scenario.
  std::optional<Network::ApiResponseSchema::Definition::Asset> FetchedAssetInfo;

  std::function<void(const ScenarioMessageData&)> OnChangeMessage;

  // Keeps the music that plays now, to give it back when the scenario ends.
  void Init() override;

  void StartScenario();
  void ProceedMessage();
  // Ends the scenario once, however often it is asked: back to the screen below with its music,
  // or, for the opening scenario of the first run, on to the downloads or the home screen.
  void FinishScenario();
  void OnClickSkipButton();
  void TransitionToAssetDownloadIfNeeded();

  const std::optional<ScenarioMessageData>& CurrentMessage() const { return _currentMessage; }
  const engine::AudioClipPtr& BgmClipOnOpen() const { return _bgmClipOnOpen; }

 private:
  // Parses the row and raises OnChangeMessage; a row that does not parse is logged and dropped.
  void PlayMessage(const ScenarioMessageSettingData& row);
  engine::Task<> UnloadWhenIdle();

  engine::AudioClipPtr _bgmClipOnOpen;
  std::optional<ScenarioMessageData> _currentMessage;
  bool _isFinishing = false;
};

void BuildScenarioScene(engine::Scene& scene);

}  // namespace Vantor
