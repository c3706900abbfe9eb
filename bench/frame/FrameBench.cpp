// One frame of the frame loop under typical loads. Each benchmark reports "of_goal": its time
// per frame divided by the frame budget it has to meet (at most 1 meets it).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/async/Scheduler.h"
#include "engine/async/Task.h"
#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace {

constexpr double kFrame = 1.0 / 60.0;

// An engine with a fresh temporary persistent folder and one loaded scene built by build.
class Engine {
 public:
  explicit Engine(SceneRegistry::Builder build) {
    std::string tmpl = (std::filesystem::temp_directory_path() / "vantor-bench-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
    path_ = tmpl;
    AppConfig config;
    config.persistentDataPath = path_;
    app_ = std::make_unique<App>(config);
    SceneRegistry::Register("Bench", std::move(build));
    SceneManager::LoadSceneAsync("Bench").Forget();
    for (int i = 0; i < 3; ++i) app_->Tick(kFrame);
  }
  ~Engine() {
    app_.reset();
    SceneRegistry::Clear();
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  App& app() { return *app_; }

 private:
  std::string path_;
  std::unique_ptr<App> app_;
};

// Runs frame once an iteration and reports the time per frame against the goal.
template <class F>
void RunFrames(benchmark::State& state, double goalSeconds, F&& frame) {
  auto start = std::chrono::steady_clock::now();
  for (auto _ : state) frame();
  std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
  if (state.iterations() > 0) state.counters["of_goal"] = spent.count() / state.iterations() / goalSeconds;
}

// A behaviour with nothing to do this frame.
struct Idle : Component {
  void Update() override {}
  void LateUpdate() override {}
};

// count leaves, each an object with an idle behaviour, under one root: directly (depth 1) or
// at the bottom of a tree eight levels deep.
void BuildIdle(GameObject& parent, int level, int depth, int fanout, int& left) {
  for (int i = 0; i < fanout && left > 0; ++i) {
    auto& child = GameObject::Create("n", &parent);
    if (level == depth) {
      child.AddComponent<Idle>();
      --left;
    } else {
      BuildIdle(child, level + 1, depth, fanout, left);
    }
  }
}

void BM_IdleFrame(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  const int depth = static_cast<int>(state.range(1));
  int fanout = depth == 1 ? count : 1;
  if (depth > 1)
    while (std::pow(fanout, depth - 1) < count) ++fanout;
  Engine engine([&](Scene& scene) {
    int left = count;
    BuildIdle(GameObject::CreateIn(scene, "Root"), 1, depth, depth == 1 ? count : fanout, left);
  });
  RunFrames(state, count <= 5000 ? 0.15e-3 : 0.5e-3, [&] { engine.app().Tick(kFrame); });
}
BENCHMARK(BM_IdleFrame)
    ->ArgNames({"components", "depth"})
    ->Args({5000, 1})
    ->Args({5000, 8})
    ->Args({20000, 1})
    ->Args({20000, 8})
    ->Unit(benchmark::kMicrosecond);

Task<> WaitLong(Ref<GameObject> owner) {
  if (owner) co_await Delay(1e9, TimeKind::Scaled, owner);
  else co_await Delay(1e9);
}

// Tasks parked at a delay that does not come due; half of them linked to an object's life.
void BM_DelayWaits(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  Engine engine([](Scene& scene) { GameObject::CreateIn(scene, "Owner"); });
  Ref<GameObject> owner(SceneManager::GetActiveScene()->FindRoot("Owner"));
  for (int i = 0; i < count; ++i) WaitLong(i % 2 ? owner : Ref<GameObject>()).Forget();
  RunFrames(state, 0.2e-3, [&] { engine.app().Tick(kFrame); });
  if (Scheduler::Current().WaitingCount() != static_cast<size_t>(count)) state.SkipWithError("a wait ended");
}
BENCHMARK(BM_DelayWaits)->ArgName("tasks")->Arg(5000)->Unit(benchmark::kMicrosecond);

struct DragTarget : Component, IBeginDragHandler, IDragHandler, IEndDragHandler {
  int moves = 0;
  void OnBeginDrag(PointerEventData&) override {}
  void OnDrag(PointerEventData&) override { ++moves; }
  void OnEndDrag(PointerEventData&) override {}
};

// A full-screen list of 50 panels of 100 images each (a 10 x 10 grid). Every panel has a
// canvas group, every second one clips to its rectangle, every fifth lets raycasts through,
// and most of them lie off the screen, as in a long scrolled list.
void BuildImageList(Scene& scene) {
  auto& root = GameObject::CreateIn(scene, "Canvas");
  root.AddComponent<Canvas>();
  root.AddComponent<CanvasScaler>();
  auto& list = GameObject::Create("List", &root);
  list.transform().Stretch();
  list.AddComponent<RectMask2D>();
  list.AddComponent<Image>().color = Color::Clear();
  list.AddComponent<DragTarget>();
  auto& content = GameObject::Create("Content", &list);
  content.transform().anchorMin = {0, 1};
  content.transform().anchorMax = {1, 1};
  content.transform().pivot = {0.5f, 1};
  content.transform().sizeDelta = {0, 50 * 420};
  for (int p = 0; p < 50; ++p) {
    auto& panel = GameObject::Create("Panel", &content);
    panel.transform().anchorMin = {0, 1};
    panel.transform().anchorMax = {1, 1};
    panel.transform().pivot = {0.5f, 1};
    panel.transform().sizeDelta = {-40, 400};
    panel.transform().anchoredPosition = {0, -420.0f * p};
    auto& group = panel.AddComponent<CanvasGroup>();
    group.blocksRaycasts = p % 5 != 4;
    if (p % 2 == 0) panel.AddComponent<RectMask2D>();
    for (int i = 0; i < 100; ++i) {
      auto& cell = GameObject::Create("Cell", &panel);
      cell.transform().anchorMin = {0, 1};
      cell.transform().anchorMax = {0, 1};
      cell.transform().pivot = {0, 1};
      cell.transform().sizeDelta = {100, 36};
      cell.transform().anchoredPosition = {4.0f + 104 * (i % 10), -4.0f - 40 * (i / 10)};
      cell.AddComponent<Image>();
    }
  }
}

// One frame carrying one move of a finger that drags the list.
void BM_DragMove(benchmark::State& state) {
  Engine engine(BuildImageList);
  auto* target = SceneManager::GetActiveScene()->FindRoot("Canvas")->Find("List")->GetComponent<DragTarget>();
  Input& input = engine.app().input();
  Vector2 at{540, 700};
  input.PointerDown(0, at);
  engine.app().Tick(kFrame);
  int step = 0;
  RunFrames(state, 0.5e-3, [&] {
    at.y += ++step % 2 ? 30 : -30;
    input.PointerMove(0, at);
    engine.app().Tick(kFrame);
  });
  if (target->moves == 0) state.SkipWithError("the drag did not reach the list");
}
BENCHMARK(BM_DragMove)->ArgName("images")->Arg(5000)->Unit(benchmark::kMicrosecond);

// The hit test alone, at a point over an image inside a clipped panel.
void BM_RaycastAll(benchmark::State& state) {
  Engine engine(BuildImageList);
  for (auto _ : state) benchmark::DoNotOptimize(engine.app().events().RaycastAll({540, 1500}));
}
BENCHMARK(BM_RaycastAll)->ArgName("images")->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
