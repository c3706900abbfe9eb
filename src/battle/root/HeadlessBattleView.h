#pragma once

#include <cstdint>
#include <memory>

#include "battle/core/BattleActionDriver.h"
#include "battle/root/BattleLeaderSkillModel.h"
#include "engine/core/Component.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {
class Scene;
}

namespace Vantor {

class BattleModel;

// Plays a battle without its views: every unit animates over one built-in skeleton (its action
// reported at the hit event and at its end, as the unit views report it), advanced by the
// frame's scaled time after the battle's step, and the leader skill's cut-in lasts a fixed time.
class HeadlessBattleView : public engine::Component, public IBattleLeaderSkillCutIn {
 public:
  // Unscaled seconds at play speed 1.
  static constexpr float CutInSeconds = 1.5f;
  // The action animation's length and the moment of its hit.
  static constexpr float ActionSeconds = 1.0f;
  static constexpr float ActionEventSeconds = 0.5f;

  HeadlessBattleView();

  // The wait, move, knock-back and action animations of both directions.
  static std::shared_ptr<const engine::SkeletonData> UnitSkeleton();

  void Bind(BattleModel& battle);
  void LateUpdate() override;
  engine::Task<> PlayLeaderSkillCutIn(int32_t cardId, int32_t leaderSkillLevel, float playSpeed) override;

  const HeadlessBattleActionDriver& Driver() const { return driver_; }

 private:
  HeadlessBattleActionDriver driver_;
};

// The "Battle" scene over this view instead of the battle's own views: the headless runner's, and
// the battle root's tests'. Register it under the battle's scene name in their place.
void BuildHeadlessBattleScene(engine::Scene& scene);

}  // namespace Vantor
