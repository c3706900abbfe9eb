#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Scene.h"
#include "framework/Model.h"

namespace Vantor {

// One granted login bonus over the home screen; its own content comes with the login bonus.
class LoginBonusModel : public Model {
 public:
  void Init() override {}

  // The login bonus pool row the Home answer granted.
  void InitInfo(int32_t bonusPoolId) { _bonusPoolId = bonusPoolId; }
  std::optional<int32_t> BonusPoolId() const { return _bonusPoolId; }

 private:
  std::optional<int32_t> _bonusPoolId;
};

void BuildLoginBonusScene(engine::Scene& scene);

}  // namespace Vantor
