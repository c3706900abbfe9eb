#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "battle/core/BattleCardModel.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Sequence.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class Label;
}  // namespace engine

namespace Vantor {
class SmallCardIconUi;
}

namespace Vantor::BattleExpGauge {

// One stretch of an experience gauge: the fill runs from one rate to another, with a level-up
// flash beside it when the stretch begins a new level.
struct Leg {
  float from = 0;
  float to = 0;
  float duration = 0;
  bool withLevelUp = false;

  bool operator==(const Leg&) const = default;
};

// The stretches from the fill at the start through the levels gained to the rate after, at
// fillSpeed gauges a second: to the end of the gauge, then once more from empty per level
// gained, the last one stopping at the rate after. Without a level gained (or fewer than none)
// one stretch to the rate after.
std::vector<Leg> Legs(float startFill, int levelUpCount, float rateAfter, float fillSpeed);

// Where the level-up flash eases: over the flash as a whole, or on each of its two fades.
enum class FlashEase { Whole, EachFade };

// The flash: the effect fades in over 0.07 s, the level rises (onLevelUp), a second later it
// fades out over 0.14 s. Without an effect the level still rises on time.
engine::SequencePtr CreateLevelUpEffectSequence(engine::CanvasGroup* levelUpEffect, FlashEase ease,
                                                std::function<void()> onLevelUp);

// The whole gauge animation as one sequence linked to link's object: each leg's fill, joined by
// a flash where the leg begins a level.
engine::SequencePtr CreateSequence(engine::Image& gauge, engine::CanvasGroup* levelUpEffect, const std::vector<Leg>& legs,
                                   FlashEase ease, const std::function<void()>& onLevelUp, const engine::Object& link);

}  // namespace Vantor::BattleExpGauge

namespace Vantor {

// One deck card's level and experience gauge after a battle or a skip: the gauge fills from the
// rate before through each level gained, the level text rising at each flash.
class BattleExpCharaUi : public engine::Component {
 public:
  static constexpr float ExpGaugeFillSpeed = 0.5f;

  engine::Ref<SmallCardIconUi> _cardIconUi;
  engine::Ref<engine::Label> _levelText;
  engine::Ref<engine::GameObject> _expGaugeRoot;
  engine::Ref<engine::Image> _expGaugeImage;
  engine::Ref<engine::CanvasGroup> _levelUpEffect;

  // Only with a status.
  void ShowExpGauge();
  // Nothing without a status. Dies with the widget.
  void PlayExpAnimation();

  const std::optional<BattleWinCharaStatus>& CharaStatus() const { return _charaStatus; }
  int32_t DisplayedLevel() const { return _displayedLevel; }

 protected:
  explicit BattleExpCharaUi(BattleExpGauge::FlashEase ease) : _ease(ease) {}
  // The gauge hidden; an empty slot without level text, else the card, its level before and
  // the gauge at the rate before.
  void InitStatus(const std::optional<BattleWinCharaStatus>& status);

 private:
  void RefreshLevelText();

  BattleExpGauge::FlashEase _ease;
  std::optional<BattleWinCharaStatus> _charaStatus;
  int32_t _displayedLevel = 0;
  int32_t _levelUpCount = 0;
};

}  // namespace Vantor
