/*
 * Turns card presses into fuel payments, unit spawns and tension raises, and runs down the card
 * cooldowns. DeckCardIdList has to be filled before InitDeck, and InitDeck has to run before the
 * other steps, which walk the list it builds. A press passes its checks, pays through the fuel
 * model, acts through the unit model and then notifies listeners. Empty slots stay in the list as
 * null, so loops test each entry.
 */
#include "battle/core/BattleCardModel.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "battle/core/BattleArithmetic.h"
#include "battle/core/BattleSimulation.h"
#include "data/CardUtil.h"

namespace Vantor {

// Cards are built afresh, so tension, cooldown and the spawn flag return to their defaults.
// Whoever still shares a card of the earlier list keeps that old object, not the new one.
void BattleCardModel::InitDeck() {
  deckCardDataList_.clear();
  const IBattlePlayerState& playerState = parent_.Environment().PlayerState;
  for (std::size_t slot = 0; slot < DeckCardIdList.size(); ++slot) {
    const auto& cardId = DeckCardIdList[slot];
    deckCardDataList_.push_back(
        cardId ? std::make_shared<BattleCardData>(*cardId, static_cast<int32_t>(slot), playerState) : nullptr);
  }
}

void BattleCardModel::NotifyInitialCardData() {
  for (const auto& card : deckCardDataList_) {
    if (card) RaiseUpdateCard(*card);
  }
}

void BattleCardModel::UpdateCardCooldown() {
  const float deltaTime = parent_.Environment().Time.DeltaTime();
  for (const auto& card : deckCardDataList_) {
    // Cards at 0 are skipped and send no notice. The frame in which a cooldown reaches 0 still
    // sends one, because this test comes before the reduction.
    if (!card || card->RemainCooldownSec <= 0) continue;
    card->ReduceCooldownSec(deltaTime);
    RaiseUpdateCard(*card);
  }
}

// All refusals come before the fuel is touched, so a press that is turned down changes nothing and
// sends no notice.
void BattleCardModel::OnClickCardButton(int32_t cardIndex) {
  if (cardIndex < 0 || static_cast<std::size_t>(cardIndex) >= deckCardDataList_.size()) return;
  const std::shared_ptr<BattleCardData> card = deckCardDataList_[static_cast<std::size_t>(cardIndex)];
  if (!card || card->RemainCooldownSec > 0) return;
  BattleUnitModel& unitModel = parent_.UnitModel();
  const auto unit = unitModel.GetExistingPlayerUnit(card->CardId);
  if (unit && card->Tension > 4) return;
  // A unit knocked back to death is still on the field until it falls: a press would pay for a
  // tension and skills that fall with it.
  if (unit && !unit->IsAlive()) return;
  // The presence of a unit decides which price applies: the spawn at the current tension, or the
  // raise to the next one.
  const std::optional<int32_t> cost = card->RequiredCost(unit != nullptr, card->Tension);
  if (!cost) return;
  BattleFuelModel& fuel = parent_.FuelModel();
  if (fuel.CurrentFuel() < *cost) return;
  // Fuel is checked in whole units but paid in thousandths: a cost of 30 is taken off as 30000.
  fuel.ChangeMilliFuel(BattleArithmetic::Multiply(*cost, -BattleFuelModel::Thousand));
  if (unit) {
    unitModel.RaisePlayerUnitTension(*card, *unit);
    // Only a raise starts a cooldown here. After a spawn, the card's own long cooldown waits until
    // OnDefeatUnit.
    card->StartCooldown(CooldownSecWithTensionUp);
  } else {
    unitModel.SpawnPlayerUnit(card);
  }
  // Sent last, so that listeners read the tension and cooldown as they stand after the press.
  RaiseUpdateCard(*card);
}

// No notice is sent from here; while the new cooldown runs, UpdateCardCooldown reports it on the
// next frame step.
void BattleCardModel::OnDefeatUnit(BattleCardData& cardData) {
  cardData.StartCooldown(BattleArithmetic::MillisecToSec(cardData.CardSetting().cooldown_millisec));
}

void BattleCardModel::ResetOnContinue() {
  for (const auto& card : deckCardDataList_) {
    if (!card) continue;
    card->ResetOnContinue();
    RaiseUpdateCard(*card);
  }
}

// Empty slots get a row too, so a row's position equals its slot.
std::vector<BattlePausePopupPlayerStatus> BattleCardModel::CreatePlayerCardStatus() const {
  std::vector<BattlePausePopupPlayerStatus> statuses;
  for (std::size_t slot = 0; slot < deckCardDataList_.size(); ++slot) {
    const auto& card = deckCardDataList_[slot];
    statuses.push_back({static_cast<int32_t>(slot), card,
                        card ? parent_.UnitModel().GetExistingPlayerUnit(card->CardId) : nullptr});
  }
  return statuses;
}

std::vector<std::optional<CardExpData>> BattleCardModel::CreateCardExpList() const {
  const IBattlePlayerState& playerState = parent_.Environment().PlayerState;
  return CardUtil::CreateCardExpListInDeck(DeckCardIdList,
                                           [&](int32_t cardId) { return playerState.GetCardParameter(cardId); });
}

// Entries are paired by card id, not by position, so the after list may be in another order. The
// result follows the before list and keeps its empty slots. Levels and rates are both worked out
// from total experience.
std::vector<std::optional<BattleWinCharaStatus>> BattleCardModel::CreateCharaStatusList(
    const std::vector<std::optional<CardExpData>>& before, const std::vector<std::optional<CardExpData>>& after) {
  std::vector<std::optional<BattleWinCharaStatus>> statuses;
  for (const auto& entry : before) {
    if (!entry) {
      statuses.emplace_back();
      continue;
    }
    auto afterEntry = std::find_if(after.begin(), after.end(), [&](const auto& a) { return a && a->CardId == entry->CardId; });
    if (afterEntry == after.end()) {
      throw std::runtime_error("No experience after the battle for card " + std::to_string(entry->CardId));
    }
    statuses.push_back(BattleWinCharaStatus{entry->CardId, CardUtil::CalcLevel(entry->CardId, entry->TotalExp),
                                            CardUtil::CalcLevel(entry->CardId, (*afterEntry)->TotalExp),
                                            CardUtil::ExpRateInLevel(entry->CardId, entry->TotalExp),
                                            CardUtil::ExpRateInLevel(entry->CardId, (*afterEntry)->TotalExp)});
  }
  return statuses;
}

std::vector<int32_t> BattleCardModel::ExistsUnitListInField() const {
  std::vector<int32_t> cardIds;
  for (const auto& card : deckCardDataList_) {
    if (card && parent_.UnitModel().GetExistingPlayerUnit(card->CardId)) cardIds.push_back(card->CardId);
  }
  return cardIds;
}

void BattleCardModel::RaiseUpdateCard(BattleCardData& card) {
  if (OnUpdateCard) OnUpdateCard(card);
}

}  // namespace Vantor
