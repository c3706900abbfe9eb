/*
 * Tests the story archive: a cover screen that is given the list of read scenarios, and behind it
 * the list of chapters with the scenarios of the selected one. The read list decides which
 * chapters and scenarios are open, and the last open chapter is selected on entry. The helpers
 * turn the visible cells into short strings, so a test compares names, locks and selection in one
 * go. One test runs on the sample game's tables, the others on small tables and texts of their
 * own.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "data/MasterDataTestTables.h"
#include "data/ScenarioSettingData.h"
#include "engine/testing/UiDriver.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/SceneName.h"
#include "menu/ScenarioCollectionModel.h"
#include "menu/ScenarioCollectionView.h"
#include "MenuTestSupport.h"
#include "text/TestTexts.h"

namespace Vantor::testing {
namespace {

using engine::testing::UiDriver;
constexpr int32_t kPrologue = ScenarioCollectionModel::PrologueChapterId;

class ScenarioCollectionTest : public MenuScreenTest {
 protected:
  // Enters through the cover because that is where the read list is handed in; the archive opened
  // by the tap works from the same list. Tables and texts must be installed before this is called.
  void OpenArchive(std::vector<int32_t> read) {
    OpenScreen<ScenarioCollectionTopModel>(SceneName::ScenarioCollectionTop,
                                           [read](ScenarioCollectionTopModel& top) { top.InitInfo(read); });
    ui.Tap(TopView().TransitionToScenarioCollectionSceneButton->gameObject());
    ui.WaitForScene(SceneName::ScenarioCollection);
  }
  static ScenarioCollectionTopView& TopView() {
    return *UiDriver::Get("ScenarioCollectionTop/ScenarioCollectionTop").GetComponent<ScenarioCollectionTopView>();
  }
  static ScenarioCollectionView& View() {
    return *UiDriver::Get("ScenarioCollection/ScenarioCollection").GetComponent<ScenarioCollectionView>();
  }
  static ScenarioCollectionModel& Archive() {
    return *UiDriver::Get("ScenarioCollection/ScenarioCollection").GetComponent<ScenarioCollectionModel>();
  }
  // Returns just the cells the scroller has active, in its order, so an index matches the row only
  // while the list stands at its top. Cell must be the type this scroller uses, as the cast gives
  // null for another.
  template <class Cell>
  static std::vector<Cell*> Cells(engine::RecyclingScroller& scroller) {
    std::vector<Cell*> out;
    for (engine::ScrollerCellView* view : scroller.ActiveCellViews()) out.push_back(dynamic_cast<Cell*>(view));
    return out;
  }
  static std::vector<ScenarioCollectionChapterListCell*> ChapterCells() {
    return Cells<ScenarioCollectionChapterListCell>(*View().ChapterUi->_scroller);
  }
  static std::vector<ScenarioCollectionListCell*> ScenarioCells() {
    return Cells<ScenarioCollectionListCell>(*View()._scroller);
  }
  // What the chapter list shows: the name, "(locked)" when locked, "*" when selected.
  static std::vector<std::string> ShownChapters() {
    std::vector<std::string> out;
    for (auto* cell : ChapterCells())
      out.push_back(cell->_chapterNameText->text + (cell->_lockedDecoration->activeSelf() ? " (locked)" : "") +
                    (cell->_selectedMark->activeSelf() ? " *" : ""));
    return out;
  }
  // Works like the chapter list but without a selection mark, for example "No.31「Ashes」 (locked)".
  static std::vector<std::string> ShownScenarios() {
    std::vector<std::string> out;
    for (auto* cell : ScenarioCells())
      out.push_back(cell->_scenarioNameText->text + (cell->_lockedCover->activeSelf() ? " (locked)" : ""));
    return out;
  }
};

TEST_F(ScenarioCollectionTest, APlayerWhoReadNothingFindsOnlyThePrologueOpenAndAllOfIt) {
  // Takes the steps of OpenArchive one by one, in order to compare the look of the cover before
  // leaving it.
  OpenScreen<ScenarioCollectionTopModel>(SceneName::ScenarioCollectionTop,
                                         [](ScenarioCollectionTopModel& top) { top.InitInfo({}); });
  EXPECT_TRUE(ScreenLooksRight("ScenarioCollectionTop"));
  ui.Tap(TopView().TransitionToScenarioCollectionSceneButton->gameObject());
  ui.WaitForScene(SceneName::ScenarioCollection);
  EXPECT_EQ(Stack(), std::vector<std::string>{"ScenarioCollection"}) << "loaded alone";
  EXPECT_TRUE(ScreenLooksRight("ScenarioCollection"));
  ASSERT_FALSE(ShownChapters().empty());
  EXPECT_EQ(ShownChapters()[0], "Prologue *");
  // The chapters of the sample tables are not spelled out; it is enough that each one after the
  // prologue is locked.
  for (size_t i = 1; i < ShownChapters().size(); ++i) EXPECT_NE(ShownChapters()[i].find("(locked)"), std::string::npos);
  EXPECT_EQ(Archive().SelectedChapterIndex, 0);
  for (const std::string& scenario : ShownScenarios()) EXPECT_EQ(scenario.find("(locked)"), std::string::npos) << scenario;
  // Without this the loop above would also pass on an empty list.
  EXPECT_FALSE(ShownScenarios().empty());
}

class ScenarioCollectionTablesTest : public ScenarioCollectionTest {
 protected:
  void SetUp() override {
    ScenarioCollectionTest::SetUp();
    // Only three scenarios have a title here. The others show their key instead, such as
    // "sc_title_10" in the expected lists.
    texts_.emplace(TestTexts::Texts{{"scc_chapter", "Chapter ${chapter}"},
                                    {"scc_chapter_prologue", "Prologue"},
                                    {"sc_title_11", "The Gate"},
                                    {"sc_title_30", "Embers"},
                                    {"sc_title_31", "Ashes"},
                                    {"es_close", "Close"}});
    // Each row is a scenario ID and its chapter. The rows are shuffled on purpose for the order
    // checks: chapter 1 is given as 10, 12, 11 and has to be shown as 10, 11, 12.
    TestTables()
        .With<ScenarioSettingData>({{31, 3}, {10, 1}, {2, kPrologue}, {20, 2}, {12, 1}, {1, kPrologue}, {30, 3}, {11, 1}})
        .Install();
  }
  // Keeps the test texts in force for as long as the fixture lives.
  std::optional<TestTexts> texts_;
};

TEST_F(ScenarioCollectionTablesTest, ReadChaptersOpenAndTheLastOpenOneIsSelected) {
  // Scenario 11 opens chapter 1 and 30 opens chapter 3. Chapter 2 has only scenario 20, which is
  // unread, so it stays locked, and 777 is in no row and has no effect. The last open chapter is
  // therefore 3, although a locked one comes before it.
  OpenArchive({11, 30, 777});
  EXPECT_EQ(ShownChapters(),
            (std::vector<std::string>{"Prologue", "Chapter 1", "Chapter 2 (locked)", "Chapter 3 *"}));
  EXPECT_EQ(ShownScenarios(), (std::vector<std::string>{"No.30「Embers」", "No.31「Ashes」 (locked)"}));
  // Cell 2 is chapter 2, because the prologue takes index 0.
  EXPECT_FALSE(ChapterCells()[2]->_selectButton->interactable);
  EXPECT_TRUE(ScreenLooksRight("ScenarioCollection-Chapters"));

  ui.Tap(ChapterCells()[1]->_selectButton->gameObject());
  ui.WaitIdle();
  EXPECT_EQ(ShownChapters(), (std::vector<std::string>{"Prologue", "Chapter 1 *", "Chapter 2 (locked)", "Chapter 3"}));
  EXPECT_EQ(ShownScenarios(), (std::vector<std::string>{"No.10「sc_title_10」 (locked)", "No.11「The Gate」",
                                                        "No.12「sc_title_12」 (locked)"}))
      << "only the read ones open, by ascending id";
  // Taps the position of the locked cell; the selection has to stay on chapter 1.
  ui.TapAt(UiDriver::CenterOf(ChapterCells()[2]->gameObject()));
  ui.WaitIdle();
  EXPECT_EQ(Archive().SelectedChapterIndex, 1) << "a locked chapter cannot be chosen";

  ui.TapAt(UiDriver::CenterOf(ScenarioCells()[0]->gameObject()));
  // Calls the model directly, past the cell's button, so the refusal has to come from the model
  // and not just from a disabled button.
  Archive().SelectScenario(2);
  ui.WaitIdle();
  EXPECT_EQ(Stack(), std::vector<std::string>{"ScenarioCollection"}) << "a locked scenario is refused";

  // Cell 1 is No.11, the one read scenario of chapter 1.
  ui.Tap(ScenarioCells()[1]->_selectButton->gameObject());
  ui.WaitUntil([] { return Stack().back() == SceneName::Scenario; }, "the scenario player");
  EXPECT_EQ(Stack(), (std::vector<std::string>{"ScenarioCollection", "Scenario"}));
  Loader().UnloadTopScene();
  ui.WaitForScene(SceneName::ScenarioCollection);
  EXPECT_EQ(Archive().SelectedChapterIndex, 1) << "the archive stays as it was";
  EXPECT_EQ(server.RequestCount(), 0u) << "the read list is not fetched again";
}

TEST_F(ScenarioCollectionTablesTest, BackToTheCoverAndInAgainSelectsTheLastOpenChapterAgain) {
  OpenArchive({11, 30});
  // Leaves the archive with index 0 selected. Since index 3 is expected on return, the check shows
  // that the selection is worked out anew and not remembered.
  ui.Tap(ChapterCells()[0]->_selectButton->gameObject());
  ui.WaitIdle();
  EXPECT_EQ(Archive().SelectedChapterIndex, 0);
  EXPECT_EQ(ShownScenarios(), (std::vector<std::string>{"No.1「sc_title_1」", "No.2「sc_title_2」"}))
      << "every prologue scenario is open";
  ui.Tap(View().TransitionToScenarioCollectionTopButton->gameObject());
  ui.WaitForScene(SceneName::ScenarioCollectionTop);
  EXPECT_EQ(Stack(), std::vector<std::string>{"ScenarioCollectionTop"});
  ui.Tap(TopView().TransitionToScenarioCollectionSceneButton->gameObject());
  ui.WaitForScene(SceneName::ScenarioCollection);
  EXPECT_EQ(Archive().SelectedChapterIndex, 3);
  // Nothing hands the list in a second time, so it has to survive the way to the cover and back.
  EXPECT_EQ(Archive().ReadScenarioList(), (std::vector<int32_t>{11, 30}));
}

TEST_F(ScenarioCollectionTablesTest, WithNoOpenChapterNothingIsSelectedAndTheListIsEmpty) {
  // Replaces the tables from SetUp before the archive opens. Without prologue rows and with
  // nothing read, no chapter is left that could be open.
  TestTables().With<ScenarioSettingData>({{10, 1}, {20, 2}}).Install();
  OpenArchive({});
  EXPECT_EQ(ShownChapters(), (std::vector<std::string>{"Chapter 1 (locked)", "Chapter 2 (locked)"}));
  // No value at all, as index 0 would point at a locked chapter.
  EXPECT_EQ(Archive().SelectedChapterIndex, std::nullopt);
  EXPECT_TRUE(ShownScenarios().empty());
}

}  // namespace
}  // namespace Vantor::testing
