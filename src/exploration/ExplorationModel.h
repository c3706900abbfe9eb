#pragma once

#include <vector>

#include "engine/core/Scene.h"
#include "framework/Model.h"
#include "network/ApiResponseSchema.h"

namespace Vantor {

// The exploration screen: one slot for each status the server reports.
class ExplorationModel : public Model {
 public:
  using ExplorationStatus = Network::ApiResponseSchema::Definition::ExplorationStatus;

  void Init() override {}

  void UpdateListFromServerData(const std::vector<ExplorationStatus>& statuses) { _statusList = statuses; }
  const std::vector<ExplorationStatus>& StatusList() const { return _statusList; }

 private:
  std::vector<ExplorationStatus> _statusList;
};

void BuildExplorationScene(engine::Scene& scene);

}  // namespace Vantor
