#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine {

// What a label asks of the text system.
struct TextSpec {
  std::string_view text;
  bool richText = true;
  float fontSize = 32;
  bool wrap = true;
  Label::Alignment alignment = Label::Alignment::Center;
  Vector2 rectSize;      // in the label's units
  float pixelScale = 1;  // screen pixels per label unit: glyphs are drawn at their final size
  const std::vector<SpritePtr>* sprites = nullptr;
};

// One rectangle of laid-out text, in label units from the rectangle's top left, y down.
struct TextQuad {
  enum class Kind { Glyph, Sprite, Solid };  // Solid: an underline, a strike or a highlight
  Kind kind = Kind::Glyph;
  Rect box;
  Rect uv;                       // Glyph: in the atlas page, 0 to 1
  int page = 0;                  // Glyph
  const Sprite* sprite = nullptr;  // Sprite; null: the label has no such sprite (nothing drawn)
  std::optional<Color> color;    // none: the label's colour
};

struct TextLayout {
  std::vector<TextQuad> quads;
  // Characters the font has no glyph for, each once, in the order met.
  std::vector<char32_t> missingGlyphs;
  // Inline sprites the label does not have ("#3" for an index).
  std::vector<std::string> missingSprites;
  // The text needs more room than the rectangle gives (taller, or a line wider than it).
  bool overflows = false;
  Vector2 size;  // of the laid-out text, in label units
  uint32_t atlasGeneration = 0;
  bool noFont = false;  // no usable font: nothing is drawn
};

// Where fonts come from: fontconfig finds a face that covers Latin and Japanese ("Noto Sans CJK
// JP", else any sans-serif face for Japanese), and its bold face. VANTOR_FONT overrides it with a
// font file's path or a fontconfig pattern ("IPAGothic", "Noto Sans CJK JP:style=Medium").
struct FontFiles {
  std::string regular;
  int regularIndex = 0;
  std::string bold;  // empty: bold is drawn by thickening the regular face
  int boldIndex = 0;
  static FontFiles Find();
};

// Shapes with HarfBuzz and draws glyphs with FreeType into a glyph atlas. One for the process
// (Shared) serves every renderer; a font that cannot be read is reported once and its text
// draws nothing.
class TextEngine {
 public:
  // Larger font files are refused before they are read.
  static constexpr uint64_t kMaxFontBytes = uint64_t{64} << 20;

  explicit TextEngine(const FontFiles& files);
  ~TextEngine();
  TextEngine(const TextEngine&) = delete;
  TextEngine& operator=(const TextEngine&) = delete;

  static TextEngine& Shared();

  bool HasFont() const;
  TextLayout Layout(const TextSpec& spec);
  // The ink of a short text in one style at a pixel size onto bitmap (placeholder art):
  // centred on (x, y), in colour.
  void Paint(Bitmap& bitmap, std::string_view text, float pixelSize, Vector2 center, const uint8_t rgba[4]);
  // The advance of that text at a pixel size; 0 without a font.
  float Measure(std::string_view text, float pixelSize);
  const GlyphAtlas& atlas() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
