/*
 * Keeps the list of banners and the index of the selected one, and starts whatever the player does
 * with that selection. Server events become a sorted list, and the view hears of changes through
 * callbacks that may be unbound. A draw passes from a gem or ticket check through a confirm popup
 * to the API, while rates and trades are fetched first and then handed to a child scene. Popups
 * and answers arrive later, so their callbacks hold a reference to the model and test it before
 * use. Until the tutorial is completed, a draw takes a local path with a fixed result.
 */
#include "gacha/GachaTopModel.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "api/ApiRequestSchema.h"
#include "data/RequireRecord.h"
#include "data/SettingDataUtil.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/GlobalCanvas.h"
#include "framework/NavigationRoutes.h"
#include "gacha/GachaAnimationModel.h"
#include "gacha/GachaConfirmPopups.h"
#include "gacha/GachaRateDetailModel.h"
#include "gacha/GachaResultData.h"
#include "gacha/GachaTradeShopModel.h"
#include "items/RewardPopup.h"
#include "network/ServerTime.h"
#include "player/TutorialConstant.h"
#include "player/UserData.h"
#include "text/LocalizedString.h"

namespace Vantor {
namespace {

bool TutorialCompleted() { return UserData::Instance().TutorialData.IsTutorialCompleted; }

}  // namespace

void GachaTopModel::UpdateListFromServerData(const std::vector<GachaEvent>& events) {
  // Read once, so that all banners of this list are judged against the same moment.
  const int64_t now = ServerTime::Instance().ServerUnixTime();
  const bool completed = TutorialCompleted();
  std::vector<GachaTopEventData> list;
  for (const GachaEvent& event : events) {
    // Skips when both sides agree: after the tutorial the dummy gacha is dropped, and before its
    // end everything except the dummy gacha is dropped.
    if (completed == (event.id == TutorialConstant::DummyGachaId)) continue;
    const GachaEventSettingData* setting = FindRecord<GachaEventSettingData>(event.id);
    if (!setting) continue;
    GachaTopEventData banner(event, *setting, now);
    if (banner.IsVisible()) list.push_back(std::move(banner));
  }
  std::ranges::stable_sort(list, {}, [](const GachaTopEventData& e) { return e.Setting.priority_order; });
  // The index is not adjusted to the new list. If it was 4 and only 3 banners remain,
  // SelectedGachaEvent returns null until another banner is selected. No callback is raised
  // either, so the caller has to refresh the view.
  _gachaEventList = std::move(list);
}

// Changes the index silently, unlike SelectGacha. InitSelectedBanner is what raises the update
// afterwards.
void GachaTopModel::SetSelectedGachaId(int32_t desiredGachaId) {
  auto it = std::ranges::find(_gachaEventList, desiredGachaId, &GachaTopEventData::GachaId);
  if (it != _gachaEventList.end()) _selectedBannerIndex = static_cast<int>(it - _gachaEventList.begin());
}

const GachaTopEventData* GachaTopModel::SelectedGachaEvent() const {
  if (_selectedBannerIndex < 0 || static_cast<std::size_t>(_selectedBannerIndex) >= _gachaEventList.size())
    return nullptr;
  return &_gachaEventList[static_cast<std::size_t>(_selectedBannerIndex)];
}

// The const_cast is sound because this object is not const here and the list holds non-const
// elements. It keeps the range check in one place.
GachaTopEventData* GachaTopModel::SelectedGachaEventMutable() {
  return const_cast<GachaTopEventData*>(std::as_const(*this).SelectedGachaEvent());
}

std::optional<int32_t> GachaTopModel::SelectedGachaId() const {
  const GachaTopEventData* selected = SelectedGachaEvent();
  return selected ? std::optional<int32_t>(selected->GachaId) : std::nullopt;
}

void GachaTopModel::SelectGacha(int cellIndex) {
  if (cellIndex < 0 || static_cast<std::size_t>(cellIndex) >= _gachaEventList.size()) return;
  _selectedBannerIndex = cellIndex;
  Raise(OnUpdateGachaDetail);
}

// Nothing is sent from here directly: each accepted kind only opens a popup, and its OK runs send.
// The tutorial check comes before the selection check, so the tutorial draw works without a
// selected banner.
void GachaTopModel::DrawGacha(GachaType gachaType) {
  if (!TutorialCompleted()) {
    GlobalCanvas::HideTutorialHighlight();
    DrawDummyGachaInTutorial();
    return;
  }
  const GachaTopEventData* selected = SelectedGachaEvent();
  if (!selected) return;
  engine::Ref<GachaTopModel> self(this);
  // The draw goes to the gacha selected when OK is pressed.
  auto send = [self, gachaType] {
    if (!self) return;
    if (auto id = self->SelectedGachaId()) self->SendApiGachaDraw(*id, gachaType);
  };
  const UserResourceData& gems = UserData::Instance().ResourceData;
  switch (gachaType) {
    case GachaType::NORMAL_SINGLE:
    case GachaType::NORMAL_CONSECUTIVE: {
      const int32_t cost = SettingDataUtil::GetCost(selected->Setting, gachaType);
      // Free and paid gems count together here. With a cost of 300, a total of 299 leads to the
      // shop and exactly 300 opens the popup.
      if (gems.TotalGem() < cost) {
        TransitionToIapShopWithConfirmation(std::nullopt);
        return;
      }
      GlobalCanvas::AddPopupToForefrontInScene<GachaUseTotalGemConfirmPopup>(_totalGemConfirmPopupTemplate)
          .Init(ConsumedGemDataWithTotalGem(cost, gems.FreeGem(), gems.PaidGem()), send);
      return;
    }
    case GachaType::PAID_SINGLE_ONCE_A_DAY:
    case GachaType::PAID_SINGLE_ONE_TIME:
    case GachaType::PAID_CONSECUTIVE_ONE_TIME: {
      const int32_t cost = SettingDataUtil::GetCost(selected->Setting, gachaType);
      // Only paid gems count for these kinds. With a cost of 100, a player with 5000 free and 50
      // paid gems is still led to the shop.
      if (gems.PaidGem() < cost) {
        TransitionToIapShopWithConfirmation(std::nullopt);
        return;
      }
      GlobalCanvas::AddPopupToForefrontInScene<GachaUsePaidGemConfirmPopup>(_paidGemConfirmPopupTemplate)
          .Init(cost, gems.PaidGem(), send);
      return;
    }
    case GachaType::TICKET:
      // The ticket button was decided when the list was built, so possession is asked again before
      // the popup opens.
      if (!UserData::Instance().HasAvailableGachaTicketByGachaId(selected->GachaId)) return;
      GlobalCanvas::OpenConfirmPopup(LocalizedString::Get("gt_confirm_title"),
                                     LocalizedString::Get("gt_confirm_body_ticket"),
                                     LocalizedString::Get("gt_confirm_notice_ticket"), std::nullopt, std::nullopt, {},
                                     send);
      return;
    case GachaType::FREE_CONSECUTIVE_ONE_TIME:
      GlobalCanvas::OpenConfirmPopup(LocalizedString::Get("gt_confirm_title"),
                                     LocalizedString::Get("gt_confirm_body_free"), "", std::nullopt, std::nullopt, {},
                                     send);
      return;
    // TUTORIAL ends up here too, because the tutorial draw never goes through this switch.
    default:
      throw std::runtime_error("Invalid GachaType");
  }
}

// Sends no draw request: the result comes from constants. The progress is advanced before the
// scene is loaded. The result is captured by copy because the local one is gone once this method
// returns.
void GachaTopModel::DrawDummyGachaInTutorial() {
  UserData::Instance().TutorialData.Progress = TutorialProgress::AfterGacha;
  const GachaResultData result(TutorialConstant::DummyGachaId, TutorialConstant::DummyGachaResultList(),
                               GachaType::TUTORIAL);
  Route::LoadSceneAlone(SceneName::GachaAnimation, Route::Filling<GachaAnimationModel>(
                                                       [result](GachaAnimationModel& m) { m.InitGachaResult(result); }));
}

void GachaTopModel::AddRateDetailScene() {
  const std::optional<int32_t> gachaId = SelectedGachaId();
  if (!gachaId) return;
  // The id is captured by value, so the detail scene gets the id these rates were requested for,
  // even if another banner is selected before the answer arrives.
  SendApi(ApiType::GachaRate, Network::ApiRequestSchema::GachaRateApi{*gachaId},
          [gachaId = *gachaId](const ApiRequest& request) {
            auto rates = Route::ReadAnswer<Network::ApiResponseSchema::GachaRateApi>(request);
            Route::AddChildScene(SceneName::GachaRateDetail,
                                 Route::Filling<GachaRateDetailModel>([gachaId, rates](GachaRateDetailModel& detail) {
                                   detail.InitList(gachaId, rates);
                                 }));
          });
}

void GachaTopModel::AddTradeScene() {
  const std::optional<int32_t> gachaId = SelectedGachaId();
  if (!gachaId) return;
  // This reference is used twice after the method has returned: when the shop scene is filled and
  // whenever the shop reports a new balance. Either does nothing once the model is gone.
  engine::Ref<GachaTopModel> self(this);
  SendApi(ApiType::GachaTrades, Network::ApiRequestSchema::GachaTradesApi{*gachaId},
          [self](const ApiRequest& request) {
            auto trades = Route::Items(Route::ReadAnswer<Network::ApiResponseSchema::GachaTradesApi>(request)
                                           .available_trades);
            Route::AddChildScene(
                SceneName::GachaTradeShop,
                Route::Filling<GachaTradeShopModel>([self, trades](GachaTradeShopModel& shop) {
                  const GachaTopEventData* selected = self ? self->SelectedGachaEvent() : nullptr;
                  if (!selected) return;
                  // The shop does not touch the banner itself. It reports the remaining points,
                  // and OnChangeGachaPoint stores them and refreshes the detail.
                  shop.InitInfo(selected->GachaId, selected->GachaPoint, trades, [self](int32_t points) {
                    if (self) self->OnChangeGachaPoint(points);
                  });
                }));
          });
}

void GachaTopModel::ShowPickupDetail() {
  const GachaTopEventData* selected = SelectedGachaEvent();
  if (!selected) return;
  const std::vector<int32_t>& cards = selected->Setting.displayed_pickup_card_id_list;
  // A single pickup card opens its detail directly. Any other number goes to the popup, where
  // clicking an icon opens the same detail for that card.
  if (cards.size() == 1) {
    ShowCardDetailWithMaxParameter(cards.front());
    return;
  }
  std::vector<ItemIconUiData> icons;
  for (int32_t cardId : cards)
    icons.emplace_back(ItemType::CharacterCard, cardId, std::nullopt, RewardOriginType::NONE, false, false,
                       std::nullopt);
  engine::Ref<GachaTopModel> self(this);
  GlobalCanvas::AddPopupToForefrontInScene<RewardPopup>(_pickupPopupTemplate)
      .Init(LocalizedString::Get("gt_pickup_detail_title"), LocalizedString::Get("gt_pickup_detail_body"),
            std::move(icons), [self](const ItemIconUiData& icon) {
              if (self) self->ShowCardDetailWithMaxParameter(icon.Id());
            });
}

// The balance is written into the stored banner, so it is still there after selecting another
// banner and coming back. The next UpdateListFromServerData replaces it with the server's value.
void GachaTopModel::OnChangeGachaPoint(int32_t remainGachaPoint) {
  GachaTopEventData* selected = SelectedGachaEventMutable();
  if (!selected) return;
  selected->GachaPoint = remainGachaPoint;
  Raise(OnUpdateGachaDetail);
}

void GachaTopModel::InitSelectedBanner() { Raise(OnUpdateGachaDetail); }

void GachaTopModel::OnBeforeUnloadChildScene(bool isTopScene) {
  Model::OnBeforeUnloadChildScene(isTopScene);
  // The presenter binds this to the gem display, which is how gems spent or bought in a child
  // scene show up on return.
  Raise(OnReturnToScene);
}

void GachaTopModel::OnAfterUnloadChildScene(bool isTopScene) {
  Model::OnAfterUnloadChildScene(isTopScene);
  tutorialStep_.RunAfterChildClosed(isTopScene);
}

void GachaTopModel::Init() {
  // Set before RunTutorialAtStart is called by the presenter, so that the step can reach the draw
  // button. Rows for other controls are ignored here.
  tutorialStep_.BindControl = [this](const TutorialRoadRow& row) {
    if (row.control == TutorialControl::GachaDrawButton) Raise(BindGachaButtonInTutorial);
  };
  GlobalCanvas::ShowAdditionalTutorialIfNeeded(AdditionalTutorial::Type::Gacha);
}

void GachaTopModel::RunTutorialAtStart() { tutorialStep_.RunAtStart(); }

}  // namespace Vantor
