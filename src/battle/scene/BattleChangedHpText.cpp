/*
 * Fills one floating number with its value, colour and size, sets its height by how many are
 * already shown, and starts a sequence that lifts it, holds it and destroys its object.
 */
#include "battle/scene/BattleChangedHpText.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Vantor {

void BattleChangedHpText::Show(BattleChangedHpType changedHpType, int32_t value, engine::Vector3 skeletonScale,
                               int count) {
  gameObject().SetActive(true);
  if (engine::GameObject* critical = _criticalText.Get()) {
    critical->SetActive(changedHpType == BattleChangedHpType::CriticalDamage);
  }
  if (engine::Label* text = _animatingText.Get()) {
    text->color = changedHpType == BattleChangedHpType::Recover ? RecoveredColor : DamageColor;
    text->SetText(std::to_string(value));
    text->fontSize = changedHpType == BattleChangedHpType::CriticalDamage ? CriticalFontSize : NormalFontSize;
  }
  engine::RectTransform& rect = transform();
  engine::Vector3 position = rect.localPosition();
  position.y = static_cast<float>(count % StackedCount) * LineHeight;
  rect.SetLocalPosition(position);

  engine::GameObject& self = gameObject();
  auto move = engine::Tweens::LocalMoveY(rect, skeletonScale.x * MoveDistance, MoveDuration);
  // Relative to the height set above, so stacked numbers stay apart while rising: from y 90 at
  // scale 1 the move ends at 90 + 183 = 273.
  move->SetRelative();
  auto sequence = engine::Tweens::NewSequence();
  sequence->Append(move).AppendInterval(KeepDuration).AppendCallback([ref = engine::Ref<engine::GameObject>(self)] {
    if (engine::GameObject* object = ref.Get()) engine::Destroy(*object);
  });
  // Ties the sequence to this object's lifetime.
  sequence->SetLink(self);
}

}  // namespace Vantor
