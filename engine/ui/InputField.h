#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/core/TextInput.h"
#include "engine/ui/Event.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Graphic;
class Label;

// A one-line text field. A click gives it the typed text (Input::text()); while it has it,
// committed text goes in at the caret up to the character limit, the input method's
// composition shows underlined at the caret until it is committed, and the editing keys move
// the caret and delete. Editing ends with Enter, a press anywhere outside the field, another
// field taking the text, or DeactivateInputField. Lengths and the caret count characters
// (UTF-8 code points), never bytes, so a limit never splits a character.
class InputField : public Selectable, public IPointerClickHandler {
 public:
  // Shows the text (and the composition); a rich-text label shows it as typed, tags and all.
  Ref<Label> textComponent;
  // Shown while there is neither text nor composition.
  Ref<Graphic> placeholder;
  // At most this many characters; 0 or less: no limit.
  int characterLimit = 0;
  // Raised with the text after every change, by typing or SetText.
  Event<const std::string&> onValueChanged;
  // Raised with the text when an edit ends.
  Event<const std::string&> onEndEdit;

  const std::string& text() const { return text_; }
  // Line breaks and other control characters are dropped, and the text is cut to the limit.
  void SetText(const std::string& value) { Set(value, true); }
  void SetTextWithoutNotify(const std::string& value) { Set(value, false); }
  bool isFocused() const { return focus_ != 0; }
  // In characters from the start.
  int caretPosition() const { return caret_; }
  const TextInput::Composition& composition() const { return composition_; }

  // Takes the typed text, with the caret at the end; nothing when not interactable.
  void ActivateInputField();
  // Gives it up and raises onEndEdit; nothing when not focused. A composition not committed
  // is dropped.
  void DeactivateInputField();

  void OnPointerClick(PointerEventData& data) override;

  // The characters of a UTF-8 text; a byte that starts no valid sequence counts as one.
  static int CharacterCount(const std::string& text);

 protected:
  void Start() override { Refresh(); }
  void Update() override;
  // Editing ends without an event: what would hear it may be going away too.
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Set(const std::string& value, bool notify);
  void Insert(const std::string& committed);
  void OnKey(TextInput::Key key);
  void Release();
  void Refresh();

  std::string text_;
  int caret_ = 0;
  int focus_ = 0;
  TextInput::Composition composition_;
};

}  // namespace engine
