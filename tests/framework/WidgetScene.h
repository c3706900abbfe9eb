#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Vantor::testing {

// An empty scene with a canvas scaled from 1080 x 1920 to the screen, for widgets built in place.
class WidgetFixture : public engine::testing::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    LoadEmptyScene();
    canvasObject = &engine::GameObject::Create("Canvas");
    canvas = &canvasObject->AddComponent<engine::Canvas>();
    canvasObject->AddComponent<engine::CanvasScaler>().referenceResolution = {1080, 1920};
  }

  // An object with an image of the given size and place under parent (the canvas when null).
  engine::GameObject& Panel(const std::string& name, engine::Vector2 size, engine::Vector2 position = {},
                            engine::GameObject* parent = nullptr) {
    auto& g = engine::GameObject::Create(name, parent ? parent : canvasObject);
    g.transform().sizeDelta = size;
    g.transform().anchoredPosition = position;
    g.AddComponent<engine::Image>();
    return g;
  }

  engine::GameObject* canvasObject = nullptr;
  engine::Canvas* canvas = nullptr;
};

}  // namespace Vantor::testing
