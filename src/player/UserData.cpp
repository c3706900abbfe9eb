/*
 * Fills the player's state from the home answer, and saves, moves and deletes it as a whole. The
 * one current instance lives in SavedRecord: Instance hands it out, Save writes it and Install
 * puts another in its place. InitWithHomeApi, UpdateAllItems and UpdateUser make no call to Save
 * themselves, so writing their changes is left to the caller, while recent recipes, language
 * changes and account moves save on their own.
 */
#include "player/UserData.h"

#include <algorithm>

#include "assets/UserAssetBundleData.h"
#include "data/DataErrorReport.h"
#include "data/RequireRecord.h"
#include "data/SavedRecord.h"
#include "engine/core/App.h"

namespace Vantor {
namespace {

using Saved = SavedRecord<UserData>;
constexpr std::string_view kRecordName = "UserData";

// The members of a saved state that tie the device to its account.
struct SavedCredentials {
  std::string OpenId;
  std::string Password;
  VANTOR_JSON(SavedCredentials, (OpenId, "open_id"), (Password, "password"))
};

}  // namespace

UserData& UserData::Instance() { return Saved::Instance(kRecordName, false); }

// Carries over only the two credentials; everything else in the text is dropped. When they cannot
// be read, the result is an entirely default state.
UserData UserData::Salvage(std::string_view text) {
  UserData fresh;
  if (auto credentials = engine::json::Read<SavedCredentials>(text))
    fresh.UpdateUser(std::move(credentials->OpenId), std::move(credentials->Password));
  return fresh;
}

const std::optional<SaveFileError>& UserData::LoadFailure() { return Saved::LoadFailure(); }

// The tutorial answers 1 even if the server's level has already been stored; the stored one shows
// once the tutorial is completed.
std::optional<int32_t> UserData::BastionLevel() const {
  if (!TutorialData.IsTutorialCompleted) return 1;
  return _bastionLevel;
}

engine::Result<void> UserData::Save() const { return Saved::Save(*this, kRecordName); }

void UserData::InitWithHomeApi(const HomeApi& res) {
  // An answer without all_items leaves cards, items, gems and tickets as they were.
  if (res.all_items) UpdateAllItems(*res.all_items);
  SetBastionLevel(res.bastion_level);
  StaminaData.UpdateFromServer(res.stamina_recovered_at, res.current_stamina);
  ItemData.SetStorageLevel(res.storage_level);
  CraftData.UpdateFromServer(res.available_facilities);
  // After the bastion level: missions unlocked by level use the new one.
  MissionData.UpdateReceivedMissionIds(res.received_mission_ids);
  MissionData.UpdateReceivedTrophyMissionIds(res.received_trophy_mission_ids);
  UnreceivedGiftCount = res.gift_count;
  // Unlike all_items, a missing scenario list empties the old one.
  ReadScenarioList = res.read_scenarios.value_or(std::vector<int32_t>());
  ProfileData.TrophyId = res.trophy_id;
  ProfileData.FavoriteCardId = res.favorite_card_id;
}

void UserData::UpdateAllItems(const AllItem& allItems) {
  CharacterCardData.UpdatePossessedCardListFromServer(allItems.character_card_statuses);
  CharacterCardData.UpdateDuplicatedCardListFromServer(allItems.duplicated_cards);
  ItemData.UpdateFromServer(allItems.items);
  // Without vc the gems keep their present amount, whereas a missing card or ticket list empties
  // its part.
  if (allItems.vc) ResourceData.UpdateGemFromServer(*allItems.vc);
  StaminaItemCount = allItems.stamina_item;
  SkipTicketCount = allItems.skip_ticket;
  engine::OrderedMap<int32_t, int32_t> tickets;
  if (allItems.gacha_tickets) {
    for (const auto& ticket : *allItems.gacha_tickets) {
      if (tickets.Contains(ticket.id)) ReportRepeatedId("gacha_tickets", ticket.id);
      tickets.Set(ticket.id, ticket.count);
    }
  }
  GachaTicketCountDic = std::move(tickets);
}

void UserData::UpdateUser(std::string openId, std::string password) {
  OpenId = std::move(openId);
  Password = std::move(password);
}

engine::Result<void> UserData::SaveRecentRecipe(int32_t facilityId, int32_t recipeId) {
  std::vector<int32_t>& recent = CraftFacilityRecentRecipeDic[facilityId];
  // A repeated recipe moves to the front instead of appearing twice: 5, 7, 9 with 7 made again
  // becomes 7, 5, 9. Erasing first also means a repeat pushes no other recipe out of a full list.
  if (auto it = std::find(recent.begin(), recent.end(), recipeId); it != recent.end()) recent.erase(it);
  recent.insert(recent.begin(), recipeId);
  if (recent.size() > RecentRecipeMax) recent.resize(RecentRecipeMax);
  return Save();
}

engine::Result<void> UserData::ResetMasterDataUpdatedTime() {
  MasterDataUpdatedAt = 0;
  return Save();
}

engine::Result<void> UserData::ApplyCurrentLanguage() {
  const std::string_view suffix = CurrentLanguageSuffix();
  // An unchanged language returns without writing the file.
  if (_previousLanguageSuffix == suffix) return {};
  _previousLanguageSuffix = std::string(suffix);
  MasterDataUpdatedAt = 0;
  return Save();
}

int32_t UserData::GetGachaTicketCountByGachaId(int32_t gachaId) const {
  const int32_t ticketId = RequireRecord<GachaEventSettingData>(gachaId).gacha_ticket_id;
  // A ticket id of 0 answers 0 without a lookup, the same as a ticket the player does not hold.
  if (ticketId == 0) return 0;
  const int32_t* count = GachaTicketCountDic.Find(ticketId);
  return count ? *count : 0;
}

engine::Result<void> UserData::MigrateData(std::string openId, std::string password) {
  // Built beside the current state, which stays in use until Install; everything but the
  // credentials and the version starts at its default.
  auto state = std::make_unique<UserData>();
  state->UpdateUser(std::move(openId), std::move(password));
  state->SavedApplicationVersion = engine::App::Version();
  // The save replaces the old file in one rename: there is no moment without a saved state.
  auto saved = state->Save();
  // Unsaved, the moved account would be gone at the next start while this run went on with it:
  // keep the old state, in memory as on disk, and say so.
  if (!saved) return saved;
  Saved::Install(std::move(state));
  // The asset record has its own save. An error returned from it does not undo the move: the new
  // account is already installed and on disk.
  UserAssetBundleData& assets = UserAssetBundleData::Instance();
  assets.AssetUpdatedAt = 0;
  return assets.Save();
}

engine::Result<void> UserData::Delete() {
  auto deleted = LocalSaveData::Delete(SaveKey);
  // Installed even when the file could not be deleted, so memory starts afresh either way and the
  // caller still gets the error.
  Saved::Install(std::make_unique<UserData>());
  return deleted;
}

#ifndef NDEBUG
engine::Result<void> UserData::DeleteForDebug() {
  auto state = std::make_unique<UserData>();
  auto deleted = LocalSaveData::Delete(SaveKey);
  // Unlike Delete, this writes the fresh state back at once.
  auto saved = state->Save();
  Saved::Install(std::move(state));
  engine::App::Quit();
  // If both steps failed, the deletion's error is the one returned.
  if (!deleted) return deleted;
  return saved;
}
#endif

}  // namespace Vantor
