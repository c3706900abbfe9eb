/*
 * Exercises the craft screen's model: dropping recipes, tapping boxes, and syncing the resulting
 * command log with the server. Drops and picks change the local queue and items at once and are
 * logged as commands, and a guard on scene changes stays set while the log waits to be sent.
 * Leaving the screen, losing focus or pausing sends the log; a good answer replaces the local
 * state and empties the log, and a failed one keeps both log and guard. The tutorial goes its own
 * way and sends nothing. Times are offsets from a fixed server time, so a queue can be set up as
 * finished, running or empty.
 */
#include <gtest/gtest.h>

#include <optional>
#include <tuple>
#include <string>
#include <vector>

#include "craft/CraftModel.h"
#include "engine/core/App.h"
#include "engine/json/Json.h"
#include "api/ApiRequestSchema.h"
#include "engine/services/DeviceClock.h"
#include "engine/services/LocalNotifications.h"
#include "framework/SceneLoader.h"
#include "framework/SceneName.h"
#include "menu/MenuTestSupport.h"
#include "network/ServerTime.h"
#include "player/TutorialConstant.h"
#include "player/UserData.h"

namespace Vantor::testing {
namespace {

namespace Res = Network::ApiResponseSchema;
using Product = Res::Definition::CraftProduct;

// The server time each test starts from. Queue times are written as offsets from it, and with the
// offsets used here they fit the 32-bit fields that Made casts to.
constexpr int64_t T = 1'767'225'600;
// Recipe 30 of facility 1: 3 of item 1104 make one 2201 in 300 s; recipe 31: 3 of 1101, 120 s.
constexpr int32_t Recipe30 = 30, Recipe31 = 31;

// Builds facility 1 as the server would send it. The unlocked count is the number of frames and
// may exceed the number of products, which leaves the remaining frames empty.
Res::Definition::FacilityQueue Queue(int32_t unlocked, std::vector<Product> products = {}, int32_t level = 1) {
  Res::Definition::FacilityQueue q;
  q.id = 1;
  q.level = level;
  q.unlocked_count = unlocked;
  q.product_queue = std::move(products);
  return q;
}
// The order tells apart products pushed in the same second, so the second product of such a pair
// is given order 1.
Product Made(int32_t recipe, int32_t frame, int64_t pushedAt, int64_t finishedAt, int32_t order = 0) {
  return {.craft_id = recipe,
          .frame_number = frame,
          .order = order,
          .pushed_at = static_cast<int32_t>(pushedAt),
          .finished_at = static_cast<int32_t>(finishedAt)};
}

class CraftQueueModelTest : public MenuScreenTest {
 protected:
  void SetUp() override {
    MenuScreenTest::SetUp();
    // Records notifications so that a test can look them up by id. The pointer only refers to the
    // installed scheduler and does not own it.
    scheduler_ = &engine::services::Install<engine::services::RecordingNotificationScheduler>();
    ServerTime::Instance().SetServerTime(T);
    UserData& user = UserData::Instance();
    user.ItemData.SetStorageLevel(1);
    // Nine of each material are enough for three crafts of either recipe, at three a craft.
    user.ItemData.SetCount(1104, 9);
    user.ItemData.SetCount(1101, 9);
    // UserData is shared, so recipes noted by an earlier test would otherwise change the order of
    // the recipe list.
    user.CraftFacilityRecentRecipeDic.clear();
    SetFacility(Queue(3));
  }
  static void SetFacility(Res::Definition::FacilityQueue queue) {
    UserData::Instance().CraftData.UpdateFromServer(std::vector{std::move(queue)});
  }
  // The facility must be chosen before the screen starts, whereas the notice callback is put in
  // once the model exists. The returned reference is good only until the scene is unloaded.
  CraftModel& Open() {
    CraftModel& m = OpenChildScreen<CraftModel>(SceneName::Craft, [](CraftModel& model) { model.FacilityId = 1; });
    m.OnShowNoticeText = [this](CraftNoticeType n) { notices_.push_back(n); };
    return m;
  }
  // Gives the place of a recipe in the list now shown, or -1 if it is not there. Look it up anew
  // for each drop, since an accepted drop reloads the list and moves recipes.
  static int IndexOf(const CraftModel& m, int32_t recipe) {
    const auto& list = m.RecipeStatusList();
    for (size_t i = 0; i < list.size(); ++i)
      if (list[i].RecipeId == recipe) return static_cast<int>(i);
    return -1;
  }
  // The facility must exist, as the result is dereferenced unchecked. Fetch it again after a
  // change instead of holding on to it.
  static const UserCraftFacilityData& Facility() { return *UserData::Instance().CraftData.GetFacilityData(1); }
  // True while a callback waits to run before the next scene change; this is how the model makes
  // leaving wait for its sync.
  static bool Guarded() { return static_cast<bool>(SceneLoader::Instance().OnBeforeTransition); }
  // The command lists of the syncs sent, in order.
  std::vector<std::vector<Network::ApiRequestSchema::Definition::CraftCommand>> SentSyncs() const {
    std::vector<std::vector<Network::ApiRequestSchema::Definition::CraftCommand>> out;
    // Compares the whole path, so the combined skip-and-sync call is not counted.
    for (const auto& r : server.Requests())
      if (r.path == "/api" + PathOf(ApiType::CraftSync)) {
        auto body = engine::json::Read<Network::ApiRequestSchema::CraftSyncApi>(r.body);
        EXPECT_TRUE(body) << r.body;
        // A body that cannot be read or has no commands still adds an empty list, so the result
        // has one entry for each sync sent.
        out.push_back(body && body->commands ? *body->commands
                                             : std::vector<Network::ApiRequestSchema::Definition::CraftCommand>{});
      }
    return out;
  }

