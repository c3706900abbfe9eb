#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "records/ItemType.h"

namespace Vantor::ItemIconSelection {

// Which of the icon's frame sprites a kind of thing gets; the rarity picks within a frame list.
enum class FrameKind { Gem, ItemRarity, CardRarity, Other };
struct Frame {
  FrameKind kind = FrameKind::Other;
  int32_t rarity = 0;  // for the two rarity lists, from 1

  bool operator==(const Frame&) const = default;
};
// Reads the item, trophy or card record of the id for the kinds framed by rarity.
Frame SelectFrame(ItemType itemType, int32_t id);

// Which picture a kind of thing shows.
enum class Picture {
  GemIcon,
  GachaTicketIcon,
  TrophyIcon,
  StoryUnlockedIcon,
  FacilityUnlockedIcon,
  CardIcon,
  ItemIcon,
};
Picture SelectPicture(ItemType itemType);

// The gacha whose ticket the item is: the first in table order; none when no gacha names it.
std::optional<int32_t> FindGachaIdOfTicket(int32_t gachaTicketItemId);

// Unlock markers and trophies never show a count.
bool ShowsCount(ItemType itemType);
// "{0}" of the count; empty when there is none or it is forced invisible.
std::string CountText(std::optional<int32_t> count, bool forceInvisibleCount);

// The badges that say where a reward comes from.
struct OriginBadges {
  bool infoBase = false;
  bool fixedRewardRoot = false;
  bool challengeRewardIcon1 = false;
  bool challengeRewardIcon2 = false;
  bool challengeRewardIcon3 = false;
  bool bonusBase = false;
  bool rankingEventTotalScoreBase = false;

  bool operator==(const OriginBadges&) const = default;
};
OriginBadges SelectOriginBadges(RewardOriginType rewardOriginType);

// The level-prefixed unlock level; empty when there is none.
std::string UnlockedLevelText(std::optional<int32_t> unLockedLevel);

}  // namespace Vantor::ItemIconSelection
