/*
 * Edits one line of UTF-8 text through a session with the platform's text input.
 * ActivateInputField opens the session, whose callbacks feed Insert, OnKey and the composition;
 * focus_ holds its number and is 0 when there is none. Refresh rebuilds the label from text_,
 * caret_ and composition_, so it has to run after a change to one of them. Update ends the edit
 * when another session has begun or a press lands outside.
 */
#include "engine/ui/InputField.h"

#include <utility>

#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// The length of the character that starts at i: a byte that starts no valid sequence is one.
size_t CharLength(const std::string& s, size_t i) {
  const auto c = static_cast<unsigned char>(s[i]);
  // The top bits of the first byte give the length: 0xC3 shifted right by 5 is 6, so two bytes. A
  // continuation byte in first place falls through to 1.
  size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
  // A sequence cut off by the end counts byte by byte. The result is at least 1 and stays inside
  // the string, which the loops and the erase in OnKey rely on.
  if (i + n > s.size()) return 1;
  for (size_t k = 1; k < n; ++k)
    if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 1;
  return n;
}

// The byte offset of character index (the end when past it).
size_t ByteOffset(const std::string& s, int index) {
  size_t i = 0;
  for (int n = 0; n < index && i < s.size(); ++n) i += CharLength(s, i);
  return i;
}

// One line: no line breaks, tabs or other control characters.
std::string OneLine(const std::string& s) {
  std::string out;
  out.reserve(s.size());
  // The cast keeps the bytes of multi-byte characters, which would be negative where char is
  // signed. Dropped characters leave no space: a tab between a and b gives "ab".
  for (char c : s)
    if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) out += c;
  return out;
}

}  // namespace

int InputField::CharacterCount(const std::string& text) {
  int n = 0;
  for (size_t i = 0; i < text.size(); i += CharLength(text, i)) ++n;
  return n;
}

void InputField::Set(const std::string& value, bool notify) {
  // Works on a copy, as value may be a reference to text_ itself.
  std::string v = OneLine(value);
  // The offset never exceeds the size, so this only cuts: limit 3 on "año!" keeps 4 bytes, "año".
  if (characterLimit > 0) v.resize(ByteOffset(v, characterLimit));
  const bool changed = v != text_;
  text_ = std::move(v);
  caret_ = CharacterCount(text_);
  Refresh();
  if (changed && notify) onValueChanged.Invoke(text_);
}

void InputField::ActivateInputField() {
  if (isFocused() || !IsActiveAndEnabled() || !IsInteractable()) return;
  caret_ = CharacterCount(text_);
  composition_ = {};
  // The callbacks hold a weak handle, so one that arrives after the field is destroyed does
  // nothing.
  Ref<InputField> self(this);
  TextInput::Field field;
  field.onText = [self](const std::string& committed) {
    if (self) self->Insert(committed);
  };
  field.onComposition = [self](const TextInput::Composition& composition) {
    if (!self) return;
    self->composition_ = composition;
    self->Refresh();
  };
  field.onKey = [self](TextInput::Key key) {
    if (self) self->OnKey(key);
  };
  focus_ = App::Current().input().text().Begin(transform().WorldRect(), std::move(field));
  Refresh();
}

void InputField::DeactivateInputField() {
  if (!isFocused()) return;
  // The session ends before the event, so a listener sees an unfocused field and may activate it
  // again.
  Release();
  onEndEdit.Invoke(text_);
}

void InputField::Release() {
  if (!isFocused()) return;
  // focus_ is zeroed before End runs, so isFocused() is already false during that call.
  App::Current().input().text().End(std::exchange(focus_, 0));
  composition_ = {};
  Refresh();
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }

void InputField::Update() {
  if (!isFocused()) return;
  if (App::Current().input().text().focus() != focus_) {
    // Another field began: it has the typed text now.
    focus_ = 0;
    composition_ = {};
    Refresh();
    onEndEdit.Invoke(text_);
    return;
  }
  for (const Touch& touch : App::Current().input().touches()) {
    if (touch.phase != TouchPhase::Began) continue;
    // A press that hits nothing ends the edit as well; one on the field or its children does not.
    GameObject* hit = App::Current().events().Raycast(touch.position);
    if (hit && (hit == &gameObject() || hit->IsChildOf(gameObject()))) continue;
    DeactivateInputField();
    return;
  }
}

void InputField::OnDisable() {
  Selectable::OnDisable();
  Release();
}

void InputField::OnDestroy() {
  // Only the session is closed; unlike Release, this leaves the label and placeholder alone.
  if (isFocused()) App::Current().input().text().End(std::exchange(focus_, 0));
}

void InputField::Insert(const std::string& committed) {
  std::string add = OneLine(committed);
  composition_ = {};
  if (characterLimit > 0) {
    // Room is negative if the limit was lowered below the present length; nothing is added then.
    // With limit 5 and 3 characters, "abcd" goes in as "ab".
    const int room = characterLimit - CharacterCount(text_);
    add.resize(room > 0 ? ByteOffset(add, room) : 0);
  }
  if (add.empty()) {
    // Still needed when nothing is added: the label has to lose the composition just cleared.
    Refresh();
    return;
  }
  text_.insert(ByteOffset(text_, caret_), add);
  caret_ += CharacterCount(add);
  Refresh();
  onValueChanged.Invoke(text_);
}

void InputField::OnKey(TextInput::Key key) {
  using K = TextInput::Key;
  const int length = CharacterCount(text_);
  switch (key) {
    case K::Left: caret_ = std::max(0, caret_ - 1); break;
    case K::Right: caret_ = std::min(length, caret_ + 1); break;
    case K::Home: caret_ = 0; break;
    case K::End: caret_ = length; break;
    case K::Backspace:
    case K::Delete: {
      // Both keys become the removal of the character at this index, where the caret then stands:
      // Backspace with the caret at 3 removes character 2. At either end of the text nothing is
      // removed and no event is raised.
      const int at = key == K::Backspace ? caret_ - 1 : caret_;
      if (at < 0 || at >= length) break;
      const size_t begin = ByteOffset(text_, at);
      text_.erase(begin, CharLength(text_, begin));
      caret_ = at;
      Refresh();
      onValueChanged.Invoke(text_);
      return;
    }
    case K::Enter: DeactivateInputField(); return;
  }
  Refresh();
}

void InputField::Refresh() {
  const bool empty = text_.empty() && composition_.text.empty();
  if (Graphic* p = placeholder.Get()) p->gameObject().SetActive(empty);
  Label* label = textComponent.Get();
  if (!label) return;
  const size_t at = ByteOffset(text_, caret_);
  const std::string before = text_.substr(0, at), after = text_.substr(at);
  if (!label->richText) {
    label->SetText(before + composition_.text + after);
    return;
  }
  // The typed parts go into no-parse spans while the underline tags stay outside them, so only the
  // field's own markup takes effect.
  std::string shown = before.empty() ? "" : NoParse(before);
  if (!composition_.text.empty()) shown += "<u>" + NoParse(composition_.text) + "</u>";
  if (!after.empty()) shown += NoParse(after);
  label->SetText(std::move(shown));
}

}  // namespace engine
