/*
 * Checks the life of game objects and components by recording which hooks run, in what order and
 * in which frame. Recorder components write "tag:hook" lines through the file-wide g_log pointer
 * into the log of the running ObjectTest fixture; a test builds objects, calls Step to run frames
 * and compares the lines. Many tests clear the log after setup, so that the comparison covers only
 * what follows. Further tests cover reparenting, sibling order, scene loads, throwing hooks,
 * platform pause and focus events, and seeded random draws.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace {

// Points at the running fixture's log from SetUp to TearDown and is null otherwise; it does not
// own the vector.
std::vector<std::string>* g_log = nullptr;

// Logs one line per hook call, so the order of lines is the order of calls; the tag tells several
// recorders in one log apart.
struct Recorder : Component {
  std::string tag;
  explicit Recorder(std::string t) : tag(std::move(t)) {}
  void Log(const char* what) {
    if (g_log) g_log->push_back(tag + ":" + what);
  }
  void Awake() override { Log("Awake"); }
  void OnEnable() override { Log("OnEnable"); }
  void Start() override { Log("Start"); }
  void Update() override { Log("Update"); }
  void LateUpdate() override { Log("LateUpdate"); }
  void OnDisable() override { Log("OnDisable"); }
  void OnDestroy() override { Log("OnDestroy"); }
};

class ObjectTest : public engine::testing::EngineFixture {
 protected:
  // The pointer is set before the scene loads, so hooks that run during the load would be logged
  // too.
  void SetUp() override {
    EngineFixture::SetUp();
    g_log = &log;
    LoadEmptyScene();
  }
  void TearDown() override {
    // The base teardown comes first, while g_log still points at a live vector, so hooks it
    // triggers can still log. The pointer is cleared before the fixture and its log are destroyed.
    EngineFixture::TearDown();
    g_log = nullptr;
  }
  std::vector<std::string> log;
};

TEST_F(ObjectTest, LifecycleRunsInFrameOrder) {
  auto& go = GameObject::Create("A");
  go.AddComponent<Recorder>("a");
  // Awake and OnEnable have run by the time AddComponent returns; Start waits for the first frame.
  EXPECT_EQ(log, (std::vector<std::string>{"a:Awake", "a:OnEnable"}));
  log.clear();
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"a:Start", "a:Update", "a:LateUpdate"}));
  log.clear();
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"a:Update", "a:LateUpdate"}));
}

TEST_F(ObjectTest, UpdatesRunInCreationOrder) {
  auto& b = GameObject::Create("B");
  // A is a child of B, and the recorders go to B, A, B in turn. Grouping by object would give
  // first, third, second, so the expected order can only come from the order in which the
  // components were added.
  auto& a = GameObject::Create("A", &b);
  b.AddComponent<Recorder>("first");
  a.AddComponent<Recorder>("second");
  b.AddComponent<Recorder>("third");
  // Uses up the Start calls, so the next frame logs only updates.
  Step();
  log.clear();
  Step();
  // The LateUpdate pass begins only after the last Update of the frame.
  EXPECT_EQ(log, (std::vector<std::string>{"first:Update", "second:Update", "third:Update", "first:LateUpdate",
                                           "second:LateUpdate", "third:LateUpdate"}));
}

TEST_F(ObjectTest, InactiveObjectsWaitForAwakeUntilActivated) {
  auto& parent = GameObject::Create("P");
  parent.SetActive(false);
  auto& child = GameObject::Create("C", &parent);
  child.AddComponent<Recorder>("c");
  Step();
  // The child is active itself but sits under an inactive parent, which is enough to hold back
  // Awake, even across a frame.
  EXPECT_TRUE(log.empty());
  parent.SetActive(true);
  // Activating the parent runs the delayed hooks inside SetActive, without a Step.
  EXPECT_EQ(log, (std::vector<std::string>{"c:Awake", "c:OnEnable"}));
  parent.SetActive(false);
  EXPECT_EQ(log.back(), "c:OnDisable");
  log.clear();
  // Start is still pending here, because no frame ran while the object was active.
  Step();
  EXPECT_TRUE(log.empty()) << "an inactive object neither starts nor updates";
}

TEST_F(ObjectTest, DestroyIsDeferredAndRefsEmptyAfterwards) {
  auto& go = GameObject::Create("A");
  auto& rec = go.AddComponent<Recorder>("a");
  Ref<GameObject> ref(go);
  Ref<Recorder> compRef(rec);
  Step();
  log.clear();
  Destroy(go);
  EXPECT_TRUE(ref) << "destroy waits for the end of the frame";
  EXPECT_TRUE(log.empty());
  Step();
  EXPECT_FALSE(ref);
  EXPECT_FALSE(compRef);
  EXPECT_EQ(ref.Get(), nullptr);
  // The object still gets its updates in the frame that ends its life; OnDisable and OnDestroy
  // follow them.
  EXPECT_EQ(log, (std::vector<std::string>{"a:Update", "a:LateUpdate", "a:OnDisable", "a:OnDestroy"}));
}

TEST_F(ObjectTest, AComponentDestroyedWhileEnabledIsDisabledFirst) {
  SceneRegistry::Register("Holder", [](Scene& scene) { GameObject::CreateIn(scene, "A").AddComponent<Recorder>("a"); });
  struct Case {
    const char* how;
    // Whether the recorder is still enabled when it is destroyed, which decides if OnDisable is
    // expected.
    bool enabled;
    std::function<void(GameObject&)> destroy;
  };
  const std::vector<Case> cases = {
      {"component destroyed", true, [](GameObject& go) { Destroy(*go.GetComponent<Recorder>()); }},
      {"object destroyed", true, [](GameObject& go) { Destroy(go); }},
      {"scene unloaded", true, [](GameObject&) { SceneManager::LoadSceneAsync("Empty").Forget(); }},
      {"disabled, then destroyed", false, [](GameObject& go) { Destroy(go); }},
  };
  for (const Case& c : cases) {
    // Each case loads Holder anew, because the case before it left the scene without its recorder.
    SceneManager::LoadSceneAsync("Holder").Forget();
    Step(2);
    GameObject& go = *SceneManager::GetSceneByName("Holder")->FindRoot("A");
    if (!c.enabled) go.GetComponent<Recorder>()->SetEnabled(false);
    // Cleared after SetEnabled(false), so the OnDisable from that call is not counted and the last
    // case expects OnDestroy alone.
    log.clear();
    c.destroy(go);
    Step(2);
    // Updates are filtered out, since an enabled recorder may log them before it dies and a
    // disabled one does not.
    std::vector<std::string> hooks;
    for (auto& e : log)
      if (e == "a:OnDisable" || e == "a:OnDestroy") hooks.push_back(e);
    EXPECT_EQ(hooks, c.enabled ? (std::vector<std::string>{"a:OnDisable", "a:OnDestroy"})
                               : (std::vector<std::string>{"a:OnDestroy"}))
        << c.how;
  }
}

TEST_F(ObjectTest, DestroyingAComponentKeepsItsObject) {
  auto& go = GameObject::Create("A");
  auto& rec = go.AddComponent<Recorder>("a");
  Ref<Recorder> r(rec);
  // Takes effect in two stages: GetComponent stops finding the component at once, while the Ref is
  // checked for emptiness only after the frame.
  Destroy(rec);
  EXPECT_EQ(go.GetComponent<Recorder>(), nullptr) << "a component marked for destruction is no longer found";
  Step();
  EXPECT_FALSE(r);
  EXPECT_TRUE(go.IsAlive());
}

TEST_F(ObjectTest, DestroyingAParentDestroysChildrenAndTheirRefs) {
  auto& p = GameObject::Create("P");
  auto& c = GameObject::Create("C", &p);
  c.AddComponent<Recorder>("c");
  Ref<GameObject> child(c);
  Destroy(p);
  Step();
  EXPECT_FALSE(child);
  // Only the parent was passed to Destroy, so this line shows that the child's components get
  // their hook as well.
  EXPECT_EQ(log.back(), "c:OnDestroy");
}

// An OnDestroy that destroys what dies with it anyway: a child object, a component of a
// child, or (during a scene unload) a sibling that the unload frees right after.
struct DestroysOnDestroy : Component {
  // Both pointers are optional and not owned; OnDestroy skips the ones left null.
  GameObject* object = nullptr;
  Component* component = nullptr;
  void OnDestroy() override {
    if (object) Destroy(*object);
    if (component) Destroy(*component);
  }
};

TEST_F(ObjectTest, DestroyingFromOnDestroyWhatDiesAnywayIsSafe) {
  auto& p = GameObject::Create("P");
  auto& c = GameObject::Create("C", &p);
  auto& hook = p.AddComponent<DestroysOnDestroy>();
  hook.object = &c;
  hook.component = &c.AddComponent<Recorder>("c");
  Destroy(p);
  Step();
  // A further frame, in which anything left behind by the Destroy calls made during cleanup would
  // come up.
  Step();

  SceneRegistry::Register("Pair", [](Scene& scene) {
    auto& a = GameObject::CreateIn(scene, "A");
    auto& b = GameObject::CreateIn(scene, "B");
    a.AddComponent<DestroysOnDestroy>().object = &b;
  });
  SceneManager::LoadSceneAsync("Pair").Forget();
  Step();
  SceneManager::LoadSceneAsync("Empty").Forget();
  Step();
  Step();
  // One check for both halves: neither the parent's destruction nor the scene unload may have
  // reported an exception.
  EXPECT_TRUE(reportedExceptions().empty());
}

TEST_F(ObjectTest, ReparentKeepsWorldPositionOnlyWhenAsked) {
  auto& a = GameObject::Create("A");
  a.transform().anchoredPosition = {100, 0};
  a.transform().localScale = {2, 2, 1};
  auto& b = GameObject::Create("B");
  b.transform().anchoredPosition = {10, 20};
  auto& c = GameObject::Create("C", &b);
  c.transform().anchoredPosition = {5, 5};
  EXPECT_EQ(c.transform().position(), Vector3(15, 25, 0));

  // Keeping the world position means solving for the local one: A is at (100, 0) with scale 2, so
  // (15, 25) becomes ((15 - 100) / 2, 25 / 2) = (-42.5, 12.5). The world scale stays 1 although
  // the parent's is 2.
  c.SetParent(&a, true);
  EXPECT_EQ(c.transform().position(), Vector3(15, 25, 0));
  EXPECT_FLOAT_EQ(c.transform().lossyScale().x, 1.0f);
  EXPECT_EQ(c.transform().anchoredPosition, Vector2(-42.5f, 12.5f));

  c.SetParent(&b, false);
  EXPECT_EQ(c.transform().anchoredPosition, Vector2(-42.5f, 12.5f)) << "local values kept";
  // The kept local offset now counts from B: 10 - 42.5 = -32.5 and 20 + 12.5 = 32.5.
  EXPECT_EQ(c.transform().position(), Vector3(-32.5f, 32.5f, 0));
}

TEST_F(ObjectTest, ReparentUnderInactiveParentDisables) {
  auto& off = GameObject::Create("Off");
  off.SetActive(false);
  auto& go = GameObject::Create("A");
  go.AddComponent<Recorder>("a");
  log.clear();
  go.SetParent(&off);
  // OnDisable runs within SetParent, with no frame in between.
  EXPECT_EQ(log, (std::vector<std::string>{"a:OnDisable"}));
  EXPECT_FALSE(go.activeInHierarchy());
  // The object is already a child of "Off", so this would close a cycle in the hierarchy.
  EXPECT_THROW(off.SetParent(&go), std::logic_error);
}

TEST_F(ObjectTest, SiblingOrderAndFind) {
  auto& p = GameObject::Create("P");
  GameObject::Create("A", &p);
  GameObject::Create("B", &p);
  auto& c = GameObject::Create("C", &p);
  GameObject::Create("Deep", &c);
  // The children go from A, B, C to C, A, B; moving index 1, which is A, to the end then gives C,
  // B, A.
  c.SetAsFirstSibling();
  EXPECT_EQ(p.GetChild(0).name(), "C");
  EXPECT_EQ(c.GetSiblingIndex(), 0);
  p.GetChild(1).SetAsLastSibling();
  EXPECT_EQ(p.GetChild(2).name(), "A");
  // Find takes a slash-separated path relative to the object, while Path starts at the root and so
  // includes P.
  EXPECT_EQ(p.Find("C/Deep")->Path(), "P/C/Deep");
  EXPECT_EQ(p.Find("C/Missing"), nullptr);
}

TEST_F(ObjectTest, DontDestroyOnLoadSurvivesASingleLoad) {
  auto& keep = GameObject::Create("Keep");
  auto& lose = GameObject::Create("Lose");
  DontDestroyOnLoad(keep);
  // The Refs are taken before the load because the plain reference to "Lose" must not be used
  // after it.
  Ref<GameObject> k(keep), l(lose);
  SceneManager::LoadSceneAsync("Empty").Forget();
  Step();
  EXPECT_TRUE(k);
  EXPECT_FALSE(l);
  EXPECT_EQ(keep.scene(), &SceneManager::PersistentScene());
}

TEST_F(ObjectTest, AnExceptionInAHookIsReportedAndTheFrameGoesOn) {
  struct Thrower : Component {
    void Update() override { throw std::runtime_error("boom"); }
  };
  // Created before the recorder, so its exception comes first in the frame and would cut the
  // recorder's Update off if it were not caught per hook.
  GameObject::Create("T").AddComponent<Thrower>();
  GameObject::Create("R").AddComponent<Recorder>("r");
  Step(2);
  // Two frames give two reports: a component that threw is still updated in the next frame.
  ASSERT_EQ(reportedExceptions().size(), 2u);
  EXPECT_EQ(reportedExceptions()[0], "Update: boom");
  EXPECT_NE(std::find(log.begin(), log.end(), "r:Update"), log.end());
}

}  // namespace

namespace {

struct PlatformListener : engine::Component {
  // Kept in the component itself, as this fixture does not set g_log.
  std::vector<std::string> seen;
  void OnApplicationPause(bool p) override { seen.push_back(p ? "pause" : "resume"); }
  void OnApplicationFocus(bool f) override { seen.push_back(f ? "focus" : "blur"); }
};

class PlatformEventTest : public engine::testing::EngineFixture {};

TEST_F(PlatformEventTest, PauseAndFocusReachActiveComponentsAtTheNextFrame) {
  LoadEmptyScene();
  auto& on = GameObject::Create("On").AddComponent<PlatformListener>();
  auto& off = GameObject::Create("Off").AddComponent<PlatformListener>();
  off.SetEnabled(false);
  // Posted events wait for the next frame and arrive in the order of posting, hence "blur" before
  // "pause".
  app().PostFocus(false);
  app().PostPause(true);
  EXPECT_TRUE(on.seen.empty());
  Step();
  EXPECT_EQ(on.seen, (std::vector<std::string>{"blur", "pause"}));
  EXPECT_TRUE(off.seen.empty());
}

TEST(RandomTest, SeededDrawsRepeatAndStayInRange) {
  engine::Random::InitState(42);
  std::vector<int> first;
  // The integer form excludes its upper bound: Range(1, 101) gives 1 to 100.
  for (int i = 0; i < 50; ++i) first.push_back(engine::Random::Range(1, 101));
  engine::Random::InitState(42);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(engine::Random::Range(1, 101), first[i]);
  for (int v : first) {
    EXPECT_GE(v, 1);
    EXPECT_LE(v, 100);
  }
  // An empty integer range returns its lower bound; the float form below may reach its upper
  // bound.
  EXPECT_EQ(engine::Random::Range(5, 5), 5);
  float f = engine::Random::Range(0.5f, 1.5f);
  EXPECT_GE(f, 0.5f);
  EXPECT_LE(f, 1.5f);
}

}  // namespace
