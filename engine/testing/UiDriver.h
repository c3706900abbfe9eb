#pragma once

#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace engine::testing {

// Drives the UI through the real input path: finds objects by path, presses them at the
// centre of their rectangle and reads labels.
class UiDriver {
 public:
  // step runs one frame.
  explicit UiDriver(std::function<void()> step) : step_(std::move(step)) {}

  // "Scene/Root/Child" in a loaded scene, or "Root/Child" in any loaded or the
  // persistent scene. Inactive objects are found too.
  static GameObject* Find(const std::string& path);
  static GameObject& Get(const std::string& path);
  static Vector2 CenterOf(const GameObject& object);

  // Press and release on consecutive frames.
  void Tap(const std::string& path);
  void TapAt(Vector2 screenPoint);
  // Holds for the given seconds of frames at 60 per second, then releases.
  void LongPress(const std::string& path, double seconds);
  void Drag(Vector2 from, Vector2 to, int steps = 5);
  // The label's text without rich-text tags.
  static std::string ReadLabel(const std::string& path);
  static bool IsActive(const std::string& path);

 private:
  std::function<void()> step_;
};

}  // namespace engine::testing
