#pragma once

#include "engine/core/Math.h"
#include "engine/ui/Graphic.h"

namespace Vantor {

class ImageUtil {
 public:
  // Keeps red, green and blue.
  static void SetAlpha(engine::Graphic& graphic, float alpha);
  // Native size with the aspect kept, then the side that reaches the target first set to it:
  // the width when the sprite is at least as wide (for its height) as the target, else the
  // height. The other side stays native.
  static void FitToSpecifiedSize(engine::Image& image, float targetWidth, float targetHeight);
  static void FitToSpecifiedRect(engine::Image& image, const engine::Rect& target);
};

}  // namespace Vantor
