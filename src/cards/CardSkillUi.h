#pragma once

#include <array>
#include <cstdint>

#include "data/CardParameterData.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine

namespace Vantor {

class ToggleableObject;

// One skill of a card: its name, its effects at the card's skill level, and while it is locked
// the rank that unlocks it. A skill that the card lacks, or that no rank unlocks, is not shown.
class CardSkillInfo : public engine::Component {
 public:
  engine::Ref<engine::Label> _nameText;
  engine::Ref<engine::Label> _descText;
  engine::Ref<engine::Label> _lockedText;
  engine::Ref<ToggleableObject> _toggleableBaseImage;

  // skillNumber counts from 1. A value missing at the skill level counts as 0, except a limit:
  // a limit list has all five levels, and a skill level outside 1..5 throws std::out_of_range.
  void UpdateView(int32_t cardId, int32_t skillNumber, int32_t skillLevel, bool isUnlocked);
};

// The three skill rows of a card.
class CardSkillUi : public engine::Component {
 public:
  static constexpr int InfoListSize = 3;

  std::array<engine::Ref<CardSkillInfo>, InfoListSize> _skillInfoList;

  void UpdateView(const CardParameterData& parameterData);
};

// The leader skill's effects at a level.
class CardLeaderSkillUi : public engine::Component {
 public:
  engine::Ref<engine::Label> _descText;

  void UpdateView(int32_t cardId, int32_t leaderSkillLevel);
};

engine::GameObject& BuildCardSkillInfo(engine::GameObject& parent);
engine::GameObject& BuildCardSkillUi(engine::GameObject& parent);
engine::GameObject& BuildCardLeaderSkillUi(engine::GameObject& parent);

}  // namespace Vantor
