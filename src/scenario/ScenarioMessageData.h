#pragma once

#include <cstdint>
#include <vector>

#include "data/ScenarioSettingData.h"
#include "scenario/ScenarioCommand.h"

namespace Vantor {

// One message row made ready to play: its commands parsed, in order.
class ScenarioMessageData {
 public:
  // Reads the row's commands. A letter outside the table throws std::runtime_error "Invalid
  // command:" and the letter; an integer parameter that is none throws its parse failure; a
  // duration or parameter list shorter than the command list throws std::out_of_range.
  explicit ScenarioMessageData(const ScenarioMessageSettingData& setting);

  int32_t MessageId = 0;
  std::vector<ScenarioCommandPtr> PreCommandList;
  // The row itself: its speaker and characters.
  ScenarioMessageSettingData Setting;

  static ScenarioCommandPtr ParseCommand(const std::string& letter, float durationSec, const std::string& parameter);
};

}  // namespace Vantor
