#pragma once

#include <memory>
#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

class GameObject;
class TextEngine;

// Turns the scene tree into a draw list, the pure half of the renderer: canvases by sorting
// order, then hierarchy order; images of every type, labels, skeletons and particles; colour
// tints and canvas-group alpha; rectangle masks as clip rectangles (what lies wholly outside
// its clip or the screen is left out). Labels are laid out again only when their text, size,
// rectangle or sprites change. Memory is kept from frame to frame.
class DrawListBuilder {
 public:
  // Without a text engine labels draw nothing.
  explicit DrawListBuilder(TextEngine* text);
  ~DrawListBuilder();
  DrawListBuilder(const DrawListBuilder&) = delete;
  DrawListBuilder& operator=(const DrawListBuilder&) = delete;

  // Every loaded scene, bottom first, then the persistent scene, on a screen of that size
  // (the canvases lay out at the engine's screen size). Notes collect what a person would
  // notice, when asked for (then nothing off screen is left out).
  const DrawList& Build(int width, int height, std::vector<DrawNote>* notes = nullptr);
  const DrawList& BuildFrom(const std::vector<GameObject*>& roots, int width, int height,
                            std::vector<DrawNote>* notes = nullptr);

  // Labels laid out afresh by the last build.
  int labelsLaidOut() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
