/*
 * Turns trees of game objects into a DrawList: screen-space triangles, grouped into layers by
 * sorting order and into batches by texture and clip. Run resets the frame's state and calls Walk,
 * which gathers canvas, order, alpha and clip from the ancestors into an Above and hands it down
 * to the emitters by way of Visit and EmitGraphics. An emitter takes its layer from LayerFor and
 * must call Begin before adding triangles, since Begin sets where their indices go and which batch
 * counts them. At the end Run closes and sorts the layers. Layer memory, label layouts and
 * placeholder pictures are kept from frame to frame.
 */
#include "engine/render/DrawListBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Bitmap.h"
#include "engine/render/DrawGeometry.h"
#include "engine/render/Placeholder.h"
#include "engine/render/RichText.h"
#include "engine/render/Text.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiParticle.h"

namespace engine {
namespace {

// The indices of quads quads of four corners each from base, two triangles a quad: b, b+1,
// b+2, b, b+2, b+3. Two quads at a time are twelve indices, three groups of four.
void QuadIndices(int* out, int base, int quads) {
  using Int4 = int32_t __attribute__((vector_size(16)));
  // Read in a row, the groups give 0 1 2 0 2 3 for the first quad and 4 5 6 4 6 7 for the second;
  // adding base shifts a whole group at once.
  constexpr Int4 kPairs[3] = {{0, 1, 2, 0}, {2, 3, 4, 5}, {6, 4, 6, 7}};
  for (; quads >= 2; quads -= 2, base += 8, out += 12)
    for (int k = 0; k < 3; ++k) {
      // Copied with memcpy because out is a plain int pointer, which need not be aligned to 16
      // bytes.
      const Int4 group = kPairs[k] + base;
      std::memcpy(out + 4 * k, &group, sizeof group);
    }
  if (quads == 1) {
    out[0] = base;
    out[1] = base + 1;
    out[2] = base + 2;
    out[3] = base;
    out[4] = base + 2;
    out[5] = base + 3;
  }
}

struct Rgba {
  uint8_t r, g, b, a;
};
// Each component clamped to 0..1, to the nearest byte. All four at once: compilers turn the
// clamps of single floats into branches, and this runs for every image and glyph drawn.
Rgba ToRgba(const Color& c, float alpha) {
  using Float4 = float __attribute__((vector_size(16)));
  using Int4 = int32_t __attribute__((vector_size(16)));
  Float4 v = {c.r, c.g, c.b, c.a * alpha};
  v = v < 0.0f ? 0.0f : v;
  v = v > 1.0f ? 1.0f : v;
  // The conversion cuts off the fraction, so adding 0.5 first rounds to nearest: 0.5 gives 128,
  // and 1 gives 255.5 and so 255.
  const Int4 bytes = __builtin_convertvector(v * 255.0f + 0.5f, Int4);
  return {static_cast<uint8_t>(bytes[0]), static_cast<uint8_t>(bytes[1]), static_cast<uint8_t>(bytes[2]),
          static_cast<uint8_t>(bytes[3])};
}

Color Multiply(const Color& x, const Color& y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }

// Local units to screen pixels from the top left.
Affine2D ToScreen(const Affine2D& m, int height) {
  // Negating b and d and mirroring ty turns y over: with a height of 1080, y 100 becomes 980. The
  // flip also changes the sign of the determinant, which EmitLabel allows for.
  return {m.a, -m.b, m.c, -m.d, m.tx, static_cast<float>(height) - m.ty};
}

template <class T>
T* FirstWithRole(const GameObject& obj, Component::Role role) {
  // A disabled component is returned too, so the caller has to ask IsActiveAndEnabled itself. The
  // cast is right only when T is the type that carries the role.
  for (auto& c : obj.components())
    if ((c->roles() & role) && !c->IsPendingDestroy()) return static_cast<T*>(c.get());
  return nullptr;
}

// What an object's ancestors decide for it.
struct Above {
  const Canvas* canvas = nullptr;  // the nearest active canvas
  bool anyCanvas = false;
  int order = 0;     // of the nearest active canvas
  // Passed on even by a disabled canvas, as the order a nested canvas without overrideSorting
  // takes.
  int orderAny = 0;  // of the nearest canvas in any state
  float alpha = 1;
  bool clipped = false;
  // Has a meaning only while clipped is set.
  ClipRect clip;
};

// Consecutive quads of a label with one texture. The texture holds a bare pointer, so keep holds
// the picture for as long as the run is cached.
struct LabelRun {
  DrawTexture texture;
  PicturePtr keep;
  int quads = 0;
};

// What one label needed last time, in two stages: the layout, and the vertices made from it. A
// label that only moves or changes colour keeps the first and rebuilds the second.
struct LabelCache {
  // The map's key is a bare address, which a later label could come to share; comparing through
  // this reference as well tells the two apart.
  Ref<Label> ref;
  // What the layout depends on.
  std::string text;
  float fontSize = 0;
  bool richText = true, wrap = true;
  Label::Alignment alignment = Label::Alignment::Center;
  Vector2 rectSize;
  float pixelScale = 0;
  // Held only to compare addresses with the label's inline sprites.
  std::vector<const Sprite*> sprites;
  TextLayout layout;
  // What the vertices depend on besides the layout.
  bool verticesValid = false;
  Affine2D toScreen;
  Rect rect;
  Color color;
  float alpha = 1;
  bool gradient = false;
  Label::VertexGradient colors;
  std::vector<DrawVertex> vertices;
  ClipRect bounds;  // of the vertices
  std::vector<LabelRun> runs;
  // The frame in which the label was last emitted; Run drops entries with an older number.
  uint64_t seen = 0;
};

// A null picture with an address, so that EmitImage can bind one reference to this or to
// PictureOf's result without copying the pointer.
const PicturePtr kNoPicture;

// Bounds of what may lie anywhere, and the start of a union.
constexpr float kInfinity = std::numeric_limits<float>::infinity();
// These bounds are not Apart from any finite rectangle. Something begun with them does not slip in
// before the last batch, and nothing finite drawn later slips in before it.
constexpr ClipRect kAnywhere{-kInfinity, -kInfinity, kInfinity, kInfinity};
// The edges are inside out, so a Union with it gives the other rectangle unchanged.
constexpr ClipRect kNowhere{kInfinity, kInfinity, -kInfinity, -kInfinity};

// Compares exactly: the smallest change rebuilds the vertices, so cached ones are not used for a
// transform that merely comes close.
bool SameAffine(const Affine2D& x, const Affine2D& y) {
  return x.a == y.a && x.b == y.b && x.c == y.c && x.d == y.d && x.tx == y.tx && x.ty == y.ty;
}
bool SameGradient(const Label::VertexGradient& x, const Label::VertexGradient& y) {
  return x.topLeft == y.topLeft && x.topRight == y.topRight && x.bottomLeft == y.bottomLeft &&
         x.bottomRight == y.bottomRight;
}

}  // namespace

struct DrawListBuilder::Impl {
  // What lies apart from everything in a layer's last batch can still join the batch before it:
  // sprites and plain colours taking turns across a grid then draw as a few batches rather than
  // one each. Its indices wait aside until the last batch closes, then go in before that batch's.
  struct OpenBatch {
    // The vertices themselves go straight into the layer. The order of the indices alone decides
    // what is drawn first, so only these have to wait.
    std::vector<int> early;  // indices joining the batch before the last
    ClipRect bounds;         // on the screen, of what the last batch draws
  };

