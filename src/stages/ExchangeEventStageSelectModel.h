#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Scene.h"
#include "framework/Model.h"
#include "records/RankingEventData.h"
#include "stages/StageSelectCellData.h"

namespace Vantor {

// The stage list of the exchange event running with battles ("ExchangeEventStageSelect"), with
// its exchange currency, bonus cards and shop.
class ExchangeEventStageSelectModel : public Model {
 public:
  // Before Init: the event; its reachable stages are listed, newest first.
  void InitInfo(int32_t exchangeShopEventId);
  void Init() override;
  void OnBeforeUnloadChildScene(bool isTopScene) override;
  void SelectStage(int index);
  void SendDeckListApi(int32_t stageId);
  void TransitionToBattleTop();
  void TransitionToBonusCard();
  void TransitionToExchangeShop();

  int32_t ExchangeShopEventId() const { return _exchangeShopEventId; }
  const std::vector<StageSelectCellBaseData>& StageDataList() const { return _stageDataList; }

  // Raised whenever a child scene over the list is about to close (the currency refreshes).
  std::function<void()> OnReturnToScene;

 private:
  int32_t _exchangeShopEventId = 0;
  std::vector<StageSelectCellBaseData> _stageDataList;
};

void BuildExchangeEventStageSelectScene(engine::Scene& scene);

// The stages of an event list: of that type and event, reachable, by id descending.
std::vector<StageSelectCellBaseData> EventStageRows(StageType stageType, int32_t eventId);

// Opens the deck screen for the stage with the decks the server sends.
void SendDeckListApiForStage(Model& model, int32_t stageId, std::optional<RankingEventData> rankingEventData);

}  // namespace Vantor
