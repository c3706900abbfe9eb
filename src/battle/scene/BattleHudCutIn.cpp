/*
 * Plays the battle's two cut-ins: each Play shows its object, starts its timeline and schedules a
 * delayed call that hides the object again. The leader skill's version first fills in picture,
 * base and text from the card's record, and reports its end through a callback. Both delays run in
 * unscaled time and are linked to the object.
 */
#include "battle/scene/BattleHudCutIn.h"

#include <algorithm>

#include "assets/AssetBundleSpriteLoader.h"
#include "data/CardSettingData.h"
#include "data/LocalizeUtil.h"
#include "data/RequireRecord.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Timeline.h"
#include "framework/WidgetParts.h"

namespace Vantor {

namespace {

// Plays the timeline at speed and answers how long that takes in unscaled seconds.
float PlayTimeline(const engine::Ref<engine::TimelinePlayer>& timeline, float playSpeed) {
  // Without a timeline the delay is 0, so the cut-in still goes through its normal ending.
  if (!timeline) return 0;
  timeline->SetRootSpeed(playSpeed);
  timeline->Play();
  // A 2 second timeline at speed 2 takes 1 second. The floor keeps a speed of 0 from dividing by
  // zero.
  return static_cast<float>(timeline->duration()) / std::max(playSpeed, 0.001f);
}

}  // namespace

void BattleLeaderSkillCutIn::Play(int32_t cardId, int32_t leaderSkillLevel, float playSpeed,
                                  std::function<void()> onFinish) {
  gameObject().SetActive(true);
  const auto& card = RequireRecord<CharacterCardSettingData>(cardId);
  if (_fullCardImageRoot) {
    engine::Vector3 position = _fullCardImageRoot->localPosition();
    // The record holds hundredths: 250 gives 2.5 + 3 = 5.5.
    position.x = static_cast<float>(card.pos_x_in_cutin) * 0.01f + FullCardRootDefaultX;
    _fullCardImageRoot->SetLocalPosition(position);
  }
  if (_fullCardImage) {
    AssetBundleSpriteLoader::ReplaceCardFullSprite(*_fullCardImage, cardId);
    engine::RectTransform& picture = _fullCardImage->transform();
    engine::Vector3 position = picture.localPosition();
    position.y = static_cast<float>(card.pos_y_in_cutin) * 0.01f + FullCardImageDefaultY;
    picture.SetLocalPosition(position);
    // A record value of 0 counts as normal size, not as invisible; 1500 means 1.5 times, for a
    // final scale of 0.015.
    const float scale = card.milliscale_in_cutin == 0 ? 1 : static_cast<float>(card.milliscale_in_cutin) * 0.001f;
    picture.localScale = {FullCardImageDefaultScale * scale, FullCardImageDefaultScale * scale, 0};
    picture.localRotation = static_cast<float>(card.rotation_in_cutin);
  }
  if (_unitTypeBaseImage)
    _unitTypeBaseImage->sprite = WidgetParts::SpriteFromOne(_unitTypeBaseSpriteList, card.unit_type);
  if (_effectText) _effectText->SetText(LocalizeUtil::GetLeaderSkillDesc(cardId, leaderSkillLevel, "\n"));
  const float duration = PlayTimeline(_timeLine, playSpeed);
  engine::Ref<BattleLeaderSkillCutIn> self(this);
  engine::Tweens::DelayedCall(
      duration,
      [self, onFinish = std::move(onFinish)] {
        if (self) self->gameObject().SetActive(false);
        if (onFinish) onFinish();
      },
      engine::TimeKind::Unscaled)
      ->SetLink(gameObject());
}

void BattleStrongEnemyCutIn::Play(float playSpeed) {
  gameObject().SetActive(true);
  const float duration = PlayTimeline(_timeLine, playSpeed);
  // A warning that comes again before the last one ended shows its own full length.
  engine::Tweens::Kill(gameObject());
  engine::Ref<BattleStrongEnemyCutIn> self(this);
  // Made after the kill because it carries the same id; in the reverse order it would be cancelled
  // too.
  engine::Tweens::DelayedCall(
      duration,
      [self] {
        if (self) self->gameObject().SetActive(false);
      },
      engine::TimeKind::Unscaled)
      ->SetId(gameObject())
      .SetLink(gameObject());
}

}  // namespace Vantor
