#pragma once

#include <functional>

#include "engine/core/Scene.h"
#include "framework/Model.h"

namespace Vantor {

// The stamina recovery popup ("StaminaRecover"), added on top of the screen that opened it:
// stamina at once for gems (after a confirmation) or for one stamina item.
class StaminaRecoverModel : public Model {
 public:
  // Raised after a successful recovery (the view refreshes its texts).
  std::function<void()> OnFinishedStaminaRecover;

  void Init() override {}
  void OnClickRecoverWithGemButton();
  void SendApiRecoverWithGem();
  void SendApiRecoverWithItem();

  // Whether recovering that much would carry the stamina past Constant::Stamina::Limit.
  static bool ExceedsLimit(int32_t recoveredStamina);
};

void BuildStaminaRecoverScene(engine::Scene& scene);

}  // namespace Vantor
