#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/BattleStageSettingData.h"
#include "engine/core/Object.h"
#include "engine/ui/RecyclingScroller.h"
#include "framework/PopupBase.h"
#include "framework/ToggleableObject.h"
#include "records/ItemType.h"
#include "stages/StageSelectCellData.h"

namespace engine {
class GameObject;
class Image;
class Label;
}  // namespace engine

namespace Vantor {

class BlockMultiTouchButton;
class ItemIconUi;

// The shared row of every stage list.
class StageSelectListCellBase : public engine::ScrollerCellView {
 public:
  using OnSelectStage = std::function<void(int dataIndex)>;
  using OnItem = std::function<void(ItemType itemType, int32_t itemId)>;

  static constexpr float LockedGrayOutAlpha = 0.745f;

  engine::Ref<BlockMultiTouchButton> SelectButton;
  engine::Ref<BlockMultiTouchButton> _challengeDetailButton;
  engine::Ref<BlockMultiTouchButton> _stageConditionButton;
  engine::Ref<engine::Label> _stageNameText;
  engine::Ref<engine::Label> _bestTimeText;
  engine::Ref<engine::Label> _recommendedPowerText;
  engine::Ref<engine::Label> _requiredStaminaText;
  engine::Ref<engine::GameObject> _touchBlocker;
  engine::Ref<engine::GameObject> _lockedRoot;
  engine::Ref<engine::Label> _requiredMissionText;
  engine::Ref<engine::GameObject> _clearedFlag;
  engine::Ref<engine::GameObject> _clearedMark;
  engine::Ref<engine::GameObject> _newMark;
  std::vector<engine::Ref<engine::Image>> _grayOutImageList;
  std::vector<engine::Ref<ToggleableObject>> _challengeIconList;
  engine::Ref<ItemIconUi> _fixedRewardIcon;
  std::vector<engine::Ref<ItemIconUi>> _randomRewardIconList;

  virtual ~StageSelectListCellBase() = default;
  // Fills the row; its select button and its reward icons report the row's data index.
  virtual void UpdateCell(const StageSelectCellBaseData& stageData, OnSelectStage onSelectStage,
                          OnItem onLongPressItemIcon, OnItem showItemDetail);
  void ShowChallengeDetail(int32_t stageId);
  void ShowStageCondition(int32_t stageId);

  // "ss_stage_locked" naming the mission; empty without one. A mission that no table holds
  // has an empty name.
  static std::string GetRequiredMissionText(std::optional<int32_t> requiredMissionIdToUnlock);

 protected:
  void SetGrayOutAlpha(float alpha);

 private:
  OnItem _showItemDetail;
};

// Builds the row under parent: the layout every list's row template shares.
StageSelectListCellBase& BuildStageSelectListCellParts(StageSelectListCellBase& cell);
constexpr float StageCellWidth = 1000;
constexpr float StageCellHeight = 400;

// The challenge rewards of a stage: close only.
class StageSelectChallengeRewardDetailPopup : public PopupBase {
 public:
  struct Slot {
    engine::Ref<engine::GameObject> root;
    engine::Ref<ItemIconUi> icon;
    engine::Ref<engine::GameObject> clearedMark;
    engine::Ref<engine::GameObject> lineRoot;
    engine::Ref<ToggleableObject> lineIcon;
    engine::Ref<engine::Label> lineText;
  };
  std::vector<Slot> _slots;

  void Init(int32_t stageId, StageSelectListCellBase::OnItem showItemDetail);
};

engine::GameObject& BuildStageSelectChallengeRewardDetailPopup(engine::GameObject& parent);

}  // namespace Vantor
