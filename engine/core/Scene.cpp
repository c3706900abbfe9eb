/*
 * Keeps the list of loaded scenes and carries out loads and unloads at one point in the frame. The
 * async calls queue an Operation and wait on its signal; ProcessPending runs the queue, stores an
 * exception in its operation and sets the signal, after which the caller rethrows it. Build fills
 * a new scene through its registered builder, and UnloadNow destroys the objects before the scene
 * itself. The persistent scene stands outside the list, so loading a scene does not unload it.
 */
#include "engine/core/Scene.h"

#include <algorithm>
#include <stdexcept>

#include "engine/async/Signal.h"
#include "engine/core/App.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"

namespace engine {

Scene::~Scene() {
  // Handles to the scene read as empty before its objects go, so their destructors can't reach it
  // through a Ref.
  MarkDead();
  roots_.clear();
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> out;
  out.reserve(roots_.size());
  for (auto& r : roots_) out.push_back(r.get());
  return out;
}

GameObject* Scene::FindRoot(const std::string& name) const {
  for (auto& r : roots_)
    if (r->name() == name) return r.get();
  return nullptr;
}

void Scene::DestroyAllObjects() {
  // Weak handles to a snapshot: destroying one root may remove others or change roots_, and those
  // already gone are skipped.
  std::vector<Ref<GameObject>> roots;
  for (auto& r : roots_) roots.emplace_back(*r);
  for (auto& r : roots)
    if (r) DestroyImmediate(*r);
}

std::map<std::string, SceneRegistry::Builder>& SceneRegistry::Builders() {
  // Created on the first call, so scenes can register during static initialisation, whatever the
  // order of the files.
  static std::map<std::string, Builder> builders;
  return builders;
}
void SceneRegistry::Register(const std::string& name, Builder builder) { Builders()[name] = std::move(builder); }
bool SceneRegistry::Contains(const std::string& name) { return Builders().count(name) > 0; }
void SceneRegistry::Clear() { Builders().clear(); }

// Shared by the queue and the waiting coroutine, so it lasts until both are done with it. The
// target is weak because the scene may be gone before its turn comes.
struct SceneManager::Operation {
  enum Kind { Load, Unload } kind;
  std::string name;
  LoadSceneMode mode = LoadSceneMode::Single;
  Ref<Scene> target;
  std::exception_ptr error;
  std::shared_ptr<Signal> signal = std::make_shared<Signal>();
};

SceneManager::SceneManager() : persistent_(std::make_unique<Scene>("DontDestroyOnLoad", 0)) {
  persistent_->loaded_ = true;
}
SceneManager::~SceneManager() = default;

namespace {
SceneManager& Current() { return App::Current().scenes(); }
}  // namespace

Task<> SceneManager::LoadSceneAsync(std::string name, LoadSceneMode mode) {
  if (!SceneRegistry::Contains(name)) throw std::runtime_error("Scene '" + name + "' is not registered");
  auto op = std::make_shared<Operation>();
  op->kind = Operation::Load;
  op->name = std::move(name);
  op->mode = mode;
  Current().pending_.push_back(op);
  co_await Wait(op->signal);
  if (op->error) std::rethrow_exception(op->error);
}

Task<> SceneManager::UnloadSceneAsync(Scene* scene) {
  if (!scene || !scene->isLoaded() || scene == &PersistentScene())
    throw std::runtime_error("UnloadSceneAsync: the scene is not loaded");
  auto op = std::make_shared<Operation>();
  op->kind = Operation::Unload;
  op->target = scene;
  Current().pending_.push_back(op);
  co_await Wait(op->signal);
  if (op->error) std::rethrow_exception(op->error);
}

int SceneManager::sceneCount() { return static_cast<int>(Current().loaded_.size()); }
Scene* SceneManager::GetSceneAt(int index) {
  auto& l = Current().loaded_;
  return index >= 0 && index < static_cast<int>(l.size()) ? l[index].get() : nullptr;
}
Scene* SceneManager::GetActiveScene() { return Current().active_; }
bool SceneManager::SetActiveScene(Scene* scene) {
  // A scene whose builder is still running is refused too, as its loaded_ is not set yet.
  if (!scene || !scene->isLoaded() || scene == Current().persistent_.get()) return false;
  Current().active_ = scene;
  return true;
}
Scene* SceneManager::GetSceneByName(const std::string& name) {
  for (auto& s : Current().loaded_)
    if (s->name() == name) return s.get();
  return nullptr;
}
Scene& SceneManager::PersistentScene() { return *Current().persistent_; }
Scene* SceneManager::SceneForNewObjects() {
  auto& m = Current();
  // While a builder runs, new roots go to the scene being built, not to the active one.
  return m.building_ ? m.building_ : m.active_;
}

Scene* SceneManager::Build(const std::string& name) {
  loaded_.push_back(std::make_unique<Scene>(name, nextHandle_++));
  Scene* scene = loaded_.back().get();
  Scene* outer = std::exchange(building_, scene);
  std::exception_ptr error;
  {
    ConstructionScope building;
    try {
      SceneRegistry::Builders().at(name)(*scene);
    } catch (...) {
      error = std::current_exception();
    }
    // Done before the scope closes, which is when components wake: they then find the scene
    // loaded.
    building_ = outer;
    scene->loaded_ = true;
  }
  if (error) {
    UnloadNow(scene);
    std::rethrow_exception(error);
  }
  return scene;
}

void SceneManager::UnloadNow(Scene* scene) {
  scene->loaded_ = false;
  scene->DestroyAllObjects();
  auto it = std::find_if(loaded_.begin(), loaded_.end(), [&](auto& s) { return s.get() == scene; });
  if (it != loaded_.end()) loaded_.erase(it);
  // With A, B and C loaded and B active, unloading B makes A active; with none left there is no
  // active scene.
  if (active_ == scene) active_ = loaded_.empty() ? nullptr : loaded_.front().get();
}

void SceneManager::ProcessPending() {
  // Operations queued while these run wait for the next call.
  auto ops = std::move(pending_);
  pending_.clear();
  for (auto& op : ops) {
    try {
      if (op->kind == Operation::Load) {
        if (op->mode == LoadSceneMode::Single) {
          while (!loaded_.empty()) UnloadNow(loaded_.back().get());
        }
        // For Single the old scenes are already gone here, even if the build then fails.
        Scene* scene = Build(op->name);
        if (op->mode == LoadSceneMode::Single || !active_) active_ = scene;
      } else if (Scene* s = op->target.Get(); s && s->isLoaded()) {
        UnloadNow(s);
      }
    } catch (...) {
      op->error = std::current_exception();
    }
    // Set after the error is stored, and for failures too, or the waiting caller would not resume.
    op->signal->Set();
  }
}

void SceneManager::DestroyAll() {
  while (!loaded_.empty()) UnloadNow(loaded_.back().get());
  persistent_->DestroyAllObjects();
  pending_.clear();
}

}  // namespace engine
