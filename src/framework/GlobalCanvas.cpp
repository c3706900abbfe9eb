#include "framework/GlobalCanvas.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "framework/SharedBars.h"

namespace Vantor {

void GlobalCanvas::Awake() {
  s_instance = this;
  _willReduceBlockerCountOnLateUpdate = 0;
  if (_globalBlocker) _globalBlocker->SetActive(false);
  if (_connectingView) _connectingView->Hide();
}

void GlobalCanvas::OnDestroy() {
  if (s_instance.Get() == this) s_instance.Reset();
}

GlobalCanvas& GlobalCanvas::Required() {
  if (!s_instance) throw std::logic_error("GlobalCanvas: the overlay does not exist");
  return *s_instance;
}

void GlobalCanvas::AddBlocker() {
  GlobalCanvas* g = Instance();
  if (!g) return;
  g->_blockingCount += 1;
  if (g->_globalBlocker) g->_globalBlocker->SetActive(true);
}

void GlobalCanvas::ReduceBlocker() {
  if (Instance()) _willReduceBlockerCountOnLateUpdate += 1;
}

void GlobalCanvas::LateUpdate() {
  if (_willReduceBlockerCountOnLateUpdate <= 0) return;
  _blockingCount -= _willReduceBlockerCountOnLateUpdate;
  _willReduceBlockerCountOnLateUpdate = 0;
  if (_globalBlocker) _globalBlocker->SetActive(_blockingCount > 0);
}

bool GlobalCanvas::IsBlocking() {
  GlobalCanvas* g = Instance();
  if (!g) return false;
  return (g->_globalBlocker && g->_globalBlocker->activeSelf()) ||
         (g->_connectingView && g->_connectingView->gameObject().activeSelf());
}

void GlobalCanvas::AddConnecting() {
  GlobalCanvas* g = Instance();
  if (!g) return;
  if (g->_connectingCount++ == 0 && g->_connectingView) g->_connectingView->Show();
}

void GlobalCanvas::ReduceConnecting() {
  GlobalCanvas* g = Instance();
  if (!g) return;
  if (g->_connectingCount-- == 1 && g->_connectingView) g->_connectingView->Hide();
}

int GlobalCanvas::BlockingCount() { return Instance() ? Instance()->_blockingCount : 0; }
int GlobalCanvas::ConnectingCount() { return Instance() ? Instance()->_connectingCount : 0; }

engine::GameObject& GlobalCanvas::GetSceneSwitchUi() {
  GlobalCanvas& g = Required();
  if (!g._sceneSwitchUi)
    g._sceneSwitchUi = &engine::InstantiateComponent<SceneSwitchUi>(g._sceneSwitchUiTemplate, *g._sceneSwitchUiHoldLayer);
  // The active scene is the one last loaded alone; children on top do not count.
  if (engine::Scene* active = engine::SceneManager::GetActiveScene()) g._sceneSwitchUi->SetCurrentScene(active->name());
  return g._sceneSwitchUi->gameObject();
}

PlayerInfoUi& GlobalCanvas::GetOrInstantiatePlayerInfoUi() {
  GlobalCanvas& g = Required();
  if (!g._playerInfoUi)
    g._playerInfoUi = &engine::InstantiateComponent<PlayerInfoUi>(g._playerInfoUiTemplate, *g._playerInfoHoldLayer);
  return *g._playerInfoUi;
}

void GlobalCanvas::InitPlayerInfo() { GetOrInstantiatePlayerInfoUi().Init(); }

namespace {
template <class Bar>
void Hold(engine::Ref<Bar>& bar, engine::GameObject* holdLayer) {
  if (bar) bar->gameObject().SetParent(holdLayer, true);
}

// A bar bound to a scene is left alone; a parked one is destroyed and forgotten.
template <class Bar>
void RemoveIfParked(engine::Ref<Bar>& bar, engine::GameObject* holdLayer) {
  if (!bar || bar->gameObject().parent() != holdLayer) return;
  engine::Destroy(bar->gameObject());
  bar.Reset();
}
}  // namespace

void GlobalCanvas::HoldSceneSwitchUi() {
  if (GlobalCanvas* g = Instance()) Hold(g->_sceneSwitchUi, g->_sceneSwitchUiHoldLayer.Get());
}

void GlobalCanvas::HoldPlayerInfoUi() {
  if (GlobalCanvas* g = Instance()) Hold(g->_playerInfoUi, g->_playerInfoHoldLayer.Get());
}

void GlobalCanvas::RemoveSceneSwitchUi() {
  if (GlobalCanvas* g = Instance()) RemoveIfParked(g->_sceneSwitchUi, g->_sceneSwitchUiHoldLayer.Get());
}

void GlobalCanvas::RemovePlayerInfoUi() {
  if (GlobalCanvas* g = Instance()) RemoveIfParked(g->_playerInfoUi, g->_playerInfoHoldLayer.Get());
}

void GlobalCanvas::RemoveCommonUiFromGlobalCanvas() {
  RemoveSceneSwitchUi();
  RemovePlayerInfoUi();
}

SceneSwitchUi* GlobalCanvas::CurrentSceneSwitchUi() { return Instance() ? Instance()->_sceneSwitchUi.Get() : nullptr; }
PlayerInfoUi* GlobalCanvas::CurrentPlayerInfoUi() { return Instance() ? Instance()->_playerInfoUi.Get() : nullptr; }

}  // namespace Vantor
