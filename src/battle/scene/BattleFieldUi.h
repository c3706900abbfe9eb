#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "battle/core/BattleActionDriver.h"
#include "battle/core/BattleUnitModel.h"
#include "battle/scene/BattleUnitBase.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/skeleton/SkeletonGraphic.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
}  // namespace engine

namespace Vantor {

class BattleNormalUnit;
class BattleSpecialUnit;
class ScrollZoomInputUI;
struct BattleBastionData;

// The scenery behind the field: zoomed on one layer and shifted on another.
class BattleSceneryLayer : public engine::Component {
 public:
  engine::Ref<engine::RectTransform> _zoomLayer;
  engine::Ref<engine::RectTransform> _contentLayer;

  void Zoom(float rate);
  void SetContentLocalX(float x);
};

// The battle's lane on screen: a horizontally scrolling, zoomable field over a parallax scenery,
// the two bastions, and one view per unit of the battle's unit table. It forwards each unit notice
// to the unit's view; as the battle's action driver, the views' action events and action ends go
// back to the simulation through the two callbacks.
class BattleFieldUi : public engine::Component, public IBattleActionDriver {
 public:
  static constexpr float FieldZoomMax = 1.8f;
  static constexpr float BastionHpGaugeCoverWidthMin = 18;
  static constexpr float BastionHpGaugeCoverWidthMax = 301;
  static constexpr int32_t BattleDefaultBgId = 11;
  static constexpr std::string_view BastionHitEffectAnimationName = "hit";
  // Beyond each bastion.
  static constexpr float FieldMargin = 206;

  engine::SpriteAtlasPtr _bastionSpriteAtlas;
  engine::Ref<BattleSceneryLayer> _sceneryLayer;
  std::vector<engine::Ref<engine::Image>> _sceneryImageList;
  engine::Ref<engine::Image> _sceneryExtraImage;
  engine::Ref<ScrollZoomInputUI> _fieldScrollZoomInput;
  engine::Ref<BattleNormalUnit> _normalUnitTemplate;
  engine::Ref<BattleSpecialUnit> _specialUnitTemplate;
  engine::Ref<engine::GameObject> _unitRoot;
  std::vector<engine::Ref<engine::GameObject>> _unitRootLineList;
  engine::Ref<engine::RectTransform> _playerBastionRoot;
  engine::Ref<engine::RectTransform> _enemyBastionRoot;
  engine::Ref<engine::Image> _playerBastionDefaultImage;
  engine::Ref<engine::Image> _enemyBastionDefaultImage;
  engine::Ref<engine::Image> _playerBastionCollapsedImage;
  engine::Ref<engine::Image> _enemyBastionCollapsedImage;
  engine::Ref<engine::RectTransform> _playerBastionHpCover;
  engine::Ref<engine::RectTransform> _enemyBastionHpCover;
  engine::Ref<engine::SkeletonGraphic> _playerBastionHitEffect;
  engine::Ref<engine::SkeletonGraphic> _enemyBastionHitEffect;
  engine::Ref<engine::Image> _fieldBgImage;

  UnitIdCallback OnExecuteActionCallback;
  UnitIdCallback OnFinishActionAnimCallback;

  void Init(int32_t enemyBastionX, int32_t stageId);
  void LateUpdate() override;

  // The action driver.
  void SetActionCallbacks(UnitIdCallback onExecuteAction, UnitIdCallback onFinishActionAnim) override;
  void OnSpawnNormalUnit(const BattleUnitBaseData& unitData) override;
  void OnRemoveUnit(const BattleUnitBaseData& unitData) override;
  void OnUpdateUnitData(const BattleUnitBaseData& unitData) override;
  void OnBeginFreezeUnit(const BattleUnitBaseData& unitData) override;
  void OnFinishFreezeUnit(const BattleUnitBaseData& unitData) override;

  void OnSpawnSpecialUnit(const BattleUnitBaseData& specialUnitData);
  void OnTransformSpecialUnit(const BattleUnitBaseData& specialUnitData);
  void OnChangeUnitCondition(const BattleUnitList& unitList, const BattleUnitConditionList& conditionList);
  void OnSupportByUnit(const BattleUnitBaseData& unitData);
  void OnRecoverHp(const BattleUnitBaseData& unitData, int32_t amount);
  void OnReceiveFixedDamage(const BattleUnitBaseData& unitData);
  void OnReceiveAttack(const BattleUnitBaseData& damagedUnit, bool isCriticalHit);
  void OnReceiveDamage(const BattleUnitBaseData& damagedUnit, int32_t damage, bool isCriticalHit);
  void OnChangeBastionHp(const BattleBastionData& bastionData);
  void OnContinue();
  void SetUnitRootInvisible();
  void OnExecuteAction(int32_t unitId);
  void OnFinishActionAnim(int32_t unitId);

  // The view of a unit on the field, or null.
  BattleUnitBase* FindUnitView(int32_t unitId) const;
  // The width of a bastion's HP cover: 18 at full HP, 301 at none or below.
  static float CalcBastionHpCoverWidth(int32_t currentHp, int32_t hpMax);
  // The background of a stage: its own, or the default for 0.
  static int32_t BackgroundId(int32_t stageBackgroundId);

 private:
  void InitScenery(int32_t stageId);
  void SetSceneryExtraImage(int32_t backgroundId);
  void InitFieldBackground(int32_t stageId);
  void InitScrollField(int32_t enemyBastionX, int32_t stageId);
  void InitBastionImage(int32_t stageId);
  void UpdateScenery();
  BattleNormalUnit* FindNormalUnit(int32_t unitId) const;
  // A view takes the id; one left there by a unit that did not leave properly goes first.
  void Register(int32_t unitId, BattleUnitBase& view);

  std::map<int32_t, engine::Ref<BattleUnitBase>> _unitDic;
};

}  // namespace Vantor
