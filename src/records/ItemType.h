#pragma once

#include <cstdint>

namespace Vantor {

// The kind of anything an item icon shows; the `type` of an item record.
enum class ItemType : int32_t {
  Gem = 2,
  GachaTicket = 11,
  SkipTicket = 12,
  StaminaItem = 13,
  CraftMaterial = 101,
  BattleItem = 102,
  BuildupItem = 103,
  SkillUpItem = 104,
  KeyItem = 105,
  EventItem = 201,
  Trophy = 901,
  StoryUnlocked = 997,
  CraftFacilityUnlocked = 998,
  CharacterCard = 999,
};

// What a reward gives, on the wire and in master rows.
enum class RewardType : int32_t {
  GEM = 1,
  ITEM = 2,
  CHARACTER_CARD = 3,
  FACILITY_UNLOCKED = 4,
  STORY_UNLOCKED = 5,
  TROPHY = 6,
};

enum class ItemSortType : int32_t {
  Id = 0,
  Rarity = 1,
  PossessedCount = 2,
};

// Where a reward comes from: the `origin` of a received reward.
enum class RewardOriginType : int32_t {
  NONE = -100,
  DEBUG = 0,
  APP_STORE = 1,
  GOOGLE_PLAY = 2,
  PURCHASE_PACKAGE = 3,
  STAGE_FIXED_REWARD = 11,
  STAGE_RANDOM_REWARD = 12,
  STAGE_CHALLENGE1_REWARD = 13,
  STAGE_CHALLENGE2_REWARD = 14,
  STAGE_CHALLENGE3_REWARD = 15,
  STAGE_EXCHANGE_EVENT_BONUS = 16,
  EXPLORATION_FIXED_REWARD = 21,
  EXPLORATION_RANDOM_REWARD = 22,
  MISSION_REWARD = 31,
  DAILY_LOGIN_BONUS = 51,
  SPECIAL_LOGIN_BONUS = 52,
  TUTORIAL_COMPLETED = 61,
  EXCHANGE_EVENT_REWARD = 71,
  RANKING_EVENT_TOTAL_SCORE_REWARD = 81,
  RANKING_EVENT_RANKING_REWARD = 82,
  DISTRIBUTION = 101,
  PERSONAL_GIFT = 102,
};

}  // namespace Vantor
