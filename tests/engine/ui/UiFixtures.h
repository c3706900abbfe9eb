#pragma once

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/Canvas.h"

namespace engine::testing {

// An empty scene loaded, for objects made in place.
class EmptySceneFixture : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    LoadEmptyScene();
  }
};

// And a canvas scaled from 1080 x 1920 to the screen size that the test's parameter gives.
class ScaledCanvasFixture : public EmptySceneFixture, public ::testing::WithParamInterface<Vector2> {
 protected:
  void Configure(AppConfig& c) override {
    c.screenWidth = static_cast<int>(GetParam().x);
    c.screenHeight = static_cast<int>(GetParam().y);
  }
  void SetUp() override {
    EmptySceneFixture::SetUp();
    canvasObject = &GameObject::Create("Canvas");
    canvas = &canvasObject->AddComponent<Canvas>();
    canvasObject->AddComponent<CanvasScaler>().referenceResolution = {1080, 1920};
  }

  GameObject* canvasObject = nullptr;
  Canvas* canvas = nullptr;
};

}  // namespace engine::testing
