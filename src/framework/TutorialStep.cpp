/*
 * Looks up the road's row for the saved checkpoint, the step's screen and the given moment, then
 * carries it out: the new checkpoint is stored, the action runs, and last the guide opens or a
 * control is bound. The checkpoint is shared by way of UserData, so one screen's write decides
 * which row the next screen finds. Work that belongs to a screen goes out through its RunAction
 * and BindControl handlers.
 */
#include "framework/TutorialStep.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/GlobalCanvas.h"
#include "framework/Model.h"
#include "framework/SceneLoader.h"
#include "framework/SceneName.h"
#include "framework/SceneSwitchUi.h"
#include "player/TutorialConstant.h"
#include "player/UserData.h"

namespace Vantor {

const TutorialRoadRow* TutorialStep::Run(TutorialMoment moment) {
  UserTutorialData& tutorial = UserData::Instance().TutorialData;
  if (tutorial.IsTutorialCompleted) return nullptr;
  const TutorialRoadRow* row = TutorialRoad::Find(tutorial.Progress, screen_, moment);
  if (!row) return nullptr;
  // Stored before the action, so a scene that the action opens or loads already meets the new
  // checkpoint. The row was picked by the old one and stays in force for the rest of the run.
  if (row->writes) tutorial.Progress = *row->writes;
  RunRowAction(*row);
  // The guide wins: a row with both a guide and a control leaves the control unbound.
  if (row->guide) model_.AddTutorialGuideScene();
  else if (row->control != TutorialControl::None) BindRowControl(*row);
  return row;
}

void TutorialStep::Bind(BlockMultiTouchButton& button, const engine::RectTransform& target,
                        TutorialLayer::GuidePosition guidePosition, float coverAlpha) {
  BlockMultiTouchButton::BindTutorialButton(&button);
  GlobalCanvas::SetTutorialHighlight(target, guidePosition, coverAlpha);
}

void TutorialStep::Bind(BlockMultiTouchButton& button, const TutorialRoadRow& row) {
  Bind(button, button.transform(), row.guidePosition, row.coverAlpha);
}

void TutorialStep::RunRowAction(const TutorialRoadRow& row) {
  switch (row.action) {
    case TutorialAction::None:
      return;
    case TutorialAction::OpenAfterFirstBattleScenario2:
      model_.AddScenarioScene(TutorialConstant::AfterFirstBattleScenarioId2);
      return;
    case TutorialAction::OpenAfterFirstBattleScenario3:
      model_.AddScenarioScene(TutorialConstant::AfterFirstBattleScenarioId3);
      return;
    case TutorialAction::LoadHome:
      SceneLoader::Instance().TransitionScene(SceneName::Home);
      return;
    case TutorialAction::FinishAllTutorial:
      model_.FinishAllTutorial();
      return;
    case TutorialAction::ShowDeckAfterSelectMember:
    case TutorialAction::StartFirstBattle:
    case TutorialAction::RestoreBattleSpeed:
      // Without a handler the action is dropped, though the checkpoint is already written and the
      // row is still returned.
      if (RunAction) RunAction(row);
      return;
  }
}

void TutorialStep::BindRowControl(const TutorialRoadRow& row) {
  // Fetched anew for each binding; a bar without the component binds nothing.
  auto bar = [] { return GlobalCanvas::GetSceneSwitchUi().GetComponent<SceneSwitchUi>(); };
  switch (row.control) {
    case TutorialControl::HomeButton:
      if (SceneSwitchUi* ui = bar()) ui->BindHomeButtonInTutorial();
      return;
    case TutorialControl::CharaButton:
      if (SceneSwitchUi* ui = bar()) ui->BindCharaButtonInTutorial();
      return;
    case TutorialControl::GachaButton:
      if (SceneSwitchUi* ui = bar()) ui->BindGachaButtonInTutorial();
      return;
    case TutorialControl::ExplorationButton:
      if (SceneSwitchUi* ui = bar()) ui->BindExplorationButtonInTutorial();
      return;
    case TutorialControl::BattleTopButton:
      if (SceneSwitchUi* ui = bar()) ui->BindBattleTopButtonInTutorial();
      return;
    default:
      if (BindControl) BindControl(row);
      return;
  }
}

}  // namespace Vantor
