/*
 * Holds the tutorial as a table and looks up the row for a checkpoint, a screen and a moment. A
 * row says what belongs there: the control to point at, the action to run, the checkpoint to
 * write, whether to open the guide. Small builders fill the fields each kind of row needs,
 * BuildRows lists the rows and Find picks the closest match. Nothing here carries a row out; that
 * is left to the caller.
 */
#include "framework/TutorialRoad.h"

#include <vector>

#include "framework/SceneName.h"

namespace Vantor {
namespace {

using P = TutorialProgress;
using C = TutorialControl;
using A = TutorialAction;
using M = TutorialMoment;
using G = TutorialLayer::GuidePosition;

// The darkness BindOn uses by default; the recipe drag row passes DragCoverAlpha instead.
constexpr float kCover = TutorialRoad::CoverAlpha;

// A step that writes the next checkpoint, and opens the guide when the road says so.
TutorialRoadRow Write(P at, const std::string& screen, P next, bool guide, M when = M::Step, A action = A::None) {
  // Designated initialisers must keep the order in which the row's fields are declared; fields
  // left out, such as control, keep the row's defaults.
  return {.checkpoint = at, .screen = screen, .when = when, .writes = next, .action = action, .guide = guide};
}

// A step that points at a control. Without writes the row names no next checkpoint.
TutorialRoadRow BindOn(P at, const std::string& screen, C control, G position, M when = M::Step,
                       std::optional<P> writes = std::nullopt, float coverAlpha = kCover) {
  return {.checkpoint = at,
          .screen = screen,
          .when = when,
          .control = control,
          .guidePosition = position,
          .coverAlpha = coverAlpha,
          .writes = writes};
}

// The navigation bar's buttons point up from below.
TutorialRoadRow BindBar(P at, const std::string& screen, C control, M when = M::Step) {
  // Top puts the pointer above the button, as the bar lies along the screen's bottom edge.
  return BindOn(at, screen, control, G::Top, when);
}

// A step led by its action, with no control named.
TutorialRoadRow Act(P at, const std::string& screen, A action, M when = M::Step, std::optional<P> writes = std::nullopt,
                    bool guide = false) {
  return {.checkpoint = at, .screen = screen, .when = when, .writes = writes, .action = action, .guide = guide};
}

// Takes the row by value, so it can wrap the result of the other builders. Find does not compare
// the checkpoint of such a row.
TutorialRoadRow AtAny(TutorialRoadRow row) {
  row.atAnyCheckpoint = true;
  return row;
}

// A checkpoint may have rows on several screens: ConfirmedExplorationReward leads from exploration
// through home to craft, and the screen tells them apart. No row writes AfterGacha or
// MemberSelected, so the table alone does not advance through every checkpoint.
std::vector<TutorialRoadRow> BuildRows() {
  const std::string& home = SceneName::Home;
  const std::string& gacha = SceneName::GachaTop;
  const std::string& deck = SceneName::DeckSelect;
  const std::string& battle = SceneName::Battle;
  const std::string& craft = SceneName::Craft;
  const std::string& exploration = SceneName::Exploration;
  // Order matters only between rows of equal rank in Find, where the earlier one wins. The Start
  // row of BattleTop matches at any checkpoint, so arriving there at FinishCraft yields a row that
  // writes SecondBattleTop.
  return {
      Write(P::Begin, home, P::TransitionToGacha, true),
      BindBar(P::TransitionToGacha, home, C::GachaButton),
      Write(P::TransitionToGacha, gacha, P::BeforeGacha, true, M::Start),
      BindOn(P::BeforeGacha, gacha, C::GachaDrawButton, G::Left, M::ChildClosed),
      // The gacha top's start opens the guide at every other checkpoint.
      AtAny({.checkpoint = P::AfterGacha, .screen = gacha, .when = M::Start, .guide = true}),
      BindBar(P::AfterGacha, gacha, C::CharaButton, M::ChildClosed),
      AtAny(BindOn(P::AfterGacha, SceneName::CharaEnhanceSelect, C::EditDeckButton, G::Right, M::Start)),
      Write(P::AfterGacha, deck, P::SelectMember, true),
      BindOn(P::SelectMember, deck, C::ThirdMemberSlot, G::Right),
      BindOn(P::SelectMember, SceneName::DeckMemberSelect, C::ThirdCardOfFirstRow, G::Bottom, M::Start),
      Write(P::MemberSelected, deck, P::TransitionToFirstBattle, true, M::Step, A::ShowDeckAfterSelectMember),
      Act(P::TransitionToFirstBattle, deck, A::StartFirstBattle),
      Act(P::BeginFirstBattle, battle, A::RestoreBattleSpeed, M::ChildClosed),
      BindOn(P::WonFirstBattle, battle, C::WinNextButton, G::Left, M::ChildClosed, P::ShowScenario1AfterFirstBattle),
      Act(P::ShowScenario2AfterFirstBattle, battle, A::OpenAfterFirstBattleScenario2, M::ChildClosed,
          P::ShowScenario3AfterFirstBattle),
      Act(P::ShowScenario3AfterFirstBattle, battle, A::OpenAfterFirstBattleScenario3, M::ChildClosed,
          P::AfterScenariosAfterFirstBattle),
      Act(P::AfterScenariosAfterFirstBattle, battle, A::LoadHome, M::ChildClosed, P::BeginFirstCraftTutorial),
      Write(P::BeginFirstCraftTutorial, home, P::FirstCraftTransition, true),
      BindOn(P::FirstCraftTransition, home, C::CraftFacility, G::Right),
      Write(P::FirstCraftTransition, craft, P::EnterFirstCraft, true),
      BindOn(P::EnterFirstCraft, craft, C::ChangeModeButton, G::Left),
      BindOn(P::GuideRecipeDetail, craft, C::RecipeDetailCloseButton, G::Left, M::Step, P::CloseRecipeDetail),
      BindBar(P::BeginExploration, craft, C::ExplorationButton),
      Write(P::BeginExploration, exploration, P::ExecuteExploration, true),
      BindOn(P::ExecuteExploration, exploration, C::ExplorationStartButton, G::Top),
      BindOn(P::ExecutedExploration, exploration, C::ExplorationSkipButton, G::Left),
      BindOn(P::BeforeSkipExploration, exploration, C::ExplorationSkipOkButton, G::Left),
      BindOn(P::CompletedExploration, exploration, C::ExplorationCompleteCloseButton, G::Left),
      BindBar(P::ConfirmedExplorationReward, exploration, C::HomeButton),
      BindOn(P::ConfirmedExplorationReward, home, C::CraftFacility, G::Right),
      Write(P::ConfirmedExplorationReward, craft, P::RetryCraft, true),
      BindOn(P::RetryCraft, craft, C::GuidedRecipeDrag, G::Bottom, M::Step, std::nullopt, TutorialRoad::DragCoverAlpha),
      BindOn(P::BeginCraft, craft, C::CraftBox, G::Top),
      BindBar(P::FinishCraft, craft, C::BattleTopButton),
      AtAny(Write(P::SecondBattleTop, SceneName::BattleTop, P::SecondBattleTop, true, M::Start)),
      BindOn(P::SecondBattleTop, SceneName::BattleTop, C::RegularStageListButton, G::Bottom, M::ChildClosed),
      BindOn(P::SecondBattleTop, SceneName::StageSelect, C::FirstStageCell, G::Bottom, M::Start),
      Write(P::SecondBattleTop, deck, P::DescribeDeckItem, true),
      BindOn(P::DescribeDeckItem, deck, C::DeckItemButton, G::Right, M::Step, P::SelectDeckItem),
      {.checkpoint = P::SelectDeckItem, .screen = SceneName::DeckItemSelect, .when = M::Start, .guide = true},
      BindOn(P::SelectDeckItem, SceneName::DeckItemSelect, C::FirstItem, G::Right, M::ChildClosed),
      Write(P::DeckItemSelected, deck, P::End, true),
      Act(P::End, deck, A::FinishAllTutorial),
  };
}

// A Step row answers every moment, while a Start or ChildClosed row answers only its own. Asking
// for Step therefore finds Step rows alone.
bool MatchesMoment(M told, M moment) { return told == moment || (told == M::Step && moment != M::Step); }

}  // namespace

std::span<const TutorialRoadRow> TutorialRoad::Rows() {
  // Built once, on the first call, and never changed afterwards, so the returned span and the
  // pointers Find takes from it stay valid.
  static const std::vector<TutorialRoadRow> rows = BuildRows();
  return rows;
}

// Returns null when no row fits, so callers must test the result.
const TutorialRoadRow* TutorialRoad::Find(TutorialProgress checkpoint, const std::string& screen,
                                          TutorialMoment moment) {
  const TutorialRoadRow* best = nullptr;
  // One above the worst possible rank, 3, so the first matching row is taken whatever its rank.
  int bestRank = 4;
  for (const TutorialRoadRow& row : Rows()) {
    if (row.screen != screen || !MatchesMoment(row.when, moment)) continue;
    if (!row.atAnyCheckpoint && row.checkpoint != checkpoint) continue;
    // Lower is closer, and an exact moment outweighs an exact checkpoint. On the gacha screen at
    // Start, TransitionToGacha finds its own row with rank 0, ahead of the any-checkpoint row with
    // rank 1; BeforeGacha has no Start row there and gets the latter.
    const int rank = (row.when == moment ? 0 : 2) + (row.atAnyCheckpoint ? 1 : 0);
    if (rank < bestRank) {
      best = &row;
      bestRank = rank;
    }
  }
  return best;
}

}  // namespace Vantor
