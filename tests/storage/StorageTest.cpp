/*
 * Runs the storage screen and the disposal screen above it, from tabs and cell selection to the
 * requests for disposal and level-up. A tap on a cell selects an item in the storage model, the
 * detail panel then offers disposal if the kind allows it, and the disposal model keeps the count
 * within what is held. A successful answer carries the item list that replaces the stored one, and
 * the list and the capacity line follow from it. Tickets and stamina items are stored apart, so
 * they stay when that list is replaced.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "framework/MultiCellScrollList.h"
#include "framework/SceneName.h"
#include "framework/SelectableTab.h"
#include "items/ItemIconUi.h"
#include "menu/MenuTestSupport.h"
#include "player/UserData.h"
#include "storage/StorageModel.h"
#include "storage/StorageView.h"

namespace Vantor::testing {
namespace {

using engine::testing::UiDriver;
using Item = Network::ApiResponseSchema::Definition::Item;

std::vector<int32_t> Ids(const std::vector<ItemData>& list) {
  std::vector<int32_t> ids;
  for (const ItemData& item : list) ids.push_back(item.ItemId);
  return ids;
}

// The storage and disposal screens over the sample game: storage level 1 (capacity 100) with
// materials 1101 (7) and 1102 (40), battle item 2201 (3), build-up item 3101 (2), key item 5101 (1)
// and event item 6101 (4); a gacha ticket, skip tickets and stamina items.
class StorageTest : public MenuScreenTest {
 protected:
  void SetUp() override {
    MenuScreenTest::SetUp();
    UserData& user = UserData::Instance();
    user.ItemData.SetStorageLevel(1);
    // The order given here is the order the tabs show, so 1102 follows 6101 although its id is
    // lower. 4101 with a count of 0 must not appear at all.
    user.ItemData.UpdateFromServer(
        std::vector<Item>{{1101, 7}, {2201, 3}, {3101, 2}, {5101, 1}, {6101, 4}, {1102, 40}, {4101, 0}});
    user.GachaTicketCountDic.Set(110001, 2);
    user.SkipTicketCount = 5;
    user.StaminaItemCount = 1;
  }

  // Loads additively, so the base scene remains underneath and can be returned to. The model stays
  // loaded while the disposal screen lies above it, which lets tests check it after a disposal.
  StorageModel& OpenStorage() {
    Loader().TransitionScene(SceneName::Storage, {}, engine::LoadSceneMode::Additive);
    ui.WaitForScene(SceneName::Storage);
    return *dynamic_cast<StorageModel*>(SceneLoader::CurrentSceneModel());
  }
  // Searches by type instead of asking for the current scene, because the disposal screen may be
  // the current one while the storage view is needed.
  static StorageView& View() { return *UiDriver::FindAll<StorageView>().front(); }
  static std::vector<StorageItemCell*> Cells() {
    std::vector<StorageItemCell*> out;
    for (StorageItemCell* cell : UiDriver::FindAll<StorageItemCell>(View()._scrollList->gameObject()))
      if (cell->gameObject().activeInHierarchy()) out.push_back(cell);
    return out;
  }
  // SubCellIndex is the position in StorageItemDataList, which links a cell to its item id. FAIL
  // returns from this helper alone, so the calling test runs on after a missing cell.
  void TapCellOf(const StorageModel& model, int32_t itemId) {
    for (StorageItemCell* cell : Cells())
      if (model.StorageItemDataList[static_cast<std::size_t>(cell->SubCellIndex)].ItemId == itemId) {
        ui.Tap(cell->_itemIconUi->gameObject());
        ui.WaitIdle();
        return;
      }
    FAIL() << "no cell shows " << itemId;
  }
  void TapTab(StorageTabCategory category) {
    // The enum's value serves as the index into _tabs, so the two must keep the same order.
    ui.Tap(View()._tabs[static_cast<std::size_t>(category)]->gameObject());
    ui.WaitIdle();
  }
  // Pass a material or a battle item that is held: for other kinds the button that opens the
  // disposal screen is hidden.
  DisposeItemModel& OpenDisposal(StorageModel& model, int32_t itemId) {
    TapCellOf(model, itemId);
    ui.Tap(View().DetailUi->AddDisposeItemSceneButton->gameObject());
    ui.WaitForScene(SceneName::DisposeItem);
    return *dynamic_cast<DisposeItemModel*>(SceneLoader::CurrentSceneModel());
  }
  static DisposeItemView& Dispose() { return *UiDriver::FindAll<DisposeItemView>().front(); }
};

TEST_F(StorageTest, TheTabsListTheirKindsInTheStoredOrderWithTheTicketsLastOnAllAndOther) {
  StorageModel& model = OpenStorage();
  EXPECT_EQ(Ids(model.StorageItemDataList),
            (std::vector<int32_t>{1101, 2201, 3101, 5101, 6101, 1102, 110001, 120001, 130001}))
      << "a count of 0 is left out";
  EXPECT_EQ(Cells().size(), 9u);
  // Materials and battle items take up room: 7 + 40 + 3 = 50. The build-up, key and event items
  // and the tickets are listed without counting.
  EXPECT_EQ(View()._storageCountText->GetParsedText(), "50 / 100");
  EXPECT_TRUE(ScreenLooksRight("storage"));
  EXPECT_TRUE(ScreenLooksRight("storage-small", 720, 1280));
  TapTab(StorageTabCategory::CraftOrBattle);
  EXPECT_EQ(Ids(model.StorageItemDataList), (std::vector<int32_t>{1101, 2201, 1102}));
  EXPECT_TRUE(View()._tabs[1]->_frame->gameObject().activeSelf());
  TapTab(StorageTabCategory::BuildUp);
  EXPECT_EQ(Ids(model.StorageItemDataList), (std::vector<int32_t>{3101})) << "never a ticket";
  TapTab(StorageTabCategory::Other);
  EXPECT_EQ(Ids(model.StorageItemDataList), (std::vector<int32_t>{5101, 6101, 110001, 120001, 130001}));
}

TEST_F(StorageTest, TheSelectionShowsTheDisposalButtonOnlyForMaterialsAndBattleItemsAndATabClearsIt) {
  StorageModel& model = OpenStorage();
  EXPECT_FALSE(View().DetailUi->AddDisposeItemSceneButton->gameObject().activeSelf());
  TapCellOf(model, 3101);
  EXPECT_EQ(model.SelectedItemId, 3101);
  EXPECT_FALSE(View().DetailUi->AddDisposeItemSceneButton->gameObject().activeSelf());
  TapCellOf(model, 2201);
  EXPECT_TRUE(View().DetailUi->AddDisposeItemSceneButton->gameObject().activeSelf());
  EXPECT_TRUE(ScreenLooksRight("storage-selected"));
  TapTab(StorageTabCategory::Other);
  EXPECT_EQ(model.SelectedItemId, std::nullopt);
  EXPECT_EQ(View().DetailUi->_nameText->GetParsedText(), "");
}

TEST_F(StorageTest, TheCountButtonsKeepTheCountBetweenOneAndTheHeldCount) {
  StorageModel& model = OpenStorage();
  DisposeItemModel& dispose = OpenDisposal(model, 1101);
  EXPECT_EQ(dispose.WillDisposeCount, 1);
  EXPECT_TRUE(ScreenLooksRight("dispose-item"));
  struct Case {
    // A pointer to member names the button without tying it to one view, so each tap reads it from
    // the view found at that moment.
    engine::Ref<BlockMultiTouchButton> DisposeItemView::*button;
    int32_t expected;
  };
  // The count starts at 1 with 7 held and carries on from row to row: 1 + 10 is cut to 7, 7 - 10
  // is raised to 1, then come 2, the reset to 1, the maximum 7, 6 and 7, and one more step up
  // stays at 7.
  const Case cases[] = {{&DisposeItemView::Plus10Button, 7}, {&DisposeItemView::Minus10Button, 1},
                        {&DisposeItemView::Plus1Button, 2},  {&DisposeItemView::ResetButton, 1},
                        {&DisposeItemView::MaxButton, 7},    {&DisposeItemView::Minus1Button, 6},
                        {&DisposeItemView::Plus1Button, 7},  {&DisposeItemView::Plus1Button, 7}};
  for (const Case& c : cases) {
    ui.Tap((Dispose().*c.button)->gameObject());
    ui.WaitIdle();
    EXPECT_EQ(dispose.WillDisposeCount, c.expected);
  }
  EXPECT_EQ(Dispose()._afterCountText->GetParsedText(), "0");
}

TEST_F(StorageTest, DisposingTheWholeStackSendsItClearsTheSelectionAndDropsTheItem) {
  StorageModel& model = OpenStorage();
  DisposeItemModel& dispose = OpenDisposal(model, 1101);
  ui.Tap(Dispose().MaxButton->gameObject());
  ui.WaitIdle();
  // The answer leaves out 1101, 5101 and 6101, and all three are gone afterwards: an item that is
  // not named counts as no longer held. The order shown is the answer's too.
  Answer(ApiType::StorageDisposeItem,
         Json(200, "{\"items\":[{\"id\":2201,\"count\":3},{\"id\":1102,\"count\":40},{\"id\":3101,\"count\":2}]}"));
  PressButton(Dispose().DisposeButton);
  WaitForPopup();
  (void)dispose;
  ASSERT_EQ(RequestsTo(ApiType::StorageDisposeItem), 1u);
  auto body = engine::json::Read<engine::json::Value>(server.Requests().back().body).value();
  EXPECT_EQ(body.Find("item_id")->AsInt64(), 1101);
  EXPECT_EQ(body.Find("disposed_item_count")->AsInt64(), 7);
  PressOk();
  ui.WaitForScene(SceneName::Storage);
  ui.WaitIdle();
  EXPECT_EQ(model.SelectedItemId, std::nullopt);
  EXPECT_EQ(Ids(model.StorageItemDataList),
            (std::vector<int32_t>{2201, 1102, 3101, 110001, 120001, 130001}));
  EXPECT_EQ(View()._storageCountText->GetParsedText(), "43 / 100");
}

TEST_F(StorageTest, ACountOutsideOneToTheHeldCountIsNeverSent) {
  StorageModel& model = OpenStorage();
  DisposeItemModel& dispose = OpenDisposal(model, 2201);
  // Three refusals follow: count 1 with none held, 0 with 3 held, and 4 with 3 held. The held
  // count changes behind the open screen, so the check has to use its value at the press and not
  // the one from opening.
  UserData::Instance().ItemData.SetCount(2201, 0);
  PressButton(Dispose().DisposeButton);
  dispose.WillDisposeCount = 0;
  UserData::Instance().ItemData.SetCount(2201, 3);
  PressButton(Dispose().DisposeButton);
  dispose.WillDisposeCount = 4;
  PressButton(Dispose().DisposeButton);
  Step(10);
  EXPECT_EQ(RequestsTo(ApiType::StorageDisposeItem), 0u);
}

TEST_F(StorageTest, ALevelUpWithEnoughMaterialsSendsNoBodyAndRaisesTheCapacity) {
  // Tops up the two materials that the level-up takes. With the 7 of 1101 and no 1201 from SetUp,
  // the popup would offer just a close button.
  UserData::Instance().ItemData.SetCount(1201, 3);
  UserData::Instance().ItemData.SetCount(1101, 10);
  StorageModel& model = OpenStorage();
  PressButton(View().OpenLevelUpConfirmButton);
  auto popups = UiDriver::FindAll<StorageLevelUpConfirmPopup>();
  ASSERT_EQ(popups.size(), 1u);
  EXPECT_TRUE(popups[0]->_noticeRoot->activeSelf());
  EXPECT_EQ(popups[0]->_currentCapacityText->GetParsedText(), "100");
  EXPECT_EQ(popups[0]->_nextCapacityText->GetParsedText(), "150");
  EXPECT_TRUE(ScreenLooksRight("storage-level-up"));
  Answer(ApiType::StorageLevelUp,
         Json(200, "{\"storage_level\":2,\"items\":[{\"id\":1101,\"count\":1}],\"updated_missions\":[],"
                   "\"updated_trophy_missions\":[]}"));
  PressButton(popups[0]->_okButton);
  ASSERT_TRUE(StepUntilReal([] { return !UiDriver::FindAll<StorageLevelUpCompletePopup>().empty(); }));
  ui.WaitIdle();
  // The text "item" in the body would mean that the client sent materials or counts; what is left
  // after the level-up is taken from the answer.
  EXPECT_EQ(server.Requests().back().body.find("item"), std::string::npos) << server.Requests().back().body;
  EXPECT_EQ(UserData::Instance().ItemData.StorageLevel(), 2);
  // The answer holds a single item, so the rest of the item list disappears, while the three
  // ticket entries remain from their own counters.
  EXPECT_EQ(Ids(model.StorageItemDataList), (std::vector<int32_t>{1101, 110001, 120001, 130001}));
  EXPECT_EQ(View()._storageCountText->GetParsedText(), "1 / 150");
  auto complete = UiDriver::FindAll<StorageLevelUpCompletePopup>();
  EXPECT_EQ(complete[0]->_newCapacityText->GetParsedText(), "150");
  EXPECT_TRUE(ScreenLooksRight("storage-level-up-complete"));
}

TEST_F(StorageTest, AFailedLevelUpKeepsTheConfirmationOpenAndChangesNothing) {
  UserData::Instance().ItemData.SetCount(1201, 3);
  UserData::Instance().ItemData.SetCount(1101, 10);
  StorageModel& model = OpenStorage();
  AnswerWithError(ApiType::StorageLevelUp);
  PressButton(View().OpenLevelUpConfirmButton);
  auto popups = UiDriver::FindAll<StorageLevelUpConfirmPopup>();
  ASSERT_EQ(popups.size(), 1u);
  PressButton(popups[0]->_okButton);
  WaitForPopup();
  EXPECT_EQ(RequestsTo(ApiType::StorageLevelUp), 1u);
  EXPECT_EQ(UiDriver::FindAll<StorageLevelUpConfirmPopup>().size(), 1u);
  EXPECT_TRUE(UiDriver::FindAll<StorageLevelUpCompletePopup>().empty());
  EXPECT_EQ(UserData::Instance().ItemData.StorageLevel(), 1);
  EXPECT_EQ(UserData::Instance().ItemData.GetCount(1101), 10);
  EXPECT_EQ(UserData::Instance().ItemData.GetCount(1201), 3);
  // 10 of 1101, 40 of 1102, 3 of 2201 and 3 of 1201 make 56: nothing was taken, and 1201 takes up
  // room too.
  EXPECT_EQ(View()._storageCountText->GetParsedText(), "56 / 100");
  EXPECT_TRUE(View().OpenLevelUpConfirmButton->gameObject().activeSelf());
  (void)model;
}

TEST_F(StorageTest, AFailedDisposalKeepsTheScreenWithItsCountAndTheItems) {
  StorageModel& model = OpenStorage();
  DisposeItemModel& dispose = OpenDisposal(model, 1102);
  ui.Tap(Dispose().Plus10Button->gameObject());
  ui.WaitIdle();
  AnswerWithError(ApiType::StorageDisposeItem);
  PressButton(Dispose().DisposeButton);
  WaitForPopup();
  EXPECT_EQ(RequestsTo(ApiType::StorageDisposeItem), 1u);
  PressOk();
  Step(10);
  ui.WaitIdle();
  EXPECT_EQ(SceneLoader::CurrentSceneModel(), &dispose);
  // 1 + 10 = 11 was chosen, and 40 - 11 = 29 would remain. Both numbers outlast the error, so the
  // player need not choose again.
  EXPECT_EQ(dispose.WillDisposeCount, 11);
  EXPECT_EQ(Dispose()._afterCountText->GetParsedText(), "29");
  EXPECT_EQ(UserData::Instance().ItemData.GetCount(1102), 40);
  EXPECT_EQ(model.SelectedItemId, 1102);
}

TEST_F(StorageTest, ShortMaterialsGiveOnlyACloseButtonAndTheTopLevelHidesTheButton) {
  OpenStorage();
  PressButton(View().OpenLevelUpConfirmButton);
  auto popups = UiDriver::FindAll<StorageLevelUpConfirmPopup>();
  ASSERT_EQ(popups.size(), 1u);
  EXPECT_TRUE(popups[0]->_insufficientText->activeSelf());
  EXPECT_FALSE(popups[0]->_okButton->gameObject().activeSelf());
  EXPECT_TRUE(popups[0]->_closeButton->gameObject().activeSelf());
  PressButton(popups[0]->_closeButton);
  Step(30);
  EXPECT_EQ(server.Requests().size(), 0u);

  // Closes the first storage screen so that the wait in OpenStorage can't be met by it. The level
  // is then set before the new view opens and decides about its button.
  Loader().UnloadTopScene();
  ui.WaitForScene("Screen");
  UserData::Instance().ItemData.SetStorageLevel(5);
  OpenStorage();
  EXPECT_FALSE(View().OpenLevelUpConfirmButton->gameObject().activeSelf());
  EXPECT_TRUE(View()._levelUpUnavailableText->gameObject().activeSelf());
}

TEST_F(StorageTest, TheStorageFullConfirmationLeadsHere) {
  // 7 + 100 + 3 = 110 exceeds the capacity of 100. SetCount does not cap the count, so an overfull
  // storage is a state the screen has to show.
  UserData::Instance().ItemData.SetCount(1102, 100);
  ASSERT_TRUE(UserData::Instance().ItemData.IsStorageCapacityOver());
  dynamic_cast<Model*>(SceneLoader::CurrentSceneModel())->TransitionToStorageWithConfirmation();
  WaitForPopup();
  PressOk();
  ui.WaitForScene(SceneName::Storage);
  EXPECT_EQ(View()._storageCountText->GetParsedText(), "110 / 100");
}

}  // namespace
}  // namespace Vantor::testing
