/*
 * Runs the skip result as a chain in which each step starts the next through its callback: cards,
 * experience popup, reward popup, OnClose. A missing animation or experience popup is passed over.
 */
#include "battle/scene/BattleSkipAnimationView.h"

#include "battle/scene/BattleSkipAnimationUi.h"
#include "battle/scene/BattleSkipResultUi.h"
#include "engine/core/GameObject.h"

namespace Vantor {

void BattleSkipAnimationView::Init() {
  if (RewardUi) RewardUi->gameObject().SetActive(false);
  if (CharaExpListUi) CharaExpListUi->gameObject().SetActive(false);
}

void BattleSkipAnimationView::Show(const BattleSkipRewardData& rewardData) {
  // Kept as a copy because the popups read it from callbacks that run long after this call.
  rewardData_ = rewardData;
  std::vector<int32_t> cardIds;
  // Empty slots are left out of the flight only; the experience popup gets the full list, so its
  // members keep their slots.
  for (const auto& member : rewardData_.DeckMemberExpDataList)
    if (member) cardIds.push_back(member->CardId);
  engine::Ref<BattleSkipAnimationView> self(this);
  auto next = [self] {
    if (self) self->ShowExpUi();
  };
  if (SkipAnimationUi) SkipAnimationUi->Show(cardIds, next);
  else next();
}

void BattleSkipAnimationView::ShowExpUi() {
  engine::Ref<BattleSkipAnimationView> self(this);
  auto showRewards = [self] {
    if (!self || !self->RewardUi) return;
    self->RewardUi->Show(self->rewardData_.RewardItemList, [self] {
      if (self && self->OnClose) self->OnClose();
    });
  };
  if (CharaExpListUi) CharaExpListUi->Show(rewardData_.DeckMemberExpDataList, showRewards);
  else showRewards();
}

}  // namespace Vantor
