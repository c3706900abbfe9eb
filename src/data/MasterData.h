#pragma once

#include <array>
#include <memory>
#include <cstdint>
#include <string>
#include <vector>

#include "data/CensoredWordPatterns.h"
#include "data/MasterDataTables.h"
#include "engine/core/Result.h"
#include "util/GenericSingleton.h"

namespace Vantor {

// What became of a load of the saved archive.
struct MasterDataLoadResult {
  enum class Status {
    Loaded,     // every table of the archive is in place
    NoArchive,  // nothing is saved: no tables, the texts as they were
    Failed,     // the archive or one of its files is broken: no tables, the essential texts only
  };
  Status status = Status::NoArchive;
  std::string error;  // for Failed: which entry and why

  bool ok() const { return status == Status::Loaded; }
};

// The one in-memory store of the master tables. Everything reads it; only a load replaces it, and
// always whole: a reader that keeps a table (or a record through it) keeps the tables of its load.
class MasterData : public GenericSingleton<MasterData> {
 public:
  // Replaces every table with those of the saved archive. A load that fails part-way leaves no
  // table behind: the tables are put in place only once the whole archive has been read.
  MasterDataLoadResult LoadFromLocalIfExists();
  // Whether bytes are an archive whose every table reads and that holds the general record, as a
  // downloaded archive must be before it replaces the saved one. Changes nothing.
  static engine::Result<void> CheckArchive(std::vector<std::uint8_t> bytes);

  // The loaded table of that record type, or null when it is not loaded.
  template <class T>
  DatatablePtr<T> GetDatatable() const {
    return tables_.Get<T>();
  }

  // The first record of the general table, or null when that table is not loaded or is empty.
  std::shared_ptr<const GeneralSettingData> General() const;
  // Whether master data is present: the general table has its record.
  static bool HasData();
  // The table registry: entry-name pattern of each table, in load order (see MasterDataRecordTypes).
  static constexpr const std::array<MasterTableName, kMasterTableCount>& LoadPatternDic() { return kMasterTableNames; }

  // Puts a whole new set of tables in place of the current one.
  void ReplaceTables(MasterDataTables tables);

  // The censored words of the loaded table, compiled on first use and kept until the next load.
  std::shared_ptr<const CensoredWordPatterns> CensorPatterns() const;

