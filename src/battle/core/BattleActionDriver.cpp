/*
 * Turns unit statuses into skeleton animations and the animations' reports back into battle
 * actions. ConnectActionDriver closes the loop: the unit model's notices reach the driver, Advance
 * steps the animation states, and the events raised there call the model again, which may change
 * the driver's units in the middle of the pass.
 */
#include "battle/core/BattleActionDriver.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "battle/core/BattleUnitData.h"
#include "battle/core/BattleUnitModel.h"
#include "util/SpineAnimationBaseName.h"
#include "util/SpineEventName.h"

namespace Vantor {

namespace {

constexpr int TrackIndex = 0;

// KnockingBack and NotSet leave the switch and share the knock-back name, as does a value outside
// the enum.
std::string_view BaseAnimationName(BattleUnitStatus status) {
  switch (status) {
    case BattleUnitStatus::Moving:
      return SpineAnimationBaseName::Move;
    case BattleUnitStatus::InAction:
      return SpineAnimationBaseName::Action;
    case BattleUnitStatus::WaitToAct:
      return SpineAnimationBaseName::Wait;
    case BattleUnitStatus::KnockingBack:
    case BattleUnitStatus::NotSet:
      break;
  }
  return SpineAnimationBaseName::KnockBack;
}

}  // namespace

std::string UnitAnimationName(const BattleUnitBaseData& unit) {
  // The status gives the base and the unit's kind the suffix: an enemy in InAction plays
  // "action_r", any other kind of unit "action_l".
  return std::string(BaseAnimationName(unit.UnitStatus)) + (unit.Kind() == BattleUnitKind::Enemy ? "_r" : "_l");
}

// The handlers capture both objects by reference, so model and driver must each stay alive for as
// long as the other can call them. Connecting again replaces the earlier handlers.
void ConnectActionDriver(BattleUnitModel& unitModel, IBattleActionDriver& driver) {
  unitModel.OnSpawnPlayerUnit = [&driver](const auto& unit) { driver.OnSpawnNormalUnit(*unit); };
  unitModel.OnSpawnEnemyUnit = [&driver](const auto& unit) { driver.OnSpawnNormalUnit(*unit); };
  unitModel.OnRemoveUnit = [&driver](BattleUnitBaseData& unit) { driver.OnRemoveUnit(unit); };
  unitModel.OnUpdateUnitData = [&driver](BattleUnitBaseData& unit) { driver.OnUpdateUnitData(unit); };
  unitModel.OnBeginFreezeUnit = [&driver](BattleUnitBaseData& unit) { driver.OnBeginFreezeUnit(unit); };
  unitModel.OnFinishFreezeUnit = [&driver](BattleUnitBaseData& unit) { driver.OnFinishFreezeUnit(unit); };
  driver.SetActionCallbacks([&unitModel](int32_t unitId) { unitModel.ActionByUnit(unitId); },
                            [&unitModel](int32_t unitId) { unitModel.OnFinishActionAnim(unitId); });
}

HeadlessBattleActionDriver::HeadlessBattleActionDriver(SkeletonSource skeletonSource)
    : skeletonSource_(std::move(skeletonSource)) {}

void HeadlessBattleActionDriver::SetActionCallbacks(UnitIdCallback onExecuteAction,
                                                    UnitIdCallback onFinishActionAnim) {
  onExecuteAction_ = std::move(onExecuteAction);
  onFinishActionAnim_ = std::move(onFinishActionAnim);
}

void HeadlessBattleActionDriver::OnSpawnNormalUnit(const BattleUnitBaseData& unit) {
  auto animation = std::make_shared<UnitAnimation>();
  animation->unitId = unit.UnitId;
  // Without a source or skeleton data the unit is still listed, but its state stays null and later
  // calls pass over it.
  if (auto data = skeletonSource_ ? skeletonSource_(unit.SpineId) : nullptr) {
    animation->state = std::make_unique<engine::AnimationState>(std::move(data));
  }
  units_.push_back(std::move(animation));
  // Starts the first animation at once. It must follow push_back, because the update looks the
  // unit up by id in units_.
  OnUpdateUnitData(unit);
}

void HeadlessBattleActionDriver::OnRemoveUnit(const BattleUnitBaseData& unit) {
  std::erase_if(units_, [&](const auto& animation) { return animation->unitId == unit.UnitId; });
}

void HeadlessBattleActionDriver::OnUpdateUnitData(const BattleUnitBaseData& unit) {
  auto animation = Find(unit.UnitId);
  if (!animation || !animation->state) return;
  const std::string name = UnitAnimationName(unit);
  // Updates arrive every frame, so without the name comparison an action would start over each
  // time and never reach its end.
  auto current = animation->state->GetCurrent(TrackIndex);
  // A running animation is never restarted by the same status.
  if (current && current->animation().name == name) return;
  const bool isAction = unit.UnitStatus == BattleUnitStatus::InAction;
  // Waiting and moving repeat until the status changes; an action or a knock-back plays once.
  const bool loop = unit.UnitStatus == BattleUnitStatus::WaitToAct || unit.UnitStatus == BattleUnitStatus::Moving;
  auto entry = animation->state->SetAnimation(TrackIndex, name, loop);
  if (!entry || !isAction) return;
  // The handlers run in later Advance calls, when the unit reference may no longer be valid, so
  // they keep only the id. They are set on this one entry, and the early return above keeps them
  // off animations other than actions.
  const int32_t unitId = unit.UnitId;
  entry->OnEvent([this, unitId](engine::TrackEntry&, const engine::SkeletonEvent& event) {
    if (event.name == SpineEventName::Action && onExecuteAction_) onExecuteAction_(unitId);
  });
  entry->OnComplete([this, unitId](engine::TrackEntry&) {
    if (onFinishActionAnim_) onFinishActionAnim_(unitId);
  });
}

// A time scale of 0 holds the current animation at its pose without replacing it, so its handlers
// stay in place and it goes on from there when the scale returns to 1.
void HeadlessBattleActionDriver::OnBeginFreezeUnit(const BattleUnitBaseData& unit) { SetCurrentTimeScale(unit, 0); }

void HeadlessBattleActionDriver::OnFinishFreezeUnit(const BattleUnitBaseData& unit) { SetCurrentTimeScale(unit, 1); }

void HeadlessBattleActionDriver::Advance(float scaledDeltaTime) {
  // Reports raised by Update can add or remove units, which would invalidate iterators into
  // units_. The copy also shares ownership, so a removed unit's state outlives its own Update, and
  // a unit spawned during the pass is first advanced in the next one. Comparing pointers below,
  // not just ids, also skips an old entry whose id has been taken by a new unit.
  const auto snapshot = units_;
  for (const auto& animation : snapshot) {
    // A unit removed by an earlier unit's report is left out.
    if (animation->state && Find(animation->unitId) == animation) animation->state->Update(scaledDeltaTime);
  }
}

std::string HeadlessBattleActionDriver::CurrentAnimationName(int32_t unitId) const {
  auto animation = Find(unitId);
  auto current = animation && animation->state ? animation->state->GetCurrent(TrackIndex) : nullptr;
  return current ? current->animation().name : std::string();
}

// Returns null for an unknown id. The shared pointer keeps the entry alive for the caller even if
// the unit is removed meanwhile.
std::shared_ptr<HeadlessBattleActionDriver::UnitAnimation> HeadlessBattleActionDriver::Find(int32_t unitId) const {
  auto it = std::find_if(units_.begin(), units_.end(), [&](const auto& animation) { return animation->unitId == unitId; });
  return it == units_.end() ? nullptr : *it;
}

void HeadlessBattleActionDriver::SetCurrentTimeScale(const BattleUnitBaseData& unit, float timeScale) {
  auto animation = Find(unit.UnitId);
  // A unit that is unknown, has no state or plays nothing is left as it is.
  auto current = animation && animation->state ? animation->state->GetCurrent(TrackIndex) : nullptr;
  if (current) current->timeScale = timeScale;
}

}  // namespace Vantor
