#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Scene.h"
#include "framework/Model.h"
#include "network/ApiResponseSchema.h"

namespace Vantor {

enum class GachaTradeShopTabCategory { TradeShop = 0, Notice = 1 };

// One trade the server offers.
struct GachaTradeShopCellData {
  int32_t TradeSettingId = 0;
  std::optional<int32_t> RemainCount;  // none: no limit
  bool IsAvailable = false;

  // The trade's master record must exist (a data error otherwise).
  void UpdateTradedCount(int32_t tradedCount);
  void SetIsAvailable(int32_t remainGachaPoint);
};

// The trades of one gacha against its points, and the notice tab.
class GachaTradeShopModel : public Model {
 public:
  using GachaTrade = Network::ApiResponseSchema::Definition::GachaTrade;
  using PointCallback = std::function<void(int32_t remainGachaPoint)>;

  void Init() override {}
  void InitInfo(int32_t gachaId, int32_t remainGachaPoint, const std::vector<GachaTrade>& availableTradeList,
                PointCallback onChangeGachaPoint);
  void ChangeCategory(GachaTradeShopTabCategory category);
  void ShowTradeConfirmPopup(int index);
  void SendTradeApi(int index);
  // Applies a trade's answer: cards, the row's count, the points, every row's availability.
  void ApplyTrade(int index, const Network::ApiResponseSchema::GachaTradeApi& answer);

  int32_t GachaId = 0;
  int32_t RemainGachaPoint = 0;
  std::vector<GachaTradeShopCellData> TradeItemList;
  GachaTradeShopTabCategory CurrentTabCategory = GachaTradeShopTabCategory::TradeShop;

  std::function<void()> OnReloadList;
  std::function<void(GachaTradeShopTabCategory)> OnChangeCategory;
  std::function<void()> OnFinishTrade;

 private:
  PointCallback _onChangeGachaPoint;
};

void BuildGachaTradeShopScene(engine::Scene& scene);

}  // namespace Vantor
