/*
 * Drives the enhancement screen with taps, holds and drags and checks what its panels show, from
 * single widgets up to a full trip from the navigation bar through the list and back. Tests fill
 * the user data before Open, because the screen needs an owned card as soon as it loads. View,
 * Model, Level and Small look up the current scene on every call, so a reference taken from them
 * is good only until the next scene load. Where a request is made, the sequence is a queued
 * answer, taps, WaitForAnswer, and then checks of both the body and the panels.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cards/CardRarityAndRankUi.h"
#include "CharacterTestSupport.h"
#include "characters/CharaEnhanceModel.h"
#include "characters/CharaEnhanceSelectModel.h"
#include "characters/CharaEnhanceSelectView.h"
#include "characters/CharaEnhanceView.h"
#include "cards/CardIconUi.h"
#include "data/CardSettingData.h"
#include "data/GeneralSettingData.h"
#include "data/ItemSettingData.h"
#include "data/MasterDataTestTables.h"
#include "data/RequireRecord.h"
#include "engine/ui/RecyclingScroller.h"
#include "engine/ui/RectTransform.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/SceneName.h"
#include "framework/SceneSwitchButtonUi.h"
#include "framework/SceneSwitchUi.h"
#include "framework/ToggleableObject.h"
#include "framework/SelectableTab.h"
#include "items/ItemIconUi.h"
#include "items/RequiredItemUi.h"
#include "text/LocalizedString.h"

namespace Vantor::testing {
namespace {

using engine::testing::UiDriver;

int32_t ExpOfLevel(int32_t level) { return RequireRecord<ExpTableSettingData>(level).required_total_exp_1; }

class CharaEnhanceScreenTest : public CharacterScreenTest {
 protected:
  void SetUp() override {
    CharacterScreenTest::SetUp();
    UserData::Instance().ShownAdditionalTutorialList.push_back(AdditionalTutorial::Type::Enhance);
  }
  // The lambda copies its arguments, so the caller's list need not outlive the load. The card at
  // index has to be owned, or the screen goes back to the list.
  CharaEnhanceModel& Open(std::vector<int32_t> ids, int index = 0, float scroll = 0) {
    return OpenScreen<CharaEnhanceModel>(SceneName::CharaEnhance, [ids, index, scroll](CharaEnhanceModel& model) {
      model.InitInfo(ids, index, scroll);
    });
  }
  static CharaEnhanceView& View() { return *dynamic_cast<CharaEnhanceView*>(SceneLoader::CurrentSceneView()); }
  static CharaEnhanceModel& Model() { return *dynamic_cast<CharaEnhanceModel*>(SceneLoader::CurrentSceneModel()); }
  static CharaEnhanceLevelUi& Level() { return *View().LevelUi; }
  // Index 0 is the small item's counter. Tests that look at another size use _counters directly.
  static CharaEnhanceLevelUi::Counter& Small() { return Level()._counters[0]; }
  // The tab is passed as a member pointer, so it is looked up in the view that is current at the
  // time of the tap.
  void TapTab(engine::Ref<SelectableTab> CharaEnhanceView::*tab) {
    ui.Tap((View().*tab)->Button->gameObject());
    ui.WaitIdle();
  }
  // Looks at the whole parent chain, so a part under a hidden root counts as hidden even if its
  // own flag is on. A null reference counts as hidden too, so a failed lookup and a hidden object
  // give the same answer.
  static bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->activeInHierarchy(); }
  template <class T>
  static bool Shown(const engine::Ref<T>& part) {
    return part && part->gameObject().activeInHierarchy();
  }
};

TEST_F(CharaEnhanceScreenTest, ShowsTheCardOnTheLevelTabAndPagingOnlyForMoreThanOneCard) {
  Own({Status(11001, 135, 2, 2, 1), Status(21001)});
  Hold({{3301, 10}, {3302, 2}});
  Open({11001});
  CharaEnhanceView& view = View();
  EXPECT_FALSE(Shown(view.PrevCharaButton));
  EXPECT_FALSE(Shown(view.NextCharaButton));
  EXPECT_FALSE(Shown(view._prevCharaButtonDummyImage));
  EXPECT_FALSE(Shown(view._nextCharaButtonDummyImage));
  EXPECT_EQ(view._fullImage->sprite->name, "chara_card_full_11001");
  EXPECT_FLOAT_EQ(view._fullImage->transform().localScale.x, 1) << "milliscale 1000";
  EXPECT_TRUE(Shown(view.LevelUi));
  EXPECT_TRUE(Shown(view.StatusUi));
  EXPECT_FALSE(Shown(view.SkillUi));
  EXPECT_EQ(Small().possessedCountText->text, "10");
  EXPECT_EQ(Small().appliedCountText->text, "0");
  // With nothing applied there is nothing to take back or to use, so decrease and Use are off.
  // Increase depends on the held count: on for the 10 small items, off for the third kind.
  EXPECT_FALSE(Small().decreaseButton->enabled());
  EXPECT_TRUE(Small().increaseButton->enabled());
  EXPECT_FALSE(Level()._counters[2].increaseButton->enabled()) << "none held";
  EXPECT_FALSE(Level().UseExpItemButton->enabled());
  EXPECT_EQ(Level()._levelTextUi->_maxLevelText->text, "(MaxLv.20)");
  EXPECT_EQ(Level()._levelTextUi->_beforeText->text, "3");
  EXPECT_TRUE(ScreenLooksRight("CharaEnhance"));
  EXPECT_TRUE(ScreenLooksRight("CharaEnhance_1440x2560", 1440, 2560));

  // This loads the scene a second time, so the view reference above is out of date and View is
  // called again.
  Open({11001, 21001});
  EXPECT_TRUE(Shown(View().PrevCharaButton));
  EXPECT_TRUE(Shown(View().NextCharaButton));
  EXPECT_TRUE(Shown(View()._prevCharaButtonDummyImage));
  EXPECT_TRUE(Shown(View()._nextCharaButtonDummyImage));
}

TEST_F(CharaEnhanceScreenTest, HoldingAnIncreaseStepsAtOnceThenAfterADelayThenAtAnIntervalUntilTheHeldCount) {
  Own({Status(11001)});
  Hold({{3301, 10}});
  Open({11001});
  // Much shorter than the 0.05 s between repeats, so each frame shows at most one new step.
  const double dt = 0.01;
  ui.Down(0, Small().increaseButton->gameObject());
  // Read before any frame has run, so the first step must come from the pointer going down and not
  // from an update.
  EXPECT_EQ(Small().appliedCountText->text, "1") << "at once";
  // The clock time of each later step.
  std::vector<double> steps;
  std::string last = "1";
  // A hundred frames last one second. The nine later steps need about 0.3 + 8 x 0.05 = 0.7 s,
  // which leaves time to catch a step beyond the held count.
  for (int frame = 1; frame <= 100; ++frame) {
    Step(1, dt);
    if (Small().appliedCountText->text != last) {
      last = Small().appliedCountText->text;
      steps.push_back(frame * dt);
    }
  }
  ASSERT_EQ(steps.size(), 9u) << "up to the 10 held";
  EXPECT_EQ(last, "10");
  // The 1e-9 absorbs rounding in frame * dt. The upper limits allow two frames, because a step can
  // only show up at a frame boundary.
  EXPECT_GE(steps[0], 0.3 - 1e-9);
  EXPECT_LE(steps[0], 0.3 + 2 * dt) << "the second step after 0.3 s";
  for (std::size_t i = 1; i < steps.size(); ++i) {
    EXPECT_GE(steps[i] - steps[i - 1], 0.05 - 1e-9) << i;
    EXPECT_LE(steps[i] - steps[i - 1], 0.05 + 2 * dt) << "then one every 0.05 s";
  }
  EXPECT_FALSE(Small().increaseButton->enabled());
  EXPECT_TRUE(Level().IsRepeating()) << "a refused step keeps the repeat trying";
  ui.Up(0);
  Step();
  EXPECT_FALSE(Level().IsRepeating()) << "stopped once no finger touches";

  // One decrease comes at once, the next after about 0.3 s and a third about 0.05 s later, which
  // takes 10 down to 7 within the 40 frames.
  ui.Down(0, Small().decreaseButton->gameObject());
  Step(40, dt);
  EXPECT_EQ(Small().appliedCountText->text, "7");
  ui.Up(0);
  Step(40, dt);
  EXPECT_EQ(Small().appliedCountText->text, "7") << "pointer up stops it";
  EXPECT_FALSE(Level().IsRepeating());
}

TEST_F(CharaEnhanceScreenTest, TheRepeatStopsWhenNoFingerTouchesTheScreen) {
  Own({Status(11001)});
  Hold({{3301, 10}});
  Open({11001});
  // Starts the repeat with no pointer down, so only the check for touching fingers can end it. The
  // first step is still taken at once, hence the count of 1.
  Level().BeginAutoChangeAppliedExpItemCount(ExpItemId::Small, true);
  EXPECT_TRUE(Level().IsRepeating());
  Step(2);
  EXPECT_FALSE(Level().IsRepeating());
  EXPECT_EQ(Small().appliedCountText->text, "1");
}

TEST_F(CharaEnhanceScreenTest, HoldingStopsAtMaxLevel) {
  // The card lacks 250 experience for level 20. Two small items give 200 and a third makes 300, so
  // the hold ends at 3 although 10 are held.
  Own({Status(11001, ExpOfLevel(20) - 250)});
  Hold({{3301, 10}});
  Open({11001});
  ui.Down(0, Small().increaseButton->gameObject());
  Step(100, 0.01);
  ui.Up(0);
  EXPECT_EQ(Small().appliedCountText->text, "3") << "the step that reaches max level is the last";
  EXPECT_FALSE(Small().increaseButton->enabled());
  EXPECT_TRUE(Small().decreaseButton->enabled());
}

TEST_F(CharaEnhanceScreenTest, APreviewThatCrossesLevelsFillsTheAfterGaugeAndShowsTheNewLevel) {
  Own({Status(11001, 140)});
  Hold({{3301, 10}});
  Open({11001});
  // At 140 experience the card is partway through level 3, so the gauge is neither empty nor full.
  // The width is kept to show later that a preview does not move it.
  const float before = Level()._expGaugeBeforeImageMask->rect().width;
  EXPECT_GT(before, 0);
  EXPECT_LT(before, CharaEnhanceLevelUi::ExpGaugeWidthMax);
  ui.Tap(Small().increaseButton->gameObject());
  Step();
  // The new level goes into one of two texts: this one while the level stays the same,
  // _diffAfterText once it changes. The unused one is emptied, as checked after the next taps.
  EXPECT_EQ(Level()._levelTextUi->_noDiffAfterText->text, "3") << "240 exp stays on level 3";
  EXPECT_TRUE(Shown(Level()._levelTextUi->_noDiffImage));
  ui.Tap(Small().increaseButton->gameObject());
  ui.Tap(Small().increaseButton->gameObject());
  Step();
  EXPECT_EQ(Level()._levelTextUi->_diffAfterText->text, "4") << "440 exp";
  EXPECT_EQ(Level()._levelTextUi->_noDiffAfterText->text, "");
  EXPECT_TRUE(Shown(Level()._levelTextUi->_diffImage));
  // Once the preview leaves the current level, this gauge is filled to the end and does not show
  // the progress within level 4.
  EXPECT_FLOAT_EQ(Level()._expGaugeAfterImageMask->rect().width, CharaEnhanceLevelUi::ExpGaugeWidthMax);
  EXPECT_FLOAT_EQ(Level()._expGaugeBeforeImageMask->rect().width, before) << "the card itself is unchanged";
  EXPECT_TRUE(Level().UseExpItemButton->enabled());
}

TEST_F(CharaEnhanceScreenTest, AtMaxLevelThePanelSaysSoWithTheShortLevel) {
  // The first experience of level 20 is already enough for the max level panel, with no surplus
  // needed.
  Own({Status(11001, ExpOfLevel(20))});
  Open({11001});
  EXPECT_TRUE(Shown(Level()._levelMaxRoot));
  EXPECT_FALSE(Shown(Level()._expItemRoot));
  EXPECT_EQ(Level()._levelTextUi->_alreadyMaxLevelText->text, "Lv.20");
  EXPECT_FALSE(Shown(Level()._levelTextUi->_levelDiffRoot));
}

TEST_F(CharaEnhanceScreenTest, ASupportCardsStatusShowsItsSupportEffect) {
  Own({Status(51001), Status(11001)});
  Open({51001});
  // The same status widget serves both kinds of card and swaps its title and its text to suit the
  // card.
  EXPECT_EQ(View().StatusUi->_miscTitleText->text, LocalizedString::Get("co_card_support_title"));
  EXPECT_TRUE(Shown(View().StatusUi->_supportEffectText));
  EXPECT_FALSE(Shown(View().StatusUi->_attackCountTypeText));
  Open({11001});
  EXPECT_EQ(View().StatusUi->_miscTitleText->text, LocalizedString::Get("co_card_attack_count_title"));
}

TEST_F(CharaEnhanceScreenTest, TheTabsShowTheirPanelsAndTheStatusOnlyForLevelAndRank) {
  // One card covers a different case on each tab: level 12 is above the rank-up level, skill level
  // 5 is the highest, and leader skill 2 can still go to 3.
  Own({Status(11001, ExpOfLevel(12), 2, 5, 2)});
  Duplicates(11001, 3);
  Hold({{3101, 1}, {3201, 9}});
  Open({11001});
  TapTab(&CharaEnhanceView::_changeCategorySkillTab);
  EXPECT_TRUE(Shown(View().SkillUi));
  EXPECT_FALSE(Shown(View().StatusUi));
  EXPECT_FALSE(Shown(View().LevelUi));
  EXPECT_TRUE(View()._changeCategorySkillTab->_frame->gameObject().activeSelf());
  EXPECT_FALSE(View()._changeCategoryLevelTab->_frame->gameObject().activeSelf());
  EXPECT_TRUE(Shown(View().SkillUi->_levelMaxRoot));
  EXPECT_EQ(View().SkillUi->_cardCountText->text, "3") << "at skill level 5 only the duplicates";
  EXPECT_TRUE(ScreenLooksRight("CharaEnhance_Skill"));

  TapTab(&CharaEnhanceView::_changeCategoryLeaderSkillTab);
  EXPECT_TRUE(Shown(View().LeaderSkillUi));
  EXPECT_FALSE(Shown(View().StatusUi));
  EXPECT_EQ(View().LeaderSkillUi->_beforeLevelText->text, "2");
  EXPECT_EQ(View().LeaderSkillUi->_afterLevelText->text, "3");
  EXPECT_TRUE(ScreenLooksRight("CharaEnhance_LeaderSkill"));

  TapTab(&CharaEnhanceView::_changeCategoryRankUpTab);
  EXPECT_TRUE(Shown(View().RankUi));
  EXPECT_TRUE(Shown(View().StatusUi));
  // The level alone decides whether this root is shown, while the materials decide whether its
  // button is enabled, so the panel can be open with the button off.
  EXPECT_TRUE(Shown(View().RankUi->_rankUpRoot)) << "level 12 reaches rank 2's level 10";
  EXPECT_FALSE(View().RankUi->RankUpButton->enabled()) << "one of two materials held";
  EXPECT_TRUE(ScreenLooksRight("CharaEnhance_Rank"));
}

TEST_F(CharaEnhanceScreenTest, BelowTheRankUpLevelTheRankPanelAsksForLevelsEvenWithEveryMaterial) {
  Own({Status(11001, ExpOfLevel(5), 2)});
  Hold({{3101, 99}});
  Open({11001});
  TapTab(&CharaEnhanceView::_changeCategoryRankUpTab);
  CharaEnhanceRankUi& rank = *View().RankUi;
  EXPECT_TRUE(Shown(rank._requiredMoreLevelRoot));
  EXPECT_FALSE(Shown(rank._rankUpRoot));
  EXPECT_EQ(rank._requiredMoreLevelText->text, LocalizedString::ReplaceWithKey("ce_rank_unavailable", "required_level", 10));
  EXPECT_FALSE(rank.RankUpButton->enabled());
  EXPECT_TRUE(Shown(rank._requiredItemListRoot));
  // The text is the held count over the needed one, and the held count is not capped at 3. Slots
  // without a required item are hidden, such as the second one here.
  EXPECT_EQ(rank._requiredItemUiList[0]->_requiredCountText->text, "99/3");
  EXPECT_FALSE(Shown(rank._requiredItemUiList[1]));
}

TEST_F(CharaEnhanceScreenTest, TheSkillPanelCountsDuplicatesAgainstTheNextLevelsNeed) {
  Own({Status(11001, 0, 1, 4)});
  Duplicates(11001, 4);
  Open({11001});
  TapTab(&CharaEnhanceView::_changeCategorySkillTab);
  CharaEnhanceSkillUi& skill = *View().SkillUi;
  // Skill level 4 needs five duplicates and four are held, so the count turns red and the button
  // stays off.
  EXPECT_EQ(skill._cardCountText->text, "4/5");
  EXPECT_EQ(skill._cardCountText->color, (engine::Color{1, 0, 0, 1}));
  EXPECT_FALSE(skill.LevelUpButton->enabled());
  EXPECT_EQ(skill._beforeLevelText->text, "4");
  EXPECT_EQ(skill._afterLevelText->text, "5");
}

TEST_F(CharaEnhanceScreenTest, TheWillUnlockTextJoinsTheNewlyUnlockedSkills) {
  Own({Status(11001, 0, 1)});
  // The screen opens on the sample tables and the changed ones are installed afterwards, so the
  // update below has to read the table when it is called.
  Open({11001});
  // The rows are copied before Install swaps the tables, and only the unlock counts of 11001 are
  // changed. The other tables go in as they were.
  std::vector<CharacterCardSettingData> cards;
  for (const auto& card : MasterData::Instance().CharacterCard()->Array()) cards.push_back(card);
  for (auto& card : cards)
    if (card.id == 11001) card.unlocked_skill_count_per_rank = {1, 3, 3, 3, 3};
  std::vector<RaritySettingData> rarities(MasterData::Instance().Rarity()->Array().begin(),
                                          MasterData::Instance().Rarity()->Array().end());
  std::vector<ExpTableSettingData> exp(MasterData::Instance().ExpTable()->Array().begin(),
                                       MasterData::Instance().ExpTable()->Array().end());
  TestTables().With(cards).With(rarities).With(exp).Install();
  CharaEnhanceRankUi& rank = *View().RankUi;
  // Rank n reads index n - 1 of {1, 3, 3, 3, 3}. Going from rank 1 to 2 raises the count from 1 to
  // 3, so skills 2 and 3 are new and the text lists "2,3".
  rank.UpdateWillUnlockSkillCount(CardParameterData(11001, 0, 1, 1, 1), CardParameterData(11001, 0, 2, 1, 1));
  EXPECT_EQ(rank._willUnlockSkillText->text, LocalizedString::ReplaceWithKey("ce_rank_will_unlocked_skill", "unlocked", "2,3"));
  EXPECT_EQ(rank._rankDiffRoot->anchoredPosition, rank._rankDiffRootPosWhenUnlockSkill);
  // Ranks 3 and 4 both read 3, so nothing new is unlocked: the text is empty and the rank display
  // takes its other position.
  rank.UpdateWillUnlockSkillCount(CardParameterData(11001, 0, 3, 1, 1), CardParameterData(11001, 0, 4, 1, 1));
  EXPECT_EQ(rank._willUnlockSkillText->text, "");
  EXPECT_EQ(rank._rankDiffRoot->anchoredPosition, rank._rankDiffRootPosWhenNotUnlockSkill);
}

TEST_F(CharaEnhanceScreenTest, ACardNoLongerOwnedGoesBackToTheList) {
  Own({Status(11001)});
  // The transition is started directly because the scene that ends up current is the list and not
  // the one asked for. Index 0 is 21001, which is not owned, and the owned 11001 beside it does
  // not take its place.
  Loader().TransitionScene(SceneName::CharaEnhance, [](Vantor::Model& model) {
    dynamic_cast<CharaEnhanceModel&>(model).InitInfo({21001, 11001}, 0, 0);
  });
  ui.WaitForScene(SceneName::CharaEnhanceSelect);
  EXPECT_EQ(Stack(), std::vector<std::string>{SceneName::CharaEnhanceSelect});
}

TEST_F(CharaEnhanceScreenTest, FromTheBarThroughTheListToAnExpLevelUpAndBackAtTheSameScrollPosition) {
  // Twelve cards give the grid enough rows to scroll. The card to be raised is 11001, whose low id
  // places it at the end.
  std::vector<CharacterStatus> cards{Status(11001, 0, 3, 2), Status(21001),  Status(252001), Status(31001),
                                     Status(31002),          Status(41001),  Status(51001),  Status(11002),
                                     Status(21002),          Status(61001),  Status(71001),  Status(81001)};
  Own(cards);
  Hold({{3301, 10}});
  // The server answers with every card the player owns, the shown one raised.
  Network::ApiResponseSchema::CharacterBuildUpExpApi answer;
  // Matches the taps below: three small items take the card from 0 to 300 experience and leave 7
  // of the 10 held.
  cards[0].exp = 300;
  answer.character_card_statuses = cards;
  answer.items = std::vector<Network::ApiResponseSchema::Definition::Item>{{3301, 7}};
  // Makes the two mission lists present but empty in the written answer.
  answer.updated_missions.emplace();
  answer.updated_trophy_missions.emplace();
  Answer(ApiType::CharacterBuildUpExp, Json(200, engine::json::Write(answer)));
  RegisterScreen("BarScreen", {.navigationAnchor = true});
  Loader().TransitionScene("BarScreen");
  ui.WaitForScene("BarScreen");
  ui.Tap(GlobalCanvas::CurrentSceneSwitchUi()->CharaButtonUi->Button->gameObject());
  ui.WaitForScene(SceneName::CharaEnhanceSelect);

  auto& list = *dynamic_cast<CharaEnhanceSelectView*>(SceneLoader::CurrentSceneView());
  engine::RecyclingScroller& scroller = list.MemberScrollList->Scroller();
  const engine::Vector2 middle = UiDriver::CenterOf(list.MemberScrollList->gameObject());
  ui.Drag(middle, {middle.x, middle.y + 20}, 4);
  ui.WaitIdle();
  // The drag began in the middle of the grid, so still being on the list shows that it was not
  // taken for a tap on a card.
  ASSERT_EQ(Stack(), std::vector<std::string>{SceneName::CharaEnhanceSelect});
  ASSERT_GT(scroller.ScrollPosition(), 0) << "the drag scrolled the grid";
  CharaEnhanceSelectCell* last = nullptr;
  // Cells that are inactive or have no icon are skipped, since a recycling list may keep some
  // around. Index 11 is the twelfth card.
  for (CharaEnhanceSelectCell* cell : UiDriver::FindAll<CharaEnhanceSelectCell>(list.MemberScrollList->gameObject()))
    if (cell->gameObject().activeInHierarchy() && cell->_cardIconUi && cell->SubCellIndex == 11) last = cell;
  ASSERT_NE(last, nullptr);
  ui.Tap(last->_cardIconUi->gameObject());
  ui.WaitForScene(SceneName::CharaEnhance);
  ASSERT_EQ(Model().CardId(), 11001) << "the lowest id is last";
  // Copied as a plain number, because the model it comes from is gone after going back.
  const float saved = Model().SavedScrollPosition();
  EXPECT_GT(saved, 0);

  for (int i = 0; i < 3; ++i) ui.Tap(Small().increaseButton->gameObject());
  ui.WaitIdle();
  EXPECT_EQ(Small().appliedCountText->text, "3");
  ui.Tap(Level().UseExpItemButton->gameObject());
  WaitForAnswer(1);
  EXPECT_EQ(BodiesTo(ApiType::CharacterBuildUpExp),
            std::vector<std::string>{
                "{\"character_card_id\":11001,\"small_item_count\":3,\"middle_item_count\":0,\"large_item_count\":0}"});
  ASSERT_EQ(PopupBodies(), std::vector<std::string>{LocalizedString::Get("ce_exp_success")});
  EXPECT_EQ(Level()._levelTextUi->_beforeText->text, std::to_string(Model().CurrentCardParameter()->Level()));
  EXPECT_EQ(Small().possessedCountText->text, "7");
  EXPECT_EQ(Model().CurrentCardParameter()->Level(), 4) << "300 exp";
  EXPECT_EQ(Small().appliedCountText->text, "0");
  ui.Tap(Popups()[0]->_okButton->gameObject());
  ui.WaitIdle();

  ui.Tap(View().BackButton->gameObject());
  ui.WaitForScene(SceneName::CharaEnhanceSelect);
  auto& back = *dynamic_cast<CharaEnhanceSelectView*>(SceneLoader::CurrentSceneView());
  // The model's value shows that the position was handed over, and the scroller's value shows that
  // the rebuilt list really moved there.
  EXPECT_FLOAT_EQ(dynamic_cast<CharaEnhanceSelectModel*>(SceneLoader::CurrentSceneModel())->InitialScrollPosition, saved);
  EXPECT_FLOAT_EQ(back.MemberScrollList->Scroller().ScrollPosition(), saved);
}

}  // namespace
}  // namespace Vantor::testing

namespace Vantor::testing {
namespace {

TEST_F(CharaEnhanceScreenTest, ATapOnAnExpItemIconOpensItsDetail) {
  Own({Status(11001)});
  Open({11001});
  // No items were given in this test, so the icon has to react even when none are held.
  ui.Tap(Small().iconUi->Button->gameObject());
  ui.WaitForScene(SceneName::ItemDetail);
  EXPECT_EQ(Stack(), (std::vector<std::string>{SceneName::CharaEnhance, SceneName::ItemDetail}));
}

TEST_F(CharaEnhanceScreenTest, ARankUpConfirmedThroughThePanelShowsTheNewRankThenThePopup) {
  Own({Status(11001, ExpOfLevel(12), 2)});
  // Exactly the three that the rank 2 step asks for, so the button must be enabled with nothing to
  // spare.
  Hold({{3101, 3}});
  AnswerSample(ApiType::CharacterRankUp, "CharacterRankUp");
  Open({11001});
  TapTab(&CharaEnhanceView::_changeCategoryRankUpTab);
  CharaEnhanceRankUi& rank = *View().RankUi;
  ASSERT_TRUE(rank.RankUpButton->enabled());
  ui.Tap(rank.RankUpButton->gameObject());
  ui.WaitIdle();
  ASSERT_EQ(PopupBodies(), std::vector<std::string>{LocalizedString::Get("ce_rank_confirm")});
  ui.Tap(Popups()[0]->_okButton->gameObject());
  WaitForAnswer(1);
  EXPECT_EQ(BodiesTo(ApiType::CharacterRankUp), std::vector<std::string>{"{\"character_card_id\":11001}"});
  // One body in the list means that the confirmation is gone and only the success popup remains.
  EXPECT_EQ(PopupBodies(), std::vector<std::string>{LocalizedString::Get("ce_rank_success")});
  EXPECT_EQ(Model().CurrentCardParameter()->Rank(), 3);
  EXPECT_TRUE(View()._commonCardRankUi->_toggleableIconArray[2]->_onImage->activeSelf()) << "the header's stars";
  EXPECT_EQ(rank._requiredMoreLevelText->text, LocalizedString::ReplaceWithKey("ce_rank_unavailable", "required_level", 15))
      << "the panel moves on to rank 4, which the answer's 1200 exp does not reach";
}

}  // namespace
}  // namespace Vantor::testing
