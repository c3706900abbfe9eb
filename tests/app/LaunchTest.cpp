/*
 * Follows the app from its launch through the splash to the title, stepping frames by hand and
 * reading the engine's scene lists after them. The tests pin when the persistent objects appear,
 * that they survive scene changes as the same instances, how the splash's logo fades over time,
 * and that a splash unloaded early starts no further load. The last one checks that an exception
 * escaping a forgotten task reaches the crash reports.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "DeviceFixture.h"
#include "assets/PersistentCacheManager.h"
#include "audio/AudioManager.h"
#include "engine/async/Scheduler.h"
#include "engine/async/Task.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "framework/BackKeyActionManager.h"
#include "framework/GlobalCanvas.h"
#include "framework/SceneName.h"
#include "platform/FirebaseManager.h"
#include "title/Splash.h"
#include "title/SplashScene.h"

namespace Vantor::testing {
namespace {

std::vector<std::string> PersistentRoots() {
  std::vector<std::string> names;
  for (engine::GameObject* root : engine::SceneManager::PersistentScene().GetRootGameObjects())
    names.push_back(root->name());
  return names;
}

std::vector<std::string> LoadedScenes() {
  std::vector<std::string> names;
  for (int i = 0; i < engine::SceneManager::sceneCount(); ++i) names.push_back(engine::SceneManager::GetSceneAt(i)->name());
  return names;
}

// The comparisons are between vectors, so they pin the order of creation as well as the names, and
// a duplicate or an extra root fails them too.
const std::vector<std::string> kPersistentObjects = {"GlobalCanvas", "AudioManager", "FirebaseManager",
                                                     "PersistentCacheManager", "BackKeyActionManager"};

// Made first in the first scene, so that its start runs before any other of the scene's.
struct FirstStarter : engine::Component {
  static inline std::vector<std::string> seenAtStart;
  // Starts as true, so that the check for false also fails when Start has not run at all.
  static inline bool splashStartedBefore = true;
  void Start() override {
    seenAtStart = PersistentRoots();
    auto* splash = SceneLoader::GetRootComponent<SplashPresenter>(gameObject().scene());
    // A splash that cannot be found counts as already started, so a failed lookup cannot pass for
    // the right order. A presenter that exists but has no model yet is one whose start is still to
    // come.
    splashStartedBefore = !splash || splash->GetModel() != nullptr;
  }
};

class LaunchTest : public DeviceFixture {
 protected:
  // -1 once the splash is gone.
  static float LogoAlpha() {
    // The scene is looked up afresh at each call, because the view goes away with the splash.
    auto* view = SceneLoader::GetRootComponent<SplashView>(engine::SceneManager::GetSceneByName(SplashSceneName));
    return view && view->_logoGroup ? view->_logoGroup->alpha : -1;
  }
};

TEST_F(LaunchTest, ThePersistentObjectsExistOnceFromBeforeTheFirstStartOn) {
  PowerOn();
  Launch();
  FirstStarter::seenAtStart.clear();
  // Registers the splash's name with a builder that puts FirstStarter ahead of the usual objects.
  // Its Start then sees the scene before the splash presenter has started.
  engine::SceneRegistry::Register(SplashSceneName, [](engine::Scene& scene) {
    engine::GameObject::CreateIn(scene, "FirstStarter").AddComponent<FirstStarter>();
    BuildSplashScene(scene);
  });
  EXPECT_TRUE(PersistentRoots().empty()) << "nothing before the first scene has loaded";
  // The first step ends the scene's load, which creates the persistent objects; the second one
  // runs the Start methods. Checking between the two tells the moments apart.
  Step();
  EXPECT_EQ(PersistentRoots(), kPersistentObjects) << "created where the first scene's load ends, in order";
  Step();
  EXPECT_EQ(FirstStarter::seenAtStart, kPersistentObjects);
  EXPECT_FALSE(FirstStarter::splashStartedBefore);

  const GlobalCanvas* canvas = GlobalCanvas::Instance();
  const AudioManager* audio = AudioManager::Instance();
  const FirebaseManager* services = FirebaseManager::Instance();
  const PersistentCacheManager* sprites = PersistentCacheManager::Instance();
  ASSERT_TRUE(canvas && audio && services && sprites);
  RunToTitle();
  // Loads the title again from the title, so that a scene change which made a second set of
  // objects would show in the names or in the pointers.
  SceneLoader::Instance().TransitionScene(SceneName::Title);
  Step(4);
  EXPECT_EQ(LoadedScenes(), std::vector<std::string>{"Title"});
  EXPECT_EQ(PersistentRoots(), kPersistentObjects);
  EXPECT_EQ(GlobalCanvas::Instance(), canvas);
  EXPECT_EQ(AudioManager::Instance(), audio);
  EXPECT_EQ(FirebaseManager::Instance(), services);
  EXPECT_EQ(PersistentCacheManager::Instance(), sprites);
  EXPECT_TRUE(crash().nonFatalReports().empty()) << crash().nonFatalReports().front();
}

TEST_F(LaunchTest, TheSplashFadesItsLogoInAndOutThenLoadsTheTitleAlone) {
  LaunchApp();
  EXPECT_EQ(LoadedScenes(), std::vector<std::string>{SplashSceneName});
  Step();  // the splash starts
  // Seconds since the splash started, and the logo's alpha then.
  struct Moment {
    double at;
    float min, max;
  };
  // The ranges leave room for the easing and for frame rounding: at 0.7 s the logo must be partly
  // visible, from 0.05 to 0.99, while at 1.3 and 2.1 s it must be fully opaque. By 3.3 s it is
  // transparent again, yet the splash is still the loaded scene.
  const Moment moments[] = {{0.15, 0, 0}, {0.7, 0.05f, 0.99f}, {1.3, 1, 1}, {2.1, 1, 1}, {2.7, 0.01f, 0.95f}, {3.3, 0, 0}};
  double elapsed = 0;
  for (const Moment& m : moments) {
    // elapsed carries on from one moment to the next, so the times are all measured from the same
    // start.
    for (; elapsed < m.at; elapsed += kFrame) Step();
    SCOPED_TRACE(m.at);
    EXPECT_GE(LogoAlpha(), m.min);
    EXPECT_LE(LogoAlpha(), m.max);
    EXPECT_EQ(LoadedScenes(), std::vector<std::string>{SplashSceneName});
  }
  // The limit of 5 seconds ends the loop if the title does not come; the upper bound below then
  // fails.
  for (; !engine::SceneManager::GetSceneByName("Title") && elapsed < 5; elapsed += kFrame) Step();
  EXPECT_GT(elapsed, 3.4 - kFrame);
  EXPECT_LT(elapsed, 3.4 + 4 * kFrame);
  EXPECT_EQ(LoadedScenes(), std::vector<std::string>{"Title"});
}

TEST_F(LaunchTest, ASplashGoneBeforeItsEndLoadsNothing) {
  LaunchApp();
  engine::SceneRegistry::Register("Elsewhere", [](engine::Scene& scene) { engine::GameObject::CreateIn(scene, "Elsewhere"); });
  Step(60);
  // Replaces the splash in the middle of its sequence. The 300 frames after it run past the
  // sequence's usual end, so a load still pending would have shown itself.
  engine::SceneManager::LoadSceneAsync("Elsewhere").Forget();
  Step(5 * 60);
  EXPECT_EQ(LoadedScenes(), std::vector<std::string>{"Elsewhere"});
  EXPECT_TRUE(crash().nonFatalReports().empty());
}

TEST_F(LaunchTest, ExceptionsAtTheEnginesBoundaryAreSentToTheCrashReports) {
  LaunchApp();
  // The lambda captures nothing, so the coroutine may go on after the temporary lambda is gone.
  // The throw comes after NextFrame, when no caller is left on the stack to catch it.
  [] () -> engine::Task<> {
    co_await engine::NextFrame();
    throw std::runtime_error("lost answer");
  }().Forget();
  Step(2);
  ASSERT_EQ(crash().nonFatalReports().size(), 1u);
  EXPECT_NE(crash().nonFatalReports()[0].find("lost answer"), std::string::npos) << crash().nonFatalReports()[0];
}

}  // namespace
}  // namespace Vantor::testing
