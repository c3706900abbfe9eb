/*
 * Defines the records that ApiRequest::Create turns into JSON. Create serializes a record at once,
 * so it need not outlive that call. The VANTOR_JSON line lists the members that take part, so a
 * new member has to be added there as well as declared. Nothing ties a record to its ApiType: the
 * caller pairs the two, and a wrong pair still compiles. Integers left unset are sent as 0.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <type_traits>

#include "engine/json/Json.h"
#include "network/WireTypes.h"

namespace Vantor {
// The header needs this class only by reference; LoginApi's constructor reads its members in the
// source file, which includes the full class.
class UserData;
}

// The request records: each one's JSON is a call's POST body or its GET query. Members are
// declared in the wire's order; records without a constructor of their own are built member
// by member in that order ({stage_id, stage_type, deck_id}).
namespace Vantor::Network::ApiRequestSchema {

// The body of calls that send nothing: "{}" for a POST, no query for a GET.
struct Null {
  VANTOR_JSON(Null)
};

namespace Definition {

// The device as the server sees it at registration and login.
struct Device {
  Text model;
  Text os_version;
  Text application_version;
  Text token;
  Text language;

  // Reads nothing from the platform. It must be declared because the constructor below suppresses
  // the implicit one, and the default constructors of RegisterApi and LoginApi rely on it.
  Device() = default;
  // From the platform, the running version and the player's language; a null push token
  // is sent as the empty text.
  explicit Device(const Text& pushToken);

  VANTOR_JSON(Device, model, os_version, application_version, token, language)
};

// One entry of the craft workshop's command log, in the order the server replays it.
struct CraftCommand {
  int32_t command = 0;
  int32_t craft_id = 0;
  int32_t frame_number = 0;
  int32_t order = 0;
  int64_t pushed_at = 0;

  CraftCommand() = default;
  // Arguments come in the wire's order. The first four share one type, so two swapped arguments
  // compile without a word.
  CraftCommand(int32_t command, int32_t craft_id, int32_t frame_number, int32_t order, int64_t pushed_at)
      : command(command), craft_id(craft_id), frame_number(frame_number), order(order), pushed_at(pushed_at) {}
  // From a log entry, whose own members come in another order.
  template <class Entry>
    requires requires(const Entry& e) {
      // Any type with these five members will do, so this header does not depend on the log
      // entry's own type. Renaming one of them there makes this constructor drop out of overload
      // resolution.
      e.CommandType;
      e.RecipeId;
      e.FrameNumber;
      e.OrderInSamePushedAt;
      e.PushedAt;
    }
  // The names are matched here one by one, and the cast also lets CommandType be a scoped
  // enumeration. An entry with command type 2, RecipeId 15, FrameNumber 1, OrderInSamePushedAt 0
  // and PushedAt 1000 gives command 2, craft_id 15, frame_number 1, order 0, pushed_at 1000.
  explicit CraftCommand(const Entry& entry)
      : command(static_cast<int32_t>(entry.CommandType)),
        craft_id(entry.RecipeId),
        frame_number(entry.FrameNumber),
        order(entry.OrderInSamePushedAt),
        pushed_at(entry.PushedAt) {}

  VANTOR_JSON(CraftCommand, command, craft_id, frame_number, order, pushed_at)
};

}  // namespace Definition

// The device block is the whole body: unlike LoginApi, it carries no credentials.
struct RegisterApi {
  Definition::Device device;

  RegisterApi() = default;
  explicit RegisterApi(const Text& pushToken) : device(pushToken) {}

  VANTOR_JSON(RegisterApi, device)
};

// Sends the same device block as RegisterApi, nested under its own key after the credentials.
struct LoginApi {
  Text open_id;
  Text password;
  Definition::Device device;

  LoginApi() = default;
  // The stored account credentials and the device.
  LoginApi(const UserData& user, const Text& pushToken);

  VANTOR_JSON(LoginApi, open_id, password, device)
};

struct ResourceMetadataApi {
  Text suffix;
  VANTOR_JSON(ResourceMetadataApi, suffix)
};

struct TrayReceiveApi {
  int32_t gift_id = 0;
  VANTOR_JSON(TrayReceiveApi, gift_id)
};

struct MissionReceiveApi {
  int32_t mission_id = 0;
  VANTOR_JSON(MissionReceiveApi, mission_id)
};

struct MissionReceiveEachApi {
  int32_t mission_group = 0;
  VANTOR_JSON(MissionReceiveEachApi, mission_group)
};

// Has the same single key as MissionReceiveApi; only the ApiType given to Create tells the two
// calls apart.
struct TrophyMissionReceiveApi {
  int32_t mission_id = 0;
  VANTOR_JSON(TrophyMissionReceiveApi, mission_id)
};

// With three integers in a row, order is all that counts: {12, 1, 3} is stage 12, type 1, deck 3.
struct StageStartApi {
  int32_t stage_id = 0;
  int32_t stage_type = 0;
  int32_t deck_id = 0;
  VANTOR_JSON(StageStartApi, stage_id, stage_type, deck_id)
};

// StageStartApi's keys and one more. Members left off a braced list keep their zero, so {12, 1, 3}
// sends a skip_ticket_count of 0.
struct StageSkipApi {
  int32_t stage_id = 0;
  int32_t stage_type = 0;
  int32_t deck_id = 0;
  int32_t skip_ticket_count = 0;
  VANTOR_JSON(StageSkipApi, stage_id, stage_type, deck_id, skip_ticket_count)
};

struct StageFinishApi {
  Text token;
  int32_t cleared_time = 0;
  // The list holds no ids, so a flag is known only by its position: true, false, true marks the
  // first and the third.
  List<bool> challenges_achieved;
  List<int32_t> used_item_counts;
  VANTOR_JSON(StageFinishApi, token, cleared_time, challenges_achieved, used_item_counts)
};

struct StageGiveUpApi {
  Text token;
  VANTOR_JSON(StageGiveUpApi, token)
};

struct StageContinueApi {
  Text token;
  VANTOR_JSON(StageContinueApi, token)
};

// The first four members repeat StageFinishApi. There is no shared base, so a change to those keys
// has to be made in both records.
struct StageFinishForRankingApi {
  Text token;
  int32_t cleared_time = 0;
  List<bool> challenges_achieved;
  List<int32_t> used_item_counts;
  int32_t max_damage = 0;
  int32_t knocked_out_count = 0;
  int32_t critical_attack_count = 0;
  int32_t leader_skill_count = 0;
  Text battle_log;
  VANTOR_JSON(StageFinishForRankingApi, token, cleared_time, challenges_achieved, used_item_counts, max_damage,
              knocked_out_count, critical_attack_count, leader_skill_count, battle_log)
};

struct CraftSyncApi {
  List<Definition::CraftCommand> commands;
  VANTOR_JSON(CraftSyncApi, commands)
};

struct CraftSkipWithSyncApi {
  List<Definition::CraftCommand> commands;
  int32_t expected_required_gem = 0;
  int32_t paid_craft_id = 0;
  int32_t paid_frame_number = 0;
  VANTOR_JSON(CraftSkipWithSyncApi, commands, expected_required_gem, paid_craft_id, paid_frame_number)
};

struct ExplorationStartApi {
  int32_t exploration_id = 0;
  int32_t frame_number = 0;
  VANTOR_JSON(ExplorationStartApi, exploration_id, frame_number)
};

// Carries no exploration_id, unlike ExplorationStartApi: the frame number alone says which
// exploration is meant.
struct ExplorationSkipApi {
  int32_t frame_number = 0;
  int32_t expected_required_gem = 0;
  VANTOR_JSON(ExplorationSkipApi, frame_number, expected_required_gem)
};

struct ExplorationFinishApi {
  int32_t frame_number = 0;
  VANTOR_JSON(ExplorationFinishApi, frame_number)
};

// Here the id comes before the commands, while CraftSkipWithSyncApi puts the commands first;
// braced lists have to follow each record's own order.
struct FacilityLevelUpWithSyncApi {
  int32_t facility_id = 0;
  List<Definition::CraftCommand> commands;
  VANTOR_JSON(FacilityLevelUpWithSyncApi, facility_id, commands)
};

struct StorageDisposeItemApi {
  int32_t item_id = 0;
  int32_t disposed_item_count = 0;
  VANTOR_JSON(StorageDisposeItemApi, item_id, disposed_item_count)
};

struct GachaRateApi {
  int32_t gacha_id = 0;
  VANTOR_JSON(GachaRateApi, gacha_id)
};

struct GachaDrawApi {
  int32_t gacha_id = 0;
  int32_t gacha_type = 0;
  VANTOR_JSON(GachaDrawApi, gacha_id, gacha_type)
};

struct GachaTradesApi {
  int32_t gacha_id = 0;
  VANTOR_JSON(GachaTradesApi, gacha_id)
};

// Names the trade alone, where GachaTradesApi above names the gacha.
struct GachaTradeApi {
  int32_t trade_id = 0;
  VANTOR_JSON(GachaTradeApi, trade_id)
};

struct ProfileBirthMonthApi {
  int32_t birth_year = 0;
  int32_t birth_month = 0;
  VANTOR_JSON(ProfileBirthMonthApi, birth_year, birth_month)
};

struct ProfileUpdateTrophyApi {
  int32_t trophy_id = 0;
  VANTOR_JSON(ProfileUpdateTrophyApi, trophy_id)
};

struct ProfileUpdateFavoriteCardApi {
  int32_t favorite_card_id = 0;
  VANTOR_JSON(ProfileUpdateFavoriteCardApi, favorite_card_id)
};

// Takes the version as a plain member instead of a Device block, so the caller has to fill it in.
struct MigrationMigrateApi {
  Text open_id;
  Text migration_code;
  Text application_version;
  VANTOR_JSON(MigrationMigrateApi, open_id, migration_code, application_version)
};

struct DeckUpdateNameApi {
  int32_t deck_id = 0;
  Text deck_name;
  VANTOR_JSON(DeckUpdateNameApi, deck_id, deck_name)
};

struct DeckUpdateMemberApi {
  int32_t deck_id = 0;
  // Null is distinct from id 0 and means no member: {3, std::nullopt, 1} names deck 3 and index 1
  // without a member.
  std::optional<int32_t> member_id;
  int32_t member_index = 0;
  VANTOR_JSON(DeckUpdateMemberApi, deck_id, member_id, member_index)
};

struct DeckUpdateItemApi {
  int32_t deck_id = 0;
  std::optional<int32_t> item_id;
  int32_t item_index = 0;
  VANTOR_JSON(DeckUpdateItemApi, deck_id, item_id, item_index)
};

// The two indexes are positions within one deck, not member ids.
struct DeckSwapMemberApi {
  int32_t deck_id = 0;
  int32_t member_index1 = 0;
  int32_t member_index2 = 0;
  VANTOR_JSON(DeckSwapMemberApi, deck_id, member_index1, member_index2)
};

struct DeckSwapItemApi {
  int32_t deck_id = 0;
  int32_t item_index1 = 0;
  int32_t item_index2 = 0;
  VANTOR_JSON(DeckSwapItemApi, deck_id, item_index1, item_index2)
};

struct DeckBuildApi {
  int32_t deck_id = 0;
  Text deck_name;
  // A null entry holds its place, so the entries after it do not shift: in 5, null, 7 the 7 stays
  // at index 2.
  List<std::optional<int32_t>> deck_members;
  List<std::optional<int32_t>> deck_items;
  VANTOR_JSON(DeckBuildApi, deck_id, deck_name, deck_members, deck_items)
};

struct ProfileUpdateNicknameApi {
  Text nickname;
  VANTOR_JSON(ProfileUpdateNicknameApi, nickname)
};

struct ExchangeEventExchangeApi {
  int32_t exchange_id = 0;
  int32_t exchange_count = 0;
  VANTOR_JSON(ExchangeEventExchangeApi, exchange_id, exchange_count)
};

struct ExchangeEventsApi {
  int32_t event_id = 0;
  VANTOR_JSON(ExchangeEventsApi, event_id)
};

struct RankingEventRankingForTopApi {
  int32_t event_id = 0;
  VANTOR_JSON(RankingEventRankingForTopApi, event_id)
};

struct RankingEventRankingForMeApi {
  int32_t event_id = 0;
  VANTOR_JSON(RankingEventRankingForMeApi, event_id)
};

struct RankingEventRankingForBorderApi {
  int32_t event_id = 0;
  VANTOR_JSON(RankingEventRankingForBorderApi, event_id)
};

// The bodies of the character enhancement and purchase calls: keys in insertion order.
using MapBody = engine::OrderedMap<std::string, engine::json::Value>;

}  // namespace Vantor::Network::ApiRequestSchema
