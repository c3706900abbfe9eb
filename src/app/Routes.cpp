/*
 * Opens the features' scenes on behalf of the shared navigation. A route either opens its scene at
 * once or first sends a request and opens the scene from the success callback, so a failed request
 * leaves the player where they were or, for the purchase shop, asks again. Data travels in
 * closures that own it and that fill the new scene's model. During the tutorial, the gacha and
 * exploration routes use fixed local data in place of a server call. InstallNavigationRoutes must
 * run before navigation uses any of this.
 */
#include "app/Routes.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "api/ApiRequestSchema.h"
#include "characters/CharaDetailModel.h"
#include "data/CardParameterData.h"
#include "exploration/ExplorationModel.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/GlobalCanvas.h"
#include "framework/Model.h"
#include "framework/NavigationRoutes.h"
#include "framework/SceneName.h"
#include "framework/SceneTransitions.h"
#include "gacha/GachaAnimationModel.h"
#include "gacha/GachaResultData.h"
#include "gacha/GachaTopModel.h"
#include "items/ItemDetailModel.h"
#include "menu/WebViewModel.h"
#include "network/ApiResponseSchema.h"
#include "network/UrlManager.h"
#include "player/TutorialConstant.h"
#include "player/UserData.h"
#include "ranking/RankingEventData.h"
#include "ranking/RankingEventStageSelectModel.h"
#include "scenario/ScenarioModel.h"
#include "shop/IapShopModel.h"
#include "text/LocalizedString.h"
#include "title/EditUserNameModel.h"

namespace Vantor {
namespace {

namespace Req = Network::ApiRequestSchema;
namespace Res = Network::ApiResponseSchema;
using Route::AddChildScene;
using Route::Filling;
using Route::IsTutorialCompleted;
using Route::Items;
using Route::LoadSceneAlone;
using Route::ReadAnswer;

// A call of the frame whose failure only shows its popup.
void Send(ApiType apiType, Model::OnSuccess onSuccess) {
  // The empty last argument adds no error handling of its own, and Forget drops the pending result
  // because no caller waits for it.
  Model::SendApiInternal(apiType, nullptr, std::move(onSuccess), {}).Forget();
}

// Opens the shop only when the answer has birth information; otherwise it opens the age input and
// stops there. The error callback calls this function again, so the purchases are requested anew
// after each reported failure.
void IapShopRoute() {
  Model::SendApiInternal(
      ApiType::Purchases, nullptr,
      [](const ApiRequest& request) {
        auto answer = ReadAnswer<Res::PurchasesApi>(request);
        if (!answer.HasBirthInfo()) {
          AddChildScene(SceneName::AgeInput);
          return;
        }
        // The product list is moved out of the local answer into the closure, because the answer
        // ends with this callback.
        AddChildScene(SceneName::IapShop,
                      Filling<IapShopModel>([products = Items(std::move(answer.available_purchases))](
                                                IapShopModel& shop) { shop.InitAvailableProductList(products); }));
      },
      [](const std::optional<Model::ApiError>&) { IapShopRoute(); })
      .Forget();
}

// Takes a text key for the title but a finished address. The title is looked up here, so it is in
// the language current at the call, not at the time the scene is filled.
void OpenWebView(const std::string& titleKey, std::string url) {
  AddChildScene(SceneName::WebView, Filling<WebViewModel>([title = LocalizedString::Get(titleKey),
                                                          url = std::move(url)](WebViewModel& webView) {
                  webView.InitInfo(title, url);
                }));
}

class Routes : public NavigationRoutes {
 public:
  // Picks the display by item type: a card gets its detail scene, a trophy a popup, and everything
  // else the general item scene. The flag matters for cards alone, where it selects both the
  // parameters and the notice: true gives maximum parameters with the notice, false gives initial
  // parameters without it.
  void ShowItemDetail(ItemType itemType, int32_t itemId, bool withMaxParameterWhenCard) override {
    switch (itemType) {
      case ItemType::CharacterCard:
        if (withMaxParameterWhenCard) AddCardDetailScene(CardParameterData::CreateWithMaxParameter(itemId), true);
        else AddCardDetailScene(CardParameterData::CreateWithInitialParameter(itemId), false);
        return;
      case ItemType::Trophy:
        GlobalCanvas::OpenTrophyDetailPopup(itemId);
        return;
      default:
        AddChildScene(SceneName::ItemDetail, Filling<ItemDetailModel>([itemType, itemId](ItemDetailModel& detail) {
                        detail.InitInfo(itemType, itemId);
                      }));
    }
  }

