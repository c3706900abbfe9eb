/*
 * Lets a battle run without drawn units. One made-up skeleton gives the action driver clips and an
 * action event to play, and the leader skill's cut-in becomes a plain wait. The scene builder puts
 * model, views and presenter on one object; the presenter then binds the view to the battle,
 * applies the speed and starts the waves.
 */
#include "battle/root/HeadlessBattleView.h"

#include <algorithm>
#include <string>

#include "battle/root/BattleModel.h"
#include "engine/async/Scheduler.h"
#include "engine/core/Time.h"
#include "framework/MinimalScene.h"
#include "framework/SceneLoader.h"
#include "framework/SceneName.h"
#include "player/UserData.h"
#include "util/SpineAnimationBaseName.h"
#include "util/SpineEventName.h"

namespace Vantor {

HeadlessBattleView::HeadlessBattleView()
    : driver_([](int32_t) { return HeadlessBattleView::UnitSkeleton(); }) {}

std::shared_ptr<const engine::SkeletonData> HeadlessBattleView::UnitSkeleton() {
  // Built on the first call and then shared by all units.
  static const std::shared_ptr<const engine::SkeletonData> skeleton = [] {
    auto data = std::make_shared<engine::SkeletonData>();
    data->SetName("headless_unit");
    // Each clip is added once per side, so a lookup by base name plus "_l" or "_r" finds it.
    for (const char* suffix : {"_l", "_r"}) {
      for (std::string_view base :
           {SpineAnimationBaseName::Wait, SpineAnimationBaseName::Move, SpineAnimationBaseName::KnockBack}) {
        data->AddAnimation(std::string(base) + suffix, 1.0f);
      }
      data->AddAnimation(std::string(SpineAnimationBaseName::Action) + suffix, ActionSeconds,
                         {{.name = std::string(SpineEventName::Action), .time = ActionEventSeconds}});
    }
    return data;
  }();
  return skeleton;
}

void HeadlessBattleView::Bind(BattleModel& battle) {
  ConnectActionDriver(battle.UnitModel(), driver_);
  battle.LeaderSkillModel().CutIn = this;
}

// Uses scaled time, so the units' animations stand still while the battle is paused.
void HeadlessBattleView::LateUpdate() { driver_.Advance(engine::Time::DeltaTime()); }

engine::Task<> HeadlessBattleView::PlayLeaderSkillCutIn(int32_t, int32_t, float playSpeed) {
  // Unscaled, because the battle's time scale is 0 during a cut-in and a scaled wait would not
  // end. Speed 2 halves the wait; the lower bound keeps a speed of 0 from dividing by zero.
  co_await engine::Delay(CutInSeconds / std::max(playSpeed, 0.001f), engine::TimeKind::Unscaled,
                         engine::Ref<HeadlessBattleView>(this));
}

namespace {

// Starts the battle as the battle's presenter does, over the headless view. The start banner has
// no length here: in the tutorial it ends as soon as the scene has come in.
class HeadlessBattlePresenter : public Presenter<BattleModel, MinimalView> {
 public:
  void SubscribeModel() override {}
  void SubscribeView() override {}
  void Init() override {
    BattleModel& battle = *GetModel();
    // Comes before WaveModel().Init(), so the driver is connected by the time the first enemies
    // can spawn.
    GetComponent<HeadlessBattleView>()->Bind(battle);
    battle.CardModel().NotifyInitialCardData();
    battle.StateModel().ApplyBattleSpeed();
    battle.WaveModel().Init();
    if (!UserData::Instance().TutorialData.IsTutorialCompleted) engine::StartRoutine(*this, EndStartBanner());
  }

 private:
  engine::Task<> EndStartBanner() {
    // Waits for the scene change to end, so the tutorial does not go on during the transition.
    co_await engine::WaitUntil([] { return !SceneLoader::Instance().IsTransitioning(); });
    GetModel()->OnFinishStartAnimationInTutorial();
  }
};

}  // namespace

// The presenter fetches the headless view with GetComponent, so both must sit on the same object.
void BuildHeadlessBattleScene(engine::Scene& scene) {
  engine::GameObject& canvas = engine::GameObject::CreateIn(scene, "Canvas");
  AddScreenCanvas(canvas);
  engine::GameObject& root = engine::GameObject::CreateIn(scene, SceneName::Battle);
  root.AddComponent<BattleModel>();
  root.AddComponent<MinimalView>();
  root.AddComponent<HeadlessBattleView>();
  root.AddComponent<HeadlessBattlePresenter>();
}

}  // namespace Vantor
