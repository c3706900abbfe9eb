/*
 * Provides the fixture for tests of the deck screen, with builders for decks and helpers that read
 * the screen's parts. SetUp puts recording routes and a voice hook in place, Open then loads the
 * scene with the given arguments, and the tests read what was recorded from the fixture's fields.
 * The recorders pass their calls on, so the real next scene still loads. TearDown undoes the hook
 * and the routes, which are global and would otherwise reach into the next test.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/Routes.h"
#include "assets/BundleTestSupport.h"
#include "characters/CharacterTestSupport.h"
#include "data/LocalSaveData.h"
#include "decks/DeckSelectModel.h"
#include "decks/DeckSelectRoutes.h"
#include "decks/DeckSelectView.h"
#include "engine/json/Json.h"
#include "engine/ui/InputField.h"
#include "engine/json/Value.h"
#include "framework/GlobalCanvas.h"
#include "framework/SceneName.h"
#include "stages/StageScreenSupport.h"
#include "util/Constant.h"

namespace Vantor::testing {

using Deck = Network::ApiResponseSchema::Definition::Deck;
using SkipStatus = DeckSelectSkipTicketAvailableStatus;

// The program's deck routes, with what the deck screen handed each of them kept for the test.
class RecordingDeckRoutes : public DeckSelectRoutes {
 public:
  std::vector<DeckBattleEntry> battles;
  std::vector<DeckSkipResult> skips;
  std::vector<std::string> opened;

  void LoadBattle(DeckBattleEntry entry) override {
    // The copy is stored first because the entry is moved away in the next call; the other way
    // round the record would hold a moved-from value.
    battles.push_back(entry);
    real_->LoadBattle(std::move(entry));
  }
  void AddBattleSkipAnimation(DeckSkipResult result) override {
    skips.push_back(result);
    real_->AddBattleSkipAnimation(std::move(result));
  }
  void OpenStageConditionPopup(int32_t stageId, std::function<void()> onOk,
                               std::optional<std::vector<int32_t>> cards) override {
    // Just the name is kept, which tells that the popup was opened and how often; the stage,
    // callback and cards go on to the real route.
    opened.push_back("StageConditionPopup");
    real_->OpenStageConditionPopup(stageId, std::move(onOk), std::move(cards));
  }
  void LoadEventStageSelect(std::optional<BattleEventData> eventData) override {
    // This route and the two below record nothing, since the tests look at the scene and the model
    // they lead to.
    real_->LoadEventStageSelect(std::move(eventData));
  }
  void LoadRankingEventStageSelect(std::optional<RankingEventData> rankingEventData) override {
    real_->LoadRankingEventStageSelect(std::move(rankingEventData));
  }
  void LoadExchangeEventStageSelect(int32_t exchangeShopEventId) override {
    real_->LoadExchangeEventStageSelect(exchangeShopEventId);
  }

 private:
  // The program's own routes, built when the recorder is constructed and owned by it, so they live
  // as long as it does.
  std::unique_ptr<DeckSelectRoutes> real_ = MakeDeckSelectRoutes();
};

// Slots are positional and an empty one is std::nullopt. Lists shorter than the full number of
// slots are passed on as they are, which the tests use for decks that list no members.
inline Deck MakeDeck(int32_t id, std::string name, DeckSlotList members, DeckSlotList items = {}) {
  Deck deck;
  deck.id = id;
  deck.name = std::move(name);
  deck.members = std::move(members);
  deck.items = std::move(items);
  return deck;
}

// Decks 1 to 10, each "Deck n" with two owned cards and one battle item.
inline std::vector<Deck> TenDecks() {
  std::vector<Deck> decks;
  for (int32_t id = 1; id <= Constant::Card::TotalDeckCount; ++id)
    decks.push_back(MakeDeck(id, "Deck " + std::to_string(id),
                             {11001, 21001, std::nullopt, std::nullopt, std::nullopt, std::nullopt},
                             {2201, std::nullopt, std::nullopt}));
  return decks;
}

// The deck screen over the sample game, with the loopback game server of the stage screens.
class DeckScreen : public StageScreenFixture {
 protected:
  static constexpr int64_t kNow = 1767243600;

  void SetUp() override {
    StageScreenFixture::SetUp();
    // The clock is fixed before SetStamina below, which works out the recovery time from the
    // server's time.
    SetNow(kNow);
    for (int32_t id : {11001, 21001, 41001, 81001, 252002}) InstallSample("chara_card_list_" + std::to_string(id));
    InstallSample("item_icons");
    Own({Status(11001), Status(21001), Status(41001), Status(81001)});
    Hold({{2201, 5}, {2202, 1}});
    UserData& user = UserData::Instance();
    user.ActiveDeckId = 1;
    user.SkipTicketCount = 8;
    user.ItemData.SetStorageLevel(1);
    SetStamina(45);
    auto recording = std::make_unique<RecordingDeckRoutes>();
    // The raw pointer is taken before the move, as the unique_ptr is empty afterwards. Ownership
    // goes to the installed routes, so this pointer serves until TearDown replaces them.
    routes = recording.get();
    DeckSelectRoutes::Install(std::move(recording));
    // The hook captures this fixture, so it must not outlive it; TearDown clears it first.
    DeckSelectModel::PlayVoiceHook = [this](int32_t cardId, VoiceType type) {
      voices.push_back(cardId);
      voiceTypes.push_back(type);
      connectingAtVoice.push_back(GlobalCanvas::ConnectingCount());
    };
  }
  void TearDown() override {
    DeckSelectModel::PlayVoiceHook = nullptr;
    InstallDeckSelectRoutes();
    StageScreenFixture::TearDown();
  }

  // The current stamina becomes exactly this much (below the maximum it recovers from there).
  static void SetStamina(int32_t stamina) {
    // The stamina is stored with the time at which it will be full. With a maximum of 60, a value
    // of 45 puts that time 15 recovery intervals ahead; at or above the maximum it is simply now.
    UserStaminaData& data = UserData::Instance().StaminaData;
    const int32_t max = data.RecoverableStaminaMax();
    const int64_t now = ServerTime::Instance().ServerUnixTime();
    data.UpdateFromServer(stamina >= max ? now : now + int64_t{max - stamina} * Constant::Stamina::RecoverIntervalSec,
                          stamina);
  }
  template <class Edit>
  static void EditStage(int32_t stageId, Edit edit) {
    // Works on a copy of the rows and puts the whole table back. An id that no row has leaves the
    // rows as they were.
    auto stages = SampleRows<BattleStageSettingData>();
    for (BattleStageSettingData& stage : stages)
      if (stage.id == stageId) edit(stage);
    ReplaceTable(stages);
  }
  // The plays left of the limited event's stages: trial count less tried count.
  static void Tried(int32_t stageId, int32_t triedCount) {
    using EventStage = Network::ApiResponseSchema::Definition::EventStage;
    // The event and stage lists are left empty; one tried entry is enough for the plays left, such
    // as 3 trials less 1 tried for 2 plays.
    UserData::Instance().BattleEventData.UpdateAllFromServer(
        kNow, std::vector<Network::ApiResponseSchema::Definition::BattleEvent>{}, std::vector<EventStage>{},
        std::vector<EventStage>{{stageId, triedCount}});
  }
  // The fixture's kNow lies between the two times given here.
  static BattleEventData Event() { return BattleEventData(1, 1767225600, 1924991999); }

  DeckSelectModel& Open(std::optional<int32_t> stageId, std::vector<Deck> decks = TenDecks(),
                        std::optional<BattleEventData> event = std::nullopt,
                        std::optional<RankingEventData> ranking = std::nullopt) {
    // The arguments are captured by value, so the callback holds its own copies whenever the scene
    // load runs it.
    return OpenScreen<DeckSelectModel>(SceneName::DeckSelect, [=](DeckSelectModel& model) {
      model.InitInfo(stageId, event, decks, ranking);
    });
  }
  // The deck screen while the tutorial runs at that checkpoint; what the screen opens over
  // itself on arrival may be the top scene.
  void OpenInTutorial(TutorialProgress progress, std::optional<int32_t> stageId, std::vector<Deck> decks) {
    UserData::Instance().TutorialData.IsTutorialCompleted = false;
    UserData::Instance().TutorialData.Progress = progress;
    Loader().TransitionScene(SceneName::DeckSelect, [stageId, decks](Vantor::Model& model) {
      dynamic_cast<DeckSelectModel&>(model).InitInfo(stageId, std::nullopt, decks, std::nullopt);
    });
    WaitFor(
        [] {
          // Looks at the bottom of the stack and not at its top, since a scene opened over the
          // deck screen would otherwise make this wait run out.
          const auto stack = Stack();
          return !stack.empty() && stack.front() == SceneName::DeckSelect && !Loader().IsTransitioning();
        },
        "the deck screen did not open");
    Step(5);
  }
  // The deck screen's, also under a child scene.
  static DeckSelectModel& Model() { return *engine::testing::UiDriver::FindAll<DeckSelectModel>().at(0); }
  static DeckSelectView& View() { return *engine::testing::UiDriver::FindAll<DeckSelectView>().at(0); }
  static DeckSelectBattleInfoUi& Battle() { return *View().BattleInfoUi; }
  static DeckSelectMember& Member(int i) { return *View().MemberUi->MemberList().at(static_cast<std::size_t>(i)); }
  static DeckSelectItemIconUi& ItemSlot(int i) { return *View().ItemUi->ItemSlotList().at(static_cast<std::size_t>(i)); }
  static std::string DeckName() { return View()._deckNameInputField->text(); }
  // A save that is absent, empty, unreadable or without an integer id gives -1, which no deck has,
  // so a comparison with a deck id from 1 to 10 cannot pass by accident.
  static int64_t SavedActiveDeckId() {
    auto text = LocalSaveData::LoadAsString(LocalSaveDataFileName::Key::UserData);
    if (!text || text->empty()) return -1;
    auto value = engine::json::Read<engine::json::Value>(*text);
    if (!value.ok()) return -1;
    const engine::json::Value* id = value->Find("active_deck_id");
    return id && id->IsInteger() ? id->AsInt64() : -1;
  }
  // The body of the last request to that call.
  std::string LastBody(ApiType apiType) const {
    // Later requests overwrite earlier ones, so the last match remains. The placeholder is no JSON
    // body, so a comparison fails visibly when nothing was sent.
    std::string body = "<none>";
    for (const auto& request : server.Requests())
      if (request.path == PathOf(apiType)) body = request.body;
    return body;
  }

  RecordingDeckRoutes* routes = nullptr;
  std::vector<int32_t> voices;
  std::vector<VoiceType> voiceTypes;
  // The server calls under way as each voice played.
  std::vector<int> connectingAtVoice;
};

}  // namespace Vantor::testing
