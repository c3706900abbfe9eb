/*
 * Walks through whole gacha journeys by tapping the real buttons, with a scripted server behind
 * them. One test goes from the navigation bar through a paid draw, its animation and results and
 * back; the other follows the tutorial, which must manage without the server. The fixture looks
 * screens up by their object path at each use, so a lookup is valid only while that scene is
 * loaded. Each step waits for the scene or for idle before the next tap.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/UiDriver.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/GlobalCanvas.h"
#include "framework/SceneName.h"
#include "framework/SceneSwitchButtonUi.h"
#include "framework/SceneSwitchUi.h"
#include "framework/TutorialLayer.h"
#include "gacha/GachaAnimationModel.h"
#include "gacha/GachaAnimationView.h"
#include "gacha/GachaConfirmPopups.h"
#include "gacha/GachaResultModel.h"
#include "gacha/GachaResultView.h"
#include "gacha/GachaTestSupport.h"
#include "gacha/GachaTopModel.h"
#include "gacha/GachaTopView.h"
#include "player/TutorialConstant.h"
#include "tutorial/TutorialGuideView.h"

namespace Vantor::testing {
namespace {

using engine::testing::UiDriver;

class GachaFlowTest : public GachaScreenFixture {
 protected:
  void SetUp() override {
    GachaScreenFixture::SetUp();
    // Marks the gacha guide as already seen, so it does not come up in front of the top screen.
    // The tutorial test empties the list again because it wants the guide.
    UserData::Instance().ShownAdditionalTutorialList = {AdditionalTutorial::Type::Gacha};
  }
  static GachaTopView& TopView() { return *UiDriver::Get("GachaTop/GachaTop").GetComponent<GachaTopView>(); }
  static GachaTopModel& TopModel() { return *UiDriver::Get("GachaTop/GachaTop").GetComponent<GachaTopModel>(); }
  static DrawGachaButtonUi& Single() { return *TopView().DetailUi->DrawGemNormalSingleGachaButtonUi; }
  void ReadTheGuide() {
    // The guide is looked up anew for each page. Ten taps are the limit, so a guide that never
    // closes fails at the wait below instead of looping forever.
    for (int i = 0; i < 10 && Stack().back() == SceneName::TutorialGuide; ++i) {
      auto& guide = *UiDriver::Get("TutorialGuide/TutorialGuide").GetComponent<TutorialGuideView>();
      ui.Tap(guide.ProceedButton->gameObject());
      ui.WaitIdle();
    }
    ui.WaitForScene(SceneName::GachaTop);
  }
};

// Draws from the second gacha on purpose: a selection that fell back to the first entry would show
// up both in the request and after the return.
TEST_F(GachaFlowTest, FromTheNavigationBarThroughADrawAndItsResultsBackToTheDrawnGacha) {
  Answer(ApiType::Gachas, R"({"events":[{"id":1,"gacha_point":30},{"id":2,"gacha_point":5}]})");
  Answer(ApiType::GachaDraw, SampleAnswer("GachaDraw"));
  SetGems(1000, 500);
  Loader().TransitionScene(SceneName::Home);
  ui.WaitForScene(SceneName::Home);
  ui.Tap(GlobalCanvas::CurrentSceneSwitchUi()->GachaTopButtonUi->Button->gameObject());
  WaitForTop(SceneName::GachaTop);
  EXPECT_EQ(RequestsTo(ApiType::Gachas), 1u);
  ASSERT_EQ(TopModel().GachaEventList().size(), 2u);

  std::vector<GachaTopBannerCell*> cells;
  // The scroller can hold inactive cells and cells for other entries. Index 1 is the second event,
  // id 2, and exactly one visible cell may carry it.
  for (GachaTopBannerCell* cell : UiDriver::FindAll<GachaTopBannerCell>(TopView()._bannerScroller->gameObject()))
    if (cell->gameObject().activeInHierarchy() && cell->dataIndex == 1) cells.push_back(cell);
  ASSERT_EQ(cells.size(), 1u);
  ui.Tap(cells[0]->_bannerButton->gameObject());
  ui.WaitIdle();
  ui.Tap(Single().DrawButton->gameObject());
  ui.WaitIdle();
  // The draw button only opens this confirmation; the request goes out after its OK button is
  // tapped.
  auto popups = PopupsOf<GachaUseTotalGemConfirmPopup>();
  ASSERT_EQ(popups.size(), 1u);
  ui.Tap(popups[0]->_okButton->gameObject());
  WaitForTop(SceneName::GachaAnimation);
  ASSERT_EQ(RequestsTo(ApiType::GachaDraw), 1u);
  // Compared as text, so the order of the keys and the absence of spaces are part of the
  // expectation. The id 2 shows that the tapped banner decided the gacha.
  EXPECT_EQ(server.Requests().back().body, R"({"gacha_id":2,"gacha_type":1})");

  auto& animation = *UiDriver::Get("GachaAnimation/GachaAnimation").GetComponent<GachaAnimationView>();
  ui.Tap(animation.SkipButton->gameObject());
  WaitForTop(SceneName::GachaResult);
  auto& result = *UiDriver::Get("GachaResult/GachaResult").GetComponent<GachaResultView>();
  ui.Tap(result.SkipButton->gameObject());
  ui.WaitIdle();
  // Skipping must bring the results to their finished state before they are closed.
  EXPECT_TRUE(result.HasFinished());
  ui.Tap(result.CloseButton->gameObject());
  WaitForTop(SceneName::GachaTop);
  EXPECT_EQ(RequestsTo(ApiType::Gachas), 2u) << "the list is fetched again";
  // The refetched list again starts with id 1, so 2 can only come from remembering the drawn
  // gacha.
  EXPECT_EQ(TopModel().SelectedGachaId(), 2);
  EXPECT_EQ(Stack(), std::vector<std::string>{SceneName::GachaTop});
}

TEST_F(GachaFlowTest, TheTutorialBindsTheSingleDrawAndDrawsTheDummyGachaWithoutACall) {
  // The tutorial state has to be in place before the transition, which acts on it. Progress then
  // moves from TransitionToGacha to BeforeGacha on the way in, and to AfterGacha once the draw is
  // made.
  UserData::Instance().TutorialData.IsTutorialCompleted = false;
  UserData::Instance().TutorialData.Progress = TutorialProgress::TransitionToGacha;
  UserData::Instance().ShownAdditionalTutorialList = {};
  // Asks for no particular gacha, yet the dummy one must end up selected.
  dynamic_cast<Model&>(*SceneLoader::CurrentSceneModel()).TransitionToGachaTopScene(std::nullopt);
  ui.WaitForScene(SceneName::TutorialGuide);
  EXPECT_EQ(UserData::Instance().TutorialData.Progress, TutorialProgress::BeforeGacha);
  ReadTheGuide();
  ASSERT_EQ(TopModel().SelectedGachaId(), TutorialConstant::DummyGachaId);
  // During this step the tutorial binds input to one button, and that has to be the very button
  // highlighted for the player.
  EXPECT_EQ(BlockMultiTouchButton::TutorialBoundButton(), Single().DrawButton.Get());
  EXPECT_TRUE(GlobalCanvas::Instance()->_tutorialLayer->_highlightRoot->gameObject().activeSelf());
  EXPECT_TRUE(ScreenLooksRight("GachaTopTutorial"));
  ui.Tap(Single().DrawButton->gameObject());
  // No confirmation appears in between: the tap leads straight to the animation.
  WaitForTop(SceneName::GachaAnimation);
  EXPECT_EQ(UserData::Instance().TutorialData.Progress, TutorialProgress::AfterGacha);
  EXPECT_FALSE(GlobalCanvas::Instance()->_tutorialLayer->_highlightRoot->gameObject().activeSelf());
  auto* animation = dynamic_cast<GachaAnimationModel*>(SceneLoader::CurrentSceneModel());
  ASSERT_NE(animation, nullptr);
  EXPECT_EQ(animation->GachaResult()->GachaId, TutorialConstant::DummyGachaId);
  EXPECT_EQ(animation->GachaResult()->DrawnGachaType, GachaType::TUTORIAL);
  // Counts every request of the test, so neither the gacha list nor the draw may have reached the
  // server.
  EXPECT_EQ(server.RequestCount(), 0u);
}

}  // namespace
}  // namespace Vantor::testing
