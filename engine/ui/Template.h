#pragma once

#include <stdexcept>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"

namespace engine {

// A template placed in a scene: an object built by a prefab and kept as the model of its copies.
// A copy is built by the same prefab and takes the template's name, rectangle and active state,
// so a screen may resize or hide its template and the copies follow (a hidden template gives
// hidden copies, which wake when they are shown).
class Template : public Component {
 public:
  Prefab prefab;
};

// Builds a template under parent, hidden unless active.
GameObject& MakeTemplate(const Prefab& prefab, GameObject& parent, bool active = false);

// A copy of a template under parent. Throws std::logic_error when original is no template.
GameObject& InstantiateTemplate(const GameObject& original, GameObject& parent);

// The copy's component of the original's type.
template <class T>
T& InstantiateTemplate(const T& original, GameObject& parent) {
  GameObject& copy = InstantiateTemplate(original.gameObject(), parent);
  T* c = copy.GetComponent<T>();
  if (!c) throw std::logic_error("InstantiateTemplate: the copy lacks the template's component");
  return *c;
}

}  // namespace engine
