#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "battle/core/BattleUnitModel.h"
#include "battle/core/BattleUtil.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Image;
class Label;
}  // namespace engine

namespace Vantor {

class BattleCardData;
class BattleUnitConditionUi;
class BattleUnitPlayerData;
class BlockMultiTouchButton;
class SmallCardIconUi;

// One deck slot of the card bar: the card's cost, cooldown and tension, its unit's HP and
// conditions, and the press that spawns the unit or raises its tension. A slot without a card
// ignores what needs one.
class BattleCharacterCard : public engine::Component {
 public:
  static constexpr float HpGaugeCoverWidthMin = 8;
  static constexpr float HpGaugeCoverWidthMax = 160;

  engine::Ref<engine::GameObject> _onRoot;
  engine::Ref<SmallCardIconUi> _cardIconUi;
  engine::Ref<engine::Image> _hpGaugeCoverImage;
  engine::Ref<engine::Label> _tensionText;
  engine::Ref<BlockMultiTouchButton> _button;
  engine::Ref<BattleUnitConditionUi> _conditionUi;

  // The cover over the lost part of the HP gauge: 8 wide at full HP, 160 at none (and for a
  // rate below 0 or none at all).
  static float HpGaugeCoverWidth(int32_t hp, int32_t hpMax);

  void Init(int32_t indexInDeck, std::optional<int32_t> cardId, std::function<void(int32_t)> onClickCardButton);
  void OnUpdateCardStatus(const BattleCardData& cardData);
  void OnSpawnPlayerUnit(const BattleCardData& cardData);
  void OnDefeatPlayerUnit(const BattleCardData& cardData);
  void OnChangeHp(int32_t hp, int32_t hpMax);
  // Whole fuel units.
  void OnUpdateFuel(int32_t currentFuel);
  // After a continue no unit is on the field: no downed mark, an empty HP gauge.
  void ResetOnContinue();

  std::optional<int32_t> CardId() const { return _cardId; }
  std::optional<int32_t> RequiredFuel() const { return _requiredFuel; }
  bool IsAvailable() const;

 private:
  void UpdateAvailableView();

  bool _isUnitExists = false;
  int32_t _displayedFuel = 0;
  std::optional<int32_t> _cardId;
  std::optional<int32_t> _requiredFuel;
  int32_t _currentTension = 1;
};

// The bar of the six deck cards.
class BattleCharacterCardUi : public engine::Component {
 public:
  // In deck order.
  std::vector<engine::Ref<BattleCharacterCard>> _cardList;
  // A card's press, with its index in the deck.
  std::function<void(int32_t)> OnClickCardButtonCallback;

  // The deck's cards by slot, null for an empty slot.
  void Init(const std::vector<std::shared_ptr<BattleCardData>>& cardList);
  void OnUpdateCard(const BattleCardData& cardData);
  void OnSpawnPlayerUnit(const BattleUnitPlayerData& unit);
  void OnDefeatedPlayerUnit(const BattleUnitPlayerData& unit);
  void OnChangeHp(int32_t indexInDeck, int32_t hp, int32_t hpMax);
  void OnUpdateFuel(int32_t currentFuel);
  // Each card's icons follow the first player unit of its card; a card without one keeps them.
  void OnChangeUnitCondition(const BattleUnitList& unitList, const BattleUnitConditionList& conditionList);
  void ResetOnContinue();
  void OnClickCardButton(int32_t cardIndex);

 private:
  BattleCharacterCard* At(int32_t indexInDeck) const;
};

}  // namespace Vantor
