/*
 * Tests a scrolling list that packs several item cells into each row, or into each column when it
 * scrolls sideways. The Grid delegate supplies the item count and the cells per row and fills each
 * cell, while ItemCell records which item it was given. GridTest::Build wires list, delegate and
 * cell template together, after which a test changes the delegate's fields and calls ReloadData to
 * make the list read them. The checks then look at the row views the scroller has active.
 */
#include "framework/MultiCellScrollList.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "WidgetScene.h"
#include "engine/core/App.h"
#include "engine/ui/Template.h"

namespace Vantor::testing {
namespace {

// The value stays -1 until the delegate fills the cell, which exposes cells that were laid out but
// never given an item.
struct ItemCell : MultiCellScrollListSubCell {
  int shownItem = -1;
};

struct Grid : engine::Component, IMultiCellScrollListDelegate {
  int total = 7;
  int perRow = 3;
  // The item whose data throws when its cell is filled, and whether hiding it throws too.
  int throwingItem = -1;
  bool hidingThrows = false;
  int NumberOfTotalSubCells() override { return total; }
  int NumberOfSubCellsPerParentCell() override { return perRow; }
  void UpdateSubCell(MultiCellScrollListSubCell& cell) override {
    // Recorded before the throw, so shownItem is set even for the bad item; its cell has to be
    // judged by visibility instead.
    static_cast<ItemCell&>(cell).shownItem = cell.SubCellIndex;
    if (cell.SubCellIndex == throwingItem) throw std::runtime_error("bad item");
  }
  void SetSubCellVisibility(MultiCellScrollListSubCell& cell, bool isVisible) override {
    // Throws before SetActive is reached, so in this mode the delegate leaves the bad cell visible
    // and the list has to hide it by itself.
    if (!isVisible && hidingThrows && cell.SubCellIndex == throwingItem) throw std::runtime_error("bad item");
    cell.gameObject().SetActive(isVisible);
  }
};

// A grid of 200 x 150 cells in a viewport 900 units long, built as a scene file would.
class GridTest : public WidgetFixture {
 protected:
  // The objects are put together between BeginConstruction and EndConstruction, and the delegate
  // is attached after that. No data is loaded here: each test calls ReloadData once it has set the
  // delegate's numbers.
  void Build(bool vertical) {
    engine::App::Current().BeginConstruction();
    auto& g = Panel("Grid", {600, 900});
    auto& cellTemplate = engine::MakeTemplate(
        [](engine::GameObject& parent) -> engine::GameObject& {
          auto& cell = engine::GameObject::Create("Item", &parent);
          cell.transform().sizeDelta = {200, 150};
          cell.AddComponent<ItemCell>();
          return cell;
        },
        g, true);
    list = &g.AddComponent<MultiCellScrollList>();
    list->_subCellTemplate = cellTemplate.GetComponent<ItemCell>();
    list->_isVertical = vertical;
    grid = &g.AddComponent<Grid>();
    engine::App::Current().EndConstruction();
    list->MultiCellDelegate = *grid;
    templateObject = &cellTemplate;
  }
  // Returns the rows in the scroller's order. A view of another type would appear as a null entry.
  std::vector<MultiCellScrollListParentCell*> Rows() const {
    std::vector<MultiCellScrollListParentCell*> rows;
    for (engine::ScrollerCellView* v : list->Scroller().ActiveCellViews())
      rows.push_back(dynamic_cast<MultiCellScrollListParentCell*>(v));
    return rows;
  }

  MultiCellScrollList* list = nullptr;
  Grid* grid = nullptr;
  engine::GameObject* templateObject = nullptr;
};

// Seven items at three a row round up to three rows. The last row still holds three cells, and the
// two without an item are hidden and never passed to UpdateSubCell, hence the two -1 entries.
TEST_F(GridTest, SevenItemsThreeARowMakeThreeRowsAndTheLastHidesTwoCells) {
  Build(true);
  EXPECT_FALSE(templateObject->activeSelf()) << "the grid hides its cell template";
  list->ReloadData(false);
  EXPECT_EQ(list->Scroller().NumberOfCells(), 3);
  auto rows = Rows();
  ASSERT_EQ(rows.size(), 3u);
  std::vector<int> shown;
  std::vector<bool> visible;
  for (auto* row : rows) {
    EXPECT_EQ(row->SubCellCount(), 3);
    EXPECT_EQ(row->Size(), 600);
    EXPECT_EQ(row->transform().rect().height, 150);
    for (int i = 0; i < row->SubCellCount(); ++i) {
      auto& cell = static_cast<ItemCell&>(row->GetSubCell(i));
      EXPECT_FLOAT_EQ(cell.transform().localPosition().x, 200.0f * i) << "side by side to the right";
      shown.push_back(cell.shownItem);
      visible.push_back(cell.gameObject().activeSelf());
    }
  }
  EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, -1, -1}));
  EXPECT_EQ(visible, (std::vector<bool>{true, true, true, true, true, true, true, false, false}));
  // Unused cells are numbered as well: row 2 times 3 plus position 2 gives 8, past the last item
  // index of 6.
  EXPECT_EQ(rows[2]->GetSubCell(2).SubCellIndex, 8);

  grid->total = 0;
  list->ReloadData(false);
  EXPECT_EQ(list->Scroller().NumberOfCells(), 0);
  EXPECT_TRUE(Rows().empty());

  grid->total = 5;
  grid->perRow = 0;  // a broken delegate gets one cell a row rather than a division by zero
  list->ReloadData(false);
  EXPECT_EQ(list->Scroller().NumberOfCells(), 5);
}

