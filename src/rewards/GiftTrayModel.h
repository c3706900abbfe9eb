/*
 * Declares the gift tray and its history, each as a model that owns the records, a view that draws
 * them through a recycling scroller and a presenter that connects the two. The views keep no copy
 * of the records: they read the model's list through a callback each time the scroller asks. Row
 * indices are positions in that list, so after each change the view has to reload. Receiving goes
 * from cell to view to model, and the result returns through OnReceiveGift.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/ui/RecyclingScroller.h"
#include "framework/Model.h"
#include "framework/Presenter.h"
#include "framework/View.h"
#include "network/ApiResponseSchema.h"
#include "records/ItemType.h"

namespace engine {
// Named without their headers, because this header uses them just as the target of a Ref.
class CanvasGroup;
class GameObject;
class Label;
}  // namespace engine

namespace Vantor {

class BlockMultiTouchButton;
class ItemIconUi;

// The server's verdict on one gift, cast from the number in the answer. Only OK takes the gift out
// of the tray.
enum class GiftReceivedStatusType : int32_t {
  OK = 0,
  EXPIRED = 1,
  STORAGE_OVER = 2,
};

// One gift of the tray. The remaining time is taken once, against `now`.
struct GiftTrayCellData {
  // Pass the same `now` for a whole list, in Unix seconds as the gift's end is.
  GiftTrayCellData(const Network::ApiResponseSchema::Definition::Gift& gift, int64_t now);

  // Identifies the gift in the receive request and in the answer; unlike the row index it stays
  // the same when the list shrinks.
  int32_t GiftId;
  std::string Message;
  int32_t ItemId;
  Vantor::ItemType ItemType;
  Vantor::RewardOriginType RewardOriginType;
  int32_t Count;
  // Shown in the row as the date the gift was acquired.
  int32_t StartedAt;
  // Empty for a gift without an end; such gifts sort behind those that have one.
  std::optional<int32_t> FinishedAt;
  // Seconds, at least 0, and empty exactly when FinishedAt is empty. It does not count down while
  // the tray is open.
  std::optional<int32_t> RemainTime;
};

// One received gift of the history.
struct GiftHistoryCellData {
  explicit GiftHistoryCellData(const Network::ApiResponseSchema::Definition::GiftReceivedHistory& history);

  int32_t GiftId;
  std::string Message;
  int32_t ItemId;
  Vantor::ItemType ItemType;
  Vantor::RewardOriginType RewardOriginType;
  int32_t Count;
  int32_t ReceivedAt;
};

// The gift tray over the home screen: the gifts the server keeps, received one by one or all at
// once as far as the storage allows.
class GiftTrayModel : public Model {
 public:
  using OnReceiveGiftCallback =
      std::function<void(const std::vector<GiftTrayCellData>& received, const std::vector<GiftTrayCellData>& remaining)>;

  // Set by the presenter and called at the end of RemoveReceived. `remaining` is the model's own
  // list, so a receiver that wants to keep it must copy it.
  OnReceiveGiftCallback OnReceiveGift;

  // Nothing to prepare: the list arrives through SetGiftList.
  void Init() override {}

  // Gifts that end first, earliest end first; then the others in the server's order.
  void SetGiftList(const Network::ApiResponseSchema::TrayApi& trayResponse);
  // The current list, not a copy. SetGiftList and RemoveReceived replace its contents, so do not
  // keep references to single gifts across them.
  const std::vector<GiftTrayCellData>& GiftList() const { return _giftList; }

  // A storage item waits while the storage is over its capacity; everything else can come.
  static bool IsReceivable(const GiftTrayCellData& gift);
  // The index is a position in GiftList(); one outside the list is ignored.
  void OnClickReceiveButton(int index);
  void OnClickReceiveAllButton();
  // Fetches the history and opens it over the tray.
  void AddGiftHistoryScene();

 private:
  // Sends the request for one gift, or leads to the storage when the gift cannot be received now.
  void ReceiveCoupon(const GiftTrayCellData& gift);
  // Sends one request for the whole tray, provided at least one gift can be received.
  void ReceiveEachCoupon();
  // Takes the gifts of these ids out, counts the rest and tells the view.
  void RemoveReceived(const std::vector<int32_t>& receivedIds);

  // In display order: element i is the row with dataIndex i.
  std::vector<GiftTrayCellData> _giftList;
};

// One reusable row. Init must set each part that differs between gifts, as the cell may have shown
// another one before.
class GiftTrayCell : public engine::ScrollerCellView {
 public:
  engine::Ref<BlockMultiTouchButton> _receiveButton;
  engine::Ref<ItemIconUi> _itemIconUi;
  engine::Ref<engine::Label> _nameText;
  engine::Ref<engine::Label> _messageText;
  engine::Ref<engine::Label> _acquisitionDateText;
  engine::Ref<engine::GameObject> _expiryRoot;
  engine::Ref<engine::Label> _expiryText;

  // dataIndex has to be set on the cell as well, since onClickReceive is called with it.
  void Init(const GiftTrayCellData& data, std::function<void(int)> onClickReceive,
            std::function<void(ItemType, int32_t)> showItemDetail);
};

class GiftTrayView : public View, public engine::IRecyclingScrollerDelegate {
 public:
  engine::Ref<BlockMultiTouchButton> ReceiveAllButton;
  engine::Ref<BlockMultiTouchButton> ReceivedHistoryButton;
  engine::Ref<BlockMultiTouchButton> _backButton;
  engine::Ref<engine::CanvasGroup> _popupRoot;
  engine::Ref<engine::RecyclingScroller> _scroller;
  engine::Ref<GiftTrayCell> _cellTemplate;
  // Builds the popup that lists the received items; without it receiving only redraws the list.
  engine::Prefab _rewardPopupTemplate;
  engine::Ref<engine::GameObject> _noDataNotice;

  // Connected by the presenter in SubscribeView. It must return a reference to a list that
  // outlives the call, because cells are filled straight from it.
  std::function<const std::vector<GiftTrayCellData>&()> GetGiftList;
  std::function<void(int)> OnClickReceiveButton;
  std::function<void(ItemType, int32_t)> ShowItemDetail;
  std::function<void()> OnClose;

  void Init() override;
  void OnReloadGiftList(const std::vector<GiftTrayCellData>& list);
  // Redraws and opens the reward popup; does nothing when `received` is empty.
  void OnReceiveGift(const std::vector<GiftTrayCellData>& received, const std::vector<GiftTrayCellData>& remaining);

  int GetNumberOfCells(engine::RecyclingScroller& scroller) override;
  float GetCellViewSize(engine::RecyclingScroller& scroller, int dataIndex) override;
  engine::ScrollerCellView& GetCellView(engine::RecyclingScroller& scroller, int dataIndex, int cellIndex) override;
};

// SubscribeModel carries results to the view, SubscribeView carries taps to the model, and Init
// draws the list for the first time.
class GiftTrayPresenter : public Presenter<GiftTrayModel, GiftTrayView> {
 public:
  void Init() override;
  void SubscribeModel() override;
  void SubscribeView() override;
};

void BuildGiftTrayScene(engine::Scene& scene);

// ---- History ----

class GiftHistoryModel : public Model {
 public:
  void Init() override {}
  // In the server's order.
  void SetHistoryList(const Network::List<Network::ApiResponseSchema::Definition::GiftReceivedHistory>& receivedHistories);
  const std::vector<GiftHistoryCellData>& HistroyList() const { return _historyList; }

 private:
  // Replaced as a whole by SetHistoryList and not changed afterwards, as history rows can only be
  // looked at.
  std::vector<GiftHistoryCellData> _historyList;
};

class GiftHistoryCell : public engine::ScrollerCellView {
 public:
  engine::Ref<ItemIconUi> _itemIconUi;
  engine::Ref<engine::Label> _nameText;
  engine::Ref<engine::Label> _messageText;
  engine::Ref<engine::Label> _receivedDateText;

  void Init(const GiftHistoryCellData& data, std::function<void(ItemType, int32_t)> showItemDetail);
};

// Works as the tray's view does, but without actions on the rows; the callbacks are set by the
// presenter.
class GiftHistoryView : public View, public engine::IRecyclingScrollerDelegate {
 public:
  engine::Ref<BlockMultiTouchButton> _closeButton;
  engine::Ref<engine::CanvasGroup> _popupRoot;
  engine::Ref<engine::RecyclingScroller> _scroller;
  engine::Ref<GiftHistoryCell> _cellTemplate;
  engine::Ref<engine::GameObject> _noDataNotice;

  std::function<const std::vector<GiftHistoryCellData>&()> GetHistoryList;
  std::function<void(ItemType, int32_t)> ShowItemDetail;
  std::function<void()> OnClose;

  void Init() override;
  // Draws the rows anew from GetHistoryList; isEmpty only switches the notice.
  void Reload(bool isEmpty);

  int GetNumberOfCells(engine::RecyclingScroller& scroller) override;
  float GetCellViewSize(engine::RecyclingScroller& scroller, int dataIndex) override;
  engine::ScrollerCellView& GetCellView(engine::RecyclingScroller& scroller, int dataIndex, int cellIndex) override;
};

class GiftHistoryPresenter : public Presenter<GiftHistoryModel, GiftHistoryView> {
 public:
  void Init() override;
  // Empty because the history model has no callback to listen to.
  void SubscribeModel() override {}
  void SubscribeView() override;
};

void BuildGiftHistoryScene(engine::Scene& scene);

}  // namespace Vantor
