#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Time.h"

namespace engine {

class Component;
class GameObject;
class Scheduler;
class SceneManager;
class Input;
class EventSystem;
class Renderer;

enum class RuntimePlatform { LinuxPlayer = 0, Android = 1, IPhonePlayer = 2 };
enum class SystemLanguage { English = 0, Japanese = 1, Other = 2 };

struct AppConfig {
  std::string persistentDataPath;  // empty: $XDG_DATA_HOME/vantor or ~/.local/share/vantor
  std::string version = "1.0.0";
  SystemLanguage systemLanguage = SystemLanguage::English;
  RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
  int screenWidth = 1080;
  int screenHeight = 1920;
  bool headless = true;
  const Clock* clock = nullptr;  // null: the steady clock
  // Run: false starts each frame as soon as the last one ends (tools, measurements).
  bool paced = true;
  // What Run sleeps between paced frames; null: the thread sleeps. Tests advance a fake clock.
  std::function<void(double seconds)> sleep;
};

// Where a system hooks into the frame besides component hooks.
enum class FrameStage {
  Poll,     // step 1, after input: HTTP, platform events
  Animate,  // step 5: animators, skeletons, tweens (in priority order)
};

// The engine: owns every subsystem and runs the frame loop. One exists at a time.
class App {
 public:
  explicit App(AppConfig config = {});
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  static App& Current();
  static bool Exists();

  // One frame, in the fixed order of the design.
  void Tick(double unscaledDelta);
  // The real loop: measures deltas on the clock and paces frames at the target frame rate
  // (unless the configuration says otherwise). It ends after maxFrames (< 0: no limit), on Quit,
  // or on SIGINT or SIGTERM, each at the end of a frame; then the quit hooks run.
  int Run(int maxFrames);

  static const std::string& PersistentDataPath();
  static const std::string& Version();
  static SystemLanguage GetSystemLanguage();
  static RuntimePlatform Platform();
  // Frames per second that Run aims at; 0 or less: the default rate (60).
  static int TargetFrameRate();
  static void SetTargetFrameRate(int fps);
  static bool VSync();
  static void SetVSync(bool on);
  static void Quit();
  bool QuitRequested() const { return quitRequested_; }

  // Platform events, delivered at step 1 of the next frame.
  void PostPause(bool paused);
  void PostFocus(bool focused);

  using HookId = int;
  HookId AddFrameHook(FrameStage stage, std::function<void()> fn, int priority = 0);
  void RemoveFrameHook(HookId id);
  // Run when the engine shuts down, last added first (singletons reset here).
  void AtShutdown(std::function<void()> fn);

  const AppConfig& config() const { return config_; }
  Scheduler& scheduler() { return *scheduler_; }
  SceneManager& scenes() { return *scenes_; }
  Input& input() { return *input_; }
  EventSystem& events() { return *events_; }
  TimeState& time() { return time_; }
  void SetRenderer(std::unique_ptr<Renderer> renderer);
  void SetScreenSize(int width, int height);

  // Component bookkeeping, in creation order.
  void Register(Component& component);
  void Unregister(Component& component);
  void QueueDestroy(GameObject& object);
  void QueueDestroy(Component& component);
  // While > 0, Awake and OnEnable of new components wait (a scene or template is being built).
  void BeginConstruction();
  void EndConstruction();
  void RunAwake(Component& component);

 private:
  void DeliverPlatformEvents();
  void RunStarts();
  void RunUpdates(bool late);
  void RunHooks(FrameStage stage);
  void ProcessDestroys();
  void Compact();

  AppConfig config_;
  std::unique_ptr<Clock> ownClock_;
  const Clock* clock_;
  TimeState time_;
  int targetFrameRate_ = 60;
  bool vsync_ = true;
  bool quitRequested_ = false;
  std::unique_ptr<Scheduler> scheduler_;
  std::unique_ptr<SceneManager> scenes_;
  std::unique_ptr<Input> input_;
  std::unique_ptr<EventSystem> events_;
  std::unique_ptr<Renderer> renderer_;

  std::vector<Component*> components_;
  // Those whose class overrides Start, Update or LateUpdate, also in creation order.
  std::vector<Component*> frameComponents_;
  int unstarted_ = 0;  // of those
  bool componentHoles_ = false;
  std::vector<Component*> pendingAwake_;
  int constructionDepth_ = 0;
  // Handles: what is queued may die before its turn (with its parent or its scene).
  std::vector<Ref<GameObject>> destroyObjects_;
  std::vector<Ref<Component>> destroyComponents_;

  struct Hook {
    HookId id;
    FrameStage stage;
    int priority;
    std::function<void()> fn;
  };
  std::vector<Hook> hooks_;
  HookId nextHookId_ = 1;
  std::vector<std::function<void()>> shutdown_;

  struct PlatformEvent {
    enum Kind { Pause, Focus } kind;
    bool value;
  };
  std::vector<PlatformEvent> platformEvents_;
};

// Holds construction while it lives: the components made meanwhile wake when it ends, however
// the building ends (their Awake and OnEnable are guarded, so the end never throws).
class ConstructionScope {
 public:
  ConstructionScope() { App::Current().BeginConstruction(); }
  ~ConstructionScope() { App::Current().EndConstruction(); }
  ConstructionScope(const ConstructionScope&) = delete;
  ConstructionScope& operator=(const ConstructionScope&) = delete;
};

// The screen in pixels.
class Screen {
 public:
  static int Width();
  static int Height();
};

}  // namespace engine
