/*
 * Opens the craft screen for facility 1 over hand-made facility queues and checks what the view
 * shows and which commands the model collects. The fixture pins the server time to T and writes
 * stock, recent recipes and the facility into the UserData singleton; a test that needs another
 * state replaces it before Open builds the screen. Input mostly goes through simulated taps, drags
 * and presses, while some tests call the model or the view directly to fix a moment in time or a
 * list of picked frames. Scripted answers matter only where a skip goes over the server.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "craft/CraftView.h"
#include "data/MasterData.h"
#include "data/SettingDataUtil.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "api/ApiRequestSchema.h"
#include "engine/json/Json.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/SceneLoader.h"
#include "framework/SceneName.h"
#include "framework/SelectableTab.h"
#include "items/ItemIconUi.h"
#include "menu/MenuTestSupport.h"
#include "network/ServerTime.h"
#include "player/UserData.h"
#include "items/RequiredItemUi.h"
#include "text/DateUtil.h"

namespace Vantor::testing {
namespace {

namespace Res = Network::ApiResponseSchema;
using engine::testing::UiDriver;

// The base for every queue time here: an entry finishing at T + 300 has five minutes left when the
// boxes are refreshed at T.
constexpr int64_t T = 1'767'225'600;

class CraftScreenTest : public MenuScreenTest {
 protected:
  void SetUp() override {
    MenuScreenTest::SetUp();
    ServerTime::Instance().SetServerTime(T);
    UserData& user = UserData::Instance();
    user.ItemData.SetStorageLevel(1);
    user.ItemData.SetCount(1104, 20);
    user.ItemData.SetCount(1101, 20);
    // UserData outlives a single test, and recent recipes change the order of the recipe list, so
    // leftovers would shift the cell indices the tests use.
    user.CraftFacilityRecentRecipeDic.clear();
    SetFacility(1, 3);
  }
  // Replaces the state of facility 1 through the same UpdateFromServer call that takes server
  // data. The id is fixed, and leaving out the queue gives a facility with nothing in its frames.
  static void SetFacility(int32_t level, int32_t unlocked, std::vector<Res::Definition::CraftProduct> queue = {}) {
    Res::Definition::FacilityQueue q;
    q.id = 1;
    q.level = level;
    q.unlocked_count = unlocked;
    q.product_queue = std::move(queue);
    UserData::Instance().CraftData.UpdateFromServer(std::vector{q});
  }
  // The facility id is set in the callback handed to OpenChildScreen, not on the returned model,
  // so it is part of opening the screen.
  CraftModel& Open() {
    return OpenChildScreen<CraftModel>(SceneName::Craft, [](CraftModel& model) { model.FacilityId = 1; });
  }
  static CraftView& View() { return *UiDriver::Get("Craft/Craft").GetComponent<CraftView>(); }
  static engine::Vector2 Center(const engine::Component& c) { return c.transform().WorldRect().center(); }
  // Valid once Open has built the cells; at() throws for an index beyond them, and a negative
  // index becomes a huge size_t and throws as well.
  static engine::Vector2 CellAt(int index) { return Center(*View()._cells.at(static_cast<size_t>(index))->_iconUi); }
};

TEST_F(CraftScreenTest, ThreeFramesAndFourEntriesShowALockedFourthBox) {
  Open();
  // Three unlocked frames give three entries in _boxDic; the locked fourth box is held apart in
  // _lockedBox and is not counted there.
  EXPECT_EQ(View()._boxDic.size(), 3u);
  ASSERT_TRUE(View()._lockedBox);
  EXPECT_EQ(View()._lockedBox->_unlockLevelText->GetParsedText(), "Opens at facility level 4");
  EXPECT_TRUE(ScreenLooksRight("Craft"));
  EXPECT_TRUE(ScreenLooksRight("Craft-Wide", 1440, 2560));
  // The first screen has to be gone before the facility changes, so that the second Open builds
  // its boxes from four frames.
  Loader().UnloadTopScene();
  ui.WaitForScene("Screen");
  // Facility 1 lists four entries: with four frames there is no locked box.
  SetFacility(1, 4);
  Open();
  EXPECT_EQ(View()._boxDic.size(), 4u);
  EXPECT_FALSE(View()._lockedBox);
}

TEST_F(CraftScreenTest, ADragOntoTheBoxesQueuesAndElsewhereNot) {
  CraftModel& m = Open();
  const engine::Vector2 boxes = Center(*View()._boxRoot->GetComponent<engine::RectTransform>());
  // Dropped on the tabs: nothing.
  ui.Drag(CellAt(0), {CellAt(0).x, CellAt(0).y + 250});
  ui.WaitIdle();
  EXPECT_TRUE(m.PushedCommandList().empty());
  // Dropped on the boxes: queued.
  const int32_t recipe = m.RecipeStatusList()[0].RecipeId;
  ui.Drag(CellAt(0), boxes, 10);
  ui.WaitIdle();
  ASSERT_EQ(m.PushedCommandList().size(), 1u);
  EXPECT_EQ(m.PushedCommandList()[0].RecipeId, recipe);
  // Pressing a cell brings up the recipe hint, and a drag begins with a press, so the drop has to
  // close it again.
  EXPECT_FALSE(View()._recipeDetailUi->gameObject().activeSelf());
  EXPECT_EQ(View()._cells[0]->_iconUi->transform().localScale.x, 1);  // back in its cell
  EXPECT_TRUE(ScreenLooksRight("Craft-Queued"));
  // Leaving the workshop with a pushed command sends a CraftSync, for which this test scripts no
  // answer, so the list is emptied first.
  m.ClearCommandList();
}

TEST_F(CraftScreenTest, InDetailModeAPressOpensTheDetailAndDragsNothing) {
  CraftModel& m = Open();
  ui.Tap(View().ModeButton->gameObject());
  ui.WaitIdle();
  EXPECT_EQ(m.Mode, CraftMode::RecipeDetail);
  EXPECT_TRUE(View()._cells[0]->_infoImage->activeSelf());
  std::vector<int32_t> details;
  // Swaps the view's hook for a recorder, so the tap on a material can be checked by the item id
  // it passes on.
  View().ShowItemDetail = [&](ItemType, int32_t id) { details.push_back(id); };
  const engine::Vector2 boxes = Center(*View()._boxRoot->GetComponent<engine::RectTransform>());
  // This is the same drag that queues a recipe in the other mode; here its press opens the popup
  // and the drop must leave the command list empty.
  ui.Drag(CellAt(0), boxes, 10);
  ui.WaitIdle();
  EXPECT_TRUE(m.PushedCommandList().empty());
  auto popups = UiDriver::FindAll<CraftRecipeDetailPopup>();
  ASSERT_EQ(popups.size(), 1u);
  const CraftRecipeDetailPopup& popup = *popups[0];
  const int32_t recipe = m.RecipeStatusList()[0].RecipeId;
  const auto materials = SettingDataUtil::GetRequiredItemListForCraftRecipe(recipe);
  EXPECT_EQ(popup._possessedCountText->GetParsedText(), "Owned: 0");
  // The popup has a fixed row of slots: with two materials, slots 0 and 1 are active and the later
  // ones are hidden.
  for (size_t i = 0; i < popup._requiredItemUiList.size(); ++i)
    EXPECT_EQ(popup._requiredItemUiList[i]->gameObject().activeSelf(), i < materials.size()) << i;
  EXPECT_TRUE(ScreenLooksRight("Craft-Detail"));
  // A material's icon opens the item's detail.
  ui.Tap(popups[0]->_requiredItemUiList[0]->_itemIconUi->gameObject());
  ui.WaitIdle();
  EXPECT_EQ(details, std::vector<int32_t>{materials[0].ItemId});
}

TEST_F(CraftScreenTest, APressShowsTheRecipesHintAndALockedRecipeItsLevel) {
  SetFacility(1, 3);
  CraftModel& m = Open();
  const int32_t recipe = m.RecipeStatusList()[0].RecipeId;
  // The finger stays down on purpose: the hint is visible during the press and closes at Up, so
  // the checks and the screenshot belong between the two.
  ui.Down(0, View()._cells[0]->_iconUi->gameObject());
  ui.WaitIdle();
  const CraftRecipeDetailUi& hint = *View()._recipeDetailUi;
  ASSERT_TRUE(hint.gameObject().activeSelf());
  const CraftRecipeSettingData& row = *MasterData::Instance().CraftRecipe()->ByID(recipe);
  // The expected text comes from the recipe's own row and the shared formatter, so changed master
  // data does not break the check.
  EXPECT_EQ(hint._requiredTimeText->GetParsedText(), DateUtil::TimeToString(row.required_sec));
  EXPECT_EQ(hint._currentCountText->GetParsedText(), "0");
  const auto materials = SettingDataUtil::GetRequiredItemListForCraftRecipe(recipe);
  for (size_t i = 0; i < hint._requiredItemUiList.size(); ++i)
    EXPECT_EQ(hint._requiredItemUiList[i]->gameObject().activeSelf(), i < materials.size()) << i;
  EXPECT_TRUE(ScreenLooksRight("Craft-Hint"));
  ui.Up(0);
  ui.WaitIdle();
  EXPECT_FALSE(hint.gameObject().activeSelf());

  // Recipe 33 opens at facility level 2.
  int locked = -1;
  for (size_t i = 0; i < m.RecipeStatusList().size(); ++i)
    if (m.RecipeStatusList()[i].RecipeStatusType == CraftRecipeStatusType::Locked) locked = static_cast<int>(i);
  // Without a locked recipe the index stays -1, and the cast below would turn it into an
  // out-of-range subscript.
  ASSERT_GE(locked, 0);
  ui.Down(0, View()._cells[static_cast<size_t>(locked)]->_iconUi->gameObject());
  ui.WaitIdle();
  EXPECT_TRUE(View()._recipeLockedUi->gameObject().activeSelf());
  // A locked recipe uses a panel of its own, so the normal hint must stay closed while that panel
  // is up.
  EXPECT_FALSE(View()._recipeDetailUi->gameObject().activeSelf());
  EXPECT_EQ(View()._recipeLockedUi->_text->GetParsedText(), "Unlocks at level 2");
  ui.Up(0);
  ui.WaitIdle();
  EXPECT_FALSE(View()._recipeLockedUi->gameObject().activeSelf());
}

TEST_F(CraftScreenTest, TheRecentlyTabPutsTheLastPushedFirstAndLeavesOutUnknownOrForeignIds) {
  UserData& user = UserData::Instance();
  // 999 is in no table; 41 belongs to another facility.
  (void)user.SaveRecentRecipe(1, 999);
  (void)user.SaveRecentRecipe(1, 41);
  (void)user.SaveRecentRecipe(1, 31);
  (void)user.SaveRecentRecipe(1, 32);
  // The ids were saved in the order 999, 41, 31, 32. Read newest first with the two unusable ones
  // dropped, they give 32, 31, and the recipes never pushed follow as 30, 33.
  CraftModel& m = Open();
  std::vector<int32_t> ids;
  for (const auto& s : m.RecipeStatusList()) ids.push_back(s.RecipeId);
  EXPECT_EQ(ids, (std::vector<int32_t>{32, 31, 30, 33}));
  EXPECT_EQ(View()._cells.size(), 4u);
  // Another tab, then the shown tab again.
  ui.Tap(View().MaterialTab->gameObject());
  ui.WaitIdle();
  EXPECT_EQ(m.CurrentTabCategory, CraftRecipeTabCategory::Material);
  EXPECT_FALSE(View()._tabs[0]->_frame->gameObject().activeSelf());
  EXPECT_TRUE(View()._tabs[1]->_frame->gameObject().activeSelf());
  EXPECT_FALSE(View()._tabs[2]->_frame->gameObject().activeSelf());
}

TEST_F(CraftScreenTest, BoxesShowCraftingWaitingEmptyThenFinished) {
  // One frame for each state at T: frame 0 ended 100 s ago, frame 1 has no entry and is empty,
  // frame 2 is being made, and frame 3 waits behind it with order 1.
  SetFacility(1, 4,
              {{.craft_id = 31, .frame_number = 0, .order = 0, .pushed_at = int32_t(T - 900), .finished_at = int32_t(T - 100)},
               {.craft_id = 30, .frame_number = 2, .order = 0, .pushed_at = int32_t(T), .finished_at = int32_t(T + 300)},
               {.craft_id = 31, .frame_number = 3, .order = 1, .pushed_at = int32_t(T), .finished_at = int32_t(T + 420)}});
  CraftModel& m = Open();
  // Refreshing at exactly T keeps the remaining time independent of how long opening took: 300 s
  // reads as 00:05:00.
  m.UpdateCraftBoxStatus(T);
  // _boxDic is keyed by frame number, which says nothing about the place on screen, so the display
  // order is read from the x positions.
  auto x = [](int32_t frame) { return View()._boxDic.at(frame)->transform().anchoredPosition.x; };
  EXPECT_LT(x(2), x(3));  // crafting, then waiting
  EXPECT_LT(x(3), x(1));  // then the empty box
  EXPECT_LT(x(1), x(0));  // the finished one last
  // Takes the part as a member pointer and tests activeInHierarchy, so a part under a hidden
  // parent counts as not shown.
  auto shown = [](int32_t frame, engine::Ref<engine::GameObject> CraftBox::*part) {
    return (View()._boxDic.at(frame).Get()->*part)->activeInHierarchy();
  };
  EXPECT_TRUE(shown(2, &CraftBox::_remainTimeRoot));
  EXPECT_EQ(View()._boxDic.at(2)->_remainTimeText->GetParsedText(), "00:05:00");
  EXPECT_TRUE(shown(3, &CraftBox::_recipeIconRoot));
  EXPECT_FALSE(shown(3, &CraftBox::_remainTimeRoot));
  EXPECT_FALSE(shown(1, &CraftBox::_recipeIconRoot));
  EXPECT_TRUE(shown(0, &CraftBox::_completedRoot));
  EXPECT_FALSE(shown(0, &CraftBox::_recipeIconRoot));
  for (const auto& effect : View()._boxDic.at(0)->_completedEffectObjectList) EXPECT_TRUE(effect->activeSelf());
  // Only the front box makes; the one behind it waits.
  EXPECT_EQ(View()._boxDic.at(2)->CurrentAnimationName(), "make");
  EXPECT_EQ(View()._boxDic.at(3)->CurrentAnimationName(), "wait");
  EXPECT_EQ(View()._boxDic.at(1)->CurrentAnimationName(), "empty");
  // A finished box plays the same animation as an empty one; the completed root is what tells them
  // apart.
  EXPECT_EQ(View()._boxDic.at(0)->CurrentAnimationName(), "empty");
  EXPECT_TRUE(ScreenLooksRight("Craft-Boxes"));
}

// Tapped on the box (its product icon included), confirmed, answered: the log goes with the
// price, and the box plays its pick while the server's queue replaces the client's.
TEST_F(CraftScreenTest, ASkipOverTheServerSendsThePriceAndTheLogThenPicksTheBox) {
  // A craft of 300 s with 45 s left at T, for which the dialog and the request must both name 4
  // gems.
  SetFacility(1, 3,
              {{.craft_id = 30, .frame_number = 0, .order = 0, .pushed_at = int32_t(T - 255), .finished_at = int32_t(T + 45)}});
  UserData& user = UserData::Instance();
  user.ResourceData.UpdateGemFromServer({10, 0});
  AnswerWithSample(ApiType::CraftSkipWithSync, "CraftSkipWithSync");
  CraftModel& m = Open();
  // Pushes a recipe straight through the model, so that a command is pending when the skip is sent
  // and the request has a log to carry.
  m.OnDragAndDropRecipe(0);
  ASSERT_EQ(m.PushedCommandList().size(), 1u);
  ui.TapAt(Center(*View()._boxDic.at(0)->_recipeItemIconUi));
  ui.WaitIdle();
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(Shown()[0].body, "Use 4 gems to finish at once?");
  PressOk();
  // The request count alone is reached before the answer has been handled; the emptied command
  // list shows that the client has taken it in.
  ASSERT_TRUE(StepUntilReal([&] { return RequestsTo(ApiType::CraftSkipWithSync) == 1 && m.PushedCommandList().empty(); }));
  for (const auto& r : server.Requests())
    if (r.path == "/api" + PathOf(ApiType::CraftSkipWithSync)) {
      auto body = engine::json::Read<Network::ApiRequestSchema::CraftSkipWithSyncApi>(r.body);
      ASSERT_TRUE(body) << r.body;
      EXPECT_EQ(body->expected_required_gem, 4);
      EXPECT_EQ(body->paid_craft_id, 30);
      EXPECT_EQ(body->paid_frame_number, 0);
      ASSERT_TRUE(body->commands);
      EXPECT_EQ(body->commands->size(), 1u);
    }
  EXPECT_FALSE(SceneLoader::Instance().OnBeforeTransition);
  // The total is the one from the sample answer, not the local 10 minus 4, so the server's figures
  // replace the client's.
  EXPECT_EQ(user.ResourceData.TotalGem(), 150 + 980);
  EXPECT_EQ(user.ItemData.GetCount(3301), 4);
  EXPECT_EQ(user.CraftData.GetFacilityData(1)->FacilityLevel, 2);
  ASSERT_EQ(m.PickedAnimatingFrameList().size(), 1u);
  EXPECT_EQ(m.PickedAnimatingFrameList()[0].FrameNumber, 0);
  CraftBox& box = *View()._boxDic.at(0);
  EXPECT_TRUE(box.IsAnimating());
  EXPECT_TRUE(box._completedRoot->activeSelf());
  // A finished box at rest shows these effects; during the pick they are off although the
  // completed root stays on.
  for (const auto& effect : box._completedEffectObjectList) EXPECT_FALSE(effect->activeSelf());
  // The product fades as it rises, and the end of the pick frees the frame.
  Step(6, 1.0 / 60);
  // Six steps of 1/60 s put the animation 0.1 s in, far enough for the fade to have begun.
  EXPECT_LT(box._completedItemIconGroup->alpha, 1);
  EXPECT_GT(box._completedItemIconUi->transform().anchoredPosition.y, box._completedItemIconRestingPosition.y - 10);
  // The frame leaves the model's picked list when the animation ends, so the list and IsAnimating
  // have to clear together.
  ASSERT_TRUE(StepUntilReal([&] { return m.PickedAnimatingFrameList().empty(); }));
  EXPECT_FALSE(box.IsAnimating());
}

TEST_F(CraftScreenTest, APickingBoxIsLeftAloneByTheRefreshUntilItIsNoLongerListedAsPicked) {
  SetFacility(1, 3,
              {{.craft_id = 31, .frame_number = 0, .order = 0, .pushed_at = int32_t(T - 500), .finished_at = int32_t(T - 200)}});
  CraftModel& m = Open();
  m.UpdateCraftBoxStatus(T);
  ui.TapAt(Center(*View()._boxDic.at(0)->_completedItemIconUi));
  ui.WaitIdle();
  CraftBox& box = *View()._boxDic.at(0);
  ASSERT_EQ(m.PickedAnimatingFrameList().size(), 1u);
  ASSERT_TRUE(box.IsAnimating());
  // The model still lists frame 0 as picked, so this refresh must not restart or stop its
  // animation.
  m.UpdateCraftBoxStatus(T);
  EXPECT_TRUE(box.IsAnimating()) << "the refresh leaves the pick alone";
  // Calls the view directly with an empty picked list, while the model's own list still holds the
  // frame; this separates the view's rule from the animation's natural end.
  View().OnUpdateCraftBoxStatus(m.CurrentFacilityData()->CraftFrameList(), {});
  EXPECT_FALSE(box.IsAnimating()) << "no longer picked: stopped";
  EXPECT_FALSE(box._completedRoot->activeSelf());
  m.ClearCommandList();
}

TEST_F(CraftScreenTest, TheNoticeHidesOneAndAHalfSecondsAfterTheLast) {
  CraftModel& m = Open();
  m.OnShowNoticeText(CraftNoticeType::NoEmptyFrameExists);
  EXPECT_TRUE(View()._noticeText->gameObject().activeSelf());
  EXPECT_EQ(View()._noticeText->GetParsedText(), "The queue is full.");
  Step(60, 1.0 / 60);  // 1 s
  // A second notice has to replace the text and restart the delay. If the first delay kept
  // running, the text would vanish at 1.5 s, before the check at 1.8 s.
  m.OnShowNoticeText(CraftNoticeType::RequiredItemNotEnough);
  Step(48, 1.0 / 60);  // 1.8 s after the first, 0.8 s after the last
  EXPECT_TRUE(View()._noticeText->gameObject().activeSelf());
  EXPECT_EQ(View()._noticeText->GetParsedText(), "Not enough materials.");
  // Another 0.8 s makes 1.6 s since the last notice, just past the delay of 1.5 s.
  Step(48, 1.0 / 60);
  EXPECT_FALSE(View()._noticeText->gameObject().activeSelf());
}

TEST_F(CraftScreenTest, AtTheTopLevelTheLabelSaysMaxAndTheButtonIsOff) {
  // Level 3 is the top level of facility 1, so there is nothing left to level up to.
  SetFacility(3, 4);
  Open();
  // Searches for the marker within the label, so the wording around it is free to change.
  EXPECT_NE(View()._levelText->text.find("(MAX)"), std::string::npos);
  EXPECT_FALSE(View().LevelUpButton->IsActiveAndEnabled());
  EXPECT_TRUE(ScreenLooksRight("Craft-Max"));
}

TEST_F(CraftScreenTest, TheBackdropAndTheBoxSkeletonsAreTheFacilitysOwn) {
  Open();
  // Facility 1: wall 1, shelf 1.
  ASSERT_TRUE(View()._wallImage->sprite);
  EXPECT_EQ(View()._wallImage->sprite->name, "craft_wall_1");
  for (const auto& shelf : View()._shelfImages) EXPECT_EQ(shelf->sprite->name, "craft_shelf_1");
  const CraftBoxSpineHolder& holder = *View()._boxSpineHolder;
  EXPECT_EQ(View()._boxDic.at(0)->_boxSpine->skeletonDataAsset, holder.GetSpine(1));
  EXPECT_FALSE(View()._lockedBox->_boxSpine->gameObject().activeSelf());
  // Checks both ends of the valid range: ids 1 and 6 have a skeleton, while 0 and 7 just outside
  // it give an empty result.
  for (int32_t id : {1, 6}) EXPECT_TRUE(holder.GetSpine(id)) << id;
  for (int32_t id : {0, 7}) EXPECT_FALSE(holder.GetSpine(id)) << id;
  CraftFacilitySpineHolder facilities;
  // The holder for the facilities is filled alone here, with null passed in place of the second
  // one, and its range also ends at 6.
  FillCraftSpineHolders(&facilities, nullptr);
  EXPECT_TRUE(facilities.GetSpine(6));
  EXPECT_FALSE(facilities.GetSpine(7));
}

}  // namespace
}  // namespace Vantor::testing
