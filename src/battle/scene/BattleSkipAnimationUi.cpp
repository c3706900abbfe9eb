/*
 * Plays the opening of the skip result: the deck cards fly in, the overlay covers them, the
 * completion text appears with a flash and a sound, and everything fades out. Show makes the cards
 * and sets the starting state, then after a short delay PlayCardAnimation puts the rest into a
 * single sequence that ends with onFinish. The builder at the end creates the widgets these
 * methods use.
 */
#include "battle/scene/BattleSkipAnimationUi.h"

#include "assets/AssetBundleSpriteLoader.h"
#include "audio/AudioManager.h"
#include "data/CardSettingData.h"
#include "data/RequireRecord.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Template.h"

namespace Vantor {

namespace {

constexpr float kStartDelaySec = 0.04f;
// Shorter than kCardFlySec, so neighbouring flights overlap. Card i needs i * 0.1 + 0.2 seconds in
// all, so five cards are in place after 0.6 seconds.
constexpr float kCardIntervalSec = 0.1f;
constexpr float kCardFlySec = 0.2f;
constexpr float kOverlaySec = 0.1f;
constexpr float kFlashSec = 0.3f;
constexpr float kFlashScale = 1.4f;
constexpr float kHoldSec = 0.4f;
constexpr float kFadeOutSec = 0.1f;

engine::GameObject& BuildCardUi(engine::GameObject& parent) {
  engine::GameObject& root = engine::GameObject::Create("CardUi", &parent);
  root.transform().Stretch();
  auto& card = root.AddComponent<BattleSkipAnimationCardUi>();
  // The flight changes the alpha and height of this middle object, while the card's own position,
  // scale and rotation go on the image below it. Neither overwrites the other.
  engine::GameObject& group = engine::GameObject::Create("AnimationRoot", &root);
  group.transform().Stretch();
  card._animationRoot = group.AddComponent<engine::CanvasGroup>();
  engine::GameObject& image = engine::GameObject::Create("FullImage", &group);
  card._fullImage = image.AddComponent<engine::Image>();
  card._fullImage->raycastTarget = false;
  return root;
}

}  // namespace

void BattleSkipAnimationCardUi::Init(int32_t cardId, int32_t index) {
  if (_animationRoot) {
    // The state from which the flight starts: PlayCardAnimation brings the alpha to 1 and the
    // height to 0. Index 0 starts at 1080, index 1 at -1080.
    _animationRoot->alpha = 0;
    _animationRoot->transform().anchoredPosition.y = index % 2 == 0 ? StartOffsetY : -StartOffsetY;
  }
  if (!_fullImage) return;
  const auto& card = RequireRecord<CharacterCardSettingData>(cardId);
  AssetBundleSpriteLoader::ReplaceCardFullSprite(*_fullImage, cardId);
  engine::RectTransform& rect = _fullImage->transform();
  rect.anchoredPosition = {static_cast<float>(card.pos_x_in_skip_anim), static_cast<float>(card.pos_y_in_skip_anim)};
  // The record holds thousandths, so 1250 gives 1.25. A zero means full size, as a scale of 0
  // would make the card vanish.
  const float scale = card.milliscale_in_skip_anim == 0 ? 1 : static_cast<float>(card.milliscale_in_skip_anim) * 0.001f;
  rect.localScale = {scale, scale, scale};
  rect.localRotation = static_cast<float>(card.rotation_in_skip_anim);
}

void BattleSkipAnimationUi::Show(const std::vector<int32_t>& cardIds, std::function<void()> onFinish) {
  if (_cardTemplate) _cardTemplate->gameObject().SetActive(false);
  for (const auto& created : _createdCardList)
    if (created) engine::Destroy(created->gameObject());
  _createdCardList.clear();
  for (std::size_t i = 0; i < cardIds.size(); ++i) {
    // Without a template or parent no card is made, but the sequence below still runs and reaches
    // onFinish.
    if (!_cardTemplate || !_cardParent) break;
    BattleSkipAnimationCardUi& card = engine::InstantiateTemplate(*_cardTemplate, *_cardParent);
    card.gameObject().SetActive(true);
    card.Init(cardIds[i], static_cast<int32_t>(i));
    _createdCardList.emplace_back(card);
  }
  // The builder leaves the overlay opaque white, so it has to be made transparent here or it would
  // cover the flight.
  if (_overlayImage) _overlayImage->color.a = 0;
  if (_completionText) _completionText->SetActive(false);
  if (_flashText) _flashText->gameObject().SetActive(false);
  engine::Ref<BattleSkipAnimationUi> self(this);
  // The callback tests the widget again after the delay; if it is gone, neither the cards nor
  // onFinish run.
  engine::Tweens::NewSequence()
      ->AppendInterval(kStartDelaySec)
      .AppendCallback([self, onFinish = std::move(onFinish)] {
        if (self) self->PlayCardAnimation(onFinish);
      })
      .SetLink(gameObject());
}

void BattleSkipAnimationUi::PlayCardAnimation(std::function<void()> onFinish) {
  engine::SequencePtr sequence = engine::Tweens::NewSequence();
  for (std::size_t i = 0; i < _createdCardList.size(); ++i) {
    BattleSkipAnimationCardUi* card = _createdCardList[i].Get();
    // A card skipped here leaves its time slot empty, since the delay is taken from the index.
    if (!card || !card->_animationRoot) continue;
    engine::CanvasGroup& group = *card->_animationRoot;
    engine::SequencePtr fly = engine::Tweens::NewSequence();
    fly->AppendInterval(static_cast<float>(i) * kCardIntervalSec)
        .Append(engine::Tweens::Fade(group, 1, kCardFlySec))
        .Join(engine::Tweens::AnchorPosY(group.transform(), 0, kCardFlySec))
        .SetEase(engine::Ease::OutQuad);
    // Inserted at 0 so that the flights run side by side, staggered by their own leading
    // intervals. Appending them would play one card after another.
    sequence->Insert(0, fly);
  }
  engine::Ref<BattleSkipAnimationUi> self(this);
  // Appended after the flights, so it waits for the last card to arrive.
  if (_overlayImage) sequence->Append(engine::Tweens::Fade(*_overlayImage, 1, kOverlaySec));
  // Placed between the overlay's two fades, so the texts are switched on while the overlay is at
  // full alpha and come into view as it clears.
  sequence->AppendCallback([self] {
    if (!self) return;
    if (self->_completionText) self->_completionText->SetActive(true);
    if (self->_flashText) self->_flashText->gameObject().SetActive(true);
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySeById(CompleteSeId);
  });
  // The interval stands in for a missing overlay, so the flash has a step of the same length to
  // join.
  if (_overlayImage) sequence->Append(engine::Tweens::Fade(*_overlayImage, 0, kOverlaySec));
  else sequence->AppendInterval(kOverlaySec);
  if (_flashText) {
    // Fade and growth run together with the step above. At 0.3 seconds they outlast its 0.1, so
    // the hold starts only when the flash has ended.
    sequence->Join(engine::Tweens::Fade(*_flashText, 0, kFlashSec));
    sequence->Join(engine::Tweens::Scale(_flashText->transform(), kFlashScale, kFlashSec));
  }
  sequence->AppendInterval(kHoldSec);
  if (_fadeGroup) sequence->Append(engine::Tweens::Fade(*_fadeGroup, 0, kFadeOutSec));
  sequence->AppendCallback(std::move(onFinish));
  sequence->SetLink(gameObject());
}

engine::GameObject& BuildBattleSkipAnimationUi(engine::GameObject& parent) {
  engine::GameObject& root = engine::GameObject::Create("BattleSkipAnimationUi", &parent);
  root.transform().Stretch();
  auto& ui = root.AddComponent<BattleSkipAnimationUi>();
  // On the root, so the last fade takes the cards, overlay and texts out together.
  ui._fadeGroup = root.AddComponent<engine::CanvasGroup>();
  engine::GameObject& cards = engine::GameObject::Create("CardParent", &root);
  cards.transform().Stretch();
  ui._cardParent = cards;
  ui._cardTemplate = engine::MakeTemplate(BuildCardUi, cards).GetComponent<BattleSkipAnimationCardUi>();
  engine::GameObject& overlay = engine::GameObject::Create("Overlay", &root);
  overlay.transform().Stretch();
  ui._overlayImage = overlay.AddComponent<engine::Image>();
  ui._overlayImage->color = engine::Color::White();
  ui._overlayImage->raycastTarget = false;
  engine::GameObject& completion = engine::GameObject::Create("CompletionText", &root);
  completion.transform().sizeDelta = {900, 200};
  completion.AddComponent<engine::Label>().raycastTarget = false;
  ui._completionText = completion;
  engine::GameObject& flash = engine::GameObject::Create("FlashText", &root);
  flash.transform().sizeDelta = {900, 200};
  ui._flashText = flash.AddComponent<engine::Label>();
  ui._flashText->raycastTarget = false;
  return root;
}

}  // namespace Vantor
