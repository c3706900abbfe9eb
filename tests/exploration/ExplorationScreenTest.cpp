/*
 * Drives the exploration screen through its UI against a scripted server and checks labels,
 * buttons, request bodies, user data and local notifications. A test scripts the list answer,
 * reaches the screen by tapping the navigation button on the home scene, works the buttons, and
 * reads the outcome from the view, the model and the recorded requests. The clock and the services
 * are installed before the screen exists, so a test that needs other user data changes it before
 * it calls Open. The answer to a start, finish or skip has to be scripted before the button that
 * leads to it is pressed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/LocalizeUtil.h"
#include "engine/json/Json.h"
#include "engine/services/LocalNotifications.h"
#include "exploration/ExplorationModel.h"
#include "exploration/ExplorationView.h"
#include "framework/SceneSwitchButtonUi.h"
#include "framework/SceneSwitchUi.h"
#include "items/ItemIconUi.h"
#include "menu/MenuTestSupport.h"
#include "network/ApiErrorCode.h"
#include "network/ServerTime.h"
#include "engine/ui/RectTransform.h"
#include "player/UserData.h"
#include "text/DateUtil.h"

namespace Vantor::testing {
namespace {

using engine::testing::UiDriver;
// Finish times of started slots are offsets from this value, so the seconds left can be read off a
// script: Now + 1200 is a slot with 1200 s to go.
constexpr int64_t Now = 1'800'000'000;

// One slot as the server reports it. The id is the place being explored, not the slot; the slot is
// given by the position in the list. An idle slot is written with finishedAt 0 and started false.
struct SlotJson {
  int32_t id;
  int32_t level;
  int64_t finishedAt;
  bool started;
};

std::string Statuses(const std::vector<SlotJson>& slots) {
  std::string out = "[";
  for (const SlotJson& s : slots) {
    // Before the first element the text holds just the bracket, so a comma goes between elements
    // only and an empty list gives "[]".
    if (out.size() > 1) out += ",";
    out += "{\"id\":" + std::to_string(s.id) + ",\"level\":" + std::to_string(s.level) +
           ",\"members\":[],\"finished_at\":" + std::to_string(s.finishedAt) +
           ",\"started\":" + (s.started ? "true" : "false") + "}";
  }
  return out + "]";
}

// Serves as the answer to both a finish and a skip. Its totals differ from what SetUp gives the
// player (item 1101 goes from 10 to 5, gems from 100 to 10), so a test can tell that the answer
// was applied. The two received rewards are what the completion popup has to show as two icons.
std::string FinishAnswer(const std::vector<SlotJson>& slots) {
  return "{\"statuses\":" + Statuses(slots) +
         ",\"items\":[{\"id\":1101,\"count\":5}],\"received_rewards\":[{\"id\":1105,\"reward_type\":2,\"origin\":11,"
         "\"count\":1},{\"id\":1102,\"reward_type\":2,\"origin\":12,\"count\":2}],\"updated_missions\":[],"
         "\"updated_trophy_missions\":[],\"vc\":{\"free_amount\":10,\"paid_amount\":0}}";
}

// The exploration screen over the sample game at bastion level 3 (two slots open), with the
// server clock set and a recording notification scheduler.
class ExplorationScreenTest : public MenuScreenTest {
 protected:
  void SetUp() override {
    MenuScreenTest::SetUp();
    notifications_ = &engine::services::Install<engine::services::RecordingNotificationScheduler>();
    // The clock is set before a screen opens, because status and remaining time are counted from
    // it.
    ServerTime::Instance().SetServerTime(Now);
    UserData& user = UserData::Instance();
    user.SetBastionLevel(3);
    user.ItemData.SetStorageLevel(1);
    user.ItemData.UpdateFromServer(std::vector<Network::ApiResponseSchema::Definition::Item>{{1101, 10}});
    // Enough for the skip prices these tests reach, 5 and 10 gems; the test about too few gems
    // lowers it.
    user.ResourceData.UpdateGemFromServer({100, 0});
    user.Config.Notification.ExplorationCompleted = true;
    // Entered as already shown, since the tests expect the plain screen as soon as it has opened.
    user.ShownAdditionalTutorialList.push_back(AdditionalTutorial::Type::Exploration);
  }

  // The list answer carries the statuses alone, without the items, rewards and gems of a finish
  // answer.
  void AnswerList(const std::vector<SlotJson>& slots) {
    Answer(ApiType::Explorations, Json(200, "{\"statuses\":" + Statuses(slots) + "}"));
  }
  // Opens the screen the way the navigation bar does.
  ExplorationModel& Open(const std::vector<SlotJson>& slots) {
    // Scripted before the transition because the screen requests the list while it opens.
    AnswerList(slots);
    RegisterPlainHome();
    Loader().TransitionScene(SceneName::Home);
    ui.WaitForScene(SceneName::Home);
    ui.Tap(GlobalCanvas::CurrentSceneSwitchUi()->ExplorationButtonUi->Button->gameObject());
    ui.WaitForScene(SceneName::Exploration);
    ui.WaitIdle();
    // The model belongs to the loaded scene, so the reference is good only while the exploration
    // scene stays current.
    return *dynamic_cast<ExplorationModel*>(SceneLoader::CurrentSceneModel());
  }
  // Looked up anew on each call. The screen has to be open, as front() needs at least one view.
  static ExplorationView& View() { return *UiDriver::FindAll<ExplorationView>().front(); }
  // An unset reference counts as hidden. The check covers the parents too, so a button under a
  // switched-off root is not shown even if its own flag is on.
  static bool IsShown(const engine::Ref<BlockMultiTouchButton>& button) {
    return button && button->gameObject().activeInHierarchy();
  }
  // A slot view has two labels, one for an open slot and one naming the level that opens it. The
  // first is read if it is on screen, the second otherwise.
  static std::string SlotText(int i) {
    ExplorationSlotUi& slot = *View()._explorationSlotUiList[static_cast<std::size_t>(i)];
    return slot._slotText->gameObject().activeInHierarchy() ? slot._slotText->GetParsedText()
                                                            : slot._notEnoughToUnlockText->GetParsedText();
  }
  // Finds the first request to the path, so a second call to the same API would go unseen. Without
  // a match it fails the test but lets it run on with an empty value.
  engine::json::Value BodyOf(ApiType apiType) const {
    for (const auto& r : server.Requests())
      if (r.path == "/api" + PathOf(apiType)) return engine::json::Read<engine::json::Value>(r.body).value();
    ADD_FAILURE() << "no request to " << PathOf(apiType);
    return {};
  }
  // A missing key reads as -1 and not as 0, because 0 is a real frame number and would hide the
  // gap.
  static int64_t Int(const engine::json::Value& body, const char* key) {
    const engine::json::Value* member = body.Find(key);
    return member ? member->AsInt64() : -1;
  }

  // Not owned here; it is set in SetUp and null before that.
  engine::services::RecordingNotificationScheduler* notifications_ = nullptr;
};

TEST_F(ExplorationScreenTest, ThreeServerSlotsOnFiveViewsShowTheLockedOnesWithTheirLevels) {
  // The server sends three slots while level 3 opens two, so the third has to show as locked
  // although it has a status of its own.
  Open({{1, 3, 0, false}, {2, 3, Now + 1200, true}, {1, 3, 0, false}});
  EXPECT_EQ(RequestsTo(ApiType::Explorations), 1u);
  EXPECT_EQ(SlotText(0), "Slot 1");
  EXPECT_EQ(SlotText(1), "Slot 2");
  // The sample's bastion rows open a third slot at level 4 and a fourth at level 6.
  EXPECT_EQ(SlotText(2), "Bastion level " + std::to_string(*SlotUnlockLevel(2)));
  // The fourth view has no status from the server at all and still names its level.
  EXPECT_EQ(SlotText(3), "Bastion level " + std::to_string(*SlotUnlockLevel(3)));
  EXPECT_TRUE(IsShown(View().StartButton));
  EXPECT_FALSE(IsShown(View().SkipButton));
  EXPECT_EQ(View().DetailUi->_placeNameText->GetParsedText(), "Herb Meadow");
  // Place 1 takes 600 s, shown as hours, minutes and seconds.
  EXPECT_EQ(View().DetailUi->_requiredTimeText->GetParsedText(), "00:10:00");
  EXPECT_TRUE(ScreenLooksRight("exploration"));
  EXPECT_TRUE(ScreenLooksRight("exploration-small", 720, 1280));

  // The buttons follow the selected slot: moving from the idle first slot to the exploring second
  // one swaps Start for Skip.
  ui.Tap(View()._explorationSlotUiList[1]->_selectButton->gameObject());
  ui.WaitIdle();
  EXPECT_TRUE(IsShown(View().SkipButton));
  EXPECT_FALSE(IsShown(View().StartButton));
  // The server clock runs on in real time: the label shows what the last status update counted.
  const ExplorationStatusData& exploring = dynamic_cast<ExplorationModel*>(SceneLoader::CurrentSceneModel())->StatusList().StatusList()[1];
  // Of the 1200 s scripted, up to 99 may pass in real time before this fails, which leaves room
  // for a slow run.
  EXPECT_GT(exploring.RemainTime, 1100);
  EXPECT_EQ(View()._explorationSlotUiList[1]->_exploringRemainTimeText->GetParsedText(),
            DateUtil::TimeToString(exploring.RemainTime) + " left");
}

TEST_F(ExplorationScreenTest, AStartSendsThePlaceAndSlotThenSchedulesTheNotificationAndTheBadge) {
  // Both slots begin at place 1, so a choice that reached the wrong slot or both would show up
  // below.
  ExplorationModel& model = Open({{1, 3, 0, false}, {1, 3, 0, false}});
  // A place chosen for the second slot leaves the first one's.
  ui.Tap(View()._explorationSlotUiList[1]->_selectButton->gameObject());
  ui.WaitIdle();
  ui.Tap(View().DetailUi->_changePlaceButton->gameObject());
  ui.WaitIdle();
  EXPECT_TRUE(ScreenLooksRight("exploration-select-place"));
  // The current place is shown but cannot be chosen again.
  ExplorationPlaceSelectCell* current = nullptr;
  ExplorationPlaceSelectCell* copper = nullptr;
  for (auto* cell : UiDriver::FindAll<ExplorationPlaceSelectCell>()) {
    // The search can also return cells that are not on screen; they are passed over.
    if (!cell->gameObject().activeInHierarchy()) continue;
    const std::string name = cell->_placeNameText->GetParsedText();
    if (name == "Copper Hills") copper = cell;
    // The current place is recognised by its mark and not by its name, so the name check below
    // proves that the mark sits on the right cell.
    if (cell->_unavailableRoot->activeSelf()) current = cell;
  }
  // Asserted, because both pointers are dereferenced from here on.
  ASSERT_NE(copper, nullptr);
  ASSERT_NE(current, nullptr);
  EXPECT_EQ(current->_placeNameText->GetParsedText(), LocalizeUtil::GetExplorationPlaceName(1));
  EXPECT_FALSE(current->_selectButton->interactable);
  ui.Tap(copper->_selectButton->gameObject());
  ui.WaitIdle();
  // Choosing a place closes the popup and changes the selected slot in the model at once, before
  // anything is sent.
  EXPECT_TRUE(UiDriver::FindAll<SelectExplorationPlacePopup>().empty());
  EXPECT_EQ(model.StatusList().StatusList()[1].PlaceId, 2);
  EXPECT_EQ(model.StatusList().StatusList()[0].PlaceId, 1);
  EXPECT_EQ(View().DetailUi->_placeNameText->GetParsedText(), "Copper Hills");

  // The answer has the second slot exploring place 2 for 1800 s. It is the only started slot, so
  // its finish time is the earliest one expected below.
  Answer(ApiType::ExplorationStart,
         Json(200, "{\"statuses\":" + Statuses({{1, 3, 0, false}, {2, 3, Now + 1800, true}}) + "}"));
  PressButton(View().StartButton);
  WaitForPopup();
  const engine::json::Value body = BodyOf(ApiType::ExplorationStart);
  // exploration_id carries the chosen place and frame_number the slot counted from zero, so the
  // second slot goes out as 1.
  EXPECT_EQ(Int(body, "exploration_id"), 2);
  EXPECT_EQ(Int(body, "frame_number"), 1);
  EXPECT_EQ(Shown().back().title, "Explore");
  EXPECT_EQ(Shown().back().body, "Start exploring Copper Hills?");
  // Id 203 here; the finish test below meets the same pattern as 103 for the first slot.
  const engine::services::LocalNotification* note = notifications_->Find(2 * 100 + 3);
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(UserData::Instance().EarliestExplorationFinishedAt, Now + 1800);
  EXPECT_TRUE(IsShown(View().SkipButton));
}

TEST_F(ExplorationScreenTest, WithTheNotificationSwitchedOffAStartSchedulesNothing) {
  // Changed before the screen opens, as SetUp has switched it on.
  UserData::Instance().Config.Notification.ExplorationCompleted = false;
  Open({{1, 3, 0, false}});
  Answer(ApiType::ExplorationStart, Json(200, "{\"statuses\":" + Statuses({{1, 3, Now + 600, true}}) + "}"));
  PressButton(View().StartButton);
  WaitForPopup();
  EXPECT_EQ(notifications_->scheduleCount(), 0);
  // The finish time is kept even without a notification, so the two do not depend on each other.
  EXPECT_EQ(UserData::Instance().EarliestExplorationFinishedAt, Now + 600);
}

TEST_F(ExplorationScreenTest, OnTheClockASlotFinishesWithoutARequestAndAReceiveShowsTheRewards) {
  UserData::Instance().EarliestExplorationFinishedAt = Now + 60;
  Open({{1, 2, Now + 60, true}});
  EXPECT_TRUE(IsShown(View().SkipButton));
  // Sets the clock to the very second of the finish, where nothing is left and the slot already
  // counts as finished.
  ServerTime::Instance().SetServerTime(Now + 60);
  // The screen notices the new time only while frames run.
  Step(40);
  EXPECT_TRUE(IsShown(View().ReceiveButton));
  EXPECT_EQ(server.Requests().size(), 1u) << "only the list";
  EXPECT_TRUE(GlobalCanvas::CurrentSceneSwitchUi()->ExplorationButtonUi->gameObject().activeInHierarchy());

  // The answer turns the slot idle again, which is why Start is expected once the rewards show.
  Answer(ApiType::ExplorationFinish, Json(200, FinishAnswer({{1, 3, 0, false}})));
  PressButton(View().ReceiveButton);
  WaitForAnswer();
  Step(30);
  EXPECT_EQ(Int(BodyOf(ApiType::ExplorationFinish), "frame_number"), 0);
  auto popups = UiDriver::FindAll<ExplorationCompletePopup>();
  ASSERT_EQ(popups.size(), 1u);
  EXPECT_EQ(UiDriver::FindAll<ItemIconUi>(popups[0]->gameObject()).size(), 2u);
  EXPECT_TRUE(ScreenLooksRight("exploration-complete"));
  // With no started slot the value is cleared, not left at the old finish time.
  EXPECT_EQ(UserData::Instance().EarliestExplorationFinishedAt, std::nullopt) << "no slot started";
  EXPECT_EQ(notifications_->cancelledIds(), std::vector<int32_t>{103});
  // The answer's count replaces the 10 held before; adding it would give 15.
  EXPECT_EQ(UserData::Instance().ItemData.GetCount(1101), 5);
  EXPECT_TRUE(IsShown(View().StartButton));
  ui.Tap(popups[0]->_closeButton->gameObject());
  ui.WaitIdle();
  EXPECT_TRUE(UiDriver::FindAll<ExplorationCompletePopup>().empty());
}

TEST_F(ExplorationScreenTest, AFullStorageSendsNeitherAFinishNorAConfirmedSkip) {
  // 101 of one item is over what storage level 1 allows.
  UserData::Instance().ItemData.UpdateFromServer(std::vector<Network::ApiResponseSchema::Definition::Item>{{1101, 101}});
  // One finished and one exploring slot, so a single test covers both the receive and the skip.
  Open({{1, 3, Now - 1, true}, {1, 3, Now + 1000, true}});
  PressButton(View().ReceiveButton);
  WaitForPopup();
  EXPECT_EQ(Shown().back().title, LocalizedString::Get("co_storage_over_title"));
  PressCancel();
  ui.Tap(View()._explorationSlotUiList[1]->_selectButton->gameObject());
  ui.WaitIdle();
  PressButton(View().SkipButton);
  WaitForPopup();
  EXPECT_EQ(Shown().back().body, "Use 10 gems to end the exploration now?") << "1000 s left: two units of 5";
  // The storage is checked after the price is confirmed: the player reads the price first, and OK
  // leads to the storage popup in place of a request.
  PressOk();
  WaitForPopup();
  EXPECT_EQ(Shown().back().title, LocalizedString::Get("co_storage_over_title"));
  EXPECT_EQ(server.Requests().size(), 1u);
}

TEST_F(ExplorationScreenTest, TooFewGemsOpenTheGemConfirmationAndSendNothing) {
  // 10 s left cost one unit of 5 gems, so 4 is one short.
  UserData::Instance().ResourceData.UpdateGemFromServer({4, 0});
  Open({{1, 3, Now + 10, true}});
  PressButton(View().SkipButton);
  WaitForPopup();
  PressOk();
  WaitForPopup();
  EXPECT_EQ(Shown().back().title, LocalizedString::Get("co_gem_insufficient_title"));
  EXPECT_EQ(server.Requests().size(), 1u);
}

TEST_F(ExplorationScreenTest, ASkipSendsTheConfirmedPriceAndTakesTheGemsFromTheAnswer) {
  // 60 s above the 900 s step: the price stays at two units as long as opening the screen and
  // pressing the button take less than a minute.
  Open({{1, 3, Now + 960, true}});
  Answer(ApiType::ExplorationSkip, Json(200, FinishAnswer({{1, 3, 0, false}})));
  PressButton(View().SkipButton);
  WaitForPopup();
  PressOk();
  WaitForAnswer();
  const engine::json::Value body = BodyOf(ApiType::ExplorationSkip);
  EXPECT_EQ(Int(body, "frame_number"), 0);
  // The price the player confirmed goes along with the request, so this has to equal the one
  // worked out for the popup.
  EXPECT_EQ(Int(body, "expected_required_gem"), 10) << "over 900 s left costs two units";
  // The total comes from the answer, 10 free and 0 paid; subtracting the price from 100 would give
  // 90.
  EXPECT_EQ(UserData::Instance().ResourceData.TotalGem(), 10);
  EXPECT_EQ(UiDriver::FindAll<ExplorationCompletePopup>().size(), 1u);
}

TEST_F(ExplorationScreenTest, AFailedFinishShowsTheCodesTextAndChangesNothing) {
  UserData::Instance().EarliestExplorationFinishedAt = Now - 1;
  ExplorationModel& model = Open({{1, 3, Now - 1, true}});
  Answer(ApiType::ExplorationFinish, Json(400, "{\"code\":3002}"));
  PressButton(View().ReceiveButton);
  WaitForPopup();
  // A match at position 0 means the body begins with the text of the code; more text may follow
  // it.
  EXPECT_EQ(Shown().back().body.rfind(LocalizedString::Get("api_error_3002"), 0), 0u) << Shown().back().body;
  // Ties the number in the scripted answer to the enum value, so a renumbered enum is noticed
  // here.
  EXPECT_EQ(static_cast<int32_t>(ErrorCodeType::ExplorationLocked), 3002);
  // The slot stays finished and the stored time and the notification stay untouched, as nothing
  // was received.
  EXPECT_EQ(model.StatusList().StatusList()[0].Status, ExplorationStatus::Finished);
  EXPECT_EQ(UserData::Instance().EarliestExplorationFinishedAt, Now - 1);
  EXPECT_TRUE(notifications_->cancelledIds().empty());
}

// The selection used to outlive a shorter list and read past its end.
TEST_F(ExplorationScreenTest, AShorterListSelectsItsLastSlotAndAnEmptyOneHidesTheButtons) {
  ExplorationModel& model = Open({{1, 3, 0, false}, {1, 3, Now - 1, true}});
  ui.Tap(View()._explorationSlotUiList[1]->_selectButton->gameObject());
  ui.WaitIdle();
  // The one slot left is itself finished, so Receive is there to press again for the second round.
  Answer(ApiType::ExplorationFinish, Json(200, FinishAnswer({{1, 3, Now - 5, true}})));
  PressButton(View().ReceiveButton);
  WaitForAnswer();
  // Index 1 no longer exists in a list of one, so the selection falls back to the last slot, index
  // 0.
  EXPECT_EQ(model.StatusList().CurrentSelectedIndex(), 0);
  EXPECT_TRUE(View()._explorationSlotUiList[0]->_selectedMarkRoot->activeSelf());
  Step(30);
  // The completion popup is closed before the screen's own buttons are used again.
  for (auto* popup : UiDriver::FindAll<ExplorationCompletePopup>()) ui.Tap(popup->_closeButton->gameObject());
  ui.WaitIdle();

  Answer(ApiType::ExplorationFinish, Json(200, FinishAnswer({})));
  PressButton(View().ReceiveButton);
  WaitForAnswer();
  Step(30);
  for (auto* popup : UiDriver::FindAll<ExplorationCompletePopup>()) ui.Tap(popup->_closeButton->gameObject());
  ui.WaitIdle();
  // No selection is its own state and not index 0, since an empty list has no slot to point at.
  EXPECT_EQ(model.StatusList().CurrentSelectedIndex(), std::nullopt);
  EXPECT_FALSE(IsShown(View().StartButton));
  EXPECT_FALSE(IsShown(View().SkipButton));
  EXPECT_FALSE(IsShown(View().ReceiveButton));
  const size_t sent = server.Requests().size();
  // The buttons are hidden by now, so the model is called directly: each of the three has to
  // return without a selection and without a request.
  model.StartExploration();
  model.SendExplorationFinishApi();
  model.OpenSkipConfirm();
  // Runs some frames, so that a request sent late would still be counted.
  Step(10);
  EXPECT_EQ(server.Requests().size(), sent);
  EXPECT_TRUE(ScreenLooksRight("exploration-empty"));
}

}  // namespace
}  // namespace Vantor::testing