  // Not owned, and may be null, in which case EmitLabel draws nothing.
  TextEngine* text;
  DrawList list;
  // Runs parallel to list.layers: FindLayer lets it grow along, and OpenOf uses a layer's position
  // as the index.
  std::vector<OpenBatch> open;  // by layer
  int lastLayer = 0;            // the layer drawn into last
  // The batch Begin chose and where its indices go.
  DrawBatch* into = nullptr;
  // Points at the layer's own indices or at the open batch's early ones. Like into, it holds for
  // what the latest Begin started, as a further batch may move the others in memory.
  std::vector<int>* indices = nullptr;
  std::vector<DrawNote>* notes = nullptr;
  std::unordered_map<const Label*, LabelCache> labels;
  // Keyed by name and size. The map keeps its elements in place while growing, so the references
  // PictureOf returns stay good when another placeholder is added.
  std::unordered_map<std::string, PicturePtr> placeholders;
  uint64_t frame = 0;
  int laidOut = 0;
  int width = 0, height = 0;

  // The current graphic's screen bounds, for the off-screen note.
  float minX = 0, minY = 0, maxX = 0, maxY = 0;

  explicit Impl(TextEngine* t) : text(t) {}

  DrawLayer& LayerFor(int order) {
    // lastLayer is only a guess, possibly left from the frame before, so both its range and its
    // order are checked.
    if (lastLayer < list.layerCount && list.layers[static_cast<std::size_t>(lastLayer)].sortingOrder == order)
      return list.layers[static_cast<std::size_t>(lastLayer)];
    return FindLayer(order);
  }
  [[gnu::cold]] DrawLayer& FindLayer(int order) {
    // When no layer matches, the loop leaves lastLayer at layerCount, which is the index of the
    // layer taken into use below.
    for (lastLayer = 0; lastLayer < list.layerCount; ++lastLayer)
      if (list.layers[static_cast<std::size_t>(lastLayer)].sortingOrder == order)
        return list.layers[static_cast<std::size_t>(lastLayer)];
    // A layer left from an earlier frame is reused with its memory. When there is none,
    // emplace_back may move the others, so a DrawLayer reference from before this call must not be
    // used after it.
    if (static_cast<int>(list.layers.size()) == list.layerCount) list.layers.emplace_back();
    if (open.size() < list.layers.size()) open.resize(list.layers.size());
    open[static_cast<std::size_t>(list.layerCount)].early.clear();
    DrawLayer& layer = list.layers[static_cast<std::size_t>(list.layerCount++)];
    layer.sortingOrder = order;
    layer.vertices.clear();
    layer.indices.clear();
    layer.batches.clear();
    return layer;
  }

  // The layer must be the element inside list.layers and not a copy, since its address gives the
  // index.
  OpenBatch& OpenOf(const DrawLayer& layer) { return open[static_cast<std::size_t>(&layer - list.layers.data())]; }

  static bool SameLook(const DrawBatch& batch, const DrawTexture& texture, const Above& above) {
    return batch.texture == texture && batch.clipped == above.clipped && (!above.clipped || batch.clip == above.clip);
  }
  // Whether no pixel can be touched by both: whatever rounds a corner to a pixel moves it by
  // less than one.
  static bool Apart(const ClipRect& a, const ClipRect& b) {
    // A right edge at 10 is apart from a left edge at 11, but not from one at 10.5.
    return a.x1 + 1 <= b.x0 || b.x1 + 1 <= a.x0 || a.y1 + 1 <= b.y0 || b.y1 + 1 <= a.y0;
  }
  static ClipRect Union(const ClipRect& a, const ClipRect& b) {
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
  }

