#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "craft/CraftView.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/SceneName.h"
#include "items/ItemIconUi.h"
#include "menu/MenuTestSupport.h"
#include "network/ServerTime.h"
#include "player/UserData.h"

namespace Vantor::testing {
namespace {

namespace Res = Network::ApiResponseSchema;
using engine::testing::UiDriver;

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
    user.CraftFacilityRecentRecipeDic.clear();
    SetFacility(1, 3);
  }
  static void SetFacility(int32_t level, int32_t unlocked, std::vector<Res::Definition::CraftProduct> queue = {}) {
    Res::Definition::FacilityQueue q;
    q.id = 1;
    q.level = level;
    q.unlocked_count = unlocked;
    q.product_queue = std::move(queue);
    UserData::Instance().CraftData.UpdateFromServer(std::vector{q});
  }
  CraftModel& Open() {
    return OpenChildScreen<CraftModel>(SceneName::Craft, [](CraftModel& model) { model.FacilityId = 1; });
  }
  static CraftView& View() { return *UiDriver::Get("Craft/Craft").GetComponent<CraftView>(); }
  static engine::Vector2 Center(const engine::Component& c) { return c.transform().WorldRect().center(); }
  static engine::Vector2 CellAt(int index) { return Center(*View()._cells.at(static_cast<size_t>(index))->_iconUi); }
};

TEST_F(CraftScreenTest, ThreeFramesAndFourEntriesShowALockedFourthBox) {
  Open();
  EXPECT_EQ(View()._boxDic.size(), 3u);
  ASSERT_TRUE(View()._lockedBox);
  EXPECT_EQ(View()._lockedBox->_unlockLevelText->GetParsedText(), "Opens at facility level 4");
  EXPECT_TRUE(ScreenLooksRight("Craft"));
  EXPECT_TRUE(ScreenLooksRight("Craft-Wide", 1440, 2560));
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
  EXPECT_FALSE(View()._detailHint->activeSelf());
  EXPECT_TRUE(ScreenLooksRight("Craft-Queued"));
  m.ClearCommandList();
}

TEST_F(CraftScreenTest, InDetailModeAPressOpensTheDetailAndDragsNothing) {
  CraftModel& m = Open();
  ui.Tap(View().ModeButton->gameObject());
  ui.WaitIdle();
  EXPECT_EQ(m.Mode, CraftMode::RecipeDetail);
  EXPECT_TRUE(View()._cells[0]->_infoImage->activeSelf());
  const engine::Vector2 boxes = Center(*View()._boxRoot->GetComponent<engine::RectTransform>());
  ui.Drag(CellAt(0), boxes, 10);
  ui.WaitIdle();
  EXPECT_TRUE(m.PushedCommandList().empty());
  EXPECT_FALSE(Popups().empty());
  EXPECT_TRUE(ScreenLooksRight("Craft-Detail"));
}

TEST_F(CraftScreenTest, TheRecentlyTabPutsTheLastPushedFirstAndLeavesOutUnknownOrForeignIds) {
  UserData& user = UserData::Instance();
  // 999 is in no table; 41 belongs to another facility.
  (void)user.SaveRecentRecipe(1, 999);
  (void)user.SaveRecentRecipe(1, 41);
  (void)user.SaveRecentRecipe(1, 31);
  (void)user.SaveRecentRecipe(1, 32);
  CraftModel& m = Open();
  std::vector<int32_t> ids;
  for (const auto& s : m.RecipeStatusList()) ids.push_back(s.RecipeId);
  EXPECT_EQ(ids, (std::vector<int32_t>{32, 31, 30, 33}));
  EXPECT_EQ(View()._cells.size(), 4u);
  // Another tab, then the shown tab again.
  ui.Tap(View().MaterialTab->gameObject());
  ui.WaitIdle();
  EXPECT_EQ(m.CurrentTabCategory, CraftRecipeTabCategory::Material);
}

TEST_F(CraftScreenTest, BoxesShowCraftingWaitingEmptyThenFinished) {
  SetFacility(1, 4,
              {{.craft_id = 31, .frame_number = 0, .order = 0, .pushed_at = int32_t(T - 900), .finished_at = int32_t(T - 100)},
               {.craft_id = 30, .frame_number = 2, .order = 0, .pushed_at = int32_t(T), .finished_at = int32_t(T + 300)},
               {.craft_id = 31, .frame_number = 3, .order = 1, .pushed_at = int32_t(T), .finished_at = int32_t(T + 420)}});
  CraftModel& m = Open();
  m.UpdateCraftBoxStatus(T);
  auto x = [](int32_t frame) { return View()._boxDic.at(frame)->transform().anchoredPosition.x; };
  EXPECT_LT(x(2), x(3));  // crafting, then waiting
  EXPECT_LT(x(3), x(1));  // then the empty box
  EXPECT_LT(x(1), x(0));  // the finished one last
  EXPECT_EQ(View()._boxDic.at(2)->_statusText->GetParsedText(), "00:05:00");
  EXPECT_EQ(View()._boxDic.at(3)->_statusText->GetParsedText(), "");
  EXPECT_EQ(View()._boxDic.at(0)->_statusText->GetParsedText(), "Done");
  EXPECT_TRUE(ScreenLooksRight("Craft-Boxes"));
}

TEST_F(CraftScreenTest, TheNoticeHidesOneAndAHalfSecondsAfterTheLast) {
  CraftModel& m = Open();
  m.OnShowNoticeText(CraftNoticeType::NoEmptyFrameExists);
  EXPECT_TRUE(View()._noticeText->gameObject().activeSelf());
  EXPECT_EQ(View()._noticeText->GetParsedText(), "The queue is full.");
  Step(60, 1.0 / 60);  // 1 s
  m.OnShowNoticeText(CraftNoticeType::RequiredItemNotEnough);
  Step(48, 1.0 / 60);  // 1.8 s after the first, 0.8 s after the last
  EXPECT_TRUE(View()._noticeText->gameObject().activeSelf());
  EXPECT_EQ(View()._noticeText->GetParsedText(), "Not enough materials.");
  Step(48, 1.0 / 60);
  EXPECT_FALSE(View()._noticeText->gameObject().activeSelf());
}

TEST_F(CraftScreenTest, AtTheTopLevelTheLabelSaysMaxAndTheButtonIsOff) {
  SetFacility(3, 4);
  Open();
  EXPECT_NE(View()._levelText->text.find("(MAX)"), std::string::npos);
  EXPECT_FALSE(View().LevelUpButton->IsActiveAndEnabled());
  EXPECT_TRUE(ScreenLooksRight("Craft-Max"));
}

}  // namespace
}  // namespace Vantor::testing
