/*
 * Evaluates the curves listed in All at sample points. The checks go from general to specific:
 * first the end values and clamping shared by the whole list, then single values worked out by
 * hand, then the mirror symmetry of the in-out curves, and last the steady rise of the curves that
 * do not overshoot. The tests share just the constant list, so they may run in any order.
 */
#include <gtest/gtest.h>

#include "engine/tween/Ease.h"

namespace engine {
namespace {

// A curve missing from this list skips the end-value and clamping checks below.
constexpr Ease All[] = {
    Ease::Linear,    Ease::InSine,     Ease::OutSine,     Ease::InOutSine,    Ease::InQuad,    Ease::OutQuad,
    Ease::InOutQuad, Ease::InCubic,    Ease::OutCubic,    Ease::InOutCubic,   Ease::InQuart,   Ease::OutQuart,
    Ease::InOutQuart, Ease::InQuint,   Ease::OutQuint,    Ease::InOutQuint,   Ease::InExpo,    Ease::OutExpo,
    Ease::InOutExpo, Ease::InCirc,     Ease::OutCirc,     Ease::InOutCirc,    Ease::InBack,    Ease::OutBack,
    Ease::InOutBack, Ease::InElastic,  Ease::OutElastic,  Ease::InOutElastic, Ease::InBounce,  Ease::OutBounce,
    Ease::InOutBounce,
};

TEST(Ease, EveryCurveStartsAtZeroEndsAtOneAndClamps) {
  for (Ease e : All) {
    EXPECT_EQ(Evaluate(e, 0), 0.0f) << static_cast<int>(e);
    EXPECT_EQ(Evaluate(e, 1), 1.0f) << static_cast<int>(e);
    // Input outside 0 to 1 is clamped before it can reach a formula, so -3 gives exactly 0 and 7
    // gives exactly 1.
    EXPECT_EQ(Evaluate(e, -3), 0.0f) << static_cast<int>(e);
    EXPECT_EQ(Evaluate(e, 7), 1.0f) << static_cast<int>(e);
    // Near the ends the curves approach their end values (no jump; the circle is steepest).
    EXPECT_NEAR(Evaluate(e, 1e-4f), 0.0f, 0.02f) << static_cast<int>(e);
    // The bound has to leave room for the circle: InCirc at 1 - 1e-4 is about 1 - sqrt(2e-4) =
    // 0.986, which is 0.014 short of 1.
    EXPECT_NEAR(Evaluate(e, 1 - 1e-4f), 1.0f, 0.02f) << static_cast<int>(e);
  }
}

TEST(Ease, KnownValues) {
  struct Case {
    Ease ease;
    float t, value;
  } cases[] = {
      {Ease::Linear, 0.3f, 0.3f},         {Ease::InSine, 0.5f, 0.2928932f},   {Ease::OutSine, 0.5f, 0.7071068f},
      {Ease::InOutSine, 0.25f, 0.1464466f}, {Ease::InQuad, 0.5f, 0.25f},       {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f},   {Ease::InCubic, 0.5f, 0.125f},      {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InOutCubic, 0.25f, 0.0625f}, {Ease::InQuart, 0.5f, 0.0625f},     {Ease::InQuint, 0.5f, 0.03125f},
      {Ease::InExpo, 0.5f, 0.03125f},     {Ease::OutExpo, 0.5f, 0.96875f},    {Ease::InCirc, 0.6f, 0.2f},
      {Ease::InBack, 0.5f, -0.0876975f},  {Ease::OutBack, 0.5f, 1.0876975f},  {Ease::OutBounce, 0.5f, 0.765625f},
      {Ease::InBounce, 0.5f, 0.234375f},  {Ease::OutBounce, 0.2f, 0.3025f},
  };
  // The values follow from the formulas, for example InCirc at 0.6 is 1 - sqrt(1 - 0.36) = 0.2,
  // and InBounce at 0.5 is 1 - 0.765625 = 0.234375.
  for (const auto& c : cases)
    EXPECT_NEAR(Evaluate(c.ease, c.t), c.value, 1e-5f) << static_cast<int>(c.ease) << " at " << c.t;
}

// Turning the graph half a turn about (0.5, 0.5) must give the same graph: InOutQuad is 0.125 at
// 0.25, so it must be 0.875 at 0.75.
TEST(Ease, InOutCurvesArePointSymmetric) {
  for (Ease e : {Ease::InOutSine, Ease::InOutQuad, Ease::InOutCubic, Ease::InOutQuart, Ease::InOutQuint,
                 Ease::InOutExpo, Ease::InOutCirc, Ease::InOutBack, Ease::InOutElastic, Ease::InOutBounce})
    for (float t : {0.1f, 0.3f, 0.45f})
      EXPECT_NEAR(Evaluate(e, t), 1 - Evaluate(e, 1 - t), 1e-5f) << static_cast<int>(e) << " at " << t;
}

// Back curves cannot be in this list, since they leave the 0 to 1 range: InBack is about -0.088 at
// 0.5.
TEST(Ease, PowerAndSineCurvesRiseSteadily) {
  for (Ease e : {Ease::InSine, Ease::OutSine, Ease::InOutSine, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad,
                 Ease::InCubic, Ease::OutCubic, Ease::InOutCubic}) {
    float last = 0;
    for (int i = 1; i <= 100; ++i) {
      float v = Evaluate(e, i / 100.0f);
      EXPECT_GE(v, last) << static_cast<int>(e) << " at " << i;
      last = v;
    }
  }
}

}  // namespace
}  // namespace engine
