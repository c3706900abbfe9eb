/*
 * Turns an item type, id, count or reward origin into plain values that say what an icon shows,
 * without touching a widget. ItemIconUi asks for these values and translates them into sprites,
 * texts and visible or hidden objects. Nothing here keeps state between calls. SelectFrame and
 * FindGachaIdOfTicket read master data, so their answers depend on the records, while the picture
 * and the badges follow from the type or origin alone.
 */
#include "items/ItemIconSelection.h"

#include "data/CardSettingData.h"
#include "data/ItemLookup.h"
#include "data/LocalizeUtil.h"
#include "data/MasterData.h"
#include "data/MissionSettingData.h"
#include "data/RequireRecord.h"
#include "util/Format.h"

namespace Vantor::ItemIconSelection {

namespace {
// Special trophies wear the frame of the highest item rarity.
constexpr int32_t kSpecialTrophyFrameRarity = 4;
}  // namespace

Frame SelectFrame(ItemType itemType, int32_t id) {
  switch (itemType) {
    case ItemType::Gem:
      return {FrameKind::Gem};
    case ItemType::CraftMaterial:
    case ItemType::BattleItem:
    case ItemType::BuildupItem:
    case ItemType::SkillUpItem:
    case ItemType::KeyItem:
    case ItemType::EventItem:
      // These kinds take their rarity from the item record, so an id without a record throws here
      // instead of giving a frame.
      return {FrameKind::ItemRarity, RequireItemSetting(id).rarity};
    case ItemType::Trophy: {
      // A general trophy with general_rarity 2 gives {ItemRarity, 2}; a trophy of another type
      // ignores that field and gives {ItemRarity, 4}.
      const auto& trophy = RequireRecord<TrophySettingData>(id);
      return {FrameKind::ItemRarity, static_cast<TrophyType>(trophy.type) == TrophyType::General
                                         ? trophy.general_rarity
                                         : kSpecialTrophyFrameRarity};
    }
    case ItemType::CharacterCard:
      return {FrameKind::CardRarity, RequireRecord<CharacterCardSettingData>(id).rarity};
    default:
      // Gacha tickets and unlock markers land here too: no record is read and rarity stays 0.
      return {FrameKind::Other};
  }
}

Picture SelectPicture(ItemType itemType) {
  switch (itemType) {
    case ItemType::Gem:
      return Picture::GemIcon;
    case ItemType::GachaTicket:
      return Picture::GachaTicketIcon;
    case ItemType::Trophy:
      return Picture::TrophyIcon;
    case ItemType::StoryUnlocked:
      return Picture::StoryUnlockedIcon;
    case ItemType::CraftFacilityUnlocked:
      return Picture::FacilityUnlockedIcon;
    case ItemType::CharacterCard:
      return Picture::CardIcon;
    default:
      return Picture::ItemIcon;
  }
}

std::optional<int32_t> FindGachaIdOfTicket(int32_t gachaTicketItemId) {
  const auto table = MasterData::Instance().GachaEvent();
  // A missing table gives the same answer as a ticket that no gacha names, so callers can't tell
  // the two apart.
  if (!table) return std::nullopt;
  for (const auto& gacha : table->Array()) {
    if (gacha.gacha_ticket_id == gachaTicketItemId) return gacha.id;
  }
  return std::nullopt;
}

bool ShowsCount(ItemType itemType) {
  return itemType != ItemType::StoryUnlocked && itemType != ItemType::CraftFacilityUnlocked &&
         itemType != ItemType::Trophy;
}

std::string CountText(std::optional<int32_t> count, bool forceInvisibleCount) {
  // Tests whether a count is present, not its value: a count of 0 still gives "0".
  if (!count || forceInvisibleCount) return {};
  return Format::Composite("{0}", *count);
}

OriginBadges SelectOriginBadges(RewardOriginType rewardOriginType) {
  OriginBadges badges;
  switch (rewardOriginType) {
    case RewardOriginType::STAGE_FIXED_REWARD:
    case RewardOriginType::EXPLORATION_FIXED_REWARD:
      // Two flags are needed because BuildItemIconUi places this badge and the challenge icons
      // under the info base; with the base hidden they would not be seen.
      badges.infoBase = badges.fixedRewardRoot = true;
      break;
    case RewardOriginType::STAGE_CHALLENGE1_REWARD:
      badges.infoBase = badges.challengeRewardIcon1 = true;
      break;
    case RewardOriginType::STAGE_CHALLENGE2_REWARD:
      badges.infoBase = badges.challengeRewardIcon2 = true;
      break;
    case RewardOriginType::STAGE_CHALLENGE3_REWARD:
      badges.infoBase = badges.challengeRewardIcon3 = true;
      break;
    case RewardOriginType::STAGE_EXCHANGE_EVENT_BONUS:
      badges.bonusBase = true;
      break;
    case RewardOriginType::RANKING_EVENT_TOTAL_SCORE_REWARD:
      badges.rankingEventTotalScoreBase = true;
      break;
    default:
      // An origin without a case keeps the all-false defaults and so shows no badge.
      break;
  }
  return badges;
}

std::string UnlockedLevelText(std::optional<int32_t> unLockedLevel) {
  if (!unLockedLevel) return {};
  return Format::Composite("{0}{1}", LocalizeUtil::GetLevelShortPrefix(), *unLockedLevel);
}

}  // namespace Vantor::ItemIconSelection
