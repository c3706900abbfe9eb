/*
 * Holds a second, hand-written telling of the tutorial and compares the program's table with it,
 * row by row and in order. TheRoad groups the steps under the checkpoint a screen finds, and
 * Expected expands one step into a full TutorialRoadRow. The other tests check rules across the
 * table: when a step that writes a checkpoint opens the guide, that closing a guide doesn't open
 * it again without end, and which row Find prefers when several could apply. A change to the road
 * therefore has to be made in both tellings.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "framework/SceneName.h"
#include "framework/TutorialRoad.h"

namespace Vantor {

// Lets gtest print a readable row in failures and in PrintToString. It stands outside the testing
// namespaces below, beside the row type, so that argument-dependent lookup finds it from inside
// gtest; without it a failure would show raw bytes. The enums are cast because scoped enums have
// no stream output of their own.
std::ostream& operator<<(std::ostream& out, const TutorialRoadRow& row) {
  out << "{" << static_cast<int>(row.checkpoint) << (row.atAnyCheckpoint ? " (any)" : "") << ", " << row.screen
      << ", when " << static_cast<int>(row.when) << ", control " << static_cast<int>(row.control) << ", guide at "
      << static_cast<int>(row.guidePosition) << ", alpha " << row.coverAlpha << ", writes ";
  if (row.writes) out << static_cast<int>(*row.writes);
  else out << "nothing";
  return out << ", action " << static_cast<int>(row.action) << (row.guide ? ", opens the guide" : "") << "}";
}

namespace testing {
namespace {

using P = TutorialProgress;
using C = TutorialControl;
using A = TutorialAction;
using M = TutorialMoment;
using G = TutorialLayer::GuidePosition;

// The guide column of the road, for the checkpoint written: the writer opens the guide ("yes"),
// it does not ("-"), or the screen that finds it opens it ("finder").
enum class GuideColumn { Yes, No, Finder };

// One thing a screen does on finding a checkpoint. The defaults stand for "nothing happens", so an
// entry in the road names only what it does. Designated initialisers must follow the order of the
// fields here, so moving a field breaks entries that name it. The default moment, Step, serves
// both a screen's start and the closing of a child.
struct Step {
  std::string screen{};
  M when = M::Step;
  C control = C::None;
  G position = G::None;
  std::optional<P> writes = std::nullopt;
  A action = A::None;
  bool guide = false;
  bool any = false;
};

// A checkpoint with no steps still needs its row, because the guide column is looked up for
// whichever checkpoint a step writes; ShowScenario1AfterFirstBattle is such a case.
struct RoadRow {
  P checkpoint;
  GuideColumn guide;
  std::vector<Step> steps;
};

// The road as it is told, row by row: the checkpoint, its guide column, then what each screen's
// step does on finding it (the press and animation clauses of a row are the screens' own).
std::vector<RoadRow> TheRoad() {
  const std::string home = SceneName::Home, gacha = SceneName::GachaTop, deck = SceneName::DeckSelect,
                    battle = SceneName::Battle, craft = SceneName::Craft, exploration = SceneName::Exploration,
                    battleTop = SceneName::BattleTop;
  using GC = GuideColumn;
  // The guide column belongs to the checkpoint being written, not to the row whose step writes it.
  // On Begin the home writes TransitionToGacha, whose column says Yes, so that step has guide set
  // although Begin's own column says No. The order of rows and of steps within a row counts, since
  // the table is compared element by element.
  return {
      {P::Begin, GC::No, {{.screen = home, .writes = P::TransitionToGacha, .guide = true}}},
      {P::TransitionToGacha,
       GC::Yes,
       {{.screen = home, .control = C::GachaButton, .position = G::Top},
        {.screen = gacha, .when = M::Start, .writes = P::BeforeGacha, .guide = true}}},
      {P::BeforeGacha,
       GC::Yes,
       {{.screen = gacha, .when = M::ChildClosed, .control = C::GachaDrawButton, .position = G::Left}}},
      {P::AfterGacha,
       GC::Finder,
       {{.screen = gacha, .when = M::Start, .guide = true, .any = true},
        {.screen = gacha, .when = M::ChildClosed, .control = C::CharaButton, .position = G::Top},
        {.screen = SceneName::CharaEnhanceSelect, .when = M::Start, .control = C::EditDeckButton, .position = G::Right,
         .any = true},
        {.screen = deck, .writes = P::SelectMember, .guide = true}}},
      {P::SelectMember,
       GC::Yes,
       {{.screen = deck, .control = C::ThirdMemberSlot, .position = G::Right},
        {.screen = SceneName::DeckMemberSelect, .when = M::Start, .control = C::ThirdCardOfFirstRow,
         .position = G::Bottom}}},
      {P::MemberSelected,
       GC::No,
       {{.screen = deck, .writes = P::TransitionToFirstBattle, .action = A::ShowDeckAfterSelectMember, .guide = true}}},
      {P::TransitionToFirstBattle, GC::Yes, {{.screen = deck, .action = A::StartFirstBattle}}},
      {P::BeginFirstBattle, GC::Yes, {{.screen = battle, .when = M::ChildClosed, .action = A::RestoreBattleSpeed}}},
      {P::WonFirstBattle,
       GC::Yes,
       {{.screen = battle, .when = M::ChildClosed, .control = C::WinNextButton, .position = G::Left,
         .writes = P::ShowScenario1AfterFirstBattle}}},
      {P::ShowScenario1AfterFirstBattle, GC::No, {}},
      {P::ShowScenario2AfterFirstBattle,
       GC::No,
       {{.screen = battle, .when = M::ChildClosed, .writes = P::ShowScenario3AfterFirstBattle,
         .action = A::OpenAfterFirstBattleScenario2}}},
      {P::ShowScenario3AfterFirstBattle,
       GC::No,
       {{.screen = battle, .when = M::ChildClosed, .writes = P::AfterScenariosAfterFirstBattle,
         .action = A::OpenAfterFirstBattleScenario3}}},
      {P::AfterScenariosAfterFirstBattle,
       GC::No,
       {{.screen = battle, .when = M::ChildClosed, .writes = P::BeginFirstCraftTutorial, .action = A::LoadHome}}},
      {P::BeginFirstCraftTutorial, GC::No, {{.screen = home, .writes = P::FirstCraftTransition, .guide = true}}},
      {P::FirstCraftTransition,
       GC::Yes,
       {{.screen = home, .control = C::CraftFacility, .position = G::Right},
        {.screen = craft, .writes = P::EnterFirstCraft, .guide = true}}},
      {P::EnterFirstCraft, GC::Yes, {{.screen = craft, .control = C::ChangeModeButton, .position = G::Left}}},
      {P::GuideRecipeDetail,
       GC::Yes,
       {{.screen = craft, .control = C::RecipeDetailCloseButton, .position = G::Left, .writes = P::CloseRecipeDetail}}},
      {P::CloseRecipeDetail, GC::No, {}},
      {P::BeginExploration,
       GC::Yes,
       {{.screen = craft, .control = C::ExplorationButton, .position = G::Top},
        {.screen = exploration, .writes = P::ExecuteExploration, .guide = true}}},
      {P::ExecuteExploration,
       GC::Yes,
       {{.screen = exploration, .control = C::ExplorationStartButton, .position = G::Top}}},
      {P::ExecutedExploration,
       GC::Yes,
       {{.screen = exploration, .control = C::ExplorationSkipButton, .position = G::Left}}},
      {P::BeforeSkipExploration,
       GC::Yes,
       {{.screen = exploration, .control = C::ExplorationSkipOkButton, .position = G::Left}}},
      {P::CompletedExploration,
       GC::Yes,
       {{.screen = exploration, .control = C::ExplorationCompleteCloseButton, .position = G::Left}}},
      {P::ConfirmedExplorationReward,
       GC::Yes,
       {{.screen = exploration, .control = C::HomeButton, .position = G::Top},
        {.screen = home, .control = C::CraftFacility, .position = G::Right},
        {.screen = craft, .writes = P::RetryCraft, .guide = true}}},
      {P::RetryCraft, GC::Yes, {{.screen = craft, .control = C::GuidedRecipeDrag, .position = G::Bottom}}},
      {P::BeginCraft, GC::Yes, {{.screen = craft, .control = C::CraftBox, .position = G::Top}}},
      {P::FinishCraft, GC::Yes, {{.screen = craft, .control = C::BattleTopButton, .position = G::Top}}},
      {P::SecondBattleTop,
       GC::Yes,
       {{.screen = battleTop, .when = M::Start, .writes = P::SecondBattleTop, .guide = true, .any = true},
        {.screen = battleTop, .when = M::ChildClosed, .control = C::RegularStageListButton, .position = G::Bottom},
        {.screen = SceneName::StageSelect, .when = M::Start, .control = C::FirstStageCell, .position = G::Bottom},
        {.screen = deck, .writes = P::DescribeDeckItem, .guide = true}}},
      {P::DescribeDeckItem,
       GC::Yes,
       {{.screen = deck, .control = C::DeckItemButton, .position = G::Right, .writes = P::SelectDeckItem}}},
      {P::SelectDeckItem,
       GC::Finder,
       {{.screen = SceneName::DeckItemSelect, .when = M::Start, .guide = true},
        {.screen = SceneName::DeckItemSelect, .when = M::ChildClosed, .control = C::FirstItem, .position = G::Right}}},
      {P::DeckItemSelected, GC::No, {{.screen = deck, .writes = P::End, .guide = true}}},
      {P::End, GC::Yes, {{.screen = deck, .action = A::FinishAllTutorial}}},
  };
}

TutorialRoadRow Expected(P checkpoint, const Step& step) {
  // The cover's alpha isn't told in the road but follows from the control: a step that binds none
  // has 0, the recipe drag has its own DragCoverAlpha, and other controls share CoverAlpha.
  // ExplorationButton thus gets CoverAlpha, while a step that only writes or runs an action gets
  // 0.
  const bool binds = step.control != C::None;
  return {.checkpoint = checkpoint,
          .screen = step.screen,
          .when = step.when,
          .control = step.control,
          .guidePosition = step.position,
          .coverAlpha = !binds                             ? 0
                        : step.control == C::GuidedRecipeDrag ? TutorialRoad::DragCoverAlpha
                                                              : TutorialRoad::CoverAlpha,
          .writes = step.writes,
          .action = step.action,
          .guide = step.guide,
          .atAnyCheckpoint = step.any};
}

TEST(TutorialRoadTest, TheTableIsTheRoadRowByRow) {
  std::vector<TutorialRoadRow> expected;
  // Flattens the road in reading order and repeats the checkpoint for each of its steps; a
  // checkpoint without steps adds nothing.
  for (const RoadRow& row : TheRoad())
    for (const Step& step : row.steps) expected.push_back(Expected(row.checkpoint, step));
  const auto rows = TutorialRoad::Rows();
  // Copied into a vector so that one comparison covers length, order and every field, and a
  // failure prints both sides through the operator above.
  EXPECT_EQ(std::vector<TutorialRoadRow>(rows.begin(), rows.end()), expected);
}

TEST(TutorialRoadTest, EveryStepThatWritesOpensTheGuideExactlyWhenTheRoadSaysTheWriterDoes) {
  std::map<P, GuideColumn> column;
  for (const RoadRow& row : TheRoad()) column[row.checkpoint] = row.guide;
  // Repeated checkpoints collapse in the map, so a row entered twice in place of another shows up
  // here as a count below 32.
  EXPECT_EQ(column.size(), 32u) << "every checkpoint has its row";
  for (const TutorialRoadRow& row : TutorialRoad::Rows()) {
    if (!row.writes) continue;
    SCOPED_TRACE(::testing::PrintToString(row));
    // Finder counts as "no" for the writer. DescribeDeckItem's step writes SelectDeckItem, whose
    // guide is opened by the screen that finds it, so the writing step must leave guide unset.
    // at() throws for a checkpoint missing from the road, where operator[] would quietly insert
    // the first enumerator, Yes.
    EXPECT_EQ(row.guide, column.at(*row.writes) == GuideColumn::Yes);
  }
}

// A step that opens the guide without moving on, run again when that guide closes, would open it
// for ever; two rows for one screen, moment and checkpoint would leave one never run.
TEST(TutorialRoadTest, NoStepReopensTheGuideForEverAndNoneHidesAnother) {
  // Identifies a row by what Find can tell apart. An exact row and an any-checkpoint row for the
  // same screen and moment may both exist, as may a Start row and a Step row, because Find has an
  // order of preference between them.
  std::set<std::tuple<std::string, M, P, bool>> seen;
  for (const TutorialRoadRow& row : TutorialRoad::Rows()) {
    SCOPED_TRACE(::testing::PrintToString(row));
    // Picks the rows that open the guide without making progress: they write nothing, or are found
    // at any checkpoint and write the one they stand under, as battle top does with
    // SecondBattleTop. Closing the guide brings the ChildClosed moment, so such a row may apply to
    // Start only; a Step row would match again on that close.
    if (row.guide && (!row.writes || (row.atAnyCheckpoint && *row.writes == row.checkpoint))) {
      EXPECT_EQ(row.when, M::Start);
    }
    if (row.guide && row.writes && row.atAnyCheckpoint) {
      // Follows what happens once the guide closes: the checkpoint is now the written one and the
      // moment is ChildClosed. For battle top this finds the row that binds
      // RegularStageListButton, which opens no guide, so the chain ends there.
      const TutorialRoadRow* next = TutorialRoad::Find(*row.writes, row.screen, M::ChildClosed);
      ASSERT_NE(next, nullptr) << "the guide's close must find a step";
      EXPECT_FALSE(next->guide);
    }
    // emplace reports false in second when the key is already present, which means two rows
    // compete for the same place.
    EXPECT_TRUE(seen.emplace(row.screen, row.when, row.checkpoint, row.atAnyCheckpoint).second) << "twice";
    if (row.guide) {
      EXPECT_EQ(row.control, C::None) << "the guide clears any binding";
    }
  }
}

TEST(TutorialRoadTest, AScreenFindsTheRowOfItsMomentBeforeOneOfBothAndTheCheckpointsBeforeAnyCheckpoint) {
  struct Case {
    const char* name;
    P checkpoint;
    std::string screen;
    M moment;
    std::optional<P> writes;
    C control;
    bool guide;
  };
  // The first two cases show the checkpoint's own row winning: at TransitionToGacha the gacha's
  // start writes BeforeGacha, while at MemberSelected, which has no gacha row, the any-checkpoint
  // row listed under AfterGacha answers and writes nothing. The two home cases get the same row,
  // since its moment is Step and serves both.
  const Case cases[] = {
      {"gacha start at 1000", P::TransitionToGacha, SceneName::GachaTop, M::Start, P::BeforeGacha, C::None, true},
      {"gacha start elsewhere", P::MemberSelected, SceneName::GachaTop, M::Start, std::nullopt, C::None, true},
      {"gacha after the guide", P::AfterGacha, SceneName::GachaTop, M::ChildClosed, std::nullopt, C::CharaButton, false},
      {"battle top start at 21000", P::SecondBattleTop, SceneName::BattleTop, M::Start, P::SecondBattleTop, C::None,
       true},
      {"battle top after the guide", P::SecondBattleTop, SceneName::BattleTop, M::ChildClosed, std::nullopt,
       C::RegularStageListButton, false},
      {"home start", P::TransitionToGacha, SceneName::Home, M::Start, std::nullopt, C::GachaButton, false},
      {"home after a child", P::TransitionToGacha, SceneName::Home, M::ChildClosed, std::nullopt, C::GachaButton,
       false},
      {"character list at any checkpoint", P::End, SceneName::CharaEnhanceSelect, M::Start, std::nullopt,
       C::EditDeckButton, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TutorialRoadRow* row = TutorialRoad::Find(c.checkpoint, c.screen, c.moment);
    // An assertion rather than an expectation, because the lines after it dereference the row.
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->writes, c.writes);
    EXPECT_EQ(row->control, c.control);
    EXPECT_EQ(row->guide, c.guide);
  }
  // Find gives null rather than the nearest row. MemberSelected has a step for the deck only,
  // BeginFirstBattle's battle row waits for a child to close, and the character list's row, though
  // open to any checkpoint, is still tied to Start. An unknown screen name also gives null.
  EXPECT_EQ(TutorialRoad::Find(P::MemberSelected, SceneName::Home, M::Start), nullptr) << "not the home's";
  EXPECT_EQ(TutorialRoad::Find(P::BeginFirstBattle, SceneName::Battle, M::Start), nullptr) << "a child-closed row";
  EXPECT_EQ(TutorialRoad::Find(P::AfterGacha, SceneName::CharaEnhanceSelect, M::ChildClosed), nullptr);
  EXPECT_EQ(TutorialRoad::Find(P::Begin, "Screen", M::Start), nullptr);
}

}  // namespace
}  // namespace testing
}  // namespace Vantor
