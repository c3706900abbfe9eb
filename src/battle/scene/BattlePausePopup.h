#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "battle/core/BattleCardModel.h"
#include "battle/core/BattleUtil.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "framework/MultiCellScrollList.h"
#include "util/Constant.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class Label;
class RectTransform;
}  // namespace engine

namespace Vantor {

class BattleGaugeSpriteHolder;
class BattleUnitBaseData;
class BattleUnitConditionIconUi;
class BattleUnitEnemyData;
class BlockMultiTouchButton;
class CardTypeSpriteHolder;
class SelectableTab;
class SmallCardIconUi;

// The condition icons of one unit in the pause popup, made anew from a template each time.
class BattlePauseConditionIcons {
 public:
  void Rebuild(engine::GameObject* root, const BattleUnitConditionIconUi* iconTemplate, const BattleUnitBaseData* unit,
               const BattleUnitConditionList& conditions);

 private:
  std::vector<engine::Ref<engine::GameObject>> created_;
};

// One deck slot of the pause popup: the card, its tension, its unit's HP and conditions.
class BattlePausePopupPlayerCell : public engine::Component {
 public:
  engine::Ref<SmallCardIconUi> _cardIconUi;
  engine::Ref<engine::GameObject> _conditionIconListRoot;
  engine::Ref<BattleUnitConditionIconUi> _conditionIconUiTemplate;
  engine::Ref<engine::RectTransform> _hpGaugeBase;
  engine::Ref<engine::Image> _hpFrameImage;
  engine::Ref<engine::RectTransform> _hpGaugeMask;
  engine::Ref<BattleGaugeSpriteHolder> _gaugeSpriteHolder;
  engine::Ref<engine::Label> _tensionText;

  // An empty slot hides the cell; a card without its unit on the field shows an empty gauge,
  // and the downed mark once the unit has been out.
  void Init(const BattlePausePopupPlayerStatus& playerStatus, const BattleUnitConditionList& conditions);

 private:
  BattlePauseConditionIcons icons_;
};

// One enemy of the pause popup's grid.
class BattlePausePopupMonsterCell : public MultiCellScrollListSubCell {
 public:
  engine::Ref<engine::Image> _icon;
  engine::Ref<engine::Image> _typeIconImage;
  engine::Ref<CardTypeSpriteHolder> _typeSpriteHolder;
  engine::Ref<engine::RectTransform> _hpGaugeBase;
  engine::Ref<engine::Image> _hpFrameImage;
  engine::Ref<engine::RectTransform> _hpGaugeMask;
  engine::Ref<BattleGaugeSpriteHolder> _gaugeSpriteHolder;
  engine::Ref<engine::GameObject> _conditionIconListRoot;
  engine::Ref<BattleUnitConditionIconUi> _conditionIconUiTemplate;

  void Init(const BattleUnitEnemyData& enemy, const BattleUnitConditionList& conditions);

 private:
  BattlePauseConditionIcons icons_;
};

// The popup of a paused battle: the enemies on the field and the deck's units with their HP and
// conditions on two tabs, resume, and give up behind a confirmation.
class BattlePausePopup : public engine::Component, public IMultiCellScrollListDelegate {
 public:
  using Action = std::function<void()>;
  enum class DetailTab { Monster = 0, Player = 1 };
  static constexpr int MonsterDetailColumnCount = 2;
  static constexpr std::size_t PlayerCellCount = Constant::Battle::DeckCardSlotCount;

  engine::Ref<engine::CanvasGroup> _popupRoot;
  std::array<engine::Ref<BattlePausePopupPlayerCell>, PlayerCellCount> _playerCellList;
  engine::Ref<BlockMultiTouchButton> _closeButton;
  engine::Ref<BlockMultiTouchButton> _resignButton;
  engine::Ref<engine::GameObject> _monsterDetailRoot;
  engine::Ref<engine::GameObject> _playerDetailRoot;
  engine::Ref<SelectableTab> _monsterDetailTabButton;
  engine::Ref<SelectableTab> _playerDetailTabButton;
  engine::Ref<MultiCellScrollList> _monsterScrollList;

  // Resume closes the popup, then runs onResume; give-up asks first and runs onResign on OK.
  void Init(Action onResume, Action onResign, const std::vector<BattlePausePopupPlayerStatus>& playerCardSlotList,
            std::vector<std::shared_ptr<BattleUnitEnemyData>> monsterList,
            const BattleUnitConditionList& unitConditionList);
  void ChangeTab(DetailTab tab);
  std::optional<DetailTab> CurrentTab() const { return _currentTab; }

  int NumberOfTotalSubCells() override;
  int NumberOfSubCellsPerParentCell() override { return MonsterDetailColumnCount; }
  void UpdateSubCell(MultiCellScrollListSubCell& subCell) override;
  void SetSubCellVisibility(MultiCellScrollListSubCell& subCell, bool isVisible) override;

 private:
  void Close(const Action& onResume);
  void OpenConfirmResign(const Action& onResign);

  std::optional<DetailTab> _currentTab;
  std::vector<std::shared_ptr<BattleUnitEnemyData>> _monsterList;
  BattleUnitConditionList _unitConditionList;
};

// The popup's template, with sprite holders of its own.
engine::GameObject& BuildBattlePausePopup(engine::GameObject& parent);

}  // namespace Vantor
