#pragma once

#include <cstdint>
#include <vector>

#include "craft/UserCraftData.h"
#include "engine/json/OrderedMap.h"
#include "network/ApiResponseSchema.h"

namespace Vantor {

// The first-run tutorial's fixed ids and the offline records that stand in for server answers
// while it runs. Each record is built once, on first use.
struct TutorialConstant {
  using ItemCountDic = engine::OrderedMap<int32_t, int32_t>;
  using ReceivedReward = Network::ApiResponseSchema::Definition::ReceivedReward;
  using GachaEvent = Network::ApiResponseSchema::Definition::GachaEvent;
  using ExplorationStatus = Network::ApiResponseSchema::Definition::ExplorationStatus;

  // The three story scenes after the first battle.
  static constexpr int32_t AfterFirstBattleScenarioId1 = 2;
  static constexpr int32_t AfterFirstBattleScenarioId2 = 3;
  static constexpr int32_t AfterFirstBattleScenarioId3 = 4;
  // The one gacha of the tutorial.
  static constexpr int32_t DummyGachaId = 99999;

  // The player's items while the tutorial runs, by how far it has come.
  static const ItemCountDic& DummyItemDicBeforeExploration();
  static const ItemCountDic& DummyItemDicAfterExploration();
  static const ItemCountDic& DummyItemDicAfterCraft();

  static const std::vector<ReceivedReward>& DummyBattleRewardList();
  static const std::vector<GachaEvent>& DummyGachaEventList();
  static ExplorationStatus GetDummyExplorationStatus();
  static const std::vector<ExplorationStatus>& DummyExplorationStatusListBefore();
  // Facility 1 at level 1 with one empty box.
  static const UserCraftData::FacilityMap& DummyCraftFacilityData();
};

}  // namespace Vantor