  DatatablePtr<PurchaseSettingData> Purchase() const { return GetDatatable<PurchaseSettingData>(); }
  DatatablePtr<ScenarioSettingData> Scenario() const { return GetDatatable<ScenarioSettingData>(); }
  DatatablePtr<BattleItemEffectSettingData> BattleItemEffect() const { return GetDatatable<BattleItemEffectSettingData>(); }
  DatatablePtr<CharacterCardSettingData> CharacterCard() const { return GetDatatable<CharacterCardSettingData>(); }
  DatatablePtr<BattleFuelSettingData> BattleFuel() const { return GetDatatable<BattleFuelSettingData>(); }
  DatatablePtr<BattleSpecialUnitSettingData> BattleSpecialUnit() const { return GetDatatable<BattleSpecialUnitSettingData>(); }
  DatatablePtr<BattleEnemySettingData> BattleEnemy() const { return GetDatatable<BattleEnemySettingData>(); }
  DatatablePtr<BattleWaveSettingData> BattleWave() const { return GetDatatable<BattleWaveSettingData>(); }
  DatatablePtr<BastionLevelSettingData> BastionLevel() const { return GetDatatable<BastionLevelSettingData>(); }
  DatatablePtr<BattleStageSettingData> BattleStage() const { return GetDatatable<BattleStageSettingData>(); }
  DatatablePtr<RaritySettingData> Rarity() const { return GetDatatable<RaritySettingData>(); }
  DatatablePtr<BattlePlayerSkillEffectSettingData> BattlePlayerSkillEffect() const { return GetDatatable<BattlePlayerSkillEffectSettingData>(); }
  DatatablePtr<BattleLeaderSkillEffectSettingData> BattleLeaderSkillEffect() const { return GetDatatable<BattleLeaderSkillEffectSettingData>(); }
  DatatablePtr<ExpTableSettingData> ExpTable() const { return GetDatatable<ExpTableSettingData>(); }
  DatatablePtr<ExpItemSettingData> ExpItem() const { return GetDatatable<ExpItemSettingData>(); }
  DatatablePtr<BattleEffectParameterSettingData> BattleEffectParameter() const { return GetDatatable<BattleEffectParameterSettingData>(); }
  DatatablePtr<ItemSettingData> Item() const { return GetDatatable<ItemSettingData>(); }
  DatatablePtr<CraftRecipeSettingData> CraftRecipe() const { return GetDatatable<CraftRecipeSettingData>(); }
  DatatablePtr<ExplorablePointSettingData> ExplorablePoint() const { return GetDatatable<ExplorablePointSettingData>(); }
  DatatablePtr<ExploringFixedRewardSettingData> ExploringFixedReward() const { return GetDatatable<ExploringFixedRewardSettingData>(); }
  DatatablePtr<ExploringRandomRewardPoolSettingData> ExploringRandomRewardPool() const { return GetDatatable<ExploringRandomRewardPoolSettingData>(); }
  DatatablePtr<FacilityLevelSettingData> FacilityLevel() const { return GetDatatable<FacilityLevelSettingData>(); }
  DatatablePtr<BattleRewardPoolSettingData> BattleRewardPool() const { return GetDatatable<BattleRewardPoolSettingData>(); }
  DatatablePtr<FacilitySettingData> Facility() const { return GetDatatable<FacilitySettingData>(); }
  DatatablePtr<MissionSettingData> Mission() const { return GetDatatable<MissionSettingData>(); }
  DatatablePtr<StorageLevelSettingData> StorageLevel() const { return GetDatatable<StorageLevelSettingData>(); }
  DatatablePtr<BattleEnemySkillEffectSettingData> BattleEnemySkillEffect() const { return GetDatatable<BattleEnemySkillEffectSettingData>(); }
  DatatablePtr<BattlePlayerSupporterEffectSettingData> BattlePlayerSupporterEffect() const { return GetDatatable<BattlePlayerSupporterEffectSettingData>(); }
  DatatablePtr<BattleEnemySupporterEffectSettingData> BattleEnemySupporterEffect() const { return GetDatatable<BattleEnemySupporterEffectSettingData>(); }
  DatatablePtr<MapBackgroundSettingData> MapBackground() const { return GetDatatable<MapBackgroundSettingData>(); }
  DatatablePtr<ScenarioMessageSettingData> ScenarioMessage() const { return GetDatatable<ScenarioMessageSettingData>(); }
  DatatablePtr<LoginBonusSettingData> LoginBonus() const { return GetDatatable<LoginBonusSettingData>(); }
  DatatablePtr<LoginBonusPoolSettingData> LoginBonusPool() const { return GetDatatable<LoginBonusPoolSettingData>(); }
  DatatablePtr<GachaEventSettingData> GachaEvent() const { return GetDatatable<GachaEventSettingData>(); }
  DatatablePtr<GachaPoolSettingData> GachaPool() const { return GetDatatable<GachaPoolSettingData>(); }
  DatatablePtr<GachaTradeSettingData> GachaTrade() const { return GetDatatable<GachaTradeSettingData>(); }
  DatatablePtr<HomeBannerSettingData> HomeBanner() const { return GetDatatable<HomeBannerSettingData>(); }
  DatatablePtr<BattleEventSettingData> BattleEvent() const { return GetDatatable<BattleEventSettingData>(); }
  DatatablePtr<CensoredWordSettingData> CensoredWord() const { return GetDatatable<CensoredWordSettingData>(); }
  DatatablePtr<BattleBackgroundSettingData> BattleBackground() const { return GetDatatable<BattleBackgroundSettingData>(); }
  DatatablePtr<PurchasePackageSettingData> PurchasePackage() const { return GetDatatable<PurchasePackageSettingData>(); }
  DatatablePtr<ExchangeShopEventSettingData> ExchangeShopEvent() const { return GetDatatable<ExchangeShopEventSettingData>(); }
  DatatablePtr<ExchangeShopItemListSettingData> ExchangeShopItemList() const { return GetDatatable<ExchangeShopItemListSettingData>(); }
  DatatablePtr<ExchangeShopEventBonusCardPoolSettingData> ExchangeShopEventBonusCardPool() const { return GetDatatable<ExchangeShopEventBonusCardPoolSettingData>(); }
  DatatablePtr<ExchangeShopEventBonusPoolSettingData> ExchangeShopEventBonusPool() const { return GetDatatable<ExchangeShopEventBonusPoolSettingData>(); }
  DatatablePtr<BattleStageRequiredConditionSettingData> BattleStageRequiredCondition() const { return GetDatatable<BattleStageRequiredConditionSettingData>(); }
  DatatablePtr<BattleStageEffectSettingData> BattleStageEffect() const { return GetDatatable<BattleStageEffectSettingData>(); }
  DatatablePtr<TrophySettingData> Trophy() const { return GetDatatable<TrophySettingData>(); }
  DatatablePtr<TrophyMissionSettingData> TrophyMission() const { return GetDatatable<TrophyMissionSettingData>(); }
  DatatablePtr<RankingEventBonusCardPoolSettingData> RankingEventBonusCardPool() const { return GetDatatable<RankingEventBonusCardPoolSettingData>(); }
  DatatablePtr<RankingEventBonusPoolSettingData> RankingEventBonusPool() const { return GetDatatable<RankingEventBonusPoolSettingData>(); }
  DatatablePtr<RankingEventRewardPoolSettingData> RankingEventRewardPool() const { return GetDatatable<RankingEventRewardPoolSettingData>(); }
  DatatablePtr<RankingEventScoreTableSettingData> RankingEventScoreTable() const { return GetDatatable<RankingEventScoreTableSettingData>(); }
  DatatablePtr<RankingEventSettingData> RankingEvent() const { return GetDatatable<RankingEventSettingData>(); }
  DatatablePtr<RankingEventTotalScoreRewardPoolSettingData> RankingEventTotalScoreRewardPool() const { return GetDatatable<RankingEventTotalScoreRewardPoolSettingData>(); }

 private:
  friend class GenericSingleton<MasterData>;
  MasterData() = default;

  MasterDataTables tables_;
  mutable std::shared_ptr<const CensoredWordPatterns> censorPatterns_;
};

}  // namespace Vantor
