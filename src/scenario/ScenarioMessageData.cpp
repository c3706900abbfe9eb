/*
 * Turns a master data row into command objects by walking three parallel lists: the letter,
 * duration and parameter at one index make one command, kept in row order. The parsing happens in
 * the constructor, so a bad entry throws before a command of the row has run.
 */
#include "scenario/ScenarioMessageData.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace Vantor {

ScenarioMessageData::ScenarioMessageData(const ScenarioMessageSettingData& setting)
    : MessageId(setting.id), Setting(setting) {
  for (size_t i = 0; i < setting.command_list.size(); ++i) {
    // Milliseconds become seconds: 1500 gives 1.5. Both .at() calls need an entry even for a
    // command that ignores it, such as "h"; surplus entries are not read.
    const float durationSec = static_cast<float>(setting.duration_millisec_list.at(i)) * 0.001f;
    PreCommandList.push_back(ParseCommand(setting.command_list[i], durationSec, setting.command_param_list.at(i)));
  }
}

// The duration reaches just the "w", "c", "s" and "j" commands; the others drop it.
ScenarioCommandPtr ScenarioMessageData::ParseCommand(const std::string& letter, float durationSec,
                                                     const std::string& parameter) {
  if (letter == "w") return std::make_shared<ScenarioCommandWait>(durationSec);
  if (letter == "b") return std::make_shared<ScenarioCommandChangeBackground>(ParseScenarioInteger(parameter));
  if (letter == "c") return std::make_shared<ScenarioCommandChangeColor>(durationSec, parameter);
  if (letter == "s") return std::make_shared<ScenarioCommandBgShake>(durationSec, ParseScenarioInteger(parameter));
  if (letter == "e") return std::make_shared<ScenarioCommandPlaySe>(ParseScenarioInteger(parameter));
  if (letter == "v") return std::make_shared<ScenarioCommandPlayVoice>(parameter);
  if (letter == "m") return std::make_shared<ScenarioCommandChangeBgm>(ParseScenarioInteger(parameter));
  if (letter == "h") return std::make_shared<ScenarioCommandHideMesssageWindow>();
  if (letter == "j") return std::make_shared<ScenarioCommandJumpCharacter>(durationSec, parameter);
  throw std::runtime_error("Invalid command:" + letter);
}

}  // namespace Vantor
