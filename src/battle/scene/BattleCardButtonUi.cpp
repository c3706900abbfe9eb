/*
 * Drives the bar of deck cards: the bar passes each battle event to the card at the matching deck
 * index, and that card redraws itself from the data it is given. An event whose index is outside
 * the bar is dropped. Fuel, tension and whether the unit is out are remembered in the card,
 * because one event brings only some of them while availability needs them together. Init comes
 * first: it stores the card id, without which a slot ignores status and fuel events.
 */
#include "battle/scene/BattleCardButtonUi.h"

#include <algorithm>
#include <string>

#include "battle/core/BattleCardData.h"
#include "battle/core/BattleUnitData.h"
#include "battle/scene/BattleUnitConditionUi.h"
#include "cards/CardIconUi.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/BlockMultiTouchButton.h"
#include "util/Constant.h"

namespace Vantor {

float BattleCharacterCard::HpGaugeCoverWidth(int32_t hp, int32_t hpMax) {
  // Divided as floats, so a maximum of 0 gives infinity or not-a-number, both handled below, where
  // an integer division would be undefined.
  const float rate = static_cast<float>(hp) / static_cast<float>(hpMax);
  // Not a number (no HP at all) reads as an empty gauge, as a negative rate does.
  if (!(rate >= 0)) return HpGaugeCoverWidthMax;
  // Half HP gives 160 - 152 * 0.5 = 84. HP above the maximum is capped at rate 1, so the cover
  // never gets narrower than 8.
  return HpGaugeCoverWidthMax - (HpGaugeCoverWidthMax - HpGaugeCoverWidthMin) * std::min(rate, 1.0f);
}

void BattleCharacterCard::Init(int32_t indexInDeck, std::optional<int32_t> cardId,
                               std::function<void(int32_t)> onClickCardButton) {
  _cardId = cardId;
  if (_cardIconUi) _cardIconUi->Init(cardId, false);
  if (_onRoot) _onRoot->SetActive(cardId.has_value());
  if (_conditionUi) _conditionUi->ClearAll();
  if (!_button) return;
  if (cardId && onClickCardButton) {
    _button->SetOnPointerClickCallback(
        [indexInDeck, onClickCardButton = std::move(onClickCardButton)](engine::PointerEventData&) {
          onClickCardButton(indexInDeck);
        });
  } else {
    // Replaces the callback of an earlier Init, so a slot that has lost its card no longer reports
    // presses for it.
    _button->SetOnPointerClickCallback({});
  }
}

bool BattleCharacterCard::IsAvailable() const {
  // Until a first cost is known the card is unavailable. Fuel equal to the cost is enough. The
  // tension limit counts only while the unit is out, because a press then raises tension instead
  // of spawning.
  return _requiredFuel && _displayedFuel >= *_requiredFuel && (!_isUnitExists || _currentTension < Constant::Battle::PlayerUnitTensionMax);
}

void BattleCharacterCard::UpdateAvailableView() {
  if (!_cardId || !_cardIconUi) return;
  _cardIconUi->SetAvailability(IsAvailable());
  _cardIconUi->UpdateCost(_requiredFuel);
}

void BattleCharacterCard::OnUpdateCardStatus(const BattleCardData& cardData) {
  if (!_cardId) return;
  _currentTension = cardData.Tension;
  if (_tensionText) _tensionText->SetText(std::to_string(_currentTension));
  // The cost depends on tension and on whether the unit is out, so the status, spawn and defeat
  // events each ask for it again.
  _requiredFuel = cardData.RequiredCost(_isUnitExists, _currentTension);
  // The floor of 0.0001 prevents a division by zero for a card without cooldown: 0 left of 0 gives
  // a rate of 0.
  if (_cardIconUi)
    _cardIconUi->SetRemainCooldownRate(cardData.RemainCooldownSec / std::max(cardData.TotalCooldownSec, 0.0001f));
  UpdateAvailableView();
}

void BattleCharacterCard::OnSpawnPlayerUnit(const BattleCardData& cardData) {
  // Set before the cost is asked for, since RequiredCost takes this flag.
  _isUnitExists = true;
  _requiredFuel = cardData.RequiredCost(_isUnitExists, _currentTension);
  if (_cardIconUi) _cardIconUi->SetIsDowned(false);
  UpdateAvailableView();
}

void BattleCharacterCard::OnDefeatPlayerUnit(const BattleCardData& cardData) {
  // Cleared here because the bar's condition update skips a card whose unit is not in the list and
  // would leave the old icons standing.
  if (_conditionUi) _conditionUi->ClearAll();
  _isUnitExists = false;
  _requiredFuel = cardData.RequiredCost(_isUnitExists, _currentTension);
  if (_cardIconUi) _cardIconUi->SetIsDowned(true);
  UpdateAvailableView();
}

void BattleCharacterCard::OnChangeHp(int32_t hp, int32_t hpMax) {
  if (_hpGaugeCoverImage) _hpGaugeCoverImage->transform().SetSizeWithCurrentAnchors(0, HpGaugeCoverWidth(hp, hpMax));
}

void BattleCharacterCard::OnUpdateFuel(int32_t currentFuel) {
  if (!_cardId) return;
  _displayedFuel = currentFuel;
  UpdateAvailableView();
}

void BattleCharacterCard::ResetOnContinue() {
  if (!_cardId) return;
  if (_cardIconUi) _cardIconUi->SetIsDowned(false);
  if (_hpGaugeCoverImage) _hpGaugeCoverImage->transform().SetSizeWithCurrentAnchors(0, HpGaugeCoverWidthMax);
}

BattleCharacterCard* BattleCharacterCardUi::At(int32_t indexInDeck) const {
  // Null stands both for an index outside the bar and for an unset slot. Callers test the result,
  // so either case ends without effect.
  if (indexInDeck < 0 || static_cast<std::size_t>(indexInDeck) >= _cardList.size()) return nullptr;
  return _cardList[static_cast<std::size_t>(indexInDeck)].Get();
}

void BattleCharacterCardUi::Init(const std::vector<std::shared_ptr<BattleCardData>>& cardList) {
  // The press callbacks test this reference before they use it, so a press does nothing once the
  // bar is gone.
  engine::Ref<BattleCharacterCardUi> self(this);
  for (std::size_t i = 0; i < _cardList.size(); ++i) {
    BattleCharacterCard* card = _cardList[i].Get();
    if (!card) continue;
    // The loop follows the bar's slots and not the deck: slots past the end of a short deck are
    // set up as empty, like null entries, and cards past the end of the bar are not shown.
    const BattleCardData* data = i < cardList.size() ? cardList[i].get() : nullptr;
    if (data) {
      card->Init(static_cast<int32_t>(i), data->CardId, [self](int32_t index) {
        if (self) self->OnClickCardButton(index);
      });
    } else {
      card->Init(static_cast<int32_t>(i), std::nullopt, {});
    }
  }
}

void BattleCharacterCardUi::OnUpdateCard(const BattleCardData& cardData) {
  if (BattleCharacterCard* card = At(cardData.IndexInDeck)) card->OnUpdateCardStatus(cardData);
}

void BattleCharacterCardUi::OnSpawnPlayerUnit(const BattleUnitPlayerData& unit) {
  if (!unit.CardData) return;
  if (BattleCharacterCard* card = At(unit.CardData->IndexInDeck)) card->OnSpawnPlayerUnit(*unit.CardData);
}

void BattleCharacterCardUi::OnDefeatedPlayerUnit(const BattleUnitPlayerData& unit) {
  if (!unit.CardData) return;
  if (BattleCharacterCard* card = At(unit.CardData->IndexInDeck)) card->OnDefeatPlayerUnit(*unit.CardData);
}

void BattleCharacterCardUi::OnChangeHp(int32_t indexInDeck, int32_t hp, int32_t hpMax) {
  if (BattleCharacterCard* card = At(indexInDeck)) card->OnChangeHp(hp, hpMax);
}

void BattleCharacterCardUi::OnUpdateFuel(int32_t currentFuel) {
  for (const auto& card : _cardList)
    if (card) card->OnUpdateFuel(currentFuel);
}

void BattleCharacterCardUi::OnChangeUnitCondition(const BattleUnitList& unitList,
                                                   const BattleUnitConditionList& conditionList) {
  for (const auto& cardRef : _cardList) {
    BattleCharacterCard* card = cardRef.Get();
    if (!card || !card->CardId() || !card->_conditionUi) continue;
    auto unit = std::find_if(unitList.begin(), unitList.end(), [&](const auto& u) {
      if (!u || u->Kind() != BattleUnitKind::Player) return false;
      // The kind was checked just before, which is what makes this downcast valid in a list of
      // mixed units. Units are matched by card id here, not by deck index as in the other events.
      const auto& player = static_cast<const BattleUnitPlayerData&>(*u);
      return player.CardData && player.CardData->CardId == *card->CardId();
    });
    if (unit != unitList.end()) card->_conditionUi->UpdateView(**unit, conditionList);
  }
}

void BattleCharacterCardUi::ResetOnContinue() {
  for (const auto& card : _cardList)
    if (card) card->ResetOnContinue();
}

void BattleCharacterCardUi::OnClickCardButton(int32_t cardIndex) {
  // Calling an empty std::function throws, so a press with no listener stops here.
  if (OnClickCardButtonCallback) OnClickCardButtonCallback(cardIndex);
}

}  // namespace Vantor
