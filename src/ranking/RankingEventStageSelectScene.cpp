/*
 * Builds the stage selection screen of a ranking event: a canvas for the visible widgets and a
 * root object that carries the model, view and presenter. The shared stage list supplies the
 * header, the list and the button row, and this code adds a score panel, a rank panel and three
 * buttons to them. The two value texts and the buttons are stored in fields of the view, which is
 * how the view reaches them later.
 */
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/SceneName.h"
#include "framework/ScreenCanvas.h"
#include "framework/WidgetParts.h"
#include "ranking/RankingEventStageSelectModel.h"
#include "ranking/RankingEventStageSelectPresenter.h"
#include "ranking/RankingEventStageSelectView.h"
#include "stages/StageWidgets.h"

namespace Vantor {
namespace {

using namespace StageWidgets;

// Handed to BuildStageListParts as the cell builder. The component is added first because
// BuildStageSelectListCellParts fills the one it is given.
engine::GameObject& BuildCell(engine::GameObject& parent) {
  engine::GameObject& object = WidgetParts::Child("RankingEventStageSelectListCell", parent);
  BuildStageSelectListCellParts(object.AddComponent<StageSelectListCellBase>());
  return object;
}

}  // namespace

void BuildRankingEventStageSelectScene(engine::Scene& scene) {
  engine::GameObject& canvas = engine::GameObject::CreateIn(scene, "Canvas");
  AddScreenCanvas(canvas);
  engine::GameObject& root = engine::GameObject::CreateIn(scene, SceneName::RankingEventStageSelect);
  root.AddComponent<RankingEventStageSelectModel>();
  RankingEventStageSelectView& view = root.AddComponent<RankingEventStageSelectView>();
  root.AddComponent<RankingEventStageSelectPresenter>();
  // Has to come before the widgets below, since parts.header and parts.buttons are their parents.
  StageListParts parts = BuildStageListParts(canvas, view, BuildCell, 80);

  // The offsets -255 and 255 lie 510 apart, so two panels of width 490 leave a gap of 20.
  engine::Image& score = Panel("TotalScore", parts.header, {490, 70}, {-255, 0});
  Text("Label", score.gameObject(), {200, 60}, {-135, 0}, 28).SetText("Score");
  view._totalScoreText = Text("TotalScoreText", score.gameObject(), {270, 60}, {100, 0}, 32);
  engine::Image& rank = Panel("Rank", parts.header, {490, 70}, {255, 0});
  view._rankText = Text("RankText", rank.gameObject(), {470, 60}, {}, 30);

  // The three buttons step by 250 (-120, 130, 380), which leaves 20 between widths of 230.
  BlockMultiTouchButton& bonus = Button("BonusCardButton", parts.buttons, {230, 110}, {-120, 0});
  ButtonText(bonus).SetText("Bonus cards");
  view.BonusCardButton = bonus;
  BlockMultiTouchButton& ranking = Button("RankingButton", parts.buttons, {230, 110}, {130, 0});
  ButtonText(ranking).SetText("Ranking");
  view.RankingButton = ranking;
  BlockMultiTouchButton& rewards = Button("RewardListButton", parts.buttons, {230, 110}, {380, 0});
  ButtonText(rewards).SetText("Rewards");
  view.RewardListButton = rewards;
}

}  // namespace Vantor
