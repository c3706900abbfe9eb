#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "battle/core/BattleCardModel.h"
#include "data/CardParameterData.h"
#include "engine/core/Scene.h"
#include "framework/Model.h"
#include "network/ApiResponseSchema.h"
#include "records/ItemIconUiData.h"

namespace Vantor {

// One deck card's growth through the skipped runs.
using BattleSkipCharaExpData = BattleWinCharaStatus;

struct BattleSkipRewardData {
  // One entry per deck slot, in slot order; none for an empty slot.
  std::vector<std::optional<BattleSkipCharaExpData>> DeckMemberExpDataList;
  std::vector<ItemIconUiData> RewardItemList;
};

// The outcome of a stage skipped with tickets, shown over the deck screen. It sends nothing and
// changes nothing: the deck screen applied the skip's answer before opening it.
class BattleSkipAnimationModel : public Model {
 public:
  using ReceivedReward = Network::ApiResponseSchema::Definition::ReceivedReward;

  int32_t ConsumedSkipTicketCount = 0;
  BattleSkipRewardData RewardData;

  // Set by the opener before Init: the tickets used, the deck's experience before and after the
  // skip (an after list lacking a card of the before list throws) and the rewards received.
  void InitInfo(int32_t consumedSkipTicketCount, const std::vector<std::optional<CardExpData>>& beforeCardExpList,
                const std::vector<std::optional<CardExpData>>& afterCardExpList,
                const std::vector<ReceivedReward>& receivedRewards);
  void Init() override {}

  // One icon per origin, item type and id, in order of first appearance, with the counts summed.
  static std::vector<ItemIconUiData> GroupRewards(const std::vector<ReceivedReward>& receivedRewards);
};

}  // namespace Vantor
