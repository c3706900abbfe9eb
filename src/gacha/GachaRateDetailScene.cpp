/*
 * Builds the rate detail scene in code: a dimmed canvas, a popup window, a masked scroll area and
 * the templates for rarity blocks and card rows. A separate root object carries the model, view
 * and presenter, and the last step hands the built parts to the view. Many heights start at 0 and
 * many positions are left at the default, because the view stacks and sizes these objects once the
 * rates are filled in. What matters here is therefore the parent of each object and the order in
 * which the children are created.
 */
#include "cards/CardRarityAndRankUi.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Template.h"
#include "framework/ScreenCanvas.h"
#include "framework/WidgetParts.h"
#include "gacha/GachaRateDetailModel.h"
#include "gacha/GachaRateDetailView.h"
#include "gacha/GachaWidgets.h"
#include "text/LocalizedString.h"

namespace Vantor {
namespace {

using GachaWidgets::Panel;
using GachaWidgets::Text;
using WidgetParts::Child;

// Shared by rows, blocks and titles so that their edges line up inside the scrolled content.
constexpr float kWidth = 900;

// Builds one card row as a template; the texts stay empty until the cell's Init fills them for a
// card.
engine::GameObject& BuildCell(engine::GameObject& parent) {
  engine::GameObject& object = Child("GachaRateDetailCardCell", parent, {kWidth, 64});
  auto& cell = object.AddComponent<GachaRateDetailCardCell>();
  engine::Image& base = WidgetParts::ChildImage("Base", object, {kWidth, 64});
  // The background is only decoration, so it is kept out of touch hit tests.
  base.raycastTarget = false;
  cell._baseImageList.emplace_back(&base);
  // Both sprites are stored on the cell because its Init picks one of them by the row's index.
  cell._oddRowSprite = GachaWidgets::SolidSprite("grd_row_odd", 222, 226, 238);
  cell._evenRowSprite = GachaWidgets::SolidSprite("grd_row_even", 248, 249, 252);
  engine::Label& name = Text("NameText", object, "", {400, 56}, {-230, 0}, 28);
  name.alignment = engine::Label::Alignment::Left;
  cell._nameText = name;
  cell._typeText = Text("TypeText", object, "", {160, 56}, {110, 0}, 26);
  cell._rateText = Text("RateText", object, "", {140, 56}, {370, 0}, 28);
  engine::GameObject& mark = Panel("PickupMark", object, {100, 40}, {230, 0}, GachaWidgets::kButtonColor);
  mark.GetComponent<engine::Image>()->raycastTarget = false;
  Text("Text", mark, LocalizedString::Get("gt_btn_pickup"), {98, 38}, {}, 18);
  cell._pickupMark = mark;
  return object;
}

// Builds one rarity block, a header above a root for card rows. Its height of 70 covers just the
// header; the group's Init replaces it once the rows exist.
engine::GameObject& BuildBlock(engine::GameObject& parent) {
  engine::GameObject& object = Child("GachaRateDetailCardRarityGroupUi", parent, {kWidth, 70});
  auto& group = object.AddComponent<GachaRateDetailCardRarityGroupUi>();
  engine::GameObject& header = Child("Header", object, {kWidth, 70});
  engine::GameObject& icon = BuildCardRarityIconUi(header);
  icon.transform().anchoredPosition = {-390, 0};
  group._rarityIconUi = icon.GetComponent<CardRarityIconUi>();
  engine::Label& title = Text("TitleText", header, "", {700, 64}, {20, 0}, 34);
  title.alignment = engine::Label::Alignment::Left;
  group._titleText = title;
  engine::GameObject& cells = Child("CellRoot", object, {kWidth, 0});
  group._cellRoot = cells;
  // The group's Init hides this template before it stacks the rows, so it takes up no space among
  // them.
  group._cellTemplate = engine::MakeTemplate(BuildCell, cells).GetComponent<GachaRateDetailCardCell>();
  return object;
}

}  // namespace

void BuildGachaRateDetailScene(engine::Scene& scene) {
  engine::GameObject& canvas = engine::GameObject::CreateIn(scene, "Canvas");
  AddScreenCanvas(canvas);
  engine::Image& dim = WidgetParts::ChildImage("Dim", canvas);
  dim.transform().Stretch();
  dim.color = engine::Color(0, 0, 0, 0.6f);

  engine::GameObject& window = Panel("PopupRoot", canvas, {980, 1640}, {0, 0}, GachaWidgets::kPanelColor);
  // The group sits on the window and not on the canvas, so the show and hide animations act on the
  // window while the dim layer stays out of them.
  auto& popupRoot = window.AddComponent<engine::CanvasGroup>();
  engine::Label& name = Text("GachaNameText", window, "", {900, 80}, {0, 760}, 44);

  // At height 1380 and centre 20 the viewport spans 710 down to -670. The name above it begins at
  // 720 and the button below it ends at -680, so neither is covered by scrolled content.
  engine::GameObject& viewport = Child("Viewport", window, {kWidth + 20, 1380}, {0, 20});
  viewport.AddComponent<engine::Image>().color = engine::Color::White();
  // Clips the content to the viewport's rectangle, without which long lists would run over the
  // name and the button.
  viewport.AddComponent<engine::RectMask2D>();
  engine::GameObject& content = Child("Content", viewport, {kWidth, 0});
  // Pinned at the top centre, the content grows downwards when the view sets its height, and its
  // first line stays in place.
  GachaWidgets::Anchor(content, {0.5f, 1}, {0.5f, 1});
  auto& scroll = viewport.AddComponent<engine::ScrollRect>();
  scroll.content = content.transform();
  scroll.viewport = viewport.transform();
  scroll.horizontal = false;

  // From here on the creation order of the content's children is their order on screen, since the
  // view stacks them in that order and overwrites their vertical positions.
  Text("SingleTitle", content, LocalizedString::Get("grd_title"), {kWidth, 60}, {}, 38);
  engine::Label& singleRate = Text("SingleRateText", content, "", {kWidth, 60}, {}, 32);
  engine::GameObject& singleRoot = Child("SingleBlockRoot", content, {kWidth, 0});
  // The template is made under the window and not under the block root, which keeps it out of the
  // children that the view stacks and lists.
  auto* singleTemplate = engine::MakeTemplate(BuildBlock, window).GetComponent<GachaRateDetailCardRarityGroupUi>();

  // The last draw uses two objects, one for the rates and one for the cards, and the view shows or
  // hides both together.
  engine::GameObject& lastRate = Child("LastRateObject", content, {kWidth, 120});
  Text("LastTitle", lastRate, LocalizedString::Get("grd_last_title"), {kWidth, 60}, {}, 38);
  engine::Label& lastRateText = Text("LastRateText", lastRate, "", {kWidth, 60}, {}, 32);
  engine::GameObject& lastCards = Child("LastCardRateObject", content, {kWidth, 0});
  engine::GameObject& lastRoot = Child("LastBlockRoot", lastCards, {kWidth, 0});
  auto* lastTemplate = engine::MakeTemplate(BuildBlock, window).GetComponent<GachaRateDetailCardRarityGroupUi>();

  BlockMultiTouchButton& back =
      GachaWidgets::Button("BackButton", window, LocalizedString::Get("es_close"), {360, 110}, {0, -735}, 40);

  engine::GameObject& root = engine::GameObject::CreateIn(scene, "GachaRateDetail");
  root.AddComponent<GachaRateDetailModel>();
  auto& view = root.AddComponent<GachaRateDetailView>();
  root.AddComponent<GachaRateDetailPresenter>();
  // These references must be set before the view and presenter run their Init. The view's layout
  // code skips null references, so a forgotten one shows up as missing content and not as an
  // error.
  view._gachaNameText = name;
  view._singleRateText = singleRate;
  view._singleBlockTemplate = singleTemplate;
  view._singleBlockRoot = singleRoot;
  view._lastRateObject = lastRate;
  view._lastRateText = lastRateText;
  view._lastCardRateObject = lastCards;
  view._lastBlockTemplate = lastTemplate;
  view._lastBlockRoot = lastRoot;
  view._popupRoot = popupRoot;
  view._backButton = back;
  view._content = content.transform();
}

}  // namespace Vantor
