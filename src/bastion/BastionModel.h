#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Scene.h"
#include "framework/Model.h"
#include "network/ApiResponseSchema.h"

namespace Vantor {

// The bastion's popup over the home screen; its own content comes with the level-up.
class BastionModel : public Model {
 public:
  void Init() override {}

  void InitRequiredMissionStatus(const Network::ApiResponseSchema::BastionUnreceivedMissionsApi& response) {
    const auto& ids = response.unreceived_mission_ids;
    UnreceivedRequiredMissionIdList = ids ? *ids : std::vector<int32_t>();
  }
  // The missions whose rewards still block the next level.
  std::vector<int32_t> UnreceivedRequiredMissionIdList;
};

void BuildBastionScene(engine::Scene& scene);

}  // namespace Vantor
