/*
 * Recovers the player's stamina for gems or for one stamina item. Both routes first check the
 * limit, then whether the player can pay, and only then send a request. The answer's values go
 * into UserData before the message opens and OnFinishedStaminaRecover is raised. The gem route
 * asks for confirmation between the checks and the request, while the item route sends at once.
 */
#include "stages/StaminaRecoverModel.h"

#include <optional>

#include "data/MasterData.h"
#include "framework/NavigationRoutes.h"
#include "network/ApiResponseSchema.h"
#include "player/UserData.h"
#include "text/LocalizedString.h"
#include "util/Constant.h"

namespace Vantor {
namespace {

namespace Res = Network::ApiResponseSchema;

// Throws when the settings are absent instead of falling back to zeros, so the checks below do not
// run on made-up amounts.
const GeneralSettingData& General() {
  auto general = MasterData::Instance().General();
  if (!general) throw std::runtime_error("the master data has no general settings");
  return *general;
}

void ShowLimitMessage() {
  GlobalCanvas::OpenMessagePopup(LocalizedString::Get("sr_limit_title"), LocalizedString::Get("sr_limit_body"), "");
}

void ShowCompleteMessage() {
  GlobalCanvas::OpenMessagePopup(LocalizedString::Get("sr_complete_title"), LocalizedString::Get("sr_complete_body"),
                                 "");
}

void Raise(const engine::Ref<StaminaRecoverModel>& model) {
  if (model && model->OnFinishedStaminaRecover) model->OnFinishedStaminaRecover();
}

}  // namespace

// The sum is made in 64 bits so that two large int32_t values cannot overflow. Landing exactly on
// the limit is allowed: if it were 100, 90 + 10 would pass and 90 + 11 would not.
bool StaminaRecoverModel::ExceedsLimit(int32_t recoveredStamina) {
  return int64_t{UserData::Instance().StaminaData.CurrentStamina()} + recoveredStamina > Constant::Stamina::Limit;
}

void StaminaRecoverModel::OnClickRecoverWithGemButton() {
  const GeneralSettingData& general = General();
  const int32_t gems = general.required_gem_for_stamina_recovery;
  const int32_t stamina = general.recovered_stamina_count_with_gem;
  if (ExceedsLimit(stamina)) {
    ShowLimitMessage();
    return;
  }
  // Owning exactly the price is enough. With less, the player is led to the shop and nothing is
  // sent.
  if (UserData::Instance().ResourceData.TotalGem() < gems) {
    TransitionToIapShopWithConfirmation(std::nullopt);
    return;
  }
  std::string body = LocalizedString::ReplaceWithKey("sr_gem_confirm_body", "gem", gems);
  body = LocalizedString::Replace(body, "stamina", stamina);
  engine::Ref<StaminaRecoverModel> self(this);
  GlobalCanvas::OpenConfirmPopup(LocalizedString::Get("sr_title"), body, "", std::nullopt, std::nullopt, {},
                                 [self] {
                                   if (self) self->SendApiRecoverWithGem();
                                 });
}

void StaminaRecoverModel::SendApiRecoverWithGem() {
  engine::Ref<StaminaRecoverModel> self(this);
  SendApi(ApiType::StaminaRecoverWithGem, [self](const ApiRequest& request) {
    const auto answer = Route::ReadAnswer<Res::StaminaRecoverWithGemApi>(request);
    UserData& user = UserData::Instance();
    // An answer without vc leaves the gem balance as it is.
    if (answer.vc) user.ResourceData.UpdateGemFromServer(*answer.vc);
    GlobalCanvas::UpdatePlayerGemCount();
    user.StaminaData.UpdateFromServer(answer.stamina_recovered_at, answer.current_stamina);
    ShowCompleteMessage();
    // Raised last, when UserData already holds the values the view will read.
    Raise(self);
  });
}

void StaminaRecoverModel::SendApiRecoverWithItem() {
  if (ExceedsLimit(General().recovered_stamina_count_with_item)) {
    ShowLimitMessage();
    return;
  }
  if (UserData::Instance().StaminaItemCount <= 0) {
    GlobalCanvas::OpenMessagePopup(LocalizedString::Get("co_item_insufficient_title"),
                                   LocalizedString::Get("co_item_insufficient_body"), "");
    return;
  }
  engine::Ref<StaminaRecoverModel> self(this);
  SendApi(ApiType::StaminaRecoverWithItem, [self](const ApiRequest& request) {
    const auto answer = Route::ReadAnswer<Res::StaminaRecoverWithItemApi>(request);
    UserData& user = UserData::Instance();
    // The count is the server's own rather than a local subtraction of one.
    user.StaminaItemCount = answer.stamina_item_count;
    user.StaminaData.UpdateFromServer(answer.stamina_recovered_at, answer.current_stamina);
    ShowCompleteMessage();
    Raise(self);
  });
}

}  // namespace Vantor
