/*
 * Plays the craft tutorial on the screen by tapping the button the tutorial currently binds, and
 * checks that progress moves on while no request reaches the server. Progress lives in the
 * UserData singleton, so each test sets it before the craft screen opens, and that value decides
 * where the guidance starts. From there a step checks the bound button, taps or drags, waits for
 * idle and checks the new binding or progress. Where a guide scene opens on top, ReadTheGuide has
 * to close it before the craft screen can be used again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "craft/CraftView.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/RectTransform.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/CommonPopup.h"
#include "framework/GlobalCanvas.h"
#include "framework/SceneName.h"
#include "framework/SceneSwitchButtonUi.h"
#include "framework/SceneSwitchUi.h"
#include "items/ItemIconUi.h"
#include "menu/MenuTestSupport.h"
#include "network/ServerTime.h"
#include "player/TutorialConstant.h"
#include "player/UserData.h"
#include "tutorial/TutorialGuideView.h"

namespace Vantor::testing {
namespace {

namespace Res = Network::ApiResponseSchema;
using engine::testing::UiDriver;

constexpr int64_t T = 1'767'225'600;

// The workshop's tutorial steps pressed through on the screen, without the server.
class CraftTutorialTest : public MenuScreenTest {
 protected:
  void SetUp() override {
    MenuScreenTest::SetUp();
    ServerTime::Instance().SetServerTime(T);
    UserData& user = UserData::Instance();
    user.TutorialData.IsTutorialCompleted = false;
    user.ItemData.SetCount(1104, 9);
    user.CraftFacilityRecentRecipeDic.clear();
    Res::Definition::FacilityQueue q;
    q.id = 1;
    q.level = 1;
    q.unlocked_count = 2;
    // An empty queue leaves both unlocked frames free, so the recipe dropped in the drag test
    // lands in frame 0.
    q.product_queue = std::vector<Res::Definition::CraftProduct>{};
    user.CraftData.UpdateFromServer(std::vector{q});
  }
  static TutorialProgress& Progress() { return UserData::Instance().TutorialData.Progress; }
  static CraftView& View() { return *UiDriver::Get("Craft/Craft").GetComponent<CraftView>(); }
  static BlockMultiTouchButton* Bound() { return BlockMultiTouchButton::TutorialBoundButton(); }
  CraftModel& Open() {
    return OpenChildScreen<CraftModel>(SceneName::Craft, [](CraftModel& model) { model.FacilityId = 1; });
  }
  // Taps the proceed button until the guide is no longer on top of the scene stack. The stack is
  // checked before each tap because the guide reference belongs to that scene and must not be used
  // once it closes. The limit of 20 taps makes a guide that never ends fail at the wait below
  // instead of looping forever.
  void ReadTheGuide() {
    ui.WaitForScene(SceneName::TutorialGuide);
    auto& guide = *UiDriver::Get("TutorialGuide/TutorialGuide").GetComponent<TutorialGuideView>();
    for (int i = 0; i < 20 && Stack().back() == SceneName::TutorialGuide; ++i) {
      ui.Tap(guide.ProceedButton->gameObject());
      ui.WaitIdle();
    }
    ui.WaitForScene(SceneName::Craft);
    ui.WaitIdle();
  }
  // Finds the cell by row number, since the recipe list and the view's cells share one order: a
  // recipe at row 2 is shown by _cells.at(2). A missing recipe or cell throws, which fails the
  // test at once.
  static CraftRecipeCell& GuidedCell(const CraftModel& m) {
    const auto& list = m.RecipeStatusList();
    for (size_t i = 0; i < list.size(); ++i)
      if (list[i].RecipeId == TutorialConstant::GuidedCraftRecipeId) return *View()._cells.at(i);
    throw std::runtime_error("the guided recipe is not listed");
  }
  // Takes a pointer to member so that one helper can read different buttons of the bar; a missing
  // bar or button gives null.
  static BlockMultiTouchButton* BarButton(engine::Ref<SceneSwitchButtonUi> SceneSwitchUi::*button) {
    SceneSwitchUi* bar = GlobalCanvas::GetSceneSwitchUi().GetComponent<SceneSwitchUi>();
    return bar && (bar->*button) ? (bar->*button)->Button.Get() : nullptr;
  }
};

TEST_F(CraftTutorialTest, TheFirstVisitGuidesThroughTheModeButtonAndTheRecipeDetail) {
  Progress() = TutorialProgress::FirstCraftTransition;
  Loader().TransitionScene(
      SceneName::Craft,
      [](Model& model) {
        // The callback receives the base Model, so the cast picks out the craft model before the
        // facility is set.
        if (auto* craft = dynamic_cast<CraftModel*>(&model)) craft->FacilityId = 1;
      },
      engine::LoadSceneMode::Additive);
  ui.WaitForScene(SceneName::TutorialGuide);
  EXPECT_EQ(Progress(), TutorialProgress::EnterFirstCraft);
  ReadTheGuide();
  ASSERT_EQ(Bound(), View().ModeButton.Get());
  EXPECT_TRUE(ScreenLooksRight("Craft-Tutorial-Mode"));

  ui.Tap(View().ModeButton->gameObject());
  ui.WaitIdle();
  CraftModel& m = *dynamic_cast<CraftModel*>(SceneLoader::CurrentSceneModel());
  EXPECT_EQ(m.Mode, CraftMode::RecipeDetail);
  ASSERT_EQ(Bound(), GuidedCell(m)._iconUi->Button.Get());
  EXPECT_FALSE(View()._guideText->activeSelf());  // no drag in this step

  ui.Tap(GuidedCell(m)._iconUi->gameObject());
  ui.WaitIdle();
  EXPECT_EQ(Progress(), TutorialProgress::GuideRecipeDetail);
  ReadTheGuide();
  EXPECT_EQ(Progress(), TutorialProgress::CloseRecipeDetail);
  auto popups = UiDriver::FindAll<CraftRecipeDetailPopup>();
  // Stops the test unless there is exactly one popup, which keeps popups[0] valid below.
  ASSERT_EQ(popups.size(), 1u);
  ASSERT_EQ(Bound(), popups[0]->_closeButton.Get());

  ui.Tap(popups[0]->_closeButton->gameObject());
  ui.WaitIdle();
  EXPECT_EQ(Progress(), TutorialProgress::BeginExploration);
  ReadTheGuide();
  EXPECT_EQ(Bound(), BarButton(&SceneSwitchUi::ExplorationButtonUi));
  EXPECT_TRUE(server.Requests().empty());
}

TEST_F(CraftTutorialTest, ADropFillsTheDummyFrameAndAnyBoxAsksFortyWithNothingSent) {
  // Starts at the drag step, without the mode button and the detail popup of the first visit.
  Progress() = TutorialProgress::RetryCraft;
  CraftModel& m = Open();
  ASSERT_EQ(Bound(), GuidedCell(m)._iconUi->Button.Get());
  EXPECT_TRUE(View()._guideText->activeSelf());
  EXPECT_TRUE(ScreenLooksRight("Craft-Tutorial-Drag"));

  const engine::Vector2 from = GuidedCell(m)._iconUi->transform().WorldRect().center();
  const engine::Vector2 to = View()._boxRoot->transform().WorldRect().center();
  ui.Drag(from, to, 10);
  ui.WaitIdle();
  EXPECT_FALSE(View()._guideText->activeSelf());
  const UserCraftFacilityData& facility = *UserData::Instance().CraftData.GetFacilityData(1);
  ASSERT_TRUE(facility.GetProductByFrameNumber(0));
  EXPECT_EQ(facility.GetProductByFrameNumber(0)->CraftRecipeId, TutorialConstant::GuidedCraftRecipeId);
  // The drop puts a product into frame 0 of the player's data but logs no command for it, so there
  // is nothing to send later.
  EXPECT_TRUE(m.PushedCommandList().empty());
  EXPECT_EQ(Progress(), TutorialProgress::BeginCraft);
  ReadTheGuide();
  ASSERT_EQ(Bound(), View()._boxDic.begin()->second->_button.Get());

  ui.Tap(View()._boxDic.begin()->second->gameObject());
  ui.WaitIdle();
  ASSERT_EQ(Popups().size(), 1u);
  EXPECT_EQ(Shown().back().body, "Use 40 gems to finish at once?");
  ASSERT_EQ(Bound(), Popups().back()->_okButton.Get());
  ui.Tap(Popups().back()->_okButton->gameObject());
  ui.WaitIdle();
  EXPECT_EQ(Progress(), TutorialProgress::FinishCraft);
  ReadTheGuide();
  EXPECT_EQ(Bound(), BarButton(&SceneSwitchUi::BattleTopButtonUi));
  EXPECT_TRUE(server.Requests().empty());
}

}  // namespace
}  // namespace Vantor::testing
