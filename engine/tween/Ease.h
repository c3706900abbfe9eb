#pragma once

namespace engine {

// The usual easing curves. Each maps progress 0..1 to 0..1 (Back and Elastic overshoot
// in between) and is exactly 0 at 0 and 1 at 1.
enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};

// Progress t (clamped to 0..1) through the curve.
float Evaluate(Ease ease, float t);

}  // namespace engine
