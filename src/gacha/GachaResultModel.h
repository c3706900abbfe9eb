#pragma once

#include <array>
#include <optional>

#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "framework/Model.h"
#include "gacha/GachaResultData.h"
#include "records/GachaType.h"

namespace Vantor {

// The cards of one draw turned face up, then the way back or another draw of the same kind.
class GachaResultModel : public Model {
 public:
  static constexpr std::array<GachaType, 2> RetryableGachaTypeList = {GachaType::NORMAL_SINGLE,
                                                                       GachaType::NORMAL_CONSECUTIVE};

  // Set by the scene's builder.
  engine::Prefab _totalGemConfirmPopupTemplate;

  void Init() override {}
  void InitGachaResult(const GachaResultData& gachaResultData);
  // Only for the normal gem draws: the shop names the missing gems, else the total-gem popup.
  void ConfirmToRetryGacha();
  void CloseToGachaTop();

  const std::optional<GachaResultData>& GachaResult() const { return _gachaResultData; }
  bool IsRetryButtonVisible = false;

 private:
  std::optional<GachaResultData> _gachaResultData;
};

void BuildGachaResultScene(engine::Scene& scene);

}  // namespace Vantor
