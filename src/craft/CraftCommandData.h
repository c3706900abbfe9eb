#pragma once

#include <cstdint>

namespace Vantor {

enum class CraftCommandType : int32_t {
  Start = 1,   // a recipe pushed
  Finish = 2,  // a product picked
};

// One entry of the craft workshop's command log.
struct CraftCommandData {
  int32_t RecipeId = 0;
  int32_t FrameNumber = 0;
  CraftCommandType CommandType = CraftCommandType::Start;
  int32_t OrderInSamePushedAt = 0;  // rank among entries pushed in the same second
  int64_t PushedAt = 0;             // Unix seconds
};

}  // namespace Vantor
