/*
 * Builds the title menu popup and carries out its five actions. A click goes through the
 * presenter's bind straight to one model method, which opens a web page, a child scene or a popup.
 * Clearing the cache and deleting the player data wait inside popup callbacks, so pressing those
 * buttons changes nothing by itself. Closing goes from the view to the model: the scene is
 * unloaded from OnFinishCloseAnimation.
 */
#include <utility>

#include "assets/UserAssetBundleData.h"
#include "engine/ui/Canvas.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/GlobalCanvas.h"
#include "framework/NavigationRoutes.h"
#include "framework/SceneName.h"
#include "framework/ScreenCanvas.h"
#include "framework/MenuParts.h"
#include "menu/SupportPage.h"
#include "menu/TitleMenuModel.h"
#include "menu/TitleMenuView.h"
#include "network/UrlManager.h"
#include "player/UserData.h"
#include "text/LocalizedString.h"

namespace Vantor {
namespace {

std::string Text(std::string_view key) { return LocalizedString::Get(key); }

}  // namespace

void TitleMenuModel::AddNoticeWebViewScene() {
  AddWebViewScene("es_wb_nt_title", UrlManager::LocalizedNotice(UserData::CurrentLanguageSuffix()));
}

void TitleMenuModel::AddMigrationScene() {
  // A device with no valid user goes straight to the migration scene. With one, the same scene
  // opens from the popup's callback, after the player has seen the notice.
  if (!UserData::Instance().IsValidUser()) {
    Route::AddChildScene(SceneName::DataMigration);
    return;
  }
  GlobalCanvas::OpenConfirmPopup(Text("es_md_notice_title"), Text("es_md_notice_body"), "", std::nullopt, std::nullopt,
                                 {}, [] { Route::AddChildScene(SceneName::DataMigration); });
}

void TitleMenuModel::OnClickClearCacheButton() {
  GlobalCanvas::OpenConfirmPopup(Text("es_tm_cache_title"), Text("es_tm_cache_body"), "", std::nullopt, std::nullopt,
                                 {}, [] {
                                   (void)UserData::Instance().ResetMasterDataUpdatedTime();
                                   // The bundles are cleared whatever the reset above returned,
                                   // and the message opens after both steps have run.
                                   UserAssetBundleData::Instance().ClearAllDownloadedAssetBundle();
                                   GlobalCanvas::OpenMessagePopup(Text("es_tm_cc_title"), Text("es_tm_cc_body"), "");
                                 });
}

void TitleMenuModel::AddSupportWebViewScene() { AddWebViewScene("es_wb_cs_title", SupportPageUrl()); }

void TitleMenuModel::DeleteUserData() {
  // With no valid user there is nothing to delete, so the player gets one message and neither
  // confirmation.
  if (!UserData::Instance().IsValidUser()) {
    GlobalCanvas::OpenMessagePopup(Text("es_error"), Text("es_tm_delete_not_created"), "");
    return;
  }
  // Captures nothing, so it can be copied into the nested popup callbacks, which run after this
  // method has returned.
  auto deleteForGood = [] {
    (void)UserData::Delete();
    GlobalCanvas::OpenQuitPopup(Text("es_tm_dd_complete_title"), Text("es_tm_dd_complete_body"));
  };
  // Deletion takes two confirmations. The first popup's callback just opens the second, and
  // deleteForGood is handed to the second alone.
  GlobalCanvas::OpenConfirmPopup(Text("es_tm_dd_title"), Text("es_tm_dd_body"), "", Text("es_tm_delete"), std::nullopt,
                                 {}, [deleteForGood] {
                                   GlobalCanvas::OpenConfirmPopup(Text("es_tm_ddc_title"), Text("es_tm_ddc_body"), "",
                                                                  Text("es_tm_delete"), std::nullopt, {}, deleteForGood);
                                 });
}

void TitleMenuView::Init() {
  engine::Ref<TitleMenuView> self(this);
  MenuParts::BindPopupClose(_popupRoot.Get(), _closeButton.Get(), [self] {
    if (self && self->OnFinishCloseAnimation) self->OnFinishCloseAnimation();
  });
}

// Ends in the same callback as the close button, so the scene is unloaded in one place whichever
// way the menu closes.
void TitleMenuView::PlayCloseAnimation() {
  engine::Ref<TitleMenuView> self(this);
  MenuParts::PlayClose(_popupRoot.Get(), [self] {
    if (self && self->OnFinishCloseAnimation) self->OnFinishCloseAnimation();
  });
}

void TitleMenuPresenter::SubscribeView() {
  engine::Ref<TitleMenuModel> model = Model_;
  TitleMenuView& view = *GetView();
  view.OnFinishCloseAnimation = [model] {
    if (model) model->UnloadScene();
  };
  // Ties a button to a model method that takes and returns nothing. The button is resolved here,
  // at binding time, so it must be assigned already; an empty one is skipped.
  auto bind = [model](const engine::Ref<BlockMultiTouchButton>& button, void (TitleMenuModel::*action)()) {
    if (BlockMultiTouchButton* b = button.Get())
      b->SetOnPointerClickCallback([model, action](engine::PointerEventData&) {
        // The raw pointer is needed because ->* does not go through a smart reference's
        // operator->.
        if (model) (model.Get()->*action)();
      });
  };
  bind(view.OpenNoticeButton, &TitleMenuModel::AddNoticeWebViewScene);
  bind(view.MigrationButton, &TitleMenuModel::AddMigrationScene);
  bind(view.ClearCacheButton, &TitleMenuModel::OnClickClearCacheButton);
  bind(view.OpenSupportButton, &TitleMenuModel::AddSupportWebViewScene);
  bind(view.DeleteUserDataButton, &TitleMenuModel::DeleteUserData);
}

void BuildTitleMenuScene(engine::Scene& scene) {
  engine::GameObject& canvas = engine::GameObject::CreateIn(scene, "Canvas");
  AddScreenCanvas(canvas);
  engine::GameObject& root = engine::GameObject::CreateIn(scene, SceneName::TitleMenu);
  root.AddComponent<TitleMenuModel>();
  TitleMenuView& view = root.AddComponent<TitleMenuView>();
  root.AddComponent<TitleMenuPresenter>();

  // BuildPopupPanel writes the popup root into the view, so the view component has to exist before
  // the panel is built.
  engine::GameObject& panel = MenuParts::BuildPopupPanel(canvas, {860, 1140}, view._popupRoot);
  MenuParts::Label("TitleText", panel, {760, 90}, {0, 480}, 52, "Menu");
  const engine::Vector2 size{640, 120};
  // The buttons step down by 150 from 320 to -280. At a height of 120 that leaves 30 between
  // neighbours, so a further button would need a new step or a taller panel.
  view.OpenNoticeButton = MenuParts::Button(panel, "OpenNoticeButton", "Notices", {0, 320}, size);
  view.MigrationButton = MenuParts::Button(panel, "MigrationButton", "Data transfer", {0, 170}, size);
  view.ClearCacheButton = MenuParts::Button(panel, "ClearCacheButton", "Clear cache", {0, 20}, size);
  view.OpenSupportButton = MenuParts::Button(panel, "OpenSupportButton", "Support", {0, -130}, size);
  view.DeleteUserDataButton = MenuParts::Button(panel, "DeleteUserDataButton", "Delete player data", {0, -280}, size);
  view._closeButton = MenuParts::CloseButton(panel, -460);
}

}  // namespace Vantor
