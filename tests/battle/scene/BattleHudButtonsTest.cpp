/*
 * Builds the card bar, the item bar and the option buttons with the same builders on a test
 * canvas, then feeds them notices and taps. Card and item state lives in data objects outside the
 * widgets: a test changes the data first and then sends the notice that makes the widget redraw.
 * Checks read the widgets' inner texts, masks and fill amounts, or the indices collected by a
 * press callback. The tables are installed during set-up, before a harness or a widget is made.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/core/BattleTestSupport.h"
#include "battle/scene/BattleCardButtonUi.h"
#include "battle/scene/BattleHudBuilder.h"
#include "battle/scene/BattleHudItemUi.h"
#include "battle/scene/BattleHudOptionUi.h"
#include "battle/scene/BattleUnitConditionUi.h"
#include "cards/CardIconUi.h"
#include "data/ItemSettingData.h"
#include "engine/core/GameObject.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/WidgetScene.h"
#include "items/ItemIconUi.h"
#include "player/UserData.h"
#include "util/Constant.h"

namespace Vantor::testing {
namespace {

constexpr int32_t Fighter = 1001;
constexpr int32_t Guard = 1002;
constexpr int32_t Potion = 2201;
constexpr int32_t Bomb = 2202;  // no cooldown

// Holds the tables and sprite holders that the builders share. The holders are created on the
// canvas of the base fixture, so the base set-up has to run first.
class BattleHudButtonsTest : public WidgetFixture {
 protected:
  void SetUp() override {
    WidgetFixture::SetUp();
    tables.cards = {BattleCard(Fighter, BattleUnitType::ShortRange, 100, 100, 40),
                    BattleCard(Guard, BattleUnitType::Guard, 100, 50, 80)};
    // The battle's tables with two battle items.
    TestTables()
        .With(std::vector<GeneralSettingData>{tables.general})
        .With(tables.fuels)
        .With(tables.cards)
        .With(std::vector<RaritySettingData>{{.id = 1, .max_level = 1, .unlocked_rank_up_required_lv = {1, 1, 1, 1}}})
        .With(std::vector<ExpTableSettingData>{{.id = 1}})
        .With(std::vector<ItemSettingData>{{.id = Potion, .rarity = 1, .type = static_cast<int32_t>(ItemType::BattleItem),
                                            .bringable_count_in_battle = 3, .cooldown_millisec = 4000},
                                           {.id = Bomb, .rarity = 1, .type = static_cast<int32_t>(ItemType::BattleItem),
                                            .bringable_count_in_battle = 3, .cooldown_millisec = 0}})
        .Install();
    holders = BuildBattleHudSpriteHolders(*canvasObject);
    cardHolders = BuildCardSpriteHolders(*canvasObject);
  }

  void Tap(const engine::GameObject& object) {
    // The driver receives Step so that it can run frames as part of a tap.
    engine::testing::UiDriver([this] { Step(); }).Tap(object);
  }
  static std::string Cost(const BattleCharacterCard& card) { return card._cardIconUi->_costText->text; }
  static bool Masked(const BattleCharacterCard& card) { return card._cardIconUi->_unavailableMask->activeSelf(); }
  static bool Downed(const BattleCharacterCard& card) { return card._cardIconUi->_downedImage->gameObject().activeSelf(); }
  // The cover lies over the lost part of the gauge, so a wider cover means less HP.
  static float CoverWidth(const BattleCharacterCard& card) { return card._hpGaugeCoverImage->transform().size().x; }

  BattleTables tables;
  BattleHudSpriteHolders holders;
  CardSpriteHolders cardHolders;
};

TEST(BattleCardHpCoverTest, TheCoverNarrowsFrom160AtNoHpTo8AtFullHp) {
  struct Case {
    int32_t hp, hpMax;
    float width;
  };
  // The width is 160 - 152 * hp / hpMax, so 25 of 100 gives 160 - 38 = 122. HP outside the range
  // is held at the ends: 150 counts as full and -5 as none. A maximum of zero gives the full cover
  // and not a division by zero.
  for (Case c : {Case{100, 100, 8}, Case{0, 100, 160}, Case{50, 100, 84}, Case{150, 100, 8}, Case{-5, 100, 160},
                 Case{25, 100, 122}, Case{0, 0, 160}}) {
    SCOPED_TRACE(std::to_string(c.hp) + "/" + std::to_string(c.hpMax));
    EXPECT_FLOAT_EQ(BattleCharacterCard::HpGaugeCoverWidth(c.hp, c.hpMax), c.width);
  }
}

TEST_F(BattleHudButtonsTest, ACardAtTensionFiveWithItsUnitOutIsUnavailableWhateverTheFuel) {
  BattleHarness h;
  h.SetDeck({Fighter});
  BattleCharacterCardUi& bar = BuildBattleCharacterCardUi(*canvasObject, holders, cardHolders);
  bar.Init(h.cards().DeckCardDataList());
  // This is the card in the harness's deck, not a copy. Changes to it show in the bar only after
  // OnUpdateCard.
  BattleCardData& card = *h.cards().DeckCardDataList()[0];
  const BattleCharacterCard& slot = *bar._cardList[0];
  bar.OnUpdateFuel(100);
  bar.OnUpdateCard(card);
  EXPECT_FALSE(Masked(slot));
  EXPECT_EQ(Cost(slot), "<sprite index=0>1");

  auto unit = h.SpawnSlot(0, -1000);
  bar.OnSpawnPlayerUnit(*unit);
  EXPECT_EQ(Cost(slot), "<sprite index=0>2");  // the next tension
  // Four raises take the tension from 1 to 5, the top, where a unit still on the field leaves
  // nothing to buy.
  for (int i = 0; i < 4; ++i) card.RaiseTension();
  bar.OnUpdateCard(card);
  EXPECT_EQ(slot._tensionText->text, "5");
  EXPECT_TRUE(Masked(slot));
  EXPECT_EQ(Cost(slot), "<sprite index=1>--");  // no press possible
  bar.OnUpdateFuel(999);
  EXPECT_TRUE(Masked(slot));

  // Once the unit falls, a new spawn at tension 5 costs 5.
  bar.OnDefeatedPlayerUnit(*unit);
  EXPECT_TRUE(Downed(slot));
  // The fuel of 999 from the last notice still counts, so the defeat alone lifts the mask without
  // a new fuel notice.
  EXPECT_FALSE(Masked(slot));
  EXPECT_EQ(Cost(slot), "<sprite index=0>5");
  bar.OnUpdateFuel(4);
  EXPECT_TRUE(Masked(slot));
  // Fuel equal to the cost is enough: 4 masks a card that costs 5, and 5 frees it.
  bar.OnUpdateFuel(5);
  EXPECT_FALSE(Masked(slot));
}

TEST_F(BattleHudButtonsTest, CooldownHpAndTheContinueReachTheSlotOfTheirCard) {
  BattleHarness h;
  // The empty first slot makes a card's slot differ from its place among the filled ones: Fighter
  // is slot 1, not 0. A bar that skipped empty slots would update the wrong card.
  h.SetDeck({std::nullopt, Fighter, Guard});
  BattleCharacterCardUi& bar = BuildBattleCharacterCardUi(*canvasObject, holders, cardHolders);
  bar.Init(h.cards().DeckCardDataList());
  BattleCardData& fighter = *h.cards().DeckCardDataList()[1];
  // One second off a cooldown of four leaves 3 / 4, the 0.75 expected of the mask.
  fighter.StartCooldown(4);
  fighter.ReduceCooldownSec(1);
  bar.OnUpdateCard(fighter);
  EXPECT_FLOAT_EQ(bar._cardList[1]->_cardIconUi->_cooldownMask->fillAmount, 0.75f);

  bar.OnChangeHp(2, 25, 100);
  EXPECT_FLOAT_EQ(CoverWidth(*bar._cardList[2]), 122);
  EXPECT_FLOAT_EQ(CoverWidth(*bar._cardList[1]), 160) << "another slot's gauge stays";
  auto unit = h.SpawnSlot(2, -1000);
  bar.OnSpawnPlayerUnit(*unit);
  bar.OnDefeatedPlayerUnit(*unit);
  ASSERT_TRUE(Downed(*bar._cardList[2]));
  // Clears the downed mark and sets the gauge back to no HP, the full cover of 160, because no
  // unit of this card is out after the continue.
  bar.ResetOnContinue();
  EXPECT_FALSE(Downed(*bar._cardList[2]));
  EXPECT_FLOAT_EQ(CoverWidth(*bar._cardList[2]), 160);
}

TEST_F(BattleHudButtonsTest, AnEmptySlotShowsNothingAndAPressReportsTheCardsIndex) {
  BattleHarness h;
  h.SetDeck({Fighter, std::nullopt, Guard});
  BattleCharacterCardUi& bar = BuildBattleCharacterCardUi(*canvasObject, holders, cardHolders);
  std::vector<int32_t> pressed;
  // The index reported is that of the deck slot, so Guard answers with 2 although it is the second
  // card.
  bar.OnClickCardButtonCallback = [&](int32_t index) { pressed.push_back(index); };
  bar.Init(h.cards().DeckCardDataList());
  EXPECT_FALSE(bar._cardList[1]->_onRoot->activeSelf());
  EXPECT_FALSE(bar._cardList[5]->_onRoot->activeSelf()) << "slots beyond the deck are empty";
  EXPECT_TRUE(bar._cardList[2]->_onRoot->activeSelf());
  // Enough fuel for the filled cards, so the empty slot is unavailable for its emptiness and not
  // for its price.
  bar.OnUpdateFuel(10);
  EXPECT_FALSE(bar._cardList[1]->IsAvailable());
  Step();
  // Tapped from right to left, so the expected {2, 0} shows the order of the presses as well as
  // the silence of the empty slot.
  Tap(bar._cardList[2]->gameObject());
  Tap(bar._cardList[1]->gameObject());
  Tap(bar._cardList[0]->gameObject());
  EXPECT_EQ(pressed, (std::vector<int32_t>{2, 0}));
}

TEST_F(BattleHudButtonsTest, ConditionsFollowTheUnitOfEachCardAndACardWithoutOneKeepsItsIcons) {
  BattleHarness h;
  h.SetDeck({Fighter, Guard});
  BattleCharacterCardUi& bar = BuildBattleCharacterCardUi(*canvasObject, holders, cardHolders);
  bar.Init(h.cards().DeckCardDataList());
  auto guard = h.SpawnSlot(1, -1000);
  // The bar never hears of the spawn here; it matches slot and unit by the unit list passed with
  // the condition notice.
  h.conditions().AddCondition(TestCondition(BattleTargetUnitRangeType::Player, BattleContinuousEffectType::ChangeDef, 10));
  auto shown = [&](int slot) {
    int n = 0;
    for (const auto& icon : bar._cardList[slot]->_conditionUi->_iconUiList) n += icon->gameObject().activeSelf();
    return n;
  };
  bar._cardList[0]->_conditionUi->_iconUiList[0]->gameObject().SetActive(true);  // left from before
  bar.OnChangeUnitCondition(h.units().UnitList(), h.conditions().CurrentConditionList());
  EXPECT_EQ(shown(1), 1);
  EXPECT_EQ(shown(0), 1) << "no unit of its card: the icons stay as they are";
  bar.OnDefeatedPlayerUnit(*guard);
  // A defeat clears the icons at once, although no new condition notice has arrived.
  EXPECT_EQ(shown(1), 0);
}

TEST_F(BattleHudButtonsTest, AnItemWithoutUsesShowsAFullGrayOutAndCountZero) {
  BattleItemUi& ui = BuildBattleItemUi(*canvasObject);
  std::vector<int32_t> pressed;
  ui.OnClickItemButton = [&](int32_t slot) { pressed.push_back(slot); };
  BattleItemData potion(Potion);
  potion.InitialCount = potion.RemainCount = 2;
  BattleItemData bomb(Bomb);
  bomb.InitialCount = bomb.RemainCount = 1;
  BattleItemList items = {potion, std::nullopt, bomb};
  ui.InitItem(items);
  // The reference is kept through both updates, so UpdateItem has to refresh the existing icon and
  // not replace it.
  ItemIconUi& first = *ui._battleItemList[0];
  EXPECT_EQ(first._countText->text, "2");
  EXPECT_TRUE(first._grayOutImage->gameObject().activeSelf());
  EXPECT_TRUE(ui._battleItemList[1]->_blankRoot->activeSelf());

  items[0]->Consume();
  // The use starts the potion's cooldown of 4000 ms; one second later 3 / 4 of it is left, so the
  // fill is 0.75.
  items[0]->ReduceRemainCooldownSec(1);
  ui.UpdateItem(items);
  EXPECT_EQ(first._countText->text, "1");
  EXPECT_FLOAT_EQ(first._grayOutImage->fillAmount, 0.75f);
  items[0]->Consume();
  // The cooldown is now fully over, so the fill of 1 expected below can come only from the count
  // of zero.
  items[0]->ReduceRemainCooldownSec(4);
  // Time also passes for the item whose cooldown is 0. Its fill must come out as 0 and not as the
  // result of dividing by that zero.
  items[2]->ReduceRemainCooldownSec(1);
  ui.UpdateItem(items);
  EXPECT_EQ(first._countText->text, "0");
  EXPECT_FLOAT_EQ(first._grayOutImage->fillAmount, 1);
  // An item without a cooldown never grays out while it has pieces.
  EXPECT_FLOAT_EQ(ui._battleItemList[2]->_grayOutImage->fillAmount, 0);

  Step();
  // The potion is used up, yet its press is still reported; only the blank slot stays silent.
  // Whoever receives the callback has to check the remaining count.
  for (int slot : {0, 1, 2}) Tap(ui._battleItemList[slot]->gameObject());
  EXPECT_EQ(pressed, (std::vector<int32_t>{0, 2}));
}

TEST_F(BattleHudButtonsTest, TheTutorialHasNoPauseAndNoAutoButtonAndTheDummiesShowTheSettings) {
  BattleOptionUi& tutorial = BuildBattleOptionUi(*canvasObject);
  // Relies on the tutorial counting as not completed at the start of the test.
  tutorial.Init();
  EXPECT_FALSE(tutorial.PauseButton->gameObject().activeSelf());
  EXPECT_FALSE(tutorial.AutoButton->gameObject().activeSelf());
  EXPECT_TRUE(tutorial.ChangeSpeedButton->gameObject().activeSelf());

  // Init is what reads this flag, so it is set before the second widget is initialised.
  UserData::Instance().TutorialData.IsTutorialCompleted = true;
  BattleOptionUi& ui = BuildBattleOptionUi(*canvasObject);
  ui.Init();
  EXPECT_TRUE(ui.PauseButton->gameObject().activeSelf());
  EXPECT_TRUE(ui.AutoButton->gameObject().activeSelf());
  // The notice carries no value: the setting is written first and the widget then reads it. Going
  // from true to false shows that the colour also changes back.
  for (bool autoMode : {true, false}) {
    UserData::Instance().IsAutoModeInBattle = autoMode;
    ui.OnChangeIsAutoMode();
    EXPECT_EQ(ui._autoButtonDummy->color, autoMode ? Constant::Ui::FocusedBaseColor : Constant::Ui::UnfocusedBaseColor);
  }
  for (int32_t speed : {2, 1}) {
    UserData::Instance().BattleSpeed = speed;
    ui.OnChangeBattleSpeed();
    EXPECT_EQ(ui._changeSpeedButtonDummy->color,
              speed == 2 ? Constant::Ui::FocusedBaseColor : Constant::Ui::UnfocusedBaseColor);
  }
}

}  // namespace
}  // namespace Vantor::testing
