/*
 * Drives the gacha result screen through the UI: the opening, the cards turning over, the full
 * image for a new card and the closing row of buttons. OpenResult hands a draw's result to the
 * model, the static accessors reach the view's parts, and StepNoting advances the frames while
 * recording sounds, voices and full images that a look at the end would miss. Later cases follow
 * the buttons on to the card detail, a retry and the gacha top. Gems, cards and tutorial progress
 * are set before the screen opens.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "audio/AudioManager.h"
#include "audio/BuiltinAudio.h"
#include "characters/CharaDetailModel.h"
#include "data/LocalizeUtil.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Canvas.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/SceneName.h"
#include "gacha/GachaConfirmPopups.h"
#include "gacha/GachaResultModel.h"
#include "gacha/GachaResultView.h"
#include "gacha/GachaSkeletons.h"
#include "gacha/GachaTestSupport.h"
#include "gacha/GachaTopModel.h"
#include "items/ItemIconUi.h"
#include "player/TutorialConstant.h"

namespace Vantor::testing {
namespace {

using engine::testing::UiDriver;
using GachaResult = Network::ApiResponseSchema::Definition::GachaResult;

// Ten cards, the third and the eighth new.
std::vector<GachaResult> TenCards() {
  // Counted from zero, the new cards are index 2 (71001) and index 7 (252002). The tests look at
  // index 2 as a new card and index 3 as an old one, so keep those places when changing the list.
  const int32_t ids[] = {11001, 21001, 71001, 31001, 31002, 41001, 51001, 252002, 21002, 61001};
  std::vector<GachaResult> cards;
  for (int i = 0; i < 10; ++i) cards.push_back({.card_id = ids[i], .first_joined = i == 2 || i == 7});
  return cards;
}

// The recording fields build up over successive StepNoting calls and are not reset by OpenResult.
class GachaResultTest : public GachaScreenFixture {
 protected:
  void SetUp() override {
    GachaScreenFixture::SetUp();
    // StepNoting reads AudioManager::Instance() on each frame, so the manager has to exist before
    // a test steps.
    CreateAudioManager();
  }
  GachaResultModel& OpenResult(std::vector<GachaResult> results, GachaType type = GachaType::NORMAL_CONSECUTIVE,
                               int32_t gachaId = 1) {
    // The lambda captures the result by value and so does not depend on this function's locals.
    const GachaResultData result(gachaId, results, type);
    return OpenScreen<GachaResultModel>(SceneName::GachaResult,
                                        [result](GachaResultModel& m) { m.InitGachaResult(result); });
  }
  // Looked up again on each call, so a test that opens the screen several times does not hold on
  // to an earlier view.
  static GachaResultView& View() { return *UiDriver::Get("GachaResult/GachaResult").GetComponent<GachaResultView>(); }
  static GachaResultCardAnimationUi& Cards() { return *View()._cardAnimationUi; }
  static GachaResultFullImageUi& Full() { return *Cards()._fullImageUi; }
  // Looks after each single frame, because a one-shot sound or a full image may be gone by the
  // last one. fullImages counts changes from hidden to shown: an image that stays up for many
  // frames counts once, and fullWasShown carries the state over to the next call.
  void StepNoting(int frames) {
    for (int i = 0; i < frames; ++i) {
      Step();
      for (const auto& shot : AudioManager::Instance()->SeSource().oneShots()) played.insert(shot.clip->name());
      if (!AudioManager::Instance()->VoiceSource().oneShots().empty()) voiced = true;
      const bool fullShown = Full().gameObject().activeSelf();
      if (fullShown && !fullWasShown) ++fullImages;
      fullWasShown = fullShown;
    }
  }
  // One value per card in icon order: 0 is face down, 1 is fully turned.
  static std::vector<float> FrontAlphas() {
    std::vector<float> alphas;
    for (const auto& icon : Cards().Icons()) alphas.push_back(icon->_frontCanvasGroup->alpha);
    return alphas;
  }

  std::set<std::string> played;
  bool voiced = false;
  int fullImages = 0;
  bool fullWasShown = false;
};

TEST_F(GachaResultTest, TenCardsTurnOneByOneWithAFullImageForEachNewOneThenTheButtons) {
  OpenResult(TenCards());
  ASSERT_EQ(Cards().Icons().size(), 10u);
  EXPECT_FALSE(View()._buttonListRoot->activeSelf());
  EXPECT_FALSE(View()._nextButton->interactable) << "not during the opening";
  EXPECT_TRUE(View().RetryButton->gameObject().activeSelf());
  EXPECT_EQ(FrontAlphas(), std::vector<float>(10, 0.0f)) << "face down";
  EXPECT_TRUE(Cards().Icons()[2]->_newMark->activeSelf());
  EXPECT_FALSE(Cards().Icons()[3]->_newMark->activeSelf());
  // 71001 gets the fourth back, in line with _rarityTextList[3] being lit for the same card in the
  // full-image test.
  EXPECT_EQ(Cards().Icons()[2]->_reversedFrameImage->sprite->name, "gacha_card_back_4");
  // 1800 frames, thirty seconds at the 60 frames a second used for the other waits, so the
  // sequence can run out without a tap.
  StepNoting(60 * 30);
  // One for each of the two new cards in TenCards.
  EXPECT_EQ(fullImages, 2);
  EXPECT_TRUE(played.contains("se_75") && played.contains("se_34") && played.contains("se_72") &&
              played.contains("se_73") && played.contains("se_74"));
  EXPECT_TRUE(View().HasFinished());
  EXPECT_TRUE(View()._buttonListRoot->activeSelf());
  EXPECT_TRUE(View()._noticeText->activeSelf());
  EXPECT_FALSE(View().SkipButton->gameObject().activeSelf());
  EXPECT_FALSE(View()._nextButton->gameObject().activeSelf());
  EXPECT_EQ(FrontAlphas(), std::vector<float>(10, 1.0f));
  EXPECT_TRUE(ScreenLooksRight("GachaResult"));
  EXPECT_TRUE(ScreenLooksRight("GachaResult_1440x2560", 1440, 2560));
}

TEST_F(GachaResultTest, ASkipInTheOpeningTurnsEveryCardSilentlyAndShowsTheButtons) {
  OpenResult(TenCards());
  StepNoting(5);
  // Forgets the opening's own sounds, so the checks below concern what plays after the skip.
  // voiced is not reset and covers the first five frames too.
  played.clear();
  ui.Tap(View().SkipButton->gameObject());
  StepNoting(10);
  EXPECT_EQ(FrontAlphas(), std::vector<float>(10, 1.0f));
  EXPECT_TRUE(View()._buttonListRoot->activeSelf());
  EXPECT_FALSE(Full().gameObject().activeSelf());
  for (const char* se : {"se_72", "se_73", "se_74"}) EXPECT_FALSE(played.contains(se)) << se;
  EXPECT_FALSE(voiced);
}

TEST_F(GachaResultTest, NextFinishesTheCurrentCardWithItsFullImageAndAfterTheLastShowsTheButtons) {
  OpenResult({{.card_id = 11001, .first_joined = false}, {.card_id = 71001, .first_joined = true}});
  // The cast drops any fraction of a frame; the four extra frames make up for it and leave the
  // first card as the current one.
  StepNoting(static_cast<int>(GachaSkeletons::OpeningDuration * 2 * 60) + 4);
  EXPECT_EQ(Cards().CurrentPlayingIndex(), 0);
  EXPECT_TRUE(View()._nextButton->interactable);
  ui.Tap(View()._nextButton->gameObject());
  EXPECT_EQ(Cards().CurrentPlayingIndex(), 1) << "an old card: straight on";
  // Long enough for one card's turn, after which the second card, being new, brings up its full
  // image.
  StepNoting(static_cast<int>(GachaSkeletons::CardIconClipLength * 60) + 4);
  ASSERT_TRUE(Full().gameObject().activeSelf()) << "the new card in full";
  EXPECT_EQ(Full()._nameText->text, LocalizeUtil::GetCardName(71001));
  EXPECT_TRUE(Full()._rarityTextList[3]->activeSelf());
  EXPECT_FALSE(Full()._rarityTextList[0]->activeSelf());
  EXPECT_TRUE(ScreenLooksRight("GachaResultFullImage"));
  EXPECT_FALSE(Cards().Icons()[0]->_itemIconUi->Button->interactable) << "no detail before the end";
  // On the last card the same button closes the full image and ends the sequence, since no card
  // follows.
  ui.Tap(View()._nextButton->gameObject());
  EXPECT_FALSE(Full().gameObject().activeSelf());
  EXPECT_TRUE(View().HasFinished());
  EXPECT_TRUE(View()._buttonListRoot->activeSelf());
}

TEST_F(GachaResultTest, AtTheEndATapOrALongPressOnACardOpensItsDetailAtItsInitialParameters) {
  OpenResult({{.card_id = 71001, .first_joined = false}, {.card_id = 11001, .first_joined = false}});
  ui.Tap(View().SkipButton->gameObject());
  ui.WaitIdle();
  for (bool longPress : {false, true}) {
    SCOPED_TRACE(longPress);
    engine::GameObject& icon = Cards().Icons()[0]->_itemIconUi->Button->gameObject();
    if (longPress) ui.LongPress(icon, 1.0);
    else ui.Tap(icon);
    WaitForTop(SceneName::CharaDetail);
    auto* detail = dynamic_cast<CharaDetailModel*>(SceneLoader::CurrentSceneModel());
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->CardParameter()->CardId(), 71001);
    // The result screen opens the card without the maximum notice, unlike the pickup on the gacha
    // top, which sets it.
    EXPECT_FALSE(detail->WithMaxNotice());
    // The second round presses the same icon, so the detail must be gone and the result back on
    // top first.
    detail->UnloadScene();
    WaitForTop(SceneName::GachaResult);
  }
}

TEST_F(GachaResultTest, RetryNamesTheMissingGemsOrConfirmsAndSendsTheSameKind) {
  Answer(ApiType::GachaDraw, SampleAnswer("GachaDraw"));
  struct Case {
    int32_t free, paid;
    const char* shop;  // the shop's body, or null for the confirmation
  };
  // A draw costs 300. With 100 free and 150 paid the total is 250, so 50 are missing; with 100 and
  // 200 it is exactly enough, and after the free gems go first the paid ones end at 0.
  for (const Case& c : {Case{100, 150, "You need 50 gems."}, Case{100, 200, nullptr}}) {
    SCOPED_TRACE(c.paid);
    SetGems(c.free, c.paid);
    OpenResult({{.card_id = 11001, .first_joined = false}}, GachaType::NORMAL_SINGLE, 2);  // 300 gems a draw
    ui.Tap(View().SkipButton->gameObject());
    ui.WaitIdle();
    ui.Tap(View().RetryButton->gameObject());
    ui.WaitIdle();
    if (c.shop) {
      ASSERT_EQ(PopupsOf<CommonPopup>().size(), 1u);
      EXPECT_EQ(PopupsOf<CommonPopup>()[0]->_bodyText->text, c.shop);
      EXPECT_TRUE(PopupsOf<GachaUseTotalGemConfirmPopup>().empty());
      continue;
    }
    auto popups = PopupsOf<GachaUseTotalGemConfirmPopup>();
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0]->_paidGemAfterText->text, "0");
    ui.Tap(popups[0]->_okButton->gameObject());
    WaitForTop(SceneName::GachaAnimation);
    // Requests are not cleared between the cases, so a count of one also shows that the shop case
    // sent nothing.
    ASSERT_EQ(server.RequestCount(), 1u);
    EXPECT_EQ(server.Requests()[0].body, R"({"gacha_id":2,"gacha_type":1})");
  }
}

TEST_F(GachaResultTest, OnlyNormalGemDrawsOfferARetry) {
  // NORMAL_CONSECUTIVE is absent here because the ten-card test already expects its retry button.
  for (GachaType type : {GachaType::TUTORIAL, GachaType::TICKET, GachaType::PAID_SINGLE_ONE_TIME,
                         GachaType::FREE_CONSECUTIVE_ONE_TIME, GachaType::NORMAL_SINGLE}) {
    SCOPED_TRACE(static_cast<int>(type));
    GachaResultModel& model = OpenResult({{.card_id = 11001, .first_joined = false}}, type);
    EXPECT_EQ(View().RetryButton->gameObject().activeSelf(), type == GachaType::NORMAL_SINGLE);
    EXPECT_EQ(model.IsRetryButtonVisible, type == GachaType::NORMAL_SINGLE);
  }
}

TEST_F(GachaResultTest, CloseAfterTheTutorialDrawReturnsToTheTopWithTheTutorialGachaSelected) {
  UserData::Instance().TutorialData.IsTutorialCompleted = false;
  UserData::Instance().TutorialData.Progress = TutorialProgress::AfterGacha;
  OpenResult(TutorialConstant::DummyGachaResultList(), GachaType::TUTORIAL, TutorialConstant::DummyGachaId);
  EXPECT_FALSE(View().RetryButton->gameObject().activeSelf());
  ui.Tap(View().SkipButton->gameObject());
  ui.WaitIdle();
  ui.Tap(View().CloseButton->gameObject());
  // Looks at the bottom of the stack, because during the tutorial its guide can lie over the gacha
  // top; WaitForTop would look at the other end.
  ui.WaitUntil([] { return !Loader().IsTransitioning() && Stack().front() == SceneName::GachaTop; }, "the gacha top");
  ui.WaitIdle();
  auto& top = *UiDriver::Get("GachaTop/GachaTop").GetComponent<GachaTopModel>();
  EXPECT_EQ(top.SelectedGachaId(), TutorialConstant::DummyGachaId);
  EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(GachaResultTest, ARarityOutsideTheBackSpritesPicksNone) {
  // The tables are replaced before the screen opens, so its cards are built from the edited
  // rarities. 0 and 5 are the values just below and just above those with a back.
  EditCards([](std::vector<CharacterCardSettingData>& cards) {
    for (auto& card : cards) {
      if (card.id == 11001) card.rarity = 0;
      if (card.id == 21001) card.rarity = 5;
    }
  });
  OpenResult({{.card_id = 11001, .first_joined = false}, {.card_id = 21001, .first_joined = false},
              {.card_id = 31001, .first_joined = false}});
  EXPECT_EQ(Cards().Icons()[0]->_reversedFrameImage->sprite, nullptr);
  EXPECT_EQ(Cards().Icons()[1]->_reversedFrameImage->sprite, nullptr);
  // The unedited card shows that backs are still assigned; the ASSERT keeps the name check from
  // reading a null sprite.
  ASSERT_NE(Cards().Icons()[2]->_reversedFrameImage->sprite, nullptr);
  EXPECT_EQ(Cards().Icons()[2]->_reversedFrameImage->sprite->name, "gacha_card_back_1");
}

TEST_F(GachaResultTest, AResultWithoutCardsGoesStraightToTheButtons) {
  // With nothing to turn, the sequence must finish by itself, without a tap on skip or next.
  OpenResult({});
  ui.WaitIdle();
  EXPECT_TRUE(View().HasFinished());
  EXPECT_TRUE(View()._buttonListRoot->activeSelf());
}

}  // namespace
}  // namespace Vantor::testing
