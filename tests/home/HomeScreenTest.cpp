/*
 * Taps through the home screen itself: its buttons, the field with its facilities, the navigation
 * bar and the banner carousel. A test prepares the server's answers or the master data tables
 * first, because the home takes them up as it opens, and then taps, lets the screen settle and
 * reads the view, the scene stack and the server's request counts. Opening a child keeps the home
 * beneath it, while a move to a screen such as the shop replaces it, so the home must be opened
 * again before its next button can be tapped. The last two tests run in the tutorial's home, where
 * the banners come from the installed tables without a server answer.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "assets/BundleTestSupport.h"
#include "bastion/BastionModel.h"
#include "craft/CraftModel.h"
#include "data/MasterDataTestTables.h"
#include "engine/ui/RecyclingScroller.h"
#include "framework/SceneSwitchButtonUi.h"
#include "framework/SceneSwitchUi.h"
#include "framework/ToggleableObject.h"
#include "gacha/GachaTopModel.h"
#include "home/HomeTestSupport.h"
#include "missions/MissionModel.h"
#include "network/ServerTime.h"
#include "rewards/GiftTrayModel.h"
#include "util/SpineExtension.h"

namespace Vantor::testing {
namespace {

using engine::testing::UiDriver;

class HomeScreenTest : public HomeScreenFixture {
 protected:
  // Looked up from the current view at each call, since reopening the home brings a new view; a
  // reference kept from the earlier one would not follow.
  static HomeBannerUi& Banners() { return *View().BannerUi; }
  // The position of the lit page mark; -1 when none is lit.
  static int LitMark() {
    const auto& marks = Banners().BannerIndexMarkList();
    // Goes through the marks in page order and passes over empty entries, so the result can be
    // compared with a data index directly.
    for (size_t i = 0; i < marks.size(); ++i)
      if (marks[i] && marks[i]->_onImage->activeSelf()) return static_cast<int>(i);
    return -1;
  }
  // Runs a fixed number of frames before waiting for idle. It serves to let a page turn finish,
  // and to give an unwanted screen time to open before a test states that nothing happened.
  void Settle() {
    Step(40);
    ui.WaitIdle();
  }
  static std::string Animation(const engine::Ref<engine::SkeletonGraphic>& spine) {
    return SpineExtension::GetCurrentAnimName(*spine);
  }
};

TEST_F(HomeScreenTest, TheButtonsOpenTheirScreensWithTheServersAnswers) {
  AnswerHome();
  OpenHome();
  EXPECT_EQ(View()._playerBastionLevelText->text, "005");
  EXPECT_TRUE(View()._giftTrayBadge->gameObject().activeSelf());
  EXPECT_EQ(View()._giftTrayBadge->_count->text, "2");
  EXPECT_TRUE(ScreenLooksRight("Home"));
  // The same home at two more sizes, to catch a layout that fits the default one alone.
  EXPECT_TRUE(ScreenLooksRight("Home_1440x2560", 1440, 2560));
  EXPECT_TRUE(ScreenLooksRight("Home_720x1280", 720, 1280));

  ui.Tap(View().AddMissionSceneButton->gameObject());
  AwaitScene(SceneName::Mission);
  // The daily missions end at 1767312000, 72000 s after the Home answer's time.
  EXPECT_NEAR(Top<MissionModel>().DailyMissionRemainSec(), 72000, 5);
  EXPECT_FALSE(Top<MissionModel>().DisplayedMissionList().empty());
  // Under a child both the controls and the button that toggles them are hidden, so the toggle
  // cannot bring the controls back over the child.
  EXPECT_FALSE(View()._mainUiRoot->activeSelf());
  EXPECT_FALSE(View()._toggleMainUiRootVisibilityButton->gameObject().activeSelf());
  EXPECT_TRUE(ScreenLooksRight("Home-Mission"));
  CloseTop();
  EXPECT_TRUE(View()._mainUiRoot->activeSelf());

  ui.Tap(View().AddGiftTraySceneButton->gameObject());
  AwaitScene(SceneName::GiftTray);
  // The list comes from the tray's own call and the badge from the player's gift count, so one
  // gift here and a 2 on the badge do not contradict each other.
  ASSERT_EQ(Top<GiftTrayModel>().GiftList().size(), 1u);
  EXPECT_EQ(Top<GiftTrayModel>().GiftList().front().GiftId, 502);
  EXPECT_TRUE(ScreenLooksRight("Home-GiftTray"));
  CloseTop();

  // Both buttons lead to the same screen. Their pointers are taken once before the loop, which
  // works because the home stays on the stack under the bastion screen.
  for (BlockMultiTouchButton* button : {View().BastionLevelButton.Get(), View().FieldUi->AddBastionSceneButton.Get()}) {
    ui.Tap(button->gameObject());
    AwaitScene(SceneName::Bastion);
    EXPECT_EQ(Top<BastionModel>().UnreceivedRequiredMissionIdList, std::vector<int32_t>{1003});
    EXPECT_TRUE(ScreenLooksRight("Bastion"));
    CloseTop();
  }
  // One request for each of the two openings: the second does not reuse the first one's answer.
  EXPECT_EQ(RequestsTo(ApiType::BastionUnreceivedMissions), 2u);

  // Facility 1 is the player's; facility 2 is not, and its button opens nothing.
  ui.Tap(View().FieldUi->Facility2->gameObject());
  // Facility 2 has to be given the time a screen needs to open, or the unchanged stack would say
  // nothing.
  Settle();
  EXPECT_EQ(Stack(), std::vector<std::string>{SceneName::Home});
  ui.Tap(View().FieldUi->Facility1->gameObject());
  AwaitScene(SceneName::Craft);
  EXPECT_EQ(Top<CraftModel>().FacilityId, 1);
  EXPECT_TRUE(ScreenLooksRight("Craft"));
  CloseTop();

  ui.Tap(View().AddNoticeWebViewSceneButton->gameObject());
  AwaitScene(SceneName::WebView);
  CloseTop();

  // "ShopTop" is built elsewhere: a stand-in of its name shows the home asks for it alone.
  RegisterScreen(SceneName::ShopTop);
  ui.Tap(View().TransitionToShopTopSceneButton->gameObject());
  AwaitScene(SceneName::ShopTop);
  EXPECT_EQ(Stack(), std::vector<std::string>{SceneName::ShopTop});
  // The shop took the home's place on the stack, so a new home is needed for the next button.
  OpenHome();
  ui.Tap(View().TransitionToExchangeShopTopSceneButton->gameObject());
  AwaitScene(SceneName::ExchangeShopTop);
  EXPECT_EQ(Stack(), std::vector<std::string>{SceneName::ExchangeShopTop});
  EXPECT_TRUE(ScreenLooksRight("ExchangeShopTop"));
}

TEST_F(HomeScreenTest, AFailedChildCallShowsTheFailurePopupAndOpensNothing) {
  AnswerHome();
  // Replaces the tray's route alone; the home still opens normally and the failure belongs to the
  // child's call.
  server.Route("GET", PathOf(ApiType::Tray), Json(500, SampleAnswer("Error")));
  OpenHome();
  ui.Tap(View().AddGiftTraySceneButton->gameObject());
  ASSERT_TRUE(StepUntilReal([] { return PopupTitles().size() == 1; }));
  Settle();
  ui.Tap(UiDriver::FindAll<CommonPopup>().front()->_okButton->gameObject());
  Settle();
  EXPECT_EQ(Stack(), std::vector<std::string>{SceneName::Home});
  // OK just closes this popup. That differs from the home's own failed call, where OK sends the
  // request again.
  EXPECT_EQ(RequestsTo(ApiType::Tray), 1u) << "no resend";
  EXPECT_TRUE(View()._mainUiRoot->activeSelf());
}

TEST_F(HomeScreenTest, TheToggleShowsTheBareFieldAndTheNavigationBarLeadsOn) {
  AnswerHome();
  OpenHome();
  ui.Tap(View()._toggleMainUiRootVisibilityButton->gameObject());
  EXPECT_FALSE(View()._mainUiRoot->activeSelf());
  EXPECT_TRUE(ScreenLooksRight("HomeBareField"));
  // The toggle button stays up while the controls are hidden; it is the way back to them.
  ui.Tap(View()._toggleMainUiRootVisibilityButton->gameObject());
  EXPECT_TRUE(View()._mainUiRoot->activeSelf());

  ui.Tap(GlobalCanvas::CurrentSceneSwitchUi()->GachaTopButtonUi->gameObject());
  AwaitScene(SceneName::GachaTop);
  EXPECT_EQ(RequestsTo(ApiType::Gachas), 1u);
  Loader().TransitionScene(SceneName::Home);
  AwaitScene(SceneName::Home);
  ui.Tap(GlobalCanvas::CurrentSceneSwitchUi()->BattleTopButtonUi->gameObject());
  AwaitScene(SceneName::BattleTop);
}

TEST_F(HomeScreenTest, TheFieldShowsBuiltFacilitiesTheirPhaseAndTheCompletedMarkOnceTheProductIsDone) {
  home.now = 1767240000;
  home.read_scenarios = std::vector<int32_t>{1, 2, 3};
  // A reference into `home`, so the queue below becomes part of the answer. It has to be set
  // before AnswerHome.
  auto& facility = home.available_facilities->front();
  facility.product_queue = std::vector<Res::Definition::CraftProduct>{
      {.craft_id = 30, .frame_number = 1, .order = 1, .pushed_at = home.now - 100, .finished_at = home.now + 60}};
  AnswerHome();
  OpenHome();
  const HomeFieldUi& field = *View().FieldUi;
  // Facility 1 changes with scenario 3, which is read; it is crafting.
  EXPECT_EQ(Animation(field.Facility1->_spine), "phase2_on");
  EXPECT_TRUE(field.Facility1->_nameText->activeSelf());
  EXPECT_FALSE(field.Facility1->_craftCompletedMark->activeSelf()) << "still crafting";
  // Neither facility is in the answer, so both show the building site and hide their name.
  for (const auto* other : {&field.Facility2, &field.Facility6}) {
    EXPECT_EQ(Animation((*other)->_spine), "under_construction");
    EXPECT_FALSE((*other)->_nameText->activeSelf());
  }
  // The map background changes at scenario 2 of [2, 4]; the bastion by the general table.
  EXPECT_EQ(Animation(field._background1Spine), "phase2");
  EXPECT_TRUE(field._background1Spine->gameObject().activeSelf());
  // The list holds what the player has and not every facility on the field, hence one entry beside
  // three facilities checked above.
  EXPECT_EQ(Home().FacilityStatusList().size(), 1u);
  EXPECT_EQ(Home().FacilityStatusList().front(), (HomeFacilityStatus{1, 2, true}));

  // The frames' clock moved on a little while the answer came; a minute is far ahead of it.
  Step(10, 1.0);
  // Ten seconds into a product with sixty left, so the mark has to stay off.
  EXPECT_FALSE(field.Facility1->_craftCompletedMark->activeSelf()) << "before it is done";
  // Sixty more make about seventy seconds, past the product's end. The forty short frames after
  // them let the periodic refresh notice it.
  Step(60, 1.0);
  Step(40);
  EXPECT_TRUE(field.Facility1->_craftCompletedMark->activeSelf()) << "the half-second refresh shows it";
  EXPECT_TRUE(ScreenLooksRight("HomeCraftDone"));
}

TEST_F(HomeScreenTest, BannersTurnPageByPageAndLeadWhereTheirRowSays) {
  for (int id = 1; id <= 5; ++id) {
    // The names are in id order, so id 1 installs "home_banner_lantern_festival" and id 5
    // "home_banner_news". They have to be in place before the home opens.
    static const char* names[] = {"lantern_festival", "starlight_gacha", "gem_sale", "explore_the_wilds", "news"};
    InstallSample(std::string("home_banner_") + names[id - 1]);
  }
  AnswerHome();
  RegisterScreen(SceneName::ShopTop);
  OpenHome();
  std::vector<int32_t> ids;
  for (const auto& cell : Home().BannerCellDataList()) ids.push_back(cell.HomeBannerSettingId);
  EXPECT_EQ(ids, (std::vector<int32_t>{1, 2, 3, 4, 5})) << "larger priority first";
  EXPECT_EQ(Banners().BannerIndexMarkList().size(), 5u);
  EXPECT_EQ(LitMark(), 0);
  EXPECT_TRUE(Banners()._showPrevButton->gameObject().activeSelf());
  EXPECT_TRUE(ScreenLooksRight("HomeBanners"));

  ui.Tap(Banners()._showNextButton->gameObject());
  Settle();
  EXPECT_EQ(LitMark(), 1);
  // The first tap goes back from page 1 to 0; the second, from 0, is the one that wraps to the
  // last of five, index 4.
  ui.Tap(Banners()._showPrevButton->gameObject());
  Settle();
  ui.Tap(Banners()._showPrevButton->gameObject());
  Settle();
  EXPECT_EQ(LitMark(), 4) << "before the first comes the last";
  EXPECT_EQ(Banners().CurrentDataIndex(), 4);

  // A slow drag of a third of a page springs back; a quick one goes on to the next page.
  engine::GameObject& list = Banners()._bannerScroller->gameObject();
  const engine::Vector2 centre = UiDriver::CenterOf(list);
  const float page = Banners().CellViewSize();
  const engine::Vector2 third = {centre.x - page / 3, centre.y};
  ui.Down(0, centre);
  // Four moves of a twelfth of a page add up to a third. The two moves after them repeat the last
  // position, so the finger is at rest when it lifts.
  for (int i = 1; i <= 4; ++i) ui.Move(0, {centre.x - page / 12 * static_cast<float>(i), centre.y});
  ui.Move(0, third);
  ui.Move(0, third);
  ui.Up(0);
  Settle();
  EXPECT_EQ(LitMark(), 4) << "a drag that stood still before it ended springs back";
  // A quarter page is less than the third that sprang back, so it is the motion at the end and not
  // the distance that turns the page. From index 4 the next page is 0.
  ui.Drag(centre, {centre.x - page / 4, centre.y}, 6);
  Settle();
  EXPECT_EQ(LitMark(), 0) << "a drag to the left that ends moving goes on to the next page";
  // One page step is the cell's width plus the spacing. A remainder near 0 means the list rests on
  // a whole page.
  EXPECT_NEAR(std::fmod(Banners()._bannerScroller->ScrollPosition(), page + Banners()._bannerScroller->spacing), 0, 1)
      << "it snaps to a page";

  struct Case {
    int index;
    std::string scene;
  };
  for (const Case& c : {Case{0, SceneName::BattleTop}, Case{1, SceneName::GachaTop}, Case{2, SceneName::ShopTop},
                        Case{3, SceneName::Exploration}, Case{4, SceneName::WebView}}) {
    SCOPED_TRACE(c.scene);
    // The first case starts on the home that is already open; the later ones stand on the scene
    // the previous banner led to.
    if (Stack().back() != SceneName::Home) OpenHome();
    Banners().MoveToDataIndex(c.index, engine::LoopJumpDirection::Closest);
    Settle();
    // The tap acts on the banner being shown, so a wrong page must stop the test here instead of
    // turning up as a wrong scene.
    ASSERT_EQ(Banners().CurrentDataIndex(), c.index);
    ui.Tap(Banners()._bannerScroller->gameObject());
    AwaitScene(c.scene);
  }
  EXPECT_EQ(RequestsTo(ApiType::Gachas), 1u);
  EXPECT_EQ(RequestsTo(ApiType::Explorations), 1u);
}

TEST_F(HomeScreenTest, TwoBannersShowTwoMarksTheShownOneLitAndTurnRoundBothWays) {
  HomeBannerSettingData first, second;
  // Equal priorities leave the order to the table, so `first` is page 0.
  first.id = 1, first.priority_order = 1, first.transition_target = 1;
  second.id = 2, second.priority_order = 1, second.transition_target = 2;
  // With the tutorial unfinished the home makes no server call, so this test needs no AnswerHome.
  UserData::Instance().TutorialData.IsTutorialCompleted = false;
  UserData::Instance().TutorialData.Progress = TutorialProgress::MemberSelected;
  // Installed before the transition, because the home builds its banner list from the tables when
  // it opens.
  TestTables().With<HomeBannerSettingData>({first, second}).Install();
  Loader().TransitionScene(SceneName::Home);
  AwaitScene(SceneName::Home);
  Settle();
  ASSERT_EQ(Banners().BannerIndexMarkList().size(), 2u);
  EXPECT_TRUE(Banners()._bannerScroller->loop);
  EXPECT_EQ(LitMark(), 0);
  ui.Tap(Banners()._showPrevButton->gameObject());
  Settle();
  EXPECT_EQ(LitMark(), 1) << "before the first comes the last";
  ui.Tap(Banners()._showNextButton->gameObject());
  Settle();
  EXPECT_EQ(LitMark(), 0);
  // Next from 0 leads to 1 and next again back to 0. With two banners both arrows reach the same
  // page, so the wrap is checked in each direction.
  ui.Tap(Banners()._showNextButton->gameObject());
  Settle();
  ui.Tap(Banners()._showNextButton->gameObject());
  Settle();
  EXPECT_EQ(LitMark(), 0) << "after the last comes the first";
  // A drag to the right that ends moving goes back a page, and rests on it.
  const engine::Vector2 centre = UiDriver::CenterOf(Banners()._bannerScroller->gameObject());
  // The mark stood at 0, so going back a page wraps round to 1.
  ui.Drag(centre, {centre.x + Banners().CellViewSize() / 4, centre.y}, 6);
  Settle();
  EXPECT_EQ(LitMark(), 1);
  const float period = Banners().CellViewSize() + Banners()._bannerScroller->spacing;
  EXPECT_NEAR(std::fmod(Banners()._bannerScroller->ScrollPosition(), period), 0, 1) << "it snaps to a page";
}

// The carousel by the number of banners in their period, in the tutorial's home, which asks the
// server nothing.
TEST_F(HomeScreenTest, NoBannerHidesTheCarouselAndOneHasNoArrowsMarksOrLooping) {
  UserData::Instance().TutorialData.IsTutorialCompleted = false;
  UserData::Instance().TutorialData.Progress = TutorialProgress::MemberSelected;
  // The periods below are set around the server clock's present time, so the cases hold whenever
  // the test runs.
  const int64_t now = ServerTime::Instance().ServerUnixTime();
  auto banner = [](int32_t id, int32_t target, int64_t start, int64_t end) {
    HomeBannerSettingData row;
    row.id = id;
    row.transition_target = target;
    row.started_at = static_cast<int32_t>(start);
    row.finished_at = static_cast<int32_t>(end);
    return row;
  };
  struct Case {
    std::vector<HomeBannerSettingData> rows;
    size_t shown;
  };
  // In the first case one banner starts in 100 seconds and the other ended 100 seconds ago, so
  // none is left. In the second, id 3 has no end and id 4 has not started, so one is left.
  const Case cases[] = {
      {{banner(1, 1, now + 100, 0), banner(2, 1, 0, now - 100)}, 0},
      {{banner(3, 9, 0, 0), banner(4, 1, now + 100, 0)}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    TestTables().With(c.rows).Install();
    // Opens the home anew for each case, so that it reads the tables just installed.
    Loader().TransitionScene(SceneName::Home);
    AwaitScene(SceneName::Home);
    Settle();
    EXPECT_EQ(Home().BannerCellDataList().size(), c.shown);
    HomeBannerUi& banners = Banners();
    EXPECT_EQ(banners.gameObject().activeSelf(), c.shown > 0);
    // Holds for both cases: a single banner has no other page to mark.
    EXPECT_TRUE(banners.BannerIndexMarkList().empty());
    if (c.shown == 0) {
      EXPECT_FALSE(banners.CurrentBannerIndex().has_value()) << "no page computed";
      EXPECT_TRUE(ScreenLooksRight("HomeNoBanner"));
      // The carousel is hidden, so there are no arrows to check and nothing to tap.
      continue;
    }
    EXPECT_FALSE(banners._showPrevButton->gameObject().activeSelf());
    EXPECT_FALSE(banners._showNextButton->gameObject().activeSelf());
    EXPECT_FALSE(banners._bannerScroller->loop);
    // Its target is none the home knows: a tap leads nowhere.
    ui.Tap(banners._bannerScroller->gameObject());
    Settle();
    EXPECT_EQ(Stack(), std::vector<std::string>{SceneName::Home});
  }
  // Counts over both cases, the tap on the banner included.
  EXPECT_EQ(server.RequestCount(), 0u);
}

}  // namespace
}  // namespace Vantor::testing
