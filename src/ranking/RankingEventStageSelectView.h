#pragma once

#include <optional>

#include "engine/core/Object.h"
#include "records/RankingEventData.h"
#include "stages/StageListView.h"

namespace engine {
class Label;
}

namespace Vantor {

class BlockMultiTouchButton;

class RankingEventStageSelectView : public StageListView {
 public:
  engine::Ref<engine::Label> _totalScoreText;
  engine::Ref<engine::Label> _rankText;
  engine::Ref<BlockMultiTouchButton> BonusCardButton;
  engine::Ref<BlockMultiTouchButton> RankingButton;
  engine::Ref<BlockMultiTouchButton> RewardListButton;

  // The banner, battle period and the player's standing; no banner or period for an event the
  // master lacks.
  void UpdateView(const std::optional<RankingEventData>& rankingEventData);
  void UpdateCurrentRankingStatus(const RankingEventData& rankingEventData);
};

}  // namespace Vantor
