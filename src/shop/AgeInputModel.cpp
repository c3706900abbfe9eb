/*
 * Sends the birth year and month, passes the purchase list of the answer to OnFinishSendAge, and
 * does the scene change once the view reports its close animation finished: unloading on cancel,
 * replacing with the shop after a send.
 */
#include "shop/AgeInputModel.h"

#include "api/ApiRequestSchema.h"
#include "framework/NavigationRoutes.h"
#include "framework/SceneLoader.h"
#include "framework/SceneName.h"
#include "shop/IapShopModel.h"

namespace Vantor {

void AgeInputModel::SendAgeApi(int32_t birthYear, int32_t birthMonth) {
  Network::ApiRequestSchema::ProfileBirthMonthApi request;
  request.birth_year = birthYear;
  request.birth_month = birthMonth;
  // The answer comes later, when the model may be gone, so the callback tests this Ref before
  // using it.
  engine::Ref<AgeInputModel> self(this);
  SendApi(ApiType::ProfileBirthMonth, request, [self](const ApiRequest& answer) {
    auto list = Route::Items(Route::ReadAnswer<Network::ApiResponseSchema::ProfileBirthMonthApi>(answer).available_purchases);
    if (self && self->OnFinishSendAge) self->OnFinishSendAge(list);
  });
}

void AgeInputModel::OnFinishCloseAnimationOnUnload() { SceneLoader::Instance().UnloadTopScene(); }

void AgeInputModel::OnFinishCloseAnimationOnTransition(const std::vector<Purchase>& list) {
  SceneLoader::Instance().ReplaceTopScene(
      SceneName::IapShop, Route::Filling<IapShopModel>([list](IapShopModel& shop) { shop.InitAvailableProductList(list); }));
}

}  // namespace Vantor
