#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Object.h"
#include "framework/View.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine

namespace Vantor {

class BlockMultiTouchButton;

// The battle top's four buttons with the exchange and ranking events' state, filled once when
// the screen starts.
class BattleTopView : public View {
 public:
  engine::Ref<BlockMultiTouchButton> TransitionToStageSelectButton;
  engine::Ref<BlockMultiTouchButton> TransitionToEventBattleTopButton;
  engine::Ref<BlockMultiTouchButton> TransitionToExchangeEventStageSelectButton;
  engine::Ref<BlockMultiTouchButton> TransitionToRankingEventStageSelectButton;
  engine::Ref<engine::GameObject> _exchangeUnavailableCover;
  engine::Ref<engine::GameObject> _exchangeRemainingTimeRoot;
  engine::Ref<engine::Label> _exchangeRemainingTimeText;
  engine::Ref<engine::GameObject> _rankingUnavailableCover;
  engine::Ref<engine::GameObject> _rankingRemainingTimeRoot;
  engine::Ref<engine::Label> _rankingRemainingTimeText;
  engine::Ref<engine::GameObject> _rankingConfirmationRoot;

  void Init() override {}
  void UpdateExchangeEventView(std::optional<int64_t> finishedAt);
  void UpdateRankingEventView(std::optional<int32_t> heldRankingEventId);
  // Highlights the regular-stage button and lets only it through.
  void BindRegularStageSelectButtonInTutorial();

  // "bt_expire" with the time left to the moment, in minutes at the finest.
  static std::string RemainingTimeText(int64_t until);
};

}  // namespace Vantor
