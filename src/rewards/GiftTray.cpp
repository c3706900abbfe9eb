/*
 * Shows the player's gifts and the history of received ones as two popup scenes. A server answer
 * becomes cell records in a model, the presenter hands the view callbacks into that model, and the
 * recycling scroller asks the view for rows by index. A tap goes back the same way to the model,
 * which sends the request, updates the shared UserData and reports the received and remaining
 * gifts to the view. Lists have to be set before the presenter's Init draws them. The builders at
 * the end assemble both scenes in code.
 */
#include <algorithm>
#include <string>
#include <utility>

#include "api/ApiRequestSchema.h"
#include "data/ItemUtil.h"
#include "data/LocalizeUtil.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Template.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/GlobalCanvas.h"
#include "framework/MenuParts.h"
#include "framework/NavigationRoutes.h"
#include "framework/SceneName.h"
#include "framework/ScreenCanvas.h"
#include "framework/WidgetParts.h"
#include "items/ItemIconUi.h"
#include "items/RewardPopup.h"
#include "network/ServerTime.h"
#include "player/UserData.h"
#include "rewards/GiftTrayModel.h"
#include "rewards/RewardTexts.h"
#include "text/DateUtil.h"
#include "text/LocalizedString.h"

namespace Vantor {

namespace Res = Network::ApiResponseSchema;
namespace Req = Network::ApiRequestSchema;

// ---- Records ----

GiftTrayCellData::GiftTrayCellData(const Res::Definition::Gift& gift, int64_t now)
    : GiftId(gift.id),
      Message(LocalizeUtil::GetGiftTrayMessage(gift.msg_id, gift.msg_args)),
      ItemId(gift.item_id),
      ItemType(static_cast<Vantor::ItemType>(gift.item_type)),
      RewardOriginType(static_cast<Vantor::RewardOriginType>(gift.origin)),
      Count(gift.count),
      StartedAt(gift.started_at),
      FinishedAt(gift.finished_at) {
  // A gift without an end keeps RemainTime empty, which later hides its expiry line. The
  // subtraction runs in 64 bits and stops at 0: an end of 1000 gives 60 at now = 940 and 0 at now
  // = 1100.
  if (gift.finished_at)
    RemainTime = static_cast<int32_t>(std::max<int64_t>(0, static_cast<int64_t>(*gift.finished_at) - now));
}

// A received gift has no end any more, so no clock is needed here; the message is put into words
// once, when the record is made.
GiftHistoryCellData::GiftHistoryCellData(const Res::Definition::GiftReceivedHistory& history)
    : GiftId(history.id),
      Message(LocalizeUtil::GetGiftTrayMessage(history.msg_id, history.msg_args)),
      ItemId(history.item_id),
      ItemType(static_cast<Vantor::ItemType>(history.item_type)),
      RewardOriginType(static_cast<Vantor::RewardOriginType>(history.origin)),
      Count(history.count),
      ReceivedAt(history.received_at) {}

namespace {

// A count of 3 gives the item's name followed directly by "x3"; a count of 1 is written out too.
std::string NameWithCount(ItemType type, int32_t id, int32_t count) {
  return LocalizeUtil::GetNameByItemType(type, id) + "x" + std::to_string(count);
}

// The icon without its count; a tap or a long press opens the item's detail.
void InitGiftIcon(ItemIconUi* icon, ItemType type, int32_t id, const std::function<void(ItemType, int32_t)>& showDetail) {
  if (!icon) return;
  // The count is left empty because the name text beside the icon already carries it.
  icon->Init(ItemIconUiData(type, id, std::nullopt, RewardOriginType::NONE, false, false, std::nullopt), true);
  if (BlockMultiTouchButton* button = icon->Button.Get()) {
    // Captures copies, because the callbacks run long after this call's arguments are gone. Tap
    // and long press share the one function, so both open the same detail.
    auto open = [showDetail, type, id] {
      if (showDetail) showDetail(type, id);
    };
    button->SetOnPointerClickCallback([open](engine::PointerEventData&) { open(); });
    button->OnLongPressCallback = open;
  }
}

}  // namespace

// ---- Tray model ----

void GiftTrayModel::SetGiftList(const Res::TrayApi& trayResponse) {
  // Read once before the loop, so the remaining times of all gifts are measured against the same
  // moment.
  const int64_t now = ServerTime::Instance().ServerUnixTime();
  _giftList.clear();
  if (trayResponse.gifts)
    for (const auto& gift : *trayResponse.gifts) _giftList.emplace_back(gift, now);
  // Ends of none, 500, none, 300 come out as 300, 500, none, none. The sort has to be stable: two
  // gifts without an end compare as equal, and stability is what keeps them in the server's order.
  std::stable_sort(_giftList.begin(), _giftList.end(), [](const GiftTrayCellData& a, const GiftTrayCellData& b) {
    // When just one of the two has an end, that one goes first. Past this line both have an end or
    // neither has, so the next line needs to test only a.
    if (a.FinishedAt.has_value() != b.FinishedAt.has_value()) return a.FinishedAt.has_value();
    return a.FinishedAt && *a.FinishedAt < *b.FinishedAt;
  });
}

// Both conditions must hold to block a gift: the storage is over its capacity and the item's type
// counts towards it. Used for a single gift before its request and for the whole list before
// receiving all.
bool GiftTrayModel::IsReceivable(const GiftTrayCellData& gift) {
  return !(UserData::Instance().ItemData.IsStorageCapacityOver() && ItemUtil::IsStorageTarget(gift.ItemType));
}

void GiftTrayModel::OnClickReceiveButton(int index) {
  // The index comes from a cell on screen. The negative test comes first because the cast to
  // size_t would turn -1 into a huge number.
  if (index < 0 || static_cast<std::size_t>(index) >= _giftList.size()) return;
  ReceiveCoupon(_giftList[static_cast<std::size_t>(index)]);
}

// The gift is a reference into _giftList, which may change before the answer arrives. So the
// request takes the id at once and the callback does not touch the gift.
void GiftTrayModel::ReceiveCoupon(const GiftTrayCellData& gift) {
  if (!IsReceivable(gift)) {
    // No request is sent in this case; the gift stays in the tray and the player is led to the
    // storage instead.
    TransitionToStorageWithConfirmation();
    return;
  }
  // The scene may be closed while the request is under way, so the callback holds a Ref and tests
  // it before each use of the model.
  engine::Ref<GiftTrayModel> self(this);
  SendApi(ApiType::TrayReceive, Req::TrayReceiveApi{gift.GiftId}, [self](const ApiRequest& request) {
    const auto answer = Route::ReadAnswer<Res::TrayReceiveApi>(request);
    // The player's items and the gem display are brought up to date before the status is looked
    // at, and without the model, so this also happens when the tray has been closed meanwhile.
    if (answer.all_items) UserData::Instance().UpdateAllItems(*answer.all_items);
    GlobalCanvas::UpdatePlayerGemCount();
    if (!answer.received_result) return;
    // Each case returns, and a status outside these three does nothing further. Only OK changes
    // the list.
    switch (static_cast<GiftReceivedStatusType>(answer.received_result->status)) {
      case GiftReceivedStatusType::OK:
        // Removes by the id the server confirms, not by the index that was tapped, since positions
        // may have shifted while waiting.
        if (self) self->RemoveReceived({answer.received_result->id});
        return;
      case GiftReceivedStatusType::EXPIRED:
        GlobalCanvas::OpenMessagePopup(LocalizedString::Get("tr_title"), LocalizedString::Get("tr_expired"), "");
        return;
      // The server has its own say on the storage, so this can come back even though IsReceivable
      // passed before sending.
      case GiftReceivedStatusType::STORAGE_OVER:
        if (self) self->TransitionToStorageWithConfirmation();
        return;
    }
  });
}

void GiftTrayModel::OnClickReceiveAllButton() { ReceiveEachCoupon(); }

void GiftTrayModel::ReceiveEachCoupon() {
  // Has to come before the next test: none_of is true for an empty list, so an empty tray would
  // otherwise lead to the storage confirmation.
  if (_giftList.empty()) return;
  // One receivable gift is enough to send the request. It carries no ids; the server answers with
  // a status for each gift it handled.
  if (std::none_of(_giftList.begin(), _giftList.end(), &GiftTrayModel::IsReceivable)) {
    TransitionToStorageWithConfirmation();
    return;
  }
  engine::Ref<GiftTrayModel> self(this);
  SendApi(ApiType::TrayReceiveEach, [self](const ApiRequest& request) {
    const auto answer = Route::ReadAnswer<Res::TrayReceiveEachApi>(request);
    if (answer.all_items) UserData::Instance().UpdateAllItems(*answer.all_items);
    GlobalCanvas::UpdatePlayerGemCount();
    // Collects just the ids with status OK. Gifts reported as expired or over the storage stay in
    // the tray, and no message is opened for them here.
    std::vector<int32_t> received;
    for (const auto& result : Route::Items(answer.received_results))
      if (static_cast<GiftReceivedStatusType>(result.status) == GiftReceivedStatusType::OK) received.push_back(result.id);
    // The list may be empty. The gift count is then still refreshed, and the view ignores a report
    // with nothing received.
    if (self) self->RemoveReceived(received);
  });
}

// Splits the list in one pass and keeps the order within both halves: gifts 7, 8, 9 with received
// id 8 give received {8} and remaining {7, 9}. Ids that are not in the list have no effect.
void GiftTrayModel::RemoveReceived(const std::vector<int32_t>& receivedIds) {
  std::vector<GiftTrayCellData> received;
  std::vector<GiftTrayCellData> remaining;
  for (GiftTrayCellData& gift : _giftList) {
    const bool taken = std::find(receivedIds.begin(), receivedIds.end(), gift.GiftId) != receivedIds.end();
    (taken ? received : remaining).push_back(std::move(gift));
  }
  // The loop has moved the gifts out, so the old list holds emptied records until this line. It
  // must be replaced before the callback, because the view's reload reads the model's list again
  // through GetGiftList.
  _giftList = std::move(remaining);
  // Keeps the shared count of waiting gifts in step with the tray without asking the server again.
  UserData::Instance().UnreceivedGiftCount = static_cast<int32_t>(_giftList.size());
  if (OnReceiveGift) OnReceiveGift(received, _giftList);
}

void GiftTrayModel::AddGiftHistoryScene() {
  // The scene is added only once the answer is in. The histories are copied into the filling
  // function, which passes them to the new scene's model; the tray's model is not captured, so it
  // need not outlive the request.
  SendApi(ApiType::TrayHistories, [](const ApiRequest& request) {
    Route::AddChildScene(SceneName::GiftHistory,
                         Route::Filling<GiftHistoryModel>(
                             [histories = Route::ReadAnswer<Res::TrayHistoriesApi>(request).received_histories](
                                 GiftHistoryModel& history) { history.SetHistoryList(histories); }));
  });
}

// ---- Tray view ----

void GiftTrayCell::Init(const GiftTrayCellData& data, std::function<void(int)> onClickReceive,
                        std::function<void(ItemType, int32_t)> showItemDetail) {
  if (BlockMultiTouchButton* button = _receiveButton.Get()) {
    engine::Ref<GiftTrayCell> self(this);
    button->SetOnPointerClickCallback([self, onClickReceive](engine::PointerEventData&) {
      // Reads dataIndex at the moment of the tap instead of capturing a number, because the
      // scroller reuses cells for other rows.
      if (self && onClickReceive) onClickReceive(self->dataIndex);
    });
  }
  WidgetParts::SetText(_nameText, NameWithCount(data.ItemType, data.ItemId, data.Count));
  WidgetParts::SetText(_messageText, data.Message);
  WidgetParts::SetText(_acquisitionDateText, LocalizedString::ReplaceWithKey("tr_ac", "date", RewardDateText(data.StartedAt)));
  InitGiftIcon(_itemIconUi.Get(), data.ItemType, data.ItemId, showItemDetail);
  // Set in both directions: a reused cell may last have shown a gift with an end, and its expiry
  // line would otherwise remain on a gift without one.
  WidgetParts::SetShown(_expiryRoot, data.RemainTime.has_value());
  if (data.RemainTime)
    WidgetParts::SetText(_expiryText,
                         LocalizedString::ReplaceWithKey(
                             "tr_expire", "time",
                             DateUtil::RemainingTimeToString(*data.RemainTime, DateUtil::TimePrecision::Minutes)));
}

// Prepares what does not depend on the model. OnClose is looked up when the popup closes, so the
// presenter may set it after this has run.
void GiftTrayView::Init() {
  if (_scroller) _scroller->SetDelegate(*this);
  // The template itself is not a row. Cells made from it are switched on in GetCellView.
  WidgetParts::SetShown(_cellTemplate, false);
  engine::Ref<GiftTrayView> self(this);
  MenuParts::BindPopupClose(_popupRoot.Get(), _backButton.Get(), [self] {
    if (self && self->OnClose) self->OnClose();
  });
}

// The rows do not come from the argument: the scroller fetches them through GetGiftList. The
// argument decides only the button and the notice, so callers must pass the model's current list.
void GiftTrayView::OnReloadGiftList(const std::vector<GiftTrayCellData>& list) {
  if (_scroller) _scroller->ReloadData();
  if (BlockMultiTouchButton* all = ReceiveAllButton.Get()) all->SetEnabledAsCommonButton(!list.empty());
  WidgetParts::SetShown(_noDataNotice, list.empty());
}

void GiftTrayView::OnReceiveGift(const std::vector<GiftTrayCellData>& received,
                                 const std::vector<GiftTrayCellData>& remaining) {
  // Nothing received means nothing changed in the list, so neither a redraw nor a popup is needed.
  if (received.empty()) return;
  OnReloadGiftList(remaining);
  // The redraw comes first, so the rows are right even when there is no popup to show.
  if (!_rewardPopupTemplate) return;
  std::vector<ItemIconUiData> icons;
  // Unlike the icons in the rows, these carry the count, since the popup gets no name text with
  // it.
  for (const GiftTrayCellData& gift : received)
    icons.emplace_back(gift.ItemType, gift.ItemId, gift.Count, RewardOriginType::NONE, false, false, std::nullopt);
  GlobalCanvas::AddPopupToForefrontInScene<RewardPopup>(_rewardPopupTemplate)
      .Init(LocalizedString::Get("tr_complete_title"), LocalizedString::Get("tr_complete_body"), std::move(icons), {});
}

int GiftTrayView::GetNumberOfCells(engine::RecyclingScroller&) {
  // Before the presenter has connected GetGiftList the list counts as empty, so an early reload
  // asks for no cells.
  return GetGiftList ? static_cast<int>(GetGiftList().size()) : 0;
}

// All rows share the template's height, which CellPlate takes from kCellHeight.
float GiftTrayView::GetCellViewSize(engine::RecyclingScroller&, int) { return _cellTemplate->transform().rect().height; }

engine::ScrollerCellView& GiftTrayView::GetCellView(engine::RecyclingScroller& scroller, int dataIndex, int) {
  GiftTrayCell& cell = scroller.GetCellView(*_cellTemplate);
  cell.gameObject().SetActive(true);
  // Set before the cell can be tapped, since the receive button reports this index to the model.
  cell.dataIndex = dataIndex;
  // Fills the cell anew for each row it is used for; at() throws if the scroller asks for an index
  // beyond the list.
  cell.Init(GetGiftList().at(static_cast<std::size_t>(dataIndex)), OnClickReceiveButton, ShowItemDetail);
  return cell;
}

// The one path from model to view: RemoveReceived calls it after a successful answer, and the Ref
// is tested in case the view is gone.
void GiftTrayPresenter::SubscribeModel() {
  engine::Ref<GiftTrayView> view = View_;
  GetModel()->OnReceiveGift = [view](const std::vector<GiftTrayCellData>& received,
                                     const std::vector<GiftTrayCellData>& remaining) {
    if (view) view->OnReceiveGift(received, remaining);
  };
}

// Connects the view's callbacks and the two buttons to the model. The lambdas capture the model's
// Ref by value and not the local view reference, which ends with this method.
void GiftTrayPresenter::SubscribeView() {
  engine::Ref<GiftTrayModel> model = Model_;
  GiftTrayView& view = *GetView();
  // The written return type is needed: without it the lambda would return a copy of the list, and
  // the reference handed to the view would dangle.
  view.GetGiftList = [model]() -> const std::vector<GiftTrayCellData>& { return model->GiftList(); };
  view.OnClickReceiveButton = [model](int index) {
    if (model) model->OnClickReceiveButton(index);
  };
  view.ShowItemDetail = [model](ItemType type, int32_t id) {
    if (model) model->ShowItemDetail(type, id);
  };
  view.OnClose = [model] {
    if (model) model->UnloadScene();
  };
  if (BlockMultiTouchButton* all = view.ReceiveAllButton.Get())
    all->SetOnPointerClickCallback([model](engine::PointerEventData&) {
      if (model) model->OnClickReceiveAllButton();
    });
  if (BlockMultiTouchButton* history = view.ReceivedHistoryButton.Get())
    history->SetOnPointerClickCallback([model](engine::PointerEventData&) {
      if (model) model->AddGiftHistoryScene();
    });
}

// The first drawing. It shows what SetGiftList has stored by then, and needs GetGiftList connected
// for the rows to appear.
void GiftTrayPresenter::Init() { GetView()->OnReloadGiftList(GetModel()->GiftList()); }

// ---- History ----

void GiftHistoryModel::SetHistoryList(const Network::List<Res::Definition::GiftReceivedHistory>& receivedHistories) {
  // Cleared first, so a second call replaces the entries; an absent list leaves the history empty.
  _historyList.clear();
  if (receivedHistories)
    for (const auto& history : *receivedHistories) _historyList.emplace_back(history);
}

// History rows have nothing to receive, so there is no button and no expiry line to reset on
// reuse.
void GiftHistoryCell::Init(const GiftHistoryCellData& data, std::function<void(ItemType, int32_t)> showItemDetail) {
  WidgetParts::SetText(_nameText, NameWithCount(data.ItemType, data.ItemId, data.Count));
  WidgetParts::SetText(_messageText, data.Message);
  WidgetParts::SetText(_receivedDateText,
                       LocalizedString::ReplaceWithKey("th_received", "date", RewardDateText(data.ReceivedAt)));
  InitGiftIcon(_itemIconUi.Get(), data.ItemType, data.ItemId, showItemDetail);
}

void GiftHistoryView::Init() {
  engine::Ref<GiftHistoryView> self(this);
  MenuParts::BindPopupClose(_popupRoot.Get(), _closeButton.Get(), [self] {
    if (self && self->OnClose) self->OnClose();
  });
  if (_scroller) _scroller->SetDelegate(*this);
  WidgetParts::SetShown(_cellTemplate, false);
}

// The rows come through GetHistoryList, so the flag has to match the model's list at this moment.
void GiftHistoryView::Reload(bool isEmpty) {
  if (_scroller) _scroller->ReloadData();
  WidgetParts::SetShown(_noDataNotice, isEmpty);
}

int GiftHistoryView::GetNumberOfCells(engine::RecyclingScroller&) {
  return GetHistoryList ? static_cast<int>(GetHistoryList().size()) : 0;
}

float GiftHistoryView::GetCellViewSize(engine::RecyclingScroller&, int) {
  return _cellTemplate->transform().rect().height;
}

// The index is not stored in the cell as in the tray, because nothing in a history row reports
// back by index.
engine::ScrollerCellView& GiftHistoryView::GetCellView(engine::RecyclingScroller& scroller, int dataIndex, int) {
  GiftHistoryCell& cell = scroller.GetCellView(*_cellTemplate);
  cell.gameObject().SetActive(true);
  cell.Init(GetHistoryList().at(static_cast<std::size_t>(dataIndex)), ShowItemDetail);
  return cell;
}

// Only the view needs connecting: the history is filled once and sends no events of its own.
void GiftHistoryPresenter::SubscribeView() {
  engine::Ref<GiftHistoryModel> model = Model_;
  GiftHistoryView& view = *GetView();
  view.GetHistoryList = [model]() -> const std::vector<GiftHistoryCellData>& { return model->HistroyList(); };
  view.ShowItemDetail = [model](ItemType type, int32_t id) {
    if (model) model->ShowItemDetail(type, id);
  };
  view.OnClose = [model] {
    if (model) model->UnloadScene();
  };
}

void GiftHistoryPresenter::Init() { GetView()->Reload(GetModel()->HistroyList().empty()); }

// ---- Scenes ----

namespace {

constexpr float kCellWidth = 900;
// With the scroller's spacing of 4, rows start 214 apart, so the tray's 1120 high list shows a
// little over five.
constexpr float kCellHeight = 210;

engine::Label& LeftLabel(const std::string& name, engine::GameObject& parent, engine::Vector2 size,
                         engine::Vector2 position, float fontSize) {
  engine::Label& label = MenuParts::Label(name, parent, size, position, fontSize);
  label.alignment = engine::Label::Alignment::Left;
  return label;
}

// A row's plate with its icon on the left; the texts stand right of it.
engine::GameObject& CellPlate(const std::string& name, engine::GameObject& parent, engine::Ref<ItemIconUi>& icon) {
  engine::GameObject& row = WidgetParts::Child(name, parent, {kCellWidth, kCellHeight});
  // The plate is 14 lower than the row, 196 of 210, which leaves a gap of 7 above and below it.
  engine::GameObject& plate = WidgetParts::Child("Plate", row, {kCellWidth, kCellHeight - 14});
  plate.AddComponent<engine::Image>().color = engine::Color(1, 1, 1, 1);
  engine::GameObject& iconObject = BuildItemIconUi(row);
  // Positions count from the row's centre: -450 + 95 = -355, so the icon's centre lies 95 inside
  // the left edge.
  iconObject.transform().anchoredPosition = {-kCellWidth / 2 + 95, 0};
  iconObject.transform().localScale = {0.9f, 0.9f, 1};
  icon = iconObject.GetComponent<ItemIconUi>();
  return row;
}

engine::GameObject& BuildGiftTrayCell(engine::GameObject& parent) {
  engine::Ref<ItemIconUi> icon;
  engine::GameObject& row = CellPlate("GiftTrayCell", parent, icon);
  GiftTrayCell& cell = row.AddComponent<GiftTrayCell>();
  cell._itemIconUi = icon;
  // The texts are 460 wide around -20 and so reach from -250 to 210. The receive button spans 230
  // to 430, which leaves 20 between them.
  cell._nameText = LeftLabel("NameText", row, {460, 50}, {-20, 62}, 34);
  cell._messageText = LeftLabel("MessageText", row, {460, 46}, {-20, 12}, 28);
  cell._acquisitionDateText = LeftLabel("AcquisitionDateText", row, {460, 40}, {-20, -34}, 24);
  // The label is a child of this root, so GiftTrayCell::Init hides the whole line by switching off
  // one object.
  engine::GameObject& expiry = WidgetParts::Child("ExpiryRoot", row, {460, 40}, {-20, -72});
  engine::Label& expiryText = LeftLabel("ExpiryText", expiry, {460, 40}, {}, 24);
  expiryText.color = engine::Color(0.70f, 0.15f, 0.10f, 1);
  cell._expiryText = expiryText;
  cell._expiryRoot = expiry;
  cell._receiveButton = MenuParts::Button(row, "ReceiveButton", "Receive", {330, 0}, {200, 100});
  return row;
}

engine::GameObject& BuildGiftHistoryCell(engine::GameObject& parent) {
  engine::Ref<ItemIconUi> icon;
  engine::GameObject& row = CellPlate("GiftHistoryCell", parent, icon);
  GiftHistoryCell& cell = row.AddComponent<GiftHistoryCell>();
  cell._itemIconUi = icon;
  // Without a button the texts can be 660 wide. Centred on 80 they still start at -250, in line
  // with the tray's rows.
  cell._nameText = LeftLabel("NameText", row, {660, 50}, {80, 50}, 34);
  cell._messageText = LeftLabel("MessageText", row, {660, 46}, {80, 0}, 28);
  cell._receivedDateText = LeftLabel("ReceivedDateText", row, {660, 40}, {80, -50}, 24);
  return row;
}

engine::RecyclingScroller& ListArea(engine::GameObject& panel, engine::Vector2 size, engine::Vector2 position) {
  engine::GameObject& list = WidgetParts::Child("Scroller", panel, size, position);
  list.AddComponent<engine::Image>().color = engine::Color(0.86f, 0.85f, 0.80f, 1);
  // Clips the rows at the edge of the list while they scroll.
  list.AddComponent<engine::RectMask2D>();
  auto& scroller = list.AddComponent<engine::RecyclingScroller>();
  scroller.spacing = 4;
  return scroller;
}

}  // namespace

// Model, view and presenter sit on one root object, while the visible parts hang under the canvas.
// The view's references are filled in here, and its methods rely on them.
void BuildGiftTrayScene(engine::Scene& scene) {
  engine::GameObject& canvas = engine::GameObject::CreateIn(scene, "Canvas");
  AddScreenCanvas(canvas);
  engine::GameObject& root = engine::GameObject::CreateIn(scene, SceneName::GiftTray);
  root.AddComponent<GiftTrayModel>();
  GiftTrayView& view = root.AddComponent<GiftTrayView>();
  root.AddComponent<GiftTrayPresenter>();

  engine::GameObject& panel = MenuParts::BuildPopupPanel(canvas, {980, 1560}, view._popupRoot);
  MenuParts::Label("TitleText", panel, {900, 80}, {0, 715}, 50, LocalizedString::Get("hm_gift"));
  engine::RecyclingScroller& scroller = ListArea(panel, {920, 1120}, {0, 70});
  view._scroller = scroller;
  // The builder is turned into a template below the scroller; GetCellView hands this template to
  // the scroller for each row.
  view._cellTemplate = engine::MakeTemplate(BuildGiftTrayCell, scroller.gameObject()).GetComponent<GiftTrayCell>();
  // Lies over the list's centre, at the same position; OnReloadGiftList decides whether it shows.
  engine::GameObject& notice = WidgetParts::Child("NoDataNotice", panel, {800, 100}, {0, 70});
  MenuParts::Label("Text", notice, {800, 100}, {}, 40, "There are no gifts.");
  view._noDataNotice = notice;
  // The list ends at 70 - 560 = -490 and the buttons start at -580 + 55 = -525. Side by side they
  // leave 80 between them.
  view.ReceivedHistoryButton = MenuParts::Button(panel, "ReceivedHistoryButton", "History", {-230, -580}, {380, 110});
  view.ReceiveAllButton = MenuParts::Button(panel, "ReceiveAllButton", "Receive all", {230, -580}, {380, 110});
  view._backButton = MenuParts::CloseButton(panel, -710);
  view._rewardPopupTemplate = BuildRewardPopup;
}

void BuildGiftHistoryScene(engine::Scene& scene) {
  engine::GameObject& canvas = engine::GameObject::CreateIn(scene, "Canvas");
  AddScreenCanvas(canvas);
  engine::GameObject& root = engine::GameObject::CreateIn(scene, SceneName::GiftHistory);
  root.AddComponent<GiftHistoryModel>();
  GiftHistoryView& view = root.AddComponent<GiftHistoryView>();
  root.AddComponent<GiftHistoryPresenter>();

  engine::GameObject& panel = MenuParts::BuildPopupPanel(canvas, {980, 1560}, view._popupRoot);
  MenuParts::Label("TitleText", panel, {900, 80}, {0, 715}, 50, "Received gifts");
  // Taller than the tray's list, as no buttons stand below it: 40 + 590 = 630 is the same top edge
  // as 70 + 560, but it reaches down to -550.
  engine::RecyclingScroller& scroller = ListArea(panel, {920, 1180}, {0, 40});
  view._scroller = scroller;
  view._cellTemplate = engine::MakeTemplate(BuildGiftHistoryCell, scroller.gameObject()).GetComponent<GiftHistoryCell>();
  engine::GameObject& notice = WidgetParts::Child("NoDataNotice", panel, {800, 100}, {0, 40});
  MenuParts::Label("Text", notice, {800, 100}, {}, 40, "Nothing received yet.");
  view._noDataNotice = notice;
  view._closeButton = MenuParts::CloseButton(panel, -710);
}

}  // namespace Vantor
