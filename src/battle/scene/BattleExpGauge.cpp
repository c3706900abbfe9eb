/*
 * Animates gained experience by cutting it into legs, one gauge run for each level passed through,
 * and playing them in order as one sequence. A leg that begins a new level also plays the level-up
 * flash, whose callback raises the shown level. InitStatus has to run before PlayExpAnimation,
 * which takes the level count from it and its starting fill from the gauge.
 */
#include "battle/scene/BattleExpGauge.h"

#include <string>

#include "cards/CardIconUi.h"
#include "data/LocalizeUtil.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace Vantor::BattleExpGauge {

namespace {

constexpr float kFlashInSec = 0.07f;
constexpr float kFlashHoldSec = 1;
constexpr float kFlashOutSec = 0.14f;

Leg Stretch(float from, float to, float fillSpeed, bool withLevelUp) {
  return Leg{from, to, (to - from) / fillSpeed, withLevelUp};
}

engine::TweenPtr Fade(engine::CanvasGroup* effect, float alpha, float duration, FlashEase ease) {
  // A null result makes the caller insert a pause of the same length, so the level-up callback
  // keeps its moment even without an effect.
  if (!effect) return nullptr;
  engine::TweenPtr fade = engine::Tweens::Fade(*effect, alpha, duration);
  if (ease == FlashEase::EachFade) fade->SetEase(engine::Ease::InOutSine);
  return fade;
}

}  // namespace

std::vector<Leg> Legs(float startFill, int levelUpCount, float rateAfter, float fillSpeed) {
  if (levelUpCount <= 0) return {Stretch(startFill, rateAfter, fillSpeed, false)};
  // Two level-ups from 0.4 to a final 0.3 give 0.4 to 1, 0 to 1 and 0 to 0.3. The first leg
  // finishes the old level, so only the later two carry a level-up.
  std::vector<Leg> legs{Stretch(startFill, 1, fillSpeed, false)};
  for (int i = 1; i < levelUpCount; ++i) legs.push_back(Stretch(0, 1, fillSpeed, true));
  legs.push_back(Stretch(0, rateAfter, fillSpeed, true));
  return legs;
}

engine::SequencePtr CreateLevelUpEffectSequence(engine::CanvasGroup* levelUpEffect, FlashEase ease,
                                                std::function<void()> onLevelUp) {
  engine::SequencePtr flash = engine::Tweens::NewSequence();
  if (engine::TweenPtr in = Fade(levelUpEffect, 1, kFlashInSec, ease)) flash->Append(in);
  else flash->AppendInterval(kFlashInSec);
  // Placed after the fade-in, so the level number changes when the flash is at its brightest.
  flash->AppendCallback(std::move(onLevelUp));
  flash->AppendInterval(kFlashHoldSec);
  if (engine::TweenPtr out = Fade(levelUpEffect, 0, kFlashOutSec, ease)) flash->Append(out);
  else flash->AppendInterval(kFlashOutSec);
  // Eases the sequence as a whole, pause included, where the other mode eased each fade on its
  // own.
  if (ease == FlashEase::Whole) flash->SetEase(engine::Ease::InOutSine);
  return flash;
}

engine::SequencePtr CreateSequence(engine::Image& gauge, engine::CanvasGroup* levelUpEffect, const std::vector<Leg>& legs,
                                   FlashEase ease, const std::function<void()>& onLevelUp, const engine::Object& link) {
  engine::SequencePtr sequence = engine::Tweens::NewSequence();
  engine::Ref<engine::Image> image(gauge);
  for (const Leg& leg : legs) {
    // A leg that starts a level starts from an empty gauge, whatever the gauge shows then.
    const float from = leg.from;
    sequence->Append(engine::Tweens::To<float>(
        gauge.gameObject(), [from] { return from; },
        [image](const float& fill) {
          if (image) image->fillAmount = fill;
        },
        leg.to, leg.duration));
    // Joined, not appended, so the flash plays beside the leg that opens the new level. It lasts
    // 0.07 + 1 + 0.14 = 1.21 seconds.
    if (leg.withLevelUp) sequence->Join(CreateLevelUpEffectSequence(levelUpEffect, ease, onLevelUp));
  }
  sequence->SetLink(link);
  return sequence;
}

}  // namespace Vantor::BattleExpGauge

namespace Vantor {

void BattleExpCharaUi::InitStatus(const std::optional<BattleWinCharaStatus>& status) {
  _charaStatus = status;
  if (_expGaugeRoot) _expGaugeRoot->SetActive(false);
  if (_levelText) _levelText->gameObject().SetActive(status.has_value());
  if (_cardIconUi) _cardIconUi->Init(status ? std::optional<int32_t>(status->CardId) : std::nullopt, false);
  // Shown only by a level-up, which an empty slot never has.
  if (_levelUpEffect) _levelUpEffect->alpha = 0;
  // An empty slot keeps its old level values, which do no harm because PlayExpAnimation returns
  // without a status.
  if (!status) return;
  _displayedLevel = status->LevelBefore;
  _levelUpCount = status->LevelAfter - status->LevelBefore;
  RefreshLevelText();
  if (_expGaugeImage) _expGaugeImage->fillAmount = status->ExpRateBefore;
}

void BattleExpCharaUi::ShowExpGauge() {
  if (_charaStatus && _expGaugeRoot) _expGaugeRoot->SetActive(true);
}

void BattleExpCharaUi::PlayExpAnimation() {
  if (!_charaStatus || !_expGaugeImage) return;
  engine::Ref<BattleExpCharaUi> self(this);
  // The first leg starts from the fill on screen, so the gauge does not jump when the animation
  // begins.
  BattleExpGauge::CreateSequence(
      *_expGaugeImage, _levelUpEffect.Get(),
      BattleExpGauge::Legs(_expGaugeImage->fillAmount, _levelUpCount, _charaStatus->ExpRateAfter, ExpGaugeFillSpeed),
      _ease,
      [self] {
        if (!self) return;
        // Runs once for each leg with a level-up, so from level 3 with two level-ups the text
        // shows 4 and then 5.
        ++self->_displayedLevel;
        self->RefreshLevelText();
      },
      gameObject());
}

void BattleExpCharaUi::RefreshLevelText() {
  if (_levelText) _levelText->SetText(LocalizeUtil::GetLevelShortPrefix() + std::to_string(_displayedLevel));
}

}  // namespace Vantor
