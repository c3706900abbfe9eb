/*
 * Keeps the result of one draw and decides where the player goes from it, back to the gacha top or
 * into a repeat of the same draw. InitGachaResult has to run first: while no result is stored,
 * retry and close do nothing.
 */
#include "gacha/GachaResultModel.h"

#include <algorithm>

#include "data/GachaSettingData.h"
#include "data/RequireRecord.h"
#include "data/SettingDataUtil.h"
#include "framework/GlobalCanvas.h"
#include "gacha/GachaConfirmPopups.h"
#include "gacha/GachaTopEventData.h"
#include "player/UserData.h"

namespace Vantor {

void GachaResultModel::InitGachaResult(const GachaResultData& gachaResultData) {
  // The const members rule out assignment, so emplace destroys any earlier result and constructs
  // the new one in place.
  _gachaResultData.emplace(gachaResultData);
  IsRetryButtonVisible =
      std::ranges::find(RetryableGachaTypeList, gachaResultData.DrawnGachaType) != RetryableGachaTypeList.end();
}

void GachaResultModel::ConfirmToRetryGacha() {
  if (!_gachaResultData || !IsRetryButtonVisible) return;
  const int32_t gachaId = _gachaResultData->GachaId;
  const GachaType type = _gachaResultData->DrawnGachaType;
  const int32_t cost = SettingDataUtil::GetCost(RequireRecord<GachaEventSettingData>(gachaId), type);
  const UserResourceData& gems = UserData::Instance().ResourceData;
  // With a cost of 300 and 120 gems the shortage is 180 and the shop opens; with 300 gems it is 0
  // and the popup follows.
  const int64_t shortage = int64_t{cost} - gems.TotalGem();
  if (shortage >= 1) {
    TransitionToIapShopWithConfirmation(static_cast<int32_t>(shortage));
    return;
  }
  engine::Ref<GachaResultModel> self(this);
  GlobalCanvas::AddPopupToForefrontInScene<GachaUseTotalGemConfirmPopup>(_totalGemConfirmPopupTemplate)
      .Init(ConsumedGemDataWithTotalGem(cost, gems.FreeGem(), gems.PaidGem()), [self, gachaId, type] {
        if (self) self->SendApiGachaDraw(gachaId, type);
      });
}

void GachaResultModel::CloseToGachaTop() {
  if (_gachaResultData) TransitionToGachaTopScene(_gachaResultData->GachaId);
}

}  // namespace Vantor
