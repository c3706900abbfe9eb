/*
 * Plain master records for gacha events, pool entries and trade offers, read through the JSON
 * layer. Each meets IDatatableRecord through Key(), which returns the row's own id, so a Datatable
 * can index them. Links to other data are bare integer ids that nothing here checks.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/Json.h"

namespace Vantor {

// Gem costs are those of one draw of each kind; 0 = the kind is not offered.
struct GachaEventSettingData {
  int32_t id = 0;
  std::string icon_name;
  // Zero is a real value in several fields here, meaning none, not offered or no end, so test for
  // it before using the number as an id, a price or a time.
  int32_t gacha_ticket_id = 0;  // 0 = no ticket
  std::string banner_name;
  int32_t pool_id = 0;
  int32_t n_rate = 0;
  int32_t r_rate = 0;
  int32_t sr_rate = 0;
  int32_t ssr_rate = 0;
  int32_t n_last_rate = 0;
  int32_t r_last_rate = 0;
  int32_t sr_last_rate = 0;
  int32_t ssr_last_rate = 0;
  int32_t paid_single_once_a_day_cost = 0;
  int32_t normal_single_cost = 0;
  int32_t normal_consecutive_cost = 0;
  int32_t paid_single_one_time_cost = 0;
  int32_t paid_consecutive_one_time_cost = 0;
  int32_t is_free_consecutive = 0;  // 1 = the free consecutive draw is offered
  int32_t started_at = 0;
  int32_t finished_at = 0;  // 0 = no end
  int32_t with_trade_shop = 0;
  int32_t trade_finished_at = 0;
  int32_t priority_order = 0;
  std::vector<int32_t> pickup_ids;
  std::vector<int32_t> displayed_pickup_card_id_list;

  int32_t Key() const { return id; }

  // The list repeats every field above; a new field has to be added in both places.
  VANTOR_JSON(GachaEventSettingData, id, icon_name, gacha_ticket_id, banner_name, pool_id, n_rate, r_rate, sr_rate,
              ssr_rate, n_last_rate, r_last_rate, sr_last_rate, ssr_last_rate, paid_single_once_a_day_cost,
              normal_single_cost, normal_consecutive_cost, paid_single_one_time_cost,
              paid_consecutive_one_time_cost, is_free_consecutive, started_at, finished_at, with_trade_shop,
              trade_finished_at, priority_order, pickup_ids, displayed_pickup_card_id_list)
};

// Loaded and kept; nothing in the client reads it.
struct GachaPoolSettingData {
  // The table key is this row id, not pool_id, so several rows can share one pool and ByID cannot
  // fetch a pool.
  int32_t id = 0;
  int32_t pool_id = 0;
  int32_t card_id = 0;
  int32_t rate = 0;

  int32_t Key() const { return id; }

  VANTOR_JSON(GachaPoolSettingData, id, pool_id, card_id, rate)
};

struct GachaTradeSettingData {
  int32_t id = 0;
  // Also not the key: finding the offers of one gacha takes a pass over the rows.
  int32_t gacha_id = 0;
  int32_t card_id = 0;
  int32_t required_gacha_point = 0;
  int32_t limit = 0;  // 0 = no limit

  int32_t Key() const { return id; }

  VANTOR_JSON(GachaTradeSettingData, id, gacha_id, card_id, required_gacha_point, limit)
};

}  // namespace Vantor