  // Chooses the batch for what is drawn next within bounds (on the screen): the last batch
  // when it has the same texture and clip; else the one before it when that has them and
  // nothing of the last batch lies near, as drawing it earlier then changes no pixel; else a
  // new batch.
  void Begin(DrawLayer& layer, const DrawTexture& texture, const PicturePtr& picture, const Above& above,
             const ClipRect& bounds) {
    OpenBatch& last = OpenOf(layer);
    const std::size_t n = layer.batches.size();
    if (n > 0 && SameLook(layer.batches[n - 1], texture, above)) {
      // The bounds must grow with the batch, or a later Apart test would overlook part of what it
      // draws.
      last.bounds = Union(last.bounds, bounds);
      into = &layer.batches[n - 1];
      indices = &layer.indices;
      return;
    }
    if (n > 1 && SameLook(layer.batches[n - 2], texture, above) && Apart(bounds, last.bounds)) {
      // The bounds of the last batch stay as they are, since this goes into the one before it.
      into = &layer.batches[n - 2];
      indices = &last.early;
      return;
    }
    // Has to come before the new batch: Close takes batches.back() for the batch that the waiting
    // indices precede, and firstIndex below must count them.
    Close(layer);
    DrawBatch& batch = layer.batches.emplace_back();
    batch.texture = texture;
    batch.picture = picture ? Keep(picture) : -1;
    batch.clipped = above.clipped;
    batch.clip = above.clip;
    batch.firstIndex = static_cast<int>(layer.indices.size());
    last.bounds = bounds;
    into = &batch;
    indices = &layer.indices;
  }

  // Puts what joined the batch before the last in before the last batch's indices: nothing more
  // joins it out of turn.
  void Close(DrawLayer& layer) {
    // With 12 indices in the first batch, 6 in the last and 6 waiting, the waiting ones go in at
    // 12 and the last batch moves to 18. The first batch's indexCount already rose to 18 when they
    // were added, so the two ranges meet again.
    OpenBatch& last = OpenOf(layer);
    if (last.early.empty()) return;
    DrawBatch& batch = layer.batches.back();
    layer.indices.insert(layer.indices.begin() + batch.firstIndex, last.early.begin(), last.early.end());
    batch.firstIndex += static_cast<int>(last.early.size());
    last.early.clear();
  }

  // Where the list holds a picture. Batches take turns among a few pictures (a sprite, then a
  // plain colour, then the sprite again), so a picture is held again only when the last one
  // held is another.
  int Keep(const PicturePtr& picture) {
    // The index returned stays good for the whole frame, as the vector only grows until Run clears
    // it.
    if (list.pictures.empty() || list.pictures.back() != picture) list.pictures.push_back(picture);
    return static_cast<int>(list.pictures.size()) - 1;
  }

  void Triangles(std::initializer_list<int> corners) {
    indices->insert(indices->end(), corners);
    // indexCount must rise with the indices, because a batch is found by firstIndex and indexCount
    // alone.
    into->indexCount += static_cast<int>(corners.size());
  }
  void QuadTriangles(int base) { Triangles({base, base + 1, base + 2, base, base + 2, base + 3}); }

  // Quads of four corners each (bottom left, bottom right, top right, top left), into the chosen
  // batch.
  void AppendQuads(DrawLayer& layer, const DrawVertex* corners, int quads) {
    int base = static_cast<int>(layer.vertices.size());
    // Inserting from a range inside the same vector is not allowed, so corners must point
    // elsewhere, as the label cache does.
    layer.vertices.insert(layer.vertices.end(), corners, corners + static_cast<std::ptrdiff_t>(quads) * 4);
    into->indexCount += quads * 6;
    // In chunks on the stack, which costs less than growing the indices with zeros first.
    constexpr int kChunk = 128;
    int chunk[kChunk * 6];
    // 300 quads go in as 128, 128 and 44, with base moving on by four vertices a quad.
    while (quads > 0) {
      const int n = std::min(quads, kChunk);
      QuadIndices(chunk, base, n);
      indices->insert(indices->end(), chunk, chunk + n * 6);
      quads -= n;
      base += n * 4;
    }
  }

  void Track(float x, float y) {
    minX = std::min(minX, x);
    maxX = std::max(maxX, x);
    minY = std::min(minY, y);
    maxY = std::max(maxY, y);
  }

  void Vertex(DrawLayer& layer, const Affine2D& m, Vector2 p, Vector2 uv, Rgba c) {
    const Vector2 s = m.Apply(p);
    layer.vertices.push_back({s.x, s.y, c.r, c.g, c.b, c.a, uv.x, uv.y});
    // Bounds are gathered only when notes are wanted, which spares ordinary frames the work.
    if (notes) Track(s.x, s.y);
  }

  void Quad(DrawLayer& layer, const Affine2D& m, const Rect& r, const UvRect& uv, Rgba c) {
    const int base = static_cast<int>(layer.vertices.size());
    Vertex(layer, m, {r.x, r.y}, {uv.u0, uv.v1}, c);
    Vertex(layer, m, {r.xMax(), r.y}, {uv.u1, uv.v1}, c);
    Vertex(layer, m, {r.xMax(), r.yMax()}, {uv.u1, uv.v0}, c);
    Vertex(layer, m, {r.x, r.yMax()}, {uv.u0, uv.v0}, c);
    QuadTriangles(base);
  }

  void Fan(DrawLayer& layer, const Affine2D& m, const std::vector<Vector2>& points, const Rect& r, const UvRect& uv,
           Rgba c) {
    const int base = static_cast<int>(layer.vertices.size());
    for (Vector2 p : points) Vertex(layer, m, p, UvAt(r, uv, p), c);
    // Five points make three triangles, all sharing the first point; fewer than three points make
    // none.
    for (int i = 1; i + 1 < static_cast<int>(points.size()); ++i) Triangles({base, base + i, base + i + 1});
  }

  // A quad from its corners on the screen: bottom left, bottom right, top right, top left. The
  // corners are written in place: built on the stack and copied, the copy's wide loads wait
  // for the narrow stores before them.
  void QuadAt(DrawLayer& layer, const std::array<Vector2, 4>& s, const UvRect& uv, Rgba c) {
    const int base = static_cast<int>(layer.vertices.size());
    layer.vertices.push_back({s[0].x, s[0].y, c.r, c.g, c.b, c.a, uv.u0, uv.v1});
    layer.vertices.push_back({s[1].x, s[1].y, c.r, c.g, c.b, c.a, uv.u1, uv.v1});
    layer.vertices.push_back({s[2].x, s[2].y, c.r, c.g, c.b, c.a, uv.u1, uv.v0});
    layer.vertices.push_back({s[3].x, s[3].y, c.r, c.g, c.b, c.a, uv.u0, uv.v0});
    if (notes)
      for (const Vector2& p : s) Track(p.x, p.y);
    QuadTriangles(base);
  }

