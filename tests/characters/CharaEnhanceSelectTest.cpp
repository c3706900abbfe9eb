/*
 * Drives the card list of the character-enhancement screen by real taps and checks what the player
 * sees and where each tap leads. The fixture first gives the player a set of cards, then Open
 * loads the scene, and the helpers reach its view, model and cells through the scene that is
 * current at that moment. Expected lists are written out as card ids, so one comparison covers
 * both membership and order. Listing conditions and tutorial state live in the shared UserData,
 * which a test must set before Open and may read again after its taps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cards/CardIconUi.h"
#include "cards/SelectCardSortTypePopup.h"
#include "CharacterTestSupport.h"
#include "characters/CardListingControls.h"
#include "characters/CharaDetailModel.h"
#include "characters/CharaEnhanceModel.h"
#include "characters/CharaEnhanceSelectModel.h"
#include "decks/DeckSelectModel.h"
#include "characters/CharaEnhanceSelectView.h"
#include "engine/ui/RecyclingScroller.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/SceneName.h"
#include "framework/SelectableTab.h"
#include "player/TutorialConstant.h"
#include "text/LocalizedString.h"

namespace Vantor::testing {
namespace {

using engine::testing::UiDriver;

// Levels by exp for rarity 1 cards: 0 -> 1, 135 -> 3, 490 -> 5.
std::vector<CharacterStatus> SampleCards() {
  // Twelve cards fill four rows of three, which gives the grid enough height to scroll. They are
  // listed out of id order, so a screen that merely kept this order would fail the sort checks.
  return {Status(11001, 490), Status(21001, 135), Status(31001, 490), Status(41001, 0, 2), Status(252001, 0),
          Status(31002, 0),   Status(11002, 0),   Status(21002, 0),   Status(61001, 0),    Status(71001, 0),
          Status(81001, 0),   Status(252002, 0)};
}

class CharaEnhanceSelectTest : public CharacterScreenTest {
 protected:
  // The cards are in place before a test opens the screen. A test that needs other cards calls Own
  // again before Open, and the new list replaces this one.
  void SetUp() override {
    CharacterScreenTest::SetUp();
    Own(SampleCards());
  }
  // The scroll position is handed to the model as the scene opens, as another screen would do when
  // leading back here. Zero stands for an opening at the top.
  CharaEnhanceSelectModel& Open(float scroll = 0) {
    return OpenScreen<CharaEnhanceSelectModel>(SceneName::CharaEnhanceSelect,
                                               [scroll](CharaEnhanceSelectModel& model) { model.InitialScrollPosition = scroll; });
  }
  // The cast yields null when another scene is current, and it is dereferenced at once. Call this
  // and Model() only while the enhancement list is the current scene.
  static CharaEnhanceSelectView& View() { return *dynamic_cast<CharaEnhanceSelectView*>(SceneLoader::CurrentSceneView()); }
  static CharaEnhanceSelectModel& Model() { return *dynamic_cast<CharaEnhanceSelectModel*>(SceneLoader::CurrentSceneModel()); }
  static CardListingControls& Controls() { return *View()._listingControls; }
  static engine::RecyclingScroller& Scroller() { return View().MemberScrollList->Scroller(); }
  // Inactive cells and cells without an icon are left out, because the grid may keep cell objects
  // that show no card. This is what lets an empty grid yield an empty result.
  static std::vector<CharaEnhanceSelectCell*> ShownCells() {
    std::vector<CharaEnhanceSelectCell*> cells;
    for (CharaEnhanceSelectCell* cell : UiDriver::FindAll<CharaEnhanceSelectCell>(View().MemberScrollList->gameObject()))
      if (cell->gameObject().activeInHierarchy() && cell->_cardIconUi) cells.push_back(cell);
    return cells;
  }
  // The index is a position in the displayed list, counted from 0 along the rows: index 4 is the
  // second cell of the second row. A card scrolled out of the grid may have no shown cell, and the
  // throw then names the index instead of passing on a null.
  static CharaEnhanceSelectCell& CellOf(int index) {
    for (CharaEnhanceSelectCell* cell : ShownCells())
      if (cell->SubCellIndex == index) return *cell;
    throw engine::testing::UiDriverError("no shown cell " + std::to_string(index));
  }
  // The member pointer picks which button of the popup to press, so one helper serves every sort
  // type. The choice is confirmed with OK before the list is looked at.
  void ChooseSort(engine::Ref<BlockMultiTouchButton> SelectCardSortTypePopup::*button) {
    ui.Tap(Controls().SelectSortTypeButton->gameObject());
    ui.WaitIdle();
    auto popups = UiDriver::FindAll<SelectCardSortTypePopup>();
    // A failed assertion here leaves only this helper, not the test that called it. It guards the
    // access to popups[0] below.
    ASSERT_EQ(popups.size(), 1u);
    ui.Tap(((*popups[0]).*button)->gameObject());
    ui.Tap(popups[0]->_okButton->gameObject());
    ui.WaitIdle();
  }
  void TapFilter(engine::Ref<SelectableTab> CardListingControls::*tab) {
    ui.Tap((Controls().*tab)->Button->gameObject());
    ui.WaitIdle();
  }
  static std::vector<int32_t> Shown() { return IdsOf(Model().DisplayedCardList()); }
};

TEST_F(CharaEnhanceSelectTest, ANewPlayerSeesEveryCardByIdDescendingThreeARow) {
  Open();
  // The highest id here is 252002, which stands near the end of neither rank nor level order, so
  // only a sort by id gives this list.
  EXPECT_EQ(Shown(), (std::vector<int32_t>{252002, 252001, 81001, 71001, 61001, 41001, 31002, 31001, 21002, 21001,
                                           11002, 11001}))
      << "by card id, highest first, with no further key";
  EXPECT_EQ(Controls()._sortTypeText->text, LocalizedString::Get("co_id"));
  EXPECT_EQ(Controls()._orderTypeText->text, LocalizedString::Get("co_order_d"));
  EXPECT_TRUE(Controls()._filterTypeAllButton->_frame->gameObject().activeSelf());
  EXPECT_FALSE(Controls()._filterTypeSupportButton->_frame->gameObject().activeSelf());
  EXPECT_EQ(Scroller().NumberOfCells(), 4) << "twelve cards, three a row";
  // The sprite name ends in the card id, which ties the first cell's picture to the first entry of
  // the list.
  EXPECT_EQ(CellOf(0)._cardIconUi->_cardImage->sprite->name, "chara_card_list_252002");
  EXPECT_TRUE(ScreenLooksRight("CharaEnhanceSelect"));
  EXPECT_TRUE(ScreenLooksRight("CharaEnhanceSelect_1440x2560", 1440, 2560));
}

TEST_F(CharaEnhanceSelectTest, FiltersSortsAndOrdersThroughItsControlsAndSavesEachChange) {
  // These five replace the twelve of SetUp. 51001 and 61001 are the support cards that the filter
  // below must keep.
  Own({Status(51001, 0), Status(11001, 490), Status(21001, 135), Status(31001, 490), Status(61001, 0)});
  Open();
  ChooseSort(&SelectCardSortTypePopup::_levelButton);
  // By exp, 31001 and 11001 are level 5, 21001 is level 3, and 61001 and 51001 are level 1. Two
  // pairs of equal level bring the second key into play.
  EXPECT_EQ(Shown(), (std::vector<int32_t>{31001, 11001, 21001, 61001, 51001}))
      << "level descending; equal levels by card id descending";
  ui.Tap(Controls().SwitchOrderButton->gameObject());
  ui.WaitIdle();
  // Switching the order turns round the level key only. The pairs come out as 61001 before 51001
  // and 31001 before 11001, just as when descending, so this is not the former list reversed.
  EXPECT_EQ(Shown(), (std::vector<int32_t>{61001, 51001, 21001, 31001, 11001}))
      << "level ascending; equal levels still put the higher card id first";
  EXPECT_EQ(Controls()._orderTypeText->text, LocalizedString::Get("co_order_a"));
  EXPECT_EQ(Controls()._sortTypeText->text, LocalizedString::Get("co_pa_lv"));

  TapFilter(&CardListingControls::_filterTypeSupportButton);
  // The filter works on top of the sort and order chosen before, which stay in force.
  EXPECT_EQ(Shown(), (std::vector<int32_t>{61001, 51001}));
  EXPECT_TRUE(Controls()._filterTypeSupportButton->_frame->gameObject().activeSelf());
  EXPECT_FALSE(Controls()._filterTypeAllButton->_frame->gameObject().activeSelf());

  // Each control writes to the saved condition as it is used, so all three changes are found here
  // while the screen is still open.
  const CardListingConditionData& saved = UserData::Instance().EnhanceCardListCondition;
  EXPECT_EQ(saved.SortType, CardSortType::Level);
  EXPECT_TRUE(saved.IsAscending);
  EXPECT_EQ(saved.FilteredUnitType, BattleUnitType::Support);
}

TEST_F(CharaEnhanceSelectTest, TheSupportFilterWithNoSupportCardOwnedShowsAnEmptyGrid) {
  Own({Status(11001), Status(21001)});
  Open();
  TapFilter(&CardListingControls::_filterTypeSupportButton);
  EXPECT_TRUE(Model().DisplayedCardList().empty());
  EXPECT_EQ(Scroller().NumberOfCells(), 0);
  EXPECT_TRUE(ShownCells().empty());
}

TEST_F(CharaEnhanceSelectTest, AnOpenerScrollPositionIsKeptUntilTheConditionChanges) {
  Open(40);
  // The grid must be able to scroll beyond 40, or the position check that follows would say
  // nothing about the opener's value.
  ASSERT_GT(Scroller().ScrollSize(), 40);
  EXPECT_FLOAT_EQ(Scroller().ScrollPosition(), 40);
  TapFilter(&CardListingControls::_filterTypeShortRangeButton);
  EXPECT_FLOAT_EQ(Scroller().ScrollPosition(), 0) << "a condition change starts the grid again";
}

TEST_F(CharaEnhanceSelectTest, ATapOpensTheEnhancementOnThatCardWithTheListInShownOrderAndTheScrollPosition) {
  Open(30);
  // Counting from 0, index 4 of the descending list is 61001. A scroll of 30 still leaves that
  // cell shown.
  ui.Tap(CellOf(4)._cardIconUi->gameObject());
  ui.WaitForScene(SceneName::CharaEnhance);
  // The enhancement screen takes the place of the list, so the stack holds one scene. That is why
  // the scroll position has to travel along with it.
  EXPECT_EQ(Stack(), std::vector<std::string>{SceneName::CharaEnhance});
  auto& enhance = *dynamic_cast<CharaEnhanceModel*>(SceneLoader::CurrentSceneModel());
  EXPECT_EQ(enhance.CardIdList(), (std::vector<int32_t>{252002, 252001, 81001, 71001, 61001, 41001, 31002, 31001,
                                                        21002, 21001, 11002, 11001}));
  EXPECT_EQ(enhance.IndexInCardList(), 4);
  EXPECT_EQ(enhance.CardId(), 61001);
  EXPECT_FLOAT_EQ(enhance.SavedScrollPosition(), 30);
}

TEST_F(CharaEnhanceSelectTest, ALongPressOpensTheCardDetailWithoutTheMaximumNotice) {
  Open();
  ui.LongPress(CellOf(1)._cardIconUi->gameObject(), 0.5);
  ui.WaitForScene(SceneName::CharaDetail);
  // Unlike a tap, a long press puts the new scene on top and keeps the list below it.
  EXPECT_EQ(Stack(), (std::vector<std::string>{SceneName::CharaEnhanceSelect, SceneName::CharaDetail}));
  auto& detail = *dynamic_cast<CharaDetailModel*>(SceneLoader::CurrentSceneModel());
  ASSERT_TRUE(detail.CardParameter());
  EXPECT_EQ(detail.CardParameter()->CardId(), 252001);
  EXPECT_FALSE(detail.WithMaxNotice());
}

TEST_F(CharaEnhanceSelectTest, TheDeckButtonAsksForTheDecksThenOpensTheDeckScreen) {
  // The route is set before the tap, since the request goes out as soon as the button is pressed.
  AnswerSample(ApiType::Decks, "Decks");
  Open();
  ui.Tap(View().TransitionToDeckSelectButton->gameObject());
  WaitForAnswer(1);
  ui.WaitForScene(SceneName::DeckSelect);
  EXPECT_EQ(Stack(), std::vector<std::string>{SceneName::DeckSelect});
  EXPECT_EQ(RequestsTo(ApiType::Decks), 1u);
  // The cast to a reference throws when another model is current, so a wrong scene fails here
  // rather than through a null.
  const auto& deck = dynamic_cast<DeckSelectModel&>(*SceneLoader::CurrentSceneModel());
  EXPECT_FALSE(deck.StageId) << "no stage from the character list";
  EXPECT_FALSE(deck.RemoteDeckInfo.empty()) << "the decks of the answer";
}

TEST_F(CharaEnhanceSelectTest, AFailedDeckRequestKeepsTheList) {
  AnswerError(ApiType::Decks);
  Open();
  ui.Tap(View().TransitionToDeckSelectButton->gameObject());
  WaitForAnswer(1);
  EXPECT_EQ(Popups().size(), 1u) << "the call frame's error popup";
  ui.Tap(Popups()[0]->_okButton->gameObject());
  ui.WaitIdle();
  // The scene change depends on the answer: after an error the list is still the only scene.
  EXPECT_EQ(Stack(), std::vector<std::string>{SceneName::CharaEnhanceSelect});
}

TEST_F(CharaEnhanceSelectTest, DuringTheTutorialItShowsTheTutorialCardsAndOnlyTheDeckButtonLeadsOnWithoutACall) {
  UserData::Instance().TutorialData.IsTutorialCompleted = false;
  UserData::Instance().TutorialData.Progress = TutorialProgress::AfterGacha;
  // A support filter is saved on purpose, to show that the tutorial's list takes no notice of it.
  UserData::Instance().EnhanceCardListCondition.FilteredUnitType = BattleUnitType::Support;
  Open();
  EXPECT_EQ(Shown(), IdsOf(TutorialConstant::DummyCardList())) << "in its own order, unfiltered";
  // While the tutorial binds a button, it is the one button that can be pressed, and here that is
  // the deck button.
  EXPECT_EQ(BlockMultiTouchButton::TutorialBoundButton(), View().TransitionToDeckSelectButton.Get());
  EXPECT_TRUE(GlobalCanvas::Instance()->_tutorialLayer->_highlightRoot->gameObject().activeSelf());
  ui.Tap(View().TransitionToDeckSelectButton->gameObject());
  // The deck screen opens the tutorial's guide over itself on arrival.
  ui.WaitForScene(SceneName::TutorialGuide);
  EXPECT_EQ(server.RequestCount(), 0u);
  // The guide now lies over the deck screen, so the deck model is searched for instead of being
  // taken from the current scene. at(0) throws if there is none.
  const auto& deck = *UiDriver::FindAll<DeckSelectModel>().at(0);
  EXPECT_EQ(deck.RemoteDeckInfo.size(), TutorialConstant::DummyDeckListBeforeSelectMember().size());
  // The binding is static state that outlives the screen. Left in place, it could block the
  // buttons of a later test.
  BlockMultiTouchButton::UnbindTutorialButton();
}

}  // namespace
}  // namespace Vantor::testing
