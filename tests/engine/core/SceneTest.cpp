/*
 * Checks when a scene load takes effect, which scenes stay loaded and how failures reach the
 * caller. The fixture registers builders for A, B and C; a test requests a load, runs a Step to
 * finish it, and reads the result from the task or from SceneManager.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/testing/EngineFixture.h"

using namespace engine;

namespace {

class SceneTest : public engine::testing::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // The builder captures a pointer to a string literal, which stays valid however late the load
    // runs it.
    for (auto name : {"A", "B", "C"})
      SceneRegistry::Register(name, [name](Scene& s) { GameObject::CreateIn(s, std::string(name) + "Root"); });
  }
  static std::vector<std::string> Loaded() {
    std::vector<std::string> out;
    for (int i = 0; i < SceneManager::sceneCount(); ++i) out.push_back(SceneManager::GetSceneAt(i)->name());
    return out;
  }
};

TEST_F(SceneTest, LoadsAloneAndAdditivelyWithTheBottomAtIndexZero) {
  auto t = SceneManager::LoadSceneAsync("A");
  EXPECT_FALSE(t.IsCompleted());
  Step();
  EXPECT_TRUE(t.IsCompleted());
  SceneManager::LoadSceneAsync("B", LoadSceneMode::Additive).Forget();
  SceneManager::LoadSceneAsync("C", LoadSceneMode::Additive).Forget();
  Step();
  EXPECT_EQ(Loaded(), (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "A") << "an additive load leaves the active scene";
  // Removing B at index 1 moves C down from index 2.
  SceneManager::UnloadSceneAsync(SceneManager::GetSceneAt(1)).Forget();
  Step();
  EXPECT_EQ(Loaded(), (std::vector<std::string>{"A", "C"}));
  SceneManager::LoadSceneAsync("B").Forget();
  Step();
  EXPECT_EQ(Loaded(), (std::vector<std::string>{"B"}));
  EXPECT_NE(SceneManager::GetSceneAt(0)->FindRoot("BRoot"), nullptr);
}

TEST_F(SceneTest, UnknownSceneFailsTheTask) {
  auto t = SceneManager::LoadSceneAsync("Nope");
  // An unknown name fails at once, without a frame; the exception surfaces when Result is called.
  ASSERT_TRUE(t.IsCompleted());
  EXPECT_THROW(t.Result(), std::runtime_error);
}

TEST_F(SceneTest, BuilderFailureLeavesNoHalfScene) {
  SceneRegistry::Register("Broken", [](Scene& s) {
    GameObject::CreateIn(s, "Half");
    throw std::runtime_error("bad scene");
  });
  auto t = SceneManager::LoadSceneAsync("Broken", LoadSceneMode::Additive);
  Step();
  EXPECT_TRUE(t.IsFaulted());
  // "Half" was created before the throw, so a count of 0 shows that the partly built scene was
  // dropped.
  EXPECT_EQ(SceneManager::sceneCount(), 0);
}

TEST_F(SceneTest, AwakeRunsAfterTheWholeSceneIsBuilt) {
  struct Reader : Component {
    Ref<GameObject> other;
    bool sawOther = false;
    void Awake() override { sawOther = static_cast<bool>(other); }
  };
  Reader* reader = nullptr;
  SceneRegistry::Register("Wired", [&](Scene& s) {
    reader = &GameObject::CreateIn(s, "R").AddComponent<Reader>();
    // Set after AddComponent: an Awake run inside that call would find the Ref still empty.
    reader->other = GameObject::CreateIn(s, "Other");
  });
  SceneManager::LoadSceneAsync("Wired").Forget();
  Step();
  ASSERT_NE(reader, nullptr);
  EXPECT_TRUE(reader->sawOther);
}

}  // namespace
