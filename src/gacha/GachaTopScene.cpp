/*
 * Builds the gacha top in code: the canvas with its banner list, detail area and bars, and a
 * separate root object that carries model, view and presenter. The helpers create one part each
 * and store references to its children in the component that will fill them. Texts that depend on
 * a gacha start empty, and pictures start without a sprite. The last step wires everything into
 * the view and hands the popup builders to the model. The detail's draw buttons are all created at
 * the same spot, because the view arranges them per gacha.
 */
#include <string>

#include "data/LocalizeUtil.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RecyclingScroller.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Template.h"
#include "framework/MinimalScene.h"
#include "framework/ScreenCanvas.h"
#include "framework/SharedBars.h"
#include "gacha/GachaConfirmPopups.h"
#include "gacha/GachaTopModel.h"
#include "gacha/GachaTopView.h"
#include "gacha/GachaWidgets.h"
#include "items/RewardPopup.h"
#include "text/LocalizedString.h"
#include "util/Constant.h"

namespace Vantor {
namespace {

using GachaWidgets::Button;
using GachaWidgets::Panel;
using GachaWidgets::Text;

// The size of the banner picture, not of the whole cell, which is 16 taller. With the scroller's
// spacing of 12, rows follow each other at 150 + 16 + 12 = 178.
constexpr engine::Vector2 kBannerCellSize{300, 150};
constexpr engine::Vector2 kDrawButtonSize{340, 150};
// Shared by the detail area and the ticket panel, which is not a child of the detail and would
// otherwise drift out of line with it.
constexpr float kDetailX = 165;

engine::GameObject& BuildBannerCell(engine::GameObject& parent) {
  engine::GameObject& object = WidgetParts::Child("GachaTopBannerCell", parent, {kBannerCellSize.x, kBannerCellSize.y + 16});
  auto& cell = object.AddComponent<GachaTopBannerCell>();
  // Larger than the picture by 12 in both directions, so 6 units stand out on each side as a
  // frame. Its height of 162 stays within the cell's 166, and its width of 312 fits the list's
  // 320.
  engine::GameObject& mark = Panel("SelectedMark", object, {kBannerCellSize.x + 12, kBannerCellSize.y + 12}, {},
                                   GachaWidgets::kButtonColor);
  cell._selectedMark = mark;
  engine::Image& banner = WidgetParts::ChildImage("BannerImage", object, kBannerCellSize);
  // The button sits on the picture itself, so the picture must remain a raycast target.
  auto& button = banner.gameObject().AddComponent<BlockMultiTouchButton>();
  button.targetGraphic = banner;
  cell._bannerImage = banner;
  cell._bannerButton = button;
  engine::GameObject& nameBase = Panel("NameBase", object, {kBannerCellSize.x, 44}, {0, -kBannerCellSize.y / 2 + 22},
                                       engine::Color(1, 1, 1, 0.8f));
  // The strip covers the lowest 44 units of the picture. Without this it would catch presses meant
  // for the banner button beneath it.
  nameBase.GetComponent<engine::Image>()->raycastTarget = false;
  cell._nameText = Text("NameText", nameBase, "", {kBannerCellSize.x - 10, 40}, {}, 26);
  return object;
}

DrawGachaButtonUi& BuildDrawButton(engine::GameObject& parent, const char* name, GachaType type, const char* captionKey,
                                   bool withCost = true) {
  // The position is left at zero on purpose: GachaTopDetailUi::UpdateView moves each visible
  // button to a slot.
  BlockMultiTouchButton& button = Button(name, parent, "", kDrawButtonSize, {});
  engine::GameObject& object = button.gameObject();
  auto& ui = object.AddComponent<DrawGachaButtonUi>();
  // This one value drives everything later: whether the button is shown, which cost it displays,
  // and which draw the presenter requests on a click.
  ui.Type = type;
  ui.DrawButton = button;
  // Relies on Button having created a child named "Text" with a Label, since the result is used
  // without a test.
  engine::Label& caption = *object.FindChild("Text")->GetComponent<engine::Label>();
  caption.SetText(LocalizedString::Get(captionKey));
  caption.fontSize = 36;
  caption.transform().sizeDelta = {320, 60};
  caption.transform().anchoredPosition = {0, 42};
  // The free draw passes false and leaves _costText unset. DrawGachaButtonUi::Init skips the cost
  // for that same kind, so the two have to be changed together.
  if (withCost) {
    engine::Label& cost = Text("CostText", object, "", {200, 60}, {20, -12}, 34);
    ui._costText = cost;
    engine::Image& gem = WidgetParts::ChildImage("CostIcon", object, {40, 40}, {-110, -12});
    gem.color = engine::Color(0.35f, 0.55f, 0.95f, 1);
    gem.raycastTarget = false;
    // The ticket kind gets its real icon at run time through _iconImage. The tint is set to white,
    // because the blue used for gems would colour that icon.
    if (type == GachaType::TICKET) {
      gem.color = engine::Color::White();
      ui._iconImage = gem;
    }
  }
  // Only the once-a-day draw stays visible after use and needs this text. The one-time kinds lose
  // their button altogether once the server reports them as drawn.
  if (type == GachaType::PAID_SINGLE_ONCE_A_DAY) {
    engine::Label& drawn = Text("AlreadyDrawnText", object, LocalizedString::Get("gt_already_drawn"), {320, 40},
                                {0, -52}, 26);
    ui._alreadyDrawnText = drawn.gameObject();
  }
  engine::Image& cover = WidgetParts::ChildImage("GrayCover", object, kDrawButtonSize);
  cover.color = engine::Color(0.25f, 0.25f, 0.25f, 0.6f);
  // The cover only dims the button. Blocking the press is the job of the button's interactable
  // flag, which Init sets together with the cover.
  cover.raycastTarget = false;
  ui._grayCover = cover.gameObject();
  return ui;
}

GachaTopDetailUi& BuildDetail(engine::GameObject& content) {
  engine::GameObject& object = WidgetParts::Child("DetailUi", content, {740, 1400}, {kDetailX, 0});
  auto& detail = object.AddComponent<GachaTopDetailUi>();
  engine::Image& banner = WidgetParts::ChildImage("BannerImage", object, {700, 300}, {0, 530});
  // This larger picture is for display only. Selecting a gacha is done in the banner list.
  banner.raycastTarget = false;
  detail._bannerImage = banner;
  engine::GameObject& nameBase = Panel("NameBase", object, {700, 60}, {0, 410}, engine::Color(1, 1, 1, 0.8f));
  detail._nameText = Text("NameText", nameBase, "", {680, 56}, {}, 38);
  engine::GameObject& period = Panel("PeriodRoot", object, {700, 56}, {0, 346}, GachaWidgets::kPanelColor);
  // Kept as a root of its own so that panel and text disappear together for a gacha without an
  // end.
  detail._periodRoot = period;
  detail._periodText = Text("PeriodText", period, "", {680, 50}, {}, 30);

  detail.OpenRatePopupButton = Button("OpenRatePopupButton", object, LocalizedString::Get("gt_btn_rate"), {220, 76},
                                      {-240, 264});
  detail.OpenDetailPopupButton = Button("OpenDetailPopupButton", object, LocalizedString::Get("gt_btn_detail"),
                                        {220, 76}, {0, 264});
  detail.ShowPickupDetailButton = Button("ShowPickupDetailButton", object, LocalizedString::Get("gt_btn_pickup"),
                                         {220, 76}, {240, 264});

  engine::GameObject& points = Panel("GachaPointRoot", object, {700, 84}, {0, 170}, GachaWidgets::kPanelColor);
  // Holds the caption, the balance and the trade button, so hiding this one object removes the
  // whole trade shop entry.
  detail._gachaPointRoot = points;
  Text("Caption", points, LocalizedString::Get("gt_point"), {200, 70}, {-230, 0}, 32);
  detail._gachaPointText = Text("GachaPointText", points, "", {200, 70}, {-40, 0}, 38);
  detail.AddTradeSceneButton = Button("AddTradeSceneButton", points, LocalizedString::Get("gt_btn_trade"), {240, 70},
                                      {220, 0});

  detail.DrawGemNormalSingleGachaButtonUi =
      BuildDrawButton(object, "DrawGemNormalSingleGachaButtonUi", GachaType::NORMAL_SINGLE, "gt_btn_normal_single");
  detail.DrawGemNormalConsecutiveGachaButtonUi = BuildDrawButton(
      object, "DrawGemNormalConsecutiveGachaButtonUi", GachaType::NORMAL_CONSECUTIVE, "gt_btn_normal_consecutive");
  detail.DrawGemPaidSingleOnceADayGachaButtonUi = BuildDrawButton(
      object, "DrawGemPaidSingleOnceADayGachaButtonUi", GachaType::PAID_SINGLE_ONCE_A_DAY, "gt_btn_paid_once_a_day");
  detail.DrawGemPaidSingleOneTimeGachaButtonUi = BuildDrawButton(
      object, "DrawGemPaidSingleOneTimeGachaButtonUi", GachaType::PAID_SINGLE_ONE_TIME, "gt_btn_paid_one_time");
  detail.DrawGemPaidConsecutiveOneTimeGachaButtonUi =
      BuildDrawButton(object, "DrawGemPaidConsecutiveOneTimeGachaButtonUi", GachaType::PAID_CONSECUTIVE_ONE_TIME,
                      "gt_btn_paid_consecutive_one_time");
  detail.DrawTicketGachaButtonUi =
      BuildDrawButton(object, "DrawTicketGachaButtonUi", GachaType::TICKET, "gt_btn_ticket");
  detail.DrawFreeConsecutiveOneTimeGachaButtonUi =
      BuildDrawButton(object, "DrawFreeConsecutiveOneTimeGachaButtonUi", GachaType::FREE_CONSECUTIVE_ONE_TIME,
                      "gt_btn_free_consecutive", false);
  // Eight places for seven buttons, filled left to right and then downwards: the first is {-180,
  // -60}, the fourth {180, -235}, the last {180, -585}. Buttons of 340 by 150 leave gaps of 20
  // sideways and 25 between rows. A change of kDrawButtonSize has to be matched here.
  for (int row = 0; row < 4; ++row)
    for (int column = 0; column < 2; ++column)
      detail._drawButtonSlots.push_back({column == 0 ? -180.0f : 180.0f, -60.0f - row * 175.0f});
  return detail;
}

}  // namespace

void BuildGachaTopScene(engine::Scene& scene) {
  engine::GameObject& canvas = engine::GameObject::CreateIn(scene, "Canvas");
  AddScreenCanvas(canvas);
  engine::GameObject& background = WidgetParts::Child("Background", canvas);
  background.transform().Stretch();
  background.AddComponent<engine::Image>().color = GachaWidgets::kBackgroundColor;

  // Between the header (160) and the navigation bar (200).
  engine::GameObject& content = WidgetParts::Child("Content", canvas);
  // With stretched anchors the size is relative to the canvas. Minus 360 takes 180 off at top and
  // bottom, and moving up by 20 turns that into 160 above and 200 below, the heights of the two
  // bars.
  content.transform().Stretch();
  content.transform().sizeDelta = {0, -360};
  content.transform().anchoredPosition = {0, 20};

  engine::GameObject& gems = Panel("PossessedGemRoot", content, {1040, 70}, {0, 735}, GachaWidgets::kPanelColor);
  GachaWidgets::Anchor(gems, {0.5f, 1}, {0.5f, 1});
  // Set again after the anchoring, because it now counts from the top edge. It replaces the 735
  // passed to Panel.
  gems.transform().anchoredPosition = {0, -10};
  Text("PaidGemCaption", gems, LocalizeUtil::GetItemName(Constant::ItemId::PaidGem), {220, 60}, {-380, 0}, 30);
  engine::Label& paid = Text("PaidGemText", gems, "", {200, 60}, {-170, 0}, 34);
  Text("FreeGemCaption", gems, LocalizeUtil::GetItemName(Constant::ItemId::FreeGem), {220, 60}, {60, 0}, 30);
  engine::Label& free = Text("FreeGemText", gems, "", {200, 60}, {260, 0}, 34);

  engine::GameObject& list = WidgetParts::Child("BannerScroller", content, {320, 1240}, {-370, -10});
  list.AddComponent<engine::Image>().color = engine::Color(0, 0, 0, 0.25f);
  // Cuts off the cells that are scrolled partly out of the list area.
  list.AddComponent<engine::RectMask2D>();
  auto& scroller = list.AddComponent<engine::RecyclingScroller>();
  scroller.spacing = 12;
  // One built cell serves as the pattern from which the scroller makes the rows. The view
  // deactivates the pattern itself in Init.
  GachaTopBannerCell* cellTemplate = engine::MakeTemplate(BuildBannerCell, list).GetComponent<GachaTopBannerCell>();

  GachaTopDetailUi& detail = BuildDetail(content);

  // Spans 65 to 125 in height, between the lower edge of the point panel at 128 and the top of the
  // first button row at 15. It lies outside the detail object, so the view has to hide it
  // separately when no banner is selected.
  engine::GameObject& ticket = Panel("PossessedTicketRoot", content, {700, 60}, {kDetailX, 95},
                                     GachaWidgets::kPanelColor);
  engine::Image& ticketIcon = WidgetParts::ChildImage("TicketIcon", ticket, {52, 52}, {-300, 0});
  ticketIcon.raycastTarget = false;
  engine::Label& ticketCount = Text("TicketCountText", ticket, "", {200, 60}, {-160, 0}, 34);

  // The list ends at -630, this button starts at -637, and the next one follows 7 units below it.
  // A taller list would run into them.
  BlockMultiTouchButton& sk = Button("SikinkessaihouButton", content, LocalizedString::Get("wb_sk_title"),
                                     {320, 52}, {-370, -663}, 26);
  BlockMultiTouchButton& ts = Button("TokuteisyoutorihikiButton", content, LocalizedString::Get("wb_ts_title"),
                                     {320, 52}, {-370, -722}, 26);

  // The bars hang on the canvas rather than on the content, whose area was shrunk to leave room
  // for them.
  auto& header = AddBarAnchor(canvas, "PlayerInfoUiRoot").AddComponent<PlayerInfoUiRoot>();
  auto& navigation = AddBarAnchor(canvas, "SceneSwitchUiRoot").AddComponent<SceneSwitchUiRoot>();

  engine::GameObject& root = engine::GameObject::CreateIn(scene, "GachaTop");
  auto& model = root.AddComponent<GachaTopModel>();
  auto& view = root.AddComponent<GachaTopView>();
  root.AddComponent<GachaTopPresenter>();
  // The builder functions are passed without being called. DrawGacha and ShowPickupDetail use
  // these templates when a popup is needed.
  model._totalGemConfirmPopupTemplate = BuildGachaUseTotalGemConfirmPopup;
  model._paidGemConfirmPopupTemplate = BuildGachaUsePaidGemConfirmPopup;
  model._pickupPopupTemplate = BuildRewardPopup;
  view._playerInfoUiRoot = header;
  view._sceneSwitchUiRoot = navigation;
  view.DetailUi = detail;
  view.SikinkessaihouButton = sk;
  view.TokuteisyoutorihikiButton = ts;
  view._bannerScroller = scroller;
  // GetCellViewSize and GetCellView use this template without a test, so it has to be set before
  // the first reload of the list.
  view._bannerCellTemplate = cellTemplate;
  view._possessedTicketRoot = ticket;
  view._possessedTicketCountText = ticketCount;
  view._possessedTicketIcon = ticketIcon;
  view._paidGemText = paid;
  view._freeGemText = free;
}

}  // namespace Vantor
