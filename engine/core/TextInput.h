#pragma once

#include <deque>
#include <functional>
#include <string>
#include <variant>

#include "engine/core/Math.h"

namespace engine {

// Typed text for the focused text field. A field takes focus with Begin (its rectangle on the
// screen, where the input method puts its candidates) and gives it up with End; only the last
// field to begin receives anything. The platform (the window) hands over committed text, the
// composition the input method is editing (Japanese before it is committed) and editing keys;
// they reach the field at step 1 of the next frame, in the order typed.
class TextInput {
 public:
  enum class Key { Backspace, Delete, Left, Right, Home, End, Enter };
  // Text being composed, not yet committed; the cursor and the selection count characters.
  struct Composition {
    std::string text;
    int cursor = 0;
    int selectionLength = 0;
    bool operator==(const Composition&) const = default;
  };
  struct Field {
    std::function<void(const std::string& committed)> onText;
    std::function<void(const Composition& composition)> onComposition;
    std::function<void(Key key)> onKey;
  };

  // Answers the focus, for End.
  int Begin(Rect screenRect, Field field);
  void End(int focus);
  bool active() const { return focus_ != 0; }
  // The focus of the field that receives, 0 for none: a field whose Begin answered another has
  // lost it.
  int focus() const { return focus_; }
  Rect area() const { return area_; }

  // From the platform.
  void PushText(std::string committed);
  void PushComposition(Composition composition);
  void PushKey(Key key);
  // Told when text input starts (with the field's rectangle) and stops.
  void SetPlatform(std::function<void(bool active, Rect area)> platform);

  // Step 1: hands what was typed to the field; a handler that throws is reported.
  void Deliver();

 private:
  using Event = std::variant<std::string, Composition, Key>;
  int focus_ = 0;
  int nextFocus_ = 1;
  Rect area_;
  Field field_;
  std::deque<Event> queue_;
  std::function<void(bool, Rect)> platform_;
};

}  // namespace engine