  // The order is the one QuadAt expects.
  static std::array<Vector2, 4> Corners(const Affine2D& m, const Rect& r) {
    return {m.Apply(r.min()), m.Apply({r.xMax(), r.y}), m.Apply(r.max()), m.Apply({r.x, r.yMax()})};
  }
  // Takes all four corners into account, since a rotation can make any of them the outermost.
  static ClipRect BoundsOf(const std::array<Vector2, 4>& c) {
    return {std::min(std::min(c[0].x, c[1].x), std::min(c[2].x, c[3].x)),
            std::min(std::min(c[0].y, c[1].y), std::min(c[2].y, c[3].y)),
            std::max(std::max(c[0].x, c[1].x), std::max(c[2].x, c[3].x)),
            std::max(std::max(c[0].y, c[1].y), std::max(c[2].y, c[3].y))};
  }

  // The screen bounds of a local rectangle.
  static ClipRect Bounds(const Affine2D& m, const Rect& r) { return BoundsOf(Corners(m, r)); }

  bool OnScreen(const ClipRect& b) const {
    // Bounds that merely touch an edge of the screen do not count as on it.
    return b.x1 > 0 && b.y1 > 0 && b.x0 < static_cast<float>(width) && b.y0 < static_cast<float>(height);
  }

  void Note(DrawNote::Kind kind, const GameObject& obj, std::string detail, PicturePtr picture = nullptr) {
    if (notes) notes->push_back({kind, Ref<GameObject>(const_cast<GameObject*>(&obj)), std::move(detail), std::move(picture)});
  }

  // The picture a sprite draws from: its own, or a placeholder naming it.
  const PicturePtr& PictureOf(const Sprite& sprite, const GameObject& obj) {
    // The usual case returns at once; with notes on, the longer way also records which picture the
    // object draws.
    if (sprite.picture && !notes) return sprite.picture;
    return NotedPictureOf(sprite, obj);
  }
  const PicturePtr& NotedPictureOf(const Sprite& sprite, const GameObject& obj) {
    if (sprite.picture) {
      Note(DrawNote::Kind::Picture, obj, sprite.name, sprite.picture);
      return sprite.picture;
    }
    if (notes) Note(DrawNote::Kind::SpriteWithoutPixels, obj, sprite.name);
    // Keeps the placeholder between 8 and 1024 pixels a side, so a sprite with no size still gets
    // a bitmap that can be painted.
    const int w = std::clamp(static_cast<int>(std::lround(sprite.size.x)), 8, 1024);
    const int h = std::clamp(static_cast<int>(std::lround(sprite.size.y)), 8, 1024);
    // A sprite named icon of 64 by 32 gives icon@64x32. Sprites with the same name and clamped
    // size share one placeholder.
    std::string key = sprite.name + "@" + std::to_string(w) + "x" + std::to_string(h);
    auto& slot = placeholders[key];
    if (!slot) {
      Bitmap art(w, h);
      PaintNamedRect(art, 0, 0, w, h, sprite.name, PlaceholderColour(sprite.name), text);
      // A failed encoding still fills the slot, so the painting is not tried again every frame.
      auto png = EncodePng(art);
      slot = std::make_shared<const Picture>("placeholder " + sprite.name, png ? std::move(*png) : std::string(),
                                             static_cast<uint32_t>(w), static_cast<uint32_t>(h));
    }
    return slot;
  }

