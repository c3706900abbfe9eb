/*
 * Builds the profile popup, shows the player's data in it and connects its buttons. The view
 * copies what it shows from UserData instead of receiving it from the model, once in Init and
 * again each time the model reports a return from a child screen. BuildProfileScene must have
 * filled the view's refs before Init runs. Clicks travel through the presenter to ProfileModel,
 * which opens the editing screens.
 */
#include <string>
#include <utility>

#include "assets/AssetBundleSpriteLoader.h"
#include "cards/CardSpriteHolders.h"
#include "data/CardSettingData.h"
#include "data/LocalizeUtil.h"
#include "data/RequireRecord.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/SceneName.h"
#include "framework/ScreenCanvas.h"
#include "framework/WidgetParts.h"
#include "framework/MenuParts.h"
#include "menu/ProfileModel.h"
#include "menu/ProfileView.h"
#include "missions/TrophyUi.h"
#include "player/UserData.h"

namespace Vantor {
namespace {

// The card picture's box; the picture keeps its own size inside it.
constexpr engine::Vector2 kCardBox{220, 300};

// An empty ref is skipped, so the presenter can wire its buttons without testing each one.
void OnClick(const engine::Ref<BlockMultiTouchButton>& button, std::function<void()> action) {
  if (BlockMultiTouchButton* b = button.Get())
    b->SetOnPointerClickCallback([action = std::move(action)](engine::PointerEventData&) { action(); });
}

}  // namespace

void ProfileView::Init() {
  // Fills the panel before the closing is wired, so the popup has its contents from the start. The
  // same method refreshes it later and therefore has to be repeatable.
  InitInfo();
  engine::Ref<ProfileView> self(this);
  MenuParts::BindPopupClose(_popupRoot.Get(), _closeButton.Get(), [self] {
    if (self && self->OnClose) self->OnClose();
  });
}

void ProfileView::InitInfo() {
  const UserData& user = UserData::Instance();
  // A player without a nickname gets an empty plate, not a leftover text.
  WidgetParts::SetText(_userNameText, user.ProfileData.NickName.value_or(""));
  WidgetParts::SetText(_openIdText, user.OpenId);
  if (TrophyUi* trophy = _trophyUi.Get()) trophy->Init(user.ProfileData.TrophyId, false);
  ApplyFavoriteCard();
}

// Sets name, picture and frame for both outcomes, found and not found, because the panel may still
// show the previous favourite when this runs again.
void ProfileView::ApplyFavoriteCard() {
  const int32_t cardId = UserData::Instance().ProfileData.FavoriteCardId;
  const CharacterCardSettingData* card = FindRecord<CharacterCardSettingData>(cardId);
  WidgetParts::SetText(_favoriteCardNameText, card ? LocalizeUtil::GetCardName(cardId) : std::string());
  if (engine::Image* image = _favoriteCardImage.Get()) {
    if (card) {
      AssetBundleSpriteLoader::ReplaceCardListSprite(*image, cardId);
    } else {
      // Drops the old picture; otherwise the former favourite's sprite would stay on the image.
      image->sprite = nullptr;
    }
    // The test comes right after the loader call, so the picture is shown if a sprite is set by
    // then and hidden if not, even for a known card.
    image->gameObject().SetActive(card && image->sprite);
  }
  if (engine::Image* frame = _favoriteCardRarityFrame.Get()) {
    // The frame depends on the card's rarity and also needs the sprite holder. If either the card
    // or the holder is missing the sprite becomes null, and the next line hides the frame.
    frame->sprite = card && _frameSpriteHolder ? _frameSpriteHolder->GetLargeFrameSprite(card->rarity) : nullptr;
    frame->gameObject().SetActive(frame->sprite != nullptr);
  }
}

// A nickname, trophy or favourite changed on a child screen appears here because the whole panel
// is read again, whichever screen was open.
void ProfilePresenter::SubscribeModel() {
  engine::Ref<ProfileView> view = View_;
  GetModel()->OnReturnToScene = [view] {
    if (view) view->InitInfo();
  };
}

void ProfilePresenter::SubscribeView() {
  engine::Ref<ProfileModel> model = Model_;
  ProfileView& view = *GetView();
  view.OnClose = [model] {
    if (model) model->UnloadScene();
  };
  // Wraps a ProfileModel method so that a click after the model is gone does nothing.
  auto call = [model](void (ProfileModel::*action)()) {
    return [model, action] {
      if (model) (model.Get()->*action)();
    };
  };
  OnClick(view.CopyOpenIdButton, call(&ProfileModel::CopyOpenIdToClipboard));
  OnClick(view.EditUserNameButton, call(&ProfileModel::AddEditUserNameScene));
  // The plate and the Rename button share one action, so both must be changed together.
  OnClick(view.UserNameBaseButton, call(&ProfileModel::AddEditUserNameScene));
  OnClick(view.EditFavoriteCardButton, call(&ProfileModel::AddEditFavoriteCardScene));
  OnClick(view.SelectTrophyButton, call(&ProfileModel::AddSelectTrophyScene));
}

void BuildProfileScene(engine::Scene& scene) {
  engine::GameObject& canvas = engine::GameObject::CreateIn(scene, "Canvas");
  AddScreenCanvas(canvas);
  engine::GameObject& root = engine::GameObject::CreateIn(scene, SceneName::Profile);
  root.AddComponent<ProfileModel>();
  ProfileView& view = root.AddComponent<ProfileView>();
  root.AddComponent<ProfilePresenter>();
  // Without this holder ApplyFavoriteCard has no frame sprites to choose from and keeps the frame
  // hidden.
  view._frameSpriteHolder = BuildCardSpriteHolders(root).frames;

  engine::GameObject& panel = MenuParts::BuildPopupPanel(canvas, {960, 1400}, view._popupRoot);
  MenuParts::Label("TitleText", panel, {860, 90}, {0, 620}, 52, "Profile");

  // The name plate itself opens the name entry too.
  BlockMultiTouchButton& plate = MenuParts::Button(panel, "UserNameBaseButton", "", {-110, 480}, {620, 110});
  view.UserNameBaseButton = plate;
  // The button is made with an empty caption, and its own label then serves as the nickname text.
  // This relies on MenuParts::Button naming the caption object "Text" and giving it a Label.
  view._userNameText = *plate.gameObject().FindChild("Text")->GetComponent<engine::Label>();
  view.EditUserNameButton = MenuParts::Button(panel, "EditUserNameButton", "Rename", {325, 480}, {210, 110});

  MenuParts::Label("OpenIdCaption", panel, {200, 80}, {-330, 340}, 36, "ID").alignment = engine::Label::Alignment::Left;
  engine::Label& openId = MenuParts::Label("OpenIdText", panel, {480, 80}, {-20, 340}, 32);
  openId.alignment = engine::Label::Alignment::Left;
  view._openIdText = openId;
  view.CopyOpenIdButton = MenuParts::Button(panel, "CopyOpenIdButton", "Copy", {325, 340}, {210, 100});

  MenuParts::Label("TrophyCaption", panel, {300, 70}, {-280, 200}, 36, "Trophy").alignment =
      engine::Label::Alignment::Left;
  view._trophyUi = BuildTrophyUi(panel, {-60, 110});
  view.SelectTrophyButton = MenuParts::Button(panel, "SelectTrophyButton", "Change", {325, 110}, {210, 100});

  MenuParts::Label("FavoriteCardCaption", panel, {400, 70}, {-230, -40}, 36, "Favourite card").alignment =
      engine::Label::Alignment::Left;
  // Picture and frame share this box and have its size, so the frame fits around the picture.
  engine::GameObject& cardBox = WidgetParts::Child("FavoriteCard", panel, kCardBox, {-200, -250});
  engine::Image& cardImage = WidgetParts::ChildImage("FavoriteCardImage", cardBox, kCardBox);
  // Display only: neither the picture nor the frame takes pointer input. The favourite is changed
  // with the button beside them.
  cardImage.raycastTarget = false;
  // Card art with other proportions than 220 by 300 is fitted into the box, not stretched.
  cardImage.preserveAspect = true;
  view._favoriteCardImage = cardImage;
  engine::Image& frame = WidgetParts::ChildImage("FavoriteCardRarityFrame", cardBox, kCardBox);
  frame.raycastTarget = false;
  view._favoriteCardRarityFrame = frame;
  engine::Label& cardName = MenuParts::Label("FavoriteCardNameText", panel, {420, 160}, {170, -200}, 36);
  view._favoriteCardNameText = cardName;
  view.EditFavoriteCardButton = MenuParts::Button(panel, "EditFavoriteCardButton", "Change", {325, -340}, {210, 100});

  view._closeButton = MenuParts::CloseButton(panel, -620);
}

}  // namespace Vantor
