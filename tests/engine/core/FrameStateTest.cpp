/*
 * Checks the state that the engine keeps between frames against simple models: the active state of
 * a tree of objects, and which components get which hook in what order. The first half compares
 * the kept active state with one worked out afresh from the parents, both between changes and from
 * inside the hooks that the changes set off. The second half has small components log their hooks
 * into a list owned by the fixture and compares that list after whole frames.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/testing/EngineFixture.h"

using namespace engine;

namespace {

// activeInHierarchy as its definition says: this object and every ancestor active.
bool ActiveUpTheTree(const GameObject& obj) {
  for (const GameObject* o = &obj; o; o = o->parent())
    if (!o->activeSelf()) return false;
  return true;
}

std::vector<GameObject*> AllObjects() {
  std::vector<GameObject*> out;
  // The lambda takes itself as a parameter because a lambda declared with auto cannot name itself
  // in its own body. Parents are listed before their children.
  auto add = [&](auto& self, GameObject& o) -> void {
    out.push_back(&o);
    for (auto& c : o.children()) self(self, *c);
  };
  auto scene = [&](Scene& s) {
    for (GameObject* r : s.GetRootGameObjects()) add(add, *r);
  };
  for (int i = 0; i < SceneManager::sceneCount(); ++i) scene(*SceneManager::GetSceneAt(i));
  // Objects moved by DontDestroyOnLoad are looked up here as well, so they stay in the checks
  // after the move.
  scene(SceneManager::PersistentScene());
  return out;
}

// Knows whether it is awake, and checks the kept active state of the whole tree whenever one
// of its hooks runs, that is in the middle of activation changes.
struct Probe : Component {
  // Shared by all probes, since a hook cannot end the test itself: it counts, and the test asserts
  // later. SetUp resets it so that one test's count does not leak into the next.
  static inline int mismatches = 0;
  bool awake = false, gone = false;
  int enables = 0, disables = 0;
  void Awake() override {
    awake = true;
    Check();
  }
  void OnEnable() override {
    ++enables;
    Check();
  }
  void OnDisable() override {
    ++disables;
    Check();
  }
  void OnDestroy() override { gone = true; }
  static void Check() {
    for (GameObject* o : AllObjects()) {
      if (o->activeInHierarchy() != ActiveUpTheTree(*o)) ++mismatches;
      // A component counts as active only if it has been awakened, is not destroyed, is enabled
      // itself and has every object up the tree active.
      for (auto* p : o->GetComponents<Probe>())
        if (p->IsActiveAndEnabled() != (p->awake && !p->gone && p->enabled() && ActiveUpTheTree(*o))) ++mismatches;
    }
  }
};

class FrameStateTest : public engine::testing::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    LoadEmptyScene();
    Probe::mismatches = 0;
  }
};

TEST_F(FrameStateTest, ActiveStateStaysTrueUnderRandomTreeChanges) {
  // The fixed seed gives the same numbers on every run, so a failing round can be reproduced.
  std::mt19937 rng(7);
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  auto& root = GameObject::Create("Root");
  root.AddComponent<Probe>();
  for (int round = 0; round < 400; ++round) {
    // Listed anew each round, because an earlier round may have destroyed objects and left old
    // pointers dangling.
    auto objects = AllObjects();
    GameObject& o = *objects[pick(static_cast<int>(objects.size()))];
    switch (pick(8)) {
      case 0:
      case 1: {
        auto& child = GameObject::Create("n", &o);
        // One child in three is switched off before its probe is added, so probes also join
        // objects that are already inactive.
        child.SetActive(pick(3) != 0);
        child.AddComponent<Probe>();
        break;
      }
      case 2:
      case 3: o.SetActive(!o.activeSelf()); break;
      case 4: {
        GameObject& to = *objects[pick(static_cast<int>(objects.size()))];
        bool toRoot = pick(4) == 0, stays = pick(2) == 0;
        // An object cannot go under itself or its own descendants, as that would close the tree
        // into a loop.
        if (&to != &o && !to.IsChildOf(o)) o.SetParent(toRoot ? nullptr : &to, stays);
        break;
      }
      case 5:
        if (auto* p = o.GetComponent<Probe>()) p->SetEnabled(!p->enabled());
        break;
      case 6:
        // The root is never destroyed, so the list is never empty and pick never divides by 0. The
        // step lets the destroy finish before the next round lists the objects.
        if (&o != &root && pick(3) == 0) {
          Destroy(o);
          Step();
        }
        break;
      case 7:
        // Only objects at the top are moved. The test's own root stays in its scene.
        if (o.parent() == nullptr && &o != &root) DontDestroyOnLoad(o);
        break;
    }
    Probe::Check();
    ASSERT_EQ(Probe::mismatches, 0) << "after round " << round;
  }
  // Guards against a run in which the tree stayed so small that the rounds proved little.
  EXPECT_GT(AllObjects().size(), 20u);
}

TEST_F(FrameStateTest, HooksSeeTheSubtreeAlreadyInItsNewState) {
  auto& parent = GameObject::Create("Parent");
  auto& child = GameObject::Create("Child", &parent);
  auto& probe = child.AddComponent<Probe>();
  parent.SetActive(false);
  EXPECT_EQ(probe.disables, 1);
  EXPECT_FALSE(probe.IsActiveAndEnabled());
  auto& other = GameObject::Create("Other");
  other.SetActive(false);
  parent.SetActive(true);
  // The first enable came when the probe was added, the second when the parent came back. The
  // child's own flag never changed.
  EXPECT_EQ(probe.enables, 2);
  // Moving from an active parent to an inactive one must disable the probe just as SetActive
  // would.
  child.SetParent(&other);
  EXPECT_EQ(probe.disables, 2);
  other.SetActive(true);
  EXPECT_EQ(probe.enables, 3);
  EXPECT_TRUE(probe.IsActiveAndEnabled());
  EXPECT_EQ(Probe::mismatches, 0) << "every hook saw the whole tree in its new state";
}

// The components below have no link to the fixture, so they log through this pointer. It is valid
// only between the fixture's SetUp and TearDown.
std::vector<std::string>* g_calls = nullptr;

struct Nothing : Component {};
struct StartOnly : Component {
  void Start() override { g_calls->push_back("Start"); }
};
struct UpdateOnly : Component {
  void Update() override { g_calls->push_back("Update"); }
};
struct LateOnly : Component {
  void LateUpdate() override { g_calls->push_back("LateUpdate"); }
};
// Access is checked against the type used in the call, so a private override still runs when
// called through the base class.
struct PrivateUpdate : Component {
 private:
  void Update() override { g_calls->push_back("Update"); }
};
// Logs the object's name instead of the hook's, which makes the order of the updates visible.
struct Tagged : Component {
  void Update() override { g_calls->push_back(name()); }
};
// This type declares no Update itself, so a member pointer taken through it belongs to UpdateOnly.
// In the next type the plain name Update is ambiguous. Code that detects overrides by member
// pointer has to cope with both.
struct InheritedUpdate : UpdateOnly {};
struct OverloadedUpdate : Component {
  void Update() override { g_calls->push_back("Update"); }
  void Update(int) {}
};

class FrameHookTest : public FrameStateTest {
 protected:
  void SetUp() override {
    FrameStateTest::SetUp();
    g_calls = &calls;
  }
  void TearDown() override {
    // The base goes first, so hooks that run during its teardown still find a list to log into.
    FrameStateTest::TearDown();
    g_calls = nullptr;
  }
  template <class T>
  std::vector<std::string> TwoFrames() {
    auto& g = GameObject::Create("G");
    g.AddComponent<T>();
    calls.clear();
    Step(2);
    // Copied before the object is destroyed, so nothing logged while cleaning up gets into the
    // result.
    auto seen = calls;
    Destroy(g);
    Step();
    return seen;
  }
  std::vector<std::string> calls;
};

TEST_F(FrameHookTest, EveryOverriddenHookRunsHoweverItIsDeclared) {
  using V = std::vector<std::string>;
  EXPECT_EQ(TwoFrames<Nothing>(), V{});
  EXPECT_EQ(TwoFrames<StartOnly>(), V{"Start"});
  EXPECT_EQ(TwoFrames<UpdateOnly>(), (V{"Update", "Update"}));
  EXPECT_EQ(TwoFrames<LateOnly>(), (V{"LateUpdate", "LateUpdate"}));
  EXPECT_EQ(TwoFrames<PrivateUpdate>(), (V{"Update", "Update"}));
  EXPECT_EQ(TwoFrames<InheritedUpdate>(), (V{"Update", "Update"}));
  EXPECT_EQ(TwoFrames<OverloadedUpdate>(), (V{"Update", "Update"}));
}

TEST_F(FrameHookTest, ComponentsWaitingToStartAreCountedThroughDestroys) {
  // A started component destroyed must not count as one that never started, and one
  // destroyed before it started must stop counting: either slip skips a later Start.
  auto& started = GameObject::Create("Started");
  started.AddComponent<StartOnly>();
  auto& never = GameObject::Create("Never");
  never.SetActive(false);
  never.AddComponent<StartOnly>();
  auto& later = GameObject::Create("Later");
  later.SetActive(false);
  later.AddComponent<StartOnly>();
  // Only the first object is active, so one Start is logged while the other two components keep
  // waiting.
  Step();
  ASSERT_EQ(calls, std::vector<std::string>{"Start"});
  Destroy(started);
  Destroy(never);
  Step();
  // The last waiting component gets its Start only now, after one started and one unstarted
  // component are gone.
  later.SetActive(true);
  Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"Start", "Start"}));
  auto& fresh = GameObject::Create("Fresh");
  fresh.AddComponent<UpdateOnly>();
  Step();
  EXPECT_EQ(calls.back(), "Update");
}

TEST_F(FrameHookTest, DestroysBetweenFramesKeepTheUpdateOrder) {
  // Each destroy comes after the list was closed up once more, so a stale slot shows.
  std::vector<GameObject*> objects;
  for (int i = 0; i < 6; ++i) {
    objects.push_back(&GameObject::Create(std::to_string(i)));
    objects.back()->AddComponent<Tagged>();
  }
  Step();
  // This removes the component alone and leaves its object, while the later destroys take whole
  // objects. Both must free the slot in the update list.
  Destroy(*objects[1]->GetComponent<Tagged>());
  Step();
  Destroy(*objects[4]);
  Step();
  GameObject::Create("6").AddComponent<Tagged>();
  // An add and a destroy fall between the same two frames, so the new entry must not land in the
  // place of the removed one.
  Destroy(*objects[0]);
  Step();
  calls.clear();
  Step();
  // Of 0 to 5, the numbers 1, 4 and 0 are gone, and 6 comes last because it was added last.
  EXPECT_EQ(calls, (std::vector<std::string>{"2", "3", "5", "6"}));
}

}  // namespace
