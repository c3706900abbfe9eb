/*
 * Runs the deck's item picker from opening to closing against scripted server answers. The fixture
 * sets rarities and held counts, including used-up items, so that sort orders and slot states can
 * be told apart. The tests open the picker with a slot list and an edited slot, act on a cell by
 * its row, and check the request sent, the list handed back and the scenes left open. A normal
 * choice waits for the server's answer before the picker closes, while the tutorial's choice is
 * taken without a request.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/ItemSettingData.h"
#include "data/LocalSaveData.h"
#include "DeckPickerTestSupport.h"
#include "framework/GlobalCanvas.h"
#include "framework/TutorialLayer.h"
#include "items/ItemDetailModel.h"
#include "items/ItemIconUi.h"
#include "items/SelectItemSortTypePopup.h"
#include "tutorial/TutorialGuideView.h"

namespace Vantor::testing {
namespace {

using engine::testing::UiDriver;
using Row = DeckItemSelectableStatusType;
constexpr auto kNone = std::nullopt;

// items is pasted in as raw JSON, so callers supply the brackets and write null for an empty slot.
std::string ItemsAnswer(const std::string& items) { return "{\"deck_id\":3,\"deck_items\":" + items + "}"; }

class DeckItemSelectTest : public DeckPickerTest {
 protected:
  void SetUp() override {
    DeckPickerTest::SetUp();
    // Rarities: 2201 3 (so that rarity and id disagree), 2202 and 2203 2, 2204 and 2205 3, 2206 1.
    auto items = SampleRows<ItemSettingData>();
    for (ItemSettingData& item : items)
      if (item.id == 2201) item.rarity = 3;
    items.push_back({2206, 1, static_cast<int32_t>(ItemType::BattleItem), 1, 1000});
    ReplaceTable(std::move(items));
    // 2202 is used up but set in slot 2; 2206 is used up and in no slot; 1104 and 21 are no
    // battle items.
    Hold({{2201, 3}, {2202, 0}, {2203, 1}, {2204, 1}, {2205, 2}, {2206, 0}, {1104, 5}, {21, 4}});
  }
  // row is a position in the displayed list. ItemRowOf turns an item id into one, as the order
  // changes with the sort and the slots.
  void Tap(int row) { ui.Tap(ItemCell(row).SelectButton()->gameObject()); }
};

TEST_F(DeckItemSelectTest, ListsBattleItemsHeldOrSetInTheDeckEditedSlotFirstThenOtherSlotsThenByRarity) {
  UserData::Instance().DeckItemListCondition = {ItemSortType::Rarity, false};
  auto& picker = OpenItems({2204, kNone, 2202}, 2);
  EXPECT_EQ(ItemIds(picker), (std::vector<int32_t>{2202, 2204, 2205, 2201, 2203}))
      << "the used-up item of slot 2 first, then slot 0's, then the free ones by rarity, ties by id descending";
  const Row expected[] = {Row::Removable, Row::ExistsInAnotherSlot, Row::Addable, Row::Addable,
                             Row::Addable};
  // The count is what the player holds, not lowered by use in a slot: 2204 shows 1 while it sits
  // in slot 0. 2202 is listed with 0 because it's set in the deck, while 2206, with 0 and in no
  // slot, is left out.
  const int32_t counts[] = {0, 1, 2, 3, 1};
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    const DeckItemListingData& row = picker.DisplayedItemList()[static_cast<std::size_t>(i)];
    EXPECT_EQ(row.Status, expected[i]);
    EXPECT_EQ(row.Count, counts[i]);
    DeckItemSelectCell& cell = ItemCell(i);
    EXPECT_EQ(cell._removeButtonDummyImage->activeSelf(), expected[i] == Row::Removable);
    EXPECT_EQ(cell._existsRoot->activeSelf(), expected[i] == Row::ExistsInAnotherSlot);
    EXPECT_EQ(cell._iconUi->_countText->text, std::to_string(counts[i]));
  }
  EXPECT_EQ(ItemView().ItemScrollList->Scroller().NumberOfCells(), 1) << "eight a row";
  EXPECT_EQ(ItemView()._sortTypeText->text, "Rarity");
  EXPECT_TRUE(ScreenLooksRight("DeckItemSelect"));
  EXPECT_TRUE(ScreenLooksRight("DeckItemSelect_1440x2560", 1440, 2560));
  EXPECT_TRUE(ScreenLooksRight("DeckItemSelect_1080x2400", 1080, 2400));
}

TEST_F(DeckItemSelectTest, SortPopupAndOrderButtonChangeTheSavedCondition) {
  auto& picker = OpenItems({kNone, kNone, kNone}, 0);
  // 2202 is missing here, since with empty slots nothing keeps an item with a count of 0 in the
  // list.
  EXPECT_EQ(ItemIds(picker), (std::vector<int32_t>{2205, 2204, 2203, 2201})) << "id descending at first";
  EXPECT_EQ(ItemView()._sortTypeText->text, "ID");
  ui.Tap(ItemView().SelectSortTypeButton->gameObject());
  ui.WaitIdle();
  auto popups = UiDriver::FindAll<SelectItemSortTypePopup>();
  ASSERT_EQ(popups.size(), 1u);
  ui.Tap(popups[0]->_countButton->gameObject());
  ui.Tap(popups[0]->_okButton->gameObject());
  ui.WaitIdle();
  EXPECT_EQ(ItemIds(picker), (std::vector<int32_t>{2201, 2205, 2204, 2203})) << "by count, ties by id descending";
  ui.Tap(ItemView().SwitchOrderButton->gameObject());
  ui.WaitIdle();
  // Ascending isn't the former list reversed: 2204 and 2203, both held once, keep the higher id
  // first in either direction.
  EXPECT_EQ(ItemIds(picker), (std::vector<int32_t>{2204, 2203, 2205, 2201}));
  EXPECT_EQ(ItemView()._sortTypeText->text, "Owned");
  EXPECT_EQ(ItemView()._orderTypeText->text, "Ascending");
  EXPECT_EQ(UserData::Instance().DeckItemListCondition.SortType, ItemSortType::PossessedCount);
  EXPECT_TRUE(UserData::Instance().DeckItemListCondition.IsAscending);
  auto file = LocalSaveData::LoadAsString(UserData::SaveKey);
  ASSERT_TRUE(file);
  // The sort type is saved as its number, so renumbering the enumerators would change what an
  // existing save means.
  EXPECT_NE(file->find(R"("deck_item_list_condition":{"sort_type":2,"is_ascending":true})"), std::string::npos);
}

TEST_F(DeckItemSelectTest, EachChoiceSendsItsChangeAndHandsTheAnswerBackBeforeClosing) {
  struct Case {
    const char* name;
    int32_t tapped;
    ApiType api;
    std::string body;
  };
  // Slots count from 0. A tap on the edited slot's own item sends a null id, and a tap on an item
  // of another slot sends two positions without an item id.
  const Case cases[] = {
      {"the edited slot's own item empties it, even used up", 2202, ApiType::DeckUpdateItem,
       R"({"deck_id":3,"item_id":null,"item_index":2})"},
      {"slot 0's item swaps with the edited slot 2", 2204, ApiType::DeckSwapItem,
       R"({"deck_id":3,"item_index1":0,"item_index2":2})"},
      {"a free item goes into the slot", 2201, ApiType::DeckUpdateItem, R"({"deck_id":3,"item_id":2201,"item_index":2})"},
  };
  // The three cases share one answer, which for the first two differs from what the change itself
  // would give: emptying slot 2 would leave [2204,null,null] and swapping [2202,null,2204]. The
  // list handed back therefore has to come from the answer.
  Answer(ApiType::DeckUpdateItem, Json(200, ItemsAnswer("[2204,null,2201]")));
  Answer(ApiType::DeckSwapItem, Json(200, ItemsAnswer("[2204,null,2201]")));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    handed_.clear();
    // Requests pile up over the loop, so each case counts from where it began.
    const std::size_t before = server.RequestCount();
    auto& picker = OpenItems({2204, kNone, 2202}, 2);
    Tap(ItemRowOf(picker, c.tapped));
    WaitForAnswer(before + 1);
    ui.WaitForScene("Screen");
    ASSERT_EQ(server.RequestCount(), before + 1);
    EXPECT_EQ(server.Requests().back().path, PathOf(c.api));
    EXPECT_EQ(server.Requests().back().body, c.body);
    ASSERT_EQ(handed_.size(), 1u);
    EXPECT_EQ(handed_[0].deckId, 3);
    EXPECT_EQ(handed_[0].list, (DeckSlotIdList{2204, kNone, 2201}));
    EXPECT_TRUE(handed_[0].pickerWasOpen);
  }
}

TEST_F(DeckItemSelectTest, AFailedChangeKeepsThePickerOpenAndHandsNothingBack) {
  AnswerError(ApiType::DeckUpdateItem);
  auto& picker = OpenItems({2204, kNone, 2202}, 2);
  Tap(ItemRowOf(picker, 2201));
  WaitForAnswer(1);
  ASSERT_EQ(Popups().size(), 1u);
  ui.Tap(Popups()[0]->_okButton->gameObject());
  ui.WaitIdle();
  EXPECT_EQ(Stack(), (std::vector<std::string>{"Screen", SceneName::DeckItemSelect}));
  EXPECT_TRUE(handed_.empty());
  // The failed change must not be written into the picker's own list either, or the next tap would
  // be judged against slots the server hasn't accepted.
  EXPECT_EQ(picker.EditingDeckItemIdList(), (DeckSlotIdList{2204, kNone, 2202}));
}

// Mend: an item list shorter than the slots reads as empty there, never past its end.
TEST_F(DeckItemSelectTest, AnItemListShorterThanTheSlotsReadsAsEmptyBeyondItsEnd) {
  Answer(ApiType::DeckSwapItem, Json(200, ItemsAnswer("[null,null,2204]")));
  // The list ends at slot 0 while slot 2 is edited. Slot 2 reads as empty, so no row is Removable,
  // and a tap on 2204 still sends a swap of slots 0 and 2.
  auto& picker = OpenItems({2204}, 2);
  EXPECT_EQ(ItemIds(picker), (std::vector<int32_t>{2204, 2205, 2203, 2201}));
  EXPECT_EQ(picker.DisplayedItemList()[0].Status, Row::ExistsInAnotherSlot);
  for (std::size_t i = 1; i < picker.DisplayedItemList().size(); ++i)
    EXPECT_EQ(picker.DisplayedItemList()[i].Status, Row::Addable);
  Tap(0);
  WaitForAnswer(1);
  EXPECT_EQ(server.Requests().back().body, R"({"deck_id":3,"item_index1":0,"item_index2":2})");
}

TEST_F(DeckItemSelectTest, ALongPressOpensTheItemDetail) {
  auto& picker = OpenItems({kNone, kNone, kNone}, 0);
  ui.LongPress(ItemCell(ItemRowOf(picker, 2203)).SelectButton()->gameObject(), 0.5);
  ui.WaitForScene(SceneName::ItemDetail);
  auto& detail = *dynamic_cast<ItemDetailModel*>(SceneLoader::CurrentSceneModel());
  EXPECT_EQ(detail.ItemId, 2203);
  EXPECT_EQ(detail.ItemType, ItemType::BattleItem);
  // The long press must not also act as a tap, which would send an item change for 2203.
  EXPECT_EQ(server.RequestCount(), 0u);
}

// The tutorial opens its guide when the picker has shown, then lets only the first item through,
// and moves on without a call.
TEST_F(DeckItemSelectTest, TheTutorialsChoiceSetsDeckItemSelectedWithoutARequest) {
  UserData& user = UserData::Instance();
  // The tutorial state has to be set before the scene opens, because the guide comes up as soon as
  // the picker has shown.
  user.TutorialData.IsTutorialCompleted = false;
  user.TutorialData.Progress = TutorialProgress::SelectDeckItem;
  // The guide comes over the picker as soon as it has shown.
  Loader().TransitionScene(
      SceneName::DeckItemSelect,
      [](Model& model) { dynamic_cast<DeckItemSelectModel&>(model).InitInfo(3, {kNone, kNone, kNone}, 0, {}); },
      engine::LoadSceneMode::Additive);
  ui.WaitForScene(SceneName::TutorialGuide);
  EXPECT_EQ(Stack(), (std::vector<std::string>{"Screen", SceneName::DeckItemSelect, SceneName::TutorialGuide}));
  EXPECT_EQ(BlockMultiTouchButton::TutorialBoundButton(), nullptr);
  auto& guide = *UiDriver::Get("TutorialGuide/TutorialGuide").GetComponent<TutorialGuideView>();
  // Ten taps are the limit, so a guide that doesn't close ends in a failed wait below and not in
  // an endless loop.
  for (int i = 0; i < 10 && Stack().back() == SceneName::TutorialGuide; ++i) {
    ui.Tap(guide.ProceedButton->gameObject());
    ui.WaitIdle();
  }
  ui.WaitForScene(SceneName::DeckItemSelect);
  auto& picker = *UiDriver::Get("DeckItemSelect/DeckItemSelect").GetComponent<DeckItemSelectModel>();
  ASSERT_FALSE(picker.DisplayedItemList().empty()) << "the tutorial's own counts";
  EXPECT_EQ(BlockMultiTouchButton::TutorialBoundButton(), ItemCell(0).SelectButton());
  EXPECT_TRUE(GlobalCanvas::Instance()->_tutorialLayer->_highlightRoot->gameObject().activeSelf());

  Tap(0);
  ui.WaitForScene("Screen");
  // Outside the tutorial, choosing a free item sends an update; here the progress moves on
  // instead.
  EXPECT_EQ(user.TutorialData.Progress, TutorialProgress::DeckItemSelected);
  EXPECT_EQ(server.RequestCount(), 0u);
  // Mend: the highlight of the closed picker's cell no longer covers the deck screen.
  EXPECT_FALSE(GlobalCanvas::Instance()->_tutorialLayer->_highlightRoot->gameObject().activeSelf());
}

}  // namespace
}  // namespace Vantor::testing
