/*
 * Walks two round trips that begin and end on the home screen: into the workshop of facility 1,
 * and into the bastion. Each test scripts the server's answers before the tap that makes the
 * client ask for them, then drives the screens through UiDriver. What a child screen changes
 * reaches the home through the server's answer and the shared UserData singleton, so the last
 * checks read the home's own view again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "bastion/BastionModel.h"
#include "craft/CraftView.h"
#include "home/HomeTestSupport.h"
#include "items/ItemIconUi.h"
#include "network/ServerTime.h"

namespace Vantor::testing {
namespace {

using engine::testing::UiDriver;

// The workshop and the bastion reached from the home over the test server with the sample game.
class CraftRoadTest : public HomeScreenFixture {
 protected:
  static CraftView& Craft() { return *UiDriver::Get("Craft/Craft").GetComponent<CraftView>(); }
  static BastionView& Bastion() { return *UiDriver::Get("Bastion/Bastion").GetComponent<BastionView>(); }
};

TEST_F(CraftRoadTest, ADropInFacilityOneIsSyncedBeforeTheHomeShowsItsMark) {
  // An empty queue before AnswerHome makes the home open with the completed mark off, so the mark
  // seen at the end has to come from the sync.
  home.available_facilities->front().product_queue = std::vector<Res::Definition::CraftProduct>{};
  AnswerHome();
  OpenHome();
  UserData::Instance().ItemData.SetCount(1104, 9);
  EXPECT_FALSE(View().FieldUi->Facility1->_craftCompletedMark->activeSelf());

  ui.Tap(View().FieldUi->Facility1->gameObject());
  AwaitScene(SceneName::Craft);
  CraftModel& craft = Top<CraftModel>();
  int index = -1;
  // Cells are addressed by position in RecipeStatusList, not by recipe id, so recipe 30 is looked
  // up first; -1 means not found and stops the test before the cast.
  for (size_t i = 0; i < craft.RecipeStatusList().size(); ++i)
    if (craft.RecipeStatusList()[i].RecipeId == 30) index = static_cast<int>(i);
  ASSERT_GE(index, 0);
  ui.Drag(Craft()._cells.at(static_cast<size_t>(index))->_iconUi->transform().WorldRect().center(),
          Craft()._boxRoot->transform().WorldRect().center(), 10);
  ui.WaitIdle();
  ASSERT_EQ(craft.PushedCommandList().size(), 1u);

  // The server's answer: the product already done, as the home will show it.
  const int64_t now = ServerTime::Instance().ServerUnixTime();
  Res::CraftSyncApi sync = ReadSample<Res::CraftSyncApi>("CraftSync");
  // The sync starts from the home's facilities and differs in the first one's queue alone: pushed
  // 400 s ago and finished 100 s ago, so already done on arrival.
  sync.available_facilities = home.available_facilities;
  sync.available_facilities->front().product_queue = std::vector<Res::Definition::CraftProduct>{
      {.craft_id = 30, .frame_number = 0, .order = 0, .pushed_at = int32_t(now - 400), .finished_at = int32_t(now - 100)}};
  // The gate holds the answer back until Open(), which makes the time between request and answer
  // observable.
  auto gate = std::make_shared<engine::testing::AnswerGate>();
  engine::testing::ScriptedResponse held = Json(200, engine::json::Write(sync));
  held.gate = gate;
  server.Route("POST", PathOf(ApiType::CraftSync), held);

  ui.Tap(Craft().BackButton->gameObject());
  ASSERT_TRUE(StepUntilReal([this] { return RequestsTo(ApiType::CraftSync) == 1; }));
  Step(20);
  EXPECT_EQ(Stack().back(), SceneName::Craft) << "the way back waits for the sync";
  gate->Open();
  AwaitScene(SceneName::Home);
  EXPECT_FALSE(SceneLoader::Instance().OnBeforeTransition);
  Step(40);
  EXPECT_TRUE(View().FieldUi->Facility1->_craftCompletedMark->activeSelf());
}

TEST_F(CraftRoadTest, TheBastionOpensWithTheServersMissionsAndLevelsUp) {
  server.Route("GET", PathOf(ApiType::BastionUnreceivedMissions), Json(200, "{\"unreceived_mission_ids\":[]}"));
  std::string levelUp = SampleAnswer("BastionLevelUp");
  const std::string from = "\"bastion_level\": 5";
  // The sample must contain this text exactly, space included; otherwise find returns npos and
  // replace throws std::out_of_range.
  levelUp.replace(levelUp.find(from), from.size(), "\"bastion_level\": 6");
  server.Route("POST", PathOf(ApiType::BastionLevelUp), Json(200, levelUp));
  AnswerHome();
  OpenHome();
  UserData::Instance().ItemData.SetCount(1203, 10);
  UserData::Instance().ItemData.SetCount(5102, 1);

  ui.Tap(View().BastionLevelButton->gameObject());
  AwaitScene(SceneName::Bastion);
  EXPECT_EQ(RequestsTo(ApiType::BastionUnreceivedMissions), 1u);
  EXPECT_TRUE(Top<BastionModel>().UnreceivedRequiredMissionIdList.empty());
  BastionLevelUpUi& levelUpUi = *Bastion().LevelUpUi;
  ASSERT_TRUE(levelUpUi.OpenLevelUpConfirmButton->IsActiveAndEnabled());
  ui.Tap(levelUpUi.OpenLevelUpConfirmButton->gameObject());
  ui.WaitIdle();
  auto confirms = UiDriver::FindAll<BastionLevelUpConfirmPopup>();
  ASSERT_EQ(confirms.size(), 1u);
  ui.Tap(confirms[0]->_okButton->gameObject());
  // The popup depends on an answer that arrives asynchronously, so the test steps until it exists;
  // front() below relies on this.
  ASSERT_TRUE(StepUntilReal([] { return !UiDriver::FindAll<BastionLevelUpCompletePopup>().empty(); }));
  ui.WaitIdle();
  EXPECT_EQ(RequestsTo(ApiType::BastionLevelUp), 1u);
  EXPECT_EQ(UserData::Instance().BastionLevel(), 6);
  // The bastion's label pads the level to three digits, while the popup shows a plain 6.
  EXPECT_EQ(Bastion()._playerBastionLevelText->GetParsedText(), "006");
  BastionLevelUpCompletePopup& complete = *UiDriver::FindAll<BastionLevelUpCompletePopup>().front();
  EXPECT_EQ(complete._afterLevelText->GetParsedText(), "6");
  EXPECT_TRUE(complete._unlockedFrameUi->gameObject().activeSelf());  // 4 slots, then 5
  EXPECT_TRUE(ScreenLooksRight("Bastion-FromHome-Complete"));
  ui.Tap(complete._closeButton->gameObject());
  ui.WaitIdle();
  ui.Tap(Bastion()._closeButton->gameObject());
  AwaitScene(SceneName::Home);
  EXPECT_EQ(View()._playerBastionLevelText->GetParsedText(), "006");
}

}  // namespace
}  // namespace Vantor::testing
