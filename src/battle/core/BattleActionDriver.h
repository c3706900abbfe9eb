#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonData.h"

namespace Vantor {

class BattleUnitBaseData;
class BattleUnitModel;

// The contract between the simulation and whatever animates the units. A unit put into InAction
// plays its action animation ("action" with its direction suffix) once; at each of that
// animation's "action" events the driver reports the action, and at its end the end of the
// action. A unit that leaves InAction before then reports neither; a frozen unit's animation
// stands still; a unit without skeleton data or without an action animation never acts. The
// battle's unit views implement it; HeadlessBattleActionDriver does the same without a view.
class IBattleActionDriver {
 public:
  using UnitIdCallback = std::function<void(int32_t unitId)>;

  virtual ~IBattleActionDriver() = default;
  virtual void SetActionCallbacks(UnitIdCallback onExecuteAction, UnitIdCallback onFinishActionAnim) = 0;
  // A player or enemy unit enters the table (the special unit has no action).
  virtual void OnSpawnNormalUnit(const BattleUnitBaseData& unit) = 0;
  virtual void OnRemoveUnit(const BattleUnitBaseData& unit) = 0;
  // Every frame for every unit, and when an action ends: the unit's status picks its animation.
  virtual void OnUpdateUnitData(const BattleUnitBaseData& unit) = 0;
  virtual void OnBeginFreezeUnit(const BattleUnitBaseData& unit) = 0;
  virtual void OnFinishFreezeUnit(const BattleUnitBaseData& unit) = 0;
};

// The animation a unit's status plays: "move", "action", "wait", else "knock_back", with "_r" for an
// enemy and "_l" for every other unit.
std::string UnitAnimationName(const BattleUnitBaseData& unit);

// Binds the unit model's spawn, removal, update and freeze notices to the driver, and the
// driver's two reports to ActionByUnit and OnFinishActionAnim.
void ConnectActionDriver(BattleUnitModel& unitModel, IBattleActionDriver& driver);

// The unit views' animation logic without a view: per unit an animation state over the unit's
// skeleton data, set by status as the views set it, advanced by the scaled frame time after the
// frame's simulation step (where the engine advances skeletons), in spawn order.
class HeadlessBattleActionDriver final : public IBattleActionDriver {
 public:
  // The skeleton data of a spine id, or null when there is none.
  using SkeletonSource = std::function<std::shared_ptr<const engine::SkeletonData>(int32_t spineId)>;

  explicit HeadlessBattleActionDriver(SkeletonSource skeletonSource);

  void SetActionCallbacks(UnitIdCallback onExecuteAction, UnitIdCallback onFinishActionAnim) override;
  void OnSpawnNormalUnit(const BattleUnitBaseData& unit) override;
  void OnRemoveUnit(const BattleUnitBaseData& unit) override;
  void OnUpdateUnitData(const BattleUnitBaseData& unit) override;
  void OnBeginFreezeUnit(const BattleUnitBaseData& unit) override;
  void OnFinishFreezeUnit(const BattleUnitBaseData& unit) override;

  // Once a frame, with the frame's scaled time.
  void Advance(float scaledDeltaTime);
  // The animation the unit's skeleton plays, empty when none.
  std::string CurrentAnimationName(int32_t unitId) const;

 private:
  struct UnitAnimation {
    int32_t unitId = 0;
    std::unique_ptr<engine::AnimationState> state;  // null without skeleton data
  };
  std::shared_ptr<UnitAnimation> Find(int32_t unitId) const;
  void SetCurrentTimeScale(const BattleUnitBaseData& unit, float timeScale);

  SkeletonSource skeletonSource_;
  UnitIdCallback onExecuteAction_;
  UnitIdCallback onFinishActionAnim_;
  // Spawn order. Shared, so that a unit removed by a report during Advance keeps its state until
  // its update has returned.
  std::vector<std::shared_ptr<UnitAnimation>> units_;
};

}  // namespace Vantor
