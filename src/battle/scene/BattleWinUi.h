#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "battle/root/BattleResultData.h"
#include "battle/scene/BattleExpGauge.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Label;
class SkeletonGraphic;
}  // namespace engine

namespace Vantor {

class BlockMultiTouchButton;

// One deck card on the win screen, with its figure rejoicing.
class BattleWinCharaUi : public BattleExpCharaUi {
 public:
  BattleWinCharaUi() : BattleExpCharaUi(BattleExpGauge::FlashEase::Whole) {}

  engine::Ref<engine::SkeletonGraphic> _skeletonGraphic;

  // An empty slot shows an empty icon without figure and level.
  void Init(const std::optional<BattleWinCharaStatus>& status);
};

// The win screen: the cleared time, the challenges met and the deck's experience, then Next.
class BattleWinUi : public engine::Component {
 public:
  engine::Ref<BlockMultiTouchButton> NextButton;
  std::vector<engine::Ref<BattleWinCharaUi>> _charaUiList;
  engine::Ref<engine::GameObject> _clearedChallengeMarkListRoot;
  std::vector<engine::Ref<engine::GameObject>> _clearedChallengeMarkList;
  engine::Ref<engine::GameObject> _clearedTimeRoot;
  engine::Ref<engine::Label> _clearedTimeText;
  std::function<void()> GuideOnWinInTutorial;

  // Fills the screen with Next, the time and the marks hidden until the banner has played.
  void Init(const BattleResultData& resultData, std::function<void()> onClickNextButton);
  // The time and the marks, then the gauges; Next shows 2 s later whether they have ended or not.
  void OnAfterWinAnimation();
  // The tutorial: Next becomes the one button that reacts.
  void BindNextButton();

 private:
  void PlayExpAnimation();
};

}  // namespace Vantor
