/*
 * Builds the exchange event's stage list scene from the shared list parts, then adds what this
 * screen has beyond them: three currency slots in the header and two buttons in the button bar.
 * The created widgets are stored in the view, which fills the slots later.
 */
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/SceneName.h"
#include "framework/ScreenCanvas.h"
#include "framework/WidgetParts.h"
#include "stages/ExchangeEventStageSelectModel.h"
#include "stages/ExchangeEventStageSelectPresenter.h"
#include "stages/ExchangeEventStageSelectView.h"
#include "stages/StageWidgets.h"

namespace Vantor {
namespace {

using namespace StageWidgets;

engine::GameObject& BuildCell(engine::GameObject& parent) {
  engine::GameObject& object = WidgetParts::Child("ExchangeEventStageSelectListCell", parent);
  // The plain base cell is enough here, because these rows carry no play count.
  BuildStageSelectListCellParts(object.AddComponent<StageSelectListCellBase>());
  return object;
}

}  // namespace

void BuildExchangeEventStageSelectScene(engine::Scene& scene) {
  engine::GameObject& canvas = engine::GameObject::CreateIn(scene, "Canvas");
  AddScreenCanvas(canvas);
  engine::GameObject& root = engine::GameObject::CreateIn(scene, SceneName::ExchangeEventStageSelect);
  root.AddComponent<ExchangeEventStageSelectModel>();
  ExchangeEventStageSelectView& view = root.AddComponent<ExchangeEventStageSelectView>();
  root.AddComponent<ExchangeEventStageSelectPresenter>();
  // The returned header and buttons objects are the parents for the widgets added below.
  StageListParts parts = BuildStageListParts(canvas, view, BuildCell, 80);

  // Slots sit at x -340, 0 and 340; at 300 wide that leaves 40 between them. This loop also sets
  // the limit on the currencies shown, because the view goes through the slots made here.
  for (int i = 0; i < 3; ++i) {
    engine::Image& slot = Panel("RequiredItem" + std::to_string(i + 1), parts.header, {300, 70}, {-340.0f + 340 * i, 0});
    ExchangeEventStageSelectView::RequiredItemSlot made;
    made.root = slot.gameObject();
    made.icon = WidgetParts::ChildImage("Icon", slot.gameObject(), {60, 60}, {-110, 0});
    made.count = Text("CountText", slot.gameObject(), {200, 60}, {40, 0}, 32);
    // Pushed after its three references are set, since the vector keeps a copy.
    view._requiredItemSlots.push_back(made);
  }
  // Centres at -40 and 320 with a width of 300 keep the two buttons 60 apart.
  BlockMultiTouchButton& bonus = Button("BonusCardButton", parts.buttons, {300, 110}, {-40, 0});
  ButtonText(bonus).SetText("Bonus cards");
  view.BonusCardButton = bonus;
  BlockMultiTouchButton& shop = Button("ExchangeShopButton", parts.buttons, {300, 110}, {320, 0});
  ButtonText(shop).SetText("Exchange shop");
  view.ExchangeShopButton = shop;
}

}  // namespace Vantor
