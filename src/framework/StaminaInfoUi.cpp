/*
 * Fills the panel's label on request, keeping no timer of its own.
 */
#include "framework/StaminaInfoUi.h"

#include "engine/ui/Graphic.h"
#include "player/UserData.h"
#include "util/Format.h"

namespace Vantor {

void StaminaInfoUi::UpdateInfo() {
  if (!_requiredTimeText) return;
  const std::optional<int64_t> seconds = UserData::Instance().StaminaData.GetRequiredSecForNext();
  // 125 seconds read 02:05; past an hour the minutes keep counting, so 3900 read 65:00.
  _requiredTimeText->SetText(seconds ? Format::Composite("{0:00}:{1:00}", *seconds / 60, *seconds % 60) : "--:--");
}

}  // namespace Vantor
