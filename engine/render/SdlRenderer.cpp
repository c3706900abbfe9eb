/*
 * Turns draw lists into SDL calls, on a window's renderer or on a surface in memory. A frame's
 * list comes from the draw list builder, then its layers are walked batch by batch: the batch's
 * texture is found or made, its clip set, and its triangles drawn, as rectangle copies or fills
 * where they form plain quads. Textures are cached across frames, so a frame begins by dropping
 * entries whose picture has gone. They belong to the SDL renderer, so the cache must be destroyed
 * before that renderer is; the offscreen class keeps this order.
 */
#include "engine/render/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>

#include "engine/core/App.h"
#include "engine/render/RenderReport.h"
#include "engine/render/Text.h"

namespace engine {

// DrawTriangles hands the vertex array to SDL through a cast, without a copy. A field added or
// moved in either struct has to stop the build here, or SDL would read colours and coordinates
// from the wrong bytes.
static_assert(sizeof(DrawVertex) == sizeof(SDL_Vertex));
static_assert(offsetof(DrawVertex, r) == offsetof(SDL_Vertex, color));
static_assert(offsetof(DrawVertex, u) == offsetof(SDL_Vertex, tex_coord));

// The texture cache, keyed by picture address and by atlas page index. It owns the SDL textures in
// it, and code that receives one from ForPicture or ForPage must not destroy it.
struct SdlRenderer::Textures {
  struct Entry {
    // Weak, so the cache does not keep a picture alive. It also shows that an entry is stale when
    // a new picture has been allocated at the address of a dead one.
    std::weak_ptr<const Picture> picture;
    uint32_t generation = 0;
    SDL_Texture* texture = nullptr;  // null: the picture cannot be drawn
  };
  struct Page {
    SDL_Texture* texture = nullptr;
    uint32_t version = UINT32_MAX;
    uint32_t generation = UINT32_MAX;
  };
  std::unordered_map<const Picture*, Entry> pictures;
  std::vector<Page> pages;
  int maxWidth = 0, maxHeight = 0;  // 0: no limit

  ~Textures() {
    for (auto& [_, e] : pictures)
      if (e.texture) SDL_DestroyTexture(e.texture);
    for (auto& p : pages)
      if (p.texture) SDL_DestroyTexture(p.texture);
  }

  // Textures whose picture is gone, or whose bundle has unloaded since.
  void Sweep() {
    // Entries without a texture are swept by the same test, so a picture that failed is tried
    // again once its generation changes.
    std::erase_if(pictures, [](auto& item) {
      auto& e = item.second;
      auto live = e.picture.lock();
      if (live && live->generation() == e.generation) return false;
      if (e.texture) SDL_DestroyTexture(e.texture);
      return true;
    });
  }

  // Rows are taken as tightly packed, four bytes a pixel in the order r, g, b, a. The result is
  // null when SDL cannot create the texture; otherwise the caller owns it.
  SDL_Texture* Make(SDL_Renderer* target, int width, int height, const void* rgba) {
    SDL_Texture* texture = SDL_CreateTexture(target, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    SDL_UpdateTexture(texture, nullptr, rgba, width * 4);
    return texture;
  }

  // Finds or makes the texture of a picture. Failures are stored too, with a null texture, so a
  // broken picture is not decoded again on every frame; failed tells the caller to skip the batch.
  SDL_Texture* ForPicture(SDL_Renderer* target, const PicturePtr& picture, bool& failed) {
    auto it = pictures.find(picture.get());
    if (it != pictures.end() && it->second.generation == picture->generation() && !it->second.picture.expired()) {
      failed = it->second.texture == nullptr;
      return it->second.texture;
    }
    // A stale entry must be erased before the new one goes in, because emplace leaves an existing
    // key untouched.
    if (it != pictures.end()) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      pictures.erase(it);
    }
    Entry entry{picture, picture->generation(), nullptr};
    const std::string key = "picture:" + picture->name();
    // The stated size is tested before decoding, so an oversized picture costs no pixel memory.
    // With a limit of 4096, a width of 4096 passes and 4097 is refused.
    if ((maxWidth > 0 && static_cast<int64_t>(picture->width()) > maxWidth) ||
        (maxHeight > 0 && static_cast<int64_t>(picture->height()) > maxHeight)) {
      ReportRenderProblem(key, "picture " + picture->name() + " is larger than the device draws: it is not drawn");
    } else {
      auto bitmap = DecodePng(picture->encoded());
      if (!bitmap) {
        ReportRenderProblem(key, "picture " + picture->name() + ": " + bitmap.error() + ": it is not drawn");
      } else if (bitmap->width != static_cast<int>(picture->width()) ||
                 bitmap->height != static_cast<int>(picture->height())) {
        ReportRenderProblem(key, "picture " + picture->name() + " is not the size its header stated: it is not drawn");
      } else {
        entry.texture = Make(target, bitmap->width, bitmap->height, bitmap->rgba.data());
        if (!entry.texture)
          ReportRenderProblem(key, "picture " + picture->name() + ": no texture: " + SDL_GetError());
      }
    }
    failed = entry.texture == nullptr;
    SDL_Texture* texture = entry.texture;
    pictures.emplace(picture.get(), std::move(entry));
    return texture;
  }

