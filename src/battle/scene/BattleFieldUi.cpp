/*
 * Runs the battle field on screen: sets it up for a stage, keeps the scenery in step with scroll
 * and zoom, and passes battle notices on to the unit views. Init must come first, as it sizes the
 * lane and places the bastions and the unit root. Spawning enters a view in _unitDic under its
 * unit id; later notices look it up there and are dropped when no fitting view is found. In the
 * other direction, normal unit views report their actions through OnExecuteAction and
 * OnFinishActionAnim to the callbacks set by SetActionCallbacks.
 */
#include "battle/scene/BattleFieldUi.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "assets/AssetBundleSpriteLoader.h"
#include "battle/core/BattleUnitData.h"
#include "battle/root/BattleBastionModel.h"
#include "battle/scene/BattleNormalUnit.h"
#include "battle/scene/BattleSpecialUnit.h"
#include "data/MasterData.h"
#include "data/RequireRecord.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Template.h"
#include "framework/ScrollZoomInputUI.h"
#include "framework/WidgetParts.h"
#include "util/Constant.h"
#include "util/Format.h"
#include "util/SpineExtension.h"

namespace Vantor {

namespace {

// Must equal the number of entries the builder puts in _unitRootLineList.
constexpr int LineCount = 3;
using WidgetParts::SetShown;

// The atlas's sprite of that pattern and id, at its size; a missing one leaves the image empty.
void SetBastionSprite(const engine::SpriteAtlasPtr& atlas, const engine::Ref<engine::Image>& image,
                      const char* pattern, int32_t imageId) {
  engine::Image* target = image.Get();
  if (!target) return;
  target->sprite = atlas ? atlas->GetSprite(Format::Composite(pattern, imageId)) : nullptr;
  // Follows the sprite assignment, since the native size is taken from the sprite now set.
  target->SetNativeSize();
}

}  // namespace

void BattleSceneryLayer::Zoom(float rate) {
  if (engine::RectTransform* zoom = _zoomLayer.Get()) zoom->localScale = {rate, rate, 0};
}

void BattleSceneryLayer::SetContentLocalX(float x) {
  if (engine::RectTransform* content = _contentLayer.Get()) {
    // Reads the position back and changes x alone, so the layer keeps the height it was built at.
    engine::Vector3 position = content->localPosition();
    position.x = x;
    content->SetLocalPosition(position);
  }
}

int32_t BattleFieldUi::BackgroundId(int32_t stageBackgroundId) {
  return stageBackgroundId == 0 ? BattleDefaultBgId : stageBackgroundId;
}

float BattleFieldUi::CalcBastionHpCoverWidth(int32_t currentHp, int32_t hpMax) {
  // The floor on the divisor avoids dividing by zero: 0 of 0 gives rate 0 and a full cover, while
  // 5 of 0 gives a huge rate that is later capped at 1.
  const float rate = static_cast<float>(currentHp) / std::max(static_cast<float>(hpMax), 0.001f);
  if (rate < 0) return BastionHpGaugeCoverWidthMax;
  // The cover shrinks as HP rises: at 50 of 100 it is 301 - 283 * 0.5 = 159.5. HP above the
  // maximum counts as full and gives 18.
  return BastionHpGaugeCoverWidthMax -
         (BastionHpGaugeCoverWidthMax - BastionHpGaugeCoverWidthMin) * std::min(rate, 1.0f);
}

// The order matters: InitScrollField measures the ground and copies its sprite, so
// InitFieldBackground must have set both before. Call this once per field, as each call adds
// another set of ground copies.
void BattleFieldUi::Init(int32_t enemyBastionX, int32_t stageId) {
  InitScenery(stageId);
  InitFieldBackground(stageId);
  InitScrollField(enemyBastionX, stageId);
}

// Polls the scroll surface instead of being told of changes, so there is no scenery position to
// keep in step elsewhere.
void BattleFieldUi::LateUpdate() { UpdateScenery(); }

void BattleFieldUi::InitScenery(int32_t stageId) {
  const int32_t stageBackgroundId = RequireRecord<BattleStageSettingData>(stageId).background_id;
  // Loaded once and shared by the side-by-side images, which have to show the same picture to join
  // up.
  const engine::SpritePtr sprite = AssetBundleSpriteLoader::LoadBattleScenerySprite(BackgroundId(stageBackgroundId));
  for (const auto& image : _sceneryImageList) {
    if (engine::Image* i = image.Get()) {
      i->sprite = sprite;
      i->SetNativeSize();
    }
  }
  // Takes the stage's own id, not the result of BackgroundId: a stage with 0 looks up record 0
  // here and does not borrow the default background's extra picture.
  SetSceneryExtraImage(stageBackgroundId);
}

void BattleFieldUi::SetSceneryExtraImage(int32_t backgroundId) {
  engine::Image* extra = _sceneryExtraImage.Get();
  if (!extra) return;
  // Hidden first, so that each early return below, for a missing record or sprite, leaves no
  // picture from before on screen.
  extra->gameObject().SetActive(false);
  auto backgrounds = MasterData::Instance().BattleBackground();
  const BattleBackgroundSettingData* setting = backgrounds ? backgrounds->ByID(backgroundId) : nullptr;
  if (!setting) return;
  engine::SpritePtr sprite = AssetBundleSpriteLoader::LoadBattleSceneryExtraSprite(backgroundId);
  if (!sprite) return;
  extra->gameObject().SetActive(true);
  extra->sprite = std::move(sprite);
  extra->SetNativeSize();
  engine::RectTransform& rect = extra->transform();
  rect.anchoredPosition = {static_cast<float>(setting->ex_object_x), static_cast<float>(setting->ex_object_y)};
  // The scale is stored in thousandths: 1500 gives 1.5. The z scale is left as it was.
  const float scale = static_cast<float>(setting->ex_object_milliscale) / 1000;
  rect.localScale = {scale, scale, rect.localScale.z};
}

void BattleFieldUi::InitFieldBackground(int32_t stageId) {
  engine::Image* ground = _fieldBgImage.Get();
  if (!ground) return;
  const int32_t backgroundId = BackgroundId(RequireRecord<BattleStageSettingData>(stageId).background_id);
  ground->sprite = AssetBundleSpriteLoader::LoadBattleFieldBackgroundSprite(backgroundId);
  ground->SetNativeSize();
}

void BattleFieldUi::InitScrollField(int32_t enemyBastionX, int32_t stageId) {
  ScrollZoomInputUI* field = _fieldScrollZoomInput.Get();
  // The enemy stands at a negative x, so negating it gives the distance between the bastions,
  // scaled to screen units, plus a margin beyond each. A scaled distance of 2000 gives a width of
  // 2412.
  const float width = static_cast<float>(-enemyBastionX) * Constant::Battle::BattleUnitPositionMultiplier + FieldMargin + FieldMargin;
  if (field) {
    field->IsVertical = false;
    field->IsHorizontal = true;
    field->InertialScrollSustainRate = 0.98f;
    field->ZoomMax = FieldZoomMax;
    // Only the width depends on the stage; the height is passed back unchanged. The resize comes
    // before the move to the edge, because the new width decides where that edge lies.
    field->ResizeContent({width, field->ContentSize().y});
    // The battle opens on the player's bastion.
    field->ForceMoveToEdge(ScrollZoomInputUI::EdgeType::Right);
  }
  // The player stands on the right and the enemy mirrors it on the left. With a width of 2412 they
  // land at 1000 and -1000, which is the 2000 between them again.
  if (engine::RectTransform* player = _playerBastionRoot.Get()) {
    player->anchoredPosition.x = width / 2 - FieldMargin;
  }
  if (engine::RectTransform* enemy = _enemyBastionRoot.Get()) {
    enemy->anchoredPosition.x = FieldMargin - width / 2;
  }
  if (engine::Image* ground = _fieldBgImage.Get()) {
    const engine::RectTransform& original = ground->transform();
    // Keeps the division below valid when the ground has no width, as with a missing sprite.
    const float groundWidth = std::max(original.size().x, 0.001f);
    // The original counts as one piece, so only the whole widths are added: a field of 3000 over a
    // ground of 1280 gives 2 copies, at x = -1280 and -2560.
    const int copies = static_cast<int>(std::floor(width / groundWidth));
    for (int i = 1; i <= copies; ++i) {
      engine::GameObject& copy = engine::GameObject::Create(ground->gameObject().name(), original.gameObject().parent());
      engine::RectTransform& rect = copy.transform();
      // Anchors, pivot, size and scale are taken over so that the same anchoredPosition means the
      // same place for the copy as for the original.
      rect.anchorMin = original.anchorMin;
      rect.anchorMax = original.anchorMax;
      rect.pivot = original.pivot;
      rect.sizeDelta = original.sizeDelta;
      rect.localScale = original.localScale;
      rect.anchoredPosition = {-static_cast<float>(i) * groundWidth, original.anchoredPosition.y};
      auto& image = copy.AddComponent<engine::Image>();
      image.sprite = ground->sprite;
      image.color = ground->color;
      image.raycastTarget = ground->raycastTarget;
    }
  }
  // Has to follow the bastion's move above, or the units would count their positions from where
  // the bastion stood before.
  if (engine::GameObject* unitRoot = _unitRoot.Get(); unitRoot && _playerBastionRoot) {
    unitRoot->transform().SetPosition(_playerBastionRoot->position());
  }
  InitBastionImage(stageId);
}

// Loads both states of both bastions in advance, so a collapse later only swaps which image is
// shown. An image id of 2 gives "player_bastion_default_2" and "player_bastion_collapse_2".
void BattleFieldUi::InitBastionImage(int32_t stageId) {
  const BattleStageSettingData& stage = RequireRecord<BattleStageSettingData>(stageId);
  SetBastionSprite(_bastionSpriteAtlas, _playerBastionDefaultImage, "player_bastion_default_{0}",
                   stage.player_bastion_image_id);
  SetBastionSprite(_bastionSpriteAtlas, _playerBastionCollapsedImage, "player_bastion_collapse_{0}",
                   stage.player_bastion_image_id);
  SetBastionSprite(_bastionSpriteAtlas, _enemyBastionDefaultImage, "enemy_bastion_default_{0}",
                   stage.enemy_bastion_image_id);
  SetBastionSprite(_bastionSpriteAtlas, _enemyBastionCollapsedImage, "enemy_bastion_collapse_{0}",
                   stage.enemy_bastion_image_id);
  SetShown(_playerBastionDefaultImage, true);
  SetShown(_enemyBastionDefaultImage, true);
  SetShown(_playerBastionCollapsedImage, false);
  SetShown(_enemyBastionCollapsedImage, false);
}

void BattleFieldUi::UpdateScenery() {
  const ScrollZoomInputUI* field = _fieldScrollZoomInput.Get();
  BattleSceneryLayer* scenery = _sceneryLayer.Get();
  if (!field || !scenery) return;
  scenery->Zoom(1 + (field->CurrentZoomRate() - 1) * 0.2f);
  scenery->SetContentLocalX(field->ScrolledLocalX() * 0.5f);
}

void BattleFieldUi::SetActionCallbacks(UnitIdCallback onExecuteAction, UnitIdCallback onFinishActionAnim) {
  OnExecuteActionCallback = std::move(onExecuteAction);
  OnFinishActionAnimCallback = std::move(onFinishActionAnim);
}

// The old view is retired before its entry is overwritten, since afterwards nothing here could
// reach it. An entry whose view is already gone is simply replaced.
void BattleFieldUi::Register(int32_t unitId, BattleUnitBase& view) {
  if (auto it = _unitDic.find(unitId); it != _unitDic.end()) {
    if (BattleUnitBase* old = it->second.Get()) old->Retire();
  }
  _unitDic.insert_or_assign(unitId, engine::Ref<BattleUnitBase>(view));
}

void BattleFieldUi::OnSpawnNormalUnit(const BattleUnitBaseData& unitData) {
  const BattleNormalUnit* unitTemplate = _normalUnitTemplate.Get();
  if (!unitTemplate || _unitRootLineList.empty()) return;
  const auto line = static_cast<std::size_t>(unitData.SpawnedOrder % LineCount);
  engine::GameObject* parent = line < _unitRootLineList.size() ? _unitRootLineList[line].Get() : nullptr;
  if (!parent) return;
  BattleNormalUnit& view = engine::InstantiateTemplate(*unitTemplate, *parent);
  view.gameObject().SetActive(true);
  // Registered before Init, so the view can be found by its id while it is being set up.
  Register(unitData.UnitId, view);
  // The view keeps these callbacks, so they hold a Ref and test it before use instead of relying
  // on the field still being there.
  engine::Ref<BattleFieldUi> self(this);
  view.Init(
      unitData, unitData.SpineId,
      [self](int32_t unitId) {
        if (self) self->OnExecuteAction(unitId);
      },
      [self](int32_t unitId) {
        if (self) self->OnFinishActionAnim(unitId);
      });
}

// Special units hang directly on the unit root, not on a line, and get no action callbacks.
void BattleFieldUi::OnSpawnSpecialUnit(const BattleUnitBaseData& specialUnitData) {
  const BattleSpecialUnit* unitTemplate = _specialUnitTemplate.Get();
  engine::GameObject* unitRoot = _unitRoot.Get();
  if (!unitTemplate || !unitRoot) return;
  BattleSpecialUnit& view = engine::InstantiateTemplate(*unitTemplate, *unitRoot);
  view.gameObject().SetActive(true);
  Register(specialUnitData.UnitId, view);
  view.Init(specialUnitData, specialUnitData.SpineId);
}

void BattleFieldUi::OnRemoveUnit(const BattleUnitBaseData& unitData) {
  auto it = _unitDic.find(unitData.UnitId);
  if (it == _unitDic.end()) return;
  // The reference is copied out because erasing destroys the entry. Erasing before Retire means
  // that notices no longer reach the leaving view and a new unit can take the id at once.
  engine::Ref<BattleUnitBase> view = it->second;
  _unitDic.erase(it);
  if (view) view->Retire();
}

// Null has two causes: no entry for the id, or an entry whose view has been destroyed.
BattleUnitBase* BattleFieldUi::FindUnitView(int32_t unitId) const {
  auto it = _unitDic.find(unitId);
  return it == _unitDic.end() ? nullptr : it->second.Get();
}

// The cast also yields null for a special unit, so the notices that go through here skip special
// units without a check of their own.
BattleNormalUnit* BattleFieldUi::FindNormalUnit(int32_t unitId) const {
  return dynamic_cast<BattleNormalUnit*>(FindUnitView(unitId));
}

void BattleFieldUi::OnUpdateUnitData(const BattleUnitBaseData& unitData) {
  if (BattleUnitBase* view = FindUnitView(unitData.UnitId)) view->OnUpdateUnitData(unitData);
}

// The condition list covers the whole battle; each view gets only its unit's share, sorted for
// display. Null units and units without a view are passed over.
void BattleFieldUi::OnChangeUnitCondition(const BattleUnitList& unitList, const BattleUnitConditionList& conditionList) {
  for (const auto& unit : unitList) {
    if (!unit) continue;
    if (BattleUnitBase* view = FindUnitView(unit->UnitId)) {
      view->OnChangeCondition(BattleUtil::GetSortedUnitConditionListForUi(conditionList, *unit));
    }
  }
}

// The reverse of FindNormalUnit: a normal unit with this id fails the cast and is left alone.
void BattleFieldUi::OnTransformSpecialUnit(const BattleUnitBaseData& specialUnitData) {
  if (auto* view = dynamic_cast<BattleSpecialUnit*>(FindUnitView(specialUnitData.UnitId))) view->Transform();
}

void BattleFieldUi::OnBeginFreezeUnit(const BattleUnitBaseData& unitData) {
  if (BattleNormalUnit* view = FindNormalUnit(unitData.UnitId)) view->BeginFreeze();
}

void BattleFieldUi::OnFinishFreezeUnit(const BattleUnitBaseData& unitData) {
  if (BattleNormalUnit* view = FindNormalUnit(unitData.UnitId)) view->FinishFreeze();
}

void BattleFieldUi::OnSupportByUnit(const BattleUnitBaseData& unitData) {
  if (BattleNormalUnit* view = FindNormalUnit(unitData.UnitId)) view->OnSupportByUnit();
}

void BattleFieldUi::OnRecoverHp(const BattleUnitBaseData& unitData, int32_t amount) {
  if (BattleNormalUnit* view = FindNormalUnit(unitData.UnitId)) view->OnRecoverHp(amount);
}

void BattleFieldUi::OnReceiveFixedDamage(const BattleUnitBaseData& unitData) {
  if (BattleNormalUnit* view = FindNormalUnit(unitData.UnitId)) view->OnReceiveFixedDamage();
}

// Carries the hit and whether it was critical; the amount arrives separately through
// OnReceiveDamage.
void BattleFieldUi::OnReceiveAttack(const BattleUnitBaseData& damagedUnit, bool isCriticalHit) {
  if (BattleNormalUnit* view = FindNormalUnit(damagedUnit.UnitId)) view->OnReceiveAttack(isCriticalHit);
}

void BattleFieldUi::OnReceiveDamage(const BattleUnitBaseData& damagedUnit, int32_t damage, bool isCriticalHit) {
  if (BattleNormalUnit* view = FindNormalUnit(damagedUnit.UnitId)) view->OnReceiveDamage(damage, isCriticalHit);
}

// Each notice plays the hit effect and sets the cover anew from the HP given, without comparing it
// with the HP before.
void BattleFieldUi::OnChangeBastionHp(const BattleBastionData& bastionData) {
  const bool isPlayer = bastionData.IsPlayerBastion;
  if (engine::SkeletonGraphic* hit = (isPlayer ? _playerBastionHitEffect : _enemyBastionHitEffect).Get()) {
    SpineExtension::PlayAnimationWithClear(*hit, BastionHitEffectAnimationName);
  }
  if (engine::RectTransform* cover = (isPlayer ? _playerBastionHpCover : _enemyBastionHpCover).Get()) {
    // Axis 0 is the horizontal one; the right-hand pivot set by the builder makes the cover grow
    // to the left.
    cover->SetSizeWithCurrentAnchors(0, CalcBastionHpCoverWidth(bastionData.CurrentHp, bastionData.HpMax));
  }
  // Goes one way only: HP above 0 does not bring the standing image back. For the player's bastion
  // OnContinue does that.
  if (bastionData.CurrentHp <= 0) {
    SetShown(isPlayer ? _playerBastionDefaultImage : _enemyBastionDefaultImage, false);
    SetShown(isPlayer ? _playerBastionCollapsedImage : _enemyBastionCollapsedImage, true);
  }
}

// Swaps the player's images only; the cover's width remains the business of OnChangeBastionHp.
void BattleFieldUi::OnContinue() {
  SetShown(_playerBastionDefaultImage, true);
  SetShown(_playerBastionCollapsedImage, false);
}

// Hides normal and special units in one step, as both hang under this root. Their views stay
// registered and the bastions stay visible.
void BattleFieldUi::SetUnitRootInvisible() {
  if (engine::GameObject* unitRoot = _unitRoot.Get()) unitRoot->SetActive(false);
}

// Called by the normal unit views. Until SetActionCallbacks has supplied a callback, the event is
// dropped.
void BattleFieldUi::OnExecuteAction(int32_t unitId) {
  if (OnExecuteActionCallback) OnExecuteActionCallback(unitId);
}

void BattleFieldUi::OnFinishActionAnim(int32_t unitId) {
  if (OnFinishActionAnimCallback) OnFinishActionAnimCallback(unitId);
}

}  // namespace Vantor
