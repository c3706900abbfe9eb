/*
 * Shows the model's banners and the selected gacha, and connects the buttons to the model. The
 * presenter gives the view getter functions for the list and the selection, and gives the model
 * callbacks that redraw the view, so neither holds a direct pointer to the other. A click on a
 * cell changes the index in the model, which raises an update that moves the mark and refills the
 * detail. Cells are recycled by the scroller, so every Init has to set all of their visible state
 * anew. The subscriptions must be in place before the presenter's Init, or its first update is
 * dropped.
 */
#include "gacha/GachaTopView.h"

#include <cstdio>
#include <string>

#include "assets/AssetBundleSpriteLoader.h"
#include "assets/PersistentCacheManager.h"
#include "data/LocalizeUtil.h"
#include "data/SettingDataUtil.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/TutorialLayer.h"
#include "framework/TutorialRoad.h"
#include "framework/TutorialStep.h"
#include "framework/WidgetParts.h"
#include "player/UserData.h"
#include "text/DateUtil.h"
#include "text/LocalizedString.h"

namespace Vantor {
namespace {

bool TutorialCompleted() { return UserData::Instance().TutorialData.IsTutorialCompleted; }

// A picture that did not load hides rather than show a blank square.
void ShowSprite(const engine::Ref<engine::Image>& image, engine::SpritePtr sprite) {
  if (engine::Image* i = image.Get()) {
    // The test has to come before the move on the next line, which leaves the parameter empty.
    i->gameObject().SetActive(sprite != nullptr);
    i->sprite = std::move(sprite);
  }
}

engine::SpritePtr TicketIcon(int32_t gachaId) {
  PersistentCacheManager* cache = PersistentCacheManager::Instance();
  // Without a cache manager the result is null, and ShowSprite then hides the icon.
  return cache ? cache->GetGachaTicketIconByGachaId(gachaId) : nullptr;
}

// Replaces the button's earlier callback instead of adding to it, so a recycled cell can be bound
// again without firing twice. An unset button is skipped.
void OnClick(const engine::Ref<BlockMultiTouchButton>& button, std::function<void()> action) {
  if (BlockMultiTouchButton* b = button.Get())
    b->OnPointerClickCallback = [action = std::move(action)](engine::PointerEventData&) {
      if (action) action();
    };
}

}  // namespace

std::string GachaDateText(int64_t unixTime) {
  const DateTime local = DateUtil::DateFromUnixTimeWithLocalTime(unixTime);
  char text[32];
  // Pads with zeros, so a month of 3 prints as 03. The usual result has 16 characters, and
  // snprintf cuts anything that would exceed the buffer.
  std::snprintf(text, sizeof text, "%04d/%02d/%02d %02d:%02d", local.year, local.month, local.day, local.hour,
                local.minute);
  return text;
}

// Hides the button when its kind is not on offer and otherwise decides between pressable and gray.
// UpdateView reads the active state set here to place the button, so this has to run before the
// placement.
void DrawGachaButtonUi::Init(const GachaTopEventData& eventData) {
  const bool shown = eventData.IsShown(Type);
  gameObject().SetActive(shown);
  if (!shown) return;
  const bool inPeriod = eventData.IsWithinExpirationPeriod();
  bool interactable = inPeriod;
  switch (Type) {
    case GachaType::NORMAL_SINGLE:
      // During the tutorial the draw is answered locally, so it must remain pressable even if the
      // dummy gacha's period does not include the current time.
      interactable = inPeriod || !TutorialCompleted();
      break;
    case GachaType::PAID_SINGLE_ONCE_A_DAY:
      interactable = inPeriod && !eventData.IsAlreadyDrawnPaidSingleOnceADay;
      // Outside the period only the gray cover shows, even if the draw was used today.
      WidgetParts::SetShown(_alreadyDrawnText, inPeriod && eventData.IsAlreadyDrawnPaidSingleOnceADay);
      break;
    case GachaType::TICKET:
      ShowSprite(_iconImage, TicketIcon(eventData.GachaId));
      break;
    default:
      break;
  }
  if (Type != GachaType::FREE_CONSECUTIVE_ONE_TIME)
    WidgetParts::SetText(_costText, std::to_string(SettingDataUtil::GetCost(eventData.Setting, Type)));
  if (BlockMultiTouchButton* button = DrawButton.Get()) button->interactable = interactable;
  // The cover is the exact opposite of interactable. Setting one without the other would show a
  // gray button that works or a bright one that does not.
  WidgetParts::SetShown(_grayCover, !interactable);
}

void GachaTopBannerCell::Init(const GachaTopEventData& gachaEvent, int cellIndex, bool isSelected,
                              std::function<void(int)> onClickBanner) {
  // The index is captured by value and bound anew on each reuse. Otherwise a cell that moved from
  // row 1 to row 6 would still select row 1.
  OnClick(_bannerButton, [onClickBanner = std::move(onClickBanner), cellIndex] {
    if (onClickBanner) onClickBanner(cellIndex);
  });
  if (engine::Image* image = _bannerImage.Get())
    image->sprite = AssetBundleSpriteLoader::LoadGachaBannerSprite(gachaEvent.GachaId);
  WidgetParts::SetText(_nameText, LocalizeUtil::GetGachaName(gachaEvent.GachaId));
  SetSelected(isSelected);
}

void GachaTopBannerCell::SetSelected(bool isSelected) { WidgetParts::SetShown(_selectedMark, isSelected); }

// This order is also the order in which visible buttons take their slots. References that are not
// set are left out, so the callers need no null test.
std::vector<DrawGachaButtonUi*> GachaTopDetailUi::DrawButtonList() const {
  std::vector<DrawGachaButtonUi*> list;
  for (const auto* ref : {&DrawGemNormalSingleGachaButtonUi, &DrawGemNormalConsecutiveGachaButtonUi,
                          &DrawGemPaidSingleOnceADayGachaButtonUi, &DrawGemPaidSingleOneTimeGachaButtonUi,
                          &DrawGemPaidConsecutiveOneTimeGachaButtonUi, &DrawTicketGachaButtonUi,
                          &DrawFreeConsecutiveOneTimeGachaButtonUi})
    if (DrawGachaButtonUi* ui = ref->Get()) list.push_back(ui);
  return list;
}

void GachaTopDetailUi::UpdateView(const GachaTopEventData& eventData) {
  WidgetParts::SetText(_gachaPointText, std::to_string(eventData.GachaPoint));
  WidgetParts::SetShown(_gachaPointRoot, eventData.Setting.with_trade_shop != 0);
  if (engine::Image* banner = _bannerImage.Get())
    banner->sprite = AssetBundleSpriteLoader::LoadGachaBannerSprite(eventData.GachaId);
  WidgetParts::SetText(_nameText, LocalizeUtil::GetGachaName(eventData.GachaId));
  // Keeps the player from opening a pickup popup without cards.
  WidgetParts::SetShown(ShowPickupDetailButton, !eventData.Setting.displayed_pickup_card_id_list.empty());
  if (eventData.IsIndefinitePeriod()) {
    WidgetParts::SetShown(_periodRoot, false);
  } else {
    WidgetParts::SetShown(_periodRoot, true);
    // Works on a copy of the localized text and fills its two named placeholders in turn, so a
    // translation may put them in either order.
    std::string period = LocalizedString::Get("gt_period");
    period = LocalizedString::Replace(period, "started_at", GachaDateText(eventData.Setting.started_at));
    period = LocalizedString::Replace(period, "finished_at", GachaDateText(eventData.Setting.finished_at));
    WidgetParts::SetText(_periodText, std::move(period));
  }
  std::size_t slot = 0;
  // Visible buttons close ranks and hidden ones use no slot. If only the normal consecutive and
  // ticket draws are on offer, they land in slots 0 and 1, side by side in the first row. The size
  // test keeps the index within the slot list.
  for (DrawGachaButtonUi* widget : DrawButtonList()) {
    widget->Init(eventData);
    if (widget->gameObject().activeSelf() && slot < _drawButtonSlots.size())
      widget->transform().anchoredPosition = _drawButtonSlots[slot++];
  }
}

void GachaTopDetailUi::BindGachaButtonInTutorial() {
  // The tutorial points at the normal single draw only. If that button is missing, no guide is
  // bound.
  DrawGachaButtonUi* single = DrawGemNormalSingleGachaButtonUi.Get();
  BlockMultiTouchButton* button = single ? single->DrawButton.Get() : nullptr;
  if (!button) return;
  TutorialStep::Bind(*button, button->transform(), TutorialLayer::GuidePosition::Left, TutorialRoad::CoverAlpha);
}

void GachaTopView::Init() {
  // The delegate must be set before InitBannerList reloads the scroller, which gets the count,
  // height and content of its cells from this view.
  if (engine::RecyclingScroller* scroller = _bannerScroller.Get()) scroller->SetDelegate(*this);
  if (GachaTopBannerCell* cell = _bannerCellTemplate.Get()) cell->gameObject().SetActive(false);
  UpdatePossessedGem();
}

void GachaTopView::InitBannerList() {
  if (engine::RecyclingScroller* scroller = _bannerScroller.Get()) scroller->ReloadData();
}

void GachaTopView::OnUpdateGachaDetail() {
  const int selected = GetSelectedBannerIndex ? GetSelectedBannerIndex() : 0;
  if (engine::RecyclingScroller* scroller = _bannerScroller.Get()) {
    // Only cells currently in use are touched. One that scrolls into view later receives its mark
    // in GetCellView.
    for (engine::ScrollerCellView* view : scroller->ActiveCellViews())
      if (auto* cell = dynamic_cast<GachaTopBannerCell*>(view)) cell->SetSelected(cell->dataIndex == selected);
  }
  const std::vector<GachaTopEventData>* list = GetGachaEventList ? &GetGachaEventList() : nullptr;
  // Covers an unbound getter, an empty list and an index left over from a longer list. In each
  // case detail and ticket panel are hidden.
  const bool hasBanner = list && selected >= 0 && static_cast<std::size_t>(selected) < list->size();
  GachaTopDetailUi* detail = DetailUi.Get();
  if (detail) detail->gameObject().SetActive(hasBanner);
  if (!hasBanner) {
    WidgetParts::SetShown(_possessedTicketRoot, false);
    return;
  }
  const GachaTopEventData& eventData = (*list)[static_cast<std::size_t>(selected)];
  if (detail) detail->UpdateView(eventData);
  // The panel depends on the gacha's setting, whereas the ticket draw button depends on the
  // tickets held when the list was built. The two can therefore differ.
  const bool hasTicket = SettingDataUtil::IsGachaTicketAvailable(eventData.Setting);
  WidgetParts::SetShown(_possessedTicketRoot, hasTicket);
  if (!hasTicket) return;
  WidgetParts::SetText(_possessedTicketCountText,
                       std::to_string(UserData::Instance().GetGachaTicketCountByGachaId(eventData.GachaId)));
  ShowSprite(_possessedTicketIcon, TicketIcon(eventData.GachaId));
}

void GachaTopView::UpdatePossessedGem() {
  const UserResourceData& gems = UserData::Instance().ResourceData;
  WidgetParts::SetText(_paidGemText, std::to_string(gems.PaidGem()));
  WidgetParts::SetText(_freeGemText, std::to_string(gems.FreeGem()));
}

int GachaTopView::GetNumberOfCells(engine::RecyclingScroller&) {
  // Reports no cells while the getter is unbound, so GetCellView, which calls it without a test,
  // is not asked for one.
  return GetGachaEventList ? static_cast<int>(GetGachaEventList().size()) : 0;
}

float GachaTopView::GetCellViewSize(engine::RecyclingScroller&, int) {
  // All rows have the height of the template, whatever the index.
  return _bannerCellTemplate->transform().rect().height;
}

engine::ScrollerCellView& GachaTopView::GetCellView(engine::RecyclingScroller& scroller, int dataIndex, int) {
  GachaTopBannerCell& cell = scroller.GetCellView(*_bannerCellTemplate);
  // The template was deactivated in Init, so a cell made from it has to be switched on explicitly.
  cell.gameObject().SetActive(true);
  const int selected = GetSelectedBannerIndex ? GetSelectedBannerIndex() : 0;
  cell.Init(GetGachaEventList().at(static_cast<std::size_t>(dataIndex)), dataIndex, dataIndex == selected,
            OnClickBanner);
  return cell;
}

void GachaTopPresenter::SubscribeModel() {
  GachaTopModel& model = *GetModel();
  // The callbacks stay in the model and test this reference on each call, so an update after the
  // view is gone does nothing.
  engine::Ref<GachaTopView> view(GetView());
  model.OnUpdateGachaDetail = [view] {
    if (view) view->OnUpdateGachaDetail();
  };
  model.OnReturnToScene = [view] {
    if (view) view->UpdatePossessedGem();
  };
  model.BindGachaButtonInTutorial = [view] {
    if (view && view->DetailUi) view->DetailUi->BindGachaButtonInTutorial();
  };
}

void GachaTopPresenter::SubscribeView() {
  GachaTopView& view = *GetView();
  engine::Ref<GachaTopModel> model(GetModel());
  // Turns a model method without arguments into a click handler that does nothing once the model
  // is gone. It saves writing the same test for each button.
  auto call = [model](void (GachaTopModel::*op)()) {
    return [model, op] {
      if (model) (model.Get()->*op)();
    };
  };
  OnClick(view.SikinkessaihouButton, call(&GachaTopModel::OpenSikinkessaihouWebView));
  OnClick(view.TokuteisyoutorihikiButton, call(&GachaTopModel::OpenTokuteisyoutorihikiWebView));
  view.OnClickBanner = [model](int index) {
    if (model) model->SelectGacha(index);
  };
  view.GetGachaEventList = [model]() -> const std::vector<GachaTopEventData>& { return model->GachaEventList(); };
  view.GetSelectedBannerIndex = [model] { return model ? model->SelectedBannerIndex() : 0; };
  GachaTopDetailUi* detail = view.DetailUi.Get();
  if (!detail) return;
  OnClick(detail->OpenRatePopupButton, call(&GachaTopModel::AddRateDetailScene));
  OnClick(detail->OpenDetailPopupButton, call(&GachaTopModel::OpenDetailPopup));
  OnClick(detail->AddTradeSceneButton, call(&GachaTopModel::AddTradeScene));
  OnClick(detail->ShowPickupDetailButton, call(&GachaTopModel::ShowPickupDetail));
  // Buttons that are hidden at the moment are bound too, since another banner may show them. The
  // kind is copied at this point, so Type must already be set, as the scene's builder does.
  for (DrawGachaButtonUi* widget : detail->DrawButtonList()) {
    OnClick(widget->DrawButton, [model, type = widget->Type] {
      if (model) model->DrawGacha(type);
    });
  }
}

// The order matters: the reload creates the cells, the update then marks the selected one and
// activates the draw buttons, and the tutorial comes last because it may need to point at one of
// those buttons.
void GachaTopPresenter::Init() {
  GetView()->InitBannerList();
  GetModel()->InitSelectedBanner();
  GetModel()->RunTutorialAtStart();
}

}  // namespace Vantor
