#pragma once

#include "util/GenericSingleton.h"

namespace Vantor {

// What start-up could not use and the player must be told of, once the title screen shows: a
// player-state file that could not be read. That file is kept aside and a fresh state begun, so
// the account comes back only through a data transfer or the support desk.
class StartUpNotice : public GenericSingleton<StartUpNotice> {
 public:
  static constexpr const char* UnreadableSaveTitleKey = "es_sd_unreadable_title";
  static constexpr const char* UnreadableSaveBodyKey = "es_sd_unreadable_body";

  // Notes what loading the player state found; start-up calls it once it has loaded.
  void CollectFromStartUp();
  // Opens the popup of what was noted, at most once for a start; answers whether it opened one.
  bool ShowPending();

 private:
  friend class GenericSingleton<StartUpNotice>;
  StartUpNotice() = default;

  bool _unreadableSave = false;
};

}  // namespace Vantor
