/*
 * Exercises the enhancement model through its level, skill and rank parts, its tabs and its
 * paging, without tapping the enhancement panels. Tests first fill the user data with Own, Hold
 * and Duplicates, then queue a server answer where one is needed, and only then create the model
 * with Make. An action on the model leads to a request, and after WaitForAnswer the tests compare
 * the request body, the user data, the popups and the callbacks. Many expected numbers come from
 * the sample answers, not from sums over the starting values.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CharacterTestSupport.h"
#include "audio/AudioManager.h"
#include "audio/BuiltinAudio.h"
#include "characters/CharaEnhanceModel.h"
#include "characters/CharaEnhanceSelectModel.h"
#include "data/CardSettingData.h"
#include "data/GeneralSettingData.h"
#include "data/ItemSettingData.h"
#include "data/MasterDataTestTables.h"
#include "data/RequireRecord.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "framework/SampleTables.h"
#include "framework/SceneName.h"
#include "text/LocalizedString.h"

namespace Vantor::testing {
namespace {

// The card at the first experience of a level, for rarity 1.
int32_t ExpOfLevel(int32_t level) {
  // This column belongs to rarity 1, so the result suits only cards of that rarity, such as 11001.
  return RequireRecord<ExpTableSettingData>(level).required_total_exp_1;
}

// The enhancement model on its own, on an object of the open screen, as its scene's opener fills it.
class CharaEnhanceModelTest : public CharacterScreenTest {
 protected:
  void SetUp() override {
    CharacterScreenTest::SetUp();
    // The tutorial counts as seen before a model exists, since the tests expect no popups except
    // the ones they cause.
    UserData::Instance().ShownAdditionalTutorialList.push_back(AdditionalTutorial::Type::Enhance);
    CreateAudioManager();
    Step();
  }
  // InitInfo has to run before Init, because it supplies the card list and the index of the shown
  // card. The 12 is a scroll position that the paging and back-to-list tests look for later. The
  // preview callback is attached last, so previews holds the level of each preview raised after
  // setup.
  CharaEnhanceModel& Make(std::vector<int32_t> ids, int index = 0) {
    engine::GameObject& object = engine::GameObject::CreateIn(*SceneLoader::CurrentScene(), "Enhance");
    auto& model = object.AddComponent<CharaEnhanceModel>();
    model.InitInfo(std::move(ids), index, 12);
    model.Init();
    model.LevelModel.OnChangeAppliedExpItemCount = [this](const CardParameterData&, const CardParameterData& preview) {
      previews.push_back(preview.Level());
    };
    return model;
  }
  static std::vector<std::string> SePlayed() {
    std::vector<std::string> names;
    // A shot without a clip still adds an empty name, so comparing two lists also notices that
    // shot.
    for (const auto& shot : AudioManager::Instance()->SeSource().oneShots()) names.push_back(shot.clip ? shot.clip->name() : "");
    return names;
  }
  // Makes one call per item, as single steps would, so the held count and the max level are
  // checked anew each time.
  void Apply(CharaEnhanceModel& model, ExpItemId id, int times, bool increase = true) {
    for (int i = 0; i < times; ++i) model.LevelModel.ChangeAppliedExpItemCount(id, increase);
  }

  std::vector<int32_t> previews;
};

TEST_F(CharaEnhanceModelTest, CountsAreCappedByTheHeldCountAndNeverGoBelowZero) {
  Own({Status(11001)});
  Hold({{3301, 3}, {3302, 1}});
  CharaEnhanceModel& model = Make({11001});
  // Five increases against three held: three are accepted and two refused. With the refused
  // decrease below that makes six calls, but only three previews.
  Apply(model, ExpItemId::Small, 5);
  EXPECT_EQ(model.LevelModel.AppliedCount(ExpItemId::Small), 3);
  Apply(model, ExpItemId::Middle, 1, false);
  EXPECT_EQ(model.LevelModel.AppliedCount(ExpItemId::Middle), 0);
  // AppliedCount gives 0 both for a missing entry and for a stored zero, so the dictionary itself
  // is checked.
  EXPECT_FALSE(model.LevelModel.AppliedExpItemCountDic().contains(ExpItemId::Middle)) << "a refused step stores nothing";
  EXPECT_EQ(previews.size(), 3u) << "a refused step raises nothing";
  // Three small items at 100 experience each.
  EXPECT_EQ(model.LevelModel.AppliedTotalExpByExpItem(), 300);
  EXPECT_TRUE(model.LevelModel.IsAppliedExpItem());
}

TEST_F(CharaEnhanceModelTest, AtMaxLevelTheFirstIncreaseIsRefusedAndDecreasesStillWork) {
  Own({Status(11001, ExpOfLevel(19))});
  Hold({{3303, 5}});
  CharaEnhanceModel& model = Make({11001});
  // The card starts on the first experience of level 19. One big item adds 2500 and brings the
  // preview to level 20, so the second and third are refused although five are held.
  Apply(model, ExpItemId::Big, 3);
  EXPECT_EQ(model.LevelModel.AppliedCount(ExpItemId::Big), 1) << "the increase that reaches max level is accepted, no more";
  const auto preview = model.LevelModel.CreateCardParameterWithAppliedExpItem();
  EXPECT_TRUE(preview->IsMaxLevel());
  EXPECT_EQ(preview->TotalExp(), ExpOfLevel(19) + 2500) << "experience past max level still counts";
  Apply(model, ExpItemId::Big, 1, false);
  EXPECT_EQ(model.LevelModel.AppliedCount(ExpItemId::Big), 0);

  // The card is raised to max level under the model that already exists, so the increase must be
  // judged by the current user data and not by the card as it was in Make.
  Own({Status(11001, ExpOfLevel(20))});
  Apply(model, ExpItemId::Small, 1);
  EXPECT_FALSE(model.LevelModel.IsAppliedExpItem()) << "a card at max level takes nothing";
}

TEST_F(CharaEnhanceModelTest, UseSendsTheAppliedCountsInOrderAndAppliesTheAnswerThenPopupAndSound) {
  Own({Status(11001, 0, 3, 2)});
  Hold({{3301, 10}, {3302, 10}, {3303, 10}});
  AnswerSample(ApiType::CharacterBuildUpExp, "CharacterBuildUpExp");
  CharaEnhanceModel& model = Make({11001});
  std::vector<int32_t> levels;
  model.LevelModel.OnChangeLevel = [&levels](const CardParameterData& card) { levels.push_back(card.Level()); };
  Apply(model, ExpItemId::Small, 2);
  Apply(model, ExpItemId::Big, 1);
  model.LevelModel.UseExpItem();
  EXPECT_TRUE(Popups().empty()) << "no confirmation";
  // Waits for the popup and not for the answer, because the sound has to be there at the moment
  // the popup appears.
  ASSERT_TRUE(StepUntilReal([] { return !Popups().empty(); }));
  ASSERT_NE(AudioManager::Instance()->_charaEnhanceSe, nullptr);
  EXPECT_EQ(SePlayed().back(), AudioManager::Instance()->_charaEnhanceSe->name()) << "the sound with the popup";
  WaitForAnswer(1);
  // Middle items were never touched, yet their count is sent as 0.
  EXPECT_EQ(BodiesTo(ApiType::CharacterBuildUpExp),
            std::vector<std::string>{
                "{\"character_card_id\":11001,\"small_item_count\":2,\"middle_item_count\":0,\"large_item_count\":1}"});
  // Local sums would leave 8 small and 9 big items and give 2 x 100 + 2500 = 2700 experience. The
  // sample answer says 4, 0 and 1200, and those values must win.
  EXPECT_EQ(UserData::Instance().ItemData.GetCount(3301), 4) << "the answer's items replace the counts";
  EXPECT_EQ(UserData::Instance().ItemData.GetCount(3303), 0);
  EXPECT_EQ(model.CurrentCardParameter()->TotalExp(), 1200);
  // A single entry also shows that the level callback ran just once for the whole answer.
  EXPECT_EQ(levels, std::vector<int32_t>{model.CurrentCardParameter()->Level()});
  EXPECT_FALSE(model.LevelModel.IsAppliedExpItem()) << "the counts are cleared";
  EXPECT_EQ(PopupBodies(), std::vector<std::string>{LocalizedString::Get("ce_exp_success")});
}

TEST_F(CharaEnhanceModelTest, PastMaxLevelTheCountsAreSentAsApplied) {
  Own({Status(11001, ExpOfLevel(19))});
  Hold({{3301, 30}, {3303, 5}});
  AnswerSample(ApiType::CharacterBuildUpExp, "CharacterBuildUpExp");
  CharaEnhanceModel& model = Make({11001});
  // Two small items leave the card below level 20 and the big one carries it past, so the three
  // further small ones are refused. The big item is sent whole, although part of its experience
  // lies beyond max level.
  Apply(model, ExpItemId::Small, 2);
  Apply(model, ExpItemId::Big, 1);
  Apply(model, ExpItemId::Small, 3);
  EXPECT_EQ(model.LevelModel.AppliedCount(ExpItemId::Small), 2);
  model.LevelModel.UseExpItem();
  WaitForAnswer(1);
  EXPECT_EQ(BodiesTo(ApiType::CharacterBuildUpExp),
            std::vector<std::string>{
                "{\"character_card_id\":11001,\"small_item_count\":2,\"middle_item_count\":0,\"large_item_count\":1}"});
}

TEST_F(CharaEnhanceModelTest, AFailedRequestLeavesCountsAndStateWithoutSuccessPopupOrSound) {
  Own({Status(11001)});
  Hold({{3301, 10}});
  AnswerError(ApiType::CharacterBuildUpExp);
  CharaEnhanceModel& model = Make({11001});
  Apply(model, ExpItemId::Small, 2);
  // Taken just before the request, so the comparison at the end shows that the failure added no
  // sound.
  const std::vector<std::string> before = SePlayed();
  model.LevelModel.UseExpItem();
  WaitForAnswer(1);
  EXPECT_EQ(model.LevelModel.AppliedCount(ExpItemId::Small), 2);
  EXPECT_EQ(UserData::Instance().ItemData.GetCount(3301), 10);
  EXPECT_EQ(model.CurrentCardParameter()->TotalExp(), 0);
  ASSERT_EQ(Popups().size(), 1u);
  EXPECT_NE(PopupBodies()[0], LocalizedString::Get("ce_exp_success")) << "the call frame's error popup only";
  EXPECT_EQ(SePlayed(), before);
}

TEST_F(CharaEnhanceModelTest, LeavingTheLevelTabKeepsTheCountsAndComingBackClearsThem) {
  Own({Status(11001)});
  Hold({{3301, 10}});
  CharaEnhanceModel& model = Make({11001});
  std::vector<CharaEnhanceTabCategory> shown;
  model.OnChangeCategory = [&shown](CharaEnhanceTabCategory category) { shown.push_back(category); };
  Apply(model, ExpItemId::Small, 2);
  // The counts are cleared on entering the Level tab, not on leaving it, which is why the 2 can
  // still be read while Skill is open.
  model.ChangeCategory(CharaEnhanceTabCategory::Skill);
  EXPECT_EQ(model.LevelModel.AppliedCount(ExpItemId::Small), 2);
  model.ChangeCategory(CharaEnhanceTabCategory::Skill);
  model.ChangeCategory(CharaEnhanceTabCategory::Level);
  EXPECT_EQ(model.LevelModel.AppliedCount(ExpItemId::Small), 0);
  EXPECT_EQ(shown, (std::vector<CharaEnhanceTabCategory>{CharaEnhanceTabCategory::Skill, CharaEnhanceTabCategory::Level}))
      << "the same tab again changes nothing";
}

TEST_F(CharaEnhanceModelTest, TheRankPreviewIsTheNextRankOrAtTheTopTheCardItself) {
  for (const int32_t rank : {2, 5}) {
    SCOPED_TRACE(rank);
    Own({Status(11001, 490, rank)});
    CharaEnhanceModel& model = Make({11001});
    std::vector<int32_t> ranks;
    // Set before the tab change, because entering the Rank tab is what raises this callback.
    model.RankModel.OnUpdateCardRankDiff = [&ranks](const CardParameterData& current, const CardParameterData& after) {
      ranks = {current.Rank(), after.Rank()};
    };
    model.ChangeCategory(CharaEnhanceTabCategory::Rank);
    // Rank 2 is previewed as 3. Rank 5 has no next rank, so both cards in the callback show 5.
    EXPECT_EQ(ranks, (std::vector<int32_t>{rank, rank == 5 ? 5 : rank + 1}));
  }
}

TEST_F(CharaEnhanceModelTest, PagingWrapsBothWaysOverTheList) {
  Own({Status(11001), Status(21001), Status(31001), Status(41001), Status(51001)});
  const std::vector<int32_t> ids{11001, 21001, 31001, 41001, 51001};
  // Going back from index 0 wraps to index 4, card 51001, and going forward from there returns to
  // index 0. Each page turn loads the scene again, so the model must be fetched anew after each
  // wait. The id list and the scroll position 12 have to travel along to the new model.
  Make(ids, 0).TransitionToPrevChara();
  ui.WaitForScene(SceneName::CharaEnhance);
  auto* model = dynamic_cast<CharaEnhanceModel*>(SceneLoader::CurrentSceneModel());
  EXPECT_EQ(model->CardId(), 51001);
  EXPECT_EQ(model->CardIdList(), ids);
  EXPECT_FLOAT_EQ(model->SavedScrollPosition(), 12);
  model->TransitionToNextChara();
  ui.WaitForScene(SceneName::CharaEnhance);
  model = dynamic_cast<CharaEnhanceModel*>(SceneLoader::CurrentSceneModel());
  EXPECT_EQ(model->CardId(), 11001);
  EXPECT_EQ(model->IndexInCardList(), 0);
}

TEST_F(CharaEnhanceModelTest, TheStepRulesReadTheMasterListsAtTheCardsLevel) {
  // The card is at level 5, rank 2 and skill level 4.
  Own({Status(11001, ExpOfLevel(5), 2, 4)});
  const CardParameterData& card = *UserData::Instance().CharacterCardData.GetCardParameter(11001);
  // Four duplicates are one short of the five needed, and exactly five are enough, so the limit is
  // inclusive.
  Duplicates(11001, 4);
  // The sample's skill counts are [1, 2, 3, 5]: skill level 4 needs 5.
  EXPECT_EQ(CharaEnhanceSkillModel::RequiredDuplicateCount(card), 5);
  EXPECT_FALSE(CharaEnhanceSkillModel::CanLevelUp(card));
  Duplicates(11001, 5);
  EXPECT_TRUE(CharaEnhanceSkillModel::CanLevelUp(card));
  // Rank 2 of rarity 1 needs level 10 and two of item 3102.
  Hold({{3102, 2}});
  EXPECT_EQ(CharaEnhanceRankModel::RequiredLevel(card), 10);
  EXPECT_FALSE(CharaEnhanceRankModel::CanRankUp(card)) << "level 5 is below 10, whatever is held";
}

TEST_F(CharaEnhanceModelTest, ACancelledConfirmationSendsNothing) {
  Own({Status(11001, 0, 1, 1, 1)});
  Duplicates(11001, 5);
  CharaEnhanceModel& model = Make({11001});
  model.SkillModel.LevelUp();
  // Frames are stepped here because no request exists yet that WaitForAnswer could wait for.
  Step(30);
  ASSERT_EQ(PopupBodies(), std::vector<std::string>{LocalizedString::Get("ce_skill_confirm")});
  ui.Tap(Popups()[0]->_cancelButton->gameObject());
  ui.WaitIdle();
  EXPECT_TRUE(Popups().empty());
  EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(CharaEnhanceModelTest, ASkillLevelUpConfirmedAppliesCardsAndDuplicatesThenPopupAndSound) {
  Own({Status(11001, 0, 3, 1)});
  Duplicates(11001, 5);
  AnswerSample(ApiType::CharacterSkillUp, "CharacterSkillUp");
  CharaEnhanceModel& model = Make({11001});
  int changed = 0;
  // Adds up levels instead of counting calls: a total of 2 means one call at skill level 2, while
  // a second such call would make it 4.
  model.SkillModel.OnChangeLevel = [&changed](const CardParameterData& card) { changed += card.SkillLevel(); };
  model.SkillModel.LevelUp();
  Step(30);
  ui.Tap(Popups()[0]->_okButton->gameObject());
  WaitForAnswer(1);
  EXPECT_EQ(BodiesTo(ApiType::CharacterSkillUp), std::vector<std::string>{"{\"character_card_id\":11001}"});
  EXPECT_EQ(model.CurrentCardParameter()->SkillLevel(), 2);
  // The step from skill level 1 needs one duplicate, so a local sum would leave 4. The 2 is the
  // sample answer's count.
  EXPECT_EQ(UserData::Instance().CharacterCardData.DuplicatedCardCount(11001), 2);
  EXPECT_EQ(changed, 2);
  EXPECT_EQ(PopupBodies(), std::vector<std::string>{LocalizedString::Get("ce_skill_success")});
}

// The sample's card tables with the skill-up counts and the rank-up levels cut short.
class ShortMasterListsTest : public CharaEnhanceModelTest {
 protected:
  void SetUp() override {
    CharaEnhanceModelTest::SetUp();
    std::vector<GeneralSettingData> general = SampleRows<GeneralSettingData>();
    // Skill level n reads index n - 1, so two entries cover skill levels 1 and 2 only. The single
    // rank-up level below covers rank 1 in the same way.
    general.at(0).required_next_character_skill_up_counts = {1, 2};
    std::vector<RaritySettingData> rarities = SampleRows<RaritySettingData>();
    for (RaritySettingData& rarity : rarities) rarity.unlocked_rank_up_required_lv = {5};
    // Installed after the base SetUp, so the shortened lists are the ones in force when a test
    // starts.
    TestTables()
        .With(SampleRows<CharacterCardSettingData>())
        .With(rarities)
        .With(SampleRows<ExpTableSettingData>())
        .With(SampleRows<ExpItemSettingData>())
        .With(SampleRows<ItemSettingData>())
        .With(general)
        .Install();
  }
};

TEST_F(ShortMasterListsTest, AStepWhoseRuleIsPastTheEndOfItsListIsUnavailableAndSendsNothing) {
  Own({Status(11001, ExpOfLevel(20), 2, 3)});
  // Level 20 and 99 of everything leave the missing list entry as the only reason for a refusal.
  Duplicates(11001, 99);
  Hold({{3102, 99}, {3101, 99}});
  CharaEnhanceModel& model = Make({11001});
  const CardParameterData& card = *model.CurrentCardParameter();
  EXPECT_EQ(CharaEnhanceSkillModel::RequiredDuplicateCount(card), std::nullopt) << "skill level 3 reads index 2 of [1, 2]";
  EXPECT_FALSE(CharaEnhanceSkillModel::CanLevelUp(card));
  EXPECT_EQ(CharaEnhanceRankModel::RequiredLevel(card), std::nullopt) << "rank 2 reads index 1 of [5]";
  EXPECT_FALSE(CharaEnhanceRankModel::CanRankUp(card));
  // Called directly, with no disabled button in between, so the models themselves have to refuse.
  model.SkillModel.LevelUp();
  model.RankModel.RankUp();
  Step(30);
  EXPECT_TRUE(Popups().empty()) << "no confirmation for a step that is unavailable";
  EXPECT_EQ(server.RequestCount(), 0u);

  // Skill level 2 reads index 1 of [1, 2] and rank 1 reads index 0 of [5], the last entry of each
  // list. The card is fetched again because Own has just replaced the owned cards.
  Own({Status(11001, ExpOfLevel(20), 1, 2)});
  const CardParameterData& within = *model.CurrentCardParameter();
  EXPECT_EQ(CharaEnhanceSkillModel::RequiredDuplicateCount(within), 2) << "entries within the list still count";
  EXPECT_EQ(CharaEnhanceRankModel::RequiredLevel(within), 5);
}

TEST_F(CharaEnhanceModelTest, AnAnswerThatNoLongerHoldsTheShownCardGoesBackToTheList) {
  Own({Status(21001), Status(11001)});
  Duplicates(11001, 5);
  // The answer's card list replaces the owned cards and names only 21001, so the shown card 11001
  // disappears although its own request succeeds.
  Answer(ApiType::CharacterSkillUp, Json(200, "{\"character_card_statuses\":[{\"id\":21001,\"exp\":0,\"skill\":1,"
                                              "\"leader\":1,\"rank\":1}],\"duplicated_cards\":[]}"));
  CharaEnhanceModel& model = Make({21001, 11001}, 1);
  bool changed = false;
  model.SkillModel.OnChangeLevel = [&changed](const CardParameterData&) { changed = true; };
  model.SkillModel.LevelUp();
  Step(30);
  ui.Tap(Popups()[0]->_okButton->gameObject());
  WaitForAnswer(1);
  ui.WaitForScene(SceneName::CharaEnhanceSelect);
  EXPECT_FALSE(changed) << "nothing is shown of a card that is gone";
  // The 12 given in Make comes back as the list's starting position.
  EXPECT_FLOAT_EQ(dynamic_cast<CharaEnhanceSelectModel*>(SceneLoader::CurrentSceneModel())->InitialScrollPosition, 12);
}

}  // namespace
}  // namespace Vantor::testing
