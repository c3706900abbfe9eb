#pragma once

namespace engine {

// Draws a frame (step 8). Headless runs use the null renderer.
class Renderer {
 public:
  virtual ~Renderer() = default;
  virtual void Render() = 0;
};

class NullRenderer final : public Renderer {
 public:
  void Render() override { ++frames_; }
  int frames() const { return frames_; }

 private:
  int frames_ = 0;
};

}  // namespace engine