TEST_F(GridTest, ReloadKeepsTheNormalizedPositionOnlyWhenAsked) {
  Build(true);
  // Position 1050 of 2100 is 0.5. After the growth to 30 rows the same fraction of 3600 is 1800,
  // which is row 12 at 150 a row, and its first item is 12 * 3 = 36.
  grid->total = 60;  // 20 rows of 150: 3000 units, 2100 to scroll
  list->ReloadData(false);
  list->Scroller().SetScrollPosition(1050);
  grid->total = 90;  // 30 rows: 3600 to scroll
  list->ReloadData(true);
  EXPECT_FLOAT_EQ(list->Scroller().NormalizedScrollPosition(), 0.5f);
  EXPECT_FLOAT_EQ(list->Scroller().ScrollPosition(), 1800);
  EXPECT_EQ(static_cast<ItemCell&>(Rows().front()->GetSubCell(0)).shownItem, 36);
  list->ReloadData(false);
  EXPECT_EQ(list->Scroller().ScrollPosition(), 0);
  EXPECT_EQ(static_cast<ItemCell&>(Rows().front()->GetSubCell(0)).shownItem, 0);
}

// Three cells of height 150 give a column size of 450, and the third cell sits two cells down, at
// -300.
TEST_F(GridTest, AHorizontalGridStacksItsCellsDownwardsInColumns) {
  Build(false);
  list->ReloadData(false);
  auto rows = Rows();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(list->Scroller().scrollDirection, engine::ScrollDirection::Horizontal);
  EXPECT_EQ(rows[1]->transform().rect().width, 200) << "a column is as wide as a cell";
  EXPECT_EQ(rows[1]->transform().anchoredPosition.x, 200);
  EXPECT_EQ(rows[0]->Size(), 450);
  EXPECT_FLOAT_EQ(rows[0]->GetSubCell(2).transform().localPosition().y, -300);
}

TEST_F(GridTest, ACellWhoseItemThrowsIsHiddenAloneAndItsRowStillShows) {
  for (bool hidingThrows : {false, true}) {
    SCOPED_TRACE(hidingThrows);
    Build(true);
    grid->total = 60;  // 20 rows of 150 in a viewport of 900
    // With three items a row, item 4 is the middle cell of the second row, so it has a good
    // neighbour on each side.
    grid->throwingItem = 4;
    grid->hidingThrows = hidingThrows;
    list->ReloadData(false);
    auto rows = Rows();
    ASSERT_GE(rows.size(), 2u);
    EXPECT_TRUE(rows[1]->gameObject().activeSelf());
    EXPECT_EQ(rows[1]->dataIndex, 1) << "the row of the bad item is in use";
    EXPECT_TRUE(rows[1]->GetSubCell(0).gameObject().activeSelf());
    EXPECT_FALSE(rows[1]->GetSubCell(1).gameObject().activeSelf()) << "the bad item shows nothing";
    EXPECT_TRUE(rows[1]->GetSubCell(2).gameObject().activeSelf());
    EXPECT_EQ(static_cast<ItemCell&>(rows[1]->GetSubCell(2)).shownItem, 5);
    EXPECT_FALSE(reportedExceptions().empty());

    // Scrolling the bad row out and in again reuses the rows there are.
    for (int frame = 0; frame < 60; ++frame) {
      // Offsets run from 0 to 380 and jump back, three times over. The bad row spans 150 to 300,
      // so it leaves the top of the viewport and returns in each round.
      list->Scroller().SetScrollPosition(static_cast<float>((frame % 20) * 20));
      Step();
    }
    list->Scroller().SetScrollPosition(0);
    // Passing true counts inactive row views too, so any spare one left behind by the failing row
    // would raise the total.
    size_t rowViews = list->Scroller().scrollRect().content->gameObject().GetComponentsInChildren<
        MultiCellScrollListParentCell>(true).size();
    // Six rows of 150 fill the 900 units of the viewport, and the seventh begins exactly at its
    // lower edge.
    EXPECT_EQ(rowViews, 7u) << "a view for each row in sight, the bad one's included";
    EXPECT_EQ(Rows().size(), 7u);
    // Removes this grid at once, so the second pass builds its own without the first still in the
    // scene.
    engine::DestroyImmediate(list->gameObject());
  }
}

}  // namespace
}  // namespace Vantor::testing