  void EmitImage(const Image& image, const GameObject& obj, const RectTransform::Layout& layout, const Above& above) {
    const Affine2D m = ToScreen(layout.localToWorld, height);
    const std::array<Vector2, 4> corners = Corners(m, layout.rect);
    const ClipRect bounds = BoundsOf(corners);
    // Skipped while notes are gathered, as an image culled here would leave neither its picture
    // note nor its off-screen note.
    if (!notes && (!OnScreen(bounds) || (above.clipped && Intersect(bounds, above.clip).empty()))) return;
    const Rgba colour = ToRgba(image.color, above.alpha);
    if (colour.a == 0) return;
    DrawLayer& layer = LayerFor(above.order);
    const Sprite* sprite = image.sprite.get();
    const PicturePtr& picture = sprite ? PictureOf(*sprite, obj) : kNoPicture;
    DrawTexture texture;
    // Without a sprite the texture keeps Kind::None and the image is drawn as plain colour.
    if (picture) texture = {DrawTexture::Kind::Picture, picture.get(), 0};
    Begin(layer, texture, picture, above, bounds);
    // A placeholder has a picture of its own, to which the sprite's textureRect does not apply, so
    // all of it is shown.
    const UvRect uv = sprite && sprite->picture ? SpriteUv(*sprite) : UvRect{};
    const Vector2 spriteSize = sprite ? sprite->size : Vector2{};
    Rect rect = layout.rect;
    using T = Image::Type;
    // Without a sprite there is no border or size to work with, so Sliced and Tiled become Simple.
    // The branches for those two may therefore use sprite without a check.
    const T type = sprite ? image.type : (image.type == T::Filled ? T::Filled : T::Simple);
    switch (type) {
      case T::Simple:
        if (image.preserveAspect && sprite) {
          rect = PreserveAspect(rect, spriteSize, obj.transform().pivot);
          Quad(layer, m, rect, uv, colour);
        } else {
          // The rectangle is unchanged here, so the corners transformed for the bounds serve
          // again.
          QuadAt(layer, corners, uv, colour);
        }
        break;
      case T::Sliced: {
        if (sprite->border.IsZero()) {
          Quad(layer, m, rect, uv, colour);
          break;
        }
        for (const auto& part : NineSlice(rect, BorderInUnits(sprite->border, image.pixelsPerUnitMultiplier), uv,
                                          spriteSize, image.fillCenter))
          Quad(layer, m, part.rect, part.uv, colour);
        break;
      }
      case T::Tiled: {
        const float mult = image.pixelsPerUnitMultiplier > 0 ? image.pixelsPerUnitMultiplier : 1;
        if (sprite->border.IsZero()) {
          // A sprite of 64 with a multiplier of 2 is repeated every 32 units.
          for (const auto& tile : Tiles(rect, uv, spriteSize / mult)) Quad(layer, m, tile.rect, tile.uv, colour);
          break;
        }
        // The edges as a sliced image, the middle tiled with the sprite's middle.
        const SpriteBorder b = BorderInUnits(sprite->border, mult);
        auto parts = NineSlice(rect, b, uv, spriteSize, false);
        for (const auto& part : parts) Quad(layer, m, part.rect, part.uv, colour);
        if (image.fillCenter) {
          // Borders wider than the rectangle leave a negative size, for which Tiles returns
          // nothing.
          const Rect inner{rect.x + b.left, rect.y + b.bottom, rect.width - b.left - b.right,
                           rect.height - b.bottom - b.top};
          const float du = uv.u1 - uv.u0, dv = uv.v1 - uv.v0;
          const UvRect innerUv{uv.u0 + du * sprite->border.left / spriteSize.x, uv.v0 + dv * sprite->border.top / spriteSize.y,
                               uv.u1 - du * sprite->border.right / spriteSize.x,
                               uv.v1 - dv * sprite->border.bottom / spriteSize.y};
          // The sprite's middle in local units. If the borders use up the sprite this is not above
          // zero, and Tiles again returns nothing.
          const Vector2 tile{(spriteSize.x - sprite->border.left - sprite->border.right) / mult,
                             (spriteSize.y - sprite->border.bottom - sprite->border.top) / mult};
          for (const auto& t : Tiles(inner, innerUv, tile)) Quad(layer, m, t.rect, t.uv, colour);
        }
        break;
      }
      case T::Filled: {
        if (image.preserveAspect && sprite) rect = PreserveAspect(rect, spriteSize, obj.transform().pivot);
        auto polygon = FillPolygon(rect, image.fillMethod, image.fillOrigin, image.fillAmount, image.fillClockwise);
        // An amount of zero gives an empty polygon and so no triangles.
        if (polygon.size() >= 3) Fan(layer, m, polygon, rect, uv, colour);
        break;
      }
    }
  }

  void EmitLabel(const Label& label, const GameObject& obj, const RectTransform::Layout& layout, const Above& above) {
    if (!text) return;
    const Affine2D m = ToScreen(layout.localToWorld, height);
    // The square root of the area scale gives one figure for both axes: 2 by 2 gives 2, and 2 by
    // 0.5 gives 1. fabs is needed because ToScreen's flip turns the sign.
    const float pixelScale = std::sqrt(std::fabs(m.a * m.d - m.b * m.c));
    if (!(pixelScale > 0)) return;
    LabelCache& cache = labels[&label];
    // Marked before the returns further down, so a label faded to nothing keeps its layout for
    // when it shows again.
    cache.seen = frame;
    // The atlas generation is part of the test because the quads hold positions in the glyph
    // atlas, which belong to the generation they were laid out for.
    bool same = cache.ref.Get() == &label && cache.text == label.text && cache.fontSize == label.fontSize &&
                cache.richText == label.richText && cache.wrap == label.wrap && cache.alignment == label.alignment &&
                cache.rectSize == layout.rect.size() && cache.pixelScale == pixelScale &&
                cache.layout.atlasGeneration == text->atlas().generation() &&
                cache.sprites.size() == label.inlineSprites.size();
    for (std::size_t i = 0; same && i < cache.sprites.size(); ++i) same = cache.sprites[i] == label.inlineSprites[i].get();
    if (!same) {
      cache.ref = Ref<Label>(const_cast<Label*>(&label));
      cache.text = label.text;
      cache.fontSize = label.fontSize;
      cache.richText = label.richText;
      cache.wrap = label.wrap;
      cache.alignment = label.alignment;
      cache.rectSize = layout.rect.size();
      cache.pixelScale = pixelScale;
      cache.sprites.clear();
      for (const auto& s : label.inlineSprites) cache.sprites.push_back(s.get());
      TextSpec spec;
      spec.text = label.text;
      spec.richText = label.richText;
      spec.fontSize = label.fontSize;
      spec.wrap = label.wrap;
      spec.alignment = label.alignment;
      spec.rectSize = layout.rect.size();
      spec.pixelScale = pixelScale;
      spec.sprites = &label.inlineSprites;
      cache.layout = text->Layout(spec);
      // The comparison for sameLook does not look at the layout, so a new layout has to invalidate
      // the vertices here.
      cache.verticesValid = false;
      ++laidOut;
    }
    // The findings are read from the cached layout, so they are reported on every run with notes
    // and not only when the text is laid out.
    if (notes) {
      const TextLayout& t = cache.layout;
      if (t.noFont && !label.text.empty()) Note(DrawNote::Kind::NoFont, obj, label.text);
      for (char32_t c : t.missingGlyphs) {
        char code[16];
        std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
        Note(DrawNote::Kind::MissingGlyph, obj, std::string(code) + " " + EncodeUtf8(c));
      }
      for (const auto& name : t.missingSprites) Note(DrawNote::Kind::MissingInlineSprite, obj, name);
      if (t.overflows) Note(DrawNote::Kind::Overflow, obj, label.GetParsedText());
    }
    // Comes after the notes, so a transparent label still reports missing glyphs and overflow.
    if (label.color.a * above.alpha <= 0 || cache.layout.quads.empty()) return;
    const bool sameLook = cache.verticesValid && SameAffine(cache.toScreen, m) && cache.rect == layout.rect &&
                          cache.color == label.color && cache.alpha == above.alpha &&
                          cache.gradient == label.enableVertexGradient &&
                          (!label.enableVertexGradient || SameGradient(cache.colors, label.colorGradient));
    // Notes force a rebuild even when nothing changed, because building is what calls PictureOf
    // and Track.
    if (!sameLook || notes) BuildLabelVertices(cache, label, layout.rect, m, above.alpha, obj);
    DrawLayer& layer = LayerFor(above.order);
    const DrawVertex* corners = cache.vertices.data();
    for (const LabelRun& run : cache.runs) {
      // Every run is given the whole label's bounds. A later run is then not apart from the one
      // before it, which keeps the runs in order.
      Begin(layer, run.texture, run.keep, above, cache.bounds);
      AppendQuads(layer, corners, run.quads);
      corners += static_cast<std::ptrdiff_t>(run.quads) * 4;
    }
  }

