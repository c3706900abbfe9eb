// The shared navigation of every screen model. The routes that open a feature's scene are the
// program's (NavigationRoutes); the rest need nothing above the frame.

#include <optional>
#include <string>
#include <utility>

#include "data/CardParameterData.h"
#include "engine/services/Attribution.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/GlobalCanvas.h"
#include "framework/Model.h"
#include "framework/NavigationRoutes.h"
#include "framework/SceneName.h"
#include "framework/SceneTransitions.h"
#include "network/ApiResponseSchema.h"
#include "platform/Platform.h"
#include "player/UserData.h"
#include "text/LocalizedString.h"

namespace Vantor {

namespace {

namespace Res = Network::ApiResponseSchema;

// A free function that captures nothing, so its callbacks work even after the screen that started
// it has closed. The fail callback calls it again, which sends a new request after each confirmed
// failure; a failure that leads to the title screen does not reach that callback, and the
// repetition ends there.
void FinishTutorialRoute() {
  Model::SendApiInternal(
      ApiType::TutorialComplete, nullptr,
      [](const ApiRequest& request) {
        auto answer = Route::ReadAnswer<Res::TutorialCompleteApi>(request);
        // The local tutorial state takes the server's answer before the change to Home is asked
        // for, so code that runs after the change finds the new state.
        UserData::Instance().TutorialData.UpdateFromServer(answer.tutorial_completed);
        engine::services::Attribution::Current().SendEvent("af_tutorial_completion", {});
        // The server has ended the tutorial: the way home must not be lost to a busy loader.
        TransitionSceneWhenIdle(SceneName::Home, {});
      },
      [](const std::optional<Model::ApiError>&) { FinishTutorialRoute(); })
      .Forget();
}

}  // namespace

void Model::ShowItemDetail(ItemType itemType, int32_t itemId) { ShowItemDetail(itemType, itemId, false); }

void Model::ShowItemDetail(ItemType itemType, int32_t itemId, bool withMaxParameterWhenCard) {
  // The routes object is fetched at each call, not kept, so the one current at that moment does
  // the work.
  NavigationRoutes::Current().ShowItemDetail(itemType, itemId, withMaxParameterWhenCard);
}

void Model::ShowCardDetailWithInitialParameter(int32_t cardId) {
  AddCardDetailScene(CardParameterData::CreateWithInitialParameter(cardId), false);
}

// Pairs the maximum parameters with the notice flag, while the variant with initial parameters
// passes false.
void Model::ShowCardDetailWithMaxParameter(int32_t cardId) {
  AddCardDetailScene(CardParameterData::CreateWithMaxParameter(cardId), true);
}

void Model::AddCardDetailScene(const CardParameterData& parameter, bool withMaxNotice) {
  NavigationRoutes::Current().AddCardDetailScene(parameter, withMaxNotice);
}

// Storage is added from the popup's confirm action, so nothing changes until the player agrees,
// and no action is passed for a refusal. The action captures no model and does not depend on this
// one still existing.
void Model::TransitionToStorageWithConfirmation() {
  GlobalCanvas::OpenConfirmPopup(LocalizedString::Get("co_storage_over_title"),
                                 LocalizedString::Get("co_storage_over_body"), "",
                                 LocalizedString::Get("co_storage_ok"), std::nullopt, {},
                                 [] { Route::AddChildScene(SceneName::Storage); });
}

void Model::TransitionToIapShopWithConfirmation(std::optional<int32_t> insufficientGemCount) {
  // The test is whether a count was given, not its value: 30 puts "30" into the text with a count,
  // 0 still uses that text, and only none selects the text without one.
  const std::string body =
      insufficientGemCount
          ? LocalizedString::ReplaceWithKey("co_gem_insufficient_body_with_count", "count", *insufficientGemCount)
          : LocalizedString::Get("co_gem_insufficient_body");
  // Goes to the routes directly instead of through this model's own method, which would need the
  // model to be alive when the player confirms.
  GlobalCanvas::OpenConfirmPopup(LocalizedString::Get("co_gem_insufficient_title"), body, "",
                                 LocalizedString::Get("co_gem_insufficient_btn_ok"), std::nullopt, {},
                                 [] { NavigationRoutes::Current().TransitionToIapShop(); });
}

void Model::TransitionToIapShop() { NavigationRoutes::Current().TransitionToIapShop(); }

void Model::TransitionToGachaTopScene(std::optional<int32_t> desiredSelectedGachaId) {
  NavigationRoutes::Current().TransitionToGachaTopScene(desiredSelectedGachaId);
}

void Model::TransitionToExporationScene() { NavigationRoutes::Current().TransitionToExporationScene(); }

void Model::TransitionToRankingEventBattleStageSelect() {
  NavigationRoutes::Current().TransitionToRankingEventBattleStageSelect();
}

void Model::SendApiGachaDraw(int32_t gachaId, GachaType gachaType) {
  NavigationRoutes::Current().SendApiGachaDraw(gachaId, gachaType);
}

void Model::AddScenarioScene(int32_t scenarioId) { NavigationRoutes::Current().AddScenarioScene(scenarioId); }
void Model::AddEditUserNameSceneForChange() { NavigationRoutes::Current().AddEditUserNameSceneForChange(); }

void Model::AddTutorialGuideScene() {
  // Once the tutorial is completed the call does nothing, and the tutorial button's binding is
  // left as it is.
  if (Route::IsTutorialCompleted()) return;
  // Released before the guide scene is asked for, so the earlier binding does not carry over into
  // it.
  BlockMultiTouchButton::UnbindTutorialButton();
  Route::AddChildScene(SceneName::TutorialGuide);
}

// Hands over to the free function so that resending does not depend on this model.
void Model::FinishAllTutorial() { FinishTutorialRoute(); }

// Asks in two steps. Yes to the first question opens a second one, and only yes to that reaches
// the platform's review request. No to the first opens a closing message, while no to the second
// has no action and simply ends the exchange.
void Model::RequestReview() {
  GlobalCanvas::OpenConfirmPopup(
      LocalizedString::Get("co_review_confirm_title"), LocalizedString::Get("co_review_confirm_body"), "",
      LocalizedString::Get("co_review_confirm_yes"), LocalizedString::Get("co_review_confirm_no"), {},
      [] {
        GlobalCanvas::OpenConfirmPopup(
            LocalizedString::Get("co_review_positive_title"), LocalizedString::Get("co_review_positive_body"), "",
            LocalizedString::Get("co_review_positive_yes"), LocalizedString::Get("co_review_positive_no"), {},
            [] { Platform::RequestReview(); });
      },
      [] {
        GlobalCanvas::OpenMessagePopup(LocalizedString::Get("co_review_negative_title"),
                                       LocalizedString::Get("co_review_negative_body"), "",
                                       LocalizedString::Get("co_review_negative_ok"));
      });
}

void Model::OpenSikinkessaihouWebView() { NavigationRoutes::Current().OpenSikinkessaihouWebView(); }

void Model::OpenTokuteisyoutorihikiWebView() { NavigationRoutes::Current().OpenTokuteisyoutorihikiWebView(); }

}  // namespace Vantor
