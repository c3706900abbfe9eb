/*
 * Holds the state of the deck screen, carries out the view's operations and reports back through
 * std::function callbacks. InitInfo comes first: it stores the stage, events and decks and derives
 * the skip status from them. OnAfterSceneInit then pushes the first state out, so the callbacks
 * must be set by then. Deck edits change _editingDeckInfo and end in ReloadDeck, while a changed
 * ticket count goes through ValidateAppliedSkipTicketCount, which limits it and refreshes the
 * stamina figures. The battle button passes through its checks to StageStartAfterValidation, which
 * chooses between a normal start and a skip.
 */
#include "decks/DeckSelectModel.h"

#include <algorithm>
#include <climits>

#include "api/ApiRequestSchema.h"
#include "audio/AudioManager.h"
#include "data/CardSettingData.h"
#include "data/CardUtil.h"
#include "data/CensorUtil.h"
#include "data/ItemSettingData.h"
#include "data/RequireRecord.h"
#include "data/SettingDataUtil.h"
#include "decks/DeckPickerModels.h"
#include "decks/DeckSelectRoutes.h"
#include "decks/UseSkipTicketConfirmPopup.h"
#include "framework/GlobalCanvas.h"
#include "framework/NavigationRoutes.h"
#include "player/CardExpListInDeck.h"
#include "player/TutorialConstant.h"
#include "player/UserData.h"
#include "text/LocalizedString.h"
#include "util/Constant.h"

