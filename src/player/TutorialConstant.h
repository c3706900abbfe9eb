#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "data/CardParameterData.h"
#include "engine/json/OrderedMap.h"
#include "network/ApiResponseSchema.h"
#include "player/UserCraftData.h"
#include "records/DeckListingData.h"
#include "records/TutorialProgress.h"

namespace Vantor {

// The first-run tutorial's fixed ids and the offline records that stand in for server answers
// while it runs. Each record is built once, on first use; the cards, computed from the master
// data, once in each engine run.
struct TutorialConstant {
  using ItemCountDic = engine::OrderedMap<int32_t, int32_t>;
  using ReceivedReward = Network::ApiResponseSchema::Definition::ReceivedReward;
  using GachaEvent = Network::ApiResponseSchema::Definition::GachaEvent;
  using ExplorationStatus = Network::ApiResponseSchema::Definition::ExplorationStatus;
  using GachaResult = Network::ApiResponseSchema::Definition::GachaResult;
  using Deck = Network::ApiResponseSchema::Definition::Deck;

  // The opening scene after the name entry.
  static constexpr int32_t BeginScenarioId = 1;
  // The three story scenes after the first battle.
  static constexpr int32_t AfterFirstBattleScenarioId1 = 2;
  static constexpr int32_t AfterFirstBattleScenarioId2 = 3;
  static constexpr int32_t AfterFirstBattleScenarioId3 = 4;
  // The one gacha of the tutorial.
  static constexpr int32_t DummyGachaId = 99999;
  // The first battle's stage (the same number as the prologue's chapter, in another table).
  static constexpr int32_t DummyBattleStageId = 999999999;
  // The place whose required time times the tutorial's exploration.
  static constexpr int32_t DummyExplorationPoint = 1;
  // The gems the tutorial's craft skip shows; nothing is paid.
  static constexpr int32_t DummyCraftSkipRequiredGemCount = 40;
  // The recipe the craft steps bind.
  static constexpr int32_t GuidedCraftRecipeId = 30;
  // Where the guide's skip leads: below the first point to it, below the second to that one.
  static constexpr TutorialProgress TutorialSkipPoint1 = TutorialProgress::BeginFirstCraftTutorial;
  static constexpr TutorialProgress TutorialSkipPoint2 = TutorialProgress::ConfirmedExplorationReward;
  // Clearing this stage unlocks the battle-hint explanation.
  static constexpr int32_t ClearedStageIdForAdditionalBattleHint = 1000;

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
  // The dummy draw: card 252001, new to the player.
  static const std::vector<GachaResult>& DummyGachaResultList();
  // Deck 1 with the first two cards; then with the third card too; then with battle item 2201.
  static const std::vector<Deck>& DummyDeckListBeforeSelectMember();
  static const std::vector<Deck>& DummyDeckListAfterSelectMember();
  static const std::vector<Deck>& DummyDeckListAfterSelectItem();
  // The member picker's rows: the two cards in the deck elsewhere, the third addable.
  static const std::vector<DeckMemberListingCardData>& DummySelectableDeckmemberList();
  // What the tutorial's exploration brings back.
  static const std::vector<ReceivedReward>& DummyExplorationReceivedRewardList();
  static ExplorationStatus GetDummyExplorationStatus();
  static const std::vector<ExplorationStatus>& DummyExplorationStatusListBefore();
  // Facility 1 at level 1 with one empty box.
  static const UserCraftData::FacilityMap& DummyCraftFacilityData();
};

}  // namespace Vantor
