#pragma once

#include "engine/core/GameObject.h"

namespace engine {

template <class H>
GameObject* GetEventHandler(GameObject* obj) {
  for (GameObject* o = obj; o; o = o->parent()) {
    for (auto& c : o->components())
      if (dynamic_cast<H*>(c.get()) && c->IsActiveAndEnabled()) return o;
  }
  return nullptr;
}

}  // namespace engine
