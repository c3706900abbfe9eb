/*
 * Checks the header bar and the navigation bar across scene changes, with the clock, the player
 * data and the API answers set by the tests. The fixture starts from a fixed server time, a level
 * 3 player without stamina and plain scenes that carry the bars, so expected texts can be worked
 * out by hand. Tests then change the shared UserData, run frames and read the widgets' texts,
 * sizes and active flags. The bars refresh on a half-second timer, so the number of frames run
 * before a check is often part of what is tested.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ApiTestSupport.h"
#include "app/Scenes.h"
#include "data/MasterDataTestTables.h"
#include "engine/core/Input.h"
#include "engine/ui/RectTransform.h"
#include "framework/MinimalScene.h"
#include "framework/SceneName.h"
#include "framework/SceneSwitchButtonUi.h"
#include "framework/StaminaInfoUi.h"
#include "framework/TutorialLayer.h"
#include "network/ServerTime.h"
#include "player/UserData.h"
#include "util/Constant.h"

namespace Vantor::testing {
namespace {

// 2025-01-01 03:00:00 UTC: a present-day time, where a float steps by 128 s.
constexpr int64_t kNow = 1735700400;
constexpr int32_t kBastionLevel = 3;
constexpr int32_t kMaxStamina = 60;
// Widening the interval first makes the product a 64-bit one. The texts expected below correspond
// to 180 s a point, so 60 points take 10800 s.
constexpr int64_t kFullRecovery = int64_t{Constant::Stamina::RecoverIntervalSec} * kMaxStamina;

class BarsTest : public ApiScreenFixture {
 protected:
  BarsTest() : ApiScreenFixture({{"es_ok", "OK"}}) {}

  void SetUp() override {
    ApiScreenFixture::SetUp();
    // The app's scenes go in first, so that the plain registrations below take the place of those
    // with the same name. Exploration, GachaTop, StaminaRecover and IapShop are not registered
    // again here.
    RegisterScenes();
    // A plain "Home" with both bars: the bars are under test here, not the home's own calls.
    engine::SceneRegistry::Register(SceneName::Home, [](engine::Scene& scene) {
      BuildMinimalScene<TestModel>(scene, SceneName::Home, {.header = true, .navigation = true});
    });
    for (const char* name : {"CharaEnhanceSelect", "BattleTop", "Menu", "Plain"})
      RegisterScreen(name, {.headerAnchor = true, .navigationAnchor = true});
    RegisterScreen("Short", {.headerAnchor = true, .withBastionLevel = false});
    BastionLevelSettingData bastion;
    bastion.id = kBastionLevel;
    bastion.max_stamina = kMaxStamina;
    // The row's id equals the level given to the player below; it is the source of the 60 in every
    // stamina text.
    TestTables().With<BastionLevelSettingData>({bastion}).Install();
    UserData& user = UserData::Instance();
    // A non-empty account is a precondition for the header to update at all; one test empties it
    // to show that.
    user.UpdateUser("open-id", "password");
    user.SetBastionLevel(kBastionLevel);
    user.TutorialData.IsTutorialCompleted = true;
    user.ResourceData.UpdateGemFromServer({.free_amount = 40, .paid_amount = 2});
    ServerTime::Instance().SetServerTime(kNow);
    // Full recovery lies one whole recovery span ahead, so every test starts at "0/60".
    SetStamina(kNow + kFullRecovery, 0);
  }

  // The shown count follows from the time left until fullRecoveredTime. Once that time has passed,
  // updatedStamina matters only above the maximum: 0 shows as 60, 75 as 75.
  static void SetStamina(int64_t fullRecoveredTime, int32_t updatedStamina) {
    UserData::Instance().StaminaData.UpdateFromServer(fullRecoveredTime, updatedStamina);
  }
  static PlayerInfoUi& Header() { return *GlobalCanvas::CurrentPlayerInfoUi(); }
  static SceneSwitchUi& Navigation() { return *GlobalCanvas::CurrentSceneSwitchUi(); }
  static std::string StaminaText() { return Header()._currentStaminaText->text; }
  // The mask's width as a share of the whole image, so 0.5 is a half-filled gauge.
  static float GaugeFraction() { return Header()._staminaGaugeMask->size().x / Header()._staminaGaugeImage->size().x; }
  static std::string NextPointText() { return Header()._staminaInfoUi->_requiredTimeText->text; }
  void Tap(const engine::GameObject& object) {
    engine::testing::UiDriver driver([this] { Step(); });
    driver.Tap(object);
  }
  // Returns only when the scene is on top of the stack and the loader is idle, so callers can
  // check the bars at once. Additive mode keeps the scenes below it on the stack.
  void Open(const std::string& scene, engine::LoadSceneMode mode = engine::LoadSceneMode::Single) {
    Loader().TransitionScene(scene, {}, mode);
    WaitForScene(scene);
  }

  struct Look {
    bool on, off, enabled;
    engine::Color color;
  };
  static Look LookOf(const SceneSwitchButtonUi& button) {
    return {button._onRoot->activeSelf(), button._offRoot->activeSelf(), button.Button->enabled(),
            button.Button->targetGraphic->color};
  }
  // The order is the order on the bar from left to right. Tests use the positions as case numbers,
  // 0 for home to 5 for the menu, and the layout test walks them by their edges.
  static std::vector<SceneSwitchButtonUi*> Buttons() {
    SceneSwitchUi& bar = Navigation();
    return {bar.HomeButtonUi.Get(),        bar.CharaButtonUi.Get(),    bar.BattleTopButtonUi.Get(),
            bar.ExplorationButtonUi.Get(), bar.GachaTopButtonUi.Get(), bar.MenuButtonUi.Get()};
  }
  // The index of the one highlighted button, -1 for none; every button's look must agree.
  static int Highlighted() {
    // The checks in here are non-fatal on purpose of the return type: a fatal assertion needs a
    // function that returns void.
    int highlighted = -1;
    const auto buttons = Buttons();
    for (int i = 0; i < static_cast<int>(buttons.size()); ++i) {
      const Look look = LookOf(*buttons[i]);
      EXPECT_NE(look.on, look.off);
      EXPECT_EQ(look.enabled, !look.on);
      EXPECT_EQ(look.color, look.on ? Constant::Ui::HomeBarButtonOnColor : Constant::Ui::HomeBarButtonOffColor);
      if (look.on) {
        EXPECT_EQ(highlighted, -1) << "two buttons are highlighted";
        highlighted = i;
      }
    }
    return highlighted;
  }
};

TEST_F(BarsTest, TheHeaderShowsTheStaminaItsGaugeAndTheTimeToTheNextPoint) {
  struct Case {
    const char* name;
    int64_t fullRecoveredTime;
    int32_t updatedStamina;
    const char* shown;
    float fraction;
    const char* nextPoint;
  };
  const std::vector<Case> cases = {
      {"half way", kNow + kFullRecovery / 2 - 50, 0, "30/60", 0.5f, "02:10"},
      {"just started", kNow + kFullRecovery - 10, 0, "0/60", 0.0f, "02:50"},
      {"past the full recovery", kNow - 100, 0, "60/60", 1.0f, "--:--"},
      {"above the maximum", kNow - 100, 75, "75/60", 1.0f, "--:--"},
      {"before the recovery line", kNow + kFullRecovery + 500, 0, "0/60", 0.0f, "11:20"},
  };
  Open(SceneName::Home);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The clock is set back for each case and the header updated directly, without running frames,
    // because the expected times are exact to the second.
    ServerTime::Instance().SetServerTime(kNow);
    SetStamina(c.fullRecoveredTime, c.updatedStamina);
    Header().UpdateStaminaInfo();
    EXPECT_EQ(StaminaText(), c.shown);
    // Times go into the gauge as floats: at present-day times it moves in steps of 128 s.
    EXPECT_NEAR(GaugeFraction(), c.fraction, 128.0 / kFullRecovery);
    EXPECT_EQ(NextPointText(), c.nextPoint);
  }
}

TEST_F(BarsTest, TheHeaderRefreshesEveryHalfSecondOnlyWhileItIsActive) {
  Open(SceneName::Home);
  SetStamina(kNow - 100, 0);
  // The two checks bracket the half second: after 20 frames the old text still stands, after 31
  // the new one has to be there.
  Step(20);
  EXPECT_EQ(StaminaText(), "0/60");
  Step(11);
  EXPECT_EQ(StaminaText(), "60/60") << "refreshed within half a second";

  Header().gameObject().SetActive(false);
  SetStamina(kNow - 100, 99);
  Step(60);
  EXPECT_EQ(StaminaText(), "60/60") << "an inactive bar is not refreshed";
  Header().gameObject().SetActive(true);
  // Two frames are enough, so a reactivated bar does not begin a fresh half-second wait.
  Step(2);
  EXPECT_EQ(StaminaText(), "99/60") << "the refresh goes on where it left off";
}

TEST_F(BarsTest, TheHeaderShowsGemsAndTheLevelAndItsFrameFollowsTheScene) {
  Open(SceneName::Home);
  // Free and paid gems are shown as one sum: 40 + 2.
  EXPECT_EQ(Header()._gemCountText->text, "42");
  EXPECT_EQ(Header()._playerBastionLevelText->text, "3");
  EXPECT_TRUE(Header()._frameLong->activeSelf());
  EXPECT_FALSE(Header()._frameShort->activeSelf());
  Open("Short");
  EXPECT_FALSE(Header()._frameLong->activeSelf());
  EXPECT_TRUE(Header()._frameShort->activeSelf());
  EXPECT_FALSE(Header()._playerBastionRoot->activeSelf());
  // Going back to a scene with the level shows that the short frame and the hidden level are
  // undone again.
  Open(SceneName::Home);
  EXPECT_TRUE(Header()._frameLong->activeSelf());
  EXPECT_TRUE(Header()._playerBastionRoot->activeSelf());
}

TEST_F(BarsTest, BeforeAnAccountOrAHomeAnswerTheHeaderKeepsWhatItHeld) {
  Open(SceneName::Home);
  UserData::Instance().UpdateUser("", "");
  // These values would show as 2 gems and "99/60", so the old texts below prove that neither Init
  // nor the timed refresh took them over.
  UserData::Instance().ResourceData.UpdateGemFromServer({.free_amount = 1, .paid_amount = 1});
  SetStamina(kNow - 100, 99);
  Header().Init();
  Step(40);
  EXPECT_EQ(Header()._gemCountText->text, "42");
  EXPECT_EQ(StaminaText(), "0/60");
}

TEST_F(BarsTest, TheHeaderButtonsOpenTheStaminaRecoveryAndTheShop) {
  // Opening the shop makes this call, so its answer has to be in place before the tap.
  Answer(ApiType::Purchases, Json(200, R"({"birth_year":2000,"birth_month":4})"));
  Open(SceneName::Home);
  Tap(Header()._staminaRecoverButton->gameObject());
  WaitForScene(SceneName::StaminaRecover);
  EXPECT_EQ(Stack(), (std::vector<std::string>{"Home", "StaminaRecover"}));
  Current().UnloadScene();
  WaitForScene(SceneName::Home);

  Tap(Header()._iapShopButton->gameObject());
  WaitForScene(SceneName::IapShop);
  EXPECT_EQ(RequestsTo(ApiType::Purchases), 1u);
}

TEST_F(BarsTest, TheStaminaDetailsShowExactlyWhileTheButtonIsHeld) {
  Open(SceneName::Home);
  engine::GameObject& details = Header()._staminaInfoUi->gameObject();
  EXPECT_FALSE(details.activeSelf());
  const engine::Vector2 at = engine::testing::UiDriver::CenterOf(Header()._staminaInfoButton->gameObject());
  app().input().PointerDown(0, at);
  Step(30);
  EXPECT_TRUE(details.activeSelf());
  app().input().PointerUp(0, at);
  Step();
  EXPECT_FALSE(details.activeSelf());

  // A second finger on the held button neither closes nor keeps the details; the first does.
  for (int firstUp : {0, 1}) {
    SCOPED_TRACE(firstUp);
    app().input().PointerDown(0, at);
    Step();
    app().input().PointerDown(1, at);
    Step(10);
    EXPECT_TRUE(details.activeSelf());
    app().input().PointerUp(firstUp, at);
    Step();
    // The details belong to finger 0: when it lifts first they close although finger 1 is still
    // down, and when finger 1 lifts first they stay open.
    EXPECT_EQ(details.activeSelf(), firstUp == 1);
    app().input().PointerUp(1 - firstUp, at);
    Step();
    EXPECT_FALSE(details.activeSelf()) << "both fingers lifted";
    EXPECT_FALSE(Header()._staminaInfoButton->IsPressed());
  }
}

TEST_F(BarsTest, TheButtonOfTheCurrentScreenIsHighlightedOrangeAndNotPressableAlsoUnderAChild) {
  Open(SceneName::Home);
  EXPECT_EQ(Highlighted(), 0);
  Tap(Navigation().HomeButtonUi->gameObject());
  Step(5);
  EXPECT_FALSE(Loader().IsTransitioning()) << "the highlighted button cannot be pressed";

  Open("Plain", engine::LoadSceneMode::Additive);
  EXPECT_EQ(Stack(), (std::vector<std::string>{"Home", "Plain"}));
  EXPECT_EQ(Highlighted(), 0) << "a child scene leaves the highlight";

  struct Case {
    std::string scene;
    int highlighted;
  };
  // These scenes replace the whole stack, unlike the child above. "Plain" has no button of its
  // own, so opened this way it clears the highlight and gives -1.
  for (const Case& c : {Case{"CharaEnhanceSelect", 1}, Case{"BattleTop", 2}, Case{SceneName::Exploration, 3},
                        Case{SceneName::GachaTop, 4}, Case{"Menu", 5}, Case{"Plain", -1}}) {
    SCOPED_TRACE(c.scene);
    Open(c.scene);
    EXPECT_EQ(Highlighted(), c.highlighted);
  }
}

TEST_F(BarsTest, TheNavigationButtonsShareTheBarsWidthAtEveryScreenSize) {
  struct Size {
    int width, height;
  };
  for (Size size : {Size{1080, 1920}, Size{1440, 2560}, Size{2560, 1440}}) {
    SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
    // The size is set before the scene opens, so the bar has been laid out for it by the time it
    // is measured. At 1080 wide each of the six buttons gets 180.
    app().SetScreenSize(size.width, size.height);
    Open(SceneName::Home);
    const engine::Rect bar = Navigation().transform().WorldRect();
    EXPECT_NEAR(bar.width, size.width, 1);
    float left = bar.xMin();
    for (SceneSwitchButtonUi* button : Buttons()) {
      const engine::Rect rect = button->transform().WorldRect();
      EXPECT_NEAR(rect.xMin(), left, 1) << button->name();
      EXPECT_NEAR(rect.width, bar.width / 6, 1) << button->name();
      EXPECT_NEAR(rect.height, bar.height, 1) << button->name();
      // The next button is measured from this one's actual right edge, so a gap or an overlap
      // shows at the button where it occurs and rounding does not add up along the bar.
      left = rect.xMax();
    }
    Tap(Navigation().MenuButtonUi->gameObject());
    WaitForScene("Menu");
  }
}

TEST_F(BarsTest, TheNavigationButtonsLeadToTheirScreensTheDataScreensThroughTheirCalls) {
  Answer(ApiType::Explorations, Json(200, R"({"statuses":[]})"));
  Answer(ApiType::Gachas, Json(200, R"({"events":[]})"));
  struct Case {
    std::string scene;
    int button;
    std::optional<ApiType> call;
  };
  // "Plain" highlights no button, so every button can be pressed from the start. Each later case
  // taps a button other than the current screen's, which would ignore the tap.
  Open("Plain");
  for (const Case& c : {Case{"CharaEnhanceSelect", 1, {}}, Case{"BattleTop", 2, {}}, Case{"Menu", 5, {}},
                        Case{SceneName::Exploration, 3, ApiType::Explorations},
                        Case{SceneName::GachaTop, 4, ApiType::Gachas}, Case{SceneName::Home, 0, {}}}) {
    SCOPED_TRACE(c.scene);
    server.ClearRequests();
    Tap(Buttons()[c.button]->gameObject());
    WaitForScene(c.scene);
    EXPECT_EQ(Stack(), std::vector<std::string>{c.scene});
    // The total is checked as well as the count for the expected path below, so an additional call
    // to another path fails too.
    EXPECT_EQ(server.RequestCount(), c.call ? 1u : 0u);
    if (c.call) {
      EXPECT_EQ(RequestsTo(*c.call), 1u);
    }
  }
}

TEST_F(BarsTest, InTheTutorialTheBoundNavigationButtonIsTheOnlyOneAndGoesThereWithoutACall) {
  UserData::Instance().TutorialData.IsTutorialCompleted = false;
  // A checkpoint the home screen has no step for: the test binds.
  UserData::Instance().TutorialData.Progress = TutorialProgress::BeginExploration;
  Open(SceneName::Home);
  // Binding goes through the bar, which also turns on the highlight checked below.
  Navigation().BindExplorationButtonInTutorial();
  EXPECT_EQ(BlockMultiTouchButton::TutorialBoundButton(), Navigation().ExplorationButtonUi->Button.Get());
  TutorialLayer& layer = *GlobalCanvas::Instance()->_tutorialLayer;
  EXPECT_TRUE(layer._highlightRoot->gameObject().activeSelf());

  // A player's tap on an unbound button lands on the highlight's cover around the bound one.
  const engine::Vector2 gacha = engine::testing::UiDriver::CenterOf(Navigation().GachaTopButtonUi->gameObject());
  ASSERT_TRUE(engine::testing::UiDriver::HitAt(gacha));
  EXPECT_TRUE(engine::testing::UiDriver::HitAt(gacha)->IsChildOf(layer.gameObject()));
  engine::testing::UiDriver([this] { Step(); }).TapAt(gacha);
  Step(5);
  EXPECT_EQ(Stack(), std::vector<std::string>{"Home"}) << "an unbound button ignores the press";

  Tap(Navigation().ExplorationButtonUi->gameObject());
  WaitForScene(SceneName::Exploration);
  EXPECT_FALSE(layer._highlightRoot->gameObject().activeSelf());
  // The first binding ended with the scene change, as the hidden highlight shows, so the next step
  // needs its own.
  Navigation().BindGachaButtonInTutorial();
  Tap(Navigation().GachaTopButtonUi->gameObject());
  WaitForScene(SceneName::GachaTop);
  // The requests are not cleared in this test, so zero covers both tutorial steps. No answers are
  // routed either, as the screens must open without them.
  EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(BarsTest, TheExplorationBadgeShowsWithinHalfASecondOfTheEndAndAtOnceOnReactivation) {
  Open(SceneName::Home);
  SceneSwitchButtonUi& exploration = *Navigation().ExplorationButtonUi;
  const int64_t now = ServerTime::Instance().ServerUnixTime();
  UserData::Instance().EarliestExplorationFinishedAt = now + 2;
  Step(30);
  EXPECT_FALSE(exploration._badge->activeSelf());
  // The end is awaited on the server clock, whose whole seconds decide when the exploration counts
  // as finished; the frames after it leave room for the next timed refresh.
  ASSERT_TRUE(StepUntil([&] { return ServerTime::Instance().ServerUnixTime() >= now + 2; }));
  Step(30);
  EXPECT_TRUE(exploration._badge->activeSelf()) << "shown within half a second";
  for (SceneSwitchButtonUi* other : Buttons()) EXPECT_EQ(other->_badge->activeSelf(), other == &exploration);

  Navigation().gameObject().SetActive(false);
  // The change is made while the bar is inactive, and no frame runs between reactivation and
  // check, so the update has to happen in the activation itself and not on the timer.
  UserData::Instance().EarliestExplorationFinishedAt.reset();
  Navigation().gameObject().SetActive(true);
  EXPECT_FALSE(exploration._badge->activeSelf()) << "brought up to date on reactivation";
  // The variable now was read before the two-second wait, so this end already lies in the past and
  // the badge is due at once.
  UserData::Instance().EarliestExplorationFinishedAt = now;
  Navigation().gameObject().SetActive(false);
  Navigation().gameObject().SetActive(true);
  EXPECT_TRUE(exploration._badge->activeSelf());
}

}  // namespace
}  // namespace Vantor::testing