  // Uploads an atlas page on first use and again whenever its version or the atlas generation
  // differs from what was last sent. The update writes into the existing texture, so a page must
  // keep its size. If creation fails the texture stays null and the next call tries again.
  SDL_Texture* ForPage(SDL_Renderer* target, const GlyphAtlas& atlas, int index) {
    if (index < 0 || index >= atlas.pageCount()) return nullptr;
    // The resize may move the pages, so the reference below is taken after it.
    if (static_cast<int>(pages.size()) <= index) pages.resize(static_cast<std::size_t>(index) + 1);
    Page& page = pages[static_cast<std::size_t>(index)];
    const Bitmap& pixels = atlas.page(index);
    if (!page.texture) {
      page.texture = Make(target, pixels.width, pixels.height, pixels.rgba.data());
      page.version = atlas.pageVersion(index);
      page.generation = atlas.generation();
    } else if (page.version != atlas.pageVersion(index) || page.generation != atlas.generation()) {
      SDL_UpdateTexture(page.texture, nullptr, pixels.rgba.data(), pixels.width * 4);
      page.version = atlas.pageVersion(index);
      page.generation = atlas.generation();
    }
    return page.texture;
  }
};

namespace {

// An axis-aligned rectangle of one colour whose texture coordinates are those of a whole-pixel
// rectangle of its texture, not turned or mirrored: what most of a screen is.
struct PlainQuad {
  SDL_FRect to;
  SDL_Rect from;  // in texture pixels; unused without a texture
  SDL_Color colour;
};

// Accepts a value within a thousandth of a whole number, which absorbs the float error of
// multiplying a texture coordinate by the size: 127.9998 counts as 128, 127.5 is refused.
bool WholePixels(float value, float& rounded) {
  rounded = std::round(value);
  return std::abs(value - rounded) < 1e-3f;
}

// The two triangles at indices[0..5] as the draw list writes a quad (a b c, a c d, the corners
// in turn), when they form such a rectangle.
bool AsPlainQuad(const DrawVertex* v, const int* indices, SDL_Texture* texture, int textureWidth, int textureHeight,
                 PlainQuad& quad) {
  const int a = indices[0], b = indices[1], c = indices[2];
  if (indices[3] != a || indices[4] != c) return false;
  const DrawVertex &p = v[a], &q = v[b], &r = v[c], &t = v[indices[5]];
  // The comparison is exact, and the first edge must be the horizontal one. Turned, skewed or
  // empty quads fail here, as does a rectangle listed starting with a vertical edge; those are
  // still drawn, as triangles.
  if (p.y != q.y || q.x != r.x || r.y != t.y || t.x != p.x || p.x == q.x || q.y == r.y) return false;
  // A copy or fill takes a single colour, so a gradient across the corners has to stay geometry.
  auto same = [&](const DrawVertex& o) { return o.r == p.r && o.g == p.g && o.b == p.b && o.a == p.a; };
  if (!same(q) || !same(r) || !same(t)) return false;
  // The corners at the left and right, top and bottom (y down).
  const DrawVertex& left = p.x < q.x ? p : q;
  // The picks are read for one axis each: left and right for x and u, top and bottom for y and v.
  const DrawVertex& right = p.x < q.x ? q : p;
  const DrawVertex& top = q.y < r.y ? q : r;
  const DrawVertex& bottom = q.y < r.y ? r : q;
  quad.to = {left.x, top.y, right.x - left.x, bottom.y - top.y};
  quad.colour = {p.r, p.g, p.b, p.a};
  if (!texture) return true;
  // The texture's axes must follow the screen's, unmirrored, each coordinate along its own axis.
  if (p.v != q.v || q.u != r.u || r.v != t.v || t.u != p.u || !(right.u > left.u) || !(bottom.v > top.v)) return false;
  float x0, y0, x1, y1;
  if (!WholePixels(left.u * static_cast<float>(textureWidth), x0) ||
      !WholePixels(right.u * static_cast<float>(textureWidth), x1) ||
      !WholePixels(top.v * static_cast<float>(textureHeight), y0) ||
      !WholePixels(bottom.v * static_cast<float>(textureHeight), y1))
    return false;
  // For a texture 512 wide, u from 0.25 to 0.5 gives x0 = 128 and x1 = 256, so the source starts
  // at 128 and is 128 wide.
  quad.from = {static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0), static_cast<int>(y1 - y0)};
  return true;
}

// Draws the batch's triangles, plain quads as copies and fills (SDL's rectangle paths are far
// quicker than its triangles), the rest as geometry, in their order.
void DrawTriangles(SDL_Renderer* target, SDL_Texture* texture, const DrawLayer& layer, const DrawBatch& batch) {
  const auto* vertices = reinterpret_cast<const SDL_Vertex*>(layer.vertices.data());
  const int vertexCount = static_cast<int>(layer.vertices.size());
  const int* indices = layer.indices.data() + batch.firstIndex;
  int textureWidth = 0, textureHeight = 0;
  if (texture) SDL_QueryTexture(texture, nullptr, nullptr, &textureWidth, &textureHeight);
  int pending = 0;  // triangles' indices waiting for one geometry call, from
  int from = 0;
  // Sends the waiting run of indices. It has to happen before a plain quad is drawn, or the quad
  // would come out beneath triangles that precede it in the batch.
  auto flush = [&] {
    if (pending > 0) SDL_RenderGeometry(target, texture, vertices, vertexCount, indices + from, pending);
    pending = 0;
  };
  PlainQuad quad;
  int at = 0;
  // Looks at six indices at a time. With four groups of which the third is plain, indices 0 to 11
  // go out as one geometry call, the third as a copy, and 18 to 23 as a second call.
  for (; at + 6 <= batch.indexCount; at += 6) {
    if (!AsPlainQuad(layer.vertices.data(), indices + at, texture, textureWidth, textureHeight, quad)) {
      if (pending == 0) from = at;
      pending += 6;
      continue;
    }
    flush();
    // The flush above comes first even for an invisible quad, because a waiting run must be
    // contiguous and cannot step over the skipped group.
    if (quad.colour.a == 0) continue;
    if (texture) {
      // The modulation stays on the texture until changed, so it is put back to neutral after the
      // copy for whatever draws with this texture next.
      SDL_SetTextureColorMod(texture, quad.colour.r, quad.colour.g, quad.colour.b);
      SDL_SetTextureAlphaMod(texture, quad.colour.a);
      SDL_RenderCopyF(target, texture, &quad.from, &quad.to);
      SDL_SetTextureColorMod(texture, 255, 255, 255);
      SDL_SetTextureAlphaMod(texture, 255);
    } else {
      SDL_SetRenderDrawColor(target, quad.colour.r, quad.colour.g, quad.colour.b, quad.colour.a);
      SDL_RenderFillRectF(target, &quad.to);
    }
  }
  // Fewer than six indices can be left over, such as a single triangle; they join the waiting run
  // or start a new one.
  if (pending == 0) from = at;
  pending += batch.indexCount - at;
  flush();
}

}  // namespace

