#pragma once

#include <functional>

#include "engine/core/App.h"
#include "engine/core/GameObject.h"

namespace engine {

// A template that screens copy at run time: the code that builds one instance under a parent.
using Prefab = std::function<GameObject&(GameObject& parent)>;

// Builds an instance; its components wake only once the whole instance is built.
inline GameObject& Instantiate(const Prefab& prefab, GameObject& parent) {
  ConstructionScope building;
  return prefab(parent);
}

// The instance's component of type T (the usual way to hold a template's result).
template <class T>
T& InstantiateComponent(const Prefab& prefab, GameObject& parent) {
  GameObject& g = Instantiate(prefab, parent);
  T* c = g.GetComponent<T>();
  if (!c) throw std::logic_error("Instantiate: the template has no component of the asked type");
  return *c;
}

}  // namespace engine
