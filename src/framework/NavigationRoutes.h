#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "api/ApiRequest.h"
#include "framework/Model.h"
#include "framework/SceneLoader.h"
#include "network/WireTypes.h"
#include "records/GachaType.h"
#include "records/ItemType.h"
#include "util/ZQLog.h"

namespace Vantor {

class CardParameterData;

// The routes of the shared navigation that open a feature's scene and fill its model. The
// features sit above the frame, so the program provides them at start-up (InstallGameHooks,
// app/Routes.cpp); the model's navigation of the same names (framework/Model.h) forwards here.
class NavigationRoutes {
 public:
  virtual ~NavigationRoutes() = default;

  virtual void ShowItemDetail(ItemType itemType, int32_t itemId, bool withMaxParameterWhenCard) = 0;
  virtual void AddCardDetailScene(const CardParameterData& parameter, bool withMaxNotice) = 0;
  virtual void TransitionToIapShop() = 0;
  virtual void TransitionToGachaTopScene(std::optional<int32_t> desiredSelectedGachaId) = 0;
  virtual void TransitionToExporationScene() = 0;
  virtual void TransitionToRankingEventBattleStageSelect() = 0;
  virtual void SendApiGachaDraw(int32_t gachaId, GachaType gachaType) = 0;
  virtual void AddScenarioScene(int32_t scenarioId) = 0;
  virtual void OpenSikinkessaihouWebView() = 0;
  virtual void OpenTokuteisyoutorihikiWebView() = 0;
  // The name entry as a rename, on top of the current scene.
  virtual void AddEditUserNameSceneForChange() = 0;
  // "WebView" as a child scene showing the page under the title; onLoaded runs once it has
  // loaded, before its model is filled.
  virtual void AddWebViewScene(std::string title, std::string url, std::function<void()> onLoaded) = 0;

  // The routes in force from now on (null: none).
  static void Install(std::unique_ptr<NavigationRoutes> routes);
  static bool Installed();
  // std::logic_error while none is installed.
  static NavigationRoutes& Current();
};

// The pieces routes are made of. A route keeps nothing of the model that asks for it: its
// callbacks run after the player's OK or in the next scene's start sequence, when the asking
// scene may be gone.
namespace Route {

// The opener's callback that fills a model of type M.
template <class M, class Fill>
SceneLoader::TransitionCallback Filling(Fill fill) {
  return [fill = std::move(fill)](Model& model) {
    if (auto* filled = dynamic_cast<M*>(&model)) fill(*filled);
    else ZQLOG_ERROR("the opened scene's model is not the one its opener fills");
  };
}

void AddChildScene(const std::string& sceneName, SceneLoader::TransitionCallback onTransitionFinished = {});
void LoadSceneAlone(const std::string& sceneName, SceneLoader::TransitionCallback onTransitionFinished = {});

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

bool IsTutorialCompleted();

}  // namespace Route

}  // namespace Vantor
