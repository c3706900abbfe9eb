/*
 * Sets what the battle top shows for the exchange and ranking events, judged against the server's
 * clock. An absent event gets a cover and a disabled button, and a running one gets its remaining
 * time. A ranking event whose battles have ended but which is still held stays open with a
 * confirmation notice instead. The texts are computed once per call and do not count down by
 * themselves.
 */
#include "stages/BattleTopView.h"

#include "data/RankingSettingData.h"
#include "data/RequireRecord.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/TutorialLayer.h"
#include "framework/TutorialRoad.h"
#include "framework/TutorialStep.h"
#include "framework/WidgetParts.h"
#include "network/ServerTime.h"
#include "text/DateUtil.h"
#include "text/LocalizedString.h"

namespace Vantor {
namespace {

// An empty reference is skipped, so a scene without the button still works.
void SetInteractable(const engine::Ref<BlockMultiTouchButton>& button, bool interactable) {
  if (BlockMultiTouchButton* b = button.Get()) b->interactable = interactable;
}

}  // namespace

std::string BattleTopView::RemainingTimeText(int64_t until) {
  // Server time is used so that a wrong device clock does not alter the result. With until at
  // 10000 and the server at 6400, 3600 seconds are left.
  const int64_t left = until - ServerTime::Instance().ServerUnixTime();
  return LocalizedString::ReplaceWithKey("bt_expire", "time",
                                         DateUtil::RemainingTimeToString(left, DateUtil::TimePrecision::Minutes));
}

void BattleTopView::UpdateExchangeEventView(std::optional<int64_t> finishedAt) {
  // The cover is the exact opposite of the button and time area: with no finish time it shows and
  // the other two are off.
  WidgetParts::SetShown(_exchangeUnavailableCover, !finishedAt);
  SetInteractable(TransitionToExchangeEventStageSelectButton, finishedAt.has_value());
  WidgetParts::SetShown(_exchangeRemainingTimeRoot, finishedAt.has_value());
  if (finishedAt) WidgetParts::SetText(_exchangeRemainingTimeText, RemainingTimeText(*finishedAt));
}

void BattleTopView::UpdateRankingEventView(std::optional<int32_t> heldRankingEventId) {
  // Everything starts hidden and disabled, so each path below turns on just what it needs and
  // nothing remains from an earlier call.
  WidgetParts::SetShown(_rankingUnavailableCover, false);
  WidgetParts::SetShown(_rankingRemainingTimeRoot, false);
  WidgetParts::SetShown(_rankingConfirmationRoot, false);
  SetInteractable(TransitionToRankingEventStageSelectButton, false);
  // An id with no matching record is treated like no held event at all.
  const RankingEventSettingData* event =
      heldRankingEventId ? FindRecord<RankingEventSettingData>(*heldRankingEventId) : nullptr;
  if (!event) {
    WidgetParts::SetShown(_rankingUnavailableCover, true);
    return;
  }
  // The comparison is strict: with a finish at 1000, the server time 1000 still shows the
  // remaining time, and 1001 shows the confirmation.
  if (event->battle_finished_at < ServerTime::Instance().ServerUnixTime()) {
    WidgetParts::SetShown(_rankingConfirmationRoot, true);
  } else {
    WidgetParts::SetShown(_rankingRemainingTimeRoot, true);
    WidgetParts::SetText(_rankingRemainingTimeText, RemainingTimeText(event->battle_finished_at));
  }
  // Reached in both cases, because the ranking can still be viewed after the battles end.
  SetInteractable(TransitionToRankingEventStageSelectButton, true);
}

void BattleTopView::BindRegularStageSelectButtonInTutorial() {
  if (BlockMultiTouchButton* button = TransitionToStageSelectButton.Get())
    TutorialStep::Bind(*button, button->transform(), TutorialLayer::GuidePosition::Bottom, TutorialRoad::CoverAlpha);
}

}  // namespace Vantor
