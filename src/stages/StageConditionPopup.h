#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "framework/PopupBase.h"
#include "records/CardTypes.h"

namespace engine {
class GameObject;
class Image;
class Label;
}  // namespace engine

namespace Vantor {

// One entry condition of a stage: its text, and whether the deck meets it (none: not evaluated).
class StageRequiredConditionTextUi : public engine::Component {
 public:
  static constexpr engine::Color UnsatisfiedColor{1, 0, 0, 1};
  static constexpr engine::Color DefaultColor{0, 0, 0, 1};

  engine::Ref<engine::Label> _text;
  engine::Ref<engine::GameObject> _satisfiedIcon;
  engine::Ref<engine::GameObject> _notSatisfiedIcon;

  void Init(int32_t requiredType, int32_t conditionType, int32_t requiredValue, std::optional<bool> isSatisfied);
};

// A stage's entry conditions and effects: information only, or the confirmation before a start
// (with the deck's cards), whose OK is enabled only while every condition is met.
class StageConditionPopup : public PopupBase {
 public:
  engine::Ref<engine::Label> _titleText;
  engine::Ref<engine::GameObject> _noConditionText;
  engine::Ref<engine::GameObject> _notSatisfiedText;
  std::vector<engine::Ref<StageRequiredConditionTextUi>> _conditionRows;
  engine::Ref<engine::GameObject> _noEffectText;
  std::vector<engine::Ref<engine::Label>> _effectTexts;

  // No action, or an action without cards: information. The cards are the deck's members.
  void Init(int32_t stageId, std::function<void()> onOkCallback, std::optional<std::vector<int32_t>> targetCardIdList);

  // Whether each condition of the stage is met by the cards, in the stage's order; every
  // condition counts, also those beyond the rows the popup shows.
  static std::vector<bool> EvaluateConditions(int32_t stageId, std::span<const int32_t> targetCardIdList);
};

// Places the popup in front of the top scene.
StageConditionPopup& OpenStageConditionPopup(int32_t stageId, std::function<void()> onOkCallback,
                                             std::optional<std::vector<int32_t>> targetCardIdList);
engine::GameObject& BuildStageConditionPopup(engine::GameObject& parent);

}  // namespace Vantor
