#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/Json.h"

namespace Vantor {

struct ScenarioSettingData {
  int32_t id = 0;
  int32_t chapter_id = 0;

  int32_t Key() const { return id; }

  VANTOR_JSON(ScenarioSettingData, id, chapter_id)
};

// One message of a scenario; the rows of one scenario have consecutive ids. The lists are
// parallel and zero-based.
struct ScenarioMessageSettingData {
  int32_t id = 0;
  int32_t scenario_id = 0;  // on the first row of a scenario only, 0 on the rows after it
  int32_t speaker_name_id = 0;
  std::vector<int32_t> chara_spine_id_list;
  std::vector<int32_t> chara_face_id_list;  // 0 keeps the current face
  std::vector<int32_t> chara_position_list;  // 1-based
  std::vector<int32_t> highlight_position_list;
  std::vector<std::string> command_list;
  std::vector<int32_t> duration_millisec_list;
  std::vector<std::string> command_param_list;

  int32_t Key() const { return id; }

  VANTOR_JSON(ScenarioMessageSettingData, id, scenario_id, speaker_name_id, chara_spine_id_list, chara_face_id_list,
              chara_position_list, highlight_position_list, command_list, duration_millisec_list,
              command_param_list)
};

}  // namespace Vantor
