#pragma once

#include <optional>
#include <span>
#include <string>

#include "framework/TutorialLayer.h"
#include "records/TutorialProgress.h"

namespace Vantor {

// The controls that the tutorial's steps bind, by screen. The navigation bar's buttons are bound
// by the step itself; every other control by the screen that has it.
enum class TutorialControl {
  None,
  // The navigation bar.
  HomeButton,
  CharaButton,
  GachaButton,
  ExplorationButton,
  BattleTopButton,
  // "GachaTop": the single gem draw's button.
  GachaDrawButton,
  // "CharaEnhanceSelect": the edit-deck button.
  EditDeckButton,
  // "DeckSelect": the third member slot; the first item slot.
  ThirdMemberSlot,
  DeckItemButton,
  // "DeckMemberSelect": the third card of the first row (card 252001).
  ThirdCardOfFirstRow,
  // "DeckItemSelect": the first item of the first row.
  FirstItem,
  // "Battle": the win screen's Next button.
  WinNextButton,
  // "Home": the button of craft facility 1.
  CraftFacility,
  // "Craft": the mode button, the recipe detail popup's close button, the guided recipe's icon
  // to drag, the first craft box.
  ChangeModeButton,
  RecipeDetailCloseButton,
  GuidedRecipeDrag,
  CraftBox,
  // "Exploration": the start and skip buttons, the skip confirmation's OK, the completion
  // popup's close button.
  ExplorationStartButton,
  ExplorationSkipButton,
  ExplorationSkipOkButton,
  ExplorationCompleteCloseButton,
  // "BattleTop": the regular stage list's button.
  RegularStageListButton,
  // "StageSelect": the first stage's cell.
  FirstStageCell,
};

// What a step does besides writing, opening the guide and binding. The story scenes, the way
// home and the end of the tutorial are run by the step itself; the rest by the screen.
enum class TutorialAction {
  None,
  // "DeckSelect": show TutorialConstant::DummyDeckListAfterSelectMember.
  ShowDeckAfterSelectMember,
  // "DeckSelect": load the first battle with the tutorial's deck, without a call.
  StartFirstBattle,
  // "Battle": give the battle its speed back.
  RestoreBattleSpeed,
  // The second and third story scenes after the first battle, as child scenes (the win screen's
  // Next button opens the first).
  OpenAfterFirstBattleScenario2,
  OpenAfterFirstBattleScenario3,
  // Load "Home" alone.
  LoadHome,
  // Model::FinishAllTutorial.
  FinishAllTutorial,
};

// When a screen runs its step.
enum class TutorialMoment {
  // Its start and the close of a child scene on top of it (with the top flag).
  Step,
  // Its start only; a picker's start is the end of its show animation.
  Start,
  // The close of a child scene on top of it only.
  ChildClosed,
};

// One row of the checkpoint road: what a screen's step does on finding a checkpoint. In order:
// the checkpoint written, the screen's action, then either the guide opened or the control bound.
struct TutorialRoadRow {
  TutorialProgress checkpoint = TutorialProgress::Begin;
  std::string screen{};
  TutorialMoment when = TutorialMoment::Step;
  TutorialControl control = TutorialControl::None;
  TutorialLayer::GuidePosition guidePosition = TutorialLayer::GuidePosition::None;
  float coverAlpha = 0;
  std::optional<TutorialProgress> writes = std::nullopt;
  TutorialAction action = TutorialAction::None;
  bool guide = false;
  // The row holds at every checkpoint while the tutorial runs; its checkpoint is where the road
  // tells it.
  bool atAnyCheckpoint = false;

  bool operator==(const TutorialRoadRow&) const = default;
};

// The first-run tutorial's road: every screen's steps, checkpoint by checkpoint.
class TutorialRoad {
 public:
  static constexpr float CoverAlpha = 0.47f;
  // The guided recipe's drag leaves the screen uncovered.
  static constexpr float DragCoverAlpha = 0;

  static std::span<const TutorialRoadRow> Rows();
  // The screen's row for the checkpoint at that moment: one told for that moment before one told
  // for both, one of the checkpoint before one of any checkpoint. Null when the screen has none.
  static const TutorialRoadRow* Find(TutorialProgress checkpoint, const std::string& screen, TutorialMoment moment);
};

}  // namespace Vantor
