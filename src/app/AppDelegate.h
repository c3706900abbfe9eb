#pragma once

namespace Vantor {

// The two start-up hooks, which the platform runs once each: one before the first scene loads,
// the other once that scene's objects exist and before any of them starts.
class AppDelegate {
 public:
  // Frame rate, the saved version and language, the master data and texts, shown notifications.
  static void OnInitializeBeforeSceneLoad();
  // The objects that live until the process ends.
  static void OnInitializeAfterSceneLoad();

#ifndef NDEBUG
  // A development check of the enumerations whose values are stored or sent; never run.
  static void ValidateEnumsUniqueness();
#endif
};

}  // namespace Vantor
