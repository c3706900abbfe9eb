#include "battle/BattleModel.h"
#include "battle/HeadlessBattleView.h"
#include "data/UserData.h"
#include "engine/async/Scheduler.h"
#include "framework/SceneLoader.h"
#include "framework/MinimalScene.h"
#include "framework/SceneName.h"

namespace Vantor {

namespace {

// Starts the battle as the battle's presenter does, over the headless view. The start banner has
// no length here: in the tutorial it ends as soon as the scene has come in.
class HeadlessBattlePresenter : public Presenter<BattleModel, MinimalView> {
 public:
  void SubscribeModel() override {}
  void SubscribeView() override {}
  void Init() override {
    BattleModel& battle = *GetModel();
    GetComponent<HeadlessBattleView>()->Bind(battle);
    battle.CardModel().NotifyInitialCardData();
    battle.StateModel().ApplyBattleSpeed();
    battle.WaveModel().Init();
    if (!UserData::Instance().TutorialData.IsTutorialCompleted) engine::StartRoutine(*this, EndStartBanner());
  }

 private:
  engine::Task<> EndStartBanner() {
    co_await engine::WaitUntil([] { return !SceneLoader::Instance().IsTransitioning(); });
    GetModel()->OnFinishStartAnimationInTutorial();
  }
};

}  // namespace

void BuildBattleScene(engine::Scene& scene) {
  engine::GameObject& canvas = engine::GameObject::CreateIn(scene, "Canvas");
  AddScreenCanvas(canvas);
  engine::GameObject& root = engine::GameObject::CreateIn(scene, SceneName::Battle);
  root.AddComponent<BattleModel>();
  root.AddComponent<MinimalView>();
  root.AddComponent<HeadlessBattleView>();
  root.AddComponent<HeadlessBattlePresenter>();
}

}  // namespace Vantor
