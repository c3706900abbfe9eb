/*
 * Gives the server's answers typed records that the JSON reader fills, so the client works with
 * members instead of raw JSON. The sub-records in Definition come first because the answers below
 * hold them in optionals and lists. A record's VANTOR_JSON line names the members that take part
 * in the read, so a new member has to be added there as well as declared. The records mostly hold
 * data; the little logic here is a reward's icon conversion, a check for birth data and an
 * accessor shared by the two purchase answers. An optional member can be empty after a successful
 * read, so test it before use.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/json/Json.h"
#include "network/WireTypes.h"

namespace Vantor {
// A forward declaration is enough because this header only names the type as a return type. Code
// that calls the conversion needs the full definition from records/ItemIconUiData.h.
class ItemIconUiData;
}

// The response records: what each call answers, read from its JSON body. Members are declared
// in the wire's order. A key the body lacks leaves its member at the default (0, false, null);
// a null where a number or a boolean is declared fails the read.
namespace Vantor::Network::ApiResponseSchema {

// The body of a failed call: the server's error code and the values of its message.
struct Error {
  // Kept as a raw number, so it can also hold a code that ApiErrorCode does not list. A listed one
  // matches by value, such as 2004 for LoggedInDateChanged. The default 0 is no listed code, so a
  // body without one is not mistaken for a known error.
  int32_t code = 0;
  // Empty when the body has no parameters, so check it before looking up a value for the message.
  // The entries stay JSON values, and the code that builds the text has to convert them.
  std::optional<engine::OrderedMap<std::string, engine::json::Value>> parameter;
  VANTOR_JSON(Error, code, parameter)
};

// Sub-records shared by several answers.
namespace Definition {

// Nothing here adds these parts up; the score itself comes beside this record in
// StageFinishForRankingApi.
struct ScoreDetail {
  int32_t stage_clear = 0;
  int32_t max_damage = 0;
  int32_t knocked_out_count = 0;
  int32_t critical_hit_count = 0;
  int32_t leader_skill_count = 0;
  int32_t item_used_count = 0;
  int32_t time_bonus_percentage = 0;
  int32_t card_bonus_percentage = 0;
  VANTOR_JSON(ScoreDetail, stage_clear, max_damage, knocked_out_count, critical_hit_count, leader_skill_count,
              item_used_count, time_bonus_percentage, card_bonus_percentage)
};

// rank is a plain number, so an entry without that key reads as 0.
// RankingEventStagesApi::current_rank is optional and can tell a missing rank from a number.
struct RankingUser {
  Text nickname;
  int32_t trophy_id = 0;
  int32_t favorite_card_id = 0;
  int32_t score = 0;
  int32_t rank = 0;
  bool mine = false;
  VANTOR_JSON(RankingUser, nickname, trophy_id, favorite_card_id, score, rank, mine)
};

struct Trophy {
  int32_t id = 0;
  int32_t received_at = 0;
  VANTOR_JSON(Trophy, id, received_at)
};

// Pairs the id with its count. ExchangeEventExchangeApi sends a new count without this id.
struct Exchange {
  int32_t id = 0;
  int32_t exchange_count = 0;
  VANTOR_JSON(Exchange, id, exchange_count)
};

struct BattleEvent {
  // An empty optional never equals a number, so comparing it with an event's id is fine, but
  // reading it with * needs a check first.
  std::optional<int32_t> event_id;
  int32_t started_at = 0;
  int32_t finished_at = 0;
  VANTOR_JSON(BattleEvent, event_id, started_at, finished_at)
};

struct GachaTrade {
  int32_t id = 0;
  int32_t traded_count = 0;
  VANTOR_JSON(GachaTrade, id, traded_count)
};

// Has the same members as UpdatedMission but is a separate type, so going from one to the other is
// a member-by-member copy.
struct MissionProgress {
  int32_t id = 0;
  int32_t progress = 0;
  bool achieved = false;
  VANTOR_JSON(MissionProgress, id, progress, achieved)
};

struct EventStage {
  int32_t id = 0;
  int32_t tried_count = 0;
  VANTOR_JSON(EventStage, id, tried_count)
};

struct Purchase {
  int32_t id = 0;
  Text product_id;
  int32_t purchased_count = 0;
  VANTOR_JSON(Purchase, id, product_id, purchased_count)
};

struct GachaEvent {
  int32_t id = 0;
  // These four flags have three states: true, false and not sent. Testing the optional itself only
  // asks whether a value is there, so a flag sent as false still passes if (flag). Use
  // value_or(false) to get the answer.
  std::optional<bool> paid_single_once_a_day_drawn;
  std::optional<bool> paid_single_one_time_drawn;
  std::optional<bool> paid_consecutive_one_time_drawn;
  std::optional<bool> free_consecutive_drawn;
  int32_t gacha_point = 0;

  // Has to be declared because the constructor below suppresses the implicit one. With that
  // constructor the four flags stay empty and gacha_point stays 0.
  GachaEvent() = default;
  // A gacha known only by its id (the tutorial's draw).
  explicit GachaEvent(int32_t id) : id(id) {}

  VANTOR_JSON(GachaEvent, id, paid_single_once_a_day_drawn, paid_single_one_time_drawn, paid_consecutive_one_time_drawn,
              free_consecutive_drawn, gacha_point)
};

struct GachaRarityRate {
  int32_t rarity = 0;
  // The rate is text, so it has to be parsed before it can be summed or compared as a number.
  Text rate;
  VANTOR_JSON(GachaRarityRate, rarity, rate)
};

struct GachaCharacterCardRate {
  int32_t id = 0;
  int32_t rarity = 0;
  Text rate;
  bool pickup = false;
  VANTOR_JSON(GachaCharacterCardRate, id, rarity, rate, pickup)
};

struct GiftReceivedHistory {
  int32_t id = 0;
  int32_t msg_id = 0;
  Text msg_args;
  int32_t item_id = 0;
  int32_t item_type = 0;
  int32_t origin = 0;
  int32_t count = 0;
  int32_t received_at = 0;
  VANTOR_JSON(GiftReceivedHistory, id, msg_id, msg_args, item_id, item_type, origin, count, received_at)
};

struct ExplorationStatus {
  int32_t id = 0;
  int32_t level = 0;
  // A null entry becomes an empty optional and keeps its position: [101, null, 103] gives three
  // entries, and 103 stays at index 2. Dropping empty entries would shift the ones behind them.
  List<std::optional<int32_t>> members;
  int32_t finished_at = 0;
  // Read separately from finished_at. A finished_at of 0 may just be an absent key, so it does not
  // say whether the exploration has started.
  bool started = false;
  VANTOR_JSON(ExplorationStatus, id, level, members, finished_at, started)
};

struct Deck {
  int32_t id = 0;
  Text name;
  // Both lists keep their empty places: [null, 7] leaves 7 at index 1. The deck_members and
  // deck_items of the deck answers have the same type and can be assigned here directly.
  List<std::optional<int32_t>> members;
  List<std::optional<int32_t>> items;
  VANTOR_JSON(Deck, id, name, members, items)
};

struct ExpCharacter {
  int32_t id = 0;
  int32_t exp = 0;
  VANTOR_JSON(ExpCharacter, id, exp)
};

struct GiftReceivedResult {
  int32_t id = 0;
  // Belongs to this id alone, so in a list of results one entry says nothing about the next.
  int32_t status = 0;
  VANTOR_JSON(GiftReceivedResult, id, status)
};

// Close to ReceivedReward, but the reward's id is called item_id and there is no icon conversion.
// To use that conversion, copy item_id, reward_type, origin and count into a ReceivedReward.
struct LoginBonusReward {
  int32_t bonus_pool_id = 0;
  int32_t login_bonus_id = 0;
  int32_t item_id = 0;
  int32_t reward_type = 0;
  int32_t origin = 0;
  int32_t count = 0;
  VANTOR_JSON(LoginBonusReward, bonus_pool_id, login_bonus_id, item_id, reward_type, origin, count)
};

// reward_type and origin stay raw numbers until the icon conversion casts them to RewardType and
// RewardOriginType, so the values of those enums have to agree with the server's.
struct ReceivedReward {
  int32_t id = 0;
  int32_t reward_type = 0;
  int32_t origin = 0;
  int32_t count = 0;
  VANTOR_JSON(ReceivedReward, id, reward_type, origin, count)

  // The reward's icon: its count shown, its origin kept, neither grayed out nor locked. An
  // item reward's kind comes from the item table.
  ItemIconUiData ConvertToItemIconUiData() const;
};

// Used for both ordinary and trophy missions; the record does not say which kind it is, only the
// list that holds it does.
struct UpdatedMission {
  int32_t id = 0;
  int32_t progress = 0;
  bool achieved = false;
  VANTOR_JSON(UpdatedMission, id, progress, achieved)
};

struct CraftProduct {
  int32_t craft_id = 0;
  int32_t frame_number = 0;
  int32_t order = 0;
  int32_t pushed_at = 0;
  int32_t finished_at = 0;
  VANTOR_JSON(CraftProduct, craft_id, frame_number, order, pushed_at, finished_at)
};

struct FacilityQueue {
  int32_t id = 0;
  int32_t level = 0;
  // An absent queue reads as an empty one, so the two cases look the same.
  List<CraftProduct> product_queue;
  int32_t unlocked_count = 0;
  VANTOR_JSON(FacilityQueue, id, level, product_queue, unlocked_count)
};

struct StageRecord {
  int32_t id = 0;
  int32_t time = 0;
  int32_t challenge = 0;
  VANTOR_JSON(StageRecord, id, time, challenge)
};

// The amounts are kept apart and nothing here sums them: 300 free and 200 paid make 500 only for a
// caller that adds the two.
struct VirtualCurrency {
  int32_t free_amount = 0;
  int32_t paid_amount = 0;
  VANTOR_JSON(VirtualCurrency, free_amount, paid_amount)
};

struct Item {
  int32_t id = 0;
  int32_t count = 0;
  VANTOR_JSON(Item, id, count)
};

struct CharacterStatus {
  int32_t id = 0;
  int32_t exp = 0;
  int32_t skill = 0;
  int32_t leader = 0;
  int32_t rank = 0;
  int32_t limit = 0;
  int32_t joined_at = 0;
  VANTOR_JSON(CharacterStatus, id, exp, skill, leader, rank, limit, joined_at)
};

struct DuplicatedCards {
  int32_t id = 0;
  int32_t count = 0;
  VANTOR_JSON(DuplicatedCards, id, count)
};

// Has to stand after VirtualCurrency, because std::optional needs the complete type. Counts and
// lists the body lacks become 0 and empty, which looks the same as a real zero or an empty list;
// only vc can show that it was not sent.
struct AllItem {
  std::optional<VirtualCurrency> vc;
  List<Item> gacha_tickets;
  int32_t skip_ticket = 0;
  int32_t stamina_item = 0;
  List<Item> items;
  List<CharacterStatus> character_card_statuses;
  List<DuplicatedCards> duplicated_cards;
  VANTOR_JSON(AllItem, vc, gacha_tickets, skip_ticket, stamina_item, items, character_card_statuses, duplicated_cards)
};

struct AssetMetadata {
  Text key;
  // With 64 bits a size above 2,147,483,647 still fits. Keep sums of sizes in 64 bits too.
  int64_t size = 0;
  int32_t updated_at = 0;
  VANTOR_JSON(AssetMetadata, key, size, updated_at)
};

struct Asset {
  List<AssetMetadata> values;
  // Wider than the updated_at of a single entry, so storing it in an int32_t could cut it.
  int64_t updated_at = 0;
  VANTOR_JSON(Asset, values, updated_at)
};

struct Gift {
  int32_t id = 0;
  int32_t msg_id = 0;
  Text msg_args;
  int32_t item_id = 0;
  int32_t item_type = 0;
  int32_t origin = 0;
  int32_t count = 0;
  int32_t started_at = 0;
  // Test for a value here instead of comparing with 0. With value_or(0), a gift sent without
  // finished_at would look long expired next to the current time.
  std::optional<int32_t> finished_at;
  VANTOR_JSON(Gift, id, msg_id, msg_args, item_id, item_type, origin, count, started_at, finished_at)
};

struct GachaResult {
  int32_t card_id = 0;
  bool first_joined = false;
  VANTOR_JSON(GachaResult, card_id, first_joined)
};

}  // namespace Definition

// Register (0)
struct RegisterApi {
  Text open_id;
  Text password;
  // The asset and asset_updated are read independently and nothing here ties them together, so
  // check the optional itself before using its values, whatever the flag says.
  std::optional<Definition::Asset> asset;
  bool asset_updated = false;
  bool resource_updated = false;
  VANTOR_JSON(RegisterApi, open_id, password, asset, asset_updated, resource_updated)
};

// Login (1)
struct LoginApi {
  Text open_id;
  Text password;
  // Called virtual_currency in this answer, while the other records that hold a balance call it
  // vc. The macro works from member names, so renaming it to match the others would change the
  // key.
  std::optional<Definition::VirtualCurrency> virtual_currency;
  std::optional<Definition::Asset> asset;
  bool asset_updated = false;
  bool resource_updated = false;
  Text nickname;
  bool tutorial_completed = false;
  VANTOR_JSON(LoginApi, open_id, password, virtual_currency, asset, asset_updated, resource_updated, nickname,
              tutorial_completed)
};

// ResourceMetadata (57)
struct ResourceMetadataApi {
  // An absent key leaves this false. The members below are read whatever this flag says and may be
  // at their defaults.
  bool updated = false;
  Text download_url;
  int32_t filesize = 0;
  Text hashed_value;
  int32_t updated_at = 0;
  VANTOR_JSON(ResourceMetadataApi, updated, download_url, filesize, hashed_value, updated_at)
};

// Home (3)
struct HomeApi {
  // A body without this key gives 0, not the device's time.
  int32_t now = 0;
  std::optional<Definition::AllItem> all_items;
  int32_t gift_count = 0;
  List<int32_t> received_mission_ids;
  List<int32_t> received_trophy_mission_ids;
  List<Definition::FacilityQueue> available_facilities;
  int32_t bastion_level = 0;
  int32_t storage_level = 0;
  // This and stamina_recovered_at come as a pair in each answer that has either. Store both at
  // once, so that the amount and the time come from the same answer.
  int32_t current_stamina = 0;
  int32_t stamina_recovered_at = 0;
  List<Definition::LoginBonusReward> login_bonuses;
  // This list and the trophy list have the same type, so swapping them still compiles. The same
  // pair recurs in many answers below.
  List<Definition::UpdatedMission> updated_missions;
  List<Definition::UpdatedMission> updated_trophy_missions;
  List<int32_t> read_scenarios;
  int32_t trophy_id = 0;
  int32_t favorite_card_id = 0;
  VANTOR_JSON(HomeApi, now, all_items, gift_count, received_mission_ids, received_trophy_mission_ids,
              available_facilities, bastion_level, storage_level, current_stamina, stamina_recovered_at, login_bonuses,
              updated_missions, updated_trophy_missions, read_scenarios, trophy_id, favorite_card_id)
};

// The common part of the two purchase verification answers.
struct PurchaseApiBase {
  // This base has no VANTOR_JSON of its own: the two store records name these three members in
  // their lists. A member added here takes part in the read only when both lists name it too.
  std::optional<Definition::VirtualCurrency> vc;
  List<Definition::Purchase> available_purchases;
  int32_t monthly_billing = 0;

  // Virtual, so that a record owned through a PurchaseApiBase pointer is destroyed as its real
  // type, together with the list it adds.
  virtual ~PurchaseApiBase() = default;
  // The store transactions the server has accepted.
  virtual const List<std::string>& FinishedTranscations() const = 0;
};

// PurchaseIOS (63)
struct PurchaseIosApi : PurchaseApiBase {
  // The element type has to be std::string, since the shared accessor returns a reference to
  // List<std::string>. That reference points into this record, so copy the list if it must outlive
  // the answer.
  List<std::string> transaction_ids;
  const List<std::string>& FinishedTranscations() const override { return transaction_ids; }
  VANTOR_JSON(PurchaseIosApi, vc, available_purchases, monthly_billing, transaction_ids)
};

// PurchaseAndroid (64)
struct PurchaseAndroidApi : PurchaseApiBase {
  // Exposed through the same accessor as the iOS ids, so code that handles accepted purchases need
  // not know which store answered.
  List<std::string> purchase_tokens;
  const List<std::string>& FinishedTranscations() const override { return purchase_tokens; }
  VANTOR_JSON(PurchaseAndroidApi, vc, available_purchases, monthly_billing, purchase_tokens)
};

// Tray (29)
struct TrayApi {
  List<Definition::Gift> gifts;
  VANTOR_JSON(TrayApi, gifts)
};

// TrayReceive (30)
struct TrayReceiveApi {
  // The result and all_items are separate optionals, so one may be present without the other;
  // check each.
  std::optional<Definition::GiftReceivedResult> received_result;
  std::optional<Definition::AllItem> all_items;
  VANTOR_JSON(TrayReceiveApi, received_result, all_items)
};

// TrayReceiveEach (31)
struct TrayReceiveEachApi {
  // There is a result per gift but a single all_items for the whole answer, so apply the items
  // once and not per result.
  List<Definition::GiftReceivedResult> received_results;
  std::optional<Definition::AllItem> all_items;
  VANTOR_JSON(TrayReceiveEachApi, received_results, all_items)
};

// TrayHistories (32)
struct TrayHistoriesApi {
  List<Definition::GiftReceivedHistory> received_histories;
  VANTOR_JSON(TrayHistoriesApi, received_histories)
};

// StaminaRecoverWithGem (4)
struct StaminaRecoverWithGemApi {
  std::optional<Definition::VirtualCurrency> vc;
  int32_t current_stamina = 0;
  int32_t stamina_recovered_at = 0;
  VANTOR_JSON(StaminaRecoverWithGemApi, vc, current_stamina, stamina_recovered_at)
};

// StaminaRecoverWithItem (5)
struct StaminaRecoverWithItemApi {
  int32_t stamina_item_count = 0;
  int32_t current_stamina = 0;
  int32_t stamina_recovered_at = 0;
  VANTOR_JSON(StaminaRecoverWithItemApi, stamina_item_count, current_stamina, stamina_recovered_at)
};

// Stages (15)
struct Stages {
  // The three kinds of entry here are shared between lists: two lists hold StageRecord and two
  // hold EventStage, so only the member's name tells them apart.
  List<Definition::StageRecord> stage_records;
  List<Definition::StageRecord> battle_event_stage_records;
  List<Definition::EventStage> weekly_event_stages;
  List<Definition::EventStage> limited_event_stages;
  List<Definition::BattleEvent> weekly_available_events;
  VANTOR_JSON(Stages, stage_records, battle_event_stage_records, weekly_event_stages, limited_event_stages,
              weekly_available_events)
};

// ExchangeEventStages (16)
struct ExchangeEventStagesApi {
  List<Definition::StageRecord> exchange_event_stage_records;
  // Empty when no event was sent; the stage records are read separately and do not depend on it.
  std::optional<Definition::BattleEvent> available_exchange_event;
  VANTOR_JSON(ExchangeEventStagesApi, exchange_event_stage_records, available_exchange_event)
};

// RankingEventStages (17)
struct RankingEventStagesApi {
  std::optional<Definition::BattleEvent> available_ranking_event;
  List<Definition::StageRecord> ranking_event_stage_records;
  int32_t total_score = 0;
  // Empty means that no rank was sent, which a plain 0 could not say. total_score has no such
  // state and reads 0 when absent.
  std::optional<int32_t> current_rank;
  VANTOR_JSON(RankingEventStagesApi, available_ranking_event, ranking_event_stage_records, total_score, current_rank)
};

// StageStart (18)
struct StageStartApi {
  Text token;
  int32_t current_stamina = 0;
  int32_t stamina_recovered_at = 0;
  VANTOR_JSON(StageStartApi, token, current_stamina, stamina_recovered_at)
};

// StageFinish (19)
struct StageFinishApi {
  // The five members here also open StageFinishForRankingApi, but the types are unrelated. A
  // change that concerns both answers has to be made twice, in the members and in the macro lists.
  std::optional<Definition::AllItem> all_items;
  std::optional<Definition::StageRecord> stage_record;
  List<Definition::ReceivedReward> received_rewards;
  List<Definition::UpdatedMission> updated_missions;
  List<Definition::UpdatedMission> updated_trophy_missions;
  VANTOR_JSON(StageFinishApi, all_items, stage_record, received_rewards, updated_missions, updated_trophy_missions)
};

// StageFinishForRanking (23)
struct StageFinishForRankingApi {
  std::optional<Definition::AllItem> all_items;
  std::optional<Definition::StageRecord> stage_record;
  List<Definition::ReceivedReward> received_rewards;
  List<Definition::UpdatedMission> updated_missions;
  List<Definition::UpdatedMission> updated_trophy_missions;
  int32_t current_tried_count = 0;
  int32_t score = 0;
  int32_t total_score = 0;
  // A score can arrive without its breakdown, so check this before showing the parts.
  std::optional<Definition::ScoreDetail> score_detail;
  bool warning = false;
  VANTOR_JSON(StageFinishForRankingApi, all_items, stage_record, received_rewards, updated_missions,
              updated_trophy_missions, current_tried_count, score, total_score, score_detail, warning)
};

// StageSkip (20)
struct StageSkipApi {
  // Unlike the two finish answers, this one has no stage_record, but it does bring the stamina
  // pair.
  std::optional<Definition::AllItem> all_items;
  List<Definition::ReceivedReward> received_rewards;
  int32_t current_stamina = 0;
  int32_t stamina_recovered_at = 0;
  List<Definition::UpdatedMission> updated_missions;
  List<Definition::UpdatedMission> updated_trophy_missions;
  VANTOR_JSON(StageSkipApi, all_items, received_rewards, current_stamina, stamina_recovered_at, updated_missions,
              updated_trophy_missions)
};

// StageContinue (21)
struct StageContinueApi {
  // Declared like the token of StageStartApi; error 4003, BattleAlreadyFinished, concerns the
  // battle such a token belongs to.
  Text token;
  std::optional<Definition::VirtualCurrency> vc;
  VANTOR_JSON(StageContinueApi, token, vc)
};

// CharacterBuildUpExp (53)
struct CharacterBuildUpExpApi {
  // The four character answers send different parts: this one has items but no duplicated cards,
  // while CharacterSkillUpApi has duplicated cards but no items. A part that an answer does not
  // declare is unknown, not empty, so leave the stored one alone.
  List<Definition::Item> items;
  List<Definition::CharacterStatus> character_card_statuses;
  List<Definition::UpdatedMission> updated_missions;
  List<Definition::UpdatedMission> updated_trophy_missions;
  VANTOR_JSON(CharacterBuildUpExpApi, items, character_card_statuses, updated_missions, updated_trophy_missions)
};

// CharacterSkillUp (54)
struct CharacterSkillUpApi {
  List<Definition::CharacterStatus> character_card_statuses;
  List<Definition::DuplicatedCards> duplicated_cards;
  List<Definition::UpdatedMission> updated_missions;
  List<Definition::UpdatedMission> updated_trophy_missions;
  VANTOR_JSON(CharacterSkillUpApi, character_card_statuses, duplicated_cards, updated_missions, updated_trophy_missions)
};

// CharacterLeaderSkillUp (55)
struct CharacterLeaderSkillUpApi {
  List<Definition::Item> items;
  List<Definition::CharacterStatus> character_card_statuses;
  List<Definition::UpdatedMission> updated_missions;
  List<Definition::UpdatedMission> updated_trophy_missions;
  VANTOR_JSON(CharacterLeaderSkillUpApi, items, character_card_statuses, updated_missions, updated_trophy_missions)
};

// CharacterRankUp (56)
struct CharacterRankUpApi {
  List<Definition::Item> items;
  List<Definition::CharacterStatus> character_card_statuses;
  List<Definition::UpdatedMission> updated_missions;
  List<Definition::UpdatedMission> updated_trophy_missions;
  VANTOR_JSON(CharacterRankUpApi, items, character_card_statuses, updated_missions, updated_trophy_missions)
};

// CraftSync (50)
struct CraftSyncApi {
  List<Definition::Item> items;
  // A bare count without ids, so by itself it does not say which commands it covers.
  int32_t processed_command_count = 0;
  List<Definition::FacilityQueue> available_facilities;
  List<Definition::UpdatedMission> updated_missions;
  List<Definition::UpdatedMission> updated_trophy_missions;
  VANTOR_JSON(CraftSyncApi, items, processed_command_count, available_facilities, updated_missions,
              updated_trophy_missions)
};

// CraftSkipWithSync (51)
struct CraftSkipWithSyncApi {
  // Of the three sync answers only this one carries a balance, so apply it along with the items.
  std::optional<Definition::VirtualCurrency> vc;
  List<Definition::Item> items;
  int32_t processed_command_count = 0;
  List<Definition::FacilityQueue> available_facilities;
  List<Definition::UpdatedMission> updated_missions;
  List<Definition::UpdatedMission> updated_trophy_missions;
  VANTOR_JSON(CraftSkipWithSyncApi, vc, items, processed_command_count, available_facilities, updated_missions,
              updated_trophy_missions)
};

// FacilityLevelUpWithSync (52)
struct FacilityLevelUpWithSyncApi {
  List<Definition::Item> items;
  int32_t processed_command_count = 0;
  List<Definition::FacilityQueue> available_facilities;
  List<Definition::UpdatedMission> updated_missions;
  List<Definition::UpdatedMission> updated_trophy_missions;
  VANTOR_JSON(FacilityLevelUpWithSyncApi, items, processed_command_count, available_facilities, updated_missions,
              updated_trophy_missions)
};

// Missions (33)
struct MissionsApi {
  List<Definition::MissionProgress> mission_progresses;
  List<Definition::MissionProgress> trophy_mission_progresses;
  // Separate from the achieved flag of the progress entries. To tell an achieved mission from a
  // received one, look at both the flag and this list.
  List<int32_t> received_mission_ids;
  List<int32_t> received_trophy_mission_ids;
  int32_t bastion_level = 0;
  int32_t daily_finished_at = 0;
  VANTOR_JSON(MissionsApi, mission_progresses, trophy_mission_progresses, received_mission_ids,
              received_trophy_mission_ids, bastion_level, daily_finished_at)
};

// MissionReceive (34)
struct MissionReceiveApi {
  // There is no AllItem in this answer, so the counts here are those of the rewards and not new
  // totals: a count of 5 does not mean a stock of 5.
  List<Definition::ReceivedReward> received_rewards;
  List<Definition::FacilityQueue> available_facilities;
  List<int32_t> received_mission_ids;
  int32_t bastion_level = 0;
  List<int32_t> read_scenarios;
  VANTOR_JSON(MissionReceiveApi, received_rewards, available_facilities, received_mission_ids, bastion_level,
              read_scenarios)
};

// MissionReceiveEach (35)
struct MissionReceiveEachApi {
  // Has the same members as MissionReceiveApi but is its own type, so code shared by both has to
  // be a template or take the members one by one.
  List<Definition::ReceivedReward> received_rewards;
  List<Definition::FacilityQueue> available_facilities;
  List<int32_t> received_mission_ids;
  int32_t bastion_level = 0;
  List<int32_t> read_scenarios;
  VANTOR_JSON(MissionReceiveEachApi, received_rewards, available_facilities, received_mission_ids, bastion_level,
              read_scenarios)
};

// TrophyMissionReceive (36)
struct TrophyMissionReceiveApi {
  List<Definition::ReceivedReward> received_rewards;
  // Named like the list of ordinary missions, although HomeApi and MissionsApi keep trophy
  // missions in received_trophy_mission_ids. Storing this by its name alone would mix the two
  // kinds.
  List<int32_t> received_mission_ids;
  int32_t bastion_level = 0;
  VANTOR_JSON(TrophyMissionReceiveApi, received_rewards, received_mission_ids, bastion_level)
};

// TrophyMissionReceiveEach (37)
struct TrophyMissionReceiveEachApi {
  List<Definition::ReceivedReward> received_rewards;
  List<int32_t> received_mission_ids;
  int32_t bastion_level = 0;
  VANTOR_JSON(TrophyMissionReceiveEachApi, received_rewards, received_mission_ids, bastion_level)
};

// Decks (38)
struct DecksApi {
  List<Definition::Deck> decks;
  VANTOR_JSON(DecksApi, decks)
};

// DeckUpdateName (40)
struct DeckUpdateNameApi {
  // The answers to single deck changes hold the deck's id and one part, so the rest of the stored
  // Deck has to be kept. The names differ as well: deck_id and deck_name here, id and name in
  // Definition::Deck.
  int32_t deck_id = 0;
  Text deck_name;
  VANTOR_JSON(DeckUpdateNameApi, deck_id, deck_name)
};

// DeckUpdateMember (41)
struct DeckUpdateMemberApi {
  int32_t deck_id = 0;
  List<std::optional<int32_t>> deck_members;
  VANTOR_JSON(DeckUpdateMemberApi, deck_id, deck_members)
};

// DeckUpdateItem (42)
struct DeckUpdateItemApi {
  int32_t deck_id = 0;
  List<std::optional<int32_t>> deck_items;
  VANTOR_JSON(DeckUpdateItemApi, deck_id, deck_items)
};

// DeckSwapMember (43)
struct DeckSwapMemberApi {
  int32_t deck_id = 0;
  // The answer holds a member list and not two positions, so the stored list can be replaced
  // without repeating the swap.
  List<std::optional<int32_t>> deck_members;
  VANTOR_JSON(DeckSwapMemberApi, deck_id, deck_members)
};

// DeckSwapItem (44)
struct DeckSwapItemApi {
  int32_t deck_id = 0;
  List<std::optional<int32_t>> deck_items;
  VANTOR_JSON(DeckSwapItemApi, deck_id, deck_items)
};

// DeckBuild (39)
struct DeckBuildApi {
  // Has a counterpart for each member of Definition::Deck, so a stored deck can be replaced as a
  // whole.
  int32_t deck_id = 0;
  Text deck_name;
  List<std::optional<int32_t>> deck_members;
  List<std::optional<int32_t>> deck_items;
  VANTOR_JSON(DeckBuildApi, deck_id, deck_name, deck_members, deck_items)
};

// Explorations (11)
struct Explorations {
  // ExplorationStartApi has the same shape; the skip and finish answers add items, rewards and
  // missions to it.
  List<Definition::ExplorationStatus> statuses;
  VANTOR_JSON(Explorations, statuses)
};

// ExplorationStart (12)
struct ExplorationStartApi {
  List<Definition::ExplorationStatus> statuses;
  VANTOR_JSON(ExplorationStartApi, statuses)
};

// ExplorationSkip (14)
struct ExplorationSkipApi {
  List<Definition::ExplorationStatus> statuses;
  // The balance is the one member that ExplorationFinishApi does not have.
  std::optional<Definition::VirtualCurrency> vc;
  List<Definition::Item> items;
  List<Definition::ReceivedReward> received_rewards;
  List<Definition::UpdatedMission> updated_missions;
  List<Definition::UpdatedMission> updated_trophy_missions;
  VANTOR_JSON(ExplorationSkipApi, statuses, vc, items, received_rewards, updated_missions, updated_trophy_missions)
};

// ExplorationFinish (13)
struct ExplorationFinishApi {
  List<Definition::ExplorationStatus> statuses;
  List<Definition::Item> items;
  List<Definition::ReceivedReward> received_rewards;
  List<Definition::UpdatedMission> updated_missions;
  List<Definition::UpdatedMission> updated_trophy_missions;
  VANTOR_JSON(ExplorationFinishApi, statuses, items, received_rewards, updated_missions, updated_trophy_missions)
};

// BastionUnreceivedMissions (7)
struct BastionUnreceivedMissionsApi {
  List<int32_t> unreceived_mission_ids;
  VANTOR_JSON(BastionUnreceivedMissionsApi, unreceived_mission_ids)
};

// BastionLevelUp (6)
struct BastionLevelUpApi {
  int32_t bastion_level = 0;
  List<Definition::Item> items;
  int32_t current_stamina = 0;
  int32_t stamina_recovered_at = 0;
  List<Definition::UpdatedMission> updated_missions;
  List<Definition::UpdatedMission> updated_trophy_missions;
  // Plain ids without progress, unlike the UpdatedMission entries above.
  List<int32_t> next_mission_ids;
  VANTOR_JSON(BastionLevelUpApi, bastion_level, items, current_stamina, stamina_recovered_at, updated_missions,
              updated_trophy_missions, next_mission_ids)
};

// StorageLevelUp (8)
struct StorageLevelUpApi {
  int32_t storage_level = 0;
  List<Definition::Item> items;
  List<Definition::UpdatedMission> updated_missions;
  List<Definition::UpdatedMission> updated_trophy_missions;
  VANTOR_JSON(StorageLevelUpApi, storage_level, items, updated_missions, updated_trophy_missions)
};

// StorageDisposeItem (9)
struct StorageDisposeItemApi {
  List<Definition::Item> items;
  VANTOR_JSON(StorageDisposeItemApi, items)
};

// Gachas (45)
struct GachasApi {
  List<Definition::GachaEvent> events;
  VANTOR_JSON(GachasApi, events)
};

// GachaRate (46)
struct GachaRateApi {
  List<Definition::GachaRarityRate> rarity_rates;
  // The last_ lists have the same types as the plain ones, so a mix-up compiles. Take the rarity
  // rates and the card rates from the same set when they are shown together.
  List<Definition::GachaRarityRate> last_rarity_rates;
  List<Definition::GachaCharacterCardRate> character_card_rates;
  List<Definition::GachaCharacterCardRate> last_character_card_rates;
  VANTOR_JSON(GachaRateApi, rarity_rates, last_rarity_rates, character_card_rates, last_character_card_rates)
};

// GachaDraw (47)
struct GachaDrawApi {
  List<Definition::GachaResult> results;
  std::optional<Definition::AllItem> all_items;
  // AllItem has no such member, so applying all_items alone would leave a stored gacha_point out
  // of date.
  int32_t gacha_point = 0;
  VANTOR_JSON(GachaDrawApi, results, all_items, gacha_point)
};

// GachaTrades (48)
struct GachaTradesApi {
  List<Definition::GachaTrade> available_trades;
  VANTOR_JSON(GachaTradesApi, available_trades)
};

// GachaTrade (49)
struct GachaTradeApi {
  // The cards come as two direct lists and not inside an AllItem. traded_count comes without a
  // trade's id, so the caller has to remember which trade it asked for.
  List<Definition::CharacterStatus> character_card_statuses;
  List<Definition::DuplicatedCards> duplicated_cards;
  int32_t gacha_point = 0;
  int32_t traded_count = 0;
  VANTOR_JSON(GachaTradeApi, character_card_statuses, duplicated_cards, gacha_point, traded_count)
};

// Purchases (62)
struct PurchasesApi {
  List<Definition::Purchase> available_purchases;
  int32_t monthly_billing = 0;
  // HasBirthInfo tests only that both values are present, not that they are valid: 1990 with no
  // month gives false, while a month sent as 0 still counts as known.
  std::optional<int32_t> birth_year;
  std::optional<int32_t> birth_month;
  // Both birth fields are known.
  bool HasBirthInfo() const { return birth_year.has_value() && birth_month.has_value(); }
  VANTOR_JSON(PurchasesApi, available_purchases, monthly_billing, birth_year, birth_month)
};

// ProfileBirthMonth (59)
struct ProfileBirthMonthApi {
  List<Definition::Purchase> available_purchases;
  // There is no HasBirthInfo in this record, so test both optionals directly. monthly_billing is
  // not part of this answer, so a stored value should be left as it is.
  std::optional<int32_t> birth_year;
  std::optional<int32_t> birth_month;
  VANTOR_JSON(ProfileBirthMonthApi, available_purchases, birth_year, birth_month)
};

// Migration (65)
struct MigrationApi {
  Text migration_code;
  VANTOR_JSON(MigrationApi, migration_code)
};

// MigrationUpdate (66)
struct MigrationUpdateApi {
  Text migration_code;
  VANTOR_JSON(MigrationUpdateApi, migration_code)
};

// MigrationMigrate (67)
struct MigrationMigrateApi {
  // RegisterApi and LoginApi carry the same pair. Replace both or neither, since an id with
  // another account's password does not match.
  Text open_id;
  Text password;
  VANTOR_JSON(MigrationMigrateApi, open_id, password)
};

// ProfileUpdateNickname (58)
struct ProfileUpdateNicknameApi {
  Text nickname;
  VANTOR_JSON(ProfileUpdateNicknameApi, nickname)
};

// ProfileUpdateTrophy (60)
struct ProfileUpdateTrophyApi {
  int32_t trophy_id = 0;
  VANTOR_JSON(ProfileUpdateTrophyApi, trophy_id)
};

// ProfileUpdateFavoriteCard (61)
struct ProfileUpdateFavoriteCardApi {
  int32_t favorite_card_id = 0;
  VANTOR_JSON(ProfileUpdateFavoriteCardApi, favorite_card_id)
};

// TutorialComplete (2)
struct TutorialCompleteApi {
  // Also false when the key is absent, so only true confirms the completion.
  bool tutorial_completed = false;
  VANTOR_JSON(TutorialCompleteApi, tutorial_completed)
};

// ExchangeEventExchange (25)
struct ExchangeEventExchangeApi {
  std::optional<Definition::ReceivedReward> received_reward;
  // Comes without the exchange's id, and the id in received_reward is the reward's own. The caller
  // has to remember which exchange it asked for.
  int32_t exchange_count = 0;
  List<Definition::Item> items;
  VANTOR_JSON(ExchangeEventExchangeApi, received_reward, exchange_count, items)
};

// ExchangeEvents (24)
struct ExchangeEventsApi {
  List<Definition::Exchange> available_exchanges;
  VANTOR_JSON(ExchangeEventsApi, available_exchanges)
};

// RankingEventRankingForTop (26), RankingEventRankingForMe (27), RankingEventRankingForBorder (28)
struct RankingEventRankingBase {
  // The derived records repeat this macro list in full, so a member added here goes into four
  // lists. There is no virtual destructor, unlike in PurchaseApiBase, so own a record through its
  // real type.
  List<Definition::RankingUser> ranking_users;
  std::optional<int32_t> cached_timestamp;
  VANTOR_JSON(RankingEventRankingBase, ranking_users, cached_timestamp)
};
// The three ranking answers add nothing to the base.
struct RankingEventRankingForTopApi : RankingEventRankingBase {
  VANTOR_JSON(RankingEventRankingForTopApi, ranking_users, cached_timestamp)
};
// A type of its own for each call keeps the answers apart at compile time, although their content
// has the same form.
struct RankingEventRankingForMeApi : RankingEventRankingBase {
  VANTOR_JSON(RankingEventRankingForMeApi, ranking_users, cached_timestamp)
};
struct RankingEventRankingForBorderApi : RankingEventRankingBase {
  VANTOR_JSON(RankingEventRankingForBorderApi, ranking_users, cached_timestamp)
};

// Scenarios (10)
struct ScenariosApi {
  // HomeApi and the two mission receive answers hold a list of the same name and type. An absent
  // key reads as an empty list.
  List<int32_t> read_scenarios;
  VANTOR_JSON(ScenariosApi, read_scenarios)
};

// Trophies (69)
struct TrophiesApi {
  // An entry brings only an id and a time. The badge's look is not part of the answer;
  // TrophyUi::Init works from the id.
  List<Definition::Trophy> trophies;
  VANTOR_JSON(TrophiesApi, trophies)
};

}  // namespace Vantor::Network::ApiResponseSchema
