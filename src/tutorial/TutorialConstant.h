#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "cards/CardParameterData.h"
#include "craft/UserCraftData.h"
#include "engine/json/OrderedMap.h"
#include "network/ApiResponseSchema.h"

namespace Vantor {

// The first-run tutorial's fixed ids and the offline records that stand in for server answers
// while it runs. Each record is built once, on first use; the cards, computed from the master
// data, once in each engine run.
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

  // Cards 11001, 21001 and 252001 at experience 0 and every level 1.
  static const std::vector<CardParameterData>& DummyCardList();
  static const CardParameterData& DummyCardParameter1() { return DummyCardList()[0]; }
  static const CardParameterData& DummyCardParameter2() { return DummyCardList()[1]; }
  static const CardParameterData& DummyCardParameter3() { return DummyCardList()[2]; }
  // The first battle's experience before and after: the three cards, then three empty slots.
  static const std::vector<std::optional<CardExpData>>& DummyBattleExp();
  static const std::vector<ReceivedReward>& DummyBattleRewardList();
  static const std::vector<GachaEvent>& DummyGachaEventList();
  static ExplorationStatus GetDummyExplorationStatus();
  static const std::vector<ExplorationStatus>& DummyExplorationStatusListBefore();
  // Facility 1 at level 1 with one empty box.
  static const UserCraftData::FacilityMap& DummyCraftFacilityData();
};

}  // namespace Vantor
