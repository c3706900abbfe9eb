/*
 * Plays the battle by pressing the same handlers as the buttons, one round per interval.
 * UpdateModel gathers battle time and starts a round; each round presses the leader skill, the
 * fuel level-up and the missing cards, then raises tension once the field is full.
 */
#include "battle/root/BattleAutoModel.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "battle/root/BattleModel.h"
#include "data/SettingDataUtil.h"
#include "player/UserData.h"

namespace Vantor {

void BattleAutoModel::UpdateModel() {
  // An early return keeps the time gathered so far, so a pause resumes the interval instead of
  // restarting it.
  if (parent_.StateModel().State() != BattleState::Playing || !UserData::Instance().IsAutoModeInBattle ||
      parent_.Environment().InputBlocker.IsBlocking()) {
    return;
  }
  elapsedSec_ += parent_.Environment().Time.DeltaTime();
  if (elapsedSec_ < ProcessInterval) return;
  // The excess is dropped: a step of 0.25 s starts one round, not two.
  elapsedSec_ = 0;
  ProceedAutoBattle();
}

void BattleAutoModel::ToggleAutoMode() {
  UserData& user = UserData::Instance();
  user.IsAutoModeInBattle = !user.IsAutoModeInBattle;
  static_cast<void>(user.Save());  // a failed save is reported by Save
  if (OnChangeIsAutoMode) OnChangeIsAutoMode();
}

void BattleAutoModel::ProceedAutoBattle() {
  parent_.LeaderSkillModel().OnClickLeaderSkillButton();
  parent_.FuelModel().OnClickFuelLevelUpButton();
  SpawnPlayerUnit(parent_.UnitModel().SpawnedPlayerUnitList());
  const auto& deck = parent_.CardModel().DeckCardIdList;
  const auto filledSlots = std::count_if(deck.begin(), deck.end(), [](const auto& cardId) { return cardId.has_value(); });
  // The field is counted again after the spawn presses. With 5 filled slots and 4 units out, no
  // card is raised, which leaves the fuel for the missing unit.
  if (static_cast<std::ptrdiff_t>(parent_.UnitModel().SpawnedPlayerUnitList().size()) == filledSlots) {
    RaisePlayerUnitTension();
  }
}

void BattleAutoModel::SpawnPlayerUnit(const std::vector<std::shared_ptr<BattleUnitPlayerData>>& spawnedUnits) {
  BattleCardModel& cardModel = parent_.CardModel();
  std::vector<std::pair<int32_t, int32_t>> candidates;  // default cost, card id; in slot order
  for (const auto& card : cardModel.DeckCardDataList()) {
    if (!card) continue;
    const bool onField = std::any_of(spawnedUnits.begin(), spawnedUnits.end(),
                                     [&](const auto& unit) { return unit->CardData->CardId == card->CardId; });
    if (!onField) candidates.emplace_back(SettingDataUtil::GetDefaultCost(card->CardSetting()), card->CardId);
  }
  // Sorting by cost alone, with a stable sort, keeps slot order among equals; comparing whole
  // pairs would break ties by card id.
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  const auto& deck = cardModel.DeckCardIdList;
  for (const auto& [cost, cardId] : candidates) {
    // The handler takes a slot, so the card id is looked up in the deck again; each candidate's id
    // must be there.
    const auto slot = std::find(deck.begin(), deck.end(), std::optional<int32_t>(cardId));
    cardModel.OnClickCardButton(static_cast<int32_t>(slot - deck.begin()));
  }
}

void BattleAutoModel::RaisePlayerUnitTension() {
  BattleCardModel& cardModel = parent_.CardModel();
  std::vector<std::pair<std::optional<int32_t>, int32_t>> cards;  // raise cost, slot; in slot order
  for (const auto& card : cardModel.DeckCardDataList()) {
    // Costs are all read before the first press, so the presses can't change the order of this
    // round.
    if (card) cards.emplace_back(card->RequiredCost(true, card->Tension), card->IndexInDeck);
  }
  // An empty optional orders before any cost.
  std::stable_sort(cards.begin(), cards.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& entry : cards) cardModel.OnClickCardButton(entry.second);
}

}  // namespace Vantor
