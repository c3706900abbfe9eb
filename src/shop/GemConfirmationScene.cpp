/*
 * Builds the gem balance popup and runs it: the view writes the free, paid and total gem counts
 * from the player's data and reports closing to the presenter, which has the model unload the
 * scene. The counts are read once, in the view's Init, so a later change needs another call of
 * UpdateGemCount to be seen.
 */
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/MenuParts.h"
#include "framework/SceneName.h"
#include "framework/ScreenCanvas.h"
#include "framework/WidgetParts.h"
#include "player/UserData.h"
#include "shop/GemConfirmationModel.h"
#include "shop/GemConfirmationView.h"

namespace Vantor {

void GemConfirmationView::Init() {
  engine::Ref<GemConfirmationView> self(this);
  MenuParts::BindPopupClose(_popupRoot.Get(), _closeButton.Get(), [self] {
    // The view may be gone when the close is reported, so the Ref is tested first.
    if (self && self->OnClose) self->OnClose();
  });
  UpdateGemCount();
}

void GemConfirmationView::UpdateGemCount() {
  const UserResourceData& gems = UserData::Instance().ResourceData;
  WidgetParts::SetText(_freeGemText, std::to_string(gems.FreeGem()));
  WidgetParts::SetText(_paidGemText, std::to_string(gems.PaidGem()));
  // The total is taken from the player's data as well, not added up here.
  WidgetParts::SetText(_totalGemText, std::to_string(gems.TotalGem()));
}

void GemConfirmationPresenter::SubscribeView() {
  engine::Ref<GemConfirmationModel> model = Model_;
  GetView()->OnClose = [model] {
    if (model) model->UnloadScene();
  };
}

void BuildGemConfirmationScene(engine::Scene& scene) {
  engine::GameObject& canvas = engine::GameObject::CreateIn(scene, "Canvas");
  AddScreenCanvas(canvas);
  engine::GameObject& root = engine::GameObject::CreateIn(scene, SceneName::GemConfirmation);
  root.AddComponent<GemConfirmationModel>();
  // The view comes before the panel because the popup root, the texts and the close button are
  // stored in its fields.
  GemConfirmationView& view = root.AddComponent<GemConfirmationView>();
  root.AddComponent<GemConfirmationPresenter>();

  engine::GameObject& panel = MenuParts::BuildPopupPanel(canvas, {860, 700}, view._popupRoot);
  MenuParts::Label("TitleText", panel, {780, 80}, {0, 270}, 44, "Gem Balance");
  // Makes one band and returns its number label: "FreeGem" gives "FreeGemRow" and "FreeGemText".
  // The caption spans -360 to 60 and the number 60 to 360, so they meet without overlapping inside
  // the 760 wide band.
  const auto row = [&](const char* name, const char* caption, float y) -> engine::Label& {
    engine::Image& band = WidgetParts::ChildImage(std::string(name) + "Row", panel, {760, 90}, {0, y});
    band.color = engine::Color::White();
    band.raycastTarget = false;
    MenuParts::Label("Caption", band.gameObject(), {420, 70}, {-150, 0}, 34, caption);
    return MenuParts::Label(std::string(name) + "Text", band.gameObject(), {300, 70}, {210, 0}, 38);
  };
  // The rows lie 110 apart and are 90 high, which leaves a gap of 20. The numbers are written
  // later by UpdateGemCount.
  view._freeGemText = row("FreeGem", "Free gems", 150);
  view._paidGemText = row("PaidGem", "Paid gems", 40);
  view._totalGemText = row("TotalGem", "Total", -70);
  view._closeButton = MenuParts::CloseButton(panel, -240);
}

}  // namespace Vantor