  void AddCardDetailScene(const CardParameterData& parameter, bool withMaxNotice) override {
    // The parameter is captured by copy, since ShowItemDetail passes a temporary that is gone once
    // its call returns.
    AddChildScene(SceneName::CharaDetail,
                  Filling<CharaDetailModel>([parameter, withMaxNotice](CharaDetailModel& detail) {
                    detail.InitCardParameter(parameter, withMaxNotice);
                  }));
  }

  void TransitionToIapShop() override { IapShopRoute(); }

  void TransitionToGachaTopScene(std::optional<int32_t> desiredSelectedGachaId) override {
    // Shared by the tutorial and the server path. The list is set before the selection, so the
    // wanted gacha is chosen after its events are in the model. With no wanted id the model keeps
    // its own selection; an id of 0 still counts as one, because the test is for presence.
    auto fill = [desiredSelectedGachaId](GachaTopModel& top, const std::vector<Res::Definition::GachaEvent>& events) {
      top.UpdateListFromServerData(events);
      if (desiredSelectedGachaId) top.SetSelectedGachaId(*desiredSelectedGachaId);
    };
    // In the tutorial no request is sent: the tutorial button is unbound, then the dummy events go
    // through the same filler. The return prevents a second load from the server path.
    if (!IsTutorialCompleted()) {
      LoadSceneAlone(SceneName::GachaTop, Filling<GachaTopModel>([fill](GachaTopModel& top) {
                       BlockMultiTouchButton::UnbindTutorialButton();
                       fill(top, TutorialConstant::DummyGachaEventList());
                     }));
      return;
    }
    // The scene is loaded only after the answer arrives. The events are extracted inside the
    // callback and kept by the closure, so the filler does not depend on the request object.
    Send(ApiType::Gachas, [fill](const ApiRequest& request) {
      LoadSceneAlone(SceneName::GachaTop,
                     Filling<GachaTopModel>([fill, events = Items(ReadAnswer<Res::GachasApi>(request).events)](
                                                GachaTopModel& top) { fill(top, events); }));
    });
  }

  void TransitionToExporationScene() override {
    // Both paths end here, so tutorial and server statuses reach the model in the same way; the
    // list is taken by value and moved on into the filler.
    auto open = [](std::vector<Res::Definition::ExplorationStatus> statuses) {
      LoadSceneAlone(SceneName::Exploration,
                     Filling<ExplorationModel>([statuses = std::move(statuses)](ExplorationModel& exploration) {
                       exploration.UpdateListFromServerData(statuses);
                     }));
    };
    if (!IsTutorialCompleted()) {
      open(TutorialConstant::DummyExplorationStatusListBefore());
      return;
    }
    Send(ApiType::Explorations,
         [open](const ApiRequest& request) { open(Items(ReadAnswer<Res::Explorations>(request).statuses)); });
  }

