#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/BattleEventData.h"
#include "data/CardParameterData.h"
#include "network/ApiResponseSchema.h"
#include "records/RankingEventData.h"

namespace Vantor {

// What the deck screen hands the battle scene, loaded alone.
struct DeckBattleEntry {
  int32_t stageId = 0;
  std::optional<BattleEventData> eventData;
  std::string token;
  int32_t deckId = 0;
  std::vector<std::optional<int32_t>> deckCardIdList;
  std::vector<std::optional<int32_t>> deckItemIdList;
  std::optional<RankingEventData> rankingEventData;
};

// What the skip's result scene shows, added over the deck screen.
struct DeckSkipResult {
  int32_t consumedSkipTicketCount = 0;
  std::vector<std::optional<CardExpData>> beforeCardExpList;
  std::vector<std::optional<CardExpData>> afterCardExpList;
  std::vector<Network::ApiResponseSchema::Definition::ReceivedReward> rewardItemList;
};

// The scenes and popups the deck screen opens that sit above it (the battle, the stage lists,
// the stage-condition popup); the program provides them at start-up (InstallGameHooks).
class DeckSelectRoutes {
 public:
  virtual ~DeckSelectRoutes() = default;

  virtual void LoadBattle(DeckBattleEntry entry) = 0;
  virtual void AddBattleSkipAnimation(DeckSkipResult result) = 0;
  // onOk none: information only. The cards are the deck's members, none when it has none.
  virtual void OpenStageConditionPopup(int32_t stageId, std::function<void()> onOk,
                                       std::optional<std::vector<int32_t>> targetCardIdList) = 0;
  virtual void LoadEventStageSelect(std::optional<BattleEventData> eventData) = 0;
  virtual void LoadRankingEventStageSelect(std::optional<RankingEventData> rankingEventData) = 0;
  virtual void LoadExchangeEventStageSelect(int32_t exchangeShopEventId) = 0;

  static void Install(std::unique_ptr<DeckSelectRoutes> routes);
  static bool Installed();
  // std::logic_error while none is installed.
  static DeckSelectRoutes& Current();
};

}  // namespace Vantor
