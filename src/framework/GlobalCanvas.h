#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"

namespace engine {
class GameObject;
}

namespace Vantor {

class PlayerInfoUi;
class SceneSwitchUi;

// Shows the connecting indicator while a scope lives.
class ConnectingView : public engine::Component {
 public:
  void Show() { gameObject().SetActive(true); }
  void Hide() { gameObject().SetActive(false); }
};

// The one persistent overlay: the input blocker and the connecting indicator with their
// counters, and the two shared bars with the layers they are parked on between scenes.
// Every operation is static and works on the one instance; without one they do nothing.
class GlobalCanvas : public engine::Component {
 public:
  // Set by the overlay's builder.
  engine::Ref<engine::GameObject> _globalBlocker;
  engine::Ref<ConnectingView> _connectingView;
  engine::Prefab _sceneSwitchUiTemplate;
  engine::Prefab _playerInfoUiTemplate;
  engine::Ref<engine::GameObject> _sceneSwitchUiHoldLayer;
  engine::Ref<engine::GameObject> _playerInfoHoldLayer;

  static GlobalCanvas* Instance() { return s_instance.Get(); }

  // Holds act at once; releases at the end of the frame.
  static void AddBlocker();
  static void ReduceBlocker();
  static bool IsBlocking();
  static void AddConnecting();
  static void ReduceConnecting();
  static int BlockingCount();
  static int ConnectingCount();

  static engine::GameObject& GetSceneSwitchUi();
  static PlayerInfoUi& GetOrInstantiatePlayerInfoUi();
  static void InitPlayerInfo();
  static void HoldSceneSwitchUi();
  static void HoldPlayerInfoUi();
  static void RemoveSceneSwitchUi();
  static void RemovePlayerInfoUi();
  static void RemoveCommonUiFromGlobalCanvas();
  static SceneSwitchUi* CurrentSceneSwitchUi();
  static PlayerInfoUi* CurrentPlayerInfoUi();

  void Awake() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  static GlobalCanvas& Required();
  static inline engine::Ref<GlobalCanvas> s_instance;
  static inline int _willReduceBlockerCountOnLateUpdate = 0;
  engine::Ref<SceneSwitchUi> _sceneSwitchUi;
  engine::Ref<PlayerInfoUi> _playerInfoUi;
  int _blockingCount = 0;
  int _connectingCount = 0;
};

// Raises one of the overlay's counters for its lifetime, so that it falls however the code
// holding it ends (an answer, an exception, or its coroutine destroyed). Dispose lowers it
// early, once.
template <void (*Raise)(), void (*Lower)()>
class OverlayHold {
 public:
  OverlayHold() { Raise(); }
  ~OverlayHold() { Dispose(); }
  OverlayHold(const OverlayHold&) = delete;
  OverlayHold& operator=(const OverlayHold&) = delete;
  void Dispose() {
    if (!disposed_) Lower();
    disposed_ = true;
  }

 private:
  bool disposed_ = false;
};

// Shows the connecting indicator for its lifetime.
using ConnectingScope = OverlayHold<&GlobalCanvas::AddConnecting, &GlobalCanvas::ReduceConnecting>;
// Blocks input for its lifetime; the release takes effect at the end of the frame.
using BlockerScope = OverlayHold<&GlobalCanvas::AddBlocker, &GlobalCanvas::ReduceBlocker>;

}  // namespace Vantor
