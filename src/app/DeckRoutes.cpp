/*
 * Carries the deck screen to the battle, the skip result and the event stage lists. A scene route
 * names its scene and usually adds a closure that puts the route's data into that scene's model.
 * The closures own what they captured, so the data need not outlive the caller.
 * InstallDeckSelectRoutes hands an object of this class to DeckSelectRoutes, through which the
 * deck screen reaches it.
 */
#include <memory>
#include <utility>

#include "app/Routes.h"
#include "battle/root/BattleModel.h"
#include "battle/root/BattleSkipAnimationModel.h"
#include "decks/DeckSelectRoutes.h"
#include "framework/NavigationRoutes.h"
#include "framework/SceneName.h"
#include "ranking/RankingEventStageSelectModel.h"
#include "stages/EventStageSelectModel.h"
#include "stages/ExchangeEventStageSelectModel.h"
#include "stages/StageConditionPopup.h"

namespace Vantor {
namespace {

using Route::AddChildScene;
using Route::Filling;
using Route::LoadSceneAlone;

class DeckRoutes : public DeckSelectRoutes {
 public:
  void LoadBattle(DeckBattleEntry entry) override {
    // The entry is moved into the closure, which keeps the card and item lists alive until the
    // battle's model has read them.
    LoadSceneAlone(SceneName::Battle, Filling<BattleModel>([entry = std::move(entry)](BattleModel& battle) {
                     battle.InitBattleInfo(entry.stageId, entry.eventData, entry.token, entry.deckId, entry.deckCardIdList,
                                           entry.deckItemIdList, entry.rankingEventData);
                   }));
  }
  void AddBattleSkipAnimation(DeckSkipResult result) override {
    AddChildScene(SceneName::BattleSkipAnimation,
                  Filling<BattleSkipAnimationModel>([result = std::move(result)](BattleSkipAnimationModel& skip) {
                    skip.InitInfo(result.consumedSkipTicketCount, result.beforeCardExpList, result.afterCardExpList,
                                  result.rewardItemList);
                  }));
  }
  void OpenStageConditionPopup(int32_t stageId, std::function<void()> onOk,
                               std::optional<std::vector<int32_t>> targetCardIdList) override {
    // The namespace must be spelled out: the bare name would find this method, which takes the
    // same arguments, and it would call itself without end.
    Vantor::OpenStageConditionPopup(stageId, std::move(onOk), std::move(targetCardIdList));
  }
  void LoadEventStageSelect(std::optional<BattleEventData> eventData) override {
    // Without event data the scene is loaded with no filler, so InitInfo is not called from here.
    // The return also keeps the dereference below away from an empty optional.
    if (!eventData) {
      LoadSceneAlone(SceneName::EventStageSelect);
      return;
    }
    LoadSceneAlone(SceneName::EventStageSelect,
                   Filling<EventStageSelectModel>([event = std::move(*eventData)](EventStageSelectModel& list) {
                     list.InitInfo(event);
                   }));
  }
  void LoadRankingEventStageSelect(std::optional<RankingEventData> rankingEventData) override {
    if (!rankingEventData) {
      LoadSceneAlone(SceneName::RankingEventStageSelect);
      return;
    }
    // Reached only with a value present; the closure takes it over and hands it to InitInfo when
    // it runs.
    LoadSceneAlone(SceneName::RankingEventStageSelect,
                   Filling<RankingEventStageSelectModel>(
                       [event = std::move(*rankingEventData)](RankingEventStageSelectModel& list) { list.InitInfo(event); }));
  }
  void LoadExchangeEventStageSelect(int32_t exchangeShopEventId) override {
    LoadSceneAlone(SceneName::ExchangeEventStageSelect,
                   Filling<ExchangeEventStageSelectModel>(
                       [exchangeShopEventId](ExchangeEventStageSelectModel& list) { list.InitInfo(exchangeShopEventId); }));
  }
};

}  // namespace

// Building is separate from installing, so a caller can get the routes without replacing the
// installed ones.
std::unique_ptr<DeckSelectRoutes> MakeDeckSelectRoutes() { return std::make_unique<DeckRoutes>(); }

void InstallDeckSelectRoutes() { DeckSelectRoutes::Install(MakeDeckSelectRoutes()); }

}  // namespace Vantor
