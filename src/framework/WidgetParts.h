#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "framework/ToggleableObject.h"

// What the builders of the item and card widgets place, as a scene file would hold it.
namespace Vantor::WidgetParts {

// A sprite that ships with the application.
inline engine::SpritePtr BuiltinSprite(std::string name, engine::Vector2 size) {
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->name = std::move(name);
  sprite->size = size;
  sprite->texture = "BuiltinTextures";
  return sprite;
}

// The entry of a list by a value counted from 1 (a rarity, a unit type); no sprite outside it.
inline engine::SpritePtr SpriteFromOne(std::span<const engine::SpritePtr> sprites, int32_t value) {
  return value >= 1 && static_cast<std::size_t>(value) <= sprites.size() ? sprites[static_cast<std::size_t>(value) - 1]
                                                                       : nullptr;
}

inline engine::GameObject& Child(const std::string& name, engine::GameObject& parent, engine::Vector2 size = {},
                                 engine::Vector2 position = {}) {
  auto& child = engine::GameObject::Create(name, &parent);
  child.transform().sizeDelta = size;
  child.transform().anchoredPosition = position;
  return child;
}

inline engine::Image& ChildImage(const std::string& name, engine::GameObject& parent, engine::Vector2 size = {},
                                 engine::Vector2 position = {}) {
  return Child(name, parent, size, position).AddComponent<engine::Image>();
}

// Labels are no raycast targets: a tap on a widget's text reaches the widget.
inline engine::Label& ChildLabel(const std::string& name, engine::GameObject& parent, engine::Vector2 size = {},
                                 engine::Vector2 position = {}, float fontSize = 28) {
  auto& label = Child(name, parent, size, position).AddComponent<engine::Label>();
  label.fontSize = fontSize;
  label.raycastTarget = false;
  return label;
}

// A toggle on object between an "On" and an "Off" picture of the same size and place.
inline ToggleableObject& AddToggle(engine::GameObject& object, engine::SpritePtr onSprite, engine::SpritePtr offSprite,
                                   engine::Vector2 size, engine::Vector2 position = {}) {
  auto& toggle = object.AddComponent<ToggleableObject>();
  auto& on = ChildImage("On", object, size, position);
  on.sprite = std::move(onSprite);
  auto& off = ChildImage("Off", object, size, position);
  off.sprite = std::move(offSprite);
  toggle._onImage = on.gameObject();
  toggle._offImage = off.gameObject();
  return toggle;
}

// A part that the scene left empty is skipped.
inline void SetText(const engine::Ref<engine::Label>& label, std::string text) {
  if (engine::Label* l = label.Get()) l->SetText(std::move(text));
}

template <class T>
void SetShown(const engine::Ref<T>& part, bool shown) {
  if (T* p = part.Get()) p->gameObject().SetActive(shown);
}

inline void SetShown(const engine::Ref<engine::GameObject>& part, bool shown) {
  if (engine::GameObject* p = part.Get()) p->SetActive(shown);
}

}  // namespace Vantor::WidgetParts
