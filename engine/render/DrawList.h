#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/Picture.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class GameObject;

// A corner of a triangle in screen pixels from the top left, laid out as SDL_Vertex is. Plain
// data without initialisers, so that vertex arrays are copied as memory.
struct DrawVertex {
  float x, y;
  uint8_t r, g, b, a;
  float u, v;
};

// An axis-aligned rectangle in screen pixels from the top left.
struct ClipRect {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool empty() const { return x1 <= x0 || y1 <= y0; }
  bool operator==(const ClipRect&) const = default;
};
inline ClipRect Intersect(const ClipRect& a, const ClipRect& b) {
  return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

// What a batch of triangles is textured with.
struct DrawTexture {
  enum class Kind : uint8_t { None, Picture, Glyphs };
  Kind kind = Kind::None;
  const Picture* picture = nullptr;
  int page = 0;  // Glyphs
  bool operator==(const DrawTexture&) const = default;
};

// Consecutive triangles of one texture and one clip.
struct DrawBatch {
  DrawTexture texture;
  int picture = -1;  // Picture: where DrawList::pictures holds it while the list is drawn
  bool clipped = false;
  ClipRect clip;
  int firstIndex = 0;
  int indexCount = 0;
};

// Everything drawn at one canvas sorting order, in hierarchy order.
struct DrawLayer {
  int sortingOrder = 0;
  std::vector<DrawVertex> vertices;
  std::vector<int> indices;
  std::vector<DrawBatch> batches;
};

// One frame's drawing: layers from the lowest sorting order up.
struct DrawList {
  int width = 0, height = 0;
  std::vector<DrawLayer> layers;
  int layerCount = 0;  // layers in use; those past it keep their memory for the next frame
  std::vector<PicturePtr> pictures;  // what the batches draw from

  std::size_t VertexCount() const;
  std::size_t BatchCount() const;
};

// What the builder saw that a person would notice, for the offscreen checks.
struct DrawNote {
  enum class Kind {
    Picture,             // an image draws this picture (the renderer finds whether it decodes)
    SpriteWithoutPixels, // a sprite made without pixels: a placeholder is drawn
    MissingSkeletonSprite, // a skeleton's attachment names a sprite its atlas does not have
    MissingGlyph,        // a character the font lacks
    MissingInlineSprite, // <sprite> naming a sprite the label does not have
    Overflow,            // text that needs more room than its rectangle
    OffScreen,           // a visible graphic drawn entirely outside the screen
    NoFont,              // text with no usable font
  };
  Kind kind;
  Ref<GameObject> object;
  std::string detail;
  PicturePtr picture;  // Picture
};

}  // namespace engine
