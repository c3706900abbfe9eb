/*
 * Exercises the gacha top screen: which banners are listed and in what order, which draw buttons
 * show and take a press, and what a press leads to. A test usually installs its own gacha records,
 * sets gems or tickets, and then calls Open, which hands the server's events to the model as the
 * scene loads. Records say what a gacha offers, while events say what the player has already used,
 * and the screen combines the two. Records and purses belong before Open, since the screen is
 * built from them. Taps then lead to a popup, a request to the test server or another scene.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "characters/CharaDetailModel.h"
#include "engine/testing/UiDriver.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/SceneName.h"
#include "gacha/GachaAnimationModel.h"
#include "gacha/GachaConfirmPopups.h"
#include "gacha/GachaTestSupport.h"
#include "gacha/GachaTopModel.h"
#include "gacha/GachaTopView.h"
#include "items/ItemIconUi.h"
#include "items/RewardPopup.h"
#include "network/ServerTime.h"
#include "player/TutorialConstant.h"
#include "tutorial/TutorialGuideView.h"

namespace Vantor::testing {
namespace {

using engine::testing::UiDriver;
using GachaEvent = Network::ApiResponseSchema::Definition::GachaEvent;

// The server time is fixed at this value, so a gacha's end can be placed exactly one second before
// it or right on it.
constexpr int64_t kNow = 1'800'000'000;

// Sets the id alone; the tests use such an event as one with no draw used yet.
GachaEvent Event(int32_t id) { return GachaEvent(id); }

class GachaTopTest : public GachaScreenFixture {
 protected:
  // UserData and ServerTime are singletons, so the state that the cases start from is set outright
  // here: a known time, no tickets, and the gacha's additional tutorial marked as shown.
  void SetUp() override {
    GachaScreenFixture::SetUp();
    ServerTime::Instance().SetServerTime(kNow);
    UserData::Instance().GachaTicketCountDic = {};
    UserData::Instance().ShownAdditionalTutorialList = {AdditionalTutorial::Type::Gacha};
  }
  // Opens the top as its route does; while the tutorial runs, its guide opens over it.
  GachaTopModel& Open(std::vector<GachaEvent> events, std::optional<int32_t> selected = std::nullopt) {
    // The list goes in before the selection, because an id is looked up among the listed gachas
    // and one that is not there leaves the first selected. Events and selection are captured by
    // value.
    Loader().TransitionScene(SceneName::GachaTop, [events, selected](Model& model) {
      auto& top = dynamic_cast<GachaTopModel&>(model);
      top.UpdateListFromServerData(events);
      if (selected) top.SetSelectedGachaId(*selected);
    });
    // The gacha top has to be at the bottom of the stack; the top end may be the same scene or the
    // tutorial's guide lying over it. Waiting for the gacha top to be last would not end while the
    // guide is open.
    ui.WaitUntil([] { return !Loader().IsTransitioning() && !Stack().empty() && Stack().front() == SceneName::GachaTop &&
                             (Stack().back() == SceneName::GachaTop || Stack().back() == SceneName::TutorialGuide); },
                 "the gacha top");
    ui.WaitIdle();
    return *UiDriver::Get("GachaTop/GachaTop").GetComponent<GachaTopModel>();
  }
  static GachaTopView& View() { return *UiDriver::Get("GachaTop/GachaTop").GetComponent<GachaTopView>(); }
  static GachaTopDetailUi& Detail() { return *View().DetailUi; }
  // Keeps the model's order, so comparing the result checks filtering and sorting together.
  static std::vector<int32_t> Ids(const GachaTopModel& top) {
    std::vector<int32_t> ids;
    for (const auto& e : top.GachaEventList()) ids.push_back(e.GachaId);
    return ids;
  }
  // The draw kinds whose widget shows, and whether each takes a press.
  static std::map<GachaType, bool> ShownDrawButtons() {
    // A hidden widget has no entry and a greyed one has the value false, so one comparison with an
    // expected map tells absent, greyed and pressable apart.
    std::map<GachaType, bool> shown;
    for (DrawGachaButtonUi* widget : Detail().DrawButtonList())
      if (widget->gameObject().activeInHierarchy()) shown[widget->Type] = widget->DrawButton->interactable;
    return shown;
  }
  // Finds hidden widgets too, which lets a test check a label on a button that is not showing.
  // Throws when no widget has the kind, rather than return a dangling reference.
  static DrawGachaButtonUi& Widget(GachaType type) {
    for (DrawGachaButtonUi* widget : Detail().DrawButtonList())
      if (widget->Type == type) return *widget;
    throw std::logic_error("no such widget");
  }
  void TapDraw(GachaType type) {
    ui.Tap(Widget(type).DrawButton->gameObject());
    // Gives the popup or the shop time to open, so the caller can look for it straight away.
    ui.WaitIdle();
  }
};


TEST_F(GachaTopTest, TheBannerListKeepsWhatTheTutorialAllowsWithARecordAndADrawByPriority) {
  // These records differ in what they offer and in priority_order, where a lower number comes
  // first. The cases below pick from them by event, so one set of tables serves them all.
  GachaEventSettingData offered = Gacha(1);
  offered.normal_single_cost = 100;
  GachaEventSettingData nothing = Gacha(2);  // no cost, no ticket
  GachaEventSettingData freeOnly = Gacha(3);
  // The free draw is all this gacha offers, so once it is used up nothing is left and the banner
  // goes.
  freeOnly.is_free_consecutive = 1;
  freeOnly.priority_order = 1;
  GachaEventSettingData early = Gacha(4);
  early.normal_consecutive_cost = 10;
  early.priority_order = -1;
  GachaEventSettingData sameAsFree = Gacha(5);
  sameAsFree.normal_single_cost = 5;
  sameAsFree.priority_order = 1;
  GachaEventSettingData tutorial = Gacha(TutorialConstant::DummyGachaId);
  tutorial.normal_single_cost = 1;
  InstallGachas({offered, nothing, freeOnly, early, sameAsFree, tutorial});
  GachaEvent freeUsed = Event(3);
  freeUsed.free_consecutive_drawn = true;
  struct Case {
    const char* name;
    bool completed;
    std::vector<GachaEvent> events;
    std::vector<int32_t> ids;
  };
  // 77 has no record and 2 has a record without a draw, so both drop out. In the last case 4 leads
  // with -1, 1 follows with the default priority, and 5 and 3 share 1, so 5 stays ahead of 3 as in
  // the events.
  const Case cases[] = {
      {"the tutorial's gacha is hidden once it is done", true, {Event(99999), Event(1)}, {1}},
      {"while it runs only the tutorial's gacha", false, {Event(1), Event(99999)}, {99999}},
      {"no record, or no draw on offer: no banner", true, {Event(77), Event(2), Event(1)}, {1}},
      {"the free draw used up", true, {freeUsed, Event(1)}, {1}},
      {"by priority, equal ones in the server's order", true, {Event(5), Event(1), Event(3), Event(4)}, {4, 1, 5, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set on each round, since UserData keeps the value from the round before.
    UserData::Instance().TutorialData.IsTutorialCompleted = c.completed;
    UserData::Instance().TutorialData.Progress = TutorialProgress::SelectMember;
    EXPECT_EQ(Ids(Open(c.events)), c.ids);
  }
}

TEST_F(GachaTopTest, ManyBannersOfOnePriorityKeepTheServersOrder) {
  std::vector<GachaEventSettingData> gachas;
  std::vector<GachaEvent> events;
  std::vector<int32_t> expected;
  // Thirty-one entries, because a sort that does not keep equal elements in order can still look
  // right on a short list.
  for (int32_t id = 40; id >= 10; --id) {
    GachaEventSettingData gacha = Gacha(id);
    gacha.normal_single_cost = 100;
    // Multiples of three go to the back: 40, 38, 37 and so on down to 10 come first, then 39, 36
    // down to 12. Within each group the ids still fall, as they were sent.
    gacha.priority_order = id % 3 == 0 ? 1 : 0;
    gachas.push_back(gacha);
    events.push_back(Event(id));
  }
  for (int32_t id = 40; id >= 10; --id)
    if (id % 3 != 0) expected.push_back(id);
  for (int32_t id = 40; id >= 10; --id)
    if (id % 3 == 0) expected.push_back(id);
  InstallGachas(gachas);
  EXPECT_EQ(Ids(Open(events)), expected);
}

TEST_F(GachaTopTest, TheWantedGachaIsSelectedAndAnUnlistedOneKeepsTheFirst) {
  GachaEventSettingData one = Gacha(1), two = Gacha(2);
  one.normal_single_cost = two.normal_single_cost = 100;
  InstallGachas({one, two});
  EXPECT_EQ(Open({Event(1), Event(2)}, 2).SelectedGachaId(), 2);
  // 9 is not in the list, so the first gacha stays selected, just as when no selection is asked
  // for.
  EXPECT_EQ(Open({Event(1), Event(2)}, 9).SelectedGachaId(), 1);
  EXPECT_EQ(Open({Event(1), Event(2)}).SelectedGachaId(), 1);
}

TEST_F(GachaTopTest, DrawButtonsFollowTicketsFlagsAndThePeriod) {
  using T = GachaType;
  // Offers all the draw kinds the detail has a button for; the two records below are copies that
  // change the end or the ticket.
  GachaEventSettingData full = Gacha(1);
  full.gacha_ticket_id = 110001;
  full.normal_single_cost = 300;
  full.normal_consecutive_cost = 3000;
  full.paid_single_once_a_day_cost = 50;
  full.paid_single_one_time_cost = 100;
  full.paid_consecutive_one_time_cost = 1000;
  full.is_free_consecutive = 1;
  GachaEventSettingData ended = full;
  ended.id = 2;
  // One second past the end, while noTicket below ends exactly now and still counts as open.
  ended.finished_at = kNow - 1;
  GachaEventSettingData noTicket = full;
  noTicket.id = 3;
  noTicket.gacha_ticket_id = 0;
  noTicket.finished_at = kNow;  // the last second is in
  InstallGachas({full, ended, noTicket});
  // Uses up today's daily draw and one of the two one-time paid draws; the other one must
  // disappear with it.
  GachaEvent drawn = Event(1);
  drawn.paid_single_once_a_day_drawn = true;
  drawn.paid_consecutive_one_time_drawn = true;
  GachaEvent endedDrawn = drawn;
  endedDrawn.id = 2;

  struct Case {
    const char* name;
    GachaEvent event;
    int32_t tickets;
    // Kinds expected to be visible, with whether they can be pressed; a kind left out must be
    // hidden.
    std::map<GachaType, bool> buttons;
    bool alreadyDrawnLabel;
    bool ticketCounter;
  };
  // Hidden and greyed are separate outcomes. A used one-time draw or a missing ticket removes the
  // button, while a used daily draw or a passed end leaves it visible but not pressable. In the
  // third case there are no tickets, so the single gem draw takes the ticket's place again,
  // greyed.
  const std::vector<Case> cases = {
      {"nothing drawn, no ticket", Event(1), 0,
       {{T::NORMAL_SINGLE, true}, {T::NORMAL_CONSECUTIVE, true}, {T::PAID_SINGLE_ONCE_A_DAY, true},
        {T::PAID_SINGLE_ONE_TIME, true}, {T::PAID_CONSECUTIVE_ONE_TIME, true}, {T::FREE_CONSECUTIVE_ONE_TIME, true}},
       false, true},
      {"a ticket replaces the single gem draw; one one-time paid draw hides both; today's daily is greyed", drawn, 2,
       {{T::NORMAL_CONSECUTIVE, true}, {T::PAID_SINGLE_ONCE_A_DAY, false}, {T::TICKET, true},
        {T::FREE_CONSECUTIVE_ONE_TIME, true}},
       true, true},
      {"after the end everything is greyed, the daily without its label", endedDrawn, 0,
       {{T::NORMAL_SINGLE, false}, {T::NORMAL_CONSECUTIVE, false}, {T::PAID_SINGLE_ONCE_A_DAY, false},
        {T::FREE_CONSECUTIVE_ONE_TIME, false}},
       false, true},
      {"no ticket item: no ticket button or counter", Event(3), 0,
       {{T::NORMAL_SINGLE, true}, {T::NORMAL_CONSECUTIVE, true}, {T::PAID_SINGLE_ONCE_A_DAY, true},
        {T::PAID_SINGLE_ONE_TIME, true}, {T::PAID_CONSECUTIVE_ONE_TIME, true}, {T::FREE_CONSECUTIVE_ONE_TIME, true}},
       false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set before Open, because the choice between the ticket button and the single gem draw is
    // made when the screen is built.
    UserData::Instance().GachaTicketCountDic.Set(110001, c.tickets);
    Open({c.event});
    EXPECT_EQ(ShownDrawButtons(), c.buttons);
    EXPECT_EQ(Widget(T::PAID_SINGLE_ONCE_A_DAY)._alreadyDrawnText->activeInHierarchy(), c.alreadyDrawnLabel);
    for (DrawGachaButtonUi* widget : Detail().DrawButtonList())
      if (widget->gameObject().activeInHierarchy()) {
        // The cover has to be the exact opposite of interactable, or a button would look different
        // from how it behaves.
        EXPECT_EQ(widget->_grayCover->activeSelf(), !widget->DrawButton->interactable) << static_cast<int>(widget->Type);
      }
    // The counter follows whether the gacha has a ticket item, not how many the player holds: the
    // first case expects it with a count of 0.
    EXPECT_EQ(View()._possessedTicketRoot->activeInHierarchy(), c.ticketCounter);
    if (c.tickets > 0) {
      EXPECT_EQ(Widget(T::TICKET)._costText->text, "1");
      EXPECT_EQ(View()._possessedTicketCountText->text, std::to_string(c.tickets));
    }
  }
}

TEST_F(GachaTopTest, ThePeriodShowsOnlyWithAnEndAndTheTutorialSingleStaysPressableAfterIt) {
  GachaEventSettingData open = Gacha(1);
  open.normal_single_cost = 100;
  GachaEventSettingData tutorial = Gacha(TutorialConstant::DummyGachaId);
  tutorial.normal_single_cost = 100;
  tutorial.normal_consecutive_cost = 1000;
  // Ended a minute ago, which would normally grey out both of its draws.
  tutorial.finished_at = kNow - 60;
  InstallGachas({open, tutorial});
  Open({Event(1)});
  EXPECT_FALSE(Detail()._periodRoot->activeSelf()) << "finished_at 0: no period";
  EXPECT_TRUE(Widget(GachaType::NORMAL_SINGLE).DrawButton->interactable) << "in period from started_at on";

  // The tutorial's gacha is listed while the tutorial is running, so the progress changes before
  // the second Open.
  UserData::Instance().TutorialData.IsTutorialCompleted = false;
  UserData::Instance().TutorialData.Progress = TutorialProgress::SelectMember;
  Open({Event(TutorialConstant::DummyGachaId)});
  EXPECT_TRUE(Detail()._periodRoot->activeSelf());
  // started_at was left unset and prints as the epoch; the end goes through the same formatter as
  // the screen's text.
  EXPECT_EQ(Detail()._periodText->text, "1970/01/01 00:00 - " + GachaDateText(kNow - 60));
  // After the end the single draw of the tutorial's gacha still takes a press, so the tutorial can
  // go on, while the consecutive one is greyed like any other.
  EXPECT_EQ(ShownDrawButtons(),
            (std::map<GachaType, bool>{{GachaType::NORMAL_SINGLE, true}, {GachaType::NORMAL_CONSECUTIVE, false}}));
}

TEST_F(GachaTopTest, WithNoBannerTheDetailHidesAndNothingReadsTheSelection) {
  // The record has neither a cost nor a ticket, so its event is filtered out and the list ends up
  // empty.
  InstallGachas({Gacha(1)});
  GachaTopModel& top = Open({Event(1)});
  EXPECT_TRUE(top.GachaEventList().empty());
  EXPECT_FALSE(View().DetailUi->gameObject().activeSelf());
  EXPECT_FALSE(View()._possessedTicketRoot->activeSelf());
  // With an empty list there is no selected gacha, so each of these calls must return without
  // reading one. The checks after them make sure that no request went out and no popup opened.
  top.DrawGacha(GachaType::NORMAL_SINGLE);
  top.AddRateDetailScene();
  top.AddTradeScene();
  top.ShowPickupDetail();
  top.OnChangeGachaPoint(5);
  ui.WaitIdle();
  EXPECT_EQ(server.RequestCount(), 0u);
  EXPECT_TRUE(PopupsOf<PopupBase>().empty());
  EXPECT_TRUE(ScreenLooksRight("GachaTopEmpty"));
}

// The total-gem popup's amounts: the free gems go first.
TEST_F(GachaTopTest, TheTotalGemPopupSpendsFreeGemsFirst) {
  GachaEventSettingData gacha = Gacha(1);
  gacha.normal_single_cost = 300;
  InstallGachas({gacha});
  struct Case {
    int32_t free, paid;
    std::vector<std::string> amounts;  // free before, after, paid before, after
    bool paidUnchanged;
  };
  // The cost is 300. With 100 free and 500 paid, the free gems go to 0 and the other 200 come from
  // the paid ones, leaving 300. With 400 free, 100 are left and the paid ones stay at 500. With 0
  // free, all 300 come from the paid ones.
  for (const Case& c : {Case{100, 500, {"100", "0", "500", "300"}, false},
                        Case{400, 500, {"400", "100", "500", "500"}, true},
                        Case{0, 300, {"0", "0", "300", "0"}, false}}) {
    SCOPED_TRACE(c.free);
    SetGems(c.free, c.paid);
    Open({Event(1)});
    TapDraw(GachaType::NORMAL_SINGLE);
    auto popups = PopupsOf<GachaUseTotalGemConfirmPopup>();
    ASSERT_EQ(popups.size(), 1u);
    GachaUseTotalGemConfirmPopup& popup = *popups[0];
    EXPECT_EQ(popup._bodyText->text, "Use 300 gems to draw?");
    EXPECT_EQ((std::vector<std::string>{popup._freeGemBeforeText->text, popup._freeGemAfterText->text,
                                        popup._paidGemBeforeText->text, popup._paidGemAfterText->text}),
              c.amounts);
    // An amount that the draw changes is shown in another colour. The free gems keep theirs just
    // when there were none to spend, as they are used first.
    EXPECT_EQ(popup._paidGemAfterText->color == popup._paidGemBeforeText->color, c.paidUnchanged);
    EXPECT_EQ(popup._freeGemAfterText->color == popup._freeGemBeforeText->color, c.free == 0);
    if (c.free == 100) {
      EXPECT_TRUE(ScreenLooksRight("GachaTopTotalGemConfirm"));
    }
  }
}

TEST_F(GachaTopTest, GemChecksUseTheRightPurseAndExactlyTheCostGoesOn) {
  GachaEventSettingData gacha = Gacha(1);
  gacha.normal_single_cost = 300;
  gacha.paid_single_one_time_cost = 100;
  InstallGachas({gacha});
  struct Case {
    const char* name;
    GachaType type;
    int32_t free, paid;
    bool shop;
  };
  // A paid draw counts paid gems alone: 1000 free and 50 paid do not cover a cost of 100. The
  // total-gem draw adds both, so 150 and 149 make 299, one short of 300, and 150 and 150 are just
  // enough.
  const Case cases[] = {
      {"paid draw with the total enough but paid short", GachaType::PAID_SINGLE_ONE_TIME, 1000, 50, true},
      {"paid draw with exactly the cost", GachaType::PAID_SINGLE_ONE_TIME, 0, 100, false},
      {"total-gem draw one short", GachaType::NORMAL_SINGLE, 150, 149, true},
      {"total-gem draw with exactly the cost", GachaType::NORMAL_SINGLE, 150, 150, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetGems(c.free, c.paid);
    Open({Event(1)});
    TapDraw(c.type);
    // CommonPopup also serves other messages, so the shop is recognised by its title.
    const bool shop = !PopupsOf<CommonPopup>().empty() &&
                      PopupsOf<CommonPopup>()[0]->_titleText->text == LocalizedString::Get("co_gem_insufficient_title");
    EXPECT_EQ(shop, c.shop);
    // Both confirmation kinds are added up, so a case that opened the wrong one as well as the
    // right one would fail with 2.
    const size_t confirmations = PopupsOf<GachaUseTotalGemConfirmPopup>().size() +
                                 PopupsOf<GachaUsePaidGemConfirmPopup>().size();
    EXPECT_EQ(confirmations, c.shop ? 0u : 1u);
    if (c.type == GachaType::PAID_SINGLE_ONE_TIME && !c.shop) {
      GachaUsePaidGemConfirmPopup& popup = *PopupsOf<GachaUsePaidGemConfirmPopup>()[0];
      EXPECT_EQ(popup._paidGemBeforeText->text, "100");
      EXPECT_EQ(popup._paidGemAfterText->text, "0");
    }
  }
  // No case presses OK, so asking for confirmation or sending the player to the shop must not
  // reach the server.
  EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(GachaTopTest, TicketAndFreeDrawsConfirmAndSendTheirTypeAndTheAnswersItemsComeFirst) {
  GachaEventSettingData gacha = Gacha(1);
  gacha.gacha_ticket_id = 110001;
  gacha.is_free_consecutive = 1;
  InstallGachas({gacha});
  // The route is in place before the first OK, because the draw is a real call to the test server.
  Answer(ApiType::GachaDraw, SampleAnswer("GachaDraw"));
  struct Case {
    GachaType type;
    const char* body;
    const char* notice;
  };
  for (const Case& c : {Case{GachaType::TICKET, "Use a ticket to draw?", "Tickets are used before gems."},
                        Case{GachaType::FREE_CONSECUTIVE_ONE_TIME, "Draw for free?", ""}}) {
    SCOPED_TRACE(static_cast<int>(c.type));
    // Lets each case expect exactly one request of its own.
    server.ClearRequests();
    // With empty purses these draws cannot depend on gems, and the 150 free gems checked later
    // must come from the answer.
    SetGems(0, 0);
    // Put back to one on each round, whatever the round before did to the count.
    UserData::Instance().GachaTicketCountDic.Set(110001, 1);
    Open({Event(1)});
    TapDraw(c.type);
    auto popups = PopupsOf<CommonPopup>();
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0]->_titleText->text, "Draw");
    EXPECT_EQ(popups[0]->_bodyText->text, c.body);
    EXPECT_EQ(popups[0]->_noticeText->text, c.notice);
    EXPECT_EQ(server.RequestCount(), 0u) << "nothing before OK";
    ui.Tap(popups[0]->_okButton->gameObject());
    // Waits in real time for the answer and then for the animation scene, so the request and the
    // applied items can be read afterwards.
    WaitForTop(SceneName::GachaAnimation);
    ASSERT_EQ(server.RequestCount(), 1u);
    EXPECT_EQ(server.Requests()[0].body,
              R"({"gacha_id":1,"gacha_type":)" + std::to_string(static_cast<int>(c.type)) + "}");
    EXPECT_EQ(UserData::Instance().ResourceData.FreeGem(), 150) << "the answer's items are applied";
    auto* animation = dynamic_cast<GachaAnimationModel*>(SceneLoader::CurrentSceneModel());
    ASSERT_NE(animation, nullptr);
    // The drawn kind travels on with the result; the result screen needs it to decide whether a
    // retry is offered.
    EXPECT_EQ(animation->GachaResult()->DrawnGachaType, c.type);
  }
}

TEST_F(GachaTopTest, ATicketSpentSinceTheListWasBuiltMakesTheTicketButtonDoNothing) {
  GachaEventSettingData gacha = Gacha(1);
  gacha.gacha_ticket_id = 110001;
  InstallGachas({gacha});
  UserData::Instance().GachaTicketCountDic.Set(110001, 1);
  Open({Event(1)});
  // The count changes behind the open screen, so the ticket button is still there. The press has
  // to check the count again and stop before the confirmation.
  UserData::Instance().GachaTicketCountDic.Set(110001, 0);
  TapDraw(GachaType::TICKET);
  EXPECT_TRUE(PopupsOf<PopupBase>().empty());
  EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(GachaTopTest, PickupOfOneCardOpensItsDetailOfMoreThePopupOfNoneNoButton) {
  GachaEventSettingData one = Gacha(1), two = Gacha(2), none = Gacha(3);
  one.normal_single_cost = two.normal_single_cost = none.normal_single_cost = 100;
  // One, two and no featured cards: the length of this list decides between opening the detail,
  // showing a popup and hiding the button.
  one.displayed_pickup_card_id_list = {11001};
  two.displayed_pickup_card_id_list = {252002, 81001};
  InstallGachas({one, two, none});

  Open({Event(3)});
  EXPECT_FALSE(Detail().ShowPickupDetailButton->gameObject().activeSelf());

  Open({Event(2)});
  ui.Tap(Detail().ShowPickupDetailButton->gameObject());
  ui.WaitIdle();
  auto popups = PopupsOf<RewardPopup>();
  ASSERT_EQ(popups.size(), 1u);
  EXPECT_EQ(popups[0]->_titleText->text, "Featured cards");
  ASSERT_EQ(popups[0]->RewardDataList().size(), 2u);
  EXPECT_EQ(popups[0]->RewardDataList()[1].Id(), 81001);
  EXPECT_TRUE(ScreenLooksRight("GachaTopPickupPopup"));
  auto cells = UiDriver::FindAll<RewardListCell>(popups[0]->gameObject());
  RewardListCell* second = nullptr;
  // Cells are picked by dataIndex and inactive ones are passed over, so the test does not rely on
  // the order in which FindAll returns them.
  for (RewardListCell* cell : cells)
    if (cell->gameObject().activeInHierarchy() && cell->dataIndex == 1) second = cell;
  ASSERT_NE(second, nullptr);
  ui.Tap(second->_button->gameObject());
  WaitForTop(SceneName::CharaDetail);
  auto* detail = dynamic_cast<CharaDetailModel*>(SceneLoader::CurrentSceneModel());
  ASSERT_NE(detail, nullptr);
  EXPECT_EQ(detail->CardParameter()->CardId(), 81001);
  // Opened as a featured card, the detail carries the maximum notice, which the same scene lacks
  // when opened from a draw's result.
  EXPECT_TRUE(detail->WithMaxNotice());

  Open({Event(1)});
  ui.Tap(Detail().ShowPickupDetailButton->gameObject());
  WaitForTop(SceneName::CharaDetail);
  EXPECT_EQ(dynamic_cast<CharaDetailModel*>(SceneLoader::CurrentSceneModel())->CardParameter()->CardId(), 11001);
  // A single featured card goes straight to its detail, without the list popup in between.
  EXPECT_TRUE(PopupsOf<RewardPopup>().empty());
}

TEST_F(GachaTopTest, RewardRowsNameTheCountAndTakePressesOnlyWithACallback) {
  // The first row has no count and the second has 5, so the name text can be checked for the added
  // x5.
  std::vector<ItemIconUiData> rows = {
      ItemIconUiData(ItemType::CharacterCard, 11001, std::nullopt, RewardOriginType::NONE, false, false, std::nullopt),
      ItemIconUiData(ItemType::SkipTicket, 120001, 5, RewardOriginType::NONE, false, false, std::nullopt)};
  for (bool withCallback : {false, true}) {
    SCOPED_TRACE(withCallback);
    std::vector<int32_t> called;
    RewardPopup& popup = GlobalCanvas::AddPopupToForefrontInScene<RewardPopup>(BuildRewardPopup);
    // Left empty in the first round, which is what makes the rows ignore presses.
    RewardListCell::OnClickReward onClick;
    if (withCallback) onClick = [&called](const ItemIconUiData& row) { called.push_back(row.Id()); };
    popup.Init("Rewards", "You got", rows, onClick);
    ui.WaitIdle();
    std::vector<RewardListCell*> shown;
    for (RewardListCell* cell : UiDriver::FindAll<RewardListCell>(popup.gameObject()))
      if (cell->gameObject().activeInHierarchy()) shown.push_back(cell);
    ASSERT_EQ(shown.size(), 2u);
    // Sorted by data index, so that shown[0] is the card and shown[1] the skip ticket.
    std::sort(shown.begin(), shown.end(), [](auto* a, auto* b) { return a->dataIndex < b->dataIndex; });
    EXPECT_EQ(shown[1]->_nameText->text, LocalizedString::Get("co_skip_ticket") + "x5");
    EXPECT_EQ(shown[1]->_itemIconUi->_countText->text, "") << "the icon shows no count";
    EXPECT_EQ(shown[0]->_button->interactable, withCallback);
    if (withCallback) {
      ui.Tap(shown[0]->_button->gameObject());
      // A long press calls the same callback as a tap, so both ids arrive, in the order of the
      // presses.
      ui.LongPress(shown[1]->_button->gameObject(), 1.0);
      EXPECT_EQ(called, (std::vector<int32_t>{11001, 120001}));
    }
    // The callback refers to this round's called vector, so the popup is closed before the vector
    // goes out of scope.
    ui.Tap(popup._closeButton->gameObject());
    ui.WaitIdle();
  }
}


TEST_F(GachaTopTest, TheSampleGachasLookRightAndABannerTapSelectsItsGacha) {
  SetGems(1200, 340);
  UserData::Instance().GachaTicketCountDic.Set(110001, 2);
  GachaEvent first = Event(1);
  first.gacha_point = 30;
  first.paid_single_once_a_day_drawn = true;
  // Uses the sample game's own records. The events arrive as 2, 1 but the list reads 1, 2, so the
  // order comes from the records' priorities rather than from the server.
  GachaTopModel& top = Open({Event(2), first});
  EXPECT_EQ(Ids(top), (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(View()._paidGemText->text, "340");
  EXPECT_EQ(View()._freeGemText->text, "1200");
  EXPECT_EQ(Detail()._gachaPointText->text, "30");
  EXPECT_TRUE(ScreenLooksRight("GachaTop"));
  EXPECT_TRUE(ScreenLooksRight("GachaTop_1440x2560", 1440, 2560));
  EXPECT_TRUE(ScreenLooksRight("GachaTop_1080x2400", 1080, 2400));

  std::vector<GachaTopBannerCell*> cells;
  // Inactive cells are left out, so the count matches the two banners that are showing.
  for (GachaTopBannerCell* cell : UiDriver::FindAll<GachaTopBannerCell>(View()._bannerScroller->gameObject()))
    if (cell->gameObject().activeInHierarchy()) cells.push_back(cell);
  ASSERT_EQ(cells.size(), 2u);
  // Index 1 in the list is gacha 2; the cells may be found in either order.
  GachaTopBannerCell* second = cells[0]->dataIndex == 1 ? cells[0] : cells[1];
  ui.Tap(second->_bannerButton->gameObject());
  ui.WaitIdle();
  EXPECT_EQ(top.SelectedGachaId(), 2);
  EXPECT_TRUE(second->_selectedMark->activeSelf());
  // Selecting one banner must also clear the mark on the other, so both cells are checked.
  EXPECT_FALSE((second == cells[0] ? cells[1] : cells[0])->_selectedMark->activeSelf());
  // The detail now shows the tapped gacha, which has an end and featured cards in the sample
  // records.
  EXPECT_TRUE(Detail()._periodRoot->activeSelf());
  EXPECT_TRUE(Detail().ShowPickupDetailButton->gameObject().activeSelf());
  EXPECT_TRUE(ScreenLooksRight("GachaTopStarlight"));
}

}  // namespace
}  // namespace Vantor::testing
