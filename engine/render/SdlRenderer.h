#pragma once

#include <memory>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/render/DrawList.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/render/Renderer.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

class TextEngine;

// Draws the scene tree each frame (step 8) with an SDL renderer: the draw list from
// DrawListBuilder, then SDL_RenderGeometry batch by batch. A texture is made for a picture or a
// glyph page when first drawn and freed when its picture goes or its bundle unloads. A picture
// that does not decode, states a size over the limits or over what the device can hold draws
// nothing and is reported once.
class SdlRenderer : public Renderer {
 public:
  // Draws through target, which the caller owns; present: show each frame (a window).
  SdlRenderer(SDL_Renderer* target, bool present, TextEngine* text);
  ~SdlRenderer() override;
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  void Render() override;
  // Builds the draw list of everything loaded at the target's size and draws it.
  void DrawFrame(std::vector<DrawNote>* notes = nullptr);
  void Draw(const DrawList& list);

  DrawListBuilder& builder() { return builder_; }
  int frames() const { return frames_; }
  // Pictures of the last frame that could not be drawn.
  const std::vector<PicturePtr>& failedPictures() const { return failedFrame_; }
  int textureCount() const;

 private:
  struct Textures;
  SDL_Renderer* target_;
  bool present_;
  TextEngine* text_;
  DrawListBuilder builder_;
  std::unique_ptr<Textures> textures_;
  std::vector<PicturePtr> failedFrame_;
  int frames_ = 0;
};

// The same renderer drawing into memory, with no display: a software renderer on a surface.
class OffscreenRenderer : public Renderer {
 public:
  OffscreenRenderer(int width, int height, TextEngine* text);
  ~OffscreenRenderer() override;
  OffscreenRenderer(const OffscreenRenderer&) = delete;
  OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

  // Headless frames draw nothing; a picture is taken when asked for.
  void Render() override { ++frames_; }
  // Draws everything loaded now and answers the pixels. The surface follows the engine's
  // screen size.
  Bitmap Capture(std::vector<DrawNote>* notes = nullptr);
  // The pixels of a given list.
  Bitmap CaptureList(const DrawList& list);
  SdlRenderer& renderer() { return *renderer_; }
  bool ok() const { return renderer_ != nullptr; }
  int frames() const { return frames_; }

 private:
  void Resize(int width, int height);
  Bitmap ReadPixels() const;
  TextEngine* text_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  std::unique_ptr<SdlRenderer> renderer_;
  int frames_ = 0;
};

}  // namespace engine
