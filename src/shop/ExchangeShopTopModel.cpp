/*
 * Lists the exchange events that are open at the server's time and, when one is picked, asks the
 * server for its exchanges before opening the shop scene with them. The view picks by index into
 * AvailableList, so the order made in Init is also the meaning of that index.
 */
#include "shop/ExchangeShopTopModel.h"

#include <algorithm>
#include <tuple>

#include "api/ApiRequestSchema.h"
#include "data/MasterData.h"
#include "exchange/ExchangeShopModel.h"
#include "framework/NavigationRoutes.h"
#include "framework/SceneName.h"
#include "network/ApiResponseSchema.h"
#include "network/ServerTime.h"

namespace Vantor {

void ExchangeShopTopModel::Init() {
  const int64_t now = ServerTime::Instance().ServerUnixTime();
  // Pointers are sorted rather than whole settings; the cells built from them at the end hold
  // their own copies. An event counts as open at both its start and its end second, and a
  // finished_at of 0 means no end.
  std::vector<const ExchangeShopEventSettingData*> open;
  if (auto table = MasterData::Instance().ExchangeShopEvent())
    for (const ExchangeShopEventSettingData& event : table->Array())
      if (event.started_at <= now && (event.finished_at == 0 || event.finished_at >= now)) open.push_back(&event);
  std::stable_sort(open.begin(), open.end(), [](const auto* a, const auto* b) {
    // The id breaks ties: (1, 7) comes before (2, 3), and (1, 3) before (1, 7).
    return std::tuple(a->display_order, a->id) < std::tuple(b->display_order, b->id);
  });
  AvailableList.clear();
  for (const ExchangeShopEventSettingData* event : open) AvailableList.emplace_back(*event);
}

void ExchangeShopTopModel::OnSelectExchangeShop(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= AvailableList.size()) return;
  // The id is copied out, so the answer's handler doesn't depend on the list or the model.
  const int32_t eventId = AvailableList[static_cast<std::size_t>(index)].ExchangeShopEventId;
  const Network::ApiRequestSchema::ExchangeEventsApi body{eventId};
  SendApi(ApiType::ExchangeEvents, body, [eventId](const ApiRequest& request) {
    auto exchanges =
        Route::Items(Route::ReadAnswer<Network::ApiResponseSchema::ExchangeEventsApi>(request).available_exchanges);
    Route::AddChildScene(SceneName::ExchangeShop,
                         Route::Filling<ExchangeShopModel>([eventId, exchanges = std::move(exchanges)](
                                                               ExchangeShopModel& shop) { shop.InitInfo(eventId, exchanges); }));
  });
}

}  // namespace Vantor
