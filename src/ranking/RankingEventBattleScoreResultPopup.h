#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "ranking/RankingEventBattleScoreResultData.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Label;
}  // namespace engine

namespace Vantor {

class BlockMultiTouchButton;

// The score breakdown of a won ranking-event battle, shown after the win screen; its Next
// button closes it and goes on.
class RankingEventBattleScoreResultPopup : public engine::Component {
 public:
  engine::Ref<engine::CanvasGroup> _popupRoot;
  engine::Ref<BlockMultiTouchButton> _nextButton;
  engine::Ref<engine::Label> _totalScoreText;
  engine::Ref<engine::Label> _stageNameText;
  engine::Ref<engine::Label> _stageClearScoreText;
  engine::Ref<engine::Label> _maxDamageResultText;
  engine::Ref<engine::Label> _maxDamageScoreText;
  engine::Ref<engine::Label> _defeatedResultText;
  engine::Ref<engine::Label> _defeatedScoreText;
  engine::Ref<engine::Label> _criticalHitResultText;
  engine::Ref<engine::Label> _criticalHitScoreText;
  engine::Ref<engine::Label> _leaderSkillResultText;
  engine::Ref<engine::Label> _leaderSkillScoreText;
  engine::Ref<engine::Label> _usedItemResultText;
  engine::Ref<engine::Label> _usedItemScoreText;
  engine::Ref<engine::Label> _clearTimeText;
  engine::Ref<engine::Label> _clearTimeMultiplierText;
  engine::Ref<engine::Label> _bonusCardMultiplierText;

  // Next hides the popup, destroys it, then runs onClickNextButton.
  void Show(const RankingEventBattleScoreResultData& scoreResultData, std::function<void()> onClickNextButton);
};

engine::GameObject& BuildRankingEventBattleScoreResultPopup(engine::GameObject& parent);

}  // namespace Vantor
