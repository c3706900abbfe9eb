/*
 * Tests the picker for the player's favourite card, both its pure sorting function and the screen
 * itself. The fixture owns five cards with 31001 as favourite, and the picker opens as a child
 * over a scene named "Screen", so closing it leads back there. A tap on another card sends a
 * request, and the favourite changes only with the server's answer. Cells are addressed by their
 * place in the displayed list, which begins with the favourite unless a filter drops it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cards/CardIconUi.h"
#include "cards/SelectCardSortTypePopup.h"
#include "CharacterTestSupport.h"
#include "characters/CardListingControls.h"
#include "characters/CharaDetailModel.h"
#include "characters/EditFavoriteCardModel.h"
#include "characters/EditFavoriteCardView.h"
#include "framework/SceneName.h"
#include "framework/SelectableTab.h"

namespace Vantor::testing {
namespace {

using engine::testing::UiDriver;

std::vector<int32_t> IdsOfRows(const std::vector<EditFavoriteCardCellData>& rows) {
  std::vector<int32_t> ids;
  for (const auto& row : rows) ids.push_back(row.Card.CardId());
  return ids;
}

class EditFavoriteCardTest : public CharacterScreenTest {
 protected:
  void SetUp() override {
    CharacterScreenTest::SetUp();
    // Five cards fill exactly one row of the picker. The favourite, 31001, has neither the highest
    // nor the lowest id, so its first place cannot come from the id sort.
    Own({Status(11001, 490), Status(21001, 135), Status(31001, 490), Status(41001), Status(61001)});
    UserData::Instance().ProfileData.FavoriteCardId = 31001;
  }
  EditFavoriteCardModel& Open() { return OpenChildScreen<EditFavoriteCardModel>(SceneName::EditFavoriteCard); }
  // Finds the picker by its object path, so this also works when the picker is not the current
  // scene.
  static EditFavoriteCardView& View() {
    return *UiDriver::Get("EditFavoriteCard/EditFavoriteCard").GetComponent<EditFavoriteCardView>();
  }
  static EditFavoriteCardModel& Model() {
    return *UiDriver::Get("EditFavoriteCard/EditFavoriteCard").GetComponent<EditFavoriteCardModel>();
  }
  // The index counts along the displayed list, so index 0 is the favourite while it passes the
  // filter. Inactive cells and cells without an icon are skipped.
  static EditFavoriteCardSubCell& CellOf(int index) {
    for (EditFavoriteCardSubCell* cell : UiDriver::FindAll<EditFavoriteCardSubCell>(View()._scrollList->gameObject()))
      if (cell->gameObject().activeInHierarchy() && cell->_cardIconUi && cell->SubCellIndex == index) return *cell;
    throw engine::testing::UiDriverError("no shown cell " + std::to_string(index));
  }
};

// Calls the static list function directly, with no screen open and no use of the favourite in
// UserData.
TEST_F(EditFavoriteCardTest, TheFavouriteComesFirstUnderEverySortUnlessFilteredOut) {
  struct Case {
    CardListingConditionData condition;
    std::vector<int32_t> ids;
  };
  // 21001 is the favourite; 11001 and 31001 share level 5, 41001 and 61001 level 1.
  const auto rows = [] {
    // Builds new rows for each case, so no case starts from the order left by another.
    std::vector<EditFavoriteCardCellData> r;
    for (auto [id, exp] : std::vector<std::pair<int32_t, int32_t>>{{11001, 490}, {21001, 135}, {31001, 490}, {41001, 0}, {61001, 0}})
      r.push_back({CardParameterData(id, exp, 1, 1, 1), id == 21001});
    return r;
  };
  // A condition is written as sort type, filter and ascending flag. With level ascending, 21001 at
  // level 3 would stand in the middle, but as favourite it comes first; level 1 follows with 61001
  // and 41001, then level 5 with 31001 and 11001. With the long-range filter 21001 is dropped like
  // any other card, leaving 31001.
  const Case cases[] = {
      {{CardSortType::Id, BattleUnitType::All, false}, {21001, 61001, 41001, 31001, 11001}},
      {{CardSortType::Id, BattleUnitType::All, true}, {21001, 11001, 31001, 41001, 61001}},
      {{CardSortType::Level, BattleUnitType::All, true}, {21001, 61001, 41001, 31001, 11001}},
      {{CardSortType::Level, BattleUnitType::All, false}, {21001, 31001, 11001, 61001, 41001}},
      {{CardSortType::Id, BattleUnitType::Guard, false}, {21001}},
      {{CardSortType::Id, BattleUnitType::LongRange, false}, {31001}},
      {{CardSortType::Level, BattleUnitType::Support, false}, {61001}},
  };
  for (const Case& c : cases) {
    // The trace shows the sort type times ten plus the filter.
    SCOPED_TRACE(static_cast<int>(c.condition.SortType) * 10 + static_cast<int>(c.condition.FilteredUnitType));
    EXPECT_EQ(IdsOfRows(EditFavoriteCardModel::ListWithCondition(rows(), c.condition)), c.ids);
  }
}

TEST_F(EditFavoriteCardTest, ShowsTheFavouriteFirstWithItsMarkFiveARow) {
  Open();
  // The favourite is taken out of the descending id order and put in front; the other four keep
  // that order.
  EXPECT_EQ(IdsOfRows(Model().DisplayedList()), (std::vector<int32_t>{31001, 61001, 41001, 21001, 11001}));
  EXPECT_TRUE(CellOf(0)._selectingMark->activeSelf());
  EXPECT_FALSE(CellOf(1)._selectingMark->activeSelf());
  // Five cards at five a row make one scroller cell, since a scroller cell is a whole row.
  EXPECT_EQ(View()._scrollList->Scroller().NumberOfCells(), 1) << "five a row";
  EXPECT_TRUE(ScreenLooksRight("EditFavoriteCard"));
  EXPECT_TRUE(ScreenLooksRight("EditFavoriteCard_1440x2560", 1440, 2560));

  ui.Tap(View()._listingControls->_filterTypeShortRangeButton->Button->gameObject());
  ui.WaitIdle();
  // 31001 is not a short-range card, so being the favourite does not save it from the filter.
  EXPECT_EQ(IdsOfRows(Model().DisplayedList()), (std::vector<int32_t>{11001})) << "the filter drops the favourite";
  EXPECT_EQ(UserData::Instance().FavoriteCardListCondition.FilteredUnitType, BattleUnitType::ShortRange);
  EXPECT_EQ(UserData::Instance().EnhanceCardListCondition.FilteredUnitType, BattleUnitType::All)
      << "the picker keeps a condition of its own";
}

TEST_F(EditFavoriteCardTest, TappingTheCurrentFavouriteClosesWithoutARequest) {
  Open();
  // Cell 0 is 31001, which already is the favourite. The tap has nothing to change, so the picker
  // just closes.
  ui.Tap(CellOf(0)._cardIconUi->gameObject());
  ui.WaitForScene("Screen");
  EXPECT_EQ(Stack(), std::vector<std::string>{"Screen"});
  EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(EditFavoriteCardTest, TappingAnotherCardSendsItAndTakesTheFavouriteFromTheAnswer) {
  // The sample deliberately answers a card other than the tapped 21001. Were the two the same, the
  // test could not tell whether the client stores the answer or its own choice.
  AnswerSample(ApiType::ProfileUpdateFavoriteCard, "ProfileUpdateFavoriteCard");  // answers 11001
  Open();
  // The list reads 31001, 61001, 41001, 21001, 11001, so index 3 is 21001.
  ui.Tap(CellOf(3)._cardIconUi->gameObject());
  WaitForAnswer(1);
  ui.WaitForScene("Screen");
  EXPECT_EQ(BodiesTo(ApiType::ProfileUpdateFavoriteCard), std::vector<std::string>{"{\"favorite_card_id\":21001}"});
  EXPECT_EQ(UserData::Instance().ProfileData.FavoriteCardId, 11001) << "the server's answer, not the tapped card";
}

TEST_F(EditFavoriteCardTest, AFailedRequestKeepsThePickerAndTheFavourite) {
  AnswerError(ApiType::ProfileUpdateFavoriteCard);
  Open();
  ui.Tap(CellOf(3)._cardIconUi->gameObject());
  WaitForAnswer(1);
  // Guards the access to the first popup on the next line.
  ASSERT_EQ(Popups().size(), 1u);
  ui.Tap(Popups()[0]->_okButton->gameObject());
  ui.WaitIdle();
  // After the error is confirmed the picker still lies over its parent, so the player can choose
  // again.
  EXPECT_EQ(Stack(), (std::vector<std::string>{"Screen", SceneName::EditFavoriteCard}));
  EXPECT_EQ(UserData::Instance().ProfileData.FavoriteCardId, 31001);
}

TEST_F(EditFavoriteCardTest, ALongPressOpensTheCardDetailWithoutTheNotice) {
  Open();
  // Index 1 is 61001, the first card after the favourite.
  ui.LongPress(CellOf(1)._cardIconUi->gameObject(), 0.5);
  ui.WaitForScene(SceneName::CharaDetail);
  auto& detail = *dynamic_cast<CharaDetailModel*>(SceneLoader::CurrentSceneModel());
  EXPECT_EQ(detail.CardParameter()->CardId(), 61001);
  EXPECT_FALSE(detail.WithMaxNotice());
}

}  // namespace
}  // namespace Vantor::testing