namespace Vantor {
namespace {

namespace Req = Network::ApiRequestSchema;
namespace Res = Network::ApiResponseSchema;
using Status = DeckSelectSkipTicketAvailableStatus;

constexpr int kDeckCount = Constant::Card::TotalDeckCount;
// Length to which the member list is padded before it goes to the member picker.
constexpr int kMemberSlots = Constant::Battle::DeckCardSlotCount;

// The stage's entry among the event stages' plays, if any.
BattleEventStageData* TriedInfo(int32_t stageId) {
  // The result points into the user data's own list, so SendApiStageSkip can reduce the remaining
  // plays through it. Look it up again for each use rather than keeping it, since a change to the
  // list could leave the pointer dangling.
  for (BattleEventStageData& entry : UserData::Instance().BattleEventData.EventStageTriedInfoList())
    if (entry.StageId == stageId) return &entry;
  return nullptr;
}

// The white space of the platform's string test, the ideographic space included.
bool IsWhiteSpace(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

// Decodes the UTF-8 text one character at a time and stops at the first one that is not white
// space. Empty text never enters the loop and counts as blank.
bool IsNullOrWhiteSpace(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The lead byte's high bits give the sequence length: 110 means two bytes, 1110 three and
    // 11110 four.
    int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
    // A sequence cut off by the end of the text is not white space, so the text does not count as
    // blank; the check also keeps the loop below from reading past the end.
    if (i + static_cast<std::size_t>(length) > text.size()) return false;
    // The mask strips the length bits from the lead byte, then each following byte adds six bits.
    // For the ideographic space E3 80 80, the length is 3, E3 & 0F gives 3, and two shifts by six
    // give 0x3000.
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    if (!IsWhiteSpace(c)) return false;
    i += static_cast<std::size_t>(length);
  }
  return true;
}

// The list as the slots read it: one entry a slot, empty past the list's end.
DeckSlotList Padded(DeckSlotList list, std::size_t slots) {
  // Grows the list only; one that is already longer than the slots keeps its extra entries.
  if (list.size() < slots) list.resize(slots);
  return list;
}

}  // namespace

void DeckSelectModel::InitInfo(std::optional<int32_t> stageId, std::optional<BattleEventData> eventData,
                               std::vector<Deck> remoteDeckInfo, std::optional<RankingEventData> rankingEventData) {
  StageId = stageId;
  EventData = std::move(eventData);
  RemoteDeckInfo = std::move(remoteDeckInfo);
  RankingEvent = std::move(rankingEventData);
  // The parameters have been moved from by now, so this call and the next read the members. The
  // skip status is computed only here, which is why StageId and RankingEvent must be set before
  // it.
  InitDeckInfoWithServerData(RemoteDeckInfo);
  _skipTicketAvailableStatus = GetDeckSelectSkipTicketAvailableStatus(StageId, RankingEvent);
}

void DeckSelectModel::InitDeckInfoWithServerData(const std::vector<Deck>& decks) {
  _editingDeckInfo.DeserializeFromServerData(decks);
  // Selects the player's active deck after loading. The tutorial also comes through here when it
  // swaps in its own deck list.
  _editingDeckInfo.CurrentDeckId = UserData::Instance().ActiveDeckId;
}

void DeckSelectModel::Init() {
  // The tutorial's checkpoint runs once the view is bound (OnAfterSceneInit); the explanation
  // shows only once the tutorial is over, so the two never meet.
  GlobalCanvas::ShowAdditionalTutorialIfNeeded(AdditionalTutorial::Type::Deck);
}

// Decides whether tickets may be used, with the first failing test giving the reason: no stage,
// then a ranking event, then challenges not cleared. A stage without a record also reports
// ChallengeClearRequired.
DeckSelectSkipTicketAvailableStatus DeckSelectModel::GetDeckSelectSkipTicketAvailableStatus(
    std::optional<int32_t> stageId, const std::optional<RankingEventData>& rankingEventData) {
  if (!stageId) return Status::NotAvailableWithoutStageId;
  if (rankingEventData) return Status::NotAvailableWithRankingEvent;
  const BattleStageSettingData* stage = FindRecord<BattleStageSettingData>(*stageId);
  if (!stage) return Status::ChallengeClearRequired;
  // Challenge n owns bit n - 1. A stage with challenges 1 and 3 gives 1 | 4 = 5, so a cleared flag
  // of 5 makes skipping available and a flag of 1 does not. A stage with no challenges has mask 0
  // and needs a flag of 0.
  int32_t mask = 0;
  for (int32_t number = 1; number <= Constant::Battle::ChallengeCountMax; ++number)
    if (SettingDataUtil::ExistsChallenge(*stage, number)) mask |= 1 << (number - 1);
  const int32_t flag = UserData::Instance().StageRecordData.GetStageRecord(*stageId).ClearedChallengeBitFlag;
  // The flag must equal the mask exactly; extra bits in it count as a mismatch too.
  return flag == mask ? Status::Available : Status::ChallengeClearRequired;
}

const BattleStageSettingData* DeckSelectModel::StageSetting() const {
  return StageId ? FindRecord<BattleStageSettingData>(*StageId) : nullptr;
}

std::optional<int32_t> DeckSelectModel::RequiredStaminaPerOnce() const {
  const BattleStageSettingData* stage = StageSetting();
  if (!stage) return std::nullopt;
  return stage->required_stamina;
}

std::optional<int32_t> DeckSelectModel::RequiredStamina() const {
  const auto perOnce = RequiredStaminaPerOnce();
  if (!perOnce) return std::nullopt;
  // A normal start applies no tickets but still costs one run. At 10 stamina a run, 0 tickets need
  // 10 and 3 tickets need 30.
  const int64_t runs = std::max(_appliedSkipTicketCount, 1);
  // The product is formed in 64 bits and then limited, so a large cost times a large count cannot
  // overflow int32_t.
  return static_cast<int32_t>(std::clamp<int64_t>(int64_t{*perOnce} * runs, INT32_MIN, INT32_MAX));
}

// Takes the smallest of three limits: runs the current stamina pays for, tickets owned and plays
// left. The result can be negative when the remaining plays are, which the caller has to handle.
int32_t DeckSelectModel::SkipTicketBound() const {
  if (_skipTicketAvailableStatus != Status::Available || !StageId) return 0;
  const UserData& user = UserData::Instance();
  const int32_t perOnce = RequiredStaminaPerOnce().value_or(0);
  // A stage that costs nothing sets no stamina limit, and testing for 0 first avoids a division by
  // zero.
  const int32_t staminaBound = perOnce == 0 ? INT32_MAX : user.StaminaData.CurrentStamina() / perOnce;
  // Keeps this value when the stage has no entry or its entry has no play limit, so the minimum
  // below ignores it.
  int32_t plays = INT32_MAX;
  if (const BattleEventStageData* entry = TriedInfo(*StageId); entry && entry->RemainPlayableCount)
    plays = *entry->RemainPlayableCount;
  // With 45 stamina at 10 a run, 7 tickets and 3 plays left, the limits are 4, 7 and 3, and the
  // bound is 3.
  return std::min({staminaBound, user.SkipTicketCount, plays});
}

// Brings the count back into range and tells the view, even when the number stays the same,
// because the limits may have moved. It runs after a ticket change, on scene start, on return from
// a child scene and after a skip.
void DeckSelectModel::ValidateAppliedSkipTicketCount() {
  if (!StageId) return;
  // Remaining plays have no lower bound: a negative bound must not make the count negative.
  const int32_t bound = std::max(0, SkipTicketBound());
  // With a bound of 0 the count becomes 0, and the callback below reports both the upper and the
  // lower limit as reached.
  _appliedSkipTicketCount = std::clamp(_appliedSkipTicketCount, 0, bound);
  if (OnChangeAppliedSkipTicketCount)
    OnChangeAppliedSkipTicketCount(_appliedSkipTicketCount, _skipTicketAvailableStatus, _appliedSkipTicketCount == bound,
                                   _appliedSkipTicketCount == 0);
  UpdateStaminaInfo();
}

void DeckSelectModel::UpdateStaminaInfo() {
  if (!StageId) return;
  if (OnUpdateStaminaInfo)
    OnUpdateStaminaInfo(UserData::Instance().StaminaData.CurrentStamina(), RequiredStamina().value_or(0));
}

void DeckSelectModel::ChangeAppliedSkipTicketCount(bool isIncreased) {
  // The count may leave its range for a moment, to -1 or one above the bound; the validation that
  // follows pulls it back.
  _appliedSkipTicketCount += isIncreased ? 1 : -1;
  ValidateAppliedSkipTicketCount();
}

void DeckSelectModel::ReloadDeck() {
  if (OnReloadDeck) OnReloadDeck(_editingDeckInfo);
}

void DeckSelectModel::ChangeDeck(int step) {
  // Deck ids start at 1, so the step is taken on a zero-based index and wraps at both ends. Adding
  // kDeckCount is needed because % keeps the sign: with ten decks, going back from deck 1 gives
  // -1, then 9, which is deck 10.
  const int index = ((_editingDeckInfo.CurrentDeckId - 1 + step) % kDeckCount + kDeckCount) % kDeckCount;
  _editingDeckInfo.CurrentDeckId = index + 1;
  UserData& user = UserData::Instance();
  // ActiveDeckId must follow CurrentDeckId. The rename, start and skip requests and both pickers
  // take the id from ActiveDeckId, while the deck's contents come from the current deck here.
  user.ActiveDeckId = _editingDeckInfo.CurrentDeckId;
  (void)user.Save();
  ReloadDeck();
}

void DeckSelectModel::ChangeToNextDeck() { ChangeDeck(1); }
void DeckSelectModel::ChangeToPrevDeck() { ChangeDeck(-1); }

void DeckSelectModel::EditDeckName(const std::string& deckName) {
  if (IsNullOrWhiteSpace(deckName) || CensorUtil::IsCensored(deckName)) {
    GlobalCanvas::OpenMessagePopup(LocalizedString::Get("co_censored_title"), LocalizedString::Get("co_censored_body"),
                                   "");
    // The stored name was not touched, so reloading hands the view the old name in place of the
    // rejected input.
    ReloadDeck();
    return;
  }
  // The reply can arrive after the model is gone, so the callbacks hold a Ref and test it before
  // use. The same pattern serves the popups and pickers below.
  engine::Ref<DeckSelectModel> self(this);
  Req::DeckUpdateNameApi body{.deck_id = UserData::Instance().ActiveDeckId, .deck_name = deckName};
  SendApi(
      ApiType::DeckUpdateName, body,
      [self](const ApiRequest& request) {
        const auto answer = Route::ReadAnswer<Res::DeckUpdateNameApi>(request);
        if (!self) return;
        // The deck is found by the id in the answer and not by the current selection, so paging to
        // another deck while the request runs does not rename the wrong one. The name stored is
        // the one the server returns.
        if (DeckData* deck = self->_editingDeckInfo.GetDeckData(answer.deck_id)) deck->Name = answer.deck_name.value_or("");
        self->ReloadDeck();
      },
      [self] {
        if (self) self->ReloadDeck();
      });
}

void DeckSelectModel::OpenConfirmRecommendedDeck() {
  engine::Ref<DeckSelectModel> self(this);
  GlobalCanvas::OpenConfirmPopup(LocalizedString::Get("ds_recommend_title"), LocalizedString::Get("ds_recommend_body"),
                                 "", std::nullopt, std::nullopt, {}, [self] {
                                   if (self) self->SetRecommendedDeckMember();
                                 });
}

void DeckSelectModel::SetRecommendedDeckMember() {
  DeckData* deck = _editingDeckInfo.CurrentDeckData();
  if (!deck) return;
  // Changes the local deck first, because SendApiDeckBuild builds its request from that deck. The
  // view is reloaded only once the request succeeds.
  deck->SetRecommendedDeckMember();
  SendApiDeckBuild();
}

void DeckSelectModel::SendApiDeckBuild() {
  const DeckData* deck = _editingDeckInfo.CurrentDeckData();
  if (!deck) return;
  Req::DeckBuildApi body{.deck_id = deck->Id,
                         .deck_name = deck->Name,
                         .deck_members = deck->MemberCardIdList(),
                         .deck_items = deck->BattleItemIdList()};
  engine::Ref<DeckSelectModel> self(this);
  SendApi(
      ApiType::DeckBuild, body,
      [self](const ApiRequest&) {
        if (self) self->ReloadDeck();
      },
      [self] {
        if (self) self->SetRecommendedDeckMember();
      });
}

// Opens the member picker with a copy of the current deck's list, padded so that every slot index
// has an entry. The picker hands back the deck id along with the new list, which ties the change
// to the deck it was opened for.
void DeckSelectModel::TransitionToMemberSelect(int indexInDeck) {
  if (!UserData::Instance().TutorialData.IsTutorialCompleted) GlobalCanvas::HideTutorialHighlight();
  engine::Ref<DeckSelectModel> self(this);
  const DeckData deck = _editingDeckInfo.CurrentDeckOrEmpty();
  Route::AddChildScene(
      SceneName::DeckMemberSelect,
      Route::Filling<DeckMemberSelectModel>([self, indexInDeck, deckId = UserData::Instance().ActiveDeckId,
                                             list = Padded(deck.MemberCardIdList(), kMemberSlots)](
                                                DeckMemberSelectModel& picker) {
        picker.InitInfo(deckId, list, indexInDeck, [self](int32_t changedDeckId, const DeckSlotIdList& newList) {
          if (self) self->OnChangeMemberCardIdList(changedDeckId, newList);
        });
      }));
}

void DeckSelectModel::TransitionToItemSelect(int indexInDeck) {
  if (!UserData::Instance().TutorialData.IsTutorialCompleted) GlobalCanvas::HideTutorialHighlight();
  engine::Ref<DeckSelectModel> self(this);
  const DeckData deck = _editingDeckInfo.CurrentDeckOrEmpty();
  Route::AddChildScene(
      SceneName::DeckItemSelect,
      Route::Filling<DeckItemSelectModel>([self, indexInDeck, deckId = UserData::Instance().ActiveDeckId,
                                           list = Padded(deck.BattleItemIdList(), ItemSlotCount)](
                                              DeckItemSelectModel& picker) {
        picker.InitInfo(deckId, list, indexInDeck, [self](int32_t changedDeckId, const DeckSlotIdList& newList) {
          if (self) self->OnChangeBattleItemIdList(changedDeckId, newList);
        });
      }));
}

void DeckSelectModel::OnChangeMemberCardIdList(int32_t deckId, const DeckSlotList& memberCardIdList) {
  // An id with no matching deck changes nothing, and the reload still runs. No request is sent
  // from here.
  if (DeckData* deck = _editingDeckInfo.GetDeckData(deckId)) deck->SetMemberCardIdList(memberCardIdList);
  ReloadDeck();
}

void DeckSelectModel::OnChangeBattleItemIdList(int32_t deckId, const DeckSlotList& battleItemIdList) {
  if (DeckData* deck = _editingDeckInfo.GetDeckData(deckId)) deck->SetBattleItemIdList(battleItemIdList);
  ReloadDeck();
}

void DeckSelectModel::ShowMemberDetail(int indexInDeck) {
  // An empty slot yields no card id, and the long press then does nothing.
  const auto cardId = _editingDeckInfo.CurrentDeckOrEmpty().MemberAt(indexInDeck);
  if (!cardId) return;
  // A card the player does not own has no detail to show.
  if (const CardParameterData* card = UserData::Instance().CharacterCardData.GetCardParameter(*cardId))
    AddCardDetailScene(*card, false);
}

void DeckSelectModel::ShowItemDetailInDeck(int indexInDeck) {
  const auto itemId = _editingDeckInfo.CurrentDeckOrEmpty().ItemAt(indexInDeck);
  if (!itemId) return;
  if (const ItemSettingData* item = FindRecord<ItemSettingData>(*itemId))
    ShowItemDetail(static_cast<ItemType>(item->type), *itemId);
}

void DeckSelectModel::OnClickConfirmStageConditionButton() {
  if (!StageId || !OnConfirmStageCondition) return;
  // The empty callback marks this as display only; the battle button passes one that goes on to
  // the start.
  OnConfirmStageCondition(*StageId, _editingDeckInfo, {});
}

// Runs the checks in order: a deck with no member stops with a message, full storage leads to the
// storage screen, and a stage with conditions or effects asks for confirmation first. Whatever
// passes ends in StageStartAfterValidation, for a normal start and a skip alike.
void DeckSelectModel::OnClickBattleStartOrSkipButton() {
  if (!StageId) return;
  const int32_t stageId = *StageId;
  if (_editingDeckInfo.CurrentDeckOrEmpty().HasNoMember()) {
    GlobalCanvas::OpenMessagePopup(LocalizedString::Get("de_nobody_title"), LocalizedString::Get("de_nobody_body"), "");
    return;
  }
  if (UserData::Instance().ItemData.IsStorageCapacityOver()) {
    TransitionToStorageWithConfirmation();
    return;
  }
  const BattleStageSettingData* stage = StageSetting();
  // A stage without a record has no conditions to show and goes straight on.
  if (stage && (!stage->required_condition_ids.empty() || !stage->effect_ids.empty())) {
    engine::Ref<DeckSelectModel> self(this);
    if (OnConfirmStageCondition)
      OnConfirmStageCondition(stageId, _editingDeckInfo, [self, stageId] {
        if (self) self->StageStartAfterValidation(stageId);
      });
    return;
  }
  StageStartAfterValidation(stageId);
}

void DeckSelectModel::StageStartAfterValidation(int32_t stageId) {
  // The applied ticket count alone decides the path: 0 starts the battle, while 1 or more asks for
  // confirmation and then skips.
  if (_appliedSkipTicketCount <= 0) {
    SendApiStageStart(stageId);
    return;
  }
  engine::Ref<DeckSelectModel> self(this);
  const UserData& user = UserData::Instance();
  auto& popup = GlobalCanvas::AddPopupToForefrontInScene<UseSkipTicketConfirmPopup>(_useSkipTicketConfirmPopupTemplate);
  popup.Init(user.SkipTicketCount, _appliedSkipTicketCount, user.StaminaData.CurrentStamina(),
             RequiredStamina().value_or(0), [self] {
               if (self) self->SendApiStageSkip();
             });
}

void DeckSelectModel::PlayBattleStartVoice() {
  const DeckData deck = _editingDeckInfo.CurrentDeckOrEmpty();
  const DeckSlotList& members = deck.MemberCardIdList();
  // The leader speaks if the deck has one, otherwise a random member; a deck that yields neither
  // stays silent.
  std::optional<int32_t> cardId = CardUtil::GetLeaderCardId(members);
  if (!cardId) cardId = CardUtil::GetRandomMemberCardId(members);
  if (!cardId) return;
  if (PlayVoiceHook) {
    PlayVoiceHook(*cardId, VoiceType::BattleStart);
    return;
  }
  // A card the master data lacks has no voice.
  if (!FindRecord<CharacterCardSettingData>(*cardId)) return;
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayCharacterVoiceByCardId(*cardId, VoiceType::BattleStart);
}

void DeckSelectModel::SendApiStageStart(int32_t stageId) {
  PlayBattleStartVoice();
  const DeckData deck = _editingDeckInfo.CurrentDeckOrEmpty();
  const BattleStageSettingData* stage = FindRecord<BattleStageSettingData>(stageId);
  Req::StageStartApi body{.stage_id = stageId,
                          .stage_type = stage ? stage->stage_type_id : 0,
                          .deck_id = UserData::Instance().ActiveDeckId};
  // The battle entry is filled before the request is sent, so the battle gets the deck as it was
  // at the press. Only the token is left for the answer to supply.
  DeckBattleEntry entry{.stageId = stageId,
                        .eventData = EventData,
                        .token = {},
                        .deckId = _editingDeckInfo.CurrentDeckId,
                        .deckCardIdList = deck.MemberCardIdList(),
                        .deckItemIdList = deck.BattleItemIdList(),
                        .rankingEventData = RankingEvent};
  // The callback owns the entry and is mutable so that it can add the token and move the entry on.
  // It needs nothing from the model, so it holds no Ref.
  SendApi(ApiType::StageStart, body, [entry = std::move(entry)](const ApiRequest& request) mutable {
    const auto answer = Route::ReadAnswer<Res::StageStartApi>(request);
    UserData::Instance().StaminaData.UpdateFromServer(answer.stamina_recovered_at, answer.current_stamina);
    entry.token = answer.token.value_or("");
    DeckSelectRoutes::Current().LoadBattle(std::move(entry));
  });
}

void DeckSelectModel::SendApiStageSkip() {
  if (_skipTicketAvailableStatus != Status::Available || !StageId) return;
  const int32_t stageId = *StageId;
  // Captured by the callback, so the result and the play count use the number that was sent even
  // if the applied count changes meanwhile.
  const int32_t count = _appliedSkipTicketCount;
  const BattleStageSettingData* stage = StageSetting();
  Req::StageSkipApi body{.stage_id = stageId,
                         .stage_type = stage ? stage->stage_type_id : 0,
                         .deck_id = UserData::Instance().ActiveDeckId,
                         .skip_ticket_count = count};
  engine::Ref<DeckSelectModel> self(this);
  SendApi(ApiType::StageSkip, body,
          [self, stageId, count, members = _editingDeckInfo.CurrentDeckOrEmpty().MemberCardIdList()](
              const ApiRequest& request) {
            DeckSkipResult result;
            result.consumedSkipTicketCount = count;
            // Has to be taken before the answer is applied to the user data, as the same call
            // further down supplies the values after the skip. Moving it below UpdateAllItems
            // could make both lists show the new values.
            result.beforeCardExpList = CardUtil::CreateCardExpListInDeck(members);
            auto answer = Route::ReadAnswer<Res::StageSkipApi>(request);
            UserData& user = UserData::Instance();
            user.StaminaData.UpdateFromServer(answer.stamina_recovered_at, answer.current_stamina);
            if (answer.all_items) user.UpdateAllItems(*answer.all_items);
            if (BattleEventStageData* entry = TriedInfo(stageId)) entry->ReducePlayableCount(count);
            result.afterCardExpList = CardUtil::CreateCardExpListInDeck(members);
            GlobalCanvas::EnqueueMissionProgressNotifications(answer.updated_missions, answer.updated_trophy_missions);
            result.rewardItemList = Route::Items(std::move(answer.received_rewards));
            DeckSelectRoutes::Current().AddBattleSkipAnimation(std::move(result));
            // Comes after the stamina and remaining plays are updated, so the count is limited by
            // what is left after the skip.
            if (self) self->ValidateAppliedSkipTicketCount();
          });
}

// Returns to the screen that fits the stage's type, handing event data back to the event lists.
// Without a stage it goes to the character list.
void DeckSelectModel::CloseScene() {
  const BattleStageSettingData* stage = StageSetting();
  if (!StageId) {
    Route::LoadSceneAlone(SceneName::CharaEnhanceSelect);
    return;
  }
  // A stage the master data lacks goes back to the regular list.
  const auto type = stage ? static_cast<StageType>(stage->stage_type_id) : StageType::Regular;
  switch (type) {
    case StageType::Regular:
      Route::LoadSceneAlone(SceneName::StageSelect);
      return;
    case StageType::PopupEvent:
      DeckSelectRoutes::Current().LoadEventStageSelect(EventData);
      return;
    case StageType::RankingEvent:
      DeckSelectRoutes::Current().LoadRankingEventStageSelect(RankingEvent);
      return;
    default:
      // The stage is not null here: a missing record was mapped to Regular above and has already
      // returned.
      DeckSelectRoutes::Current().LoadExchangeEventStageSelect(stage->battle_events_id);
      return;
  }
}

void DeckSelectModel::OnAfterSceneInit() {
  ReloadDeck();
  ValidateAppliedSkipTicketCount();
  // Stamina is polled only for a stage, and the test for an existing routine keeps a second call
  // from starting another one.
  if (StageId && !_staminaRoutine) _staminaRoutine.emplace(UpdateStaminaRoutine());
  ForceTransitionInTutorial(TutorialMoment::Start);
}

engine::Task<> DeckSelectModel::UpdateStaminaRoutine() {
  for (;;) {
    // Reports once at the start, then again after each interval; the loop has no end of its own
    // and the model holds the task in _staminaRoutine.
    UpdateStaminaInfo();
    co_await engine::Delay(CurrentStaminaUpdateInterval);
  }
}

void DeckSelectModel::OnBeforeUnloadChildScene(bool isTopScene) {
  Model::OnBeforeUnloadChildScene(isTopScene);
  if (!isTopScene) return;
  if (OnReturnToScene) OnReturnToScene(_editingDeckInfo);
  // Stamina, tickets or plays may have changed while the child scene was open, so the count is
  // checked against them again.
  ValidateAppliedSkipTicketCount();
}

void DeckSelectModel::OnAfterUnloadChildScene(bool isTopScene) {
  Model::OnAfterUnloadChildScene(isTopScene);
  if (!isTopScene) return;
  ForceTransitionInTutorial(TutorialMoment::ChildClosed);
  CheckIsRemainingEventStagePlayableCount();
}

void DeckSelectModel::CheckIsRemainingEventStagePlayableCount() {
  if (!UserData::Instance().TutorialData.IsTutorialCompleted || !StageId) return;
  const BattleEventStageData* entry = TriedInfo(*StageId);
  // Only a limited stage with nothing left goes on: an entry without a limit, or with 1 play left,
  // keeps the screen open.
  if (!entry || !entry->RemainPlayableCount || *entry->RemainPlayableCount > 0) return;
  engine::Ref<DeckSelectModel> self(this);
  GlobalCanvas::OpenMessagePopup(LocalizedString::Get("ds_force_return_title"),
                                 LocalizedString::Get("ds_force_return_body"), "", std::nullopt, [self] {
                                   if (self) self->CloseScene();
                                 });
}

void DeckSelectModel::ForceTransitionInTutorial(TutorialMoment moment) {
  // Both handlers capture this directly, which holds because tutorialStep_ is a member of the same
  // model. They are set before Run so that they are in place when it handles the moment.
  tutorialStep_.BindControl = [this](const TutorialRoadRow& row) {
    if (row.control == TutorialControl::ThirdMemberSlot && BindThirdMemberButtonInTutorial)
      BindThirdMemberButtonInTutorial();
    else if (row.control == TutorialControl::DeckItemButton && BindDeckItemButtonInTutorial)
      BindDeckItemButtonInTutorial();
  };
  tutorialStep_.RunAction = [this](const TutorialRoadRow& row) {
    if (row.action == TutorialAction::ShowDeckAfterSelectMember) {
      InitDeckInfoWithServerData(TutorialConstant::DummyDeckListAfterSelectMember());
      ReloadDeck();
    } else if (row.action == TutorialAction::StartFirstBattle) {
      TransitionToDummyFirstBattle();
    }
  };
  tutorialStep_.Run(moment);
}

// Enters the tutorial battle without a server request, so the entry carries no token from an
// answer. The deck comes from the first of the tutorial's decks; if there is none, or it has no
// lists, the entry's lists stay empty.
void DeckSelectModel::TransitionToDummyFirstBattle() {
  const auto& decks = TutorialConstant::DummyDeckListAfterSelectMember();
  DeckBattleEntry entry;
  entry.stageId = TutorialConstant::DummyBattleStageId;
  entry.deckId = 1;
  if (!decks.empty()) {
    entry.deckCardIdList = decks.front().members.value_or(DeckSlotList{});
    entry.deckItemIdList = decks.front().items.value_or(DeckSlotList{});
  }
  DeckSelectRoutes::Current().LoadBattle(std::move(entry));
}

}  // namespace Vantor
