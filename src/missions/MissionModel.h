#pragma once

#include <optional>

#include "engine/core/Scene.h"
#include "framework/Model.h"
#include "network/ApiResponseSchema.h"

namespace Vantor {

// The mission list over the home screen; its own content comes with the missions.
class MissionModel : public Model {
 public:
  using MissionsApi = Network::ApiResponseSchema::MissionsApi;

  void Init() override {}

  void InitMissionInfo(const MissionsApi& response) { _missionInfo = response; }
  // The answer the opener handed over; none before it did.
  const std::optional<MissionsApi>& MissionInfo() const { return _missionInfo; }

 private:
  std::optional<MissionsApi> _missionInfo;
};

void BuildMissionScene(engine::Scene& scene);

}  // namespace Vantor
