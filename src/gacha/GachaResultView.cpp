/*
 * Runs the result screen from the opening through the cards to the closing buttons. Each stage
 * reports its end through a callback: the opening starts the first card, a finished card shows its
 * full image or starts the next card, and the end of the list brings up the buttons. Skipping
 * pushes the stages through these same callbacks, so a skipped run ends in the same state as a
 * played one. The _hasFinished flags let a finish count once, since both a clip event and a skip
 * can report it.
 */
#include "gacha/GachaResultView.h"

#include <algorithm>

#include "assets/AssetBundleSpriteLoader.h"
#include "audio/AudioManager.h"
#include "audio/VoiceType.h"
#include "cards/CardRarityAndRankUi.h"
#include "data/CardSettingData.h"
#include "data/LocalizeUtil.h"
#include "data/RequireRecord.h"
#include "engine/core/GameObject.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Template.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/WidgetParts.h"
#include "gacha/GachaSkeletons.h"
#include "items/ItemIconUi.h"
#include "util/SpineExtension.h"

namespace Vantor {
namespace {

// Replaces whatever click callback the button had, so binding the same button again does not run
// two actions. A missing button is ignored.
void OnClick(const engine::Ref<BlockMultiTouchButton>& button, std::function<void()> action) {
  if (BlockMultiTouchButton* b = button.Get())
    b->OnPointerClickCallback = [action = std::move(action)](engine::PointerEventData&) {
      if (action) action();
    };
}

// Plays the clip from its start (or its end) on layer 0 and applies it at once.
void PlayClip(const engine::Ref<engine::Animator>& animator, const char* clip, float normalizedTime) {
  if (engine::Animator* a = animator.Get()) {
    a->Play(clip, 0, normalizedTime);
    // A step of zero lets no time pass but applies the pose, so the widget does not show its
    // former state until the next update.
    a->Update(0);
  }
}

// Runs the widget's finish when its clip raises the finish event.
template <class Widget>
void ListenForFinish(Widget& widget) {
  engine::Animator* animator = widget._animator.Get();
  if (!animator) return;
  engine::Ref<Widget> self(&widget);
  // The full image comes through here for every new card it shows, so without this its listeners
  // would pile up on the same animator.
  animator->onAnimationEvent.RemoveAllListeners();
  animator->onAnimationEvent.AddListener([self](const engine::AnimationEvent& event) {
    if (self && event.functionName == GachaSkeletons::FinishEventName) self->OnFinishAnimation();
  });
}

}  // namespace

// Stores the callback and hides everything until PlayAnimation. It leaves _hasFinished alone, so a
// component that has finished once does not report a finish again.
void GachaResultBeginAnimationUi::Init(std::function<void()> onFinishAnimation) {
  _onFinish = std::move(onFinishAnimation);
  gameObject().SetActive(false);
  WidgetParts::SetShown(_beforeSkeleton, false);
  WidgetParts::SetShown(_afterSkeleton, false);
}

// Chains the two skeletons: the completion of the first hides it and starts the second, whose
// completion calls Finish. If either skeleton is missing, the chain goes straight to Finish, so
// the cards still get their start.
void GachaResultBeginAnimationUi::PlayAnimation() {
  gameObject().SetActive(true);
  engine::SkeletonGraphic* before = _beforeSkeleton.Get();
  if (!before) {
    Finish();
    return;
  }
  before->gameObject().SetActive(true);
  engine::Ref<GachaResultBeginAnimationUi> self(this);
  // Both skeletons raise an event of the same name, so the sound id is bound per skeleton here: 75
  // for the first and 34 for the second.
  auto seAt = [](int id) {
    return [id](engine::TrackEntry&, const engine::SkeletonEvent& event) {
      if (event.name == SeEventName) GachaSkeletons::PlaySe(id);
    };
  };
  SpineExtension::PlayAnimation(
      *before, AnimationName, false,
      [self, seAt](engine::TrackEntry&) {
        if (!self) return;
        WidgetParts::SetShown(self->_beforeSkeleton, false);
        engine::SkeletonGraphic* after = self->_afterSkeleton.Get();
        if (!after) {
          self->Finish();
          return;
        }
        after->gameObject().SetActive(true);
        SpineExtension::PlayAnimation(
            *after, AnimationName, false,
            [self](engine::TrackEntry&) {
              if (self) self->Finish();
            },
            seAt(34));
      },
      seAt(75));
}

void GachaResultBeginAnimationUi::SkipAnimation() {
  if (engine::SkeletonGraphic* before = _beforeSkeleton.Get()) SpineExtension::ClearAnimation(*before);
  if (engine::SkeletonGraphic* after = _afterSkeleton.Get()) SpineExtension::ClearAnimation(*after);
  // Called directly, so the end of the opening does not depend on the cleared animations reporting
  // their completion.
  Finish();
}

void GachaResultBeginAnimationUi::Finish() {
  gameObject().SetActive(false);
  if (_hasFinished) return;
  // Set before the callback runs, because the callback starts the cards and anything that leads
  // back here must not start them twice.
  _hasFinished = true;
  if (_onFinish) _onFinish();
}

// Prepares a card face down and can be called again for another result, since it resets the finish
// flag and replaces the listener and callbacks. The card must exist in the character card
// settings, as its rarity is read from there.
void GachaResultCardIconUi::Init(const GachaResultCardData& resultData, std::function<void()> onFinishAnimation,
                                 GachaCardCallback showCardDetailWithInitialParameter) {
  _onFinish = std::move(onFinishAnimation);
  _hasFinished = false;
  ListenForFinish(*this);
  const int32_t cardId = resultData.CardId;
  if (ItemIconUi* icon = _itemIconUi.Get()) {
    icon->Init(ItemIconUiData(ItemType::CharacterCard, cardId, std::nullopt, RewardOriginType::NONE, false, false,
                              std::nullopt),
               false);
    if (BlockMultiTouchButton* button = icon->Button.Get()) {
      // Stays off until the view's OnFinishAnimation turns it on, so the card details cannot be
      // opened while cards are still turning.
      button->interactable = false;
      button->OnPointerClickCallback = [showCardDetailWithInitialParameter, cardId](engine::PointerEventData&) {
        if (showCardDetailWithInitialParameter) showCardDetailWithInitialParameter(cardId);
      };
      button->OnLongPressCallback = [showCardDetailWithInitialParameter, cardId] {
        if (showCardDetailWithInitialParameter) showCardDetailWithInitialParameter(cardId);
      };
    }
  }
  WidgetParts::SetShown(_newMark, resultData.IsNew);
  _rarity = RequireRecord<CharacterCardSettingData>(cardId).rarity;
  if (CardRarityIconUi* rarity = _rarityIconUi.Get()) rarity->SetRarity(_rarity);
  // The sprite list begins at rarity 1, so a card of rarity 3 takes the sprite at index 2.
  if (engine::Image* back = _reversedFrameImage.Get()) back->sprite = WidgetParts::SpriteFromOne(_backSpriteList, _rarity);
  // The idle state samples nothing, so the front has to be hidden by hand until the clip first
  // runs.
  if (engine::CanvasGroup* front = _frontCanvasGroup.Get()) front->alpha = 0;
}

void GachaResultCardIconUi::PlayAnimation(bool withSkip) {
  PlayClip(_animator, AnimationName, 0);
  // Rarity 4 gets sound 73 and rarities 1 to 3 get 72. During a skip the cards run through in one
  // go, and their sounds would all start together.
  if (!withSkip) GachaSkeletons::PlaySe(_rarity > 3 ? 73 : 72);
}

void GachaResultCardIconUi::SkipAnimation() {
  PlayClip(_animator, AnimationName, 1);
  // Finishes without waiting for the clip's event. Should the jump to the end raise that event as
  // well, _hasFinished drops the second report.
  OnFinishAnimation();
}

void GachaResultCardIconUi::OnFinishAnimation() {
  if (_hasFinished) return;
  _hasFinished = true;
  if (_onFinish) _onFinish();
}

void GachaResultCardIconUi::SetButtonInteractable(bool interactable) {
  if (ItemIconUi* icon = _itemIconUi.Get())
    if (BlockMultiTouchButton* button = icon->Button.Get()) button->interactable = interactable;
}

// Shows one card on an object that is reused for every new card of the draw, so the flag,
// listener, texts and picture are all set again on each call.
void GachaResultFullImageUi::PlayAnimation(int32_t cardId, bool withSkip) {
  _hasFinished = false;
  ListenForFinish(*this);
  // Both the card animation's Init and the previous finish leave the object inactive, so it is
  // turned on before the clip is played.
  gameObject().SetActive(true);
  WidgetParts::SetText(_nameText, LocalizeUtil::GetCardName(cardId));
  if (engine::Image* image = _fullImage.Get()) AssetBundleSpriteLoader::ReplaceCardFullSprite(*image, cardId);
  const CharacterCardSettingData& card = RequireRecord<CharacterCardSettingData>(cardId);
  // Leaves one text visible: for a card of rarity 3 that is index 2. A rarity outside the list
  // hides them all.
  for (std::size_t i = 0; i < _rarityTextList.size(); ++i)
    WidgetParts::SetShown(_rarityTextList[i], static_cast<int32_t>(i) + 1 == card.rarity);
  if (!withSkip) {
    GachaSkeletons::PlaySe(74);
    if (AudioManager* audio = AudioManager::Instance())
      audio->PlayCharacterVoice(card.character_id, VoiceType::GachaNewCardOrCardDetail);
  }
  PlayClip(_animator, AnimationName, 0);
}

void GachaResultFullImageUi::SkipAnimation() {
  PlayClip(_animator, AnimationName, 1);
  OnFinishAnimation();
}

void GachaResultFullImageUi::OnFinishAnimation() {
  if (_hasFinished) return;
  _hasFinished = true;
  // Hidden before OnFinish, because that callback moves on to the next card, which may need this
  // same object; hiding it afterwards could remove an image that was just shown.
  gameObject().SetActive(false);
  if (OnFinish) OnFinish();
}

// Lays out one face-down icon per card and links the finish callbacks, but starts nothing;
// PlayNextCardAnimation does that. If the root or template is missing, the icon list stays empty
// and the first call to PlayNextCardAnimation ends the sequence.
void GachaResultCardAnimationUi::Init(const std::vector<GachaResultCardData>& resultDataList,
                                      std::function<void()> onFinishAnimation,
                                      GachaCardCallback showCardDetailWithInitialParameter) {
  engine::Ref<GachaResultCardAnimationUi> self(this);
  if (GachaResultFullImageUi* full = _fullImageUi.Get()) {
    full->OnFinish = [self] {
      if (self) self->PlayNextCardAnimation();
    };
    full->gameObject().SetActive(false);
  }
  _cards = resultDataList;
  _onFinish = std::move(onFinishAnimation);
  _currentPlayingIndex = -1;
  if (GachaResultCardIconUi* cellTemplate = _cardIconTemplate.Get()) cellTemplate->gameObject().SetActive(false);
  _iconList.clear();
  engine::GameObject* root = _cardIconRoot.Get();
  if (!root || !_cardIconTemplate) return;
  for (const auto& child : root->children()) engine::Destroy(*child);
  // At least one column, since the count is used as a divisor below.
  const int columns = std::max(1, _columns);
  const int count = static_cast<int>(_cards.size());
  // Rounds up so that a partly filled row counts: 10 cards in 5 columns give 2 rows, 11 give 3.
  const int rows = (count + columns - 1) / columns;
  for (int i = 0; i < count; ++i) {
    const GachaResultCardData& card = _cards[static_cast<std::size_t>(i)];
    GachaResultCardIconUi& icon = engine::InstantiateTemplate(*_cardIconTemplate, *root);
    icon.gameObject().SetActive(true);
    const int row = i / columns;
    const int inRow = std::min(columns, count - row * columns);
    // Centres each row by its own number of icons. With 7 cards the second row holds 2, placed at
    // x -100 and 100, while the two rows sit at y 130 and -130.
    icon.transform().anchoredPosition = {(static_cast<float>(i % columns) - (inRow - 1) / 2.0f) * _cellSpacing.x,
                                         ((rows - 1) / 2.0f - static_cast<float>(row)) * _cellSpacing.y};
    icon.Init(card, [self] {
      if (self) self->OnFinishCardIconAnimation();
    }, showCardDetailWithInitialParameter);
    _iconList.emplace_back(&icon);
  }
}

// Steps to the next card, or reports the end once the list is used up. An empty list reports it on
// the first call, because the index goes from -1 to 0 and 0 is already the size.
void GachaResultCardAnimationUi::PlayNextCardAnimation() {
  ++_currentPlayingIndex;
  if (_currentPlayingIndex >= static_cast<int>(_iconList.size())) {
    // Held at the size, so later calls cannot push the index further and the skip methods see that
    // nothing is left.
    _currentPlayingIndex = static_cast<int>(_iconList.size());
    if (_onFinish) _onFinish();
    return;
  }
  if (GachaResultCardIconUi* icon = _iconList[static_cast<std::size_t>(_currentPlayingIndex)].Get())
    icon->PlayAnimation(HasSkipped);
}

// Decides what follows a turned card. For a new card the index stays put while the full image
// shows, and that image's OnFinish then calls PlayNextCardAnimation; an old card moves on at once.
void GachaResultCardAnimationUi::OnFinishCardIconAnimation() {
  // An index of -1 becomes a huge unsigned value here and fails the bounds test below.
  const auto index = static_cast<std::size_t>(_currentPlayingIndex);
  if (index < _cards.size() && _cards[index].IsNew && _fullImageUi) {
    _fullImageUi->PlayAnimation(_cards[index].CardId, HasSkipped);
    return;
  }
  PlayNextCardAnimation();
}

void GachaResultCardAnimationUi::TransitionToLastState() {
  // Remembered because the skips below run callbacks that may advance the index. If old card 2 is
  // skipped, card 3 starts at once, and comparing with 2 keeps this call from cutting into card 3.
  const int index = _currentPlayingIndex;
  if (index < 0 || index >= static_cast<int>(_iconList.size())) return;
  if (GachaResultCardIconUi* icon = _iconList[static_cast<std::size_t>(index)].Get()) icon->SkipAnimation();
  // The icon's finish may have moved on already (an old card); a new card's image ends too.
  if (_currentPlayingIndex == index && _cards[static_cast<std::size_t>(index)].IsNew && _fullImageUi)
    _fullImageUi->SkipAnimation();
}

void GachaResultCardAnimationUi::SkipAll() {
  // Skipping the opening normally starts card 0 already, so -1 remains only if its finish did not
  // reach the cards.
  if (_currentPlayingIndex == -1) _currentPlayingIndex = 0;
  const int count = static_cast<int>(_iconList.size());
  // A pass normally completes one card together with its full image. The guard ends the loop when
  // a pass cannot advance, for example because an icon is gone: 10 cards allow at most 23 passes.
  for (int guard = 0; _currentPlayingIndex < count && guard <= 2 * count + 2; ++guard) TransitionToLastState();
}

void GachaResultView::Init() {
  WidgetParts::SetShown(_buttonListRoot, false);
  WidgetParts::SetShown(_noticeText, false);
  engine::Ref<GachaResultView> self(this);
  OnClick(SkipButton, [self] {
    if (self) self->SkipAllAnimation();
  });
  if (GachaResultBeginAnimationUi* begin = _beginAnimationUi.Get()) {
    begin->Init([self] {
      if (self) self->OnFinishBeginAnimation();
    });
    begin->PlayAnimation();
  }
  if (BlockMultiTouchButton* next = _nextButton.Get()) next->interactable = false;
}

void GachaResultView::InitResult(const std::vector<GachaResultCardData>& resultCardList, bool isRetryButtonVisible) {
  engine::Ref<GachaResultView> self(this);
  if (GachaResultCardAnimationUi* cards = _cardAnimationUi.Get()) {
    cards->Init(resultCardList, [self] {
      if (self) self->OnFinishAnimation();
    }, [self](int32_t cardId) {
      if (self && self->ShowCardDetailWithInitialParameter) self->ShowCardDetailWithInitialParameter(cardId);
    });
  }
  WidgetParts::SetShown(RetryButton, isRetryButtonVisible);
  // With no cards there is nothing to open. Ending the opening runs through PlayNextCardAnimation
  // straight to the closing buttons, which needs the callbacks from Init and from the card Init
  // above to be in place.
  if (resultCardList.empty() && _beginAnimationUi) _beginAnimationUi->SkipAnimation();
}

// Enables the next button only now, as there is no card to complete during the opening, and then
// starts the first card.
void GachaResultView::OnFinishBeginAnimation() {
  engine::Ref<GachaResultView> self(this);
  if (BlockMultiTouchButton* next = _nextButton.Get()) next->interactable = true;
  OnClick(_nextButton, [self] {
    if (self && self->_cardAnimationUi) self->_cardAnimationUi->TransitionToLastState();
  });
  if (GachaResultCardAnimationUi* cards = _cardAnimationUi.Get()) cards->PlayNextCardAnimation();
}

void GachaResultView::SkipAllAnimation() {
  if (AudioManager* audio = AudioManager::Instance()) audio->StopAllSe();
  GachaResultCardAnimationUi* cards = _cardAnimationUi.Get();
  // Set before the opening is skipped, because its finish starts the first card within that call
  // and the card would otherwise play its sound.
  if (cards) cards->HasSkipped = true;
  if (GachaResultBeginAnimationUi* begin = _beginAnimationUi.Get()) begin->SkipAnimation();
  if (cards) cards->SkipAll();
}

// Reached from the card animation, possibly more than once, so the flag guards it. The next button
// covers the whole screen and has to go before the icons under it can be pressed.
void GachaResultView::OnFinishAnimation() {
  if (_hasFinished) return;
  _hasFinished = true;
  WidgetParts::SetShown(_nextButton, false);
  WidgetParts::SetShown(SkipButton, false);
  WidgetParts::SetShown(_buttonListRoot, true);
  WidgetParts::SetShown(_noticeText, true);
  if (GachaResultCardAnimationUi* cards = _cardAnimationUi.Get())
    for (const auto& icon : cards->Icons())
      if (icon) icon->SetButtonInteractable(true);
}

void GachaResultPresenter::SubscribeView() {
  GachaResultView& view = *GetView();
  // The button callbacks may outlive the model, so they hold a reference that is tested on each
  // call.
  engine::Ref<GachaResultModel> model(GetModel());
  OnClick(view.CloseButton, [model] {
    if (model) model->CloseToGachaTop();
  });
  OnClick(view.RetryButton, [model] {
    if (model) model->ConfirmToRetryGacha();
  });
  view.ShowCardDetailWithInitialParameter = [model](int32_t cardId) {
    if (model) model->ShowCardDetailWithInitialParameter(cardId);
  };
}

void GachaResultPresenter::Init() {
  GachaResultModel& model = *GetModel();
  // Stands in when the model has no result, which InitResult then treats like an empty draw. Being
  // static, it can be passed by reference without a copy.
  static const std::vector<GachaResultCardData> none;
  GetView()->InitResult(model.GachaResult() ? model.GachaResult()->ResultCardList : none, model.IsRetryButtonVisible);
}

}  // namespace Vantor
