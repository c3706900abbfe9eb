/*
 * Drives the battle's pause popup through taps and frames, and checks what its player and monster
 * pages show and when its callbacks run. The fixture opens a registered "Battle" screen and builds
 * the option UI on its canvas. A test then prepares a BattleHarness and calls Pause, which hands
 * the state of that battle to the option UI and returns the popup it opened. Whatever a page
 * should show has to be set on the harness before Pause, since the lists are gathered there. The
 * two counters in the fixture record how often resume and resign were called.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "battle/core/BattleTestSupport.h"
#include "battle/scene/BattleHudBuilder.h"
#include "battle/scene/BattleHudOptionUi.h"
#include "battle/scene/BattlePausePopup.h"
#include "cards/CardIconUi.h"
#include "engine/core/GameObject.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/CommonPopup.h"
#include "framework/SelectableTab.h"
#include "framework/TestScreens.h"
#include "text/TestTexts.h"

namespace Vantor::testing {
namespace {

constexpr int32_t Fighter = 1001;
constexpr int32_t Guard = 1002;
constexpr int32_t Archer = 1003;
constexpr int32_t Grunt = 1;

class BattlePausePopupTest : public FrameworkFixture {
 protected:
  // The base fixture is set up first, and the tables are installed before a test body builds its
  // harness, because decks and enemies refer to their rows by id.
  void SetUp() override {
    FrameworkFixture::SetUp();
    texts_.emplace(TestTexts::Texts{{"ba_resign_title", "Give up?"},
                                    {"ba_resign_body", "The stamina is not returned."},
                                    {"ba_resign_notice", ""},
                                    {"es_ok", "OK"},
                                    {"es_cancel", "Cancel"}});
    tables.cards = {BattleCard(Fighter, BattleUnitType::ShortRange, 100, 100, 40),
                    BattleCard(Guard, BattleUnitType::Guard, 100, 50, 80),
                    BattleCard(Archer, BattleUnitType::LongRange, 100, 60, 20)};
    tables.enemies = {BattleEnemy(Grunt, BattleUnitType::Assault, 200, 10, 10)};
    tables.Install();
    RegisterScreen("Battle");
    Loader().TransitionScene("Battle");
    Settle();
    // The screen just opened is taken as the last scene in the list, and its first root object as
    // the canvas. This relies on the Settle call above having let the transition finish.
    canvas = engine::SceneManager::GetSceneAt(engine::SceneManager::sceneCount() - 1)->GetRootGameObjects().front();
    options = &BuildBattleOptionUi(*canvas);
  }
  void TearDown() override {
    // Released before the base fixture is torn down, the reverse of the order in SetUp. Holding
    // the texts in an optional is what allows both ends to be timed this way.
    texts_.reset();
    FrameworkFixture::TearDown();
  }

  // Pauses with the harness's deck, enemies and conditions; the popup's show animation ends.
  BattlePausePopup& Pause(BattleHarness& h) {
    std::vector<std::shared_ptr<BattleUnitEnemyData>> enemies;
    // The cast to the enemy type is unchecked, so it depends on the Enemy filter returning nothing
    // but enemy units.
    for (const auto& unit : h.units().GetUnitListByClass(BattleUnitKind::Enemy))
      enemies.push_back(std::static_pointer_cast<BattleUnitEnemyData>(unit));
    // The callbacks add to counters instead of setting flags, so one that ran twice would show as
    // 2.
    options->OnPause([this] { ++resumed; }, [this] { ++resigned; }, h.cards().CreatePlayerCardStatus(), enemies,
                     h.conditions().CurrentConditionList());
    Step(30);
    auto popups = canvas->GetComponentsInChildren<BattlePausePopup>(true);
    EXPECT_EQ(popups.size(), 1u);
    return *popups.back();
  }
  void Tap(const engine::GameObject& object) {
    // The driver gets the fixture's Step as its way to advance frames, so a tap moves the scene on
    // by itself; count those frames in when a test depends on timing.
    engine::testing::UiDriver([this] { Step(); }).Tap(object);
  }
  // The pause popup is not among the results: the give-up test expects an empty list while that
  // popup is still open.
  std::vector<CommonPopup*> Confirmations() const { return canvas->GetComponentsInChildren<CommonPopup>(true); }
  // The gauge shows HP through the width of its mask: 0 is empty, and the width of the gauge's
  // base is full.
  static float MaskWidth(const BattlePausePopupPlayerCell& cell) { return cell._hpGaugeMask->size().x; }
  static bool Downed(const BattlePausePopupPlayerCell& cell) {
    return cell._cardIconUi->_downedImage->gameObject().activeSelf();
  }
  static int Icons(const engine::Ref<engine::GameObject>& root) {
    int n = 0;
    // A child already marked for destruction can still be listed under its parent, so it is left
    // out along with the inactive ones.
    for (const auto& child : root->children()) n += child->activeSelf() && !child->IsPendingDestroy();
    return n;
  }

  BattleTables tables;
  engine::GameObject* canvas = nullptr;
  BattleOptionUi* options = nullptr;
  int resumed = 0;
  int resigned = 0;

 private:
  std::optional<TestTexts> texts_;
};

TEST_F(BattlePausePopupTest, OnlyACardWhoseUnitFellShowsTheDownedMarkAndEveryCardOffTheFieldAnEmptyGauge) {
  BattleHarness h;
  h.SetDeck({Fighter, Guard, std::nullopt, Archer});
  // Slot 1 is spawned and then removed, which separates a fallen unit from slot 0, whose card was
  // never played. Both gauges are empty, but only slot 1 may carry the downed mark.
  auto fallen = h.SpawnSlot(1, -1000);
  h.units().RemoveUnit(*fallen);
  auto archer = h.SpawnSlot(3, -2000);
  archer->ChangeHp(-50);
  // Both conditions target the player's side as a whole, yet icons are expected only for the
  // archer, the one unit still on the field.
  h.conditions().AddCondition(TestCondition(BattleTargetUnitRangeType::Player, BattleContinuousEffectType::ChangeAtk, 5));
  h.conditions().AddCondition(TestCondition(BattleTargetUnitRangeType::Player, BattleContinuousEffectType::ChangeDef, -5));
  BattlePausePopup& popup = Pause(h);
  const auto& cells = popup._playerCellList;

  EXPECT_TRUE(cells[0]->gameObject().activeSelf());
  EXPECT_FALSE(Downed(*cells[0])) << "never spawned";
  EXPECT_FLOAT_EQ(MaskWidth(*cells[0]), 0);
  EXPECT_TRUE(Downed(*cells[1])) << "its unit fell";
  EXPECT_FLOAT_EQ(MaskWidth(*cells[1]), 0);
  EXPECT_FALSE(cells[2]->gameObject().activeSelf()) << "an empty slot";
  EXPECT_FALSE(Downed(*cells[3]));
  // The archer lost 50 of its 100 HP, so the mask is half as wide as the base.
  EXPECT_FLOAT_EQ(MaskWidth(*cells[3]), cells[3]->_hpGaugeBase->size().x / 2);
  EXPECT_EQ(Icons(cells[3]->_conditionIconListRoot), 2);
  EXPECT_EQ(Icons(cells[0]->_conditionIconListRoot), 0);
  EXPECT_EQ(cells[3]->_tensionText->text, "1");
  EXPECT_EQ(cells[3]->_hpFrameImage->sprite->name, "battle_gauge_pause_3");
  // The deck was given four slots, so the fifth cell, like the empty third one, stays hidden.
  EXPECT_FALSE(cells[4]->gameObject().activeSelf());
}

TEST_F(BattlePausePopupTest, ItOpensOnTheEnemiesTwoARowAndTheTabsSwitchThePages) {
  BattleHarness h;
  h.SetDeck({Fighter});
  // Each grunt drops from 200 HP to 100, which gives the 0.5 gauge ratio expected of all three
  // below.
  for (int i = 0; i < 3; ++i) h.SpawnEnemy(Grunt, -20000 + i * 100)->ChangeHp(-100);
  BattlePausePopup& popup = Pause(h);
  EXPECT_EQ(popup.CurrentTab(), BattlePausePopup::DetailTab::Monster);
  EXPECT_TRUE(popup._monsterDetailRoot->activeSelf());
  EXPECT_FALSE(popup._playerDetailRoot->activeSelf());
  EXPECT_TRUE(popup._monsterDetailTabButton->_frame->gameObject().activeSelf());
  // The scroller counts rows, not enemies: three enemies at two a row need 2 rows, the second half
  // filled. The widths below come to three values, so the unused place in that row must add no
  // cell.
  EXPECT_EQ(popup._monsterScrollList->Scroller().NumberOfCells(), 2);
  std::vector<float> widths;
  for (auto* cell : popup._monsterScrollList->gameObject().GetComponentsInChildren<BattlePausePopupMonsterCell>())
    widths.push_back(cell->_hpGaugeMask->size().x / cell->_hpGaugeBase->size().x);
  EXPECT_EQ(widths, (std::vector<float>{0.5f, 0.5f, 0.5f}));

  Tap(popup._playerDetailTabButton->gameObject());
  EXPECT_EQ(popup.CurrentTab(), BattlePausePopup::DetailTab::Player);
  EXPECT_TRUE(popup._playerDetailRoot->activeSelf());
  EXPECT_FALSE(popup._monsterDetailRoot->activeSelf());
  EXPECT_TRUE(popup._playerDetailTabButton->_frame->gameObject().activeSelf());
  EXPECT_FALSE(popup._monsterDetailTabButton->_frame->gameObject().activeSelf());
}

TEST_F(BattlePausePopupTest, CancelOnTheGiveUpKeepsThePauseAndOkGivesUp) {
  BattleHarness h;
  h.SetDeck({Fighter});
  BattlePausePopup& popup = Pause(h);
  // The Ref turns false once the popup is destroyed, so it can be tested after closing, when the
  // plain reference must no longer be used.
  engine::Ref<BattlePausePopup> ref(popup);
  Tap(popup._resignButton->gameObject());
  Step(30);
  ASSERT_EQ(Confirmations().size(), 1u);
  EXPECT_EQ(Confirmations()[0]->_titleText->text, "Give up?");
  Tap(Confirmations()[0]->_cancelButton->gameObject());
  Step(30);
  EXPECT_TRUE(Confirmations().empty());
  EXPECT_TRUE(ref);
  EXPECT_EQ(resigned, 0);
  EXPECT_EQ(resumed, 0);

  // A second request after a cancel must open a fresh confirmation. The earlier one is gone by
  // now, so index 0 is the new popup.
  Tap(popup._resignButton->gameObject());
  Step(30);
  ASSERT_EQ(Confirmations().size(), 1u);
  Tap(Confirmations()[0]->_okButton->gameObject());
  Step(30);
  // OK closes the pause popup as well as the confirmation and reports only the resignation; resume
  // must not run on this path.
  EXPECT_FALSE(ref);
  EXPECT_EQ(resigned, 1);
  EXPECT_EQ(resumed, 0);
}

TEST_F(BattlePausePopupTest, ResumeRunsOnceThePopupHasClosed) {
  BattleHarness h;
  h.SetDeck({Fighter});
  BattlePausePopup& popup = Pause(h);
  engine::Ref<BattlePausePopup> ref(popup);
  Tap(popup._closeButton->gameObject());
  // Right after the tap the popup is still closing, so it is alive and the callback has not run.
  // Both change only within the frames that follow.
  EXPECT_EQ(resumed, 0);
  EXPECT_TRUE(ref);
  Step(30);
  EXPECT_EQ(resumed, 1);
  EXPECT_FALSE(ref);
  EXPECT_EQ(resigned, 0);
}

}  // namespace
}  // namespace Vantor::testing
