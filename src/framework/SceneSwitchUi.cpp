/*
 * Runs the navigation bar: Awake wires each button to a scene change, SetCurrentScene moves the
 * highlight, and a timer keeps the exploration badge current. Four buttons load their scene
 * directly through SceneLoader, while exploration and gacha go through the top scene's model.
 * Every press first takes down the tutorial highlight. The tutorial methods all funnel into one
 * helper that binds and highlights a single button.
 */
#include "framework/SceneSwitchUi.h"

#include <functional>
#include <optional>
#include <utility>

#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/GlobalCanvas.h"
#include "framework/Model.h"
#include "framework/SceneLoader.h"
#include "framework/SceneName.h"
#include "framework/SceneSwitchButtonUi.h"
#include "framework/TutorialLayer.h"
#include "network/ServerTime.h"
#include "player/UserData.h"

namespace Vantor {

namespace {
constexpr float kTutorialCoverAlpha = 0.47f;

// The action is moved into the callback, which owns it from then on. A button missing from the
// template is skipped, so the bar works with fewer buttons.
void OnClick(const engine::Ref<SceneSwitchButtonUi>& buttonUi, std::function<void()> action) {
  if (!buttonUi || !buttonUi->Button) return;
  buttonUi->Button->SetOnPointerClickCallback([action = std::move(action)](engine::PointerEventData&) { action(); });
}
}  // namespace

void SceneSwitchUi::Awake() {
  // The callbacks hold a Ref and test it on each press, so a press that arrives after the bar is
  // destroyed does nothing.
  engine::Ref<SceneSwitchUi> self(this);
  auto switchTo = [self](const std::string& sceneName) {
    // The name is captured by value, since the inner lambda outlives this call's parameter.
    return [self, sceneName] {
      if (self) self->SwitchScene(sceneName);
    };
  };
  OnClick(HomeButtonUi, switchTo(SceneName::Home));
  OnClick(CharaButtonUi, switchTo(SceneName::CharaEnhanceSelect));
  OnClick(BattleTopButtonUi, switchTo(SceneName::BattleTop));
  OnClick(ExplorationButtonUi, [self] {
    if (self) self->TransitionToExporationScene();
  });
  OnClick(GachaTopButtonUi, [self] {
    if (self) self->TransitionToGachaTopScene();
  });
  OnClick(MenuButtonUi, switchTo(SceneName::Menu));
}

void SceneSwitchUi::OnEnable() { UpdateExplorationBadge(); }

void SceneSwitchUi::Update() {
  _elapsedSecForUpdateExplorationBadge += engine::Time::DeltaTime();
  if (_elapsedSecForUpdateExplorationBadge < UpdateExplorationBadgeInterval) return;
  // Restarts from zero, dropping the excess: with 0.2 s frames the refresh comes on every third
  // frame, at 0.6 s.
  _elapsedSecForUpdateExplorationBadge = 0;
  UpdateExplorationBadge();
}

void SceneSwitchUi::SetCurrentScene(const std::string& sceneName) {
  currentScene_ = sceneName;
  // The pairs hold references, so nothing is copied; the table is used only within this call.
  const std::pair<const std::string&, const engine::Ref<SceneSwitchButtonUi>&> buttons[] = {
      {SceneName::Home, HomeButtonUi},           {SceneName::CharaEnhanceSelect, CharaButtonUi},
      {SceneName::BattleTop, BattleTopButtonUi}, {SceneName::Exploration, ExplorationButtonUi},
      {SceneName::GachaTop, GachaTopButtonUi},   {SceneName::Menu, MenuButtonUi},
  };
  for (const auto& [scene, buttonUi] : buttons)
    if (buttonUi) buttonUi->SetIsHighlighted(scene == sceneName);
}

void SceneSwitchUi::SwitchScene(const std::string& sceneName) {
  GlobalCanvas::HideTutorialHighlight();
  SceneLoader::Instance().TransitionScene(sceneName);
}

void SceneSwitchUi::TransitionToExporationScene() {
  GlobalCanvas::HideTutorialHighlight();
  // Without a top scene or a model on it, the press only hides the highlight.
  if (Model* model = SceneLoader::CurrentSceneModel()) model->TransitionToExporationScene();
}

void SceneSwitchUi::TransitionToGachaTopScene() {
  GlobalCanvas::HideTutorialHighlight();
  if (Model* model = SceneLoader::CurrentSceneModel()) model->TransitionToGachaTopScene(std::nullopt);
}

void SceneSwitchUi::UpdateExplorationBadge() {
  if (!ExplorationButtonUi) return;
  const std::optional<int64_t> finishedAt = UserData::Instance().EarliestExplorationFinishedAt;
  // No finish time hides the badge. The finishing second itself counts: with 1000 stored, it is
  // hidden at 999 and shown at 1000.
  ExplorationButtonUi->SetBadgeVisibility(finishedAt && ServerTime::Instance().ServerUnixTime() >= *finishedAt);
}

void SceneSwitchUi::BindHomeButtonInTutorial() { BindSwitchButtonInTutorial(HomeButtonUi.Get()); }
void SceneSwitchUi::BindCharaButtonInTutorial() { BindSwitchButtonInTutorial(CharaButtonUi.Get()); }
void SceneSwitchUi::BindBattleTopButtonInTutorial() { BindSwitchButtonInTutorial(BattleTopButtonUi.Get()); }
void SceneSwitchUi::BindExplorationButtonInTutorial() { BindSwitchButtonInTutorial(ExplorationButtonUi.Get()); }
void SceneSwitchUi::BindGachaButtonInTutorial() { BindSwitchButtonInTutorial(GachaTopButtonUi.Get()); }

void SceneSwitchUi::BindSwitchButtonInTutorial(SceneSwitchButtonUi* buttonUi) {
  if (!buttonUi || !buttonUi->Button) return;
  BlockMultiTouchButton::BindTutorialButton(buttonUi->Button.Get());
  // Without a highlight rect the button is still bound, only not highlighted.
  if (buttonUi->TutorialHighlightRect)
    GlobalCanvas::SetTutorialHighlight(*buttonUi->TutorialHighlightRect, TutorialLayer::GuidePosition::Top,
                                       kTutorialCoverAlpha);
}

}  // namespace Vantor
