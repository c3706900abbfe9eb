#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Scene.h"
#include "framework/Model.h"
#include "network/ApiResponseSchema.h"

namespace Vantor {

// The gacha top: the banners of the gachas on offer, one of them selected.
class GachaTopModel : public Model {
 public:
  using GachaEvent = Network::ApiResponseSchema::Definition::GachaEvent;

  void Init() override {}

  // The gachas the banners show, in the order given; the first is selected.
  void UpdateListFromServerData(const std::vector<GachaEvent>& events);
  // Selects the banner of that gacha; an id the list lacks changes nothing.
  void SetSelectedGachaId(int32_t desiredGachaId);

  const std::vector<GachaEvent>& GachaEventList() const { return _gachaEventList; }
  std::optional<int32_t> SelectedGachaId() const { return _selectedGachaId; }

 private:
  std::vector<GachaEvent> _gachaEventList;
  std::optional<int32_t> _selectedGachaId;
};

void BuildGachaTopScene(engine::Scene& scene);

}  // namespace Vantor
