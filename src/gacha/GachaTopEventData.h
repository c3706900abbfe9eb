#pragma once

#include <cstdint>
#include <map>

#include "data/GachaSettingData.h"
#include "network/ApiResponseSchema.h"
#include "records/GachaType.h"

namespace Vantor {

// One banner of the gacha top. Its flags, its period's base time and which draw buttons exist
// are fixed when the list is built; only the points change (the trade shop reports them).
class GachaTopEventData {
 public:
  using GachaEvent = Network::ApiResponseSchema::Definition::GachaEvent;

  GachaTopEventData(const GachaEvent& event, const GachaEventSettingData& setting, int64_t baseTimeForPeriod);

  int32_t GachaId;
  GachaEventSettingData Setting;
  bool IsAlreadyDrawnPaidSingleOnceADay;
  // One flag for both one-time paid draws.
  bool IsAlreadyDrawnPaidOneTime;
  bool IsAlreadyDrawnFreeConsecutive;
  int64_t BaseTimeForPeriod;
  std::map<GachaType, bool> GachaTypeVisibilityDic;
  int32_t GachaPoint;

  bool IsVisible() const;
  bool IsShown(GachaType gachaType) const;
  bool IsIndefinitePeriod() const { return Setting.finished_at == 0; }
  // Both ends inclusive, at the base time.
  bool IsWithinExpirationPeriod() const;
  bool IsTradeShopAvailable() const { return Setting.with_trade_shop != 0; }
};

// How a total-gem cost splits: free gems go first.
struct ConsumedGemDataWithTotalGem {
  ConsumedGemDataWithTotalGem(int32_t requiredTotalGem, int32_t beforeFreeGem, int32_t beforePaidGem);

  int32_t RequiredTotalGem;
  int32_t BeforeFreeGem;
  int32_t BeforePaidGem;
  int32_t AfterFreeGem;
  int32_t AfterPaidGem;
};

}  // namespace Vantor