  engine::services::RecordingNotificationScheduler* scheduler_ = nullptr;
  std::vector<CraftNoticeType> notices_;
};

TEST_F(CraftQueueModelTest, ARefusedDropShowsItsNoticeAndLogsNothing) {
  struct Case {
    const char* name;
    Res::Definition::FacilityQueue queue;
    int32_t materials;
    bool pickFirst;
    CraftNoticeType notice;
  };
  // The first case has two products in two frames. In the second the only product is finished and
  // gets picked first, but its frame stays taken while the pick animation runs. The third holds 2
  // of the 3 materials that recipe 30 needs.
  const std::vector<Case> cases{
      {"every frame filled", Queue(2, {Made(31, 0, T, T + 120), Made(31, 1, T, T + 240, 1)}), 9, false,
       CraftNoticeType::NoEmptyFrameExists},
      {"the free frame still animating", Queue(1, {Made(31, 0, T - 500, T - 100)}), 9, true,
       CraftNoticeType::NoEmptyFrameExists},
      {"short materials", Queue(3), 2, false, CraftNoticeType::RequiredItemNotEnough},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetFacility(c.queue);
    UserData::Instance().ItemData.SetCount(1104, c.materials);
    notices_.clear();
    CraftModel& m = Open();
    if (c.pickFirst) m.OnClickBox(0);
    // Read after the pick, because the pick itself logs a command. Only what the drop adds may
    // count.
    const size_t logged = m.PushedCommandList().size();
    // The pick also sets the guard. It is cleared so that the check below speaks for the drop
    // alone.
    SceneLoader::Instance().OnBeforeTransition = nullptr;
    m.OnDragAndDropRecipe(IndexOf(m, Recipe30));
    EXPECT_EQ(notices_, std::vector{c.notice});
    EXPECT_EQ(m.PushedCommandList().size(), logged);
    EXPECT_FALSE(Guarded());
    // A refused drop must not have spent materials before finding out that it cannot start.
    EXPECT_EQ(UserData::Instance().ItemData.GetCount(1104), c.materials);
    EXPECT_TRUE(UserData::Instance().CraftFacilityRecentRecipeDic.Find(1) == nullptr);
    // An empty log has nothing to sync, so the screen can be left without a request.
    m.ClearCommandList();
    Loader().UnloadTopScene();
    ui.WaitForScene("Screen");
  }
}

TEST_F(CraftQueueModelTest, AnAcceptedDropLogsStartSetsTheGuardAndSavesTheRecipeAsRecent) {
  CraftModel& m = Open();
  // Recipe 31 goes first and 30 second, so the recent list, newest first, must turn the pair
  // round.
  m.OnDragAndDropRecipe(IndexOf(m, Recipe31));
  m.OnDragAndDropRecipe(IndexOf(m, Recipe30));
  ASSERT_EQ(m.PushedCommandList().size(), 2u);
  const CraftCommandData& first = m.PushedCommandList()[0];
  const CraftCommandData& second = m.PushedCommandList()[1];
  EXPECT_EQ(first.CommandType, CraftCommandType::Start);
  EXPECT_EQ(first.RecipeId, Recipe31);
  // Each drop takes the lowest empty frame: 0, then 1.
  EXPECT_EQ(first.FrameNumber, 0);
  EXPECT_EQ(second.RecipeId, Recipe30);
  EXPECT_EQ(second.FrameNumber, 1);
  // Server time may run on between SetUp and the drop, so only a lower bound is sure.
  EXPECT_GE(first.PushedAt, T);
  // The second crafts after the first.
  EXPECT_EQ(Facility().GetProductByFrameNumber(1)->FinishedAt, Facility().GetProductByFrameNumber(0)->FinishedAt + 300);
  // Two drops within one second share their push time, and then the order alone keeps them apart.
  // If a second passed in between, there is nothing to check.
  if (first.PushedAt == second.PushedAt) {
    EXPECT_EQ(second.OrderInSamePushedAt, 1);
  }
  EXPECT_TRUE(Guarded());
  // One craft of recipe 30 took 3 of the 9. Recipe 31 uses another material.
  EXPECT_EQ(UserData::Instance().ItemData.GetCount(1104), 6);
  EXPECT_EQ(*UserData::Instance().CraftFacilityRecentRecipeDic.Find(1), (std::vector<int32_t>{Recipe30, Recipe31}));
  // The Recently tab was reloaded: the last pushed comes first.
  EXPECT_EQ(m.RecipeStatusList()[0].RecipeId, Recipe30);
  EXPECT_EQ(m.RecipeStatusList()[1].RecipeId, Recipe31);
  EXPECT_TRUE(notices_.empty());
}

TEST_F(CraftQueueModelTest, SkipPricesAreCountedInUnitsOfThirtySeconds) {
  struct Case {
    int32_t requiredSec;
    int64_t left;
    int32_t price;
  };
  // The prices fit left / 30 + 1 units at 10 each: 29 s gives 1 unit, 30 s gives 2, and 0 s still
  // costs 1. The time left is capped by the recipe's own time, so 150 s of a 60 s recipe counts as
  // 60 s, which is 3 units or 30.
  for (const Case& c : std::vector<Case>{{300, 1, 10}, {300, 29, 10}, {300, 30, 20}, {300, 45, 20}, {60, 150, 30},
                                        {300, 0, 10}}) {
    SCOPED_TRACE(std::to_string(c.requiredSec) + " s recipe, " + std::to_string(c.left) + " s left");
    EXPECT_EQ(CraftModel::SkipPrice(c.requiredSec, c.left, 10), c.price);
  }
  // An absurd unit price saturates rather than wrapping.
  EXPECT_EQ(CraftModel::SkipPrice(300, 300, 2'000'000'000), 2'147'483'647);
}

TEST_F(CraftQueueModelTest, TapsPickASkipOrDoNothing) {
  // Frame 0 finished, frame 1 crafting with 45 s left, frame 2 empty.
  SetFacility(Queue(3, {Made(31, 0, T - 500, T - 200), Made(30, 1, T - 255, T + 45)}));
  CraftModel& m = Open();
  // Sets the boxes' states for the given time. At T frame 0 has been finished for 200 s and frame
  // 1 still needs 45 s.
  m.UpdateCraftBoxStatus(T);

  m.OnClickBox(2);  // empty
  EXPECT_TRUE(Popups().empty());
  EXPECT_TRUE(m.PushedCommandList().empty());

  m.OnClickBox(0);  // finished: picked
  ASSERT_EQ(m.PushedCommandList().size(), 1u);
  EXPECT_EQ(m.PushedCommandList()[0].CommandType, CraftCommandType::Finish);
  EXPECT_EQ(m.PushedCommandList()[0].RecipeId, 31);
  EXPECT_EQ(m.PushedCommandList()[0].OrderInSamePushedAt, 0);
  // The pick puts the product into storage at once, without waiting for the animation or the
  // server.
  EXPECT_EQ(UserData::Instance().ItemData.GetCount(1201), 1);
  // The picked frame is listed here until its animation ends, and as long as it is listed its box
  // ignores taps.
  ASSERT_EQ(m.PickedAnimatingFrameList().size(), 1u);
  EXPECT_TRUE(Guarded());

  m.OnClickBox(0);  // animating: nothing
  EXPECT_EQ(m.PushedCommandList().size(), 1u);
  EXPECT_TRUE(Popups().empty());
  // The test reports the end of the animation itself, which frees the frame.
  m.OnFinishPickAnimation(0);
  EXPECT_TRUE(m.PickedAnimatingFrameList().empty());

  // Unfinished: the skip confirmation, priced from the master data's unit (2 gems).
  m.UpdateCraftBoxStatus(T);
  m.OnClickBox(1);
  ui.WaitIdle();
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(Shown()[0].title, "Finish now");
  // 45 s left make 45 / 30 + 1 = 2 units, and 2 units at 2 gems cost 4.
  EXPECT_EQ(Shown()[0].body, "Use 4 gems to finish at once?");
  // Too few gems: the gem-shortage confirmation, nothing sent.
  PressOk();
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(Shown()[0].title, "Not enough gems");
  EXPECT_EQ(RequestsTo(ApiType::CraftSkipWithSync), 0u);
}

TEST_F(CraftQueueModelTest, OverFullStorageAsksToGoThereForFinishedAndUnfinishedBoxes) {
  SetFacility(Queue(3, {Made(31, 0, T - 500, T - 200), Made(30, 1, T - 255, T + 45)}));
  UserData::Instance().ItemData.SetCount(1104, 100'000);
  // Makes sure that the count above really exceeds the capacity at storage level 1, since the
  // popup depends on it.
  ASSERT_TRUE(UserData::Instance().ItemData.IsStorageCapacityOver());
  CraftModel& m = Open();
  m.UpdateCraftBoxStatus(T);
  // Frame 0 is finished and frame 1 is not. The storage check comes before both the pick and the
  // skip, so each tap asks the same question.
  for (int32_t frame : {0, 1}) {
    SCOPED_TRACE(frame);
    m.OnClickBox(frame);
    ui.WaitIdle();
    ASSERT_EQ(Popups().size(), 1u);
    EXPECT_EQ(Shown()[0].title, LocalizedString::Get("co_storage_over_title"));
    // Cancelling leaves the product where it is and logs nothing, so the next frame starts from
    // the same state.
    PressCancel();
    EXPECT_TRUE(m.PushedCommandList().empty());
  }
}

TEST_F(CraftQueueModelTest, ABoxWhoseNumberHasNoFrameIsIgnoredAsAnEmptyOne) {
  struct Case {
    const char* name;
    Res::Definition::FacilityQueue queue;
  };
  // In the first case both products claim frame 0, so frame 1 has none although two products
  // exist. In the second the only product claims frame 5 of a facility with two frames.
  for (const Case& c : std::vector<Case>{
           {"a repeated frame number", Queue(2, {Made(31, 0, T - 500, T - 200), Made(31, 0, T - 500, T - 100)})},
           {"a number past the frames", Queue(2, {Made(31, 5, T - 500, T - 200)})}}) {
    SCOPED_TRACE(c.name);
    SetFacility(c.queue);
    CraftModel& m = Open();
    // Shows that the tap below meets a missing product, which the model must take as an empty box.
    ASSERT_EQ(Facility().GetProductByFrameNumber(1), nullptr);
    m.OnClickBox(1);
    ui.WaitIdle();
    EXPECT_TRUE(Popups().empty());
    EXPECT_TRUE(m.PushedCommandList().empty());
    Loader().UnloadTopScene();
    ui.WaitForScene("Screen");
  }
}

TEST_F(CraftQueueModelTest, TheSyncSendsTheWholeLogOldestFirstAndTakesTheServersQueue) {
  SetFacility(Queue(3, {Made(31, 0, T - 500, T - 200)}));
  AnswerWithSample(ApiType::CraftSync, "CraftSync");
  CraftModel& m = Open();
  m.UpdateCraftBoxStatus(T);
  // The pick comes before the drop, so the log must hold a Finish followed by a Start.
  m.OnClickBox(0);
  m.OnDragAndDropRecipe(IndexOf(m, Recipe30));
  // Copies, not references: the sync empties the log and the scene is unloaded before the values
  // are compared.
  const CraftCommandData pick = m.PushedCommandList()[0];
  const CraftCommandData push = m.PushedCommandList()[1];
  // Back: the scene change waits for the sync.
  Loader().UnloadTopScene();
  ui.WaitForScene("Screen");
  const auto sent = SentSyncs();
  ASSERT_EQ(sent.size(), 1u);
  ASSERT_EQ(sent[0].size(), 2u);
  const auto& a = sent[0][0];
  const auto& b = sent[0][1];
  // The fields are compared in the order command, recipe, frame, order and push time. A pick is
  // sent as command 2 and a start as command 1.
  EXPECT_EQ(std::tie(a.command, a.craft_id, a.frame_number, a.order, a.pushed_at),
            std::make_tuple(2, 31, 0, 0, pick.PushedAt));
  EXPECT_EQ(std::tie(b.command, b.craft_id, b.frame_number, b.order, b.pushed_at),
            std::make_tuple(1, 30, push.FrameNumber, push.OrderInSamePushedAt, push.PushedAt));
  EXPECT_FALSE(Guarded());
  // The server's queue and items replace the client's.
  EXPECT_EQ(Facility().FacilityLevel, 2);
  EXPECT_EQ(Facility().GetProductByFrameNumber(1)->CraftRecipeId, 30);
  EXPECT_EQ(UserData::Instance().ItemData.GetCount(3301), 4);
}

TEST_F(CraftQueueModelTest, AFailedSyncKeepsScreenLogAndGuardAndTheNextChangeSendsItAll) {
  AnswerWithError(ApiType::CraftSync);
  CraftModel& m = Open();
  m.OnDragAndDropRecipe(IndexOf(m, Recipe30));
  Loader().UnloadTopScene();
  WaitForPopup();
  // A failed sync calls off the scene change that was waiting for it.
  EXPECT_EQ(Stack().back(), SceneName::Craft);
  EXPECT_EQ(m.PushedCommandList().size(), 1u);
  EXPECT_TRUE(Guarded());
  PressOk();
  m.OnDragAndDropRecipe(IndexOf(m, Recipe31));
  // The new route takes the place of the error, so the second attempt to leave succeeds.
  AnswerWithSample(ApiType::CraftSync, "CraftSync");
  Loader().UnloadTopScene();
  ui.WaitForScene("Screen");
  const auto sent = SentSyncs();
  ASSERT_EQ(sent.size(), 2u);
  // The second sync carries the command that failed before along with the new one, so nothing the
  // player did is lost.
  EXPECT_EQ(sent[1].size(), 2u);
}

TEST_F(CraftQueueModelTest, AnEmptyLogSendsNothing) {
  AnswerWithSample(ApiType::CraftSync, "CraftSync");
  CraftModel& m = Open();
  bool answered = false;
  // Runs the coroutine without awaiting it. With nothing to send it completes without suspending,
  // so the result can be read on the next line; an empty log counts as success.
  [](CraftModel& model, bool& out) -> engine::Task<> { out = co_await model.SendCraftSyncApi(); }(m, answered).Forget();
  EXPECT_TRUE(answered);
  Loader().UnloadTopScene();
  ui.WaitForScene("Screen");
  EXPECT_EQ(RequestsTo(ApiType::CraftSync), 0u);
}

TEST_F(CraftQueueModelTest, FocusLostAndPauseInOneFrameSendOneSync) {
  AnswerWithSample(ApiType::CraftSync, "CraftSync");
  CraftModel& m = Open();
  m.OnDragAndDropRecipe(IndexOf(m, Recipe30));
  // Both events are posted before another frame runs, so the model hears them together. The sync
  // started by one must keep the other from sending the same log again.
  engine::App::Current().PostFocus(false);
  engine::App::Current().PostPause(true);
  ASSERT_TRUE(StepUntilReal([&] { return m.PushedCommandList().empty(); })) << "no sync came back";
  WaitForAnswer();
  EXPECT_EQ(RequestsTo(ApiType::CraftSync), 1u);
  EXPECT_TRUE(m.PushedCommandList().empty());
  // Gives the app back its running, focused state, which is shared beyond this screen.
  engine::App::Current().PostPause(false);
  engine::App::Current().PostFocus(true);
  ui.WaitIdle();
}

TEST_F(CraftQueueModelTest, NoTriggeredSyncWithACallInFlightOrInTheTutorial) {
  AnswerWithSample(ApiType::CraftSync, "CraftSync");
  CraftModel& m = Open();
  m.OnDragAndDropRecipe(IndexOf(m, Recipe30));
  {
    // Another call in flight: a slow answer holds RequestingCount up.
    ScriptedResponse slow = Json(200, SampleAnswer("CraftSync"));
    // The delay keeps the first call open long enough for the second trigger to fall inside it.
    slow.delaySeconds = 0.4;
    Answer(ApiType::CraftSync, slow);
    m.SendCraftSyncApiIfEnabled();
    // Without a call really in flight, the trigger below would prove nothing.
    ASSERT_GT(ApiRequest::RequestingCount(), 0);
    m.OnApplicationFocus(false);
    WaitForAnswer();
    // The focus loss sent nothing of its own: the one request is the slow one.
    EXPECT_EQ(RequestsTo(ApiType::CraftSync), 1u);
  }
  m.OnDragAndDropRecipe(IndexOf(m, Recipe30));
  UserData::Instance().TutorialData.IsTutorialCompleted = false;
  // Pause and quit would each trigger a sync outside the tutorial. The count stays at 1 through
  // both.
  m.OnApplicationPause(true);
  m.OnApplicationQuit();
  ui.WaitIdle();
  EXPECT_EQ(RequestsTo(ApiType::CraftSync), 1u);
  // The flag is shared, so it is put back. Clearing the log then leaves no command behind for a
  // later sync.
  UserData::Instance().TutorialData.IsTutorialCompleted = true;
  m.ClearCommandList();
}

TEST_F(CraftQueueModelTest, TheCraftNotificationAnnouncesTheEndOfTheWholeQueue) {
  struct Case {
    const char* name;
    Res::Definition::FacilityQueue queue;
    bool setting;
    bool scheduled;
  };
  // The id is the facility number times 100 plus 2, which gives 102 for facility 1.
  const int32_t id = 1 * 100 + 2;
  for (const Case& c :
       std::vector<Case>{{"a queue ending later", Queue(3, {Made(31, 0, T, T + 120), Made(30, 1, T, T + 420, 1)}), true,
                          true},
                         {"a queue ending now or before", Queue(3, {Made(31, 0, T - 500, T - 1)}), true, false},
                         {"the setting off", Queue(3, {Made(31, 0, T, T + 120)}), false, false}}) {
    SCOPED_TRACE(c.name);
    SetFacility(c.queue);
    UserData::Instance().Config.Notification.CraftCompleted = c.setting;
    CraftModel& m = Open();
    // Read anew for each case, because the Cancel at the end of a case also adds to this list.
    const size_t cancelled = scheduler_->cancelledIds().size();
    m.RegisterLocalNotificationAllRecipeFinishedAtOnSync();
    // Registering first cancels the earlier notification, even when no new one follows. Otherwise
    // an announcement for an outdated queue would stay scheduled.
    ASSERT_EQ(scheduler_->cancelledIds().size(), cancelled + 1);
    EXPECT_EQ(scheduler_->cancelledIds().back(), id);
    EXPECT_EQ(scheduler_->Find(id) != nullptr, c.scheduled);
    if (c.scheduled) {
      // The end of the last frame, not of the first.
      const int64_t delay = T + 420 - ServerTime::Instance().ServerUnixTime();
      // Fire times follow the device clock and the queue follows server time, so time spans are
      // compared rather than points in time. Two seconds of tolerance cover the time that passes
      // between the readings.
      EXPECT_NEAR(static_cast<double>(scheduler_->Find(id)->fireTime - engine::services::DeviceClock::Now()),
                  static_cast<double>(delay), 2.0);
      scheduler_->Cancel(id);
    }
    Loader().UnloadTopScene();
    ui.WaitForScene("Screen");
  }
  // The last case turned this shared setting off, so it is put back on.
  UserData::Instance().Config.Notification.CraftCompleted = true;
}

TEST_F(CraftQueueModelTest, TheTutorialsDropFillsTheDummyFrameAndAnyBoxAsksFortyWithNothingSent) {
  UserData& user = UserData::Instance();
  user.TutorialData.IsTutorialCompleted = false;
  // The progress decides how the model treats drops and taps, so it is set before the screen
  // opens.
  user.TutorialData.Progress = TutorialProgress::RetryCraft;
  CraftModel& m = Open();
  bool hidden = false;
  // Captures a local by reference; the local lives to the end of the test, and so outlasts the
  // calls made here.
  m.HideDragGuideText = [&] { hidden = true; };
  m.OnDragAndDropRecipe(IndexOf(m, TutorialConstant::GuidedCraftRecipeId));
  EXPECT_TRUE(hidden);
  EXPECT_EQ(user.CraftData.GetFacilityData(1)->GetProductByFrameNumber(0)->CraftRecipeId,
            TutorialConstant::GuidedCraftRecipeId);
  // The drop moves the tutorial on from RetryCraft to BeginCraft, and that step opens the guide.
  // The guide has to be closed before the boxes can be tapped.
  EXPECT_EQ(user.TutorialData.Progress, TutorialProgress::BeginCraft);
  // The tutorial's craft is local only: with no command logged and no guard set, leaving the
  // screen has nothing to send.
  EXPECT_TRUE(m.PushedCommandList().empty());
  EXPECT_FALSE(Guarded());
  ui.WaitForScene(SceneName::TutorialGuide);
  Loader().UnloadTopScene();
  ui.WaitForScene(SceneName::Craft);

  // Any box, even one without a frame: the skip priced 40, whose OK is the one pressable button.
  m.OnClickBox(5);
  ui.WaitIdle();
  ASSERT_EQ(Popups().size(), 1u);
  EXPECT_EQ(Shown().back().body, "Use 40 gems to finish at once?");
  PressOk();
  ASSERT_EQ(m.PickedAnimatingFrameList().size(), 1u);
  // Box 5 was tapped, yet frame 0 is picked, as that is where the tutorial's product lies.
  EXPECT_EQ(m.PickedAnimatingFrameList()[0].FrameNumber, 0);
  EXPECT_EQ(user.TutorialData.Progress, TutorialProgress::FinishCraft);
  ui.WaitForScene(SceneName::TutorialGuide);
  // The end of the pick animation is not heard during the tutorial.
  m.OnFinishPickAnimation(0);
  // Outside the tutorial this call would have emptied the list.
  EXPECT_EQ(m.PickedAnimatingFrameList().size(), 1u);
  EXPECT_TRUE(server.Requests().empty());
}

}  // namespace
}  // namespace Vantor::testing