  void BuildLabelVertices(LabelCache& cache, const Label& label, const Rect& rect, const Affine2D& m, float alpha,
                          const GameObject& obj) {
    cache.verticesValid = true;
    cache.toScreen = m;
    cache.rect = rect;
    cache.color = label.color;
    cache.alpha = alpha;
    cache.gradient = label.enableVertexGradient;
    cache.colors = label.colorGradient;
    cache.vertices.clear();
    cache.runs.clear();
    const Label::VertexGradient& g = label.colorGradient;
    for (const TextQuad& q : cache.layout.quads) {
      DrawTexture texture;
      PicturePtr keep;
      UvRect uv;
      // A colour from the text replaces the label's red, green and blue, but the alphas multiply:
      // 0.5 in a label of 0.5 gives 0.25.
      Color base = q.color ? Color{q.color->r, q.color->g, q.color->b, q.color->a * label.color.a} : label.color;
      if (q.kind == TextQuad::Kind::Glyph) {
        texture = {DrawTexture::Kind::Glyphs, nullptr, q.page};
        uv = {q.uv.x, q.uv.y, q.uv.xMax(), q.uv.yMax()};
      } else if (q.kind == TextQuad::Kind::Sprite) {
        // Leaves before a run is started or counted, so the quad counts of the runs stay equal to
        // the vertices divided by four.
        if (!q.sprite) continue;
        keep = PictureOf(*q.sprite, obj);
        texture = {DrawTexture::Kind::Picture, keep.get(), 0};
        uv = q.sprite->picture ? SpriteUv(*q.sprite) : UvRect{};
        // Inline sprites keep their own colours and take only the label's alpha.
        base = {1, 1, 1, label.color.a};
      }
      // Only neighbours are joined: glyphs, a sprite and glyphs again make three runs, which keeps
      // the drawing order of the text.
      if (cache.runs.empty() || !(cache.runs.back().texture == texture)) cache.runs.push_back({texture, keep, 0});
      ++cache.runs.back().quads;
      // Box from the rectangle's top left, y down, to local units, y up.
      const float x0 = rect.x + q.box.x, x1 = x0 + q.box.width;
      // With the rectangle's top at 100, a box at y 10 and 20 high reaches from 90 down to 70.
      const float yTop = rect.yMax() - q.box.y, yBottom = yTop - q.box.height;
      const bool gradient = label.enableVertexGradient && q.kind != TextQuad::Kind::Sprite;
      auto corner = [&](float x, float y, float u, float v, const Color& tint) {
        // The four gradient colours go to the corners of each quad, so the gradient repeats per
        // glyph and does not span the label.
        const Color c = gradient ? Multiply(base, tint) : base;
        const Rgba rgba = ToRgba(c, alpha);
        const Vector2 s = m.Apply({x, y});
        cache.vertices.push_back({s.x, s.y, rgba.r, rgba.g, rgba.b, rgba.a, u, v});
      };
      corner(x0, yBottom, uv.u0, uv.v1, g.bottomLeft);
      corner(x1, yBottom, uv.u1, uv.v1, g.bottomRight);
      corner(x1, yTop, uv.u1, uv.v0, g.topRight);
      corner(x0, yTop, uv.u0, uv.v0, g.topLeft);
    }
    cache.bounds = kNowhere;
    for (const auto& vtx : cache.vertices) cache.bounds = Union(cache.bounds, {vtx.x, vtx.y, vtx.x, vtx.y});
    if (notes)
      for (const auto& vtx : cache.vertices) Track(vtx.x, vtx.y);
  }

  void EmitSkeleton(const SkeletonGraphic& graphic, const GameObject& obj, const RectTransform::Layout& layout,
                    const Above& above);
  void EmitParticles(const UiParticle& particles, const GameObject& obj, const RectTransform::Layout& layout,
                     const Above& above);

