/*
 * Declares the widget side of the card detail popup, its zoomable picture overlay, and the
 * presenter that joins view and model. The scene builder fills the public refs, the view writes
 * card data through them, and the two callbacks carry presses out to the model.
 */
#pragma once

#include <cstdint>
#include <functional>

#include "characters/CharaDetailModel.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "framework/Presenter.h"
#include "framework/View.h"

namespace engine {
// Forward declarations are enough for the refs below; code that uses the widgets includes their
// full headers.
class CanvasGroup;
class GameObject;
class Image;
class Label;
class RectTransform;
}  // namespace engine

namespace Vantor {

class BlockMultiTouchButton;
class CardLeaderSkillUi;
class CardRankUi;
class CardRarityIconUi;
class CardSkillUi;
class CardStatusUi;
class CardTypeSpriteHolder;
class ScrollZoomInputUI;

// The full picture of a card, zoomable, over everything; a tap closes it.
class CardImageDetail : public engine::Component {
 public:
  engine::Ref<ScrollZoomInputUI> _scrollZoom;
  engine::Ref<engine::Image> _fullImage;

  void Init(int32_t cardId);
};

// Matches the builder that GlobalCanvas takes when the view opens the overlay.
engine::GameObject& BuildCardImageDetail(engine::GameObject& parent);

class CharaDetailView : public View {
 public:
  // These refs are set by BuildCharaDetailScene and must be in place before Init, which attaches
  // the button callbacks.
  engine::Ref<engine::CanvasGroup> _popupRoot;
  engine::Ref<CardTypeSpriteHolder> _typeSpriteHolder;
  engine::Ref<BlockMultiTouchButton> _closeButton;
  engine::Ref<BlockMultiTouchButton> _switchButton;
  engine::Ref<engine::Label> _switchButtonText;
  engine::Ref<engine::Label> _titleText;
  engine::Ref<engine::GameObject> _detailRoot;
  engine::Ref<engine::GameObject> _infoRoot;
  engine::Ref<engine::Image> _fullImage;
  engine::Ref<BlockMultiTouchButton> _fullImageButton;
  // The frame whose rect the picture is fitted to.
  engine::Ref<engine::RectTransform> _fullImageResizeRect;
  engine::Ref<engine::Label> _nameText;
  engine::Ref<engine::Label> _descText;
  engine::Ref<engine::Label> _typeText;
  engine::Ref<engine::Image> _typeIconImage;
  engine::Ref<CardStatusUi> _statusUi;
  engine::Ref<CardSkillUi> _skillUi;
  engine::Ref<CardLeaderSkillUi> _leaderSkillUi;
  engine::Ref<CardRankUi> _rankUi;
  engine::Ref<CardRarityIconUi> _rarityIconUi;
  engine::Ref<engine::Label> _costText;
  engine::Ref<engine::Label> _levelText;
  engine::Ref<engine::Label> _maxNoticeText;

  // Set by the presenter; either may be empty, and a press then has no effect on the model.
  std::function<void()> OnClose;
  std::function<void()> OnClickSwitch;

  void Init() override;
  void InitCardData(const CardParameterData& card, bool withMaxNotice);
  void OnChangeDetailType(CharaDetailModel::DetailType type);

 private:
  // Stays 0 until InitCardData, and is kept for the picture overlay.
  int32_t _cardId = 0;
};

// Holds no state of its own here: it passes the card in and connects the callbacks both ways.
class CharaDetailPresenter : public Presenter<CharaDetailModel, CharaDetailView> {
 public:
  void Init() override;
  void SubscribeModel() override;
  void SubscribeView() override;
};

}  // namespace Vantor
