/*
 * Changes scenes one at a time: loads one alone or on top, replaces the top one or pops it. A
 * change raises _isTransitioning, asks the guard if there is one, hands the shared bars to
 * GlobalCanvas where the scene holding them will go, and then loads or unloads. The opener's
 * callback waits in _onTransitionFinished until the new scene's start sequence collects it. A
 * request made while the flag is up is dropped, not queued.
 */
#include "framework/SceneLoader.h"

#include "assets/AssetBundleCache.h"
#include "engine/assets/Resources.h"
#include "engine/core/Time.h"
#include "framework/GlobalCanvas.h"
#include "framework/Model.h"
#include "framework/SharedBars.h"
#include "framework/View.h"
#include "util/ZQLog.h"

namespace Vantor {

void SceneLoader::TransitionScene(const std::string& sceneName, TransitionCallback onTransitionFinished,
                                  engine::LoadSceneMode mode) {
  TransitionSceneInternal(sceneName, std::move(onTransitionFinished), mode, nullptr).Forget();
}

// The top scene is noted at the call, before the load puts the new scene above it.
void SceneLoader::ReplaceTopScene(const std::string& nextSceneName, TransitionCallback onTransitionFinished) {
  TransitionSceneInternal(nextSceneName, std::move(onTransitionFinished), engine::LoadSceneMode::Additive,
                          CurrentScene())
      .Forget();
}

void SceneLoader::UnloadTopScene() { UnloadTopSceneInternal().Forget(); }

// The top scene is the one with the highest index: index 2 when three are loaded, null when there
// are none.
engine::Scene* SceneLoader::CurrentScene() {
  int n = engine::SceneManager::sceneCount();
  return n > 0 ? engine::SceneManager::GetSceneAt(n - 1) : nullptr;
}

bool SceneLoader::IsCurrentScene(const engine::Scene* scene) { return scene && scene == CurrentScene(); }
Model* SceneLoader::CurrentSceneModel() { return GetSceneModel(CurrentScene()); }
View* SceneLoader::CurrentSceneView() { return GetSceneView(CurrentScene()); }
Model* SceneLoader::GetSceneModel(const engine::Scene* scene) { return GetRootComponent<Model>(scene); }
View* SceneLoader::GetSceneView(const engine::Scene* scene) { return GetRootComponent<View>(scene); }

void SceneLoader::InvokeOnTransitionFinished(Model& model) {
  // Moved out and cleared before the call, so it runs for one scene at most, and a callback stored
  // while it runs is not wiped afterwards.
  auto callback = std::move(_onTransitionFinished);
  _onTransitionFinished = nullptr;
  if (callback) callback(model);
}

SceneLoader::BusyScope::BusyScope(bool& flag) : flag_(&flag) { flag = true; }

// The pointer is dropped together with the flag, so a second call cannot clear a flag that another
// change has raised since.
void SceneLoader::BusyScope::Release() {
  if (flag_) *flag_ = false;
  flag_ = nullptr;
}

engine::Task<bool> SceneLoader::PassGuard() {
  if (!OnBeforeTransition) co_return true;
  // The guard's closure must outlive its answer, even if the guard is replaced meanwhile.
  Guard guard = OnBeforeTransition;
  co_return co_await guard();
}

engine::Task<> SceneLoader::TransitionSceneInternal(std::string sceneName, TransitionCallback onTransitionFinished,
                                                    engine::LoadSceneMode loadSceneMode,
                                                    engine::Ref<engine::Scene> replacedScene) {
  if (_isTransitioning) co_return;
  if (!engine::SceneRegistry::Contains(sceneName)) {
    ZQLOG_ERROR("SceneLoader: there is no scene named '" + sceneName + "'");
    co_return;
  }
  // Taken before the guard answers, so that a second request cannot run a second change.
  BusyScope busy(_isTransitioning);
  if (!co_await PassGuard()) co_return;

  ConnectingScope connecting;
  // A guard serves one change. It is cleared only after it has agreed; a refusal returns above and
  // leaves it in force for the next attempt.
  OnBeforeTransition = nullptr;
  AssetBundleCache::Instance().RemoveLoadedAssetBundles();
  // Stored after the guard's yes, so a refused request leaves no callback behind, and before the
  // load, so the new scene's start sequence finds it.
  _onTransitionFinished = std::move(onTransitionFinished);
  // A single load discards the current scenes, so the bars anchored in the top one are moved out
  // first; the new scene's start sequence then binds or removes them.
  if (loadSceneMode == engine::LoadSceneMode::Single) {
    View* view = CurrentSceneView();
    TransferPlayerInfoUiOnBeforeTransition(view);
    TransferSwitchSceneUiOnBeforeTransition(view);
  }
  try {
    co_await engine::SceneManager::LoadSceneAsync(sceneName, loadSceneMode);
  } catch (...) {
    // No presenter of this change will run it; a later scene must not either.
    _onTransitionFinished = nullptr;
    throw;
  }
  // Whatever stopped or slowed time belonged to scenes now gone. An additive load leaves the scale
  // alone, since the scenes below live on.
  if (loadSceneMode == engine::LoadSceneMode::Single) engine::Time::SetTimeScale(1);
  // From here the flag may belong to the next request; a later failure leaves it alone.
  busy.Release();
  // The old top goes only once the new scene is in, so a load that throws leaves it in place.
  if (replacedScene && loadSceneMode == engine::LoadSceneMode::Additive) {
    ConnectingScope unloading;
    co_await engine::SceneManager::UnloadSceneAsync(replacedScene.Get());
  }
  // Comes last, when the replaced scene is gone, so that assets only it used can be freed.
  co_await engine::Resources::UnloadUnusedAssets();
}

engine::Task<> SceneLoader::UnloadTopSceneInternal() {
  if (_isTransitioning) co_return;
  // Only a child can be popped; the scene loaded alone stays.
  if (engine::SceneManager::sceneCount() < 2) co_return;
  BusyScope busy(_isTransitioning);
  if (!co_await PassGuard()) co_return;

  BlockerScope blocking;
  OnBeforeTransition = nullptr;
  AssetBundleCache::Instance().RemoveLoadedAssetBundles();
  OnBeforeUnload();
  View* view = CurrentSceneView();
  // The bars have to leave the top scene before it is unloaded. The two results remember which of
  // them need a new place afterwards.
  bool hasHoldPlayerInfo = TransferPlayerInfoUiOnBeforeTransition(view);
  bool hasHoldSceneSwitchUi = TransferSwitchSceneUiOnBeforeTransition(view);
  co_await engine::SceneManager::UnloadSceneAsync(CurrentScene());
  if (hasHoldPlayerInfo) TransferPlayerInfoUiOnAfterUnload();
  if (hasHoldSceneSwitchUi) TransferSwitchSceneUiOnAfterUnload();
  co_await engine::Resources::UnloadUnusedAssets();
  // Released before the models are told, so that one of them can request the next change from its
  // callback.
  busy.Release();
  OnAfterUnload();
}

void SceneLoader::OnBeforeUnload() {
  int top = engine::SceneManager::sceneCount() - 1;
  // With three scenes loaded, index 1 is told true as the direct parent and index 0 false; the
  // scene about to go is not told.
  for (int i = top - 1; i >= 0; --i)
    if (Model* model = GetSceneModel(engine::SceneManager::GetSceneAt(i))) model->OnBeforeUnloadChildScene(i == top - 1);
}

void SceneLoader::OnAfterUnload() {
  int top = engine::SceneManager::sceneCount() - 1;
  // The count has dropped by one: with two scenes left, index 1 gets true and index 0 false, the
  // same values as before the unload.
  for (int i = top; i >= 0; --i)
    if (Model* model = GetSceneModel(engine::SceneManager::GetSceneAt(i))) model->OnAfterUnloadChildScene(i == top);
}

bool SceneLoader::TransferPlayerInfoUiOnBeforeTransition(View* currentView) {
  // True means the bar is now held by GlobalCanvas, and a caller that unloads must bind or remove
  // it afterwards.
  if (!currentView || !currentView->playerInfoUiRoot()) return false;
  GlobalCanvas::HoldPlayerInfoUi();
  return true;
}

bool SceneLoader::TransferSwitchSceneUiOnBeforeTransition(View* currentView) {
  if (!currentView || !currentView->sceneSwitchUiRoot()) return false;
  GlobalCanvas::HoldSceneSwitchUi();
  return true;
}

namespace {
// The anchor of the highest loaded scene whose view has one, or null.
template <class Root>
Root* TopAnchor(Root* (View::*anchor)() const) {
  // Searches downwards, passing over scenes without a view or without this anchor, so the bar goes
  // to the nearest scene that wants it.
  for (int i = engine::SceneManager::sceneCount() - 1; i >= 0; --i) {
    View* view = SceneLoader::GetSceneView(engine::SceneManager::GetSceneAt(i));
    if (Root* root = view ? (view->*anchor)() : nullptr) return root;
  }
  return nullptr;
}
}  // namespace

void SceneLoader::TransferPlayerInfoUiOnAfterUnload() {
  // When no remaining scene has an anchor, the held bar is removed instead of staying on the
  // global canvas.
  if (PlayerInfoUiRoot* root = TopAnchor(&View::playerInfoUiRoot)) root->BindUi();
  else GlobalCanvas::RemovePlayerInfoUi();
}

void SceneLoader::TransferSwitchSceneUiOnAfterUnload() {
  if (SceneSwitchUiRoot* root = TopAnchor(&View::sceneSwitchUiRoot)) root->BindUi();
  else GlobalCanvas::RemoveSceneSwitchUi();
}

}  // namespace Vantor
