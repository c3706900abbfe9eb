/*
 * Checks a facility level-up from the button to the completion popup. The button first meets the
 * bastion level gate, then a confirmation that compares the materials held with those needed; its
 * OK button sends one request that also carries the craft commands still waiting in the model's
 * log. Success empties the log, removes the transition guard and initialises the screen again,
 * while a failure leaves log, guard and level as they were. The tests steer this through the
 * UserData singleton, which the fixture fills before the screen opens.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "api/ApiRequestSchema.h"
#include "craft/CraftModel.h"
#include "craft/CraftView.h"
#include "data/LocalizeUtil.h"
#include "engine/json/Json.h"
#include "framework/SceneLoader.h"
#include "framework/SceneName.h"
#include "items/ItemIconUi.h"
#include "items/RequiredItemUi.h"
#include "menu/MenuTestSupport.h"
#include "network/ServerTime.h"
#include "player/UserData.h"

namespace Vantor::testing {
namespace {

namespace Res = Network::ApiResponseSchema;
using engine::testing::UiDriver;

constexpr int64_t T = 1'767'225'600;

// Facility 1 of the sample game: level 2 needs bastion level 2 and 10 of item 1102 and unlocks
// recipe 33; level 3 (its highest) needs bastion level 3 and unlocks nothing.
class FacilityLevelUpTest : public MenuScreenTest {
 protected:
  // Bastion level 2 and ten of item 1102 are exactly what the step from level 1 to 2 needs, so
  // taking one away from either is enough to block it.
  void SetUp() override {
    MenuScreenTest::SetUp();
    ServerTime::Instance().SetServerTime(T);
    UserData& user = UserData::Instance();
    user.ItemData.SetStorageLevel(1);
    user.ItemData.SetCount(1104, 20);
    user.ItemData.SetCount(1102, 10);
    user.SetBastionLevel(2);
    SetFacility(1, 2);
  }
  // Replaces facility 1 with one that has an empty queue. The two numbers are set independently,
  // so the caller must pass a frame count that fits the level: level 1 goes with 2 frames and
  // level 3 with 4.
  static void SetFacility(int32_t level, int32_t unlocked) {
    Res::Definition::FacilityQueue q;
    q.id = 1;
    q.level = level;
    q.unlocked_count = unlocked;
    q.product_queue = std::vector<Res::Definition::CraftProduct>{};
    UserData::Instance().CraftData.UpdateFromServer(std::vector{q});
  }
  CraftModel& Open() {
    return OpenChildScreen<CraftModel>(SceneName::Craft, [](CraftModel& model) { model.FacilityId = 1; });
  }
  static CraftView& View() { return *UiDriver::Get("Craft/Craft").GetComponent<CraftView>(); }
  void PressLevelUp() { PressButton(View().LevelUpButton); }
  // Looks the popup up afresh on each call, so a closed popup shows as null and no test holds a
  // pointer to one that is gone.
  static CraftFacilityLevelUpConfirmPopup* Confirm() {
    auto all = UiDriver::FindAll<CraftFacilityLevelUpConfirmPopup>();
    return all.empty() ? nullptr : all.back();
  }
  static CraftFacilityLevelUpCompletePopup* Complete() {
    auto all = UiDriver::FindAll<CraftFacilityLevelUpCompletePopup>();
    return all.empty() ? nullptr : all.back();
  }
  // Turns a recipe id into its row in the list, because the model's drag handler takes the row and
  // not the id. An unlisted recipe gives -1.
  static int IndexOf(const CraftModel& m, int32_t recipe) {
    const auto& list = m.RecipeStatusList();
    for (size_t i = 0; i < list.size(); ++i)
      if (list[i].RecipeId == recipe) return static_cast<int>(i);
    return -1;
  }
};

TEST_F(FacilityLevelUpTest, TheBastionGatePassesAtTheRequiredLevelOnly) {
  UserData& user = UserData::Instance();
  user.SetBastionLevel(2);
  // The gate takes the facility and its current level and answers with the bastion level the next
  // step needs, or with nothing when that is met. Bastion level 2 is enough for the step from 1 to
  // 2; at bastion level 1 the answers below are 2 and 3.
  EXPECT_EQ(CraftModel::BastionLevelShortOf(1, 1), std::nullopt);
  user.SetBastionLevel(1);
  EXPECT_EQ(CraftModel::BastionLevelShortOf(1, 1), 2);
  EXPECT_EQ(CraftModel::BastionLevelShortOf(1, 2), 3);
  // At the highest level there is no step to gate.
  EXPECT_EQ(CraftModel::BastionLevelShortOf(1, 3), std::nullopt);

  // The bastion level is still 1 here, so the button leads to a notice and the confirmation never
  // opens.
  Open();
  PressLevelUp();
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(Shown()[0].body, "Needs bastion level 2.");
  EXPECT_FALSE(Confirm());
  PressOk();
  EXPECT_EQ(RequestsTo(ApiType::FacilityLevelUpWithSync), 0u);
}

// Before any home answer the bastion level has no value: the gate lets the confirmation open.
class FacilityLevelUpWithoutBastionLevelTest : public FacilityLevelUpTest {
 protected:
  void SetUp() override {
    FacilityLevelUpTest::SetUp();
    // The base set-up has already given a bastion level, so the whole player record is replaced to
    // get back to having none. That also drops the other values, which is why the materials,
    // storage level and facility are set again below.
    UserData::Instance() = UserData();
    UserData& user = UserData::Instance();
    user.TutorialData.IsTutorialCompleted = true;
    user.ItemData.SetStorageLevel(1);
    user.ItemData.SetCount(1102, 10);
    SetFacility(1, 2);
  }
};

TEST_F(FacilityLevelUpWithoutBastionLevelTest, AnUnknownBastionLevelPassesTheGate) {
  ASSERT_FALSE(UserData::Instance().BastionLevel());
  EXPECT_EQ(CraftModel::BastionLevelShortOf(1, 1), std::nullopt);
  Open();
  PressLevelUp();
  EXPECT_TRUE(Popups().empty());
  ASSERT_TRUE(Confirm());
  EXPECT_TRUE(Confirm()->_okButton->gameObject().activeSelf());
}

TEST_F(FacilityLevelUpTest, ALevelUpCarriesThePendingPushesAndEmptiesTheLog) {
  AnswerWithSample(ApiType::FacilityLevelUpWithSync, "FacilityLevelUpWithSync");
  CraftModel& m = Open();
  int inits = 0;
  // The capture copies the view's own handler before the assignment replaces it, so the counter
  // can still call it. The screen has already been opened, so only a later initialisation is
  // counted.
  m.OnInitFacility = [&inits, view = m.OnInitFacility] {
    ++inits;
    view();
  };
  m.OnDragAndDropRecipe(IndexOf(m, 30));
  m.OnDragAndDropRecipe(IndexOf(m, 30));
  ASSERT_EQ(m.PushedCommandList().size(), 2u);
  // The two frames are full: the third entry is a pick of the first once it has finished.
  m.UpdateCraftBoxStatus(T + 10'000);
  m.OnClickBox(0);
  ASSERT_EQ(m.PushedCommandList().size(), 3u);

  PressLevelUp();
  ASSERT_TRUE(Confirm());
  EXPECT_EQ(Confirm()->_currentLevelText->GetParsedText(), "1");
  EXPECT_EQ(Confirm()->_nextLevelText->GetParsedText(), "2");
  EXPECT_FALSE(Confirm()->_noticeText->gameObject().activeSelf());
  EXPECT_EQ(Confirm()->_requiredInfoRoot->anchoredPosition, Confirm()->_sufficientPosition->anchoredPosition);
  // This step needs a single kind of item, so the first slot is filled and the second stays
  // hidden.
  EXPECT_TRUE(Confirm()->_requiredItemUiList[0]->gameObject().activeSelf());
  EXPECT_FALSE(Confirm()->_requiredItemUiList[1]->gameObject().activeSelf());
  EXPECT_TRUE(ScreenLooksRight("Craft-LevelUpConfirm"));
  PressButton(Confirm()->_okButton);
  // The answer comes back asynchronously, so the test steps on until the completion popup exists.
  ASSERT_TRUE(StepUntilReal([] { return Complete() != nullptr; }));
  ui.WaitIdle();
  ASSERT_EQ(RequestsTo(ApiType::FacilityLevelUpWithSync), 1u);
  for (const auto& r : server.Requests())
    if (r.path == "/api" + PathOf(ApiType::FacilityLevelUpWithSync)) {
      auto body = engine::json::Read<Network::ApiRequestSchema::FacilityLevelUpWithSyncApi>(r.body);
      ASSERT_TRUE(body);
      EXPECT_EQ(body->facility_id, 1);
      ASSERT_TRUE(body->commands);
      // Two dropped recipes and one pick make three commands, all sent with the level-up itself.
      EXPECT_EQ(body->commands->size(), 3u);
    }
  // The server has now taken the commands, so the log is empty and the guard against leaving the
  // screen is gone. Keeping the log would send the same commands twice.
  EXPECT_TRUE(m.PushedCommandList().empty());
  EXPECT_FALSE(SceneLoader::Instance().OnBeforeTransition);
  const UserCraftFacilityData& facility = *UserData::Instance().CraftData.GetFacilityData(1);
  EXPECT_EQ(facility.FacilityLevel, 2);
  EXPECT_EQ(facility.UnlockedFrameCount, 3);  // one more box
  EXPECT_EQ(inits, 1);                        // the screen started over
  EXPECT_EQ(View()._boxDic.size(), 3u);
  ASSERT_TRUE(View()._lockedBox);
  EXPECT_EQ(View()._lockedBox->_unlockLevelText->GetParsedText(), "Opens at facility level 4");
  // The completion names the new recipe.
  EXPECT_FALSE(Confirm());
  ASSERT_TRUE(Complete());
  EXPECT_EQ(Complete()->_afterLevelText->GetParsedText(), "2");
  EXPECT_TRUE(Complete()->_unlockedRecipeRoot->activeSelf());
  // Counts icons under the recipe list only, so item icons elsewhere on the screen don't matter.
  EXPECT_EQ(UiDriver::FindAll<ItemIconUi>(*Complete()->_unlockedRecipeListRoot).size(), 1u);
  EXPECT_TRUE(ScreenLooksRight("Craft-LevelUpComplete"));
}

TEST_F(FacilityLevelUpTest, ShortMaterialsOrTheHighestLevelSendNothing) {
  // One short of the ten needed: the confirmation still opens, but it shows the notice and can
  // only be closed.
  UserData::Instance().ItemData.SetCount(1102, 9);
  CraftModel& m = Open();
  PressLevelUp();
  ASSERT_TRUE(Confirm());
  EXPECT_FALSE(Confirm()->_cancelButton->gameObject().activeInHierarchy());
  EXPECT_FALSE(Confirm()->_okButton->gameObject().activeInHierarchy());
  EXPECT_TRUE(Confirm()->_noticeText->gameObject().activeSelf());
  EXPECT_EQ(Confirm()->_requiredInfoRoot->anchoredPosition, Confirm()->_insufficientPosition->anchoredPosition);
  EXPECT_TRUE(ScreenLooksRight("Craft-LevelUpShort"));
  PressButton(Confirm()->_closeButton);
  EXPECT_FALSE(Confirm());
  EXPECT_EQ(RequestsTo(ApiType::FacilityLevelUpWithSync), 0u);

  // The facility is raised to its highest level underneath the open screen, and the model is then
  // called directly. This shows that the model itself refuses, without relying on the button or
  // the popup.
  SetFacility(3, 4);
  ASSERT_TRUE(UserData::Instance().CraftData.GetFacilityData(1)->IsLevelMax());
  bool answered = true;
  // The lambda takes the model and the result as parameters instead of capturing them, because a
  // coroutine's captures die with the temporary lambda. The result starts as true, so reading
  // false proves that the task ran to its end.
  [](CraftModel& model, bool& out) -> engine::Task<> { out = co_await model.LevelUpFacility(); }(m, answered).Forget();
  ui.WaitIdle();
  EXPECT_FALSE(answered);
  EXPECT_EQ(RequestsTo(ApiType::FacilityLevelUpWithSync), 0u);
}

TEST_F(FacilityLevelUpTest, ALevelWithoutNewRecipesListsOnlyTheLevelChange) {
  SetFacility(3, 4);
  Open();
  // Opens the completion directly, without a request. The popup works from the level already
  // reached, so level 3 is shown as a change from 2 to 3.
  View().OpenLevelUpComplete(1);
  ui.WaitIdle();
  ASSERT_TRUE(Complete());
  EXPECT_FALSE(Complete()->_unlockedRecipeRoot->activeSelf());
  EXPECT_EQ(Complete()->_beforeLevelText->GetParsedText(),
            LocalizeUtil::GetFacilityName(1) + " " + LocalizeUtil::GetLevelShortPrefix() + "2");
  EXPECT_EQ(Complete()->_afterLevelText->GetParsedText(), "3");
  // With no recipe list to show, the level change moves to its own position.
  EXPECT_FLOAT_EQ(Complete()->_levelDiffUi->position().y, Complete()->_levelDiffPositionWithoutUnlock->position().y);
  EXPECT_TRUE(ScreenLooksRight("Craft-LevelUpCompleteNoRecipe"));
}

TEST_F(FacilityLevelUpTest, AFailedLevelUpKeepsTheLogAndTheGuard) {
  AnswerWithError(ApiType::FacilityLevelUpWithSync);
  CraftModel& m = Open();
  m.OnDragAndDropRecipe(IndexOf(m, 30));
  PressLevelUp();
  ASSERT_TRUE(Confirm());
  PressButton(Confirm()->_okButton);
  WaitForPopup();
  EXPECT_TRUE(Confirm());  // the failure over the confirmation
  // The push was not accepted, so it must stay in the log and the guard must stay with it;
  // otherwise leaving the screen would lose the craft.
  EXPECT_EQ(m.PushedCommandList().size(), 1u);
  EXPECT_TRUE(SceneLoader::Instance().OnBeforeTransition);
  EXPECT_EQ(UserData::Instance().CraftData.GetFacilityData(1)->FacilityLevel, 1);
  // The failed request left one push pending, so the test drops it by hand before it ends.
  m.ClearCommandList();
}

}  // namespace
}  // namespace Vantor::testing
