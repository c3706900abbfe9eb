/*
 * Runs the tutorial highlight and the additional explanation popup inside a loaded Home scene,
 * calling the static functions of GlobalCanvas and then reading the resulting rectangles, alphas,
 * sprites and saved data. The fixture has to load the scene first, because the helpers dereference
 * what they look up. Fades and pointer motion advance through Step, so a value read straight after
 * a call is the starting value. A derived fixture repeats the picture lookup in two system
 * languages against a temporary resource folder.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "data/LocalSaveData.h"
#include "engine/assets/BuiltinResources.h"
#include "engine/core/App.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/TestScreens.h"
#include "framework/TutorialLayer.h"
#include "player/UserData.h"
#include "text/LocalizedString.h"
#include "tutorial/AdditionalTutorialPopup.h"

namespace Vantor::testing {
namespace {

using GuidePosition = TutorialLayer::GuidePosition;

class TutorialOverlayTest : public FrameworkFixture {
 protected:
  void SetUp() override {
    FrameworkFixture::SetUp();
    // The screen must be registered before the transition can name it, and Settle must finish
    // before SceneCanvas() looks up Home/Canvas, since the result is dereferenced without a test.
    RegisterScreen("Home");
    Loader().TransitionScene("Home");
    Settle();
  }
  static TutorialLayer& Layer() { return *GlobalCanvas::Instance()->_tutorialLayer; }
  static engine::GameObject& SceneCanvas() { return *engine::testing::UiDriver::Find("Home/Canvas"); }
  static engine::Vector3 Local(const engine::Component& c) { return c.transform().localPosition(); }
  // Counts popups below the scene's canvas, which is where the tests expect an explanation to be
  // attached.
  static int ExplanationsShown() {
    return static_cast<int>(SceneCanvas().GetComponentsInChildren<AdditionalTutorialPopup>(true).size());
  }
};

TEST_F(TutorialOverlayTest, TheCoversFrameTheTargetAtEveryScreenSize) {
  struct Size {
    int width, height;
  };
  // Two portrait screens of the same 9:16 shape at different resolutions, then a landscape one, so
  // both a change of scale and a change of shape are covered.
  for (Size size : {Size{1080, 1920}, Size{1440, 2560}, Size{2560, 1440}}) {
    SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
    app().SetScreenSize(size.width, size.height);
    auto& target = engine::GameObject::Create("Target", &SceneCanvas());
    // The off-centre pivot and the scale make the edges differ from what position and sizeDelta
    // alone suggest. The target covers 400 by 200 canvas units; with the pivot at a quarter of the
    // width it reaches 100 units left and 300 right of its position, so x runs from 20 to 420
    // around the anchor.
    target.transform().sizeDelta = {200, 100};
    target.transform().anchoredPosition = {120, -300};
    target.transform().pivot = {0.25f, 0.5f};
    target.transform().localScale = {2, 2, 1};
    GlobalCanvas::SetTutorialHighlight(target.transform(), GuidePosition::Left, 0.47f);

    const engine::Rect t = target.transform().WorldRect();
    TutorialLayer& layer = Layer();
    // World corners pass through several scales and offsets, so edges are compared with a small
    // tolerance rather than exactly.
    constexpr float e = 0.05f;
    EXPECT_NEAR(layer._bottomCover->transform().WorldRect().yMax(), t.yMin(), e);
    EXPECT_NEAR(layer._topCover->transform().WorldRect().yMin(), t.yMax(), e);
    // The side covers span just the target's height, leaving the rest to the top and bottom
    // covers. If they overlapped, two layers of alpha 0.47 would blend to about 0.72 and show as
    // darker bands.
    for (engine::Image* side : {layer._leftCover.Get(), layer._rightCover.Get()}) {
      EXPECT_NEAR(side->transform().WorldRect().yMin(), t.yMin(), e);
      EXPECT_NEAR(side->transform().WorldRect().yMax(), t.yMax(), e);
    }
    EXPECT_NEAR(layer._leftCover->transform().WorldRect().xMax(), t.xMin(), e);
    EXPECT_NEAR(layer._rightCover->transform().WorldRect().xMin(), t.xMax(), e);
    EXPECT_FLOAT_EQ(layer._topCover->color.a, 0.47f);
    EXPECT_FLOAT_EQ(layer._leftCover->color.a, 0.47f);

    // Left: mirrored, 150 units of the root left of the target's left edge, at its middle height.
    const float rootScale = layer._highlightRoot->transform().lossyScale().x;
    // Read before any Step, because the pointer starts to drift from this position as time passes.
    // The 150 units belong to the highlight root, so they are multiplied by its scale before being
    // compared with world coordinates.
    const engine::Vector3 pointer = layer._guideImage->transform().position();
    EXPECT_NEAR(pointer.x, t.xMin() - 150 * rootScale, e);
    EXPECT_NEAR(pointer.y, t.center().y, e);
    EXPECT_EQ(layer._guideImage->transform().localScale.x, -1);
    // Destruction takes effect at the end of a frame; the Step removes this target before the next
    // size creates another with the same name.
    engine::Destroy(target);
    Step();
  }
}

TEST_F(TutorialOverlayTest, ThePointerStandsOnItsSideAndMovesAwayAndBack) {
  auto& target = engine::GameObject::Create("Target", &SceneCanvas());
  target.transform().sizeDelta = {200, 100};
  struct Case {
    GuidePosition position;
    // The pointer's resting local position, and the shift it has reached at the far end of its
    // motion.
    engine::Vector2 at, away;
    float angle;
  };
  // The target is 200 by 100 and centred, so the rest position is half its extent plus a gap of
  // 150: 50 + 150 = 200 above or below, 100 + 150 = 250 to either side. The shift is 50 units
  // further out in the same direction. Left and right share angle 0, as the left pointer is
  // mirrored by a negative x scale instead of being turned.
  for (Case c : {Case{GuidePosition::Bottom, {0, -200}, {0, -50}, 270}, Case{GuidePosition::Top, {0, 200}, {0, 50}, 90},
                 Case{GuidePosition::Left, {-250, 0}, {-50, 0}, 0}, Case{GuidePosition::Right, {250, 0}, {50, 0}, 0}}) {
    SCOPED_TRACE(static_cast<int>(c.position));
    // The same target is bound again without hiding first, so each binding has to replace the
    // position, angle and motion left by the previous case.
    GlobalCanvas::SetTutorialHighlight(target.transform(), c.position, 0.47f);
    engine::Image& guide = *Layer()._guideImage;
    EXPECT_TRUE(guide.gameObject().activeSelf());
    EXPECT_FLOAT_EQ(guide.transform().localRotation, c.angle);
    EXPECT_NEAR(Local(guide).x, c.at.x, 1e-3);
    EXPECT_NEAR(Local(guide).y, c.at.y, 1e-3);
    // Thirty steps of 0.5 / 30 add up to half a second, the outward half of the motion; the next
    // thirty bring the pointer back to rest.
    Step(30, 0.5 / 30);
    EXPECT_NEAR(Local(guide).x, c.at.x + c.away.x, 1e-3);
    EXPECT_NEAR(Local(guide).y, c.at.y + c.away.y, 1e-3);
    Step(30, 0.5 / 30);
    EXPECT_NEAR(Local(guide).x, c.at.x, 1e-3) << "and back, for ever";
    EXPECT_NEAR(Local(guide).y, c.at.y, 1e-3);
  }
  // None removes just the pointer; the root that holds the covers stays active.
  GlobalCanvas::SetTutorialHighlight(target.transform(), GuidePosition::None, 0.47f);
  EXPECT_FALSE(Layer()._guideImage->gameObject().activeSelf());
  EXPECT_TRUE(Layer()._highlightRoot->gameObject().activeSelf());
}

TEST_F(TutorialOverlayTest, TheHighlightFadesInAgainAtEachBindingAndHideStopsIt) {
  auto& target = engine::GameObject::Create("Target", &SceneCanvas());
  engine::CanvasGroup& root = *Layer()._highlightRoot;
  GlobalCanvas::SetTutorialHighlight(target.transform(), GuidePosition::Top, 0.47f);
  EXPECT_FLOAT_EQ(root.alpha, 0);
  // After 10 × 0.02 = 0.2 seconds the fade must be well under way but unfinished, and further down
  // 15 × 0.02 = 0.3 seconds from a new binding must complete it. Together the checks hold the
  // duration above 0.2 and at or below 0.3 seconds.
  Step(10, 0.02);
  EXPECT_GT(root.alpha, 0.3f);
  EXPECT_LT(root.alpha, 1);
  GlobalCanvas::SetTutorialHighlight(target.transform(), GuidePosition::Top, 0.47f);
  EXPECT_FLOAT_EQ(root.alpha, 0) << "the running fade is replaced";
  Step(15, 0.02);
  EXPECT_FLOAT_EQ(root.alpha, 1);

  GlobalCanvas::SetTutorialHighlight(target.transform(), GuidePosition::Top, 0.47f);
  // Only 0.1 seconds in, so the fade is still running when the highlight is hidden. The 0.4
  // seconds stepped afterwards exceed a whole fade, and a fade left alive would have changed the
  // alpha by then.
  Step(5, 0.02);
  const float stopped = root.alpha;
  GlobalCanvas::HideTutorialHighlight();
  EXPECT_FALSE(root.gameObject().activeSelf());
  EXPECT_FALSE(Layer()._guideImage->gameObject().activeSelf());
  Step(20, 0.02);
  EXPECT_FLOAT_EQ(root.alpha, stopped);

  // Unbinding the tutorial button hides it as well.
  GlobalCanvas::SetTutorialHighlight(target.transform(), GuidePosition::Top, 0.47f);
  BlockMultiTouchButton::UnbindTutorialButton();
  EXPECT_FALSE(root.gameObject().activeSelf());
}

TEST_F(TutorialOverlayTest, AnExplanationOpensOnceAfterTheTutorialAndNeverDuringIt) {
  UserData& user = UserData::Instance();
  // A request made during the tutorial must leave no trace. If the type were listed as shown here,
  // the list would claim an explanation the player has not seen.
  user.TutorialData.IsTutorialCompleted = false;
  GlobalCanvas::ShowAdditionalTutorialIfNeeded(AdditionalTutorial::Type::RankingEvent);
  EXPECT_EQ(ExplanationsShown(), 0);
  EXPECT_TRUE(user.ShownAdditionalTutorialList.empty());
  EXPECT_EQ(SavedState(), "");

  user.TutorialData.IsTutorialCompleted = true;
  GlobalCanvas::ShowAdditionalTutorialIfNeeded(AdditionalTutorial::Type::RankingEvent);
  ASSERT_EQ(ExplanationsShown(), 1);
  EXPECT_EQ(user.ShownAdditionalTutorialList, std::vector<AdditionalTutorial::Type>{AdditionalTutorial::Type::RankingEvent});
  // The save holds the type as its number, 11 for this one, so renumbering the enumeration would
  // make existing saves refer to other explanations.
  EXPECT_NE(SavedState().find("\"shown_additional_tutorial_list\":[11]"), std::string::npos)
      << "recorded when it opens";

  // Asked for again while the first popup is still open: no second popup appears and the list
  // gains no duplicate.
  GlobalCanvas::ShowAdditionalTutorialIfNeeded(AdditionalTutorial::Type::RankingEvent);
  EXPECT_EQ(ExplanationsShown(), 1);
  EXPECT_EQ(user.ShownAdditionalTutorialList.size(), 1u);
}

TEST_F(TutorialOverlayTest, AnExplanationShowsItsPicturesInTurnThenCloses) {
  UserData::Instance().TutorialData.IsTutorialCompleted = true;
  GlobalCanvas::ShowAdditionalTutorialIfNeeded(AdditionalTutorial::Type::ExchangeBattleEvent);
  AdditionalTutorialPopup& popup = *SceneCanvas().GetComponentInChildren<AdditionalTutorialPopup>();
  // The reference tracks the popup's life, so the last check can ask whether it is gone without
  // touching a destroyed object.
  engine::Ref<AdditionalTutorialPopup> ref(popup);
  ASSERT_TRUE(popup._image->sprite);
  EXPECT_EQ(popup._image->sprite->name, "tutorial_img_exchange_battle_event_1");
  EXPECT_EQ(popup._image->sprite->size, (engine::Vector2{900, 1400}));
  EXPECT_EQ(popup._nextButtonText->text, LocalizedString::Get("co_next"));
  Step(2);
  // The driver advances the app through this callback, so a tap is processed in real frames.
  engine::testing::UiDriver driver([this] { Step(); });
  // One button does both jobs: it moves on while pictures remain and closes the popup on the last
  // one, and its label changes from co_next to co_close to match.
  driver.Tap(popup._nextButton->gameObject());
  EXPECT_EQ(popup._image->sprite->name, "tutorial_img_exchange_battle_event_2");
  EXPECT_EQ(popup._nextButtonText->text, LocalizedString::Get("co_close"));
  EXPECT_TRUE(popup.IsLast());
  driver.Tap(popup._nextButton->gameObject());
  Step();
  EXPECT_FALSE(ref);
}

TEST_F(TutorialOverlayTest, EveryExplanationHasItsBuiltInPictures) {
  // Walks the dictionary itself, so a type added there has its picture names checked without a
  // change to this test.
  for (const auto& [type, names] : AdditionalTutorial::ImageNameDic())
    for (const std::string& name : names)
      EXPECT_TRUE(engine::BuiltinResources::LoadSprite(AdditionalTutorialPopup::ImageFolder + name)) << name;
}

// Pictures from a resource folder of the test's own, in English or in Japanese.
class ExplanationPictureTest : public TutorialOverlayTest, public ::testing::WithParamInterface<bool> {
 protected:
  // The test parameter is true for Japanese and false for English; the language goes in through
  // the app's configuration.
  void Configure(engine::AppConfig& config) override {
    config.systemLanguage = GetParam() ? engine::SystemLanguage::Japanese : engine::SystemLanguage::English;
  }
  void SetUp() override {
    TutorialOverlayTest::SetUp();
    // The folders must exist before Picture() runs, because an ofstream does not create missing
    // directories.
    std::filesystem::create_directories(std::filesystem::path(resources_.path()) / "Scenes/AdditionalTutorial");
    // Set once Home is already loaded, so the folder takes part only in lookups made from here on.
    setenv("VANTOR_RESOURCES", resources_.path().c_str(), 1);
  }
  void TearDown() override {
    // Environment variables belong to the whole process; left set, this one would point later
    // tests at a folder of this test.
    unsetenv("VANTOR_RESOURCES");
    TutorialOverlayTest::TearDown();
  }
  void Picture(const std::string& name, int width) {
    std::ofstream out(std::filesystem::path(resources_.path()) / "Scenes/AdditionalTutorial" / (name + ".png"),
                      std::ios::binary);
    // Writes a header without any pixel data, enough for a test that reads only the sprite's size.
    // The width is stored high byte first: 301 gives 301 >> 8 = 1 and a low byte of 45, and 1 ×
    // 256 + 45 = 301. Two bytes are filled in, so widths above 65535 would be cut off.
    const unsigned char header[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                                    0, 0, static_cast<unsigned char>(width >> 8), static_cast<unsigned char>(width),
                                    0, 0, 0, 10};
    out.write(reinterpret_cast<const char*>(header), sizeof header);
  }
  engine::testing::TempDir resources_;
};

TEST_P(ExplanationPictureTest, EnglishPrefersItsOwnPictureAndFallsBackToTheDefault) {
  const bool japanese = GetParam();
  // Each file has its own width, so the size of a loaded sprite tells which file it came from. The
  // second picture has no _en variant, which forces English onto the default.
  Picture("tutorial_img_ranking_event_1", 300);
  Picture("tutorial_img_ranking_event_1_en", 301);
  Picture("tutorial_img_ranking_event_2", 302);
  UserData::Instance().TutorialData.IsTutorialCompleted = true;
  GlobalCanvas::ShowAdditionalTutorialIfNeeded(AdditionalTutorial::Type::RankingEvent);
  AdditionalTutorialPopup& popup = *SceneCanvas().GetComponentInChildren<AdditionalTutorialPopup>();
  EXPECT_EQ(popup.GetSprite(0)->size.x, japanese ? 300 : 301);
  EXPECT_EQ(popup.GetSprite(1)->size.x, 302) << "a missing English picture falls back to the default";
}

INSTANTIATE_TEST_SUITE_P(Languages, ExplanationPictureTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Japanese" : "English"; });

}  // namespace
}  // namespace Vantor::testing
