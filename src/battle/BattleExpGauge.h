#pragma once

#include <functional>
#include <vector>

#include "engine/tween/Sequence.h"

namespace engine {
class CanvasGroup;
class Image;
class Object;
}  // namespace engine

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
