#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/CardParameterData.h"
#include "data/LocalSaveData.h"
#include "engine/json/Json.h"
#include "network/ApiResponseSchema.h"
#include "player/UserBattleEventData.h"
#include "player/UserCharacterCardData.h"
#include "player/UserConfigData.h"
#include "player/UserCraftData.h"
#include "player/UserItemData.h"
#include "player/UserMissionData.h"
#include "player/UserProfileData.h"
#include "player/UserResourceData.h"
#include "player/UserStageRecordData.h"
#include "player/UserStaminaData.h"
#include "player/UserTutorialData.h"
#include "records/AdditionalTutorial.h"
#include "records/ItemData.h"
#include "text/Language.h"

namespace Vantor {

// The player's state on the device. The persisted half (credentials, settings, list conditions,
// time stamps, flags) is saved encrypted whenever a screen changes it; the server half is filled
// from answers and lives in memory only. It keeps its own one instance, loaded on first use and
// dropped when the engine shuts down.
class UserData {
 public:
  static constexpr LocalSaveDataFileName::Key SaveKey = LocalSaveDataFileName::Key::UserData;
  using HomeApi = Network::ApiResponseSchema::HomeApi;
  using AllItem = Network::ApiResponseSchema::Definition::AllItem;

  // Loads the saved state on first use. A missing file gives the defaults; a file that cannot be
  // read or holds no player state is moved aside and gives the defaults too, unsaved, with the
  // reason kept in LoadFailure. Never throws. A file that is JSON but no whole state (a member of
  // the wrong type) keeps the account: see Salvage.
  static UserData& Instance();
  // A fresh state with the login credentials of a saved document that does not read as a state,
  // read on their own (none when they cannot be), so that one bad member does not lose the account.
  static UserData Salvage(std::string_view text);
  // Why the last load found no usable state in an existing file, for start-up to tell the player.
  static const std::optional<SaveFileError>& LoadFailure();

  // Persisted half.
  std::string SavedApplicationVersion;
  std::string OpenId;
  std::string Password;
  int32_t ActiveDeckId = 1;
  CardListingConditionData FavoriteCardListCondition;
  CardListingConditionData EnhanceCardListCondition;
  CardListingConditionData DeckMemberCardListCondition;
  ItemListingConditionData DeckItemListCondition;
  // Most recent first, at most RecentRecipeMax per facility.
  engine::OrderedMap<int32_t, std::vector<int32_t>> CraftFacilityRecentRecipeDic;
  // Update time of the loaded master-data archive; 0 makes the title flow fetch a fresh one.
  int32_t MasterDataUpdatedAt = 0;
  std::optional<std::string> NoticeLastModifiedAt;
  UserConfigData Config;
  int32_t SelectingChapterId = 1;
  bool ExistsUnreceivedMissionReward = false;
  bool IsAutoModeInBattle = false;
  int32_t BattleSpeed = 1;
  bool HasRequestedReview = false;
  std::vector<AdditionalTutorial::Type> ShownAdditionalTutorialList;
  std::optional<int64_t> EarliestExplorationFinishedAt;

  // Server half.
  UserResourceData ResourceData;
  UserTutorialData TutorialData;
  UserItemData ItemData;
  UserCraftData CraftData;
  UserStaminaData StaminaData;
  UserCharacterCardData CharacterCardData;
  UserStageRecordData StageRecordData;
  UserBattleEventData BattleEventData;
  UserMissionData MissionData;
  UserProfileData ProfileData;
  int32_t StaminaItemCount = 0;
  int32_t SkipTicketCount = 0;
  int32_t UnreceivedGiftCount = 0;
  engine::OrderedMap<int32_t, int32_t> GachaTicketCountDic;
  std::vector<int32_t> ReadScenarioList;

  static constexpr std::size_t RecentRecipeMax = 18;

  // A registered device: both credentials are stored.
  bool IsValidUser() const { return !OpenId.empty() && !Password.empty(); }
  // 1 while the tutorial runs; otherwise the level of the last home answer (none before it).
  std::optional<int32_t> BastionLevel() const;
  void SetBastionLevel(int32_t bastionLevel) { _bastionLevel = bastionLevel; }

  // Writes the persisted half to its save file. A failure is reported to the crash-report
  // service and answered; the file keeps its earlier content.
  engine::Result<void> Save() const;

  // Neither of these saves.
  void InitWithHomeApi(const HomeApi& res);
  void UpdateAllItems(const AllItem& allItems);

  void UpdateReadScenarioList(std::vector<int32_t> list) { ReadScenarioList = std::move(list); }
  void UpdateUser(std::string openId, std::string password);
  // Moves the recipe to the front of the facility's recent list, keeps the first 18, saves.
  engine::Result<void> SaveRecentRecipe(int32_t facilityId, int32_t recipeId);
  engine::Result<void> ResetMasterDataUpdatedTime();

  static Language::Type CurrentLanguageType() { return Language::CurrentType(); }
  static std::string_view CurrentLanguageSuffix() { return Language::CurrentSuffix(); }
  // At start-up, before the master data loads: a language other than the last one's zeroes the
  // master-data time stamp (so that the archive of this language is fetched) and saves.
  engine::Result<void> ApplyCurrentLanguage();

  int32_t GetGachaTicketCountByGachaId(int32_t gachaId) const;
  bool HasAvailableGachaTicketByGachaId(int32_t gachaId) const { return GetGachaTicketCountByGachaId(gachaId) > 0; }

  // After the server accepted a migration code: a fresh state with these credentials replaces
  // the saved one, and the asset time stamp is zeroed. The new state is written over the old
  // file in one atomic replace, so an interruption leaves the old or the new state, never none;
  // a save that fails leaves the old state in force.
  static engine::Result<void> MigrateData(std::string openId, std::string password);
  // Deletes the saved state; the instance becomes a fresh default state, not saved yet.
  static engine::Result<void> Delete();
#ifndef NDEBUG
  // Debug builds only, for hand testing: a fresh default state saved in place of the old one,
  // then the application quits.
  static engine::Result<void> DeleteForDebug();
  void Dump() const {}
#endif

  VANTOR_JSON(UserData, (SavedApplicationVersion, "saved_application_version"), (OpenId, "open_id"),
              (Password, "password"), (ActiveDeckId, "active_deck_id"),
              (FavoriteCardListCondition, "favorite_card_list_condition"),
              (EnhanceCardListCondition, "enhance_card_list_condition"),
              (DeckMemberCardListCondition, "deck_member_card_list_condition"),
              (DeckItemListCondition, "deck_item_list_condition"),
              (CraftFacilityRecentRecipeDic, "craft_facility_recent_recipe_dic"),
              (MasterDataUpdatedAt, "master_data_updated_at"), (NoticeLastModifiedAt, "notice_last_modified_at"),
              (Config, "config"), (SelectingChapterId, "selecting_chapter_id"),
              (ExistsUnreceivedMissionReward, "exists_unreceived_mission_reward"),
              (IsAutoModeInBattle, "is_auto_mode_in_battle"), (BattleSpeed, "battle_speed"),
              (HasRequestedReview, "has_requested_review"),
              (ShownAdditionalTutorialList, "shown_additional_tutorial_list"),
              (EarliestExplorationFinishedAt, "earliest_exploration_finished_at"),
              (_previousLanguageSuffix, "previous_language_suffix"))

 private:
  std::optional<std::string> _previousLanguageSuffix;
  std::optional<int32_t> _bastionLevel;
};

}  // namespace Vantor
