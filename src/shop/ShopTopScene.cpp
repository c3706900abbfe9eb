/*
 * Builds the shop hub scene and wires its four menu buttons to the model. BuildShopTopScene puts
 * model, view and presenter on one root object and stores the created buttons in the view's
 * fields. SubscribeView then reads those fields and gives each button a model method to call, and
 * that method asks Route for the next scene.
 */
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/MenuParts.h"
#include "framework/MinimalScene.h"
#include "framework/NavigationRoutes.h"
#include "framework/SceneName.h"
#include "framework/ScreenCanvas.h"
#include "framework/SharedBars.h"
#include "framework/WidgetParts.h"
#include "shop/ShopTopModel.h"
#include "shop/ShopTopView.h"

namespace Vantor {

// The gem balance and stamina screens are added as child scenes of the hub, while the exchange
// shops are loaded alone in its place.
void ShopTopModel::AddGemConfirmationScene() { Route::AddChildScene(SceneName::GemConfirmation); }
void ShopTopModel::AddStaminaRecoverScene() { Route::AddChildScene(SceneName::StaminaRecover); }
void ShopTopModel::TransitionToExchangeShopTopScene() { Route::LoadSceneAlone(SceneName::ExchangeShopTop); }

void ShopTopPresenter::SubscribeView() {
  // A Ref copied into each callback, so the callback doesn't depend on the presenter and can test
  // for the model at click time.
  engine::Ref<ShopTopModel> model = Model_;
  ShopTopView& view = *GetView();
  // Takes the action as a member pointer so one helper serves all four buttons. A button field
  // that was never filled is skipped.
  auto bind = [model](const engine::Ref<BlockMultiTouchButton>& button, void (ShopTopModel::*action)()) {
    if (BlockMultiTouchButton* b = button.Get())
      b->SetOnPointerClickCallback([model, action](engine::PointerEventData&) {
        if (model) (model.Get()->*action)();
      });
  };
  // The gem shop's way in is the shared navigation's, as from the header's gem button.
  bind(view.OpenIapShopButton, &ShopTopModel::TransitionToIapShop);
  bind(view.OpenGemConfirmationButton, &ShopTopModel::AddGemConfirmationScene);
  bind(view.OpenStaminaRecoverButton, &ShopTopModel::AddStaminaRecoverScene);
  bind(view.OpenExchangeShopTopButton, &ShopTopModel::TransitionToExchangeShopTopScene);
}

// The view's button fields have to be filled here before SubscribeView runs, since an empty field
// gets no callback.
void BuildShopTopScene(engine::Scene& scene) {
  engine::GameObject& canvas = engine::GameObject::CreateIn(scene, "Canvas");
  AddScreenCanvas(canvas);
  engine::GameObject& background = WidgetParts::Child("Background", canvas);
  background.transform().Stretch();
  background.AddComponent<engine::Image>().color = MenuParts::kPanelColor;

  engine::GameObject& root = engine::GameObject::CreateIn(scene, SceneName::ShopTop);
  root.AddComponent<ShopTopModel>();
  ShopTopView& view = root.AddComponent<ShopTopView>();
  root.AddComponent<ShopTopPresenter>();

  engine::GameObject& list = WidgetParts::Child("ShopList", canvas, {1080, 1300}, {0, -20});
  MenuParts::Label("TitleText", list, {900, 90}, {0, 520}, 52, "Shop");
  // The four buttons are 160 high and sit 200 apart (330, 130, -70, -270), which leaves a gap of
  // 40 between neighbours.
  view.OpenIapShopButton = MenuParts::Button(list, "OpenIapShopButton", "Gem Shop", {0, 330}, {720, 160});
  view.OpenGemConfirmationButton =
      MenuParts::Button(list, "OpenGemConfirmationButton", "Gem Balance", {0, 130}, {720, 160});
  view.OpenStaminaRecoverButton =
      MenuParts::Button(list, "OpenStaminaRecoverButton", "Recover Stamina", {0, -70}, {720, 160});
  view.OpenExchangeShopTopButton =
      MenuParts::Button(list, "OpenExchangeShopTopButton", "Exchange Shops", {0, -270}, {720, 160});

  // The shared bars go into fields that ShopTopView inherits, as it declares only the four menu
  // buttons itself.
  auto& header = AddBarAnchor(canvas, "PlayerInfoUiRoot").AddComponent<PlayerInfoUiRoot>();
  view._playerInfoUiRoot = header;
  view._sceneSwitchUiRoot = AddBarAnchor(canvas, "SceneSwitchUiRoot").AddComponent<SceneSwitchUiRoot>();
}

}  // namespace Vantor
