/*
 * Plain row types for the shop's tables: gem products with the items they grant, and exchange
 * events with their rewards and bonus pools. Rows refer to one another by integer id, and nothing
 * here resolves those links: a package row names its product in purchase_id, while reward and card
 * pool rows name their event in exchange_event_id. Each row type returns its id from Key() and
 * lists its fields in VANTOR_JSON, so a new field has to be added to that list too.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/Json.h"

namespace Vantor {

// Rows hold these as plain integers in purchase_type, so renumbering an entry changes what
// existing rows mean.
enum class IapShopItemType : int32_t {
  Gem = 1,
  Package = 2,
};

// One product of the gem shop.
struct PurchaseSettingData {
  int32_t id = 0;
  std::string product_id;
  std::string banner_name;
  int32_t price = 0;
  int32_t paid_gem = 0;
  int32_t free_gem = 0;
  // A column of its own; it is not computed here from paid_gem and free_gem.
  int32_t total_gem = 0;
  int32_t purchase_type = 0;  // IapShopItemType
  int32_t stock_count = 0;
  int32_t started_at = 0;
  int32_t finished_at = 0;  // 0 = no end
  int32_t priority_order = 0;

  int32_t Key() const { return id; }

  VANTOR_JSON(PurchaseSettingData, id, product_id, banner_name, price, paid_gem, free_gem, total_gem,
              purchase_type, stock_count, started_at, finished_at, priority_order)
};

// One item a product grants besides its gems.
struct PurchasePackageSettingData {
  int32_t id = 0;
  // Several rows can carry the same purchase_id, one for each item the product grants.
  int32_t purchase_id = 0;
  int32_t item_id = 0;
  int32_t item_count = 0;

  int32_t Key() const { return id; }

  VANTOR_JSON(PurchasePackageSettingData, id, purchase_id, item_id, item_count)
};

struct ExchangeShopEventSettingData {
  int32_t id = 0;
  std::string info_banner_name;
  std::string exchange_battle_event_banner_name;
  int32_t started_at = 0;
  int32_t battle_finished_at = 0;
  int32_t finished_at = 0;  // 0 = no end
  int32_t with_battle = 0;
  int32_t display_order = 0;
  std::vector<int32_t> display_exchange_required_item_id_list;

  int32_t Key() const { return id; }

  VANTOR_JSON(ExchangeShopEventSettingData, id, info_banner_name, exchange_battle_event_banner_name, started_at,
              battle_finished_at, finished_at, with_battle, display_order, display_exchange_required_item_id_list)
};

// One reward of an exchange event.
struct ExchangeShopItemListSettingData {
  int32_t id = 0;
  int32_t exchange_event_id = 0;
  int32_t reward_type = 0;  // RewardType
  int32_t reward_id = 0;
  int32_t reward_count = 0;
  int32_t limited_count = 0;  // 0 = unlimited
  int32_t display_order = 0;
  // Paired by index with the counts below, so both lists need the same length: ids {5, 9} with
  // counts {10, 2} ask for ten of item 5 and two of item 9.
  std::vector<int32_t> required_item_id_list;
  std::vector<int32_t> required_item_count_list;  // same positions as the ids

  int32_t Key() const { return id; }

  VANTOR_JSON(ExchangeShopItemListSettingData, id, exchange_event_id, reward_type, reward_id, reward_count,
              limited_count, display_order, required_item_id_list, required_item_count_list)
};

// An item id of 0 = no item in that slot.
struct ExchangeShopEventBonusCardPoolSettingData {
  int32_t id = 0;
  int32_t exchange_event_id = 0;
  int32_t started_at = 0;
  int32_t card_id = 0;
  // The slots are flat pairs matched by their number: item_id1 belongs with bonus_pool_id1, and so
  // on to 3.
  int32_t item_id1 = 0;
  int32_t bonus_pool_id1 = 0;
  int32_t item_id2 = 0;
  int32_t bonus_pool_id2 = 0;
  int32_t item_id3 = 0;
  int32_t bonus_pool_id3 = 0;

  int32_t Key() const { return id; }

  VANTOR_JSON(ExchangeShopEventBonusCardPoolSettingData, id, exchange_event_id, started_at, card_id, item_id1,
              bonus_pool_id1, item_id2, bonus_pool_id2, item_id3, bonus_pool_id3)
};

struct ExchangeShopEventBonusPoolSettingData {
  int32_t id = 0;
  int32_t skill1_bonus = 0;
  int32_t skill2_bonus = 0;
  int32_t skill3_bonus = 0;
  int32_t skill4_bonus = 0;
  int32_t skill5_bonus = 0;

  int32_t Key() const { return id; }

  VANTOR_JSON(ExchangeShopEventBonusPoolSettingData, id, skill1_bonus, skill2_bonus, skill3_bonus, skill4_bonus,
              skill5_bonus)
};

}  // namespace Vantor
