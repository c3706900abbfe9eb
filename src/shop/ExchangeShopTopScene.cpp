/*
 * Builds the exchange shop list screen: a vertical recycling list, a cell template for it, a text
 * for the empty case and the screen's bars. The cell and list references go into the view's
 * fields, and the view later fills copies of the template with events.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RecyclingScroller.h"
#include "engine/ui/Template.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/SceneName.h"
#include "framework/ScreenCanvas.h"
#include "shop/ExchangeShopTopModel.h"
#include "shop/ExchangeShopTopView.h"
#include "stages/StageWidgets.h"
#include "text/LocalizedText.h"

namespace Vantor {
namespace {

using namespace StageWidgets;

engine::GameObject& BuildCell(engine::GameObject& parent) {
  engine::Image& base = Panel("ExchangeShopTopListCell", parent, {1000, 400});
  // The base lets touches through; the banner holds the button and is its target graphic.
  base.raycastTarget = false;
  engine::GameObject& object = base.gameObject();
  auto& cell = object.AddComponent<ExchangeShopTopListCell>();
  engine::Image& banner = Panel("BannerImage", object, {960, 320}, {0, 30});
  auto& select = banner.gameObject().AddComponent<BlockMultiTouchButton>();
  select.targetGraphic = banner;
  cell.SelectButton = select;
  cell._bannerImage = banner;
  // The name is a child of the banner and centred on it, so it stands in the banner's place when
  // no picture is found.
  cell._nameText = Text("NameText", banner.gameObject(), {900, 80}, {}, 48);
  // In a cell 400 high the banner spans -130 to 190 and this text -190 to -140, which leaves 10
  // between them.
  cell._periodText = Text("PeriodText", object, {960, 50}, {0, -165}, 30);
  return object;
}

}  // namespace

void BuildExchangeShopTopScene(engine::Scene& scene) {
  engine::GameObject& canvas = engine::GameObject::CreateIn(scene, "Canvas");
  AddScreenCanvas(canvas);
  engine::GameObject& root = engine::GameObject::CreateIn(scene, SceneName::ExchangeShopTop);
  root.AddComponent<ExchangeShopTopModel>();
  auto& view = root.AddComponent<ExchangeShopTopView>();
  root.AddComponent<ExchangeShopTopPresenter>();
  Background(canvas);

  // The margins keep the list 40 clear of the header and of the navigation bar.
  engine::RecyclingScroller& list = VerticalList("EventList", canvas, 1000, HeaderHeight + 40, NavigationHeight + 40);
  view._scroller = list;
  view._cellTemplate = engine::MakeTemplate(BuildCell, list.gameObject()).GetComponent<ExchangeShopTopListCell>();
  engine::Label& empty = Text("EmptyText", canvas, {900, 80}, {0, 100}, 36);
  empty.color = engine::Color::White();
  empty.gameObject().AddComponent<LocalizedText>()._textKey = "ect_empty";
  // Hidden until the presenter's Init calls OnInitEventList, which shows it when no event is open.
  empty.gameObject().SetActive(false);
  view._emptyText = empty.gameObject();
  AddBars(canvas, view);
}

}  // namespace Vantor
