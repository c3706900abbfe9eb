/*
 * Runs the panel through four states: invisible, fading in, kept and fading out. A spawn can start
 * it; after each keep period Update chooses again, and a different choice fades the panel out.
 * When that fade ends, the units are read once more and the new choice fades in. The spawn order
 * of the last enemy shown is the key by which HP, condition and removal events are accepted or
 * dropped, and also the point from which the next turn is counted.
 */
#include "battle/scene/BattleEnemyStatusUi.h"

#include <algorithm>
#include <vector>

#include "assets/AssetBundleSpriteAtlasManager.h"
#include "battle/core/BattleUnitData.h"
#include "battle/scene/BattleFieldBuilder.h"
#include "battle/scene/BattleGaugeSpriteHolder.h"
#include "battle/scene/BattleHudBuilder.h"
#include "battle/scene/BattleUnitConditionUi.h"
#include "cards/CardSpriteHolders.h"
#include "data/RequireRecord.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/WidgetParts.h"

namespace Vantor {

namespace {

bool IsCurrent(const BattleUnitBaseData& unit, int32_t currentSpawnedOrder) {
  return unit.SpawnedOrder == currentSpawnedOrder;
}

}  // namespace

std::shared_ptr<BattleUnitEnemyData> BattleEnemyStatusUi::SelectDisplayedEnemy(
    std::span<const std::shared_ptr<BattleUnitEnemyData>> candidates, int32_t currentSpawnedOrder) {
  if (candidates.empty()) return nullptr;
  // One damaged enemy is enough to rule out all undamaged ones. With damaged orders 2, 5 and 9, a
  // current 5 leads to 9, and a current 9 leads back to 2.
  std::vector<std::shared_ptr<BattleUnitEnemyData>> damaged;
  for (const auto& enemy : candidates) {
    if (enemy->Hp() != enemy->HpMax) damaged.push_back(enemy);
  }
  const auto bySpawnedOrder = [](const auto& a, const auto& b) { return a->SpawnedOrder < b->SpawnedOrder; };
  if (!damaged.empty()) {
    // The turn below relies on ascending spawn order: back() has to be the last damaged enemy and
    // the first match the nearest later one.
    std::stable_sort(damaged.begin(), damaged.end(), bySpawnedOrder);
    // The turn starts over after the last damaged enemy.
    if (damaged.back()->SpawnedOrder == currentSpawnedOrder) return damaged.front();
    // Compares orders instead of looking up the current enemy, which may be gone or undamaged:
    // after 6, with 2, 5 and 9 damaged, the next is 9.
    auto next = std::find_if(damaged.begin(), damaged.end(),
                             [&](const auto& enemy) { return enemy->SpawnedOrder > currentSpawnedOrder; });
    return next == damaged.end() ? nullptr : *next;
  }
  // With no damage anywhere the current order plays no part. The list cannot be empty here, so the
  // result can be dereferenced.
  return *std::min_element(candidates.begin(), candidates.end(), bySpawnedOrder);
}

void BattleEnemyStatusUi::Init() {
  // A spawn is accepted only in this state, so setting it lets the next enemy take the panel.
  _displayedStatus = DisplayedStatus::Invisible;
  if (engine::CanvasGroup* group = _rootCanvasGroup.Get()) group->alpha = 0;
  if (BattleUnitConditionUi* conditions = _conditionUi.Get()) conditions->ClearAll();
}

void BattleEnemyStatusUi::OnSpawnEnemy(const std::shared_ptr<BattleUnitEnemyData>& enemy) {
  // An enemy that spawns while the panel is in use is not queued; a later choice finds it in the
  // unit list.
  if (_displayedStatus == DisplayedStatus::Invisible) InitEnemyDataAndBeginFadeIn(enemy);
}

void BattleEnemyStatusUi::OnRemoveUnit(const BattleUnitBaseData& enemy) {
  if (IsCurrent(enemy, _currentEnemySpawnedOrder)) FadeOut();
}

void BattleEnemyStatusUi::OnChangeData(const BattleUnitBaseData& enemy) {
  if (IsCurrent(enemy, _currentEnemySpawnedOrder)) SetGauge(enemy);
}

void BattleEnemyStatusUi::OnChangeCondition(const BattleUnitList& unitList, const BattleUnitConditionList& conditionList) {
  auto shown = std::find_if(unitList.begin(), unitList.end(), [&](const auto& unit) {
    return unit && unit->Kind() == BattleUnitKind::Enemy && IsCurrent(*unit, _currentEnemySpawnedOrder);
  });
  // When the shown enemy is not in the list, the icons stay as they are.
  if (shown == unitList.end()) return;
  if (BattleUnitConditionUi* conditions = _conditionUi.Get()) conditions->UpdateView(**shown, conditionList);
}

void BattleEnemyStatusUi::Update() {
  // The keep time runs only at full display, so neither fade shortens it.
  if (_displayedStatus != DisplayedStatus::Keep) return;
  _elapsedKeepSec += engine::Time::DeltaTime();
  if (_elapsedKeepSec < KeepDuration) return;
  // Restarted even if the same enemy is chosen again, which then stays for another full period.
  _elapsedKeepSec = 0;
  FetchListAndChangeDisplayedTargetIfNeeded();
}

void BattleEnemyStatusUi::InitEnemyDataAndBeginFadeIn(const std::shared_ptr<BattleUnitEnemyData>& enemy) {
  if (!enemy || !enemy->IsAlive() || _displayedStatus != DisplayedStatus::Invisible) return;
  // Stored before the fade starts, so HP and condition events already reach this enemy while it
  // fades in.
  _currentEnemySpawnedOrder = enemy->SpawnedOrder;
  if (engine::Image* frame = _hpFrameImage.Get()) {
    const BattleGaugeSpriteHolder* holder = _gaugeSpriteHolder.Get();
    // Without a holder the sprite becomes null, so the frame of the previous enemy is not left on
    // the new one.
    frame->sprite = holder ? holder->GetEnemyLongSprite(enemy->UnitType) : nullptr;
  }
  if (engine::Image* face = _icon.Get()) {
    const int32_t characterId = RequireRecord<BattleEnemySettingData>(enemy->EnemySettingId).character_id;
    face->sprite = AssetBundleSpriteAtlasManager::GetBattleEnemyFaceCharaIconSprite(characterId);
  }
  if (engine::Image* type = _typeIconImage.Get()) {
    const CardTypeSpriteHolder* holder = _typeSpriteHolder.Get();
    type->sprite = holder ? holder->GetIconSprite(static_cast<int32_t>(enemy->UnitType)) : nullptr;
  }
  SetGauge(*enemy);
  FadeIn();
}

void BattleEnemyStatusUi::SetGauge(const BattleUnitBaseData& enemy) {
  engine::RectTransform* mask = _hpGaugeMask.Get();
  const engine::RectTransform* base = _hpGaugeBase.Get();
  if (mask && base) SetHpGaugeMaskWidth(*mask, *base, enemy.Hp(), enemy.HpMax);
}

void BattleEnemyStatusUi::FadeIn() {
  _elapsedKeepSec = 0;
  _displayedStatus = DisplayedStatus::FadeIn;
  // Both fades use this object as their id, so this stops an opposite fade still running, which
  // would go on changing the same alpha and then set its own end state.
  engine::Tweens::Kill(gameObject());
  engine::CanvasGroup* group = _rootCanvasGroup.Get();
  if (!group) return;
  engine::Ref<BattleEnemyStatusUi> self(this);
  engine::Tweens::Fade(*group, 1, FadeDuration)
      ->SetId(gameObject())
      .SetLink(gameObject())
      .OnComplete([self] {
        if (self) self->_displayedStatus = DisplayedStatus::Keep;
      });
}

void BattleEnemyStatusUi::FadeOut() {
  // A panel already fading out is left to finish, and an invisible one has nothing to hide. Fading
  // in is accepted because the enemy can leave before it is fully shown.
  if (_displayedStatus != DisplayedStatus::Keep && _displayedStatus != DisplayedStatus::FadeIn) return;
  _elapsedKeepSec = 0;
  _displayedStatus = DisplayedStatus::FadeOut;
  engine::Tweens::Kill(gameObject());
  engine::CanvasGroup* group = _rootCanvasGroup.Get();
  if (!group) return;
  engine::Ref<BattleEnemyStatusUi> self(this);
  engine::Tweens::Fade(*group, 0, FadeDuration)
      ->SetId(gameObject())
      .SetLink(gameObject())
      .OnComplete([self] {
        if (!self) return;
        // Must come before the new choice: only an invisible panel may begin a fade-in. Still
        // marked as fading out, it would turn the pick into another FadeOut call, which returns at
        // once, and nothing would be shown.
        self->_displayedStatus = DisplayedStatus::Invisible;
        self->FetchListAndChangeDisplayedTargetIfNeeded();
      });
}

void BattleEnemyStatusUi::FetchListAndChangeDisplayedTargetIfNeeded() {
  if (!GetAllUnit) return;
  const BattleUnitTable& units = GetAllUnit();
  if (units.begin() == units.end()) return;
  std::vector<std::shared_ptr<BattleUnitEnemyData>> candidates;
  for (const auto& unit : units) {
    // The kind check makes the downcast below valid, and the living check keeps a defeated enemy
    // that is still in the table from being chosen.
    if (unit->Kind() == BattleUnitKind::Enemy && unit->IsAlive()) {
      candidates.push_back(std::static_pointer_cast<BattleUnitEnemyData>(unit));
    }
  }
  ChangeDisplayedEnemyIfNeeded(SelectDisplayedEnemy(candidates, _currentEnemySpawnedOrder));
}

void BattleEnemyStatusUi::ChangeDisplayedEnemyIfNeeded(const std::shared_ptr<BattleUnitEnemyData>& pick) {
  // The enemy already shown simply stays, without a flicker. A null pick passes both tests and
  // fades the panel out.
  if (pick && IsCurrent(*pick, _currentEnemySpawnedOrder)) return;
  if (pick && _displayedStatus == DisplayedStatus::Invisible) {
    InitEnemyDataAndBeginFadeIn(pick);
    return;
  }
  // The fade-out chooses again when it ends.
  FadeOut();
}

BattleEnemyStatusUi& BuildBattleEnemyStatusUi(engine::GameObject& parent, const BattleHudSpriteHolders& holders,
                                              engine::Ref<CardTypeSpriteHolder> typeSprites) {
  using WidgetParts::Child;
  using WidgetParts::ChildImage;
  constexpr engine::Vector2 GaugeSize{400, 24};
  engine::GameObject& root = Child("EnemyStatusUi", parent, {620, 140}, {-200, 700});
  auto& panel = root.AddComponent<BattleEnemyStatusUi>();
  panel._rootCanvasGroup = root.AddComponent<engine::CanvasGroup>();
  engine::Image& face = ChildImage("Icon", root, {120, 120}, {-240, 0});
  face.raycastTarget = false;
  panel._icon = face;
  engine::Image& type = ChildImage("TypeIcon", root, {48, 48}, {-160, 40});
  type.raycastTarget = false;
  panel._typeIconImage = type;
  panel._typeSpriteHolder = typeSprites;
  engine::GameObject& gauge = Child("HpGauge", root, GaugeSize, {60, 20});
  panel._hpGaugeBase = gauge.transform();
  panel._hpGaugeMask = BuildHpGaugeMask(gauge);
  // The frame is 408 by 32, a little larger than the 400 by 24 gauge it surrounds.
  engine::Image& frame = ChildImage("Frame", gauge, {GaugeSize.x + 8, GaugeSize.y + 8});
  frame.raycastTarget = false;
  panel._hpFrameImage = frame;
  panel._gaugeSpriteHolder = holders.gauges;
  panel._conditionUi = BuildBattleUnitConditionUi(root, holders.conditions, 5, {60, -30});
  // GetAllUnit is not set here. Until the owner sets it, the panel can show a spawned enemy but
  // cannot choose one by itself.
  return panel;
}

}  // namespace Vantor
