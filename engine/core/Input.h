#pragma once

#include <deque>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/TextInput.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vector2 position;
  Vector2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;
};

// The touch list, updated at step 1 of each frame. A mouse press is one touch (finger 0),
// and touch 0 is the primary pointer.
class Input {
 public:
  static int TouchCount();
  static Touch GetTouch(int index);
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static Vector2 MousePosition();

  // From the platform or a test; each pointer changes state at most once a frame.
  void PointerDown(int id, Vector2 position);
  void PointerMove(int id, Vector2 position);
  void PointerUp(int id, Vector2 position);
  void CancelAll();

  // The device's back key (Escape on a keyboard). A press from the platform reaches the
  // listeners at step 1 of the next frame, and GetBackKeyDown is true for that frame.
  static bool GetBackKeyDown();
  void PushBackKey() { ++backKeyPending_; }
  int AddBackKeyListener(std::function<void()> listener);
  void RemoveBackKeyListener(int id);

  // Typed text for the focused text field.
  TextInput& text() { return text_; }

  void BeginFrame();
  const std::vector<Touch>& touches() const { return touches_; }

 private:
  struct Event {
    enum Kind { Down, Move, Up, Cancel } kind;
    int id;
    Vector2 position;
  };
  Touch* Find(int id);
  std::vector<Touch> touches_;
  std::deque<Event> queue_;
  Vector2 lastPrimary_;
  int backKeyPending_ = 0;
  bool backKeyDown_ = false;
  std::vector<std::pair<int, std::function<void()>>> backKeyListeners_;
  int nextListener_ = 1;
  TextInput text_;
};

}  // namespace engine
