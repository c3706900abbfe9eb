/*
 * Turns one gacha event from the server and its master record into a banner whose draw buttons are
 * decided once, in the constructor. The later queries read only those stored results and the base
 * time, so a banner does not notice a ticket spent or a period ending until the list is built
 * again. The gem split at the end is separate arithmetic for the confirm popup.
 */
#include "gacha/GachaTopEventData.h"

#include <algorithm>

#include "data/SettingDataUtil.h"
#include "player/UserData.h"

namespace Vantor {

GachaTopEventData::GachaTopEventData(const GachaEvent& event, const GachaEventSettingData& setting,
                                     int64_t baseTimeForPeriod)
    : GachaId(event.id),
      Setting(setting),
      IsAlreadyDrawnPaidSingleOnceADay(event.paid_single_once_a_day_drawn.value_or(false)),
      IsAlreadyDrawnPaidOneTime(event.paid_single_one_time_drawn.value_or(false) ||
                                event.paid_consecutive_one_time_drawn.value_or(false)),
      IsAlreadyDrawnFreeConsecutive(event.free_consecutive_drawn.value_or(false)),
      BaseTimeForPeriod(baseTimeForPeriod),
      GachaPoint(event.gacha_point) {
  // A held ticket swaps the normal single draw for the ticket draw, so the two are never shown
  // together. The paid and normal kinds also need a nonzero cost.
  const bool holdsTicket = UserData::Instance().HasAvailableGachaTicketByGachaId(GachaId);
  auto costed = [&](GachaType type) { return SettingDataUtil::GetCost(Setting, type) != 0; };
  GachaTypeVisibilityDic = {
      {GachaType::NORMAL_SINGLE, !holdsTicket && costed(GachaType::NORMAL_SINGLE)},
      {GachaType::NORMAL_CONSECUTIVE, costed(GachaType::NORMAL_CONSECUTIVE)},
      {GachaType::PAID_SINGLE_ONCE_A_DAY, costed(GachaType::PAID_SINGLE_ONCE_A_DAY)},
      {GachaType::PAID_SINGLE_ONE_TIME, costed(GachaType::PAID_SINGLE_ONE_TIME) && !IsAlreadyDrawnPaidOneTime},
      {GachaType::PAID_CONSECUTIVE_ONE_TIME,
       costed(GachaType::PAID_CONSECUTIVE_ONE_TIME) && !IsAlreadyDrawnPaidOneTime},
      {GachaType::TICKET, holdsTicket},
      {GachaType::FREE_CONSECUTIVE_ONE_TIME, Setting.is_free_consecutive == 1 && !IsAlreadyDrawnFreeConsecutive},
  };
}

bool GachaTopEventData::IsVisible() const {
  return std::ranges::any_of(GachaTypeVisibilityDic, [](const auto& entry) { return entry.second; });
}

bool GachaTopEventData::IsShown(GachaType gachaType) const {
  // A kind without an entry, such as TUTORIAL, counts as not shown.
  auto it = GachaTypeVisibilityDic.find(gachaType);
  return it != GachaTypeVisibilityDic.end() && it->second;
}

bool GachaTopEventData::IsWithinExpirationPeriod() const {
  return BaseTimeForPeriod >= Setting.started_at && (IsIndefinitePeriod() || BaseTimeForPeriod <= Setting.finished_at);
}

// AfterPaidGem reads AfterFreeGem, so that field must stay declared before it. Cost 300 with 120
// free and 500 paid leaves 0 free and 500 - (300 - 120) = 320 paid. Cost 100 leaves 20 free and
// all 500 paid. The caller checks the total first, as a shortage would make the paid result
// negative.
ConsumedGemDataWithTotalGem::ConsumedGemDataWithTotalGem(int32_t requiredTotalGem, int32_t beforeFreeGem,
                                                         int32_t beforePaidGem)
    : RequiredTotalGem(requiredTotalGem),
      BeforeFreeGem(beforeFreeGem),
      BeforePaidGem(beforePaidGem),
      AfterFreeGem(std::max(0, beforeFreeGem - requiredTotalGem)),
      AfterPaidGem(beforePaidGem - (requiredTotalGem - (beforeFreeGem - AfterFreeGem))) {}

}  // namespace Vantor
