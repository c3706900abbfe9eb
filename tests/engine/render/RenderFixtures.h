#pragma once

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Bitmap.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"

namespace engine::testing {

// A sprite with real pixels: a frame of one colour around a middle of another, so that slicing
// and tiling show in a picture.
inline SpritePtr FramedSprite(const std::string& name, int w, int h, int frame, const uint8_t edge[3],
                              const uint8_t middle[3], SpriteBorder border = {}) {
  Bitmap bitmap(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const bool isEdge = x < frame || y < frame || x >= w - frame || y >= h - frame;
      const uint8_t* c = isEdge ? edge : middle;
      uint8_t* p = bitmap.At(x, y);
      p[0] = c[0];
      p[1] = c[1];
      p[2] = c[2];
      p[3] = 255;
    }
  auto png = EncodePng(bitmap);
  auto sprite = std::make_shared<Sprite>();
  sprite->name = name;
  sprite->size = {static_cast<float>(w), static_cast<float>(h)};
  sprite->picture = std::make_shared<const Picture>(name, *png, static_cast<uint32_t>(w), static_cast<uint32_t>(h));
  sprite->border = border;
  return sprite;
}

// A root canvas with a scaler from the reference resolution.
inline GameObject& MakeCanvas(const std::string& name, Vector2 reference = {1080, 1920}, int sortingOrder = 0) {
  auto& root = GameObject::Create(name);
  auto& canvas = root.AddComponent<Canvas>();
  canvas.sortingOrder = sortingOrder;
  root.AddComponent<CanvasScaler>().referenceResolution = reference;
  return root;
}

// A child with a rectangle of size at a position from its parent's centre.
inline GameObject& Child(GameObject& parent, const std::string& name, Vector2 position, Vector2 size) {
  auto& child = GameObject::Create(name, &parent);
  child.transform().anchoredPosition = position;
  child.transform().sizeDelta = size;
  return child;
}

}  // namespace engine::testing
