/*
 * Ties each master table's record type to the archive file that fills it, purely by position:
 * entry N of the type tuple and entry N of the name array describe the same table. The loader in
 * MasterData.cpp walks these rows in order, finds the entries whose file names match the row's
 * pattern and parses them with the reader built for the type at that row. MasterDataTables uses
 * the same row number, looked up from the type, as its slot. A new table therefore needs one entry
 * in each list at the same place; two swapped names would still compile, and files would be parsed
 * as the wrong records.
 */
#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "data/BattleEffectSettingData.h"
#include "data/BattleStageSettingData.h"
#include "data/CardSettingData.h"
#include "data/CensoredWordSettingData.h"
#include "data/GachaSettingData.h"
#include "data/GeneralSettingData.h"
#include "data/HomeSettingData.h"
#include "data/ItemSettingData.h"
#include "data/LoginBonusSettingData.h"
#include "data/MissionSettingData.h"
#include "data/RankingSettingData.h"
#include "data/ScenarioSettingData.h"
#include "data/ShopSettingData.h"

namespace Vantor {

// The master tables in load order: the record type of each row of the archive's table registry.
using MasterDataRecordTypes = std::tuple<
    GeneralSettingData, PurchaseSettingData, ScenarioSettingData, BattleItemEffectSettingData,
    CharacterCardSettingData, BattleFuelSettingData, BattleSpecialUnitSettingData, BattleEnemySettingData,
    BattleWaveSettingData, BastionLevelSettingData, BattleStageSettingData, RaritySettingData,
    BattlePlayerSkillEffectSettingData, BattleLeaderSkillEffectSettingData, ExpTableSettingData,
    ExpItemSettingData, BattleEffectParameterSettingData, ItemSettingData, CraftRecipeSettingData,
    ExplorablePointSettingData, ExploringFixedRewardSettingData, ExploringRandomRewardPoolSettingData,
    FacilityLevelSettingData, BattleRewardPoolSettingData, FacilitySettingData, MissionSettingData,
    StorageLevelSettingData, BattleEnemySkillEffectSettingData, BattlePlayerSupporterEffectSettingData,
    BattleEnemySupporterEffectSettingData, MapBackgroundSettingData, ScenarioMessageSettingData,
    LoginBonusSettingData, LoginBonusPoolSettingData, GachaEventSettingData, GachaPoolSettingData,
    GachaTradeSettingData, HomeBannerSettingData, BattleEventSettingData, CensoredWordSettingData,
    BattleBackgroundSettingData, PurchasePackageSettingData, ExchangeShopEventSettingData,
    ExchangeShopItemListSettingData, ExchangeShopEventBonusCardPoolSettingData,
    ExchangeShopEventBonusPoolSettingData, BattleStageRequiredConditionSettingData, BattleStageEffectSettingData,
    TrophySettingData, TrophyMissionSettingData, RankingEventBonusCardPoolSettingData,
    RankingEventBonusPoolSettingData, RankingEventRewardPoolSettingData, RankingEventScoreTableSettingData,
    RankingEventSettingData, RankingEventTotalScoreRewardPoolSettingData>;

// Taken from the tuple, so that adding a type resizes the name array, the reader array and the
// table slots together; it is 56 with the present list.
inline constexpr std::size_t kMasterTableCount = std::tuple_size_v<MasterDataRecordTypes>;

// The archive entry names that fill a table, matched against an entry's file name alone. The
// patterns are kept exactly as the archives have always been read: the dot before "json" is not
// escaped and matches any character.
struct MasterTableName {
  // RowPatterns compiles this once per process. A pattern that does not compile fails every load
  // that reaches its row, even if the archive holds no file for that table.
  std::string_view pattern;
  std::string_view member;  // the table's name in MasterData
};

// A surplus row does not compile, but a missing one does and leaves a default entry at the end.
// The anchors keep similar names apart: without ^, a pattern that is searched for would let the
// missions.json row also take trophy_missions.json. Row 31, counted from 0, takes a numbered
// series such as scenario_messages_1.json and scenario_messages_12.json, and needs at least one
// digit.
inline constexpr std::array<MasterTableName, kMasterTableCount> kMasterTableNames = {{
    {"^general.json$", "General"},
    {"^purchases.json$", "Purchase"},
    {"^scenarios.json$", "Scenario"},
    {"^battle_item_effects.json$", "BattleItemEffect"},
    {"^character_cards.json$", "CharacterCard"},
    {"^battle_fuels.json$", "BattleFuel"},
    {"^battle_special_units.json$", "BattleSpecialUnit"},
    {"^battle_enemies.json$", "BattleEnemy"},
    {"^battle_waves.json$", "BattleWave"},
    {"^bastion_levels.json$", "BastionLevel"},
    {"^battle_stages.json$", "BattleStage"},
    {"^rarities.json$", "Rarity"},
    {"^battle_player_skill_effects.json$", "BattlePlayerSkillEffect"},
    {"^battle_leader_skill_effects.json$", "BattleLeaderSkillEffect"},
    {"^exp_tables.json$", "ExpTable"},
    {"^exp_items.json$", "ExpItem"},
    {"^battle_effect_parameters.json$", "BattleEffectParameter"},
    {"^items.json$", "Item"},
    {"^craft_recipes.json$", "CraftRecipe"},
    {"^explorable_points.json$", "ExplorablePoint"},
    {"^exploring_fixed_rewards.json$", "ExploringFixedReward"},
    {"^exploring_random_reward_pools.json$", "ExploringRandomRewardPool"},
    {"^facility_levels.json$", "FacilityLevel"},
    {"^battle_reward_pools.json$", "BattleRewardPool"},
    {"^facilities.json$", "Facility"},
    {"^missions.json$", "Mission"},
    {"^storage_levels.json$", "StorageLevel"},
    {"^battle_enemy_skill_effects.json$", "BattleEnemySkillEffect"},
    {"^battle_player_supporter_effects.json$", "BattlePlayerSupporterEffect"},
    {"^battle_enemy_supporter_effects.json$", "BattleEnemySupporterEffect"},
    {"^map_backgrounds.json$", "MapBackground"},
    {R"(^scenario_messages_\d+.json$)", "ScenarioMessage"},
    {"^login_bonuses.json$", "LoginBonus"},
    {"^login_bonus_pools.json$", "LoginBonusPool"},
    {"^gacha_events.json$", "GachaEvent"},
    {"^gacha_pools.json$", "GachaPool"},
    {"^gacha_trades.json$", "GachaTrade"},
    {"^home_banners.json$", "HomeBanner"},
    {"^battle_events.json$", "BattleEvent"},
    {"^censored_words.json$", "CensoredWord"},
    {"^battle_backgrounds.json$", "BattleBackground"},
    {"^purchase_packages.json$", "PurchasePackage"},
    {"^exchange_shop_events.json$", "ExchangeShopEvent"},
    {"^exchange_shop_item_lists.json$", "ExchangeShopItemList"},
    {"^exchange_shop_event_bonus_card_pools.json$", "ExchangeShopEventBonusCardPool"},
    {"^exchange_shop_event_bonus_pools.json$", "ExchangeShopEventBonusPool"},
    {"^battle_stage_required_conditions.json$", "BattleStageRequiredCondition"},
    {"^battle_stage_effects.json$", "BattleStageEffect"},
    {"^trophies.json$", "Trophy"},
    {"^trophy_missions.json$", "TrophyMission"},
    {"^ranking_event_bonus_card_pools.json$", "RankingEventBonusCardPool"},
    {"^ranking_event_bonus_pools.json$", "RankingEventBonusPool"},
    {"^ranking_event_reward_pools.json$", "RankingEventRewardPool"},
    {"^ranking_event_score_tables.json$", "RankingEventScoreTable"},
    {"^ranking_events.json$", "RankingEvent"},
    {"^ranking_event_total_score_reward_pools.json$", "RankingEventTotalScoreRewardPool"},
}};

namespace detail {

template <class T, class Tuple>
struct TupleIndex;

// Finds the position of T among the tuple's types at compile time: 0 for GeneralSettingData, 32
// for LoginBonusSettingData.
template <class T, class... Ts>
struct TupleIndex<T, std::tuple<Ts...>> {
  // Gives the position only when T is listed exactly once. A type that is not listed gives the
  // count and a doubled one the count plus one, here 56 and 57; neither is below
  // kMasterTableCount, so the constraint on kMasterTableIndex rejects both.
  static constexpr std::size_t Find() {
    // One flag per listed type, in tuple order. The comparison is exact, so a const or reference
    // form of a listed type does not match.
    constexpr bool matches[] = {std::is_same_v<T, Ts>...};
    // The count is never a valid index, so it can stand for "nothing found yet".
    std::size_t found = sizeof...(Ts);
    for (std::size_t i = 0; i < sizeof...(Ts); ++i) {
      if (matches[i]) {
        // Two rows of one type would share a slot in MasterDataTables, so no usable position is
        // given, not even the first.
        if (found != sizeof...(Ts)) return sizeof...(Ts) + 1;  // listed twice
        found = i;
      }
    }
    return found;
  }
  static constexpr std::size_t value = Find();
};

}  // namespace detail

// The registry row of a record type; only registered types have one.
template <class T>
  requires(detail::TupleIndex<T, MasterDataRecordTypes>::value < kMasterTableCount)
inline constexpr std::size_t kMasterTableIndex = detail::TupleIndex<T, MasterDataRecordTypes>::value;

}  // namespace Vantor
