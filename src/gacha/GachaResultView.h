/*
 * Declares the widgets of the draw result screen, the view that orders them and the presenter that
 * ties the view to the model. The public references are filled in by the scene builder, while
 * progress is kept in private fields. Init hands a widget the callback for its end, or OnFinish
 * does for the full image, and a widget only reports that end; the card animation and the view
 * decide what comes next.
 */
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Sprite.h"
#include "framework/Presenter.h"
#include "framework/View.h"
#include "gacha/GachaResultData.h"
#include "gacha/GachaResultModel.h"

namespace engine {
class Animator;
class CanvasGroup;
class GameObject;
class Image;
class Label;
class SkeletonGraphic;
}  // namespace engine

namespace Vantor {

class BlockMultiTouchButton;
class CardRarityIconUi;
class ItemIconUi;

using GachaCardCallback = std::function<void(int32_t cardId)>;

// The opening: two skeletons one after the other; it finishes once, played out or skipped.
class GachaResultBeginAnimationUi : public engine::Component {
 public:
  // Must match the animation name in the opening skeleton's data, as the event name below must
  // match its sound event.
  static constexpr const char* AnimationName = "animation";
  static constexpr const char* SeEventName = "ev_SE_1";

  engine::Ref<engine::SkeletonGraphic> _beforeSkeleton;
  engine::Ref<engine::SkeletonGraphic> _afterSkeleton;

  void Init(std::function<void()> onFinishAnimation);
  void PlayAnimation();
  void SkipAnimation();
  bool HasFinished() const { return _hasFinished; }

 private:
  void Finish();
  std::function<void()> _onFinish;
  bool _hasFinished = false;
};

// One drawn card, face down until its clip turns it.
class GachaResultCardIconUi : public engine::Component {
 public:
  // The scene builder names the animator's state with this same constant, so building and playing
  // cannot drift apart.
  static constexpr const char* AnimationName = "CardIconUiAnimation";

  engine::Ref<engine::Animator> _animator;
  engine::Ref<engine::Image> _reversedFrameImage;
  engine::Ref<ItemIconUi> _itemIconUi;
  engine::Ref<CardRarityIconUi> _rarityIconUi;
  engine::Ref<engine::CanvasGroup> _frontCanvasGroup;
  engine::Ref<engine::GameObject> _newMark;
  std::vector<engine::SpritePtr> _backSpriteList;  // by rarity - 1

  void Init(const GachaResultCardData& resultData, std::function<void()> onFinishAnimation,
            GachaCardCallback showCardDetailWithInitialParameter);
  // Skipping only mutes the sound here; the clip starts in either case.
  void PlayAnimation(bool withSkip);
  void SkipAnimation();
  // The clip's end event.
  void OnFinishAnimation();
  void SetButtonInteractable(bool interactable);
  int32_t Rarity() const { return _rarity; }

 private:
  std::function<void()> _onFinish;
  bool _hasFinished = false;
  int32_t _rarity = 0;
};

// A new card in full size with its name, rarity and voice.
class GachaResultFullImageUi : public engine::Component {
 public:
  static constexpr const char* AnimationName = "FullImageUiAnimation";

  engine::Ref<engine::Animator> _animator;
  engine::Ref<engine::Image> _fullImage;
  engine::Ref<engine::Label> _nameText;
  std::vector<engine::Ref<engine::GameObject>> _rarityTextList;  // rarity 1..4
  // Set by the card animation's Init and kept from card to card, as PlayAnimation does not touch
  // it.
  std::function<void()> OnFinish;

  void PlayAnimation(int32_t cardId, bool withSkip);
  void SkipAnimation();
  void OnFinishAnimation();

 private:
  // True from the start, since an image that was never shown has nothing to finish: a skip at that
  // point does not call OnFinish.
  bool _hasFinished = true;
};

// The cards turned one by one; a new card's full image after its turn.
class GachaResultCardAnimationUi : public engine::Component {
 public:
  engine::Ref<engine::GameObject> _cardIconRoot;
  engine::Ref<GachaResultCardIconUi> _cardIconTemplate;
  engine::Ref<GachaResultFullImageUi> _fullImageUi;
  // Where the icons go: rows of this many, this far apart, from the root's centre.
  int _columns = 5;
  // Five columns 200 apart put the outer icons at x -400 and 400; at a width of 190 the row spans
  // 990 and fits the root's 1080.
  engine::Vector2 _cellSpacing{200, 260};

  void Init(const std::vector<GachaResultCardData>& resultDataList, std::function<void()> onFinishAnimation,
            GachaCardCallback showCardDetailWithInitialParameter);
  void PlayNextCardAnimation();
  // Completes the current card together with its full image if it is new, so one tap is enough for
  // both.
  void TransitionToLastState();
  void SkipAll();
  const std::vector<engine::Ref<GachaResultCardIconUi>>& Icons() const { return _iconList; }
  int CurrentPlayingIndex() const { return _currentPlayingIndex; }
  // Set by the view before it skips; it silences the sounds and voices of the cards that follow
  // but leaves their clips alone.
  bool HasSkipped = false;

 private:
  void OnFinishCardIconAnimation();
  std::vector<GachaResultCardData> _cards;
  // Filled in the same order as _cards, so one index serves both lists.
  std::vector<engine::Ref<GachaResultCardIconUi>> _iconList;
  std::function<void()> _onFinish;
  // -1 before the first card, then the index of the card being shown, and the number of icons once
  // all are done.
  int _currentPlayingIndex = -1;
};

// Starts with the buttons and notice hidden and brings them up when the cards are done. Init sets
// up the opening and InitResult supplies the cards, so both must run before the opening ends.
class GachaResultView : public View {
 public:
  engine::Ref<BlockMultiTouchButton> CloseButton;
  engine::Ref<BlockMultiTouchButton> SkipButton;
  engine::Ref<BlockMultiTouchButton> RetryButton;
  engine::Ref<BlockMultiTouchButton> _nextButton;
  engine::Ref<engine::GameObject> _buttonListRoot;
  engine::Ref<engine::GameObject> _noticeText;
  engine::Ref<GachaResultBeginAnimationUi> _beginAnimationUi;
  engine::Ref<GachaResultCardAnimationUi> _cardAnimationUi;
  // Looked up at the moment an icon is pressed, so it may be assigned before or after InitResult.
  GachaCardCallback ShowCardDetailWithInitialParameter;

  void Init() override;
  void InitResult(const std::vector<GachaResultCardData>& resultCardList, bool isRetryButtonVisible);
  void SkipAllAnimation();
  bool HasFinished() const { return _hasFinished; }

 private:
  void OnFinishBeginAnimation();
  void OnFinishAnimation();
  bool _hasFinished = false;
};

// Passes the model's result to the view once, in Init; later changes to the model are not
// followed.
class GachaResultPresenter : public Presenter<GachaResultModel, GachaResultView> {
 public:
  void Init() override;
  void SubscribeModel() override {}
  void SubscribeView() override;
};

}  // namespace Vantor
