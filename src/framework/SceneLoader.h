#pragma once

#include <functional>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "util/GenericSingleton.h"

namespace Vantor {

class Model;
class View;

// The scene stack: the only way screens change. Requests are fire and forget; a request
// made while another runs is dropped. Every hold a request raises (the busy flag, the
// connecting indicator, the blocker) is a scope object, released however the request ends.
class SceneLoader : public GenericSingleton<SceneLoader> {
 public:
  using TransitionCallback = std::function<void(Model&)>;
  using Guard = std::function<engine::Task<bool>()>;

  // Awaited before any change or pop; false drops the request and keeps the guard.
  Guard OnBeforeTransition;

  // The callback runs in the new scene's start sequence, a frame after the load. A load
  // alone has destroyed the opener by then: the callback captures what it needs by value
  // (or as a Ref), never the opener's `this`.
  void TransitionScene(const std::string& sceneName, TransitionCallback onTransitionFinished = {},
                       engine::LoadSceneMode mode = engine::LoadSceneMode::Single);
  // Loads nextSceneName as a child, then unloads the scene that is on top now.
  void ReplaceTopScene(const std::string& nextSceneName, TransitionCallback onTransitionFinished = {});
  void UnloadTopScene();

  static engine::Scene* CurrentScene();
  static bool IsCurrentScene(const engine::Scene* scene);
  static Model* CurrentSceneModel();
  static View* CurrentSceneView();
  static Model* GetSceneModel(const engine::Scene* scene);
  static View* GetSceneView(const engine::Scene* scene);
  // The component of type T on the first root object of the scene that carries one.
  template <class T>
  static T* GetRootComponent(const engine::Scene* scene) {
    if (!scene) return nullptr;
    for (engine::GameObject* root : scene->GetRootGameObjects())
      if (T* c = root->GetComponent<T>()) return c;
    return nullptr;
  }

  // Runs the opener's callback with the new scene's model once, then forgets it.
  void InvokeOnTransitionFinished(Model& model);
  bool IsTransitioning() const { return _isTransitioning; }

 private:
  friend class GenericSingleton<SceneLoader>;
  SceneLoader() = default;

  engine::Task<> TransitionSceneInternal(std::string sceneName, TransitionCallback onTransitionFinished,
                                         engine::LoadSceneMode loadSceneMode, engine::Ref<engine::Scene> replacedScene);
  engine::Task<> UnloadTopSceneInternal();
  // The busy flag for as long as a request holds it, however the request ends.
  class BusyScope {
   public:
    explicit BusyScope(bool& flag);
    ~BusyScope() { Release(); }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;
    // Hands the flag on: a later end of this request leaves it alone.
    void Release();

   private:
    bool* flag_;
  };

  // Answers whether the request may go on.
  engine::Task<bool> PassGuard();
  void OnBeforeUnload();
  void OnAfterUnload();
  static bool TransferPlayerInfoUiOnBeforeTransition(View* currentView);
  static bool TransferSwitchSceneUiOnBeforeTransition(View* currentView);
  static void TransferPlayerInfoUiOnAfterUnload();
  static void TransferSwitchSceneUiOnAfterUnload();

  TransitionCallback _onTransitionFinished;
  bool _isTransitioning = false;
};

}  // namespace Vantor
