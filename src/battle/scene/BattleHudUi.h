#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Image;
class Label;
}  // namespace engine

namespace Vantor {

class BlockMultiTouchButton;

// The fuel counter and its level-up button. Fuel arrives every frame: the texts are set each
// time, the mask and the mark's colour only when the level-up state changes.
class BattleFuelUi : public engine::Component {
 public:
  static constexpr engine::Color UnavailableMarkColor{0.412f, 0.412f, 0.412f, 1};

  engine::Ref<BlockMultiTouchButton> FuelLevelUpButton;
  engine::Ref<engine::Label> _currentFuelLevelText;
  engine::Ref<engine::Label> _requiredFuelForNextText;
  engine::Ref<engine::Label> _currentFuelText;
  engine::Ref<engine::Label> _markText;
  engine::Ref<engine::GameObject> _unavailableMask;

  void Init(int32_t fuelLevel) { OnUpdateFuelLevel(fuelLevel); }
  // Whole fuel units.
  void OnUpdateFuel(int32_t currentFuel, int32_t fuelMax);
  // At the fuel table's highest level there is no next level to buy.
  void OnUpdateFuelLevel(int32_t currentLevel);

  int32_t DisplayedRequiredFuel() const { return _displayedRequiredFuel; }
  int32_t DisplayedCurrentFuel() const { return _displayedCurrentFuel; }
  bool IsLevelMax() const { return _isLevelMax; }
  std::optional<bool> IsLevelUpAvailable() const { return _isLevelUpAvailable; }

 private:
  void UpdateLevelUpState();

  int32_t _displayedRequiredFuel = 0;
  int32_t _displayedCurrentFuel = 0;
  bool _isLevelMax = false;
  std::optional<bool> _isLevelUpAvailable;
};

// The leader-skill button with its cooldown; its press goes to the leader-skill model, which
// refuses a skill that cools down or is missing.
class BattleLeaderSkillUi : public engine::Component {
 public:
  engine::Ref<BlockMultiTouchButton> Button;
  engine::Ref<engine::Image> _markImage;
  engine::Ref<engine::Image> _cooldownMask;

  void Init() {}
  // The remaining part of the cooldown: 1 just after use, 0 when ready.
  void UpdateCooldown(float remainCooldownRate);

  std::optional<bool> IsAvailable() const { return _isAvailable; }

 private:
  std::optional<bool> _isAvailable;
};

// The tutorial's guide marks over the first card and the leader-skill button. They move in
// unscaled time, so they go on while the tutorial holds the battle's time still.
class BattleTutorialUi : public engine::Component {
 public:
  static constexpr float GuideImageMoveDistance = 50;
  static constexpr float GuideAnimDuration = 0.5f;

  engine::Ref<engine::Image> _cardTutorialGuideImage;
  engine::Ref<engine::Image> _leaderSkillGuideImage;

  void Init();
};

}  // namespace Vantor
