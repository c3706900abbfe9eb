/*
 * Remembers whether the player state failed to load and tells the player later through a message
 * popup.
 */
#include "title/StartUpNotice.h"

#include <utility>

#include "framework/GlobalCanvas.h"
#include "player/UserData.h"
#include "text/LocalizedString.h"

namespace Vantor {

void StartUpNotice::CollectFromStartUp() { _unreadableSave = UserData::LoadFailure().has_value(); }

bool StartUpNotice::ShowPending() {
  // Reads and clears the flag in one step, so a second call returns false.
  if (!std::exchange(_unreadableSave, false)) return false;
  GlobalCanvas::OpenMessagePopup(LocalizedString::Get(UnreadableSaveTitleKey),
                                 LocalizedString::Get(UnreadableSaveBodyKey), "");
  return true;
}

}  // namespace Vantor