  void TransitionToRankingEventBattleStageSelect() override {
    Send(ApiType::RankingEventStages, [](const ApiRequest& request) {
      auto answer = ReadAnswer<Res::RankingEventStagesApi>(request);
      // The stage records are stored before the event is checked, so they are kept even when the
      // event turns out to be over.
      UserData::Instance().StageRecordData.UpdateStageRecordsFromServer(answer.ranking_event_stage_records);
      // An event without an id is treated like no event at all: the player sees the expiry message
      // and no scene is loaded. The dereferences below depend on this check.
      if (!answer.available_ranking_event || !answer.available_ranking_event->event_id) {
        GlobalCanvas::OpenMessagePopup(LocalizedString::Get("bt_expire_title"), LocalizedString::Get("bt_expire_body"),
                                       "");
        return;
      }
      const RankingEventData event(*answer.available_ranking_event->event_id, answer.total_score, answer.current_rank);
      LoadSceneAlone(SceneName::RankingEventStageSelect,
                     Filling<RankingEventStageSelectModel>(
                         [event](RankingEventStageSelectModel& stageSelect) { stageSelect.InitInfo(event); }));
    });
  }

  void SendApiGachaDraw(int32_t gachaId, GachaType gachaType) override {
    // The gacha type is sent as its integer value; the callback keeps the enum itself for the
    // result data.
    const Req::GachaDrawApi draw{gachaId, static_cast<int32_t>(gachaType)};
    Model::SendApiInternal(
        ApiType::GachaDraw, draw,
        [gachaId, gachaType](const ApiRequest& request) {
          auto answer = ReadAnswer<Res::GachaDrawApi>(request);
          // When the answer has no item list, the stored items stay as they are.
          if (answer.all_items) UserData::Instance().UpdateAllItems(*answer.all_items);
          // Comes after the items are stored: the call is given no amount, so the refreshed count
          // has to come from data already updated.
          GlobalCanvas::UpdatePlayerGemCount();
          // The gems are spent: the draw must not be lost to a busy loader.
          const GachaResultData result(gachaId, Items(std::move(answer.results)), gachaType);
          TransitionSceneWhenIdle(SceneName::GachaAnimation,
                                  Filling<GachaAnimationModel>(
                                      [result](GachaAnimationModel& animation) { animation.InitGachaResult(result); }));
        },
        {})
        .Forget();
  }

  void AddScenarioScene(int32_t scenarioId) override {
    AddChildScene(SceneName::Scenario,
                  Filling<ScenarioModel>([scenarioId](ScenarioModel& scenario) { scenario.ScenarioId = scenarioId; }));
  }

  void OpenSikinkessaihouWebView() override {
    OpenWebView("wb_sk_title", UrlManager::LocalizedSikinkessaihou(UserData::CurrentLanguageSuffix()));
  }

  void AddEditUserNameSceneForChange() override {
    // The user name scene is opened in its change mode, with no value for the second argument.
    AddChildScene(SceneName::EditUserName, Filling<EditUserNameModel>([](EditUserNameModel& edit) {
                    edit.InitInfo(EditUserNameType::Change, std::nullopt);
                  }));
  }

  void OpenTokuteisyoutorihikiWebView() override {
    OpenWebView("wb_ts_title", UrlManager::LocalizedTokuteisyoutorihiki(UserData::CurrentLanguageSuffix()));
  }

  // Unlike OpenWebView, this takes the title as finished text, so callers must localize it
  // themselves.
  void AddWebViewScene(std::string title, std::string url, std::function<void()> onLoaded) override {
    AddChildScene(SceneName::WebView, Filling<WebViewModel>([title = std::move(title), url = std::move(url),
                                                             onLoaded = std::move(onLoaded)](WebViewModel& webView) {
                    // The callback is optional, and calling an empty std::function would throw. It
                    // runs before InitInfo, so whatever it does is complete before the page's
                    // title and address are set.
                    if (onLoaded) onLoaded();
                    webView.InitInfo(title, url);
                  }));
  }
};

}  // namespace

// Ownership of the routes passes to NavigationRoutes; the object holds no fields, so nothing has
// to be prepared before it is installed.
void InstallNavigationRoutes() { NavigationRoutes::Install(std::make_unique<Routes>()); }

}  // namespace Vantor
