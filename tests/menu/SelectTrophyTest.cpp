/*
 * Drives the trophy picker through live screens and reads the outcome back from its view, its
 * model and the cells on show. The row order is checked first on the static list builder, with no
 * screen open. The other tests open the picker over a base screen, or over the profile, and tap
 * cells through the UI driver, so a change runs the whole path from cell to request to stored
 * profile and back to the scene below. A server answer has to be set before the tap that asks for
 * it. The profile's trophy id is shared global state, which the fixture sets anew before each
 * test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/BundleTestSupport.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Graphic.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/SceneName.h"
#include "menu/ProfileView.h"
#include "menu/SelectTrophyModel.h"
#include "menu/SelectTrophyView.h"
#include "MenuTestSupport.h"
#include "missions/TrophyDetailPopup.h"
#include "missions/TrophyUi.h"
#include "player/UserData.h"
#include "text/LocalizedString.h"

namespace Vantor::testing {
namespace {

using engine::testing::UiDriver;
using Filter = SelectTrophyFilterType;

// Sample game: trophies 1 to 4 are general (rarities 1 to 4), 5 is special.
std::vector<int32_t> IdsOf(const std::vector<SelectTrophyCellData>& rows) {
  std::vector<int32_t> ids;
  for (const auto& row : rows) ids.push_back(row.TrophyId);
  return ids;
}

class SelectTrophyTest : public MenuScreenTest {
 protected:
  void SetUp() override {
    MenuScreenTest::SetUp();
    InstallSample("trophy_general_icons");
    InstallSample("trophy_special_5");
    InstallSample("chara_card_list_11001");
    // Trophy 3 is in use at the start, so a test that expects no change compares against 3. Being
    // in use counts only for a held trophy, so 3 leads the list only in tests whose held ids
    // contain it.
    UserData::Instance().ProfileData.TrophyId = 3;
  }
  // The held ids may come in any order, since the rows are sorted when they are built. The
  // callback captures them by value and so does not depend on the parameter staying alive.
  SelectTrophyModel& Open(std::vector<int32_t> obtained) {
    return OpenChildScreen<SelectTrophyModel>(SceneName::SelectTrophy,
                                              [obtained](SelectTrophyModel& model) { model.InitInfo(obtained); });
  }
  static SelectTrophyView& View() {
    return *UiDriver::Get("SelectTrophy/SelectTrophy").GetComponent<SelectTrophyView>();
  }
  static SelectTrophyModel& Model() {
    return *UiDriver::Get("SelectTrophy/SelectTrophy").GetComponent<SelectTrophyModel>();
  }
  // Inactive cells under the list are left out, so the size of the result is the number of
  // trophies on show. The order is that of the search; use CellOf to reach a given position.
  static std::vector<SelectTrophySubCell*> Cells() {
    std::vector<SelectTrophySubCell*> cells;
    for (SelectTrophySubCell* cell : UiDriver::FindAll<SelectTrophySubCell>(View().ScrollList->gameObject()))
      if (cell->gameObject().activeInHierarchy()) cells.push_back(cell);
    return cells;
  }
  // The index runs on across the rows: with four cells a row, index 4 is the first cell of the
  // second row. A missing cell throws with its index, so the test fails there instead of following
  // a null pointer.
  static SelectTrophySubCell& CellOf(int index) {
    for (SelectTrophySubCell* cell : Cells())
      if (cell->SubCellIndex == index) return *cell;
    throw engine::testing::UiDriverError("no shown cell " + std::to_string(index));
  }
  // Reads the object's own active flag, whatever the state of its parents, while Shown below needs
  // the whole chain of parents to be active too.
  static bool Greyed(const SelectTrophySubCell& cell) { return cell._trophyUi->_grayOutObjectList.at(0)->activeSelf(); }
  static bool Shown(const engine::Ref<engine::GameObject>& object) { return object->activeInHierarchy(); }
  void TapCell(int index) {
    ui.Tap(CellOf(index).SelectButton->gameObject());
    ui.WaitIdle();
  }
  void SwitchFilter() { PressButton(View().SwitchFilterButton); }
  static std::vector<TrophyDetailPopup*> Details() { return UiDriver::FindAll<TrophyDetailPopup>(); }
};

TEST_F(SelectTrophyTest, RowsPutTheOneInUseFirstThenGeneralBeforeSpecialThenId) {
  // The flags run parallel to the expected ids, not to the obtained list: for {5, 3} the first
  // flag belongs to row 3 and the last to row 5.
  struct Case {
    std::vector<int32_t> obtained;
    int32_t current;
    std::vector<int32_t> ids;
    std::vector<bool> obtainedFlags;
  };
  // With {5, 3} held and 3 in use, 3 leads, the general 1, 2 and 4 follow by id and the special 5
  // ends the list. Without it being held, 5 has no row at all, as the first case shows, where 3
  // also keeps its place by id because it is not held. An id in use that is neither held nor
  // general, such as 7, adds no row, while a held id outside the sample, 99, is still listed at
  // the end.
  const Case cases[] = {
      {{}, 3, {1, 2, 3, 4}, {false, false, false, false}},
      {{5, 3}, 3, {3, 1, 2, 4, 5}, {true, false, false, false, true}},
      {{5, 2}, 5, {5, 1, 2, 3, 4}, {true, false, true, false, false}},
      {{4, 2}, 7, {1, 2, 3, 4}, {false, true, false, true}},
      {{99, 1}, 1, {1, 2, 3, 4, 99}, {true, false, false, false, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.current);
    const auto rows = SelectTrophyModel::BuildCellDataList(c.obtained, c.current);
    EXPECT_EQ(IdsOf(rows), c.ids);
    std::vector<bool> flags;
    for (const auto& row : rows) flags.push_back(row.IsObtained);
    EXPECT_EQ(flags, c.obtainedFlags);
    // Both conditions are needed: in the first case 3 is the current id but is not held, so no row
    // is selecting.
    for (const auto& row : rows) EXPECT_EQ(row.IsSelecting, row.IsObtained && row.TrophyId == c.current) << row.TrophyId;
  }
}

TEST_F(SelectTrophyTest, WithNoTrophyEveryGeneralOneIsGreyedAndUnobtainedShowsNoNotice) {
  Open({});
  // The total is 4 and not 5 because the special trophy counts only once it is held; with it held
  // the text reads out of 5.
  EXPECT_EQ(View()._countText->text, "0/4");
  ASSERT_EQ(Cells().size(), 4u);
  // The profile still names trophy 3 here, yet no cell bears the mark, because a trophy that is
  // not held does not count as in use.
  for (SelectTrophySubCell* cell : Cells()) {
    EXPECT_TRUE(Greyed(*cell)) << cell->SubCellIndex;
    EXPECT_FALSE(Shown(cell->_inUseMark)) << cell->SubCellIndex;
  }
  // The scroller counts rows of cells, not trophies: four trophies fill one row and a fifth needs
  // a second.
  EXPECT_EQ(View().ScrollList->Scroller().NumberOfCells(), 1) << "four a row";
  EXPECT_FALSE(Shown(View()._emptyNotice));
  EXPECT_TRUE(ScreenLooksRight("SelectTrophy-none"));

  SwitchFilter();
  EXPECT_EQ(Model().FilterType(), Filter::Obtained);
  EXPECT_TRUE(Cells().empty());
  EXPECT_FALSE(Shown(View()._emptyNotice)) << "the notice belongs to Unobtained only";
  SwitchFilter();
  EXPECT_EQ(Model().FilterType(), Filter::Unobtained);
  EXPECT_EQ(Cells().size(), 4u);
  EXPECT_FALSE(Shown(View()._emptyNotice));
}

TEST_F(SelectTrophyTest, TheFilterCyclesAndWithEveryGeneralTrophyHeldUnobtainedIsEmptyWithItsNotice) {
  Open({5, 4, 3, 2, 1});
  EXPECT_EQ(View()._countText->text, "5/5");
  // The first step checks the state on opening, without a press. Each later step presses the
  // filter button once, so three presses lead from All through Obtained and Unobtained back to
  // All.
  const struct {
    Filter filter;
    std::string key;
    size_t cells;
    bool notice;
  } steps[] = {{Filter::All, "eft_fil_1", 5, false},
               {Filter::Obtained, "eft_fil_2", 5, false},
               {Filter::Unobtained, "eft_fil_3", 0, true},
               {Filter::All, "eft_fil_1", 5, false}};
  for (size_t i = 0; i < std::size(steps); ++i) {
    SCOPED_TRACE(i);
    if (i > 0) SwitchFilter();
    EXPECT_EQ(Model().FilterType(), steps[i].filter);
    EXPECT_EQ(View()._filterText->text, LocalizedString::Get(steps[i].key));
    EXPECT_EQ(Cells().size(), steps[i].cells);
    EXPECT_EQ(Shown(View()._emptyNotice), steps[i].notice);
    if (steps[i].notice) {
      EXPECT_TRUE(ScreenLooksRight("SelectTrophy-unobtained-empty"));
    }
  }
}

TEST_F(SelectTrophyTest, TheTrophyInUseComesFirstGreyedWithItsMarkAndATapClosesWithoutACall) {
  Open({5, 1, 3});
  // Cell indexes follow this order: 0 is trophy 3, 1 is trophy 1, 2 is trophy 2, 3 is trophy 4 and
  // 4 is trophy 5. The later tests that open with the same held ids count on the same mapping.
  EXPECT_EQ(IdsOf(Model().DisplayedCellDataList()), (std::vector<int32_t>{3, 1, 2, 4, 5}));
  EXPECT_EQ(View()._countText->text, "3/5");
  // A cell is greyed for either of two reasons, being in use or not being held. Cell 0 shows the
  // first and cell 2 the second, and only the mark tells them apart.
  EXPECT_TRUE(Greyed(CellOf(0)));
  EXPECT_TRUE(Shown(CellOf(0)._inUseMark));
  EXPECT_FALSE(Greyed(CellOf(1))) << "held, not in use";
  EXPECT_FALSE(Shown(CellOf(1)._inUseMark));
  EXPECT_TRUE(Greyed(CellOf(2))) << "not held";
  EXPECT_FALSE(Greyed(CellOf(4)));
  EXPECT_EQ(View().ScrollList->Scroller().NumberOfCells(), 2);
  EXPECT_TRUE(ScreenLooksRight("SelectTrophy"));
  EXPECT_TRUE(ScreenLooksRight("SelectTrophy_1440x2560", 1440, 2560));
  EXPECT_TRUE(ScreenLooksRight("SelectTrophy_1080x2400", 1080, 2400));

  TapCell(0);
  ui.WaitForScene("Screen");
  EXPECT_EQ(Stack(), std::vector<std::string>{"Screen"});
  EXPECT_EQ(server.RequestCount(), 0u);
  EXPECT_EQ(UserData::Instance().ProfileData.TrophyId, 3);
}

TEST_F(SelectTrophyTest, AnotherHeldTrophyIsSentOnceAndTheAnswerPutsItOnTheProfile) {
  Answer(ApiType::ProfileUpdateTrophy, Json(200, R"({"trophy_id":5})"));
  Open({5, 1, 3});
  // The cell is looked up once and tapped without TapCell, because TapCell waits until the screen
  // is idle and the second tap would then come too late to meet the running change.
  const engine::GameObject& target = CellOf(4).SelectButton->gameObject();
  ui.Tap(target);
  ui.TapAt(UiDriver::CenterOf(target));  // a second tap while the change is under way
  WaitForAnswer();
  ui.WaitForScene("Screen");
  ASSERT_EQ(RequestsTo(ApiType::ProfileUpdateTrophy), 1u);
  EXPECT_EQ(server.Requests()[0].method, "POST");
  EXPECT_EQ(server.Requests()[0].body, R"({"trophy_id":5})");
  EXPECT_EQ(UserData::Instance().ProfileData.TrophyId, 5);
  EXPECT_EQ(Stack(), std::vector<std::string>{"Screen"});
}

TEST_F(SelectTrophyTest, AFailedChangeKeepsThePickerAndTheTrophyAndCanBeTriedAgain) {
  AnswerWithError(ApiType::ProfileUpdateTrophy);
  Open({5, 1, 3});
  TapCell(1);
  WaitForPopup();
  PressOk();
  // The extra steps give a late close the chance to happen, so the stack check shows that the
  // picker really stays.
  Step(30);
  EXPECT_EQ(Stack(), (std::vector<std::string>{"Screen", SceneName::SelectTrophy}));
  EXPECT_EQ(UserData::Instance().ProfileData.TrophyId, 3);

  // From here the same call succeeds. The count of 2 at the end takes in the failed request as
  // well as the retry.
  Answer(ApiType::ProfileUpdateTrophy, Json(200, R"({"trophy_id":1})"));
  TapCell(1);
  WaitForAnswer();
  ui.WaitForScene("Screen");
  EXPECT_EQ(RequestsTo(ApiType::ProfileUpdateTrophy), 2u);
  EXPECT_EQ(UserData::Instance().ProfileData.TrophyId, 1);
}

TEST_F(SelectTrophyTest, ATrophyNotHeldAndALongPressOnAnyShowTheDetailWithoutACall) {
  Open({5, 1, 3});
  TapCell(2);  // trophy 2, not held
  ASSERT_EQ(Details().size(), 1u);
  EXPECT_EQ(Details()[0]->_requirementsText->text, LocalizedString::Get("trophy_requirements_2"));
  EXPECT_FALSE(Details()[0]->_trophyUi->_grayOutObjectList.at(0)->activeSelf()) << "the detail's badge is never greyed";
  EXPECT_TRUE(ScreenLooksRight("SelectTrophy-detail"));
  PressButton(Details()[0]->_closeButton);
  Step(30);
  EXPECT_TRUE(Details().empty());

  // A plain tap on this cell would send a change, since trophy 5 is held and not in use. The long
  // press must open the detail instead, so the request count stays 0 over the whole test.
  ui.LongPress(CellOf(4).SelectButton->gameObject(), 0.6);  // trophy 5, held
  ui.WaitIdle();
  ASSERT_EQ(Details().size(), 1u);
  EXPECT_EQ(Details()[0]->_requirementsText->text, LocalizedString::Get("trophy_requirements_5"));
  EXPECT_EQ(server.RequestCount(), 0u);
  EXPECT_EQ(Stack(), (std::vector<std::string>{"Screen", SceneName::SelectTrophy}));
}

TEST_F(SelectTrophyTest, FromTheProfileAChangeComesBackToTheProfileShowingTheNewTrophy) {
  // Here the held ids reach the picker by way of the profile, which asks for them when its button
  // is pressed. Trophies 3 and 4 are held and 5 is not, so the picker has four rows and trophy 4
  // sits at index 3.
  Answer(ApiType::Trophies, Json(200, R"({"trophies":[{"id":3,"received_at":1},{"id":4,"received_at":2}]})"));
  Answer(ApiType::ProfileUpdateTrophy, Json(200, R"({"trophy_id":4})"));
  OpenChildScreen<ProfileModel>(SceneName::Profile);
  // The profile stays loaded beneath the picker, so this one reference serves for the name before
  // the change and after it.
  auto& profile = *UiDriver::Get("Profile/Profile").GetComponent<ProfileView>();
  EXPECT_EQ(profile._trophyUi->_generalNameText->text, LocalizedString::Get("trophy_name_3"));
  PressButton(profile.SelectTrophyButton);
  WaitForAnswer();
  ui.WaitForScene(SceneName::SelectTrophy);
  EXPECT_EQ(IdsOf(Model().DisplayedCellDataList()), (std::vector<int32_t>{3, 1, 2, 4}));
  TapCell(3);
  WaitForAnswer();
  ui.WaitForScene(SceneName::Profile);
  EXPECT_EQ(Stack(), (std::vector<std::string>{"Screen", SceneName::Profile}));
  EXPECT_EQ(UserData::Instance().ProfileData.TrophyId, 4);
  EXPECT_EQ(profile._trophyUi->_generalNameText->text, LocalizedString::Get("trophy_name_4"));
}

}  // namespace
}  // namespace Vantor::testing
