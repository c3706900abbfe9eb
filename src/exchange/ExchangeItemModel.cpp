/*
 * Works out how often a reward can be exchanged, keeps the chosen count within that limit and
 * sends the exchange. InitInfo sets the limit that ChangeExchangeCount and SendExchangeApi check
 * against, so it comes first. A successful answer updates the player's items before the caller's
 * callback runs.
 */
#include "exchange/ExchangeItemModel.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "api/ApiRequestSchema.h"
#include "data/RequireRecord.h"
#include "data/ShopSettingData.h"
#include "exchange/ExchangeShopModel.h"
#include "framework/GlobalCanvas.h"
#include "framework/NavigationRoutes.h"
#include "network/ApiResponseSchema.h"
#include "player/UserData.h"
#include "text/LocalizedString.h"

namespace Vantor {

void ExchangeItemModel::InitInfo(int32_t exchangeItemId, std::optional<int32_t> remainCount,
                                 OnExchangeAction onExchange) {
  _onExchange = std::move(onExchange);
  ExchangeItemId = exchangeItemId;
  const auto* row = FindRecord<ExchangeShopItemListSettingData>(exchangeItemId);
  const auto required = row ? RequiredItemsOf(*row) : std::nullopt;
  // Stays 0 when the reward or its required items are not found, and then SendExchangeApi sends
  // nothing.
  int32_t max = 0;
  if (required) {
    const UserItemData& stock = UserData::Instance().ItemData;
    for (std::size_t i = 0; i < required->size(); ++i) {
      const ItemData& item = (*required)[i];
      // Whole exchanges that this item pays for: 25 held at 10 each give 2. The scarcest item
      // decides, so 2 and 5 give 2, and a remaining limit of 1 lowers that to 1.
      const int32_t per = stock.GetCount(item.ItemId) / item.Count;
      max = i == 0 ? per : std::min(max, per);
      if (remainCount) max = std::min(*remainCount, max);
    }
  }
  _maxExchangeCount = max;
}

void ExchangeItemModel::ChangeExchangeCount(ExchangeCountType countType) {
  const int32_t max = _maxExchangeCount;
  if (countType == ExchangeCountType::Reset) {
    // Goes back to 1, or to 0 when no exchange is possible.
    WillExchangeCount = max > 0 ? ExchangeCountMin : max;
  } else {
    // Max has no case of its own and keeps this starting value.
    int32_t target = max;
    switch (countType) {
      case ExchangeCountType::Plus1: target = WillExchangeCount + 1; break;
      case ExchangeCountType::Plus10: target = WillExchangeCount + 10; break;
      case ExchangeCountType::Minus1: target = WillExchangeCount - 1; break;
      case ExchangeCountType::Minus10: target = WillExchangeCount - 10; break;
      default: break;
    }
    // With a maximum of 7 and a count of 3, Plus10 reaches 13 and is cut to 7, while Minus10
    // reaches -7 and is raised to 1.
    WillExchangeCount = target <= 0 ? ExchangeCountMin : std::min(max, target);
  }
  if (OnChangeExchangeCount) OnChangeExchangeCount();
}

void ExchangeItemModel::SendExchangeApi() {
  if (_sending || WillExchangeCount < ExchangeCountMin || WillExchangeCount > _maxExchangeCount) return;
  _sending = true;
  const Network::ApiRequestSchema::ExchangeEventExchangeApi body{ExchangeItemId, WillExchangeCount};
  engine::Ref<ExchangeItemModel> self(this);
  // Id and callback are copied so that the result is still reported if the dialogue is gone when
  // the answer arrives.
  const int32_t exchangeItemId = ExchangeItemId;
  OnExchangeAction onExchange = _onExchange;
  SendApi(
      ApiType::ExchangeEventExchange, body,
      [self, exchangeItemId, onExchange](const ApiRequest& request) {
        // An answer that cannot be read changes nothing and leaves the exchange to be tried again.
        struct Unlock {
          std::function<void()> run;
          ~Unlock() {
            if (run) run();
          }
        } unlock{[self] {
          if (self) self->_sending = false;
        }};
        const auto answer = Route::ReadAnswer<Network::ApiResponseSchema::ExchangeEventExchangeApi>(request);
        // Once the answer is read the lock stays on, so this dialogue cannot send a second
        // exchange while it is closing.
        unlock.run = nullptr;
        UserData::Instance().ItemData.UpdateFromServer(answer.items);
        GlobalCanvas::OpenMessagePopup(LocalizedString::Get("exc_cm_title"), LocalizedString::Get("exc_cm_body"), "",
                                       std::nullopt, [self] {
                                         if (self && self->OnFinishExchange) self->OnFinishExchange();
                                       });
        if (onExchange) onExchange(exchangeItemId, answer.exchange_count);
      },
      [self] {
        if (self) self->_sending = false;
      });
}

}  // namespace Vantor
