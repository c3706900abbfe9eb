/*
 * Routes typed text, compositions and keys to the one field that has focus. The push calls queue
 * events while a field is focused, and Deliver hands them in order to its handlers. Each Begin
 * issues a new focus number, by which End and Deliver can tell that a field has lost its place.
 */
#include "engine/core/TextInput.h"

#include <utility>

#include "engine/core/Exceptions.h"

namespace engine {

int TextInput::Begin(Rect screenRect, Field field) {
  Field previous = std::exchange(field_, std::move(field));
  const bool hadFocus = focus_ != 0;
  focus_ = nextFocus_++;
  area_ = screenRect;
  queue_.clear();  // what was typed for the last field is not this one's
  if (platform_) platform_(true, area_);
  if (hadFocus && previous.onFocusLost) Guarded("text input", previous.onFocusLost);
  return focus_;
}

void TextInput::End(int focus) {
  // With focus 2 active, End(1) from the earlier field changes nothing.
  if (focus != focus_ || focus_ == 0) return;
  focus_ = 0;
  field_ = {};
  queue_.clear();
  if (platform_) platform_(false, area_);
}

void TextInput::PushText(std::string committed) {
  if (focus_ != 0) queue_.emplace_back(std::move(committed));
}
void TextInput::PushComposition(Composition composition) {
  if (focus_ != 0) queue_.emplace_back(std::move(composition));
}
void TextInput::PushKey(Key key) {
  if (focus_ != 0) queue_.emplace_back(key);
}

void TextInput::SetPlatform(std::function<void(bool, Rect)> platform) {
  platform_ = std::move(platform);
  // A platform attached after Begin still learns that input is active.
  if (platform_ && focus_ != 0) platform_(true, area_);
}

void TextInput::Deliver() {
  // Taken out first, so what handlers push waits for the next call.
  auto events = std::move(queue_);
  queue_.clear();
  const int focus = focus_;
  for (auto& e : events) {
    if (focus_ != focus) break;  // a handler moved the focus: the rest was typed for this field
    // A copy, since a handler may call Begin or End and replace field_ while its own function is
    // running.
    Field field = field_;
    Guarded("text input", [&] {
      if (auto* text = std::get_if<std::string>(&e)) {
        if (field.onText) field.onText(*text);
      } else if (auto* composition = std::get_if<Composition>(&e)) {
        if (field.onComposition) field.onComposition(*composition);
      } else if (field.onKey) {
        field.onKey(std::get<Key>(e));
      }
    });
  }
}

}  // namespace engine
