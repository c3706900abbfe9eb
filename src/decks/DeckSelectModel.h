#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "data/BattleEventData.h"
#include "engine/core/Scene.h"
#include "framework/Model.h"
#include "network/ApiResponseSchema.h"
#include "records/RankingEventData.h"

namespace Vantor {

// The deck screen ("DeckSelect"); its own content comes with the deck screens. The stage lists
// open it for a stage with the decks the server sent.
class DeckSelectModel : public Model {
 public:
  using Deck = Network::ApiResponseSchema::Definition::Deck;

  // Before Init: the stage (none from the character list), the battle event whose list opened
  // the screen, the decks and the ranking event whose list opened it.
  void InitInfo(std::optional<int32_t> stageId, std::optional<BattleEventData> eventData, std::vector<Deck> remoteDeckInfo,
                std::optional<RankingEventData> rankingEventData) {
    StageId = stageId;
    EventData = std::move(eventData);
    RemoteDeckInfo = std::move(remoteDeckInfo);
    RankingEvent = std::move(rankingEventData);
  }
  void Init() override {}

  std::optional<int32_t> StageId;
  std::optional<BattleEventData> EventData;
  std::vector<Deck> RemoteDeckInfo;
  std::optional<RankingEventData> RankingEvent;
};

void BuildDeckSelectScene(engine::Scene& scene);

}  // namespace Vantor
