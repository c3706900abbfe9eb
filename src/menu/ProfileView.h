/*
 * Declares the profile popup's view and presenter. The view holds widget refs and reads the
 * player's data itself, so the presenter passes no values: it connects clicks to ProfileModel and
 * has the model's return event call InitInfo.
 */
#pragma once

#include <functional>

#include "engine/core/Object.h"
#include "framework/Presenter.h"
#include "framework/View.h"
#include "menu/ProfileModel.h"

namespace engine {
class CanvasGroup;
class Image;
class Label;
}  // namespace engine

namespace Vantor {

class BlockMultiTouchButton;
class CardFrameSpriteHolder;
class TrophyUi;

class ProfileView : public View {
 public:
  engine::Ref<BlockMultiTouchButton> EditUserNameButton;
  // The name plate, wired to the same action as EditUserNameButton.
  engine::Ref<BlockMultiTouchButton> UserNameBaseButton;
  engine::Ref<BlockMultiTouchButton> EditFavoriteCardButton;
  engine::Ref<BlockMultiTouchButton> SelectTrophyButton;
  engine::Ref<BlockMultiTouchButton> CopyOpenIdButton;
  engine::Ref<BlockMultiTouchButton> _closeButton;
  engine::Ref<engine::Label> _userNameText;
  engine::Ref<engine::Label> _openIdText;
  engine::Ref<engine::Label> _favoriteCardNameText;
  engine::Ref<engine::Image> _favoriteCardRarityFrame;
  engine::Ref<engine::Image> _favoriteCardImage;
  // Source of the rarity frames; while it is unset the frame stays hidden.
  engine::Ref<CardFrameSpriteHolder> _frameSpriteHolder;
  engine::Ref<TrophyUi> _trophyUi;
  engine::Ref<engine::CanvasGroup> _popupRoot;
  // Runs when the popup has been closed with its button, and unloads the scene.
  std::function<void()> OnClose;

  void Init() override;
  // Shows the player's state as it is now.
  void InitInfo();
  // A favourite the card table lacks leaves the panel empty.
  void ApplyFavoriteCard();
};

class ProfilePresenter : public Presenter<ProfileModel, ProfileView> {
 public:
  void Init() override {}
  void SubscribeModel() override;
  void SubscribeView() override;
};

}  // namespace Vantor
