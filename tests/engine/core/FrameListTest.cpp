#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/FrameList.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineFixture.h"

using namespace engine;

namespace {

std::vector<std::string>* g_steps = nullptr;

// Steps in a list of its own kind; its step may add a new one or destroy another.
struct Stepper : Component {
  GameObject* spawnInto = nullptr;
  int spawnCount = 0;
  Component* destroyOnStep = nullptr;
  void Awake() override {
    FrameList<Stepper>::Add(*this, FrameStage::Animate, 0, [](Stepper& s, float, float) { s.Step(); });
  }
  void Step() {
    g_steps->push_back(name());
    for (; spawnCount > 0; --spawnCount) GameObject::Create("Spawned", spawnInto).AddComponent<Stepper>();
    if (destroyOnStep) {
      DestroyImmediate(std::exchange(destroyOnStep, nullptr)->gameObject());
    }
  }
};

class FrameListTest : public engine::testing::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    LoadEmptyScene();
    g_steps = &steps;
  }
  void TearDown() override {
    EngineFixture::TearDown();
    g_steps = nullptr;
  }
  std::vector<std::string> Frame() {
    steps.clear();
    Step();
    return steps;
  }
  std::vector<std::string> steps;
};

TEST_F(FrameListTest, AStepThatAddsOrDestroysTouchesOnlyLaterOnes) {
  using V = std::vector<std::string>;
  auto& root = GameObject::Create("Root");
  auto& a = GameObject::Create("A", &root).AddComponent<Stepper>();
  auto& b = GameObject::Create("B", &root).AddComponent<Stepper>();
  GameObject::Create("C", &root).AddComponent<Stepper>();
  EXPECT_EQ(Frame(), (V{"A", "B", "C"}));

  // Enough added by a step that the list moves while it is walked; they step from the next frame.
  a.spawnInto = &root;
  a.spawnCount = 40;
  b.destroyOnStep = &a;
  EXPECT_EQ(Frame(), (V{"A", "B", "C"}));
  V later{"B", "C"};
  later.insert(later.end(), 40, "Spawned");
  EXPECT_EQ(Frame(), later);

  // One destroyed by an earlier step in the same pass does not step.
  auto& d = GameObject::Create("D", &root).AddComponent<Stepper>();
  Frame();
  b.destroyOnStep = &d;
  EXPECT_EQ(Frame(), later);
}

}  // namespace
