#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>

#include "battle/core/BattleUnitModel.h"
#include "battle/core/BattleUtil.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
}  // namespace engine

namespace Vantor {

class BattleGaugeSpriteHolder;
class BattleUnitConditionUi;
struct BattleHudSpriteHolders;
class BattleUnitEnemyData;
class CardTypeSpriteHolder;

// The HUD panel of one enemy: face, type, HP and conditions. It fades in on an enemy, keeps it a
// while and chooses again, damaged enemies first and in turn by spawn order; it fades out when its
// enemy leaves. An enemy is known by its spawn order.
class BattleEnemyStatusUi : public engine::Component {
 public:
  enum class DisplayedStatus { Invisible = 0, Keep = 1, FadeIn = 2, FadeOut = 3 };
  static constexpr float FadeDuration = 0.45f;
  static constexpr float KeepDuration = 5;

  engine::Ref<engine::CanvasGroup> _rootCanvasGroup;
  engine::Ref<engine::Image> _icon;
  engine::Ref<engine::Image> _typeIconImage;
  engine::Ref<CardTypeSpriteHolder> _typeSpriteHolder;
  engine::Ref<BattleUnitConditionUi> _conditionUi;
  engine::Ref<engine::RectTransform> _hpGaugeBase;
  engine::Ref<engine::Image> _hpFrameImage;
  engine::Ref<engine::RectTransform> _hpGaugeMask;
  engine::Ref<BattleGaugeSpriteHolder> _gaugeSpriteHolder;
  // The units on the field; unset: none.
  std::function<const BattleUnitTable&()> GetAllUnit;

  void Init();
  void OnSpawnEnemy(const std::shared_ptr<BattleUnitEnemyData>& enemy);
  void OnRemoveUnit(const BattleUnitBaseData& enemy);
  void OnChangeData(const BattleUnitBaseData& enemy);
  void OnChangeCondition(const BattleUnitList& unitList, const BattleUnitConditionList& conditionList);
  void Update() override;

  DisplayedStatus Status() const { return _displayedStatus; }
  int32_t CurrentEnemySpawnedOrder() const { return _currentEnemySpawnedOrder; }

  // The enemy to show next among the living enemies: the damaged ones in turn by spawn order after
  // the current one (from the first again once the current is the last of them), else the earliest
  // spawned; null when there is none, or when every damaged enemy was spawned before the current.
  static std::shared_ptr<BattleUnitEnemyData> SelectDisplayedEnemy(
      std::span<const std::shared_ptr<BattleUnitEnemyData>> candidates, int32_t currentSpawnedOrder);

 private:
  void InitEnemyDataAndBeginFadeIn(const std::shared_ptr<BattleUnitEnemyData>& enemy);
  void SetGauge(const BattleUnitBaseData& enemy);
  void FadeIn();
  void FadeOut();
  void FetchListAndChangeDisplayedTargetIfNeeded();
  void ChangeDisplayedEnemyIfNeeded(const std::shared_ptr<BattleUnitEnemyData>& pick);

  int32_t _currentEnemySpawnedOrder = 0;
  float _elapsedKeepSec = 0;
  DisplayedStatus _displayedStatus = DisplayedStatus::Invisible;
};

// The panel at the top of the HUD, hidden until its first enemy.
BattleEnemyStatusUi& BuildBattleEnemyStatusUi(engine::GameObject& parent, const BattleHudSpriteHolders& holders,
                                              engine::Ref<CardTypeSpriteHolder> typeSprites);

}  // namespace Vantor
