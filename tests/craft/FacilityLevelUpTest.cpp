#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "api/ApiRequestSchema.h"
#include "craft/CraftModel.h"
#include "engine/json/Json.h"
#include "framework/SceneLoader.h"
#include "framework/SceneName.h"
#include "menu/MenuTestSupport.h"
#include "network/ServerTime.h"
#include "player/UserData.h"

namespace Vantor::testing {
namespace {

namespace Res = Network::ApiResponseSchema;

constexpr int64_t T = 1'767'225'600;

// Facility 1 of the sample game: level 2 needs bastion level 2 and 10 of item 1102 and unlocks
// recipe 33; level 3 (its highest) needs bastion level 3 and unlocks nothing.
class FacilityLevelUpTest : public MenuScreenTest {
 protected:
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
  EXPECT_EQ(CraftModel::BastionLevelShortOf(1, 1), std::nullopt);
  user.SetBastionLevel(1);
  EXPECT_EQ(CraftModel::BastionLevelShortOf(1, 1), 2);
  EXPECT_EQ(CraftModel::BastionLevelShortOf(1, 2), 3);
  // At the highest level there is no step to gate.
  EXPECT_EQ(CraftModel::BastionLevelShortOf(1, 3), std::nullopt);

  CraftModel& m = Open();
  m.OpenLevelUpConfirm();
  ui.WaitIdle();
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(Shown()[0].body, "Needs bastion level 2.");
  PressOk();
  EXPECT_EQ(RequestsTo(ApiType::FacilityLevelUpWithSync), 0u);
}

TEST_F(FacilityLevelUpTest, ALevelUpCarriesThePendingPushesAndEmptiesTheLog) {
  AnswerWithSample(ApiType::FacilityLevelUpWithSync, "FacilityLevelUpWithSync");
  CraftModel& m = Open();
  int inits = 0;
  m.OnInitFacility = [&] { ++inits; };
  m.OnDragAndDropRecipe(IndexOf(m, 30));
  m.OnDragAndDropRecipe(IndexOf(m, 30));
  ASSERT_EQ(m.PushedCommandList().size(), 2u);
  // The two frames are full: the third entry is a pick of the first once it has finished.
  m.UpdateCraftBoxStatus(T + 10'000);
  m.OnClickBox(0);
  ASSERT_EQ(m.PushedCommandList().size(), 3u);

  m.OpenLevelUpConfirm();
  ui.WaitIdle();
  ASSERT_EQ(Popups().size(), 1u);
  EXPECT_TRUE(ScreenLooksRight("Craft-LevelUpConfirm"));
  PressOk();
  WaitForPopup();
  ASSERT_EQ(RequestsTo(ApiType::FacilityLevelUpWithSync), 1u);
  for (const auto& r : server.Requests())
    if (r.path == "/api" + PathOf(ApiType::FacilityLevelUpWithSync)) {
      auto body = engine::json::Read<Network::ApiRequestSchema::FacilityLevelUpWithSyncApi>(r.body);
      ASSERT_TRUE(body);
      EXPECT_EQ(body->facility_id, 1);
      ASSERT_TRUE(body->commands);
      EXPECT_EQ(body->commands->size(), 3u);
    }
  EXPECT_TRUE(m.PushedCommandList().empty());
  EXPECT_FALSE(SceneLoader::Instance().OnBeforeTransition);
  const UserCraftFacilityData& facility = *UserData::Instance().CraftData.GetFacilityData(1);
  EXPECT_EQ(facility.FacilityLevel, 2);
  EXPECT_EQ(facility.UnlockedFrameCount, 3);  // one more box
  EXPECT_EQ(inits, 1);                        // the screen started over
  // The completion names the new recipe.
  ASSERT_EQ(Popups().size(), 1u);
  EXPECT_NE(Shown()[0].body.find('\n'), std::string::npos);
  EXPECT_TRUE(ScreenLooksRight("Craft-LevelUpComplete"));
}

TEST_F(FacilityLevelUpTest, ShortMaterialsOrTheHighestLevelSendNothing) {
  UserData::Instance().ItemData.SetCount(1102, 9);
  CraftModel& m = Open();
  m.OpenLevelUpConfirm();
  ui.WaitIdle();
  ASSERT_EQ(Popups().size(), 1u);
  EXPECT_FALSE(Popups()[0]->_cancelButton && Popups()[0]->_cancelButton->gameObject().activeInHierarchy());
  PressOk();
  EXPECT_EQ(RequestsTo(ApiType::FacilityLevelUpWithSync), 0u);

  SetFacility(3, 4);
  ASSERT_TRUE(UserData::Instance().CraftData.GetFacilityData(1)->IsLevelMax());
  bool answered = true;
  [](CraftModel& model, bool& out) -> engine::Task<> { out = co_await model.LevelUpFacility(); }(m, answered).Forget();
  ui.WaitIdle();
  EXPECT_FALSE(answered);
  EXPECT_EQ(RequestsTo(ApiType::FacilityLevelUpWithSync), 0u);
}

TEST_F(FacilityLevelUpTest, ALevelWithoutNewRecipesListsOnlyTheLevelChange) {
  const std::string three = CraftModel::LevelUpCompleteText(1, 3);
  EXPECT_EQ(three.find('\n'), std::string::npos) << three;
  const std::string two = CraftModel::LevelUpCompleteText(1, 2);
  EXPECT_NE(two.find('\n'), std::string::npos) << two;
}

TEST_F(FacilityLevelUpTest, AFailedLevelUpKeepsTheLogAndTheGuard) {
  AnswerWithError(ApiType::FacilityLevelUpWithSync);
  CraftModel& m = Open();
  m.OnDragAndDropRecipe(IndexOf(m, 30));
  m.OpenLevelUpConfirm();
  ui.WaitIdle();
  PressOk();
  WaitForAnswer();
  EXPECT_EQ(m.PushedCommandList().size(), 1u);
  EXPECT_TRUE(SceneLoader::Instance().OnBeforeTransition);
  EXPECT_EQ(UserData::Instance().CraftData.GetFacilityData(1)->FacilityLevel, 1);
  m.ClearCommandList();
}

}  // namespace
}  // namespace Vantor::testing
