#pragma once

#include <cstdint>

#include "tutorial/TutorialProgress.h"

namespace Vantor {

// The first-run tutorial's state; kept in memory only, so a new state starts at Begin.
class UserTutorialData {
 public:
  bool IsTutorialCompleted = false;  // set only from the server's answers
  TutorialProgress Progress = TutorialProgress::Begin;

  void UpdateFromServer(bool isTutorialCompleted) { IsTutorialCompleted = isTutorialCompleted; }
};

}  // namespace Vantor
