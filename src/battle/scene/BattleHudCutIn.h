#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Sprite.h"

namespace engine {
class Image;
class Label;
class RectTransform;
class TimelinePlayer;
}  // namespace engine

namespace Vantor {

// The cut-in of an invoked leader skill: the leader's full picture placed as its card record
// says, the unit-type base and the skill's text, over a timeline. It runs while the battle's
// time stands still, so it ends in unscaled time.
class BattleLeaderSkillCutIn : public engine::Component {
 public:
  static constexpr float FullCardRootDefaultX = 3.0f;
  static constexpr float FullCardImageDefaultY = -3.120332f;
  static constexpr float FullCardImageDefaultScale = 0.01f;

  engine::Ref<engine::TimelinePlayer> _timeLine;
  engine::Ref<engine::RectTransform> _fullCardImageRoot;
  engine::Ref<engine::Image> _fullCardImage;
  engine::Ref<engine::Image> _unitTypeBaseImage;
  // By unit type 1..5.
  std::vector<engine::SpritePtr> _unitTypeBaseSpriteList;
  engine::Ref<engine::Label> _effectText;

  // Hides itself and runs onFinish after the timeline's length at playSpeed; neither happens
  // once the cut-in's object is gone.
  void Play(int32_t cardId, int32_t leaderSkillLevel, float playSpeed, std::function<void()> onFinish);
};

// The warning of a wave that begins with a forced knock-back. The battle goes on meanwhile.
class BattleStrongEnemyCutIn : public engine::Component {
 public:
  engine::Ref<engine::TimelinePlayer> _timeLine;

  void Play(float playSpeed);
};

}  // namespace Vantor
