#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/ShopSettingData.h"
#include "engine/async/Task.h"
#include "engine/core/Scene.h"
#include "framework/Model.h"
#include "network/ApiResponseSchema.h"
#include "shop/IapManager.h"

namespace Vantor {

// One product row of the gem shop, from one entry of the server's purchase list.
struct IapShopItemCellData {
  PurchaseSettingData SettingData;
  IapShopItemType ShopItemType = IapShopItemType::Gem;
  std::string ProductId;
  std::optional<int32_t> RemainCount;  // none: no stock limit
  std::optional<int64_t> RemainSec;    // none: no end of sale
  bool IsAvailable = false;

  // None when the master data has no row of the entry's id.
  static std::optional<IapShopItemCellData> Create(const Network::ApiResponseSchema::Definition::Purchase& remote,
                                                   int64_t baseTime);
};

// The gem shop ("IapShop", a child scene): the products on sale now in two tabs, bought through
// the purchase manager.
class IapShopModel : public Model {
 public:
  using RemotePurchase = Network::ApiResponseSchema::Definition::Purchase;

  std::function<void(IapShopItemType)> OnChangeCategory;
  std::function<void()> OnReloadShopItem;
  std::function<void()> OnFinishPurchase;

  IapShopItemType CurrentTabCategory = IapShopItemType::Package;
  std::vector<IapShopItemCellData> DisplayedShopItemList;

  void Init() override {}
  void InitAvailableProductList(const std::vector<RemotePurchase>& remoteInfo);
  const std::vector<IapShopItemCellData>& AvailableProductList() const { return _availableProductList; }
  void InitShopItemList();
  void ReloadDisplayedItemList();
  void ChangeCategory(IapShopItemType category);
  // Starts a purchase of the displayed row only while none runs and the manager is set up.
  void Purchase(int index);
  bool IsPurchasing() const { return _purchaseRoutine && !_purchaseRoutine->IsCompleted(); }

  // The text key of the message that tells a purchase's outcome.
  static const char* ResultTextKey(PurchaseResultType result);

 private:
  engine::Task<> PurchaseRoutine(std::string productId);

  std::vector<IapShopItemCellData> _availableProductList;
  // Owned here, so that it ends with the shop and its holds fall with it.
  std::optional<engine::Task<>> _purchaseRoutine;
};

void BuildIapShopScene(engine::Scene& scene);

}  // namespace Vantor
