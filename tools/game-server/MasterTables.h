#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Result.h"
#include "engine/json/Json.h"

// The few master tables the server's rules read, taken from the archive it hands out, so that
// the server and the client play by one set of data. Rows keep only the columns read here.
namespace Vantor::GameServer {

struct StageRow {
  int32_t id = 0;
  int32_t stage_type_id = 0;
  int32_t exp = 0;
  int32_t required_stamina = 0;
  int32_t fixed_reward_item_id = 0;
  int32_t fixed_reward_count = 0;
  int32_t random_reward_drawing_times = 0;
  int32_t reward_pool_id = 0;
  int32_t challenge1_reward_item_id = 0;
  int32_t challenge1_reward_count = 0;
  int32_t challenge2_reward_item_id = 0;
  int32_t challenge2_reward_count = 0;
  int32_t challenge3_reward_item_id = 0;
  int32_t challenge3_reward_count = 0;
  VANTOR_JSON(StageRow, id, stage_type_id, exp, required_stamina, fixed_reward_item_id, fixed_reward_count,
              random_reward_drawing_times, reward_pool_id, challenge1_reward_item_id, challenge1_reward_count,
              challenge2_reward_item_id, challenge2_reward_count, challenge3_reward_item_id,
              challenge3_reward_count)
};

struct RewardPoolRow {
  int32_t id = 0;
  int32_t pool_id = 0;
  int32_t item_id = 0;
  int32_t count = 0;
  int32_t rate = 0;
  VANTOR_JSON(RewardPoolRow, id, pool_id, item_id, count, rate)
};

struct ItemRow {
  int32_t id = 0;
  int32_t type = 0;
  VANTOR_JSON(ItemRow, id, type)
};

struct BastionLevelRow {
  int32_t id = 0;
  int32_t max_stamina = 0;
  VANTOR_JSON(BastionLevelRow, id, max_stamina)
};

struct CardRow {
  int32_t id = 0;
  int32_t rarity = 0;
  VANTOR_JSON(CardRow, id, rarity)
};

struct RarityRow {
  int32_t id = 0;
  int32_t max_level = 0;
  VANTOR_JSON(RarityRow, id, max_level)
};

struct ExpTableRow {
  int32_t id = 0;
  int32_t required_total_exp_1 = 0;
  int32_t required_total_exp_2 = 0;
  int32_t required_total_exp_3 = 0;
  int32_t required_total_exp_4 = 0;
  VANTOR_JSON(ExpTableRow, id, required_total_exp_1, required_total_exp_2, required_total_exp_3,
              required_total_exp_4)
};

// The item types whose counts the holdings keep apart from the item list.
enum class HeldAs { Gem, GachaTicket, SkipTicket, StaminaItem, Item };

class MasterTables {
 public:
  // Reads the tables from a master-data archive's bytes; the error names what is missing.
  static engine::Result<MasterTables, std::string> FromArchive(std::span<const std::uint8_t> archive);

  const StageRow* Stage(int32_t id) const;
  std::vector<RewardPoolRow> RewardPool(int32_t poolId) const;
  // Where a reward of this item goes; an unknown item is refused.
  std::optional<HeldAs> ItemKind(int32_t itemId) const;
  bool IsBattleItem(int32_t itemId) const;
  // The most stamina natural recovery reaches at a bastion level (0 for an unknown level).
  int32_t MaxStamina(int32_t bastionLevel) const;
  bool HasCard(int32_t cardId) const { return cards_.contains(cardId); }
  // The total experience of the card's highest level: what experience never passes.
  int32_t MaxExp(int32_t cardId) const;

 private:
  std::map<int32_t, StageRow> stages_;
  std::vector<RewardPoolRow> rewardPools_;
  std::map<int32_t, int32_t> itemTypes_;
  std::map<int32_t, int32_t> maxStamina_;
  std::map<int32_t, int32_t> cards_;        // id to rarity
  std::map<int32_t, int32_t> maxLevels_;    // rarity to its highest level
  std::map<int32_t, ExpTableRow> expTable_;  // by level
};

}  // namespace Vantor::GameServer
