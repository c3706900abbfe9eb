/*
 * Sets a graphic's alpha, and sizes an image to a target box by setting one side with the aspect
 * kept.
 */
#include "util/ImageUtil.h"

#include "engine/ui/RectTransform.h"
#include "util/RectTransformUtil.h"

namespace Vantor {

void ImageUtil::SetAlpha(engine::Graphic& graphic, float alpha) { graphic.color.a = alpha; }

void ImageUtil::FitToSpecifiedSize(engine::Image& image, float targetWidth, float targetHeight) {
  image.preserveAspect = true;
  image.SetNativeSize();
  engine::Vector2 native = image.sprite ? image.sprite->size : image.transform().size();
  // Compares aspect ratios without dividing: a 200x100 sprite for 100x100 gives 20000 >= 10000, so
  // the width is set.
  if (targetHeight * native.x >= targetWidth * native.y) {
    RectTransformUtil::SetWidth(image.transform(), targetWidth);
  } else {
    RectTransformUtil::SetHeight(image.transform(), targetHeight);
  }
}

void ImageUtil::FitToSpecifiedRect(engine::Image& image, const engine::Rect& target) {
  FitToSpecifiedSize(image, target.width, target.height);
}

}  // namespace Vantor
