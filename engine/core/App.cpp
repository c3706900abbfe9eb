/*
 * Runs the engine: one App at a time owns the scheduler, scenes, input, events and renderer, and
 * Run calls Tick for each frame until a quit is asked for. Tick fixes the order of a frame, from
 * hooks and platform events through Start, Update and LateUpdate to destruction and rendering.
 * Components sit in two lists that are walked by index. Removing one leaves a null slot and
 * Compact closes the gaps at the end of the frame, so callbacks may create and destroy components
 * while a list is being walked.
 */
#include "engine/core/App.h"

#include <signal.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <utility>

#include "engine/async/Scheduler.h"
#include "engine/core/Component.h"
#include "engine/core/Exceptions.h"
#include "engine/core/FramePacer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/render/Renderer.h"
#include "engine/ui/EventSystem.h"

namespace engine {
namespace {
App* g_app = nullptr;

// volatile sig_atomic_t is the kind of object a signal handler may write portably; the loop polls
// it between frames.
volatile std::sig_atomic_t g_quitSignal = 0;

extern "C" void OnQuitSignal(int signal) { g_quitSignal = signal; }

// While the loop runs, SIGINT and SIGTERM ask it to end instead of killing the process. A second
// one kills it (the handler resets itself), for a frame that never ends.
class QuitSignals {
 public:
  QuitSignals() {
    // Cleared so that a signal left from an earlier run does not end this one at once.
    g_quitSignal = 0;
    struct sigaction action {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND;
    sigaction(SIGINT, &action, &previousInt_);
    sigaction(SIGTERM, &action, &previousTerm_);
  }
  ~QuitSignals() {
    sigaction(SIGINT, &previousInt_, nullptr);
    sigaction(SIGTERM, &previousTerm_, nullptr);
  }
  QuitSignals(const QuitSignals&) = delete;
  QuitSignals& operator=(const QuitSignals&) = delete;

  bool Received() const { return g_quitSignal != 0; }

 private:
  struct sigaction previousInt_ {};
  struct sigaction previousTerm_ {};
};

std::string DefaultPersistentPath() {
  // A variable that is set but empty counts as unset. With neither variable usable the path is
  // relative to the working directory.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/vantor";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/vantor";
  return "vantor-data";
}
}  // namespace

double SteadyClock::Now() const {
  using namespace std::chrono;
  // A monotonic clock, so a change of the system's wall time cannot make a frame's delta jump or
  // go negative.
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

float Time::DeltaTime() { return App::Current().time().deltaTime; }
float Time::UnscaledDeltaTime() { return App::Current().time().unscaledDeltaTime; }
float Time::TimeScale() { return App::Current().time().timeScale; }
// Negative scales become 0. The current frame's deltaTime is already worked out, so a new scale
// shows from the next Tick.
void Time::SetTimeScale(float scale) { App::Current().time().timeScale = std::max(0.0f, scale); }
double Time::ScaledTime() { return App::Current().time().scaledTime; }
double Time::UnscaledTime() { return App::Current().time().unscaledTime; }
double Time::RealtimeSinceStartup() {
  App& app = App::Current();
  // Reads the clock afresh, so unlike the other times it moves on within a frame.
  return app.config().clock->Now() - app.time().startedAt;
}
int Time::FrameCount() { return App::Current().time().frameCount; }

int Screen::Width() { return App::Current().config().screenWidth; }
int Screen::Height() { return App::Current().config().screenHeight; }

App::App(AppConfig config) : config_(std::move(config)) {
  if (g_app) throw std::logic_error("App: an engine is already running");
  if (!config_.clock) {
    ownClock_ = std::make_unique<SteadyClock>();
    config_.clock = ownClock_.get();
  }
  clock_ = config_.clock;
  if (config_.persistentDataPath.empty()) config_.persistentDataPath = DefaultPersistentPath();
  std::error_code ec;
  // True only when the directory was newly made, so the permissions of one that already existed
  // are left alone.
  if (std::filesystem::create_directories(config_.persistentDataPath, ec)) {
    // It holds the save files: private to the user.
    std::filesystem::permissions(config_.persistentDataPath, std::filesystem::perms::owner_all, ec);
  }
  time_.startedAt = clock_->Now();
  // Set before the subsystems are built, so that App::Current() already works inside their
  // constructors.
  g_app = this;
  scheduler_ = std::make_unique<Scheduler>();
  scenes_ = std::make_unique<SceneManager>();
  input_ = std::make_unique<Input>();
  events_ = std::make_unique<EventSystem>();
  renderer_ = std::make_unique<NullRenderer>();
}

// Callbacks run here can start new work, so the scheduler and scenes are emptied again after the
// steps that may refill them. Shutdown functions run in reverse order of registration, after the
// scenes' objects are gone. g_app is cleared last because all of these may still call
// App::Current().
App::~App() {
  scheduler_->DestroyAll();
  scenes_->DestroyAll();
  ProcessDestroys();
  scheduler_->DestroyAll();
  for (auto it = shutdown_.rbegin(); it != shutdown_.rend(); ++it) Guarded("shutdown", *it);
  scheduler_->DestroyAll();
  scenes_->DestroyAll();
  scenes_.reset();
  g_app = nullptr;
}

App& App::Current() {
  if (!g_app) throw std::logic_error("no engine is running");
  return *g_app;
}
bool App::Exists() { return g_app != nullptr; }

const std::string& App::PersistentDataPath() { return Current().config_.persistentDataPath; }
const std::string& App::Version() { return Current().config_.version; }
SystemLanguage App::GetSystemLanguage() { return Current().config_.systemLanguage; }
RuntimePlatform App::Platform() { return Current().config_.platform; }
int App::TargetFrameRate() { return Current().targetFrameRate_; }
void App::SetTargetFrameRate(int fps) { Current().targetFrameRate_ = fps; }
bool App::VSync() { return Current().vsync_; }
void App::SetVSync(bool on) { Current().vsync_ = on; }
void App::Quit() { Current().quitRequested_ = true; }

void App::PostPause(bool paused) { platformEvents_.push_back({PlatformEvent::Pause, paused}); }
void App::PostFocus(bool focused) { platformEvents_.push_back({PlatformEvent::Focus, focused}); }

App::HookId App::AddFrameHook(FrameStage stage, std::function<void()> fn, int priority) {
  HookId id = nextHookId_++;
  Hook h{id, stage, priority, std::move(fn)};
  // upper_bound puts a new hook after those of equal priority, so ties run in the order they were
  // added. Stages share the one list, and RunHooks picks out its own.
  auto pos = std::upper_bound(hooks_.begin(), hooks_.end(), h,
                              [](const Hook& a, const Hook& b) { return a.priority < b.priority; });
  hooks_.insert(pos, std::move(h));
  return id;
}
void App::RemoveFrameHook(HookId id) {
  std::erase_if(hooks_, [id](const Hook& h) { return h.id == id; });
}
void App::AtShutdown(std::function<void()> fn) { shutdown_.push_back(std::move(fn)); }

void App::SetRenderer(std::unique_ptr<Renderer> renderer) { renderer_ = std::move(renderer); }
void App::SetScreenSize(int width, int height) {
  config_.screenWidth = width;
  config_.screenHeight = height;
}

void App::Register(Component& c) {
  c.registryIndex_ = static_cast<int>(components_.size());
  components_.push_back(&c);
  // Only components with a frame hook join the second list. unstarted_ counts those in it whose
  // Start step is still due, which lets RunStarts return at once when there are none.
  if (c.frameHooks_) {
    c.frameIndex_ = static_cast<int>(frameComponents_.size());
    frameComponents_.push_back(&c);
    if (!c.started_) ++unstarted_;
  }
}

namespace {
constexpr size_t kPrefetchAhead = 16;
void Prefetch(const void* p) {
  if (p) __builtin_prefetch(p);
}

// Leaves a hole where c was, for Compact to close at the end of the frame.
bool ClearSlot(std::vector<Component*>& list, int& index, Component& c) {
  // The slot must really hold c, so a stale or negative index clears nothing and the caller's
  // counts stay right.
  bool cleared = index >= 0 && index < static_cast<int>(list.size()) && list[index] == &c;
  if (cleared) list[index] = nullptr;
  index = -1;
  return cleared;
}
}  // namespace

void App::Unregister(Component& c) {
  // This flag covers both lists, since a component in frameComponents_ is in components_ as well.
  if (ClearSlot(components_, c.registryIndex_, c)) componentHoles_ = true;
  if (ClearSlot(frameComponents_, c.frameIndex_, c) && !c.started_) --unstarted_;
  if (c.awakePending_) std::erase(pendingAwake_, &c);
}

void App::BeginConstruction() { ++constructionDepth_; }
// Only the outermost call goes on, so objects built within others wake together once the whole
// construction is done.
void App::EndConstruction() {
  if (--constructionDepth_ > 0) return;
  auto pending = std::move(pendingAwake_);
  pendingAwake_.clear();
  // All flags are cleared before the first Awake runs, so a construction begun inside one can
  // queue these components again; awoken_ still keeps Awake from running twice.
  for (Component* c : pending) c->awakePending_ = false;
  for (Component* c : pending) {
    if (c->registryIndex_ < 0) continue;  // destroyed meanwhile
    RunAwake(*c);
  }
}

void App::RunAwake(Component& c) {
  if (constructionDepth_ > 0) {
    if (!c.awakePending_) pendingAwake_.push_back(&c);
    c.awakePending_ = true;
    return;
  }
  // A component on an inactive object is not marked as awoken, so a later call can still wake it.
  if (c.awoken_ || c.destroyed_ || !c.gameObject().activeInHierarchy()) return;
  c.awoken_ = true;
  // Awake may destroy its own component; the Ref tells whether it is still there before OnEnable
  // is considered.
  Ref<Component> self(c);
  Guarded("Awake", [&] { c.Awake(); });
  if (self && c.enabled_ && !c.enabledCalled_ && !c.destroyed_ && c.gameObject().activeInHierarchy()) {
    c.enabledCalled_ = true;
    Guarded("OnEnable", [&] { c.OnEnable(); });
  }
}

void App::QueueDestroy(GameObject& object) { destroyObjects_.emplace_back(object); }
void App::QueueDestroy(Component& component) { destroyComponents_.emplace_back(component); }

void App::ProcessDestroys() {
  // Destroying can queue more (OnDestroy destroying others); those go in the same step.
  for (int round = 0; round < 16 && (!destroyObjects_.empty() || !destroyComponents_.empty()); ++round) {
    // The queues are swapped out first, so what the callbacks queue lands in fresh vectors for the
    // next round instead of disturbing these loops. After 16 rounds the rest waits for the next
    // call.
    auto comps = std::exchange(destroyComponents_, {});
    auto objs = std::exchange(destroyObjects_, {});
    for (auto& ref : comps) {
      Component* c = ref.Get();
      if (!c) continue;
      if (c->enabledCalled_) {
        // Flags are changed before their callbacks so that neither runs twice, and ref is tested
        // again after each because the callback may have removed the component.
        c->enabledCalled_ = false;
        Guarded("OnDisable", [&] { c->OnDisable(); });
      }
      if (ref && c->awoken_ && !c->destroyed_) {
        c->destroyed_ = true;
        Guarded("OnDestroy", [&] { c->OnDestroy(); });
      }
      if (ref) c->gameObject().ForgetComponent(*c);
    }
    for (auto& ref : objs)
      if (ref) DestroyImmediate(*ref);
  }
}

void App::Compact() {
  if (!componentHoles_) return;
  componentHoles_ = false;
  std::erase(components_, nullptr);
  // Indices must follow the shift: with A, null, B the slot of B goes from 2 to 1. Tick calls this
  // after its walks over the lists are finished.
  for (size_t i = 0; i < components_.size(); ++i) components_[i]->registryIndex_ = static_cast<int>(i);
  std::erase(frameComponents_, nullptr);
  for (size_t i = 0; i < frameComponents_.size(); ++i) frameComponents_[i]->frameIndex_ = static_cast<int>(i);
}

void App::DeliverPlatformEvents() {
  // Events posted by a handler go into the emptied queue and are delivered next frame.
  auto events = std::move(platformEvents_);
  platformEvents_.clear();
  for (auto& e : events) {
    size_t n = components_.size();
    for (size_t i = 0; i < n; ++i) {
      Component* c = components_[i];
      if (!c || !c->IsActiveAndEnabled()) continue;
      if (e.kind == PlatformEvent::Pause) Guarded("OnApplicationPause", [&] { c->OnApplicationPause(e.value); });
      else Guarded("OnApplicationFocus", [&] { c->OnApplicationFocus(e.value); });
    }
  }
}

// Components that override none of Start, Update and LateUpdate are not visited: for them
// these steps would only mark them started, which nothing else reads.
void App::RunStarts() {
  if (unstarted_ == 0) return;
  // The size is taken once, so components registered by a Start wait for the next frame. Access is
  // by index because such a registration may reallocate the vector.
  size_t n = frameComponents_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = frameComponents_[i];
    if (!c || c->started_ || !c->IsActiveAndEnabled()) continue;
    // Marked and counted before the call: if Start destroys the component, Unregister sees it as
    // started and does not lower unstarted_ a second time.
    c->started_ = true;
    --unstarted_;
    if (c->frameHooks_ & Component::kStartHook) Guarded("Start", [&] { c->Start(); });
  }
}

void App::RunUpdates(bool late) {
  const unsigned char hook = late ? Component::kLateUpdateHook : Component::kUpdateHook;
  size_t n = frameComponents_.size();
  for (size_t i = 0; i < n; ++i) {
    // Components lie all over the heap: ask for one a few places ahead while this one runs.
    if (i + kPrefetchAhead < n) Prefetch(frameComponents_[i + kPrefetchAhead]);
    Component* c = frameComponents_[i];
    // The started_ test keeps a component registered during RunStarts from being updated before
    // its own Start.
    if (!c || !(c->frameHooks_ & hook) || !c->started_ || !c->IsActiveAndEnabled()) continue;
    if (late) Guarded("LateUpdate", [&] { c->LateUpdate(); });
    else Guarded("Update", [&] { c->Update(); });
  }
}

void App::RunHooks(FrameStage stage) {
  // Works from a list of ids because a hook may add or remove hooks. One removed meanwhile is
  // skipped, and one added now first runs the next time its stage comes.
  std::vector<HookId> ids;
  for (auto& h : hooks_)
    if (h.stage == stage) ids.push_back(h.id);
  for (HookId id : ids) {
    auto it = std::find_if(hooks_.begin(), hooks_.end(), [id](const Hook& h) { return h.id == id; });
    if (it == hooks_.end()) continue;
    // A copy, so that a hook which removes itself does not destroy the function being run.
    auto fn = it->fn;
    Guarded("frame hook", fn);
  }
}

void App::Tick(double unscaledDelta) {
  time_.frameCount += 1;
  time_.unscaledDeltaTime = static_cast<float>(unscaledDelta);
  // With a delta of 0.02 s and a scale of 0.5, deltaTime is 0.01 while unscaledDeltaTime stays
  // 0.02.
  time_.deltaTime = static_cast<float>(unscaledDelta) * time_.timeScale;
  time_.unscaledTime += unscaledDelta;
  time_.scaledTime += static_cast<double>(time_.deltaTime);

  // 1. HTTP and platform events, touches and pointer events.
  RunHooks(FrameStage::Poll);
  DeliverPlatformEvents();
  input_->BeginFrame();
  events_->Process();
  // 2-3.
  RunStarts();
  RunUpdates(false);
  // 4.
  scheduler_->RunFrameWaits();
  // 5.
  RunHooks(FrameStage::Animate);
  // 6.
  RunUpdates(true);
  // 7.
  scheduler_->RunEndOfFrameWaits();
  ProcessDestroys();
  scenes_->ProcessPending();
  Compact();
  // 8.
  renderer_->Render();
}

// A negative maxFrames means no limit; 0 ticks no frame but still sends OnApplicationQuit.
int App::Run(int maxFrames) {
  QuitSignals signals;
  FramePacer pacer(*clock_, config_.sleep);
  double last = clock_->Now();
  for (int frame = 0; maxFrames < 0 || frame < maxFrames; ++frame) {
    if (frame > 0 && config_.paced) pacer.WaitForNextFrame(targetFrameRate_);
    // Checked after the wait, so a signal that arrives while pacing ends the loop without another
    // frame.
    if (signals.Received()) quitRequested_ = true;
    if (quitRequested_) break;
    double now = clock_->Now();
    // The delta spans from the start of one frame to the start of the next, pacing included; the
    // first is close to zero.
    Tick(now - last);
    last = now;
  }
  size_t n = components_.size();
  for (size_t i = 0; i < n; ++i)
    if (Component* c = components_[i]; c && c->IsActiveAndEnabled())
      Guarded("OnApplicationQuit", [&] { c->OnApplicationQuit(); });
  return 0;
}

}  // namespace engine
