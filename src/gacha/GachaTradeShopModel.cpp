/*
 * Holds the trades of one gacha and carries a trade from tap to result. InitInfo fills the rows;
 * ShowTradeConfirmPopup asks the player, its OK handler calls SendTradeApi, and the server's
 * answer goes to ApplyTrade, which updates the cards, the rows and the points before it calls the
 * listeners. A row is known by its index in TradeItemList along this path, so the list must keep
 * its order until the answer arrives.
 */
#include "gacha/GachaTradeShopModel.h"

#include <string>

#include "api/ApiRequestSchema.h"
#include "data/GachaSettingData.h"
#include "data/RequireRecord.h"
#include "framework/GlobalCanvas.h"
#include "framework/NavigationRoutes.h"
#include "items/ItemPopup.h"
#include "player/UserData.h"
#include "records/ItemIconUiData.h"
#include "text/LocalizedString.h"

namespace Vantor {
namespace {

ItemIconUiData CardIcon(int32_t cardId) {
  return ItemIconUiData(ItemType::CharacterCard, cardId, std::nullopt, RewardOriginType::NONE, false, false,
                        std::nullopt);
}

}  // namespace

// A limit of 0 means unlimited and leaves RemainCount empty. Otherwise it is what is left: limit 5
// with 2 traded gives 3.
void GachaTradeShopCellData::UpdateTradedCount(int32_t tradedCount) {
  const auto& trade = RequireRecord<GachaTradeSettingData>(TradeSettingId);
  if (trade.limit == 0) RemainCount.reset();
  else RemainCount = trade.limit - tradedCount;
}

// Reads RemainCount, so UpdateTradedCount must have run first. A used-up limit rules the row out
// whatever the points; otherwise exactly the required points are enough, e.g. 200 points for a
// cost of 200.
void GachaTradeShopCellData::SetIsAvailable(int32_t remainGachaPoint) {
  if (RemainCount && *RemainCount <= 0) {
    IsAvailable = false;
    return;
  }
  IsAvailable = remainGachaPoint >= RequireRecord<GachaTradeSettingData>(TradeSettingId).required_gacha_point;
}

void GachaTradeShopModel::InitInfo(int32_t gachaId, int32_t remainGachaPoint,
                                   const std::vector<GachaTrade>& availableTradeList,
                                   PointCallback onChangeGachaPoint) {
  GachaId = gachaId;
  RemainGachaPoint = remainGachaPoint;
  _onChangeGachaPoint = std::move(onChangeGachaPoint);
  TradeItemList.clear();
  for (const GachaTrade& trade : availableTradeList) {
    GachaTradeShopCellData row{.TradeSettingId = trade.id, .RemainCount = std::nullopt, .IsAvailable = false};
    row.UpdateTradedCount(trade.traded_count);
    TradeItemList.push_back(row);
  }
  // Rows start unavailable; this pass sets the real state from the counts filled above.
  for (GachaTradeShopCellData& row : TradeItemList) row.SetIsAvailable(RemainGachaPoint);
}

void GachaTradeShopModel::ChangeCategory(GachaTradeShopTabCategory category) {
  // Tapping the open tab again stops here, so the listener runs on real changes only.
  if (category == CurrentTabCategory) return;
  CurrentTabCategory = category;
  if (OnChangeCategory) OnChangeCategory(category);
}

void GachaTradeShopModel::ShowTradeConfirmPopup(int index) {
  const GachaTradeShopCellData& row = TradeItemList.at(static_cast<std::size_t>(index));
  const auto& trade = RequireRecord<GachaTradeSettingData>(row.TradeSettingId);
  // The popup's handler outlives this call, so it captures a Ref and the index instead of the row
  // reference, which dies with this scope.
  engine::Ref<GachaTradeShopModel> self(this);
  ItemPopup& popup = GlobalCanvas::OpenItemPopup(
      CardIcon(trade.card_id), PopupType::OkAndCancel, LocalizedString::Get("gtr_title"),
      LocalizedString::ReplaceWithKey("gtr_confirm_body", "required", trade.required_gacha_point), [self, index] {
        if (self) self->SendTradeApi(index);
      });
  popup.SetOkButtonText(LocalizedString::Get("gtr_btn"));
}

void GachaTradeShopModel::SendTradeApi(int index) {
  const GachaTradeShopCellData& row = TradeItemList.at(static_cast<std::size_t>(index));
  const Network::ApiRequestSchema::GachaTradeApi request{row.TradeSettingId};
  engine::Ref<GachaTradeShopModel> self(this);
  SendApi(ApiType::GachaTrade, request, [self, index](const ApiRequest& answer) {
    auto trade = Route::ReadAnswer<Network::ApiResponseSchema::GachaTradeApi>(answer);
    if (self) self->ApplyTrade(index, trade);
  });
}

void GachaTradeShopModel::ApplyTrade(int index, const Network::ApiResponseSchema::GachaTradeApi& answer) {
  auto& cards = UserData::Instance().CharacterCardData;
  cards.UpdatePossessedCardListFromServer(answer.character_card_statuses);
  cards.UpdateDuplicatedCardListFromServer(answer.duplicated_cards);
  GachaTradeShopCellData& row = TradeItemList.at(static_cast<std::size_t>(index));
  row.UpdateTradedCount(answer.traded_count);
  RemainGachaPoint = answer.gacha_point;
  // Points are shared, so one trade can shut other rows: with 250 points, a trade costing 200
  // leaves 50, and a row costing 100 turns unavailable.
  for (GachaTradeShopCellData& each : TradeItemList) each.SetIsAvailable(RemainGachaPoint);
  if (OnFinishTrade) OnFinishTrade();
  if (_onChangeGachaPoint) _onChangeGachaPoint(RemainGachaPoint);
  const int32_t cardId = RequireRecord<GachaTradeSettingData>(row.TradeSettingId).card_id;
  GlobalCanvas::OpenItemPopup(CardIcon(cardId), PopupType::CloseOnly, LocalizedString::Get("gtr_title"),
                              LocalizedString::Get("gtr_complete_body"), {});
}

}  // namespace Vantor
