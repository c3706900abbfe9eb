// The shared navigation of every screen model. The routes keep nothing of the model that asks
// for them: their callbacks run after the player's OK or in the next scene's start sequence,
// when the asking scene may be gone.

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "cards/CardParameterData.h"
#include "characters/CharaDetailModel.h"
#include "data/UserData.h"
#include "engine/services/Attribution.h"
#include "exploration/ExplorationModel.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/GlobalCanvas.h"
#include "framework/Model.h"
#include "framework/SceneLoader.h"
#include "framework/SceneName.h"
#include "framework/SceneTransitions.h"
#include "gacha/GachaAnimationModel.h"
#include "gacha/GachaResultData.h"
#include "gacha/GachaTopModel.h"
#include "items/ItemDetailModel.h"
#include "menu/WebViewModel.h"
#include "network/ApiRequestSchema.h"
#include "network/ApiResponseSchema.h"
#include "network/UrlManager.h"
#include "platform/Platform.h"
#include "ranking/RankingEventData.h"
#include "ranking/RankingEventStageSelectModel.h"
#include "scenario/ScenarioModel.h"
#include "shop/IapShopModel.h"
#include "text/LocalizedString.h"
#include "tutorial/TutorialConstant.h"
#include "util/ZQLog.h"

namespace Vantor {

namespace {

namespace Req = Network::ApiRequestSchema;
namespace Res = Network::ApiResponseSchema;

// The opener's callback that fills a model of type M.
template <class M, class Fill>
SceneLoader::TransitionCallback Filling(Fill fill) {
  return [fill = std::move(fill)](Model& model) {
    if (auto* filled = dynamic_cast<M*>(&model)) fill(*filled);
    else ZQLOG_ERROR("the opened scene's model is not the one its opener fills");
  };
}

void AddChildScene(const std::string& sceneName, SceneLoader::TransitionCallback onTransitionFinished = {}) {
  SceneLoader::Instance().TransitionScene(sceneName, std::move(onTransitionFinished), engine::LoadSceneMode::Additive);
}

void LoadSceneAlone(const std::string& sceneName, SceneLoader::TransitionCallback onTransitionFinished = {}) {
  SceneLoader::Instance().TransitionScene(sceneName, std::move(onTransitionFinished));
}

// A 200 whose body is not the call's answer ends the route: nothing is changed on its word.
template <class T>
T ReadAnswer(const ApiRequest& request) {
  auto read = request.DeserializeResponse<T>();
  if (!read) throw std::runtime_error("the server's answer could not be read: " + read.error().Message());
  if (!*read) throw std::runtime_error("the server's answer was empty");
  return std::move(**read);
}

// A list the answer left null counts as empty.
template <class T>
std::vector<T> Items(Network::List<T> list) {
  return list ? std::move(*list) : std::vector<T>();
}

bool IsTutorialCompleted() { return UserData::Instance().TutorialData.IsTutorialCompleted; }

void IapShopRoute() {
  Model::SendApiInternal(
      ApiType::Purchases, nullptr,
      [](const ApiRequest& request) {
        auto answer = ReadAnswer<Res::PurchasesApi>(request);
        if (!answer.HasBirthInfo()) {
          AddChildScene(SceneName::AgeInput);
          return;
        }
        AddChildScene(SceneName::IapShop,
                      Filling<IapShopModel>([products = Items(std::move(answer.available_purchases))](
                                                IapShopModel& shop) { shop.InitAvailableProductList(products); }));
      },
      [](const std::optional<Model::ApiError>&) { IapShopRoute(); })
      .Forget();
}

void FinishTutorialRoute() {
  Model::SendApiInternal(
      ApiType::TutorialComplete, nullptr,
      [](const ApiRequest& request) {
        auto answer = ReadAnswer<Res::TutorialCompleteApi>(request);
        UserData::Instance().TutorialData.UpdateFromServer(answer.tutorial_completed);
        engine::services::Attribution::Current().SendEvent("af_tutorial_completion", {});
        // The server has ended the tutorial: the way home must not be lost to a busy loader.
        TransitionSceneWhenIdle(SceneName::Home, {});
      },
      [](const std::optional<Model::ApiError>&) { FinishTutorialRoute(); })
      .Forget();
}

void OpenWebView(const std::string& titleKey, std::string url) {
  AddChildScene(SceneName::WebView, Filling<WebViewModel>([title = LocalizedString::Get(titleKey),
                                                          url = std::move(url)](WebViewModel& webView) {
                  webView.InitInfo(title, url);
                }));
}

}  // namespace

void Model::ShowItemDetail(ItemType itemType, int32_t itemId) { ShowItemDetail(itemType, itemId, false); }

void Model::ShowItemDetail(ItemType itemType, int32_t itemId, bool withMaxParameterWhenCard) {
  switch (itemType) {
    case ItemType::CharacterCard:
      if (withMaxParameterWhenCard) ShowCardDetailWithMaxParameter(itemId);
      else ShowCardDetailWithInitialParameter(itemId);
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

void Model::ShowCardDetailWithInitialParameter(int32_t cardId) {
  AddCardDetailScene(CardParameterData::CreateWithInitialParameter(cardId), false);
}

void Model::ShowCardDetailWithMaxParameter(int32_t cardId) {
  AddCardDetailScene(CardParameterData::CreateWithMaxParameter(cardId), true);
}

void Model::AddCardDetailScene(const CardParameterData& parameter, bool withMaxNotice) {
  AddChildScene(SceneName::CharaDetail,
                Filling<CharaDetailModel>([parameter, withMaxNotice](CharaDetailModel& detail) {
                  detail.InitCardParameter(parameter, withMaxNotice);
                }));
}

void Model::TransitionToStorageWithConfirmation() {
  GlobalCanvas::OpenConfirmPopup(LocalizedString::Get("co_storage_over_title"),
                                 LocalizedString::Get("co_storage_over_body"), "",
                                 LocalizedString::Get("co_storage_ok"), std::nullopt, {},
                                 [] { AddChildScene(SceneName::Storage); });
}

void Model::TransitionToIapShopWithConfirmation(std::optional<int32_t> insufficientGemCount) {
  const std::string body =
      insufficientGemCount
          ? LocalizedString::ReplaceWithKey("co_gem_insufficient_body_with_count", "count", *insufficientGemCount)
          : LocalizedString::Get("co_gem_insufficient_body");
  GlobalCanvas::OpenConfirmPopup(LocalizedString::Get("co_gem_insufficient_title"), body, "",
                                 LocalizedString::Get("co_gem_insufficient_btn_ok"), std::nullopt, {},
                                 [] { IapShopRoute(); });
}

void Model::TransitionToIapShop() { IapShopRoute(); }

void Model::TransitionToGachaTopScene(std::optional<int32_t> desiredSelectedGachaId) {
  auto fill = [desiredSelectedGachaId](GachaTopModel& top, const std::vector<Res::Definition::GachaEvent>& events) {
    top.UpdateListFromServerData(events);
    if (desiredSelectedGachaId) top.SetSelectedGachaId(*desiredSelectedGachaId);
  };
  if (!IsTutorialCompleted()) {
    LoadSceneAlone(SceneName::GachaTop, Filling<GachaTopModel>([fill](GachaTopModel& top) {
                     BlockMultiTouchButton::UnbindTutorialButton();
                     fill(top, TutorialConstant::DummyGachaEventList());
                   }));
    return;
  }
  SendApi(ApiType::Gachas, [fill](const ApiRequest& request) {
    LoadSceneAlone(SceneName::GachaTop,
                   Filling<GachaTopModel>([fill, events = Items(ReadAnswer<Res::GachasApi>(request).events)](
                                              GachaTopModel& top) { fill(top, events); }));
  });
}

void Model::TransitionToExporationScene() {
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
  SendApi(ApiType::Explorations,
          [open](const ApiRequest& request) { open(Items(ReadAnswer<Res::Explorations>(request).statuses)); });
}

void Model::TransitionToRankingEventBattleStageSelect() {
  SendApi(ApiType::RankingEventStages, [](const ApiRequest& request) {
    auto answer = ReadAnswer<Res::RankingEventStagesApi>(request);
    UserData::Instance().StageRecordData.UpdateStageRecordsFromServer(answer.ranking_event_stage_records);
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

void Model::SendApiGachaDraw(int32_t gachaId, GachaType gachaType) {
  const Req::GachaDrawApi draw{gachaId, static_cast<int32_t>(gachaType)};
  SendApi(ApiType::GachaDraw, draw, [gachaId, gachaType](const ApiRequest& request) {
    auto answer = ReadAnswer<Res::GachaDrawApi>(request);
    if (answer.all_items) UserData::Instance().UpdateAllItems(*answer.all_items);
    GlobalCanvas::UpdatePlayerGemCount();
    // The gems are spent: the draw must not be lost to a busy loader.
    const GachaResultData result(gachaId, Items(std::move(answer.results)), gachaType);
    TransitionSceneWhenIdle(
        SceneName::GachaAnimation,
        Filling<GachaAnimationModel>([result](GachaAnimationModel& animation) { animation.InitGachaResult(result); }));
  });
}

void Model::AddScenarioScene(int32_t scenarioId) {
  AddChildScene(SceneName::Scenario,
                Filling<ScenarioModel>([scenarioId](ScenarioModel& scenario) { scenario.ScenarioId = scenarioId; }));
}

void Model::AddTutorialGuideScene() {
  if (IsTutorialCompleted()) return;
  BlockMultiTouchButton::UnbindTutorialButton();
  AddChildScene(SceneName::TutorialGuide);
}

void Model::FinishAllTutorial() { FinishTutorialRoute(); }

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

void Model::OpenSikinkessaihouWebView() {
  OpenWebView("wb_sk_title", UrlManager::LocalizedSikinkessaihou(UserData::CurrentLanguageSuffix()));
}

void Model::OpenTokuteisyoutorihikiWebView() {
  OpenWebView("wb_ts_title", UrlManager::LocalizedTokuteisyoutorihiki(UserData::CurrentLanguageSuffix()));
}

}  // namespace Vantor
