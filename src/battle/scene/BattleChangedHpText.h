#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine

namespace Vantor {

enum class BattleChangedHpType { NormalDamage = 0, CriticalDamage = 1, Recover = 2 };

// One floating number over a unit: it rises, stays a moment and is gone.
class BattleChangedHpText : public engine::Component {
 public:
  static constexpr float MoveDuration = 0.5f;
  static constexpr float KeepDuration = 0.5f;
  static constexpr float MoveDistance = 183;
  static constexpr float LineHeight = 45;
  static constexpr int StackedCount = 5;
  static constexpr float NormalFontSize = 45;
  static constexpr float CriticalFontSize = 60;
  static constexpr engine::Color DamageColor = engine::Color::FromBytes(255, 0, 0);
  static constexpr engine::Color RecoveredColor = engine::Color::FromBytes(0, 255, 198);

  engine::Ref<engine::Label> _animatingText;
  engine::Ref<engine::GameObject> _criticalText;

  // count: the numbers already shown over the unit; every fifth stands on the same line.
  void Show(BattleChangedHpType changedHpType, int32_t value, engine::Vector3 skeletonScale, int count);
};

}  // namespace Vantor
