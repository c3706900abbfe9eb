/*
 * Builds the trade shop popup in code: a dimmed canvas, a window with two tabs, a trade list, a
 * notice area and a close button, then one object that carries model, view and presenter. Nodes
 * are created first and their references handed to the view at the end, since the view reaches its
 * widgets through those fields. The popup starts on the trade tab, which must match the model's
 * default CurrentTabCategory.
 */
#include "cards/CardRarityAndRankUi.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/services/WebView.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RecyclingScroller.h"
#include "engine/ui/Template.h"
#include "framework/ScreenCanvas.h"
#include "framework/SelectableTab.h"
#include "framework/WidgetParts.h"
#include "gacha/GachaTradeShopModel.h"
#include "gacha/GachaTradeShopView.h"
#include "gacha/GachaWidgets.h"
#include "items/ItemIconUi.h"
#include "text/LocalizedString.h"

namespace Vantor {
namespace {

using GachaWidgets::Panel;
using GachaWidgets::Text;
using WidgetParts::Child;

constexpr float kWidth = 900;

// Serves as the scroller's template. Row texts start empty because GachaTradeShopCell::Init fills
// them when a row is bound; the height of 190 is also what the view reports as the size of a row.
engine::GameObject& BuildCell(engine::GameObject& parent) {
  engine::GameObject& object = Panel("GachaTradeShopCell", parent, {kWidth, 190}, {}, engine::Color::White());
  // The row's background takes no touches, so a drag begun on it falls through to the list's own
  // image.
  object.GetComponent<engine::Image>()->raycastTarget = false;
  auto& cell = object.AddComponent<GachaTradeShopCell>();
  engine::GameObject& icon = BuildItemIconUi(object);
  icon.transform().anchoredPosition = {-350, 0};
  cell._itemIconUi = icon.GetComponent<ItemIconUi>();
  engine::GameObject& rarity = BuildCardRarityIconUi(object);
  rarity.SetActive(false);
  cell._rarityIconUi = rarity.GetComponent<CardRarityIconUi>();
  engine::Label& name = Text("NameText", object, "", {400, 60}, {-30, 45}, 34);
  name.alignment = engine::Label::Alignment::Left;
  cell._nameText = name;
  engine::Label& required = Text("RequiredPointText", object, "", {400, 50}, {-30, -10}, 30);
  required.alignment = engine::Label::Alignment::Left;
  cell._requiredPointText = required;
  engine::GameObject& remain = Child("RemainRoot", object, {400, 50}, {-30, -60});
  engine::Label& remainText = Text("RemainText", remain, "", {400, 50}, {}, 28);
  remainText.alignment = engine::Label::Alignment::Left;
  cell._remainRoot = remain;
  cell._remainText = remainText;
  cell._tradeButton =
      GachaWidgets::Button("TradeButton", object, LocalizedString::Get("gtr_btn"), {220, 100}, {320, 0}, 34);
  return object;
}

// x is the tab's centre: tabs 440 wide at -225 and 225 run from -445 to 445, inside the 900 wide
// row, with a gap of 10 between them.
SelectableTab& BuildTab(engine::GameObject& parent, const char* name, const char* captionKey, float x) {
  engine::GameObject& object = Child(name, parent, {440, 90}, {x, 0});
  auto& tab = object.AddComponent<SelectableTab>();
  engine::Image& base = object.AddComponent<engine::Image>();
  auto& button = object.AddComponent<BlockMultiTouchButton>();
  button.targetGraphic = base;
  tab.Button = button;
  tab._base = base;
  // A strip along the lower edge: 8 high at -41, it covers -45 to -37 of a tab 90 high. It takes
  // no touches, so taps there reach the button.
  engine::Image& frame = WidgetParts::ChildImage("Frame", object, {440, 8}, {0, -41});
  frame.color = GachaWidgets::kDarkText;
  frame.raycastTarget = false;
  tab._frame = frame;
  Text("Text", object, LocalizedString::Get(captionKey), {420, 80}, {}, 34);
  return tab;
}

}  // namespace

void BuildGachaTradeShopScene(engine::Scene& scene) {
  engine::GameObject& canvas = engine::GameObject::CreateIn(scene, "Canvas");
  AddScreenCanvas(canvas);
  engine::Image& dim = WidgetParts::ChildImage("Dim", canvas);
  dim.transform().Stretch();
  dim.color = engine::Color(0, 0, 0, 0.6f);

  engine::GameObject& window = Panel("PopupRoot", canvas, {980, 1640}, {}, GachaWidgets::kPanelColor);
  auto& popupRoot = window.AddComponent<engine::CanvasGroup>();
  Text("TitleText", window, LocalizedString::Get("gtr_title"), {900, 80}, {0, 765}, 44);
  engine::GameObject& tabs = Child("Tabs", window, {kWidth, 90}, {0, 670});
  SelectableTab& tradeTab = BuildTab(tabs, "TradeTab", "gtr_tab_trade", -225);
  SelectableTab& noticeTab = BuildTab(tabs, "NoticeTab", "gtr_tab_notice", 225);
  // The model ignores a change to the category it already has, so no callback sets up the first
  // tab. The focus here and the inactive notice root below have to give the starting state.
  tradeTab.SetFocus(true);
  noticeTab.SetFocus(false);

  engine::GameObject& tradeRoot = Child("TradeRoot", window, {kWidth, 1350}, {0, -75});
  engine::GameObject& points = Panel("RemainPointRoot", tradeRoot, {kWidth, 70}, {0, 635}, engine::Color::White());
  Text("Caption", points, LocalizedString::Get("gtr_point_caption"), {400, 60}, {-200, 0}, 32);
  engine::Label& remainPoint = Text("RemainPointText", points, "", {300, 60}, {250, 0}, 36);
  engine::GameObject& period = Child("PeriodRoot", tradeRoot, {kWidth, 56}, {0, 565});
  engine::Label& periodText = Text("PeriodText", period, "", {kWidth, 52}, {}, 28);
  engine::GameObject& list = Child("TradeScroller", tradeRoot, {kWidth, 1200}, {0, -75});
  // The clear image draws nothing but gives the list a surface for touches, also between cells;
  // the mask cuts off cells that scroll past the edge.
  list.AddComponent<engine::Image>().color = engine::Color::Clear();
  list.AddComponent<engine::RectMask2D>();
  auto& scroller = list.AddComponent<engine::RecyclingScroller>();
  // Six cells and the five gaps between them take 6 * 190 + 5 * 12 = 1200, the height of the list.
  scroller.spacing = 12;
  auto* cellTemplate = engine::MakeTemplate(BuildCell, list).GetComponent<GachaTradeShopCell>();

  engine::GameObject& noticeRoot = Child("NoticeRoot", window, {kWidth, 1350}, {0, -75});
  noticeRoot.SetActive(false);
  engine::GameObject& webViewArea = Panel("WebViewArea", noticeRoot, {kWidth, 1300}, {}, engine::Color::White());
  // Sits on the canvas, not under noticeRoot, so switching that root off does not touch it; the
  // view has to show and hide it through SetVisibility.
  auto& webView = canvas.AddComponent<engine::services::WebViewObject>();

  BlockMultiTouchButton& back =
      GachaWidgets::Button("BackButton", window, LocalizedString::Get("es_close"), {360, 100}, {0, -750}, 40);

  engine::GameObject& root = engine::GameObject::CreateIn(scene, "GachaTradeShop");
  root.AddComponent<GachaTradeShopModel>();
  auto& view = root.AddComponent<GachaTradeShopView>();
  root.AddComponent<GachaTradeShopPresenter>();
  // The view passes over a null _scroller silently, so forgetting it gives an empty list and no
  // error. _cellTemplate is dereferenced directly and must be set.
  view.ChangeCategoryTradeTab = tradeTab;
  view.ChangeCategoryNoticeTab = noticeTab;
  view._remainPointText = remainPoint;
  view._periodText = periodText;
  view._periodRoot = period;
  view._tradeRoot = tradeRoot;
  view._noticeRoot = noticeRoot;
  view._scroller = scroller;
  view._cellTemplate = cellTemplate;
  view._webView = webView;
  view._webViewArea = webViewArea.transform();
  view._backButton = back;
  view._popupRoot = popupRoot;
}

}  // namespace Vantor
