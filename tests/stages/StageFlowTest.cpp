/*
 * Follows a player's path through several screens in one go, from the navigation bar over the
 * battle top and the stage list to the deck screen, and checks that what one screen stored or
 * chose reaches the next. Request counts show when the server was asked.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "decks/DeckSelectModel.h"
#include "framework/GlobalCanvas.h"
#include "framework/SceneName.h"
#include "framework/SceneSwitchButtonUi.h"
#include "framework/SceneSwitchUi.h"
#include "items/ItemDetailModel.h"
#include "items/ItemIconUi.h"
#include "stages/BattleTopView.h"
#include "stages/StageSelectModel.h"
#include "stages/StageSelectView.h"
#include "StageScreenSupport.h"

namespace Vantor::testing {
namespace {

using engine::testing::UiDriver;

class StageFlow : public StageScreenFixture {
 protected:
  // Looks a row up by its data index, as the scroller's own order is not relied on. A row that is
  // not active throws, which ends the test instead of returning a null row.
  static StageSelectListCellBase& Row(int dataIndex) {
    auto& view = *dynamic_cast<StageSelectView*>(SceneLoader::CurrentSceneView());
    for (engine::ScrollerCellView* cell : view._stageScroller->ActiveCellViews())
      if (cell->dataIndex == dataIndex) return *dynamic_cast<StageSelectListCellBase*>(cell);
    throw std::runtime_error("no row " + std::to_string(dataIndex));
  }
};

// From the navigation bar to the deck screen, as a player goes: the stage records the battle top
// fetched decide the rows, the row chosen decides the deck screen's stage.
TEST_F(StageFlow, FromTheBarThroughTheBattleTopAndTheStageListToTheDeckScreen) {
  // Both answers are in place before the first tap, since the battle top and the deck screen send
  // their requests on the way.
  AnswerSample(ApiType::Stages, "Stages");
  AnswerSample(ApiType::Decks, "Decks");
  RegisterPlainHome();
  Loader().TransitionScene(SceneName::Home);
  ui.WaitForScene(SceneName::Home);
  ui.Tap(GlobalCanvas::CurrentSceneSwitchUi()->BattleTopButtonUi->gameObject());
  WaitForSceneReal(SceneName::BattleTop);
  // The scene can be open before the records have arrived, and the list opened next depends on
  // them, so the test waits for the data itself.
  WaitFor([] { return UserData::Instance().StageRecordData.IsClearedStage(1000); }, "no stage records");

  Tap(dynamic_cast<BattleTopView*>(SceneLoader::CurrentSceneView())->TransitionToStageSelectButton);
  ui.WaitForScene(SceneName::StageSelect);
  auto& list = *dynamic_cast<StageSelectModel*>(SceneLoader::CurrentSceneModel());
  ASSERT_EQ(list.StageDataList().size(), 2u) << "stage 1000 cleared lists 1001 on top";
  EXPECT_EQ(list.StageDataList()[0].StageId, 1001);
  EXPECT_EQ(RequestsTo(ApiType::Stages), 1u) << "the list sends nothing itself";

  // Row 1 is the lower one, stage 1000, since 1001 took the top.
  ui.Tap(Row(1).SelectButton->gameObject());
  WaitForSceneReal(SceneName::DeckSelect);
  auto& deck = *dynamic_cast<DeckSelectModel*>(SceneLoader::CurrentSceneModel());
  EXPECT_EQ(deck.StageId, 1000);
  EXPECT_FALSE(deck.EventData);
  EXPECT_FALSE(deck.RankingEvent);
  ASSERT_EQ(deck.RemoteDeckInfo.size(), 1u);
  EXPECT_EQ(deck.RemoteDeckInfo[0].name, "Deck 1");
  EXPECT_EQ(RequestsTo(ApiType::Decks), 1u);
}

TEST_F(StageFlow, ARewardIconSelectsItsRowOnAClickAndShowsTheItemOnALongPress) {
  AnswerSample(ApiType::Decks, "Decks");
  OpenScreen<StageSelectModel>(SceneName::StageSelect);
  ui.LongPress(Row(0)._fixedRewardIcon->gameObject(), 0.5);
  ui.WaitForScene(SceneName::ItemDetail);
  auto& detail = *dynamic_cast<ItemDetailModel*>(SceneLoader::CurrentSceneModel());
  EXPECT_EQ(detail.ItemId, 1101) << "stage 1000's fixed reward";
  Loader().UnloadTopScene();
  ui.WaitForScene(SceneName::StageSelect);
  // The deck screen would have sent a request, so a count of 0 shows that the long press did not
  // select the row as well.
  EXPECT_EQ(server.RequestCount(), 0u);

  ui.Tap(Row(0)._randomRewardIconList[0]->gameObject());
  WaitForSceneReal(SceneName::DeckSelect);
  EXPECT_EQ(dynamic_cast<DeckSelectModel*>(SceneLoader::CurrentSceneModel())->StageId, 1000);
}

}  // namespace
}  // namespace Vantor::testing
