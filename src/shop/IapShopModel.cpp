/*
 * Turns the server's purchase list into the gem shop's rows and runs one purchase at a time.
 * InitAvailableProductList builds and sorts the rows that can be bought, and
 * ReloadDisplayedItemList narrows them to the current tab and to what the store offers. Purchase
 * takes an index into that narrowed list and starts PurchaseRoutine, which borrows the manager's
 * callbacks until a result arrives. A verified answer rebuilds both lists before the result
 * message opens.
 */
#include "shop/IapShopModel.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "data/RequireRecord.h"
#include "engine/async/Scheduler.h"
#include "framework/GlobalCanvas.h"
#include "framework/NavigationRoutes.h"
#include "network/ServerTime.h"
#include "text/LocalizedString.h"
#include "util/ZQLog.h"

namespace Vantor {

std::optional<IapShopItemCellData> IapShopItemCellData::Create(
    const Network::ApiResponseSchema::Definition::Purchase& remote, int64_t baseTime) {
  const PurchaseSettingData* setting = FindRecord<PurchaseSettingData>(remote.id);
  if (!setting) return std::nullopt;
  IapShopItemCellData row;
  row.SettingData = *setting;
  row.ShopItemType = static_cast<IapShopItemType>(setting->purchase_type);
  row.ProductId = remote.product_id.value_or(std::string());
  // A count of -1 leaves RemainCount empty, meaning no limit. Otherwise a stock of 5 with 2 bought
  // leaves 3.
  if (remote.purchased_count != -1) row.RemainCount = setting->stock_count - remote.purchased_count;
  if (setting->finished_at != 0) row.RemainSec = int64_t{setting->finished_at} - baseTime;
  // The end of sale outranks the stock: exactly 0 seconds left already counts as ended, even with
  // items remaining. Without an end, only the stock decides.
  if (row.RemainSec && *row.RemainSec <= 0) row.IsAvailable = false;
  else row.IsAvailable = !row.RemainCount || *row.RemainCount > 0;
  return row;
}

void IapShopModel::InitAvailableProductList(const std::vector<RemotePurchase>& remoteInfo) {
  // Read once, so that all rows are judged against the same moment.
  const int64_t baseTime = ServerTime::Instance().ServerUnixTime();
  std::vector<IapShopItemCellData> rows;
  for (const RemotePurchase& remote : remoteInfo) {
    std::optional<IapShopItemCellData> row = IapShopItemCellData::Create(remote, baseTime);
    if (!row) {
      ZQLOG_ERROR("the shop's product " + std::to_string(remote.id) + " has no row in the master data");
      continue;
    }
    if (row->IsAvailable) rows.push_back(std::move(*row));
  }
  // Stable, so rows with equal priority_order keep the server's order.
  std::stable_sort(rows.begin(), rows.end(), [](const IapShopItemCellData& a, const IapShopItemCellData& b) {
    return a.SettingData.priority_order < b.SettingData.priority_order;
  });
  _availableProductList = std::move(rows);
}

void IapShopModel::InitShopItemList() {
  if (IapManager::Instance().IsInitialized()) ReloadDisplayedItemList();
  else IapManager::Instance().InitializeAsync().Forget();
}

// The tab is compared first, then the product id must be known to the store. The callback runs
// even when nothing is left, so that the grid can empty itself.
void IapShopModel::ReloadDisplayedItemList() {
  const auto& products = IapManager::Instance().AvailableProducts();
  DisplayedShopItemList.clear();
  for (const IapShopItemCellData& row : _availableProductList)
    if (row.ShopItemType == CurrentTabCategory && products.contains(row.ProductId)) DisplayedShopItemList.push_back(row);
  if (OnReloadShopItem) OnReloadShopItem();
}

void IapShopModel::ChangeCategory(IapShopItemType category) {
  if (category == CurrentTabCategory) return;
  // Stored before the callbacks, because the reload below filters by it.
  CurrentTabCategory = category;
  if (OnChangeCategory) OnChangeCategory(category);
  ReloadDisplayedItemList();
}

void IapShopModel::Purchase(int index) {
  if (!IapManager::Instance().IsInitialized() || IsPurchasing()) return;
  if (index < 0 || static_cast<std::size_t>(index) >= DisplayedShopItemList.size()) return;
  // The id is passed by value because a verified answer rebuilds the displayed list while the
  // routine still runs. Replacing the old task here is possible only because IsPurchasing has
  // shown it to be completed.
  _purchaseRoutine.emplace(PurchaseRoutine(DisplayedShopItemList[static_cast<std::size_t>(index)].ProductId));
}

engine::Task<> IapShopModel::PurchaseRoutine(std::string productId) {
  BlockerScope blocker;
  ConnectingScope connecting;
  struct Outcome {
    bool finished = false;
    PurchaseResultType result = PurchaseResultType::Unknown;
  };
  // Shared with the manager's callback, which may outlive this coroutine when the shop is closed
  // in the middle of a purchase.
  auto outcome = std::make_shared<Outcome>();
  IapManager& manager = IapManager::Instance();
  manager.OnProcessPurchase = nullptr;
  engine::Ref<IapShopModel> self(this);
  manager.OnVerifyPurchase = [self](const Network::ApiResponseSchema::PurchaseApiBase& answer) {
    if (!self) return;
    self->InitAvailableProductList(Route::Items(answer.available_purchases));
    self->ReloadDisplayedItemList();
    if (self->OnFinishPurchase) self->OnFinishPurchase();
  };
  // Set before manager.Purchase, which can report a refusal during the call; set later, that
  // result would be missed and the wait below would not end.
  manager.OnPurchaseFinished = [outcome](PurchaseResultType result) {
    outcome->finished = true;
    outcome->result = result;
  };
  manager.Purchase(productId);
  // A named awaiter: g++ 12 destroys a temporary holding a capture twice.
  engine::UntilAwaiter finished([outcome] { return outcome->finished; });
  co_await finished;
  manager.OnVerifyPurchase = nullptr;
  manager.OnPurchaseFinished = nullptr;
  // Ended by hand so that the connecting scope is gone before the message opens; the blocker stays
  // until the routine returns.
  connecting.Dispose();
  GlobalCanvas::OpenMessagePopup("", LocalizedString::Get(ResultTextKey(outcome->result)), "");
}

// DuplicateTransaction and VerificationFailed share one text. NotInitialized has no case of its
// own and falls to the unknown text along with Unknown.
const char* IapShopModel::ResultTextKey(PurchaseResultType result) {
  switch (result) {
    case PurchaseResultType::Succeeded:
      return "iap_result_success";
    case PurchaseResultType::PurchasingUnavailable:
      return "iap_result_purchase_unavailable";
    case PurchaseResultType::ExistingPurchasePending:
      return "iap_result_existing_purchase";
    case PurchaseResultType::ProductUnavailable:
      return "iap_result_product_unavailable";
    case PurchaseResultType::SignatureInvalid:
      return "iap_result_invalid_signature";
    case PurchaseResultType::UserCancelled:
      return "iap_result_user_cancel";
    case PurchaseResultType::PaymentDeclined:
      return "iap_result_payment_declined";
    case PurchaseResultType::DuplicateTransaction:
    case PurchaseResultType::VerificationFailed:
      return "iap_result_invalid";
    case PurchaseResultType::ConnectionError:
      return "iap_result_connection";
    default:
      return "iap_result_unknown";
  }
}

}  // namespace Vantor
