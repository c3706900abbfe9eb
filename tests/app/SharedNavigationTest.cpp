/*
 * Exercises the navigation methods that the scene models share, against a scripted server and the
 * real registered scenes. A test calls a method on the current model, steps until a scene or popup
 * appears, and then checks the stack of scenes, the new top model's data and the requests sent.
 * Some routes add a scene over the first one, named Screen, while others replace the whole stack,
 * and the expected lists tell which. User data, master tables and the bound tutorial button are
 * shared state, so tests set what they depend on before they navigate.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "app/Scenes.h"
#include "cards/CardTestTables.h"
#include "characters/CharaDetailModel.h"
#include "data/GachaSettingData.h"
#include "data/MasterData.h"
#include "engine/services/Attribution.h"
#include "engine/services/NativePlugin.h"
#include "engine/services/Service.h"
#include "exploration/ExplorationModel.h"
#include "framework/ApiTestSupport.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/SceneName.h"
#include "gacha/GachaAnimationModel.h"
#include "gacha/GachaTopModel.h"
#include "items/ItemDetailModel.h"
#include "menu/WebViewModel.h"
#include "missions/TrophyDetailPopup.h"
#include "network/UrlManager.h"
#include "platform/Platform.h"
#include "player/TutorialConstant.h"
#include "player/UserData.h"
#include "ranking/RankingEventStageSelectModel.h"
#include "scenario/ScenarioModel.h"
#include "shop/IapShopModel.h"

namespace Vantor::testing {
namespace {

// Texts for the keys whose wording matters here. A key that is missing from this table is shown as
// the key itself, which is why many checks below expect names such as co_storage_over_title.
const TestTexts::Texts kTexts{
    {"es_ok", "OK"},
    {"es_cancel", "Cancel"},
    {"api_error_title", "Error"},
    {"api_error_connection", "No connection"},
    {"co_gem_insufficient_body_with_count", "${count} gems short"},
    {"wb_sk_title", "Payment services"},
    {"wb_ts_title", "Commercial transactions"},
    {"tg_message_0_1", "Welcome"},
};

constexpr int32_t kCardId = 11;

class SharedNavigationTest : public ApiScreenFixture {
 protected:
  SharedNavigationTest() : ApiScreenFixture(kTexts) {}

  void SetUp() override {
    ApiScreenFixture::SetUp();
    RegisterScenes();
    // The card that the detail tests open must be in the master tables, because those screens are
    // filled without a request.
    InstallCardTables({TestCard(kCardId, 1, 1, 100, 50, 30)});
    // Most tests want the ordinary routes that ask the server. Those about the tutorial set this
    // back to false themselves.
    UserData::Instance().TutorialData.IsTutorialCompleted = true;
  }

  // The loaded tables with gachas of these ids, each offering a single draw.
  static void AddGachas(std::vector<int32_t> ids) {
    // ReplaceTables takes a whole set, so a set holding just the new table would lose the cards
    // that SetUp installed. The loaded tables are therefore copied first and the gacha table is
    // set last, in place of any copied one.
    MasterDataTables tables;
    // Calls Copy once for each record type in the tuple. The values in it are empty and serve to
    // choose T.
    std::apply([&tables](const auto&... rows) { (Copy(tables, rows), ...); }, MasterDataRecordTypes{});
    std::vector<GachaEventSettingData> gachas;
    for (int32_t id : ids) {
      GachaEventSettingData gacha;
      gacha.id = id;
      gacha.normal_single_cost = 100;
      gachas.push_back(gacha);
    }
    tables.Set(Datatable<GachaEventSettingData>(std::move(gachas)));
    MasterData::Instance().ReplaceTables(std::move(tables));
  }
  // The loaded tables with a gem product of this id.
  static void AddPurchase(int32_t id, std::string productId) {
    MasterDataTables tables;
    std::apply([&tables](const auto&... rows) { (Copy(tables, rows), ...); }, MasterDataRecordTypes{});
    PurchaseSettingData purchase;
    purchase.id = id;
    purchase.product_id = std::move(productId);
    purchase.purchase_type = static_cast<int32_t>(IapShopItemType::Gem);
    tables.Set(Datatable<PurchaseSettingData>(std::vector<PurchaseSettingData>{purchase}));
    MasterData::Instance().ReplaceTables(std::move(tables));
  }
  // The unnamed argument is there for type deduction. A table that is not loaded is passed over,
  // and the rows are copied into a vector of their own, so the new set does not depend on the old
  // one.
  template <class T>
  static void Copy(MasterDataTables& tables, const T&) {
    if (auto table = MasterData::Instance().GetDatatable<T>())
      tables.Set(Datatable<T>(std::vector<T>(table->Array().begin(), table->Array().end())));
  }

  // The model of the top scene, as the scene's own class.
  template <class M>
  static M& Top() {
    // The cast gives null both when there is no model and when it is of another class. Throwing
    // then ends the test with a clear reason instead of a null reference.
    M* model = dynamic_cast<M*>(SceneLoader::CurrentSceneModel());
    if (!model) throw std::logic_error("the top scene's model is another");
    return *model;
  }
  // Waits for a scene load to end, then for the calls that went out, and answers the stack.
  std::vector<std::string> StackAfterLoads() {
    // Both conditions are needed: a scene load can end while a call is still open, and a call's
    // answer can be what starts the next load. This is also how tests show that nothing was
    // opened, since the stack is read after all work has come to rest.
    StepUntilReal([] { return !SceneLoader::Instance().IsTransitioning() && GlobalCanvas::ConnectingCount() == 0; });
    Settle();
    return Stack();
  }
};

TEST_F(SharedNavigationTest, ItemAndCardDetailsOpenOnTopWithTheirModelFilled) {
  Current().ShowItemDetail(ItemType::BattleItem, 1201);
  WaitForScene(SceneName::ItemDetail);
  EXPECT_EQ(Stack(), (std::vector<std::string>{"Screen", "ItemDetail"}));
  EXPECT_EQ(Top<ItemDetailModel>().ItemType, ItemType::BattleItem);
  EXPECT_EQ(Top<ItemDetailModel>().ItemId, 1201);

  // The four ways to open a card's detail come down to two results, the card at its start or at
  // its maximum.
  struct Case {
    const char* name;
    std::function<void(Model&)> open;
    bool max;
  };
  const std::vector<Case> cases = {
      {"card item", [](Model& m) { m.ShowItemDetail(ItemType::CharacterCard, kCardId); }, false},
      {"card item at its maximum", [](Model& m) { m.ShowItemDetail(ItemType::CharacterCard, kCardId, true); }, true},
      {"initial parameters", [](Model& m) { m.ShowCardDetailWithInitialParameter(kCardId); }, false},
      {"maximum parameters", [](Model& m) { m.ShowCardDetailWithMaxParameter(kCardId); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Going back to Screen alone clears the detail that the previous case put on top, so the cases
    // do not affect one another.
    Loader().TransitionScene("Screen");
    WaitForScene("Screen");
    c.open(Current());
    WaitForScene(SceneName::CharaDetail);
    EXPECT_EQ(Stack(), (std::vector<std::string>{"Screen", "CharaDetail"}));
    const CharaDetailModel& detail = Top<CharaDetailModel>();
    ASSERT_TRUE(detail.CardParameter().has_value());
    EXPECT_EQ(detail.CardParameter()->CardId(), kCardId);
    // At its maximum this card has rank 5 and level 80, and otherwise both are 1. The maximum
    // notice goes with the first of these.
    EXPECT_EQ(detail.CardParameter()->Rank(), c.max ? 5 : 1);
    EXPECT_EQ(detail.CardParameter()->Level(), c.max ? 80 : 1);
    EXPECT_EQ(detail.WithMaxNotice(), c.max);
  }
  // Covers the item and all four card cases: the details come from the loaded tables, without a
  // call.
  EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(SharedNavigationTest, ATrophyOpensItsPopupOnTheCurrentSceneAndNoScene) {
  Current().ShowItemDetail(ItemType::Trophy, 3);
  // Gives a wrongly started scene load time to show up before the stack is read.
  Step(30);
  EXPECT_EQ(StackAfterLoads(), std::vector<std::string>{"Screen"});
  engine::GameObject* canvas = engine::testing::UiDriver::Find("Screen/Canvas");
  ASSERT_NE(canvas, nullptr);
  // The search starts at the canvas of Screen itself, which proves where the popup was attached as
  // well as that there is one.
  const auto popups = canvas->GetComponentsInChildren<TrophyDetailPopup>();
  ASSERT_EQ(popups.size(), 1u);
  EXPECT_EQ(popups[0]->_requirementsText->text, "trophy_requirements_3");
  EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(SharedNavigationTest, TheStorageConfirmationOpensTheStorageOnOkOnly) {
  Current().TransitionToStorageWithConfirmation();
  WaitForPopups(1);
  EXPECT_EQ(Shown(), (std::vector<ShownPopup>{{"co_storage_over_title", "co_storage_over_body"}}));
  EXPECT_EQ(Popups()[0]->_okButtonText->text, "co_storage_ok");
  // The storage route names its own OK text but leaves the cancel button with the common one from
  // kTexts.
  EXPECT_EQ(Popups()[0]->_cancelButtonText->text, "Cancel");
  // Cancel is tried first, on the same scene, so the second half also shows that a refusal does
  // not block a later attempt.
  PressCancel();
  EXPECT_EQ(StackAfterLoads(), std::vector<std::string>{"Screen"});

  Current().TransitionToStorageWithConfirmation();
  WaitForPopups(1);
  PressOk();
  WaitForScene(SceneName::Storage);
  EXPECT_EQ(Stack(), (std::vector<std::string>{"Screen", "Storage"}));
}

TEST_F(SharedNavigationTest, TheGemConfirmationSaysHowManyAreShortAndOkFetchesTheShop) {
  // The product must be known on both sides: the answer below lists id 3 as available, and the
  // master table holds the row for it.
  AddPurchase(3, "gem_300");
  Answer(ApiType::Purchases,
         Json(200, R"({"available_purchases":[{"id":3,"product_id":"gem_300","purchased_count":-1}],"birth_year":2000,"birth_month":4})"));
  // Without a number the body is the plain text, and with 120 it is the one whose ${count} is
  // filled in, giving "120 gems short".
  Current().TransitionToIapShopWithConfirmation(std::nullopt);
  WaitForPopups(1);
  EXPECT_EQ(Shown(), (std::vector<ShownPopup>{{"co_gem_insufficient_title", "co_gem_insufficient_body"}}));
  EXPECT_EQ(Popups()[0]->_okButtonText->text, "co_gem_insufficient_btn_ok");
  PressCancel();
  EXPECT_EQ(StackAfterLoads(), std::vector<std::string>{"Screen"});
  // The shop's list is not fetched while the question is open or after a cancel, even though an
  // answer stands ready.
  EXPECT_EQ(server.RequestCount(), 0u);

  Current().TransitionToIapShopWithConfirmation(120);
  WaitForPopups(1);
  EXPECT_EQ(Shown(), (std::vector<ShownPopup>{{"co_gem_insufficient_title", "120 gems short"}}));
  PressOk();
  WaitForScene(SceneName::IapShop);
  EXPECT_EQ(Stack(), (std::vector<std::string>{"Screen", "IapShop"}));
  ASSERT_EQ(Top<IapShopModel>().AvailableProductList().size(), 1u);
  EXPECT_EQ(Top<IapShopModel>().AvailableProductList()[0].ProductId, "gem_300");
}

TEST_F(SharedNavigationTest, WithoutBirthInformationTheShopAsksTheAgeFirst) {
  // The three answers lack the month, the year and both. One missing part is enough to bring up
  // the age input instead of the shop.
  for (const char* answer : {R"({"available_purchases":[],"birth_year":2000})", R"({"birth_month":4})", "{}"}) {
    SCOPED_TRACE(answer);
    Loader().TransitionScene("Screen");
    WaitForScene("Screen");
    Answer(ApiType::Purchases, Json(200, answer));
    Current().TransitionToIapShop();
    WaitForScene(SceneName::AgeInput);
    EXPECT_EQ(Stack(), (std::vector<std::string>{"Screen", "AgeInput"}));
  }
}

TEST_F(SharedNavigationTest, TheShopIsAskedForAgainEachTimeThePlayerConfirmsAFailure) {
  int asked = 0;
  server.Route("GET", PathOf(ApiType::Purchases), [&asked](const engine::testing::RecordedRequest&) {
    // Requests 1 and 2 fail and request 3 succeeds, so the player has to press OK twice before the
    // shop opens.
    return ++asked < 3 ? Json(500, "") : Json(200, R"({"birth_year":2000,"birth_month":4})");
  });
  Current().TransitionToIapShop();
  for (int failure = 1; failure <= 2; ++failure) {
    WaitForPopups(1);
    EXPECT_EQ(Shown(), (std::vector<ShownPopup>{{"Error", "No connection"}}));
    // With the popup open, the count equals the number of failures so far. A resend before the
    // press would make it one higher.
    EXPECT_EQ(RequestsTo(ApiType::Purchases), static_cast<size_t>(failure)) << "nothing is resent before OK";
    PressOk();
  }
  WaitForScene(SceneName::IapShop);
  EXPECT_EQ(RequestsTo(ApiType::Purchases), 3u);
}

TEST_F(SharedNavigationTest, TheGachaTopOpensAloneWithTheServersListAndTheWantedGacha) {
  // Gives the ids of the server's answer their rows in the master tables.
  AddGachas({4, 5});
  Answer(ApiType::Gachas, Json(200, R"({"events":[{"id":4},{"id":5}]})"));
  struct Case {
    std::optional<int32_t> wanted;
    int32_t selected;
  };
  // Without a wish the first gacha of the list, 4, is selected. A wish for 5 is met, while 9 is
  // not in the list and falls back to 4.
  for (Case c : {Case{std::nullopt, 4}, Case{5, 5}, Case{9, 4}}) {
    SCOPED_TRACE(c.wanted.value_or(0));
    Loader().TransitionScene("Screen");
    WaitForScene("Screen");
    Current().TransitionToGachaTopScene(c.wanted);
    WaitForScene(SceneName::GachaTop);
    EXPECT_EQ(Stack(), std::vector<std::string>{"GachaTop"});
    ASSERT_EQ(Top<GachaTopModel>().GachaEventList().size(), 2u);
    EXPECT_EQ(Top<GachaTopModel>().SelectedGachaId(), c.selected);
  }
  // The list is asked for again at each of the three openings, not kept from the one before.
  EXPECT_EQ(RequestsTo(ApiType::Gachas), 3u);
}

TEST_F(SharedNavigationTest, AFailingGachaListLeavesThePlayerWhereTheyWere) {
  // An error answer with a code of its own, where the shop test above has an empty body. After OK
  // the player stays on Screen, and the count of 1 shows that this call is not repeated.
  Answer(ApiType::Gachas, Json(500, R"({"code":3001})"));
  Current().TransitionToGachaTopScene(std::nullopt);
  WaitForPopups(1);
  PressOk();
  EXPECT_EQ(StackAfterLoads(), std::vector<std::string>{"Screen"});
  EXPECT_EQ(RequestsTo(ApiType::Gachas), 1u);
}

TEST_F(SharedNavigationTest, DuringTheTutorialGachaAndExplorationOpenWithTheBuiltInDataAndNoCall) {
  UserData::Instance().TutorialData.IsTutorialCompleted = false;
  // The built-in list is used in place of the server's, but its gacha still needs a row in the
  // master tables.
  AddGachas({TutorialConstant::DummyGachaId});
  // Kept across the loads, so that only an unbinding lets go of it.
  engine::GameObject& boundObject = engine::GameObject::Create("Bound");
  engine::DontDestroyOnLoad(boundObject);
  BlockMultiTouchButton::BindTutorialButton(&boundObject.AddComponent<BlockMultiTouchButton>());

  Current().TransitionToGachaTopScene(TutorialConstant::DummyGachaId);
  WaitForScene(SceneName::TutorialGuide);  // the gacha top's start opens the guide over it
  // The guide now lies on top, so Top would find the guide's model. The gacha top is fetched by
  // its path in the scene instead.
  const auto& top = *engine::testing::UiDriver::Get("GachaTop/GachaTop").GetComponent<GachaTopModel>();
  ASSERT_EQ(top.GachaEventList().size(), TutorialConstant::DummyGachaEventList().size());
  EXPECT_EQ(top.SelectedGachaId(), TutorialConstant::DummyGachaId);
  // The bound object outlived the scene change, so a null here means that the button was unbound
  // and not merely destroyed.
  EXPECT_EQ(BlockMultiTouchButton::TutorialBoundButton(), nullptr) << "the gacha top lets every button react";

  Current().TransitionToExporationScene();
  WaitForScene(SceneName::Exploration);
  // Opening the exploration removes both the gacha top and the guide over it.
  EXPECT_EQ(Stack(), std::vector<std::string>{"Exploration"});
  EXPECT_EQ(Top<ExplorationModel>().StatusList().StatusList().size(), TutorialConstant::DummyExplorationStatusListBefore().size());
  EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(SharedNavigationTest, TheExplorationScreenOpensAloneWithTheServersStatuses) {
  // The second status has no finished_at, which must not keep it out of the list.
  Answer(ApiType::Explorations, Json(200, R"({"statuses":[{"id":1,"finished_at":100},{"id":2}]})"));
  Current().TransitionToExporationScene();
  WaitForScene(SceneName::Exploration);
  EXPECT_EQ(Stack(), std::vector<std::string>{"Exploration"});
  ASSERT_EQ(Top<ExplorationModel>().StatusList().StatusList().size(), 2u);
  EXPECT_EQ(Top<ExplorationModel>().StatusList().StatusList()[0].FinishedAt, 100);
}

TEST_F(SharedNavigationTest, TheRankingEventStagesRecordTheRecordsAndOpenOnlyWhileAnEventRuns) {
  // An event_id of null means that no event is running, though the answer still carries a stage
  // record.
  Answer(ApiType::RankingEventStages,
         Json(200, R"({"available_ranking_event":{"event_id":null},"ranking_event_stage_records":)"
                   R"([{"id":301,"time":95,"challenge":3}],"total_score":10})"));
  Current().TransitionToRankingEventBattleStageSelect();
  WaitForPopups(1);
  EXPECT_EQ(Shown(), (std::vector<ShownPopup>{{"bt_expire_title", "bt_expire_body"}}));
  EXPECT_EQ(Stack(), std::vector<std::string>{"Screen"});
  // The record is taken over even though the screen stays closed: stage 301 keeps its best time of
  // 95 from this answer.
  EXPECT_EQ(UserData::Instance().StageRecordData.GetStageRecord(301).BestClearedTime, 95);
  PressOk();
  EXPECT_EQ(StackAfterLoads(), std::vector<std::string>{"Screen"});

  // The same call, now with event 8 running, opens the stage select alone and hands it the score
  // and the rank from the answer.
  Answer(ApiType::RankingEventStages,
         Json(200, R"({"available_ranking_event":{"event_id":8},"ranking_event_stage_records":[],)"
                   R"("total_score":1234,"current_rank":7})"));
  Current().TransitionToRankingEventBattleStageSelect();
  WaitForScene(SceneName::RankingEventStageSelect);
  EXPECT_EQ(Stack(), std::vector<std::string>{"RankingEventStageSelect"});
  const auto& event = Top<RankingEventStageSelectModel>().RankingEvent();
  ASSERT_TRUE(event.has_value());
  EXPECT_EQ(event->RankingEventId, 8);
  EXPECT_EQ(event->TotalScore, 1234);
  EXPECT_EQ(event->CurrentRank, 7);
}

TEST_F(SharedNavigationTest, AGachaDrawAppliesTheItemsAndOpensTheAnimationWithTheResult) {
  // Card 12 comes without first_joined and has no row among the test's cards, yet both results
  // must reach the animation.
  Answer(ApiType::GachaDraw,
         Json(200, R"({"results":[{"card_id":11,"first_joined":true},{"card_id":12}],)"
                   R"("all_items":{"vc":{"free_amount":5,"paid_amount":7},"items":[{"id":1104,"count":3}]}})"));
  Current().SendApiGachaDraw(4, GachaType::NORMAL_CONSECUTIVE);
  WaitForScene(SceneName::GachaAnimation);
  EXPECT_EQ(Stack(), std::vector<std::string>{"GachaAnimation"});
  ASSERT_EQ(server.RequestCount(), 1u);
  // The consecutive draw is sent as the number 2. The exact body also pins the names and the order
  // of the fields.
  EXPECT_EQ(server.Requests()[0].body, R"({"gacha_id":4,"gacha_type":2})");
  // The total adds free and paid gems, 5 + 7 = 12. The amounts are applied to the user data along
  // with the item count by the time the animation is open.
  EXPECT_EQ(UserData::Instance().ResourceData.TotalGem(), 12);
  EXPECT_EQ(UserData::Instance().ItemData.GetCount(1104), 3);
  const auto& result = Top<GachaAnimationModel>().GachaResult();
  ASSERT_TRUE(result.has_value());
  EXPECT_EQ(result->GachaId, 4);
  EXPECT_EQ(result->DrawnGachaType, GachaType::NORMAL_CONSECUTIVE);
  ASSERT_EQ(result->ResultCardList.size(), 2u);
  EXPECT_TRUE(result->ResultCardList[0].IsNew);
}

// After the server has spent the gems or ended the tutorial, a busy loader must not drop the
// way on.
TEST_F(SharedNavigationTest, TheDrawAndTheEndOfTheTutorialWaitForABusyLoader) {
  Answer(ApiType::GachaDraw, Json(200, R"({"results":[{"card_id":11}]})"));
  Answer(ApiType::TutorialComplete, Json(200, R"({"tutorial_completed":true})"));
  struct Case {
    const char* name;
    std::function<void(Model&)> route;
    std::string scene;
  };
  // The two routes share one hazard, an answer that cannot be asked for twice, so they run through
  // the same steps.
  const std::vector<Case> cases = {
      {"draw", [](Model& m) { m.SendApiGachaDraw(4, GachaType::NORMAL_SINGLE); }, SceneName::GachaAnimation},
      {"end of the tutorial", [](Model& m) { m.FinishAllTutorial(); }, SceneName::Home},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Loader().TransitionScene("Screen");
    WaitForScene("Screen");
    // The count below must belong to this case alone, so the requests of the previous one are
    // dropped.
    server.ClearRequests();
    c.route(Current());
    // The loader is occupied right after the route has sent its call, so the answer arrives while
    // no transition can start.
    std::shared_ptr<bool> open = HoldTheLoader(true);
    // Waits until the one call has gone out and been answered. From then on the route has what it
    // needs and is held up by the loader alone.
    ASSERT_TRUE(StepUntilReal([&] { return server.RequestCount() == 1 && GlobalCanvas::ConnectingCount() == 0; }));
    Step(10);
    // Ten frames later neither the held scene nor the route's own has opened. Setting the flag
    // then lets the held load finish.
    EXPECT_EQ(Stack(), std::vector<std::string>{"Screen"});
    *open = true;
    // The held load arrives first, and the route's scene replaces it. A route that gave up on
    // finding the loader busy would leave the stack at Elsewhere.
    WaitForScene("Elsewhere");
    WaitForScene(c.scene);
    EXPECT_EQ(Stack(), std::vector<std::string>{c.scene});
  }
}

TEST_F(SharedNavigationTest, TheEndOfTheTutorialIsSentUntilItSucceedsThenSetsTheFlagTellsAttributionOnceAndGoesHome) {
  UserData::Instance().TutorialData.IsTutorialCompleted = false;
  // Installs a recorder in place of the attribution service, so that the events can be compared at
  // the end.
  auto& attribution = engine::services::Install<engine::services::RecordingAttribution>();
  int sent = 0;
  server.Route("POST", PathOf(ApiType::TutorialComplete), [&sent](const engine::testing::RecordedRequest&) {
    ScriptedResponse answer = Json(200, R"({"tutorial_completed":true})");
    // The first two sends lose their connection and the third is answered, which gives two error
    // popups and three requests.
    if (++sent < 3) answer.drop = true;
    return answer;
  });
  RegisterScreen("Child");
  // A second scene lies on top when the tutorial ends, so that the final stack shows Home
  // replacing both and not just the upper one.
  Loader().TransitionScene("Child", {}, engine::LoadSceneMode::Additive);
  WaitForScene("Child");
  Current().FinishAllTutorial();
  for (int failure = 1; failure <= 2; ++failure) {
    WaitForPopups(1);
    EXPECT_EQ(Shown(), (std::vector<ShownPopup>{{"Error", "No connection"}}));
    // The flag must wait for the server's answer. Set earlier, it would treat the tutorial as done
    // while the server still had it open.
    EXPECT_FALSE(UserData::Instance().TutorialData.IsTutorialCompleted);
    PressOk();
  }
  WaitForScene(SceneName::Home);
  EXPECT_EQ(Stack(), std::vector<std::string>{"Home"});
  EXPECT_EQ(sent, 3);
  std::string completionBody;
  // Home may send calls of its own, so the body is picked by its path and not by its place in the
  // list. With several matches the last one is kept.
  for (const auto& r : server.Requests())
    if (r.path == PathOf(ApiType::TutorialComplete)) completionBody = r.body;
  EXPECT_EQ(completionBody, "{}");
  EXPECT_TRUE(UserData::Instance().TutorialData.IsTutorialCompleted);
  // One event for three sends: it is tied to the success and not to the attempts.
  EXPECT_EQ(attribution.events(),
            (std::vector<engine::services::RecordingAttribution::Event>{{"af_tutorial_completion", {}}}));
}

TEST_F(SharedNavigationTest, ScenarioAndTutorialGuideOpenOnTopTheGuideOnlyDuringTheTutorial) {
  Current().AddScenarioScene(3);
  WaitForScene(SceneName::Scenario);
  EXPECT_EQ(Stack(), (std::vector<std::string>{"Screen", "Scenario"}));
  EXPECT_EQ(Top<ScenarioModel>().ScenarioId, 3);
  // Unloading the scenario uncovers Screen, which the guide's checks need as their starting point.
  Current().UnloadScene();
  WaitForScene("Screen");

  // The tutorial is still marked as completed here, so the call does nothing. The same call after
  // the flag is cleared opens the guide.
  Current().AddTutorialGuideScene();
  EXPECT_EQ(StackAfterLoads(), std::vector<std::string>{"Screen"});

  UserData::Instance().TutorialData.IsTutorialCompleted = false;
  BlockMultiTouchButton& bound = engine::GameObject::Create("Bound").AddComponent<BlockMultiTouchButton>();
  BlockMultiTouchButton::BindTutorialButton(&bound);
  Current().AddTutorialGuideScene();
  // Checked before any frame is stepped: the button is unbound by the call itself and not by the
  // guide's later start.
  EXPECT_EQ(BlockMultiTouchButton::TutorialBoundButton(), nullptr);
  WaitForScene(SceneName::TutorialGuide);
  EXPECT_EQ(Stack(), (std::vector<std::string>{"Screen", "TutorialGuide"}));
}

TEST_F(SharedNavigationTest, TheReviewRequestAsksTwiceBeforeItOpensTheStorePage) {
  auto& plugin = engine::services::Install<engine::services::RecordingNativePlugin>();
  struct Case {
    const char* name;
    bool likes;
    std::optional<bool> reviews;  // none: the second popup is an OK-only thank-you
    ShownPopup second;
    size_t storeCalls;
  };
  // The first answer picks the second popup, and the second one decides about the store. Just the
  // case with two agreements reaches the plugin.
  const std::vector<Case> cases = {
      {"likes and reviews", true, true, {"co_review_positive_title", "co_review_positive_body"}, 1},
      {"likes but not now", true, false, {"co_review_positive_title", "co_review_positive_body"}, 0},
      {"does not like", false, std::nullopt, {"co_review_negative_title", "co_review_negative_body"}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The recorder is shared by the cases and keeps its calls, so each case counts the difference
    // from here.
    const size_t before = plugin.calls().size();
    Current().RequestReview();
    WaitForPopups(1);
    EXPECT_EQ(Shown(), (std::vector<ShownPopup>{{"co_review_confirm_title", "co_review_confirm_body"}}));
    EXPECT_EQ(Popups()[0]->_okButtonText->text, "co_review_confirm_yes");
    EXPECT_EQ(Popups()[0]->_cancelButtonText->text, "co_review_confirm_no");
    if (c.likes)
      PressOk();
    else
      PressCancel();
    WaitForPopups(1);
    EXPECT_EQ(Shown(), std::vector<ShownPopup>{c.second});
    EXPECT_EQ(Popups()[0]->_okButtonText->text, c.likes ? "co_review_positive_yes" : "co_review_negative_ok");
    // The thank-you after a dislike hides its cancel button, while the request to review shows it.
    EXPECT_EQ(Popups()[0]->_cancelButton->gameObject().activeSelf(), c.reviews.has_value());
    // Where there is no choice to make, value_or(true) presses the lone OK button.
    if (c.reviews.value_or(true))
      PressOk();
    else
      PressCancel();
    EXPECT_TRUE(Popups().empty());
    EXPECT_EQ(plugin.calls().size() - before, c.storeCalls);
  }
  // One call over all three cases, so calls()[0] is the one made by the first case.
  ASSERT_EQ(plugin.calls().size(), 1u);
  EXPECT_EQ(plugin.calls()[0].method, Platform::TransitionToStorePageMethod);
}

TEST_F(SharedNavigationTest, TheLegalPagesOpenInAWebViewOnTopWithTheirTitleAndAddress) {
  struct Case {
    const char* name;
    // A pointer to a member function lets both pages run through the same steps, although their
    // methods take no argument that could tell them apart.
    void (Model::*open)();
    const char* title;
    std::string url;
  };
  // The expected addresses are built with the current language suffix, so the loop checks that the
  // right page is opened whatever the test's language is.
  for (const Case& c :
       {Case{"payment services", &Model::OpenSikinkessaihouWebView, "Payment services",
             UrlManager::LocalizedSikinkessaihou(UserData::CurrentLanguageSuffix())},
        Case{"commercial transactions", &Model::OpenTokuteisyoutorihikiWebView, "Commercial transactions",
             UrlManager::LocalizedTokuteisyoutorihiki(UserData::CurrentLanguageSuffix())}}) {
    SCOPED_TRACE(c.name);
    Loader().TransitionScene("Screen");
    WaitForScene("Screen");
    (Current().*c.open)();
    WaitForScene(SceneName::WebView);
    EXPECT_EQ(Stack(), (std::vector<std::string>{"Screen", "WebView"}));
    EXPECT_EQ(Top<WebViewModel>().Title(), c.title);
    EXPECT_EQ(Top<WebViewModel>().Url(), c.url);
  }
  // The cases above compare the route with UrlManager itself. This line pins the actual form of
  // one address, on the test server and with the language as a folder in the path.
  EXPECT_EQ(UrlManager::LocalizedSikinkessaihou("en"), server.Url("/notice/en/sikinkessaihou.html"));
}

}  // namespace
}  // namespace Vantor::testing
