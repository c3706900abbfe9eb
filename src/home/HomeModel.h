#pragma once

#include "engine/core/Scene.h"
#include "framework/MinimalScene.h"
#include "framework/Model.h"
#include "framework/SceneName.h"
#include "framework/TutorialStep.h"

namespace Vantor {

// The home screen; its own content comes with the home base. It already runs the tutorial's home
// rows that need none of it: the guides at Begin and BeginFirstCraftTutorial and the navigation
// bar's gacha button (the craft facility's rows wait for the facilities).
class HomeModel : public Model {
 public:
  void Init() override {}
  // The tutorial's step at the screen's start, once the bars are bound.
  void ForceTransitionInTutorial() { tutorialStep_.RunAtStart(); }
  void OnAfterUnloadChildScene(bool isTopScene) override {
    Model::OnAfterUnloadChildScene(isTopScene);
    tutorialStep_.RunAfterChildClosed(isTopScene);
  }

 private:
  TutorialStep tutorialStep_{*this, SceneName::Home};
};

class HomePresenter : public MinimalPresenter<HomeModel> {
 public:
  void Init() override { GetModel()->ForceTransitionInTutorial(); }
};

void BuildHomeScene(engine::Scene& scene);

}  // namespace Vantor