// The target must outlive this object, whose textures were made from it. If SDL gives no renderer
// info, the size limits stay 0 and nothing is refused for its size.
SdlRenderer::SdlRenderer(SDL_Renderer* target, bool present, TextEngine* text)
    : target_(target), present_(present), text_(text), builder_(text), textures_(std::make_unique<Textures>()) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(target_, &info) == 0) {
    textures_->maxWidth = info.max_texture_width;
    textures_->maxHeight = info.max_texture_height;
  }
  // This mode governs the solid fills; textures carry their own, set when they are made.
  SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_BLEND);
}

// Defined here because Textures is an incomplete type in the header, and the unique_ptr needs the
// whole type to delete it.
SdlRenderer::~SdlRenderer() = default;

// Counts picture entries, including those that failed and hold no texture; glyph pages are left
// out.
int SdlRenderer::textureCount() const { return static_cast<int>(textures_->pictures.size()); }

void SdlRenderer::Render() { DrawFrame(); }

void SdlRenderer::DrawFrame(std::vector<DrawNote>* notes) {
  int width = 0, height = 0;
  // Without an output size the frame is dropped before the frame count or the failed list changes.
  if (SDL_GetRendererOutputSize(target_, &width, &height) != 0) return;
  Draw(builder_.Build(width, height, notes));
}