  void Walk(GameObject& obj, const Above& above, const RectTransform::Layout* parentLayout) {
    if (!obj.activeInHierarchy()) return;
    const unsigned char roles = obj.componentRoles();
    // Most objects change nothing for their subtree.
    if (!(roles & (Component::kCanvasRole | Component::kGroupRole | Component::kMaskRole))) {
      Visit(obj, roles, above, obj.transform().LayoutUnder(parentLayout, nullptr));
      return;
    }
    // A copy, so that what this object decides reaches its subtree but not its siblings.
    Above here = above;
    const Canvas* ownCanvas = roles & Component::kCanvasRole ? FirstWithRole<Canvas>(obj, Component::kCanvasRole) : nullptr;
    if (ownCanvas) {
      // Take a canvas at 5 holding a disabled one that overrides to 10: graphics directly under
      // the disabled one stay at 5, but a canvas nested in it without overrideSorting gets 10.
      const int order = !above.anyCanvas || ownCanvas->overrideSorting ? ownCanvas->sortingOrder : above.orderAny;
      here.orderAny = order;
      if (ownCanvas->IsActiveAndEnabled()) {
        here.canvas = ownCanvas;
        here.order = order;
      }
    }
    // Only a topmost canvas outside world space is handed to LayoutUnder. A disabled canvas above
    // counts too, through anyCanvas.
    const bool drives = ownCanvas && !above.anyCanvas && ownCanvas->renderMode != RenderMode::WorldSpace;
    here.anyCanvas = above.anyCanvas || ownCanvas;
    const RectTransform::Layout layout = obj.transform().LayoutUnder(parentLayout, drives ? ownCanvas : nullptr);
    if (roles & Component::kGroupRole) {
      float own = 1;
      bool ignoreParents = false;
      for (auto& c : obj.components()) {
        if (!(c->roles() & Component::kGroupRole) || c->IsPendingDestroy() || !c->IsActiveAndEnabled()) continue;
        auto& group = static_cast<const CanvasGroup&>(*c);
        own *= group.alpha;
        ignoreParents = ignoreParents || group.ignoreParentGroups;
      }
      // Active groups on one object multiply. With 0.5 from above and 0.8 here the result is 0.4,
      // or 0.8 when one of the groups ignores its parents.
      here.alpha = (ignoreParents ? 1.0f : above.alpha) * own;
    }
    if (!(here.alpha > 0)) return;
    if (roles & Component::kMaskRole)
      if (auto* mask = FirstWithRole<RectMask2D>(obj, Component::kMaskRole); mask && mask->IsActiveAndEnabled()) {
        // The clip is a screen-aligned box, so a rotated mask clips to the bounds around it.
        // Nested masks narrow one another.
        const ClipRect bounds = Bounds(ToScreen(layout.localToWorld, height), layout.rect);
        here.clip = above.clipped ? Intersect(above.clip, bounds) : bounds;
        here.clipped = true;
        if (here.clip.empty()) return;
      }
    Visit(obj, roles, here, layout);
  }

  // An object's graphics, then its children.
  void Visit(GameObject& obj, unsigned char roles, const Above& here, const RectTransform::Layout& layout) {
    // Without an active canvas above, the graphics are passed over but the children are still
    // walked, as one of them may bring a canvas. Children come after their parent and so lie over
    // it within a layer.
    if (here.canvas && (roles & Component::kGraphicRole)) EmitGraphics(obj, layout, here);
    for (const auto& child : obj.children()) Walk(*child, here, &layout);
  }

  void EmitGraphics(GameObject& obj, const RectTransform::Layout& layout, const Above& here) {
    for (const auto& component : obj.components()) {
      const Component& c = *component;
      const unsigned char r = c.roles();
      if (!(r & Component::kGraphicRole) || c.IsPendingDestroy() || !c.IsActiveAndEnabled()) continue;
      if (notes) {
        constexpr float kHuge = 1e30f;
        // Starts inside out, so maxX >= minX below holds only once a vertex has been tracked.
        minX = minY = kHuge;
        maxX = maxY = -kHuge;
      }
      // The role bits alone pick the static_cast, so a component must not claim a role whose type
      // it is not.
      if (r & Component::kImageRole) EmitImage(static_cast<const Image&>(c), obj, layout, here);
      else if (r & Component::kLabelRole) EmitLabel(static_cast<const Label&>(c), obj, layout, here);
      else if (r & Component::kSkeletonRole) EmitSkeleton(static_cast<const SkeletonGraphic&>(c), obj, layout, here);
      else if (r & Component::kParticleRole) EmitParticles(static_cast<const UiParticle&>(c), obj, layout, here);
      if (notes && maxX >= minX && !OnScreen({minX, minY, maxX, maxY})) Note(DrawNote::Kind::OffScreen, obj, obj.name());
    }
  }

