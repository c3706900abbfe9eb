/*
 * Writes the text of _textKey to the object's label once, on Awake; without a label it does
 * nothing.
 */
#include "text/LocalizedText.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "text/LocalizedString.h"

namespace Vantor {

void LocalizedText::Awake() {
  if (auto* label = GetComponent<engine::Label>()) label->SetText(LocalizedString::Get(_textKey));
}

}  // namespace Vantor
