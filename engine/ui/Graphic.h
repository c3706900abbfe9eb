#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Material.h"
#include "engine/ui/Sprite.h"

namespace engine {

// Something drawn on a canvas; the targets of pointer raycasts.
class Graphic : public Component {
 public:
  Graphic() { AddRole(kGraphicRole); }
  Color color = Color::White();
  MaterialPtr material;  // null: the default
  bool raycastTarget = true;

  // Whether a pointer at this screen point may hit it (the rectangle test is the raycaster's).
  virtual bool IsRaycastLocationValid(Vector2 /*screenPoint*/) const { return true; }
};

// A sprite, or without one a plain rectangle of its colour.
class Image : public Graphic {
 public:
  Image() { AddRole(kImageRole); }
  enum class Type { Simple, Sliced, Tiled, Filled };
  // Filled: how the shown part grows with fillAmount, and from where (fillOrigin counts the
  // origins of the method: Horizontal left, right; Vertical bottom, top; Radial90 bottom-left,
  // top-left, top-right, bottom-right; Radial180 bottom, left, top, right; Radial360 bottom,
  // right, top, left), clockwise or not.
  enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
  SpritePtr sprite;
  Type type = Type::Simple;
  float fillAmount = 1;
  FillMethod fillMethod = FillMethod::Radial360;
  int fillOrigin = 0;
  bool fillClockwise = true;
  // Sliced and Tiled: whether the middle is drawn.
  bool fillCenter = true;
  // Sliced and Tiled: sprite pixels per unit of the border and the tiles (2 draws them half as
  // large).
  float pixelsPerUnitMultiplier = 1;
  bool preserveAspect = false;

  // Sizes the rectangle to the sprite's pixel size.
  void SetNativeSize();
};

// UTF-8 text with rich-text tags (<color=#RRGGBB>, <size=N>, <b>, <i>, <sprite name=X>). Between
// <noparse> and </noparse> the text is shown as written, tags included.
class Label : public Graphic {
 public:
  // Dark grey: text that a screen left uncoloured reads on the light panels most screens use.
  static constexpr Color kDefaultColor = Color::FromBytes(50, 50, 50);
  Label() {
    AddRole(kLabelRole);
    color = kDefaultColor;
  }
  std::string text;
  // What <sprite index=N> and <sprite name=X> show, at the size of the text around them.
  std::vector<SpritePtr> inlineSprites;
  float fontSize = 32;
  bool richText = true;
  bool wrap = true;
  enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
  Alignment alignment = Alignment::Center;
  // Corner colours of the glyphs, multiplied with color, while enableVertexGradient is on.
  struct VertexGradient {
    Color topLeft = Color::White();
    Color topRight = Color::White();
    Color bottomLeft = Color::White();
    Color bottomRight = Color::White();
  };
  bool enableVertexGradient = false;
  VertexGradient colorGradient;

  void SetText(std::string value) { text = std::move(value); }
  // The text without its rich-text tags.
  std::string GetParsedText() const;
};

// Strips rich-text tags from text; unknown tags and the content of no-parse spans are kept as
// written.
std::string StripRichText(const std::string& text);
// A no-parse span that a rich-text label shows as the text itself, whatever markup it holds.
std::string NoParse(std::string_view text);

}  // namespace engine
