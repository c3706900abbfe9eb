#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class CanvasGroup;
class Image;
class RectTransform;
}  // namespace engine

namespace Vantor {

// The tutorial's highlight on the overlay: four covers darken everything around one target
// rectangle and a pointer beside it moves back and forth.
class TutorialLayer : public engine::Component {
 public:
  // Where the pointer stands relative to the target.
  enum class GuidePosition : int32_t {
    None = 0,
    Bottom = 1,
    Top = 2,
    Left = 3,
    Right = 4,
  };
  static constexpr float GuideImageDistanceFromEdge = 150;
  static constexpr float GuideImageMoveDistance = 50;
  static constexpr float GuideAnimDuration = 0.5f;
  static constexpr float FadeDuration = 0.3f;

  // Set by the overlay's builder. The covers' sizes and pivots make each reach from its edge of
  // the target to the screen's edge.
  engine::Ref<engine::CanvasGroup> _highlightRoot;
  engine::Ref<engine::Image> _bottomCover;
  engine::Ref<engine::Image> _topCover;
  engine::Ref<engine::Image> _leftCover;
  engine::Ref<engine::Image> _rightCover;
  engine::Ref<engine::Image> _guideImage;

  void SetHighlight(const engine::RectTransform& target, GuidePosition guidePosition, float coverAlpha);
  void Hide();
  void SetCoverAlpha(float alpha);
  // edgeLocalRect: the target's rectangle in the highlight root's space.
  void SetGuidePosition(GuidePosition guidePosition, engine::Rect edgeLocalRect);
  static engine::Vector2 CalcGuideImagePosition(engine::Rect rect, GuidePosition guidePosition);
  static float GetGuideImageAngle(GuidePosition guidePosition);
  static engine::Vector2 GetGuideImageScale(GuidePosition guidePosition);
  void SetGuideAnimation(GuidePosition guidePosition);
};

}  // namespace Vantor
