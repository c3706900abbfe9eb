#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "battle/core/BattleCardData.h"
#include "data/CardParameterData.h"

namespace Vantor {

class BattleSimulation;
class BattleUnitPlayerData;

// One row of the pause popup's card list; card and unit are null for an empty slot, the unit
// while the card's unit is not on the field.
struct BattlePausePopupPlayerStatus {
  int32_t IndexInDeck = 0;
  std::shared_ptr<BattleCardData> CardData;
  std::shared_ptr<BattleUnitPlayerData> UnitData;
};

// One card's growth on the win screen.
struct BattleWinCharaStatus {
  int32_t CardId = 0;
  int32_t LevelBefore = 0;
  int32_t LevelAfter = 0;
  float ExpRateBefore = 0;
  float ExpRateAfter = 0;
};

// The deck in battle: one card per slot (null for an empty slot, so the index is the slot), the
// card presses that spawn units or raise their tension, and the card cooldowns.
class BattleCardModel {
 public:
  // Seconds of cooldown after a tension raise.
  static constexpr float CooldownSecWithTensionUp = 2;

  explicit BattleCardModel(BattleSimulation& parent) : parent_(parent) {}

  // The deck's six slots as handed over at battle start; slot 0 is the leader.
  std::vector<std::optional<int32_t>> DeckCardIdList;
  int32_t DeckId = 0;
  // Whenever a card's cost, cooldown or tension may have changed.
  std::function<void(BattleCardData&)> OnUpdateCard;

  const std::vector<std::shared_ptr<BattleCardData>>& DeckCardDataList() const { return deckCardDataList_; }

  // Rebuilds the cards from DeckCardIdList.
  void InitDeck();
  void NotifyInitialCardData();
  void UpdateCardCooldown();
  // Presses that cannot be served end silently.
  void OnClickCardButton(int32_t cardIndex);
  void OnDefeatUnit(BattleCardData& cardData);
  void ResetOnContinue();

  std::vector<BattlePausePopupPlayerStatus> CreatePlayerCardStatus() const;
  // Each slot's card and total experience from the player's state; null for empty slots.
  std::vector<std::optional<CardExpData>> CreateCardExpList() const;
  // An after list without an entry for a card of the before list throws.
  static std::vector<std::optional<BattleWinCharaStatus>> CreateCharaStatusList(
      const std::vector<std::optional<CardExpData>>& before, const std::vector<std::optional<CardExpData>>& after);
  // The card ids of the filled slots whose unit is on the field, in slot order.
  std::vector<int32_t> ExistsUnitListInField() const;

 private:
  void RaiseUpdateCard(BattleCardData& card);

  BattleSimulation& parent_;
  std::vector<std::shared_ptr<BattleCardData>> deckCardDataList_;
};

}  // namespace Vantor
