/*
 * Builds the battle event scene: the scrolling list, the text for an empty list, the back button
 * and the shared bars. BuildCell makes one row, which is turned into a template; the view later
 * gets its cells from that template through the scroller. The builder only creates objects and
 * fills the view's fields, while the rows and the choice between list and empty text come from the
 * view at run time.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RecyclingScroller.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Template.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/SceneName.h"
#include "framework/ScreenCanvas.h"
#include "framework/WidgetParts.h"
#include "stages/BattleEventTopModel.h"
#include "stages/BattleEventTopPresenter.h"
#include "stages/BattleEventTopView.h"
#include "stages/StageWidgets.h"

namespace Vantor {
namespace {

using namespace StageWidgets;

// The root is 420 high and its panel 400, so neighbouring rows stay 20 apart; the view reads the
// row height from this root.
engine::GameObject& BuildCell(engine::GameObject& parent) {
  engine::GameObject& object = WidgetParts::Child("BattleEventTopListCell", parent, {1000, 420});
  auto& cell = object.AddComponent<BattleEventTopListCell>();
  engine::Image& base = Panel("SelectButton", object, {1000, 400}, {}, PanelColor);
  auto& select = base.gameObject().AddComponent<BlockMultiTouchButton>();
  // The panel image is the button's target graphic, so the whole row acts as the button.
  select.targetGraphic = base;
  cell._selectButton = select;
  engine::Image& banner = WidgetParts::ChildImage("BannerImage", base.gameObject(), {960, 300}, {0, 35});
  // Centred at 35 and 300 high, the banner spans -115 to 185; the period text, 60 high at -160,
  // spans -190 to -130, so the two don't overlap. The banner takes no raycasts, leaving taps to
  // the panel.
  banner.raycastTarget = false;
  cell._bannerImage = banner;
  cell._periodText = Text("PeriodText", base.gameObject(), {960, 60}, {0, -160}, 30);
  return object;
}

}  // namespace

void BuildBattleEventTopScene(engine::Scene& scene) {
  engine::GameObject& canvas = engine::GameObject::CreateIn(scene, "Canvas");
  AddScreenCanvas(canvas);
  engine::GameObject& root = engine::GameObject::CreateIn(scene, SceneName::BattleEventTop);
  root.AddComponent<BattleEventTopModel>();
  BattleEventTopView& view = root.AddComponent<BattleEventTopView>();
  root.AddComponent<BattleEventTopPresenter>();
  Background(canvas);

  engine::RecyclingScroller& list = VerticalList("EventList", canvas, 1000, HeaderHeight + 40, NavigationHeight + 170);
  view._scroller = list;
  // The view keeps the cell component rather than the object, since the scroller is asked for
  // cells by that type.
  view._cellTemplate = engine::MakeTemplate(BuildCell, list.gameObject()).GetComponent<BattleEventTopListCell>();
  engine::Label& empty = Text("EmptyListText", canvas, {900, 80}, {0, 100}, 36);
  empty.color = engine::Color::White();
  empty.SetText("No battle event is open now.");
  // Kept as an object so that OnInitEventList can show or hide it as a whole.
  view._emptyListText = empty.gameObject();
  engine::GameObject& bottom = TopBand("BottomBar", canvas, 0, 0);
  // Moves the band's anchor to the bottom centre, so the offset set next counts upwards from the
  // bottom edge, past the navigation bar.
  bottom.transform().anchorMin = bottom.transform().anchorMax = {0.5f, 0};
  bottom.transform().anchoredPosition = {0, NavigationHeight + 80};
  BlockMultiTouchButton& back = Button("TransitionToBattleTopButton", bottom, {300, 110}, {-330, 0});
  ButtonText(back).SetText("Back");
  back._seType = ButtonSeType::Cancel;
  view.TransitionToBattleTopButton = back;
  AddBars(canvas, view);
}

}  // namespace Vantor