  const DrawList& Run(const std::vector<GameObject*>& roots, int w, int h, std::vector<DrawNote>* n) {
    // Raised before the walk, so that the labels emitted now differ in number from those left
    // behind.
    ++frame;
    laidOut = 0;
    notes = n;
    width = w;
    height = h;
    list.width = w;
    list.height = h;
    // The layers stay allocated and FindLayer empties them as they come into use. The list
    // returned by the previous call is overwritten from here on.
    list.layerCount = 0;
    list.pictures.clear();
    for (GameObject* root : roots) Walk(*root, Above{}, nullptr);
    // Must be done before sorting, as OpenOf goes by a layer's position and sorting changes it.
    for (int i = 0; i < list.layerCount; ++i) Close(list.layers[static_cast<std::size_t>(i)]);
    // FindLayer gives each sorting order one layer, so there are no ties to keep in order.
    std::sort(list.layers.begin(), list.layers.begin() + list.layerCount,
              [](const DrawLayer& a, const DrawLayer& b) { return a.sortingOrder < b.sortingOrder; });
    std::erase_if(labels, [this](const auto& entry) { return entry.second.seen != frame; });
    // The vector belongs to the caller and may be gone after this call.
    notes = nullptr;
    return list;
  }
};

void DrawListBuilder::Impl::EmitSkeleton(const SkeletonGraphic& graphic, const GameObject& obj,
                                         const RectTransform::Layout& layout, const Above& above) {
  if (!graphic.IsValid()) return;
  const Affine2D m = ToScreen(layout.localToWorld, height);
  const Rgba colour = ToRgba(graphic.color, above.alpha);
  if (colour.a == 0) return;
  const Skeleton& skeleton = *graphic.skeleton();
  const SkeletonData& data = skeleton.data();
  const float ppu = above.canvas ? above.canvas->referencePixelsPerUnit : 1;
  DrawLayer& layer = LayerFor(above.order);
  // With nothing to take sprites from, the skeleton is drawn as one named placeholder over its
  // bounds, scaled to local units by ppu.
  if (data.slots().empty() || !graphic.atlas) {
    const Rect bounds = data.bounds();
    const Rect local{bounds.x * ppu, bounds.y * ppu, bounds.width * ppu, bounds.height * ppu};
    if (local.width <= 0 || local.height <= 0) return;
    Sprite placeholder;
    placeholder.name = data.name();
    placeholder.size = {local.width, local.height};
    PicturePtr picture = PictureOf(placeholder, obj);
    Begin(layer, {DrawTexture::Kind::Picture, picture.get(), 0}, picture, above, kAnywhere);
    Quad(layer, m, local, UvRect{}, colour);
    return;
  }
  for (const SkeletonData::Slot& slot : data.slots()) {
    // What the skeleton currently shows in the slot comes first, then the slot's own attachment. A
    // slot whose attachment is not found is skipped.
    std::string_view name = skeleton.GetAttachment(slot.name);
    if (name.empty()) name = slot.attachment;
    const SkeletonData::Attachment* a = name.empty() ? nullptr : data.FindAttachment(name);
    if (!a) continue;
    const std::string& spriteName = a->sprite.empty() ? a->name : a->sprite;
    SpritePtr sprite = graphic.atlas->GetSprite(spriteName);
    if (!sprite) {
      Note(DrawNote::Kind::MissingSkeletonSprite, obj, data.name() + ": " + spriteName);
      continue;
    }
    PicturePtr picture = PictureOf(*sprite, obj);
    const UvRect uv = sprite->picture ? SpriteUv(*sprite) : UvRect{};
    Begin(layer, {DrawTexture::Kind::Picture, picture.get(), 0}, picture, above, kAnywhere);
    if (a->type == SkeletonData::Attachment::Type::Region) {
      // Position and scale both carry ppu, so the quad below stays in skeleton units and is
      // centred on its origin, about which it turns.
      const Affine2D place = m * Affine2D::TRS({a->rect.x * ppu, a->rect.y * ppu}, a->rotation, {ppu, ppu});
      Quad(layer, place, {-a->rect.width / 2, -a->rect.height / 2, a->rect.width, a->rect.height}, uv, colour);
      continue;
    }
    // Taken before the vertices are added, since the attachment's triangles count from its own
    // first vertex.
    const int base = static_cast<int>(layer.vertices.size());
    for (std::size_t k = 0; k < a->vertices.size(); ++k) {
      // There must be at least as many uvs as vertices. They run from 0 to 1 over the sprite and
      // are mapped here into its part of the picture.
      const Vector2 t = a->uvs[k];
      Vertex(layer, m, a->vertices[k] * ppu, {uv.u0 + (uv.u1 - uv.u0) * t.x, uv.v0 + (uv.v1 - uv.v0) * t.y}, colour);
    }
    for (int t : a->triangles) indices->push_back(base + t);
    // These indices bypass Triangles, so the batch's count is raised by hand.
    into->indexCount += static_cast<int>(a->triangles.size());
  }
}

void DrawListBuilder::Impl::EmitParticles(const UiParticle& graphic, const GameObject&,
                                          const RectTransform::Layout& layout, const Above& above) {
  const Affine2D m = ToScreen(layout.localToWorld, height);
  const Affine2D toLocal = layout.localToWorld.Inverse();
  DrawLayer& layer = LayerFor(above.order);
  for (ParticleSystem* system : graphic.particles()) {
    if (!system->IsActiveAndEnabled() || system->alive().empty()) continue;
    // The system's own position, in the graphic's local units.
    const Vector3 world = system->transform().position();
    const Vector2 origin = toLocal.Apply({world.x, world.y});
    const Sprite* sprite = system->sprite.get();
    // Notes about the picture name the particle system's object, not the graphic's.
    PicturePtr picture = sprite ? PictureOf(*sprite, system->gameObject()) : nullptr;
    const UvRect uv = sprite && sprite->picture ? SpriteUv(*sprite) : UvRect{};
    Begin(layer, picture ? DrawTexture{DrawTexture::Kind::Picture, picture.get(), 0} : DrawTexture{}, picture, above,
          kAnywhere);
    // A lifetime of zero or less counts as 1, so the division below stays defined.
    const float life = system->startLifetime > 0 ? system->startLifetime : 1;
    const float half = system->startSize / 2;
    for (const auto& p : system->alive()) {
      const Color c = Multiply(graphic.color, system->startColor);
      // Particles fade evenly with age: at 1.5 of a life of 2 a quarter of the alpha is left, and
      // past the end nothing.
      const Rgba rgba = ToRgba(c, above.alpha * std::clamp(1 - p.age / life, 0.0f, 1.0f));
      if (rgba.a == 0) continue;
      const Vector2 at = origin + system->OffsetOf(p);
      Quad(layer, m, {at.x - half, at.y - half, half * 2, half * 2}, uv, rgba);
    }
  }
}

// The engine is kept as a bare pointer, so it must outlive the builder.
DrawListBuilder::DrawListBuilder(TextEngine* text) : impl_(std::make_unique<Impl>(text)) {}
// Defined here, where Impl is complete, as destroying it through impl_ requires.
DrawListBuilder::~DrawListBuilder() = default;

const DrawList& DrawListBuilder::Build(int width, int height, std::vector<DrawNote>* notes) {
  std::vector<GameObject*> roots;
  for (int i = 0; i < SceneManager::sceneCount(); ++i) {
    auto more = SceneManager::GetSceneAt(i)->GetRootGameObjects();
    roots.insert(roots.end(), more.begin(), more.end());
  }
  // Persistent objects are walked last, so at an equal sorting order they are drawn over those of
  // the scenes.
  auto persistent = SceneManager::PersistentScene().GetRootGameObjects();
  roots.insert(roots.end(), persistent.begin(), persistent.end());
  return impl_->Run(roots, width, height, notes);
}

// The result is the builder's own list, good until the next Build or BuildFrom.
const DrawList& DrawListBuilder::BuildFrom(const std::vector<GameObject*>& roots, int width, int height,
                                           std::vector<DrawNote>* notes) {
  return impl_->Run(roots, width, height, notes);
}

// Counts the latest run only; it is 0 when every label could reuse its layout.
int DrawListBuilder::labelsLaidOut() const { return impl_->laidOut; }

}  // namespace engine
