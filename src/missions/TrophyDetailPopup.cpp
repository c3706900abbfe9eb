/*
 * Fills and builds the trophy detail popup. The builder creates the badge and the text label and
 * stores them in the popup, and Init later fills both for one trophy.
 */
#include "missions/TrophyDetailPopup.h"

#include <optional>
#include <string>

#include "engine/ui/Graphic.h"
#include "framework/GlobalCanvasBuilder.h"
#include "missions/TrophyUi.h"
#include "text/LocalizedString.h"

namespace Vantor {

// Either reference may be unset, in which case that part is skipped. Trophy 7 takes its text from
// the key trophy_requirements_7.
void TrophyDetailPopup::Init(int32_t trophyId) {
  PopupBase::Init(PopupType::CloseOnly, {}, {}, {}, std::nullopt, std::nullopt, std::nullopt, false, {});
  // False leaves the gray cover off.
  if (_trophyUi) _trophyUi->Init(trophyId, false);
  if (_requirementsText) _requirementsText->SetText(LocalizedString::Get("trophy_requirements_" + std::to_string(trophyId)));
}

engine::GameObject& BuildTrophyDetailPopup(engine::GameObject& parent) {
  TrophyDetailPopup& popup = BuildPopupFrame<TrophyDetailPopup>(parent, "TrophyDetailPopup");
  engine::GameObject& window = PopupWindow(popup);
  popup._trophyUi = BuildTrophyUi(window, {0, 160});
  popup._requirementsText = AddPopupLabel(window, "RequirementsText", {0, -40}, {800, 200});
  return popup.gameObject();
}

}  // namespace Vantor
