#pragma once

#include <optional>

#include "data/BattleEventData.h"
#include "engine/core/Object.h"
#include "stages/StageListView.h"
#include "stages/StageSelectListCellBase.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine

namespace Vantor {

// A battle event's row: the base row, then the plays left and the cover once none are left.
class EventStageSelectListCell : public StageSelectListCellBase {
 public:
  static constexpr float ExhaustedGrayOutAlpha = 0.6392f;

  engine::Ref<engine::GameObject> _remainTrialRoot;
  engine::Ref<engine::Label> _remainTrialText;
  engine::Ref<engine::GameObject> _exhaustedCover;

  void UpdateCell(const StageSelectCellBaseData& stageData, OnSelectStage onSelectStage, OnItem onLongPressItemIcon,
                  OnItem showItemDetail) override;
};

class EventStageSelectView : public StageListView {
 public:
  // The banner and period of the event; neither for an event the master lacks.
  void UpdateView(const std::optional<BattleEventData>& eventData);
};

}  // namespace Vantor
