#pragma once

#include <cstdint>

#include "engine/json/OrderedMap.h"

#include "records/TutorialProgress.h"

namespace Vantor {

// The first-run tutorial's state; kept in memory only, so a new state starts at Begin.
class UserTutorialData {
 public:
  bool IsTutorialCompleted = false;  // set only from the server's answers
  TutorialProgress Progress = TutorialProgress::Begin;

  void UpdateFromServer(bool isTutorialCompleted) { IsTutorialCompleted = isTutorialCompleted; }
  // A new empty item map; the tutorial's item counts are those of TutorialConstant.
  engine::OrderedMap<int32_t, int32_t> GetDummyUserItemCountDic() const { return {}; }
};

}  // namespace Vantor
