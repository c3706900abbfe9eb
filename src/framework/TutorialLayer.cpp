/*
 * Darkens the screen around a target by placing four covers along its edges, with a moving pointer
 * beside it. SetHighlight converts the target's rectangle to the highlight root's space, places
 * the covers and passes the rectangle between them to SetGuidePosition, which turns, mirrors,
 * places and animates the pointer. The root, covers and pointer must be set before SetHighlight;
 * Hide and SetCoverAlpha skip missing ones.
 */
#include "framework/TutorialLayer.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Vantor {

using engine::Rect;
using engine::Vector2;
using engine::Vector3;

namespace {
void PlaceAt(engine::Image& image, Vector2 localPosition) {
  image.transform().SetLocalPosition({localPosition.x, localPosition.y, 0});
}
Vector2 LocalOf(const engine::Image& image) {
  Vector3 p = image.transform().localPosition();
  return {p.x, p.y};
}
}  // namespace

void TutorialLayer::SetHighlight(const engine::RectTransform& target, GuidePosition guidePosition, float coverAlpha) {
  engine::CanvasGroup& root = *_highlightRoot;
  engine::RectTransform& rootTransform = root.transform();
  root.gameObject().SetActive(true);
  rootTransform.SetPosition(target.position());

  // The rectangle is relative to the target's pivot, where the root now stands, so only the scales
  // differ. A target 200 wide with a centred pivot, at scale 1 against a root at 0.5, gives sx =
  // 2, x = -200 and w = 400.
  const Rect r = target.rect();
  const Vector3 targetScale = target.lossyScale();
  const Vector3 rootScale = rootTransform.lossyScale();
  const float sx = targetScale.x / rootScale.x;
  const float sy = targetScale.y / rootScale.y;
  const float x = r.xMin() * sx;
  const float w = r.width * sx;
  const float y = r.yMin() * sy;
  const float h = r.height * sy;

  PlaceAt(*_bottomCover, {x + w / 2, y});
  PlaceAt(*_topCover, {x + w / 2, y + h});
  PlaceAt(*_leftCover, {x, y + h / 2});
  // Axis 1 is the height. The side covers are just as tall as the target, ending at its top and
  // bottom edges, since overlapping translucent covers would darken twice.
  _leftCover->transform().SetSizeWithCurrentAnchors(1, h);
  PlaceAt(*_rightCover, {x + w, y + h / 2});
  _rightCover->transform().SetSizeWithCurrentAnchors(1, h);
  SetCoverAlpha(coverAlpha);

  const Vector2 left = LocalOf(*_leftCover);
  const Vector2 right = LocalOf(*_rightCover);
  const Vector2 bottom = LocalOf(*_bottomCover);
  const Vector2 top = LocalOf(*_topCover);
  SetGuidePosition(guidePosition, Rect(left.x, bottom.y, right.x - left.x, top.y - bottom.y));

  // An earlier fade still running would keep writing alpha alongside the new one.
  engine::Tweens::Kill(root);
  root.alpha = 0;
  engine::Tweens::Fade(root, 1, FadeDuration);
}

void TutorialLayer::Hide() {
  if (!_highlightRoot) return;
  engine::Tweens::Kill(*_highlightRoot);
  _highlightRoot->gameObject().SetActive(false);
  if (_guideImage) _guideImage->gameObject().SetActive(false);
}

// Changes only the alpha, so each cover keeps its own colour.
void TutorialLayer::SetCoverAlpha(float alpha) {
  for (engine::Image* cover : {_bottomCover.Get(), _topCover.Get(), _leftCover.Get(), _rightCover.Get()})
    if (cover) cover->color.a = alpha;
}

void TutorialLayer::SetGuidePosition(GuidePosition guidePosition, Rect edgeLocalRect) {
  engine::GameObject& guide = _guideImage->gameObject();
  if (guidePosition == GuidePosition::None) {
    guide.SetActive(false);
    return;
  }
  guide.SetActive(true);
  engine::RectTransform& t = guide.transform();
  t.localRotation = GetGuideImageAngle(guidePosition);
  const Vector2 scale = GetGuideImageScale(guidePosition);
  t.localScale = {scale.x, scale.y, 1};
  const Vector2 at = CalcGuideImagePosition(edgeLocalRect, guidePosition);
  // The animation moves relative to where the pointer stands when it starts, so the pointer must
  // be placed before SetGuideAnimation runs.
  t.SetLocalPosition({at.x, at.y, 0});
  SetGuideAnimation(guidePosition);
}

// For a rectangle at (-100, -50) sized 200 by 100, Bottom gives (0, -200) and Right gives (250,
// 0); None falls through to the centre.
Vector2 TutorialLayer::CalcGuideImagePosition(Rect rect, GuidePosition guidePosition) {
  constexpr float d = GuideImageDistanceFromEdge;
  switch (guidePosition) {
    case GuidePosition::Bottom:
      return {rect.x + rect.width / 2, rect.y - d};
    case GuidePosition::Top:
      return {rect.x + rect.width / 2, rect.y + rect.height + d};
    case GuidePosition::Left:
      return {rect.x - d, rect.y + rect.height / 2};
    case GuidePosition::Right:
      return {rect.x + rect.width + d, rect.y + rect.height / 2};
    case GuidePosition::None:
      break;
  }
  return rect.center();
}

// In degrees. The angles, with the mirroring at Left, fit a picture that points left: 270 turns it
// up towards a target above it, 90 down towards one below.
float TutorialLayer::GetGuideImageAngle(GuidePosition guidePosition) {
  switch (guidePosition) {
    case GuidePosition::Bottom:
      return 270;
    case GuidePosition::Top:
      return 90;
    default:
      return 0;
  }
}

Vector2 TutorialLayer::GetGuideImageScale(GuidePosition guidePosition) {
  return guidePosition == GuidePosition::Left ? Vector2{-1, 1} : Vector2{1, 1};
}

// Moves the pointer 50 units further from the target and back, half a second each way, without
// end. The previous loop is killed first, or two would drive the same transform; with None no new
// one starts.
void TutorialLayer::SetGuideAnimation(GuidePosition guidePosition) {
  engine::RectTransform& t = _guideImage->transform();
  engine::Tweens::Kill(t);
  Vector3 away{0, 0, 0};
  switch (guidePosition) {
    case GuidePosition::Bottom:
      away.y = -GuideImageMoveDistance;
      break;
    case GuidePosition::Top:
      away.y = GuideImageMoveDistance;
      break;
    case GuidePosition::Left:
      away.x = -GuideImageMoveDistance;
      break;
    case GuidePosition::Right:
      away.x = GuideImageMoveDistance;
      break;
    case GuidePosition::None:
      return;
  }
  engine::Tweens::LocalMove(t, away, GuideAnimDuration)
      ->SetRelative()
      .SetEase(engine::Ease::InOutSine)
      .SetLoops(-1, engine::LoopType::Yoyo);
}

}  // namespace Vantor