void SdlRenderer::Draw(const DrawList& list) {
  ++frames_;
  failedFrame_.clear();
  textures_->Sweep();
  SDL_RenderSetClipRect(target_, nullptr);
  SDL_SetRenderDrawColor(target_, 0, 0, 0, 255);
  SDL_RenderClear(target_);
  for (int l = 0; l < list.layerCount; ++l) {
    const DrawLayer& layer = list.layers[static_cast<std::size_t>(l)];
    for (const DrawBatch& batch : layer.batches) {
      if (batch.indexCount == 0) continue;
      SDL_Texture* texture = nullptr;
      if (batch.texture.kind == DrawTexture::Kind::Picture && batch.picture >= 0 &&
          static_cast<std::size_t>(batch.picture) < list.pictures.size()) {
        const PicturePtr& picture = list.pictures[static_cast<std::size_t>(batch.picture)];
        bool failed = false;
        texture = textures_->ForPicture(target_, picture, failed);
        if (failed) {
          // A picture used by several batches is listed once.
          if (std::find(failedFrame_.begin(), failedFrame_.end(), picture) == failedFrame_.end())
            failedFrame_.push_back(picture);
          continue;
        }
      } else if (batch.texture.kind == DrawTexture::Kind::Glyphs) {
        if (!text_) continue;
        texture = textures_->ForPage(target_, text_->atlas(), batch.texture.page);
        if (!texture) continue;
      }
      if (batch.clipped) {
        // The clip is widened to whole pixels so that partly covered edges are kept: 10.3 to 20.2
        // becomes 10 to 21, a width of 11.
        const int x0 = static_cast<int>(std::floor(batch.clip.x0)), y0 = static_cast<int>(std::floor(batch.clip.y0));
        const int x1 = static_cast<int>(std::ceil(batch.clip.x1)), y1 = static_cast<int>(std::ceil(batch.clip.y1));
        if (x1 <= x0 || y1 <= y0) continue;
        SDL_Rect clip{x0, y0, x1 - x0, y1 - y0};
        SDL_RenderSetClipRect(target_, &clip);
      } else {
        // The clip persists in the renderer, so an unclipped batch must clear what the previous
        // one set.
        SDL_RenderSetClipRect(target_, nullptr);
      }
      DrawTriangles(target_, texture, layer, batch);
    }
  }
  SDL_RenderSetClipRect(target_, nullptr);
  if (present_) SDL_RenderPresent(target_);
}

OffscreenRenderer::OffscreenRenderer(int width, int height, TextEngine* text) : text_(text) { Resize(width, height); }

OffscreenRenderer::~OffscreenRenderer() {
  renderer_.reset();
  if (sdl_) SDL_DestroyRenderer(sdl_);
  if (surface_) SDL_FreeSurface(surface_);
}

// Tears down from the top: the renderer with its textures, then the SDL renderer, then the surface
// it draws on. The SdlRenderer is replaced, so references from renderer() end here, and its
// builder and frame count start anew. On failure renderer_ stays null and ok() is false.
void OffscreenRenderer::Resize(int width, int height) {
  renderer_.reset();
  if (sdl_) SDL_DestroyRenderer(sdl_);
  if (surface_) SDL_FreeSurface(surface_);
  // Cleared at once because the early return below would otherwise leave a dangling pointer for
  // the next Resize or the destructor to destroy again.
  sdl_ = nullptr;
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface_) {
    ReportRenderProblem("offscreen", std::string("no offscreen surface: ") + SDL_GetError());
    return;
  }
  sdl_ = SDL_CreateSoftwareRenderer(surface_);
  if (!sdl_) {
    ReportRenderProblem("offscreen", std::string("no offscreen renderer: ") + SDL_GetError());
    return;
  }
  renderer_ = std::make_unique<SdlRenderer>(sdl_, false, text_);
}

// Needs a surface; both callers first check renderer_, which exists only when the surface does.
// Rows are copied singly because the surface's pitch may be larger than four bytes times the
// width.
Bitmap OffscreenRenderer::ReadPixels() const {
  Bitmap out(surface_->w, surface_->h);
  SDL_LockSurface(surface_);
  for (int y = 0; y < surface_->h; ++y) {
    std::memcpy(out.At(0, y), static_cast<const uint8_t*>(surface_->pixels) + static_cast<std::ptrdiff_t>(y) * surface_->pitch,
                static_cast<std::size_t>(surface_->w) * 4);
  }
  SDL_UnlockSurface(surface_);
  return out;
}

// With an App the size follows the screen; without one the current surface size is kept. An empty
// bitmap means there is no renderer to draw with.
Bitmap OffscreenRenderer::Capture(std::vector<DrawNote>* notes) {
  const int width = App::Exists() ? Screen::Width() : (surface_ ? surface_->w : 1);
  const int height = App::Exists() ? Screen::Height() : (surface_ ? surface_->h : 1);
  if (!surface_ || surface_->w != width || surface_->h != height) Resize(width, height);
  if (!renderer_) return {};
  renderer_->DrawFrame(notes);
  return ReadPixels();
}

// The surface takes the list's own size, whatever the screen's is.
Bitmap OffscreenRenderer::CaptureList(const DrawList& list) {
  if (!surface_ || surface_->w != list.width || surface_->h != list.height) Resize(list.width, list.height);
  if (!renderer_) return {};
  renderer_->Draw(list);
  return ReadPixels();
}

}  // namespace engine
