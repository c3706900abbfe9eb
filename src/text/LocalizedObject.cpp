/*
 * Chooses between two objects once, on Awake: the Japanese one is active only for Japanese, the
 * other for every other language.
 */
#include "text/LocalizedObject.h"

#include "engine/core/GameObject.h"
#include "text/Language.h"

namespace Vantor {

void LocalizedObject::Awake() {
  bool japanese = Language::CurrentType() == Language::Type::Japanese;
  if (auto* ja = _jaObject.Get()) ja->SetActive(japanese);
  if (auto* en = _enObject.Get()) en->SetActive(!japanese);
}

}  // namespace Vantor
