#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Material.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace Vantor {

// A tab of a row of tabs, drawn with the base and frame of its place in the row.
class HighlightableTabWithIndex : public engine::Component {
 public:
  enum class IndexCategory { First = 0, Middle = 1, Last = 2 };

  static constexpr engine::Color FocusedBaseColor = engine::Color::FromBytes(228, 114, 47);
  static constexpr engine::Color UnfocusedBaseColor = engine::Color::FromBytes(145, 145, 145);
  static constexpr engine::Color FocusedTextColor = engine::Color::FromBytes(67, 30, 10);
  static constexpr engine::Color UnfocusedTextColor = engine::Color::White();

  engine::Ref<engine::Image> _firstBaseImage;
  engine::Ref<engine::Image> _firstFrameImage;
  engine::Ref<engine::Image> _middleBaseImage;
  engine::Ref<engine::Image> _middleFrameImage;
  engine::Ref<engine::Image> _lastBaseImage;
  engine::Ref<engine::Image> _lastFrameImage;
  engine::Ref<engine::Label> _text;
  engine::MaterialPtr _textFocusedMaterial;
  engine::MaterialPtr _textUnfocusedMaterial;

  // Shows only the pair of that place, which becomes the displayed pair; any other value
  // shows none and keeps the last pair as the displayed one.
  void Init(IndexCategory category);
  // The displayed frame shows exactly when focused; the text and the displayed base switch
  // between the focused and unfocused looks.
  void SetFocus(bool isFocused);

 private:
  engine::Ref<engine::Image> _displayedBaseImage;
  engine::Ref<engine::Image> _displayedFrameImage;
};

}  // namespace Vantor
