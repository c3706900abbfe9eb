#pragma once

#include <string>
#include <string_view>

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

class Image : public Graphic {
 public:
  enum class Type { Simple, Sliced, Tiled, Filled };
  SpritePtr sprite;
  Type type = Type::Simple;
  float fillAmount = 1;
  bool preserveAspect = false;

  // Sizes the rectangle to the sprite's pixel size.
  void SetNativeSize();
};

// UTF-8 text with rich-text tags (<color=#RRGGBB>, <size=N>, <b>, <i>, <sprite name=X>). Between
// <noparse> and </noparse> the text is shown as written, tags included.
class Label : public Graphic {
 public:
  std::string text;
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
