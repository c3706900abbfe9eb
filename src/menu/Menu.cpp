/*
 * Runs the main menu: its model opens other scenes, its presenter ties buttons to model methods,
 * and the builder lays the buttons out. Some entries load a scene alone, some add a child scene,
 * and help and support open a web view. Data transfer and the story archive first send an API
 * request and open their scene from the answer. The builder must fill the view's button fields
 * before the presenter subscribes, since empty ones are skipped.
 */
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/MinimalScene.h"
#include "framework/NavigationRoutes.h"
#include "framework/SceneName.h"
#include "framework/ScreenCanvas.h"
#include "framework/SharedBars.h"
#include "framework/WidgetParts.h"
#include "menu/MenuModel.h"
#include "framework/MenuParts.h"
#include "menu/MenuView.h"
#include "menu/MigrationModels.h"
#include "menu/ScenarioCollectionModel.h"
#include "menu/SupportPage.h"
#include "network/ApiResponseSchema.h"
#include "network/UrlManager.h"
#include "player/UserData.h"

namespace Vantor {

namespace Res = Network::ApiResponseSchema;

void MenuModel::TransitionToShopTopScene() { Route::LoadSceneAlone(SceneName::ShopTop); }
void MenuModel::AddProfileScene() { Route::AddChildScene(SceneName::Profile); }
void MenuModel::AddConfigScene() { Route::AddChildScene(SceneName::Config); }
void MenuModel::AddHelpScene() {
  // The address is built at each press, so it follows the language set at that moment.
  AddWebViewScene("wb_hl_title", UrlManager::LocalizedHelp(UserData::CurrentLanguageSuffix()));
}
void MenuModel::AddSupportScene() { AddWebViewScene("es_wb_cs_title", SupportPageUrl()); }
void MenuModel::TransitionToTitleScene() { Route::LoadSceneAlone(SceneName::Title); }

// The answer decides which scene opens: with a migration code in it, the confirmation scene that
// shows that code, otherwise the scene for receiving one. Nothing opens until the answer is
// handled.
void MenuModel::SendMigrationApi() {
  SendApi(ApiType::Migration, [](const ApiRequest& request) {
    auto answer = Route::ReadAnswer<Res::MigrationApi>(request);
    if (answer.migration_code) {
      Route::AddChildScene(SceneName::MigrationCodeConfirmation,
                           Route::Filling<MigrationCodeConfirmationModel>(
                               [code = *answer.migration_code](MigrationCodeConfirmationModel& confirmation) {
                                 // The code is captured by value, because the answer is a local of
                                 // the response handler and may be gone when the new scene's model
                                 // is filled.
                                 confirmation.InitInfo(code);
                               }));
    } else {
      Route::AddChildScene(SceneName::ReceiveMigrationCode);
    }
  });
}

void MenuModel::TransitionToScenarioCollectionTopScene() {
  SendApi(ApiType::Scenarios, [](const ApiRequest& request) {
    // The ids are copied into a vector of their own and moved into the filling callback, so the
    // scene's model gets them without depending on the request or its parsed answer.
    std::vector<int32_t> read = Route::Items(Route::ReadAnswer<Res::ScenariosApi>(request).read_scenarios);
    Route::LoadSceneAlone(SceneName::ScenarioCollectionTop,
                          Route::Filling<ScenarioCollectionTopModel>(
                              [read = std::move(read)](ScenarioCollectionTopModel& top) { top.InitInfo(read); }));
  });
}

void MenuPresenter::SubscribeView() {
  engine::Ref<MenuModel> model = Model_;
  MenuView& view = *GetView();
  // Takes a model method by pointer, so each entry needs one line. The model reference is tested
  // at every click, as the button keeps the handler after this method has returned.
  auto bind = [model](const engine::Ref<BlockMultiTouchButton>& button, void (MenuModel::*action)()) {
    if (BlockMultiTouchButton* b = button.Get())
      b->SetOnPointerClickCallback([model, action](engine::PointerEventData&) {
        if (model) (model.Get()->*action)();
      });
  };
  bind(view.TransitionToShopTopSceneButton, &MenuModel::TransitionToShopTopScene);
  bind(view.AddProfileSceneButton, &MenuModel::AddProfileScene);
  bind(view.AddConfigSceneButton, &MenuModel::AddConfigScene);
  bind(view.AddHelpSceneButton, &MenuModel::AddHelpScene);
  bind(view.AddSupportSceneButton, &MenuModel::AddSupportScene);
  bind(view.AddMigrationPopupButton, &MenuModel::SendMigrationApi);
  bind(view.TransitionToScenarioCollectionTopSceneButton, &MenuModel::TransitionToScenarioCollectionTopScene);
  bind(view.TransitionToTitleSceneButton, &MenuModel::TransitionToTitleScene);
}

void BuildMenuScene(engine::Scene& scene) {
  engine::GameObject& canvas = engine::GameObject::CreateIn(scene, "Canvas");
  AddScreenCanvas(canvas);
  engine::GameObject& background = WidgetParts::Child("Background", canvas);
  background.transform().Stretch();
  background.AddComponent<engine::Image>().color = MenuParts::kPanelColor;

  engine::GameObject& root = engine::GameObject::CreateIn(scene, SceneName::Menu);
  root.AddComponent<MenuModel>();
  MenuView& view = root.AddComponent<MenuView>();
  root.AddComponent<MenuPresenter>();

  engine::GameObject& list = WidgetParts::Child("MenuList", canvas, {1080, 1300}, {0, -20});
  // Each entry points at the view field that receives its button, so the table alone ties an
  // object to its caption and field. The pointers are used only while this function runs.
  struct Entry {
    const char* name;
    const char* text;
    engine::Ref<BlockMultiTouchButton>* field;
  };
  const Entry entries[] = {
      {"TransitionToShopTopSceneButton", "Shop", &view.TransitionToShopTopSceneButton},
      {"AddProfileSceneButton", "Profile", &view.AddProfileSceneButton},
      {"TransitionToFriendSceneButton", "Friends", &view.TransitionToFriendSceneButton},
      {"AddConfigSceneButton", "Settings", &view.AddConfigSceneButton},
      {"AddHelpSceneButton", "Help", &view.AddHelpSceneButton},
      {"AddSupportSceneButton", "Support", &view.AddSupportSceneButton},
      {"AddMigrationPopupButton", "Data transfer", &view.AddMigrationPopupButton},
      {"TransitionToScenarioCollectionTopSceneButton", "Story archive", &view.TransitionToScenarioCollectionTopSceneButton},
      {"TransitionToTitleSceneButton", "Back to title", &view.TransitionToTitleSceneButton},
  };
  // Nine buttons step down by 140, from 560 to -560. At a height of 115 this leaves 25 between
  // neighbours, and the list's height of 1300 still holds them all.
  float y = 560;
  for (const Entry& entry : entries) {
    *entry.field = MenuParts::Button(list, entry.name, entry.text, {0, y}, {720, 115});
    y -= 140;
  }

  // Both bars are created after the background and the list, under the same canvas, and handed to
  // the view through its fields.
  auto& header = AddBarAnchor(canvas, "PlayerInfoUiRoot").AddComponent<PlayerInfoUiRoot>();
  view._playerInfoUiRoot = header;
  view._sceneSwitchUiRoot = AddBarAnchor(canvas, "SceneSwitchUiRoot").AddComponent<SceneSwitchUiRoot>();
}

}  // namespace Vantor
