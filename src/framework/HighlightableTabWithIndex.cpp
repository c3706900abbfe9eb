/*
 * Draws a tab for its place in a row and switches its focused look. Init picks the base and frame
 * that SetFocus then works on, so it has to run first; before that, SetFocus can change only the
 * text.
 */
#include "framework/HighlightableTabWithIndex.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

namespace Vantor {
namespace {
// An unassigned image is skipped.
void Show(const engine::Ref<engine::Image>& image, bool visible) {
  if (engine::Image* i = image.Get()) i->gameObject().SetActive(visible);
}
}  // namespace

// This shows the chosen frame whatever the focus and sets no colours, so SetFocus should follow to
// bring the look in line.
void HighlightableTabWithIndex::Init(IndexCategory category) {
  bool first = category == IndexCategory::First;
  bool middle = category == IndexCategory::Middle;
  bool last = category == IndexCategory::Last;
  Show(_firstBaseImage, first);
  Show(_firstFrameImage, first);
  Show(_middleBaseImage, middle);
  Show(_middleFrameImage, middle);
  Show(_lastBaseImage, last);
  Show(_lastFrameImage, last);
  _displayedBaseImage = first ? _firstBaseImage : middle ? _middleBaseImage : _lastBaseImage;
  _displayedFrameImage = first ? _firstFrameImage : middle ? _middleFrameImage : _lastFrameImage;
}

void HighlightableTabWithIndex::SetFocus(bool isFocused) {
  Show(_displayedFrameImage, isFocused);
  if (engine::Label* text = _text.Get()) {
    text->material = isFocused ? _textFocusedMaterial : _textUnfocusedMaterial;
    text->color = isFocused ? FocusedTextColor : UnfocusedTextColor;
  }
  if (engine::Image* base = _displayedBaseImage.Get()) base->color = isFocused ? FocusedBaseColor : UnfocusedBaseColor;
}

}  // namespace Vantor
