#include "gacha/GachaTopModel.h"

#include <algorithm>

namespace Vantor {

void GachaTopModel::UpdateListFromServerData(const std::vector<GachaEvent>& events) {
  _gachaEventList = events;
  _selectedGachaId.reset();
  if (!_gachaEventList.empty()) _selectedGachaId = _gachaEventList.front().id;
}

void GachaTopModel::SetSelectedGachaId(int32_t desiredGachaId) {
  if (std::ranges::any_of(_gachaEventList, [&](const GachaEvent& e) { return e.id == desiredGachaId; }))
    _selectedGachaId = desiredGachaId;
}

}  // namespace Vantor
