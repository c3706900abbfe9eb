/*
 * Runs the card detail popup, from filling its widgets to closing its scene. The presenter pushes
 * the card and the starting page into the view, then links the two sides: a press on the switch
 * button goes through the view to the model, which flips the page and calls back into the view.
 * Closing goes the same way, but only after the hide animation has ended. Callbacks hold refs and
 * test them, so one that fires after its target is gone does nothing.
 */
#include "characters/CharaDetailView.h"

#include <string>

#include "assets/AssetBundleSpriteLoader.h"
#include "audio/AudioManager.h"
#include "cards/CardParameterUi.h"
#include "cards/CardRarityAndRankUi.h"
#include "cards/CardSkillUi.h"
#include "cards/CardSpriteHolders.h"
#include "data/LocalizeUtil.h"
#include "data/SettingDataUtil.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/AnimationUtil.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/GlobalCanvas.h"
#include "framework/ScrollZoomInputUI.h"
#include "framework/WidgetParts.h"
#include "text/LocalizedString.h"
#include "util/ImageUtil.h"

namespace Vantor {

// InitCardParameter has to come first. Without a card there is no voice to play, and the presenter
// closes the scene.
void CharaDetailModel::Init() {
  if (!_cardParameterData) return;
  if (AudioManager* audio = AudioManager::Instance())
    audio->PlayCharacterVoice(_cardParameterData->CardSetting().character_id, VoiceType::GachaNewCardOrCardDetail);
}

void CharaDetailModel::ChangeDetailType() {
  // The new type is stored before the callback runs, so a listener that reads CurrentType gets the
  // same value as its argument.
  _currentType = _currentType == DetailType::Detail ? DetailType::Info : DetailType::Detail;
  if (OnChangeDetailType) OnChangeDetailType(_currentType);
}

void CharaDetailModel::CloseScene() {
  // The flag is never cleared, so a second call neither stops voices nor unloads again.
  if (_isClosing) return;
  _isClosing = true;
  if (AudioManager* audio = AudioManager::Instance()) audio->StopAllVoice();
  UnloadScene();
}

void CardImageDetail::Init(int32_t cardId) {
  ScrollZoomInputUI* zoom = _scrollZoom.Get();
  engine::Image* image = _fullImage.Get();
  if (!zoom || !image) return;
  // The fit stays after the sprite change, so that it is applied to the image with its new card
  // set.
  AssetBundleSpriteLoader::ReplaceCardFullSprite(*image, cardId);
  const engine::Vector2 size = zoom->ContentSize();
  ImageUtil::FitToSpecifiedSize(*image, size.x, size.y);
  zoom->IsZoomable = true;
  // With limits of 1 and 2, content 1000 wide can grow to 2000 at most.
  zoom->ZoomMin = 1;
  zoom->ZoomMax = 2;
  zoom->CanExceedViewPort = true;
  engine::Ref<CardImageDetail> self(this);
  zoom->OnPointerClickCallback = [self](engine::PointerEventData&) {
    if (self) engine::Destroy(self->gameObject());
  };
}

void CharaDetailView::Init() {
  if (engine::CanvasGroup* root = _popupRoot.Get()) AnimationUtil::PlayPopupShowAnimation(*root);
  engine::Ref<CharaDetailView> self(this);
  if (BlockMultiTouchButton* close = _closeButton.Get()) {
    close->SetOnPointerClickCallback([self](engine::PointerEventData&) {
      if (!self || !self->_popupRoot) return;
      // The model hears of the close when the animation ends; unloading at the press would cut it
      // short. The view is tested again because it may go away in between.
      AnimationUtil::PlayPopupHideAnimation(*self->_popupRoot, [self] {
        if (self && self->OnClose) self->OnClose();
      });
    });
  }
  if (BlockMultiTouchButton* change = _switchButton.Get()) {
    change->SetOnPointerClickCallback([self](engine::PointerEventData&) {
      if (self && self->OnClickSwitch) self->OnClickSwitch();
    });
  }
  if (BlockMultiTouchButton* picture = _fullImageButton.Get()) {
    picture->SetOnPointerClickCallback([self](engine::PointerEventData&) {
      if (!self) return;
      auto& detail = GlobalCanvas::AddPopupToForefrontInScene<CardImageDetail>(BuildCardImageDetail);
      // The id is read at the press, so the overlay shows the card last given to InitCardData.
      detail.Init(self->_cardId);
    });
  }
}

// Fills every card-dependent widget from one parameter set. Apart from the id, nothing of the card
// is kept, so a changed card needs another call.
void CharaDetailView::InitCardData(const CardParameterData& card, bool withMaxNotice) {
  _cardId = card.CardId();
  if (engine::Image* image = _fullImage.Get()) {
    AssetBundleSpriteLoader::ReplaceCardFullSprite(*image, card.CardId());
    // The target is the masked frame's rect, not the image's own.
    if (engine::RectTransform* target = _fullImageResizeRect.Get()) ImageUtil::FitToSpecifiedRect(*image, target->rect());
  }
  WidgetParts::SetText(_nameText, LocalizeUtil::GetCardName(card.CardId()));
  WidgetParts::SetText(_descText, LocalizeUtil::GetCardDesc(card.CardId()));
  WidgetParts::SetText(_typeText, LocalizeUtil::GetCardTypeText(card.CardId()));
  if (CardStatusUi* status = _statusUi.Get()) status->UpdateView(card);
  if (CardSkillUi* skills = _skillUi.Get()) skills->UpdateView(card);
  if (CardLeaderSkillUi* leader = _leaderSkillUi.Get()) leader->UpdateView(card.CardId(), card.LeaderSkillLevel());
  if (CardRankUi* rank = _rankUi.Get()) rank->SetRank(card.Rank());
  if (CardRarityIconUi* rarity = _rarityIconUi.Get()) rarity->SetRarity(card.CardSetting().rarity);
  // The cost is taken from the card's setting alone; level and rank are not passed in.
  WidgetParts::SetText(_costText, std::to_string(SettingDataUtil::GetDefaultCost(card.CardSetting())));
  WidgetParts::SetText(_levelText, std::to_string(card.Level()));
  if (engine::Image* icon = _typeIconImage.Get(); icon && _typeSpriteHolder)
    icon->sprite = _typeSpriteHolder->GetIconSprite(static_cast<int32_t>(card.UnitType()));
  WidgetParts::SetShown(_maxNoticeText, withMaxNotice);
}

void CharaDetailView::OnChangeDetailType(CharaDetailModel::DetailType type) {
  // The title names the page on show and the button names the other one: on Detail, the title uses
  // "cd_title_detail" and the button "cd_btn_info".
  const bool detail = type == CharaDetailModel::DetailType::Detail;
  WidgetParts::SetShown(_detailRoot, detail);
  WidgetParts::SetShown(_infoRoot, !detail);
  WidgetParts::SetText(_titleText, LocalizedString::Get(detail ? "cd_title_detail" : "cd_title_info"));
  WidgetParts::SetText(_switchButtonText, LocalizedString::Get(detail ? "cd_btn_info" : "cd_btn_detail"));
}

void CharaDetailPresenter::Init() {
  CharaDetailModel& model = *GetModel();
  // The opener found no card to show: nothing to show.
  if (!model.CardParameter()) {
    model.CloseScene();
    return;
  }
  GetView()->InitCardData(*model.CardParameter(), model.WithMaxNotice());
  // The model calls back only on a change, so the first page has to be pushed by hand. Without
  // this, the title and the switch caption would not be set.
  GetView()->OnChangeDetailType(model.CurrentType());
}

void CharaDetailPresenter::SubscribeModel() {
  // A local copy of the ref is captured instead of the presenter, so the callback does not depend
  // on the presenter's lifetime.
  engine::Ref<CharaDetailView> view = View_;
  GetModel()->OnChangeDetailType = [view](CharaDetailModel::DetailType type) {
    if (view) view->OnChangeDetailType(type);
  };
}

void CharaDetailPresenter::SubscribeView() {
  engine::Ref<CharaDetailModel> model = Model_;
  GetView()->OnClose = [model] {
    if (model) model->CloseScene();
  };
  GetView()->OnClickSwitch = [model] {
    if (model) model->ChangeDetailType();
  };
}

}  // namespace Vantor
