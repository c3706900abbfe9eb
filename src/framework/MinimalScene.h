#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"
#include "framework/Model.h"
#include "framework/Presenter.h"
#include "framework/ScreenCanvas.h"
#include "framework/SharedBars.h"
#include "framework/View.h"

namespace Vantor {

// The view and presenter of a screen whose own are not written yet: its scene comes to life
// as any other (the opener fills the model, the bars bind) and shows nothing of its own.
class MinimalView : public View {
 public:
  void Init() override {}
};

template <class ModelT>
class MinimalPresenter : public Presenter<ModelT, MinimalView> {
 public:
  void Init() override {}
  void SubscribeModel() override {}
  void SubscribeView() override {}
};

struct MinimalSceneBars {
  bool header = false;
  bool withBastionLevel = true;
  bool navigation = false;
};

// A stretched child of the root canvas that a bar is bound to.
inline engine::GameObject& AddBarAnchor(engine::GameObject& canvas, const char* name) {
  engine::GameObject& anchor = engine::GameObject::Create(name, &canvas);
  anchor.transform().Stretch();
  return anchor;
}

// A root canvas "Canvas" with the bar anchors asked for, and the root "<name>" carrying the
// model, the minimal view and its presenter (one of the minimal view's, for a screen that already
// acts in its presenter's Init).
template <class ModelT, class PresenterT = MinimalPresenter<ModelT>>
void BuildMinimalScene(engine::Scene& scene, const std::string& name, MinimalSceneBars bars = {}) {
  engine::GameObject& canvas = engine::GameObject::CreateIn(scene, "Canvas");
  AddScreenCanvas(canvas);
  engine::GameObject& root = engine::GameObject::CreateIn(scene, name);
  root.AddComponent<ModelT>();
  MinimalView& view = root.AddComponent<MinimalView>();
  root.AddComponent<PresenterT>();
  if (bars.header) {
    auto& header = AddBarAnchor(canvas, "PlayerInfoUiRoot").AddComponent<PlayerInfoUiRoot>();
    header._withPlayerBastionLevel = bars.withBastionLevel;
    view._playerInfoUiRoot = header;
  }
  if (bars.navigation)
    view._sceneSwitchUiRoot = AddBarAnchor(canvas, "SceneSwitchUiRoot").AddComponent<SceneSwitchUiRoot>();
}

}  // namespace Vantor
