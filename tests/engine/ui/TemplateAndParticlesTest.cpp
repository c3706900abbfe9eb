/*
 * Tests hidden templates with their copies, and UI particle effects, under a Root object made anew
 * for each test. A component that counts its Awake calls shows when objects wake: a function
 * builds the template, copies are taken from it, and a copy of a hidden template wakes only once
 * it is shown. The particle test steps time in small frames and compares the live count with what
 * burst, rate and lifetime add up to.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Template.h"
#include "engine/ui/UiParticle.h"
#include "UiFixtures.h"

using namespace engine;

namespace {

struct Woken : Component {
  int awakes = 0;
  void Awake() override { ++awakes; }
};

class TemplateTest : public engine::testing::EmptySceneFixture {
 protected:
  void SetUp() override {
    EmptySceneFixture::SetUp();
    root = &GameObject::Create("Root");
  }
  GameObject* root = nullptr;
};

GameObject& BuildPanel(GameObject& parent) {
  auto& g = GameObject::Create("Panel", &parent);
  g.transform().sizeDelta = {100, 40};
  g.AddComponent<Woken>();
  GameObject::Create("Child", &g).AddComponent<Woken>();
  return g;
}

TEST_F(TemplateTest, CopiesTakeTheTemplatesRectangleAndStateAndWakeWhenShown) {
  GameObject& t = MakeTemplate(BuildPanel, *root);
  EXPECT_FALSE(t.activeSelf());
  EXPECT_EQ(t.GetComponent<Woken>()->awakes, 0) << "a hidden template sleeps";
  // These changes come after MakeTemplate has run, so a copy made by just calling BuildPanel again
  // would fail below: it would be named Panel and measure 100 x 40.
  t.SetName("Row");
  t.transform().sizeDelta = {300, 80};
  t.transform().pivot = {0, 1};

  GameObject& copy = InstantiateTemplate(t, *root);
  EXPECT_EQ(copy.name(), "Row");
  EXPECT_EQ(copy.transform().sizeDelta, (Vector2{300, 80}));
  EXPECT_EQ(copy.transform().pivot, (Vector2{0, 1}));
  EXPECT_FALSE(copy.activeSelf());
  EXPECT_EQ(copy.GetComponent<Woken>()->awakes, 0);
  copy.SetActive(true);
  EXPECT_EQ(copy.GetComponent<Woken>()->awakes, 1);
  EXPECT_EQ(copy.FindChild("Child")->GetComponent<Woken>()->awakes, 1);

  t.SetActive(true);
  Woken& shown = InstantiateTemplate(*t.GetComponent<Woken>(), *root);
  EXPECT_EQ(shown.awakes, 1) << "a shown template gives woken copies";
  EXPECT_THROW(InstantiateTemplate(copy, *root), std::logic_error) << "a copy is no template";
}

TEST_F(TemplateTest, ParticlesBurstEmitAtTheirRateAndDieOutAfterTheDuration) {
  auto& effect = GameObject::Create("Effect", root).AddComponent<UiParticle>();
  auto& burst = GameObject::Create("Burst", &effect.gameObject()).AddComponent<ParticleSystem>();
  burst.duration = 1;
  burst.startLifetime = 0.5f;
  burst.burstCount = 5;
  burst.rateOverTime = 10;
  EXPECT_FALSE(effect.raycastTarget);
  ASSERT_EQ(effect.particles().size(), 1u);
  EXPECT_FALSE(burst.isPlaying());

  effect.Play();
  EXPECT_EQ(burst.particleCount(), 5);
  Step(12, 0.025);  // 0.3 s: the burst lives, three more came
  EXPECT_EQ(burst.particleCount(), 8);
  Step(12, 0.025);  // 0.6 s: the burst died, six came in all, one of them died too
  EXPECT_EQ(burst.particleCount(), 5);
  Step(20, 0.025);  // 1.1 s: emission has ended
  EXPECT_FALSE(burst.isEmitting());
  EXPECT_TRUE(burst.isPlaying()) << "the last particles still live";
  // The last particles came at about 1.0 s and live for 0.5 s, so at 1.6 s none is left and
  // playing ends, well after emission did.
  Step(20, 0.025);
  EXPECT_FALSE(burst.isPlaying());

  Time::SetTimeScale(0);
  burst.loop = true;
  burst.Play();
  // Play gives the burst before a frame has passed. With the scale at 0 the 60 frames neither add
  // particles nor age these five.
  Step(60, 0.025);
  EXPECT_EQ(burst.particleCount(), 5) << "scaled time stands still";
  burst.useUnscaledTime = true;
  Step(42, 0.025);  // one whole cycle and the start of the next: its burst and half a second of the rate
  EXPECT_TRUE(burst.isEmitting());
  EXPECT_EQ(burst.particleCount(), 5 + 5);
}

}  // namespace
