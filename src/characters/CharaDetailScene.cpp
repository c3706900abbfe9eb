/*
 * Builds two object trees in code: the card detail scene with its popup, and the full-screen
 * picture laid over it on a tap. Model, view and presenter sit together on one root object while
 * the widgets hang under a separate canvas, so the view reaches them through the refs filled in
 * here. Sizes, places and fixed captions are settled during the build; the card's own texts,
 * numbers and pictures come later, when the presenter hands the view a card.
 */
#include "cards/CardParameterUi.h"
#include "cards/CardRarityAndRankUi.h"
#include "cards/CardSkillUi.h"
#include "cards/CardSpriteHolders.h"
#include "characters/CardListingControls.h"
#include "characters/CharaDetailModel.h"
#include "characters/CharaDetailView.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/SceneName.h"
#include "framework/ScreenCanvas.h"
#include "framework/ScrollZoomInputUI.h"
#include "framework/WidgetParts.h"
#include "text/LocalizedText.h"

namespace Vantor {

using CharacterWidgets::Button;
using CharacterWidgets::Text;
using WidgetParts::Child;

// The returned root carries CardImageDetail itself, so destroying that component's object takes
// the whole overlay away.
engine::GameObject& BuildCardImageDetail(engine::GameObject& parent) {
  engine::GameObject& root = Child("CardImageDetail", parent);
  root.transform().Stretch();
  root.AddComponent<engine::Image>().color = engine::Color(0, 0, 0, 0.85f);
  auto& detail = root.AddComponent<CardImageDetail>();
  engine::GameObject& viewport = Child("Viewport", root);
  viewport.transform().Stretch();
  // The layers nest as viewport, zoom layer, content, picture, and the zoom component is given the
  // first three. Content and picture both start at 1000 by 1600.
  engine::GameObject& zoomLayer = Child("ZoomLayer", viewport);
  zoomLayer.transform().Stretch();
  engine::GameObject& content = Child("Content", zoomLayer, {1000, 1600});
  engine::Image& image = WidgetParts::ChildImage("FullImage", content, {1000, 1600});
  // The picture takes no pointer hits, which leaves taps and drags to the root, where the zoom
  // component sits.
  image.raycastTarget = false;
  auto& zoom = root.AddComponent<ScrollZoomInputUI>();
  zoom._viewport = viewport.transform();
  zoom._zoomLayer = zoomLayer.transform();
  zoom._scrollContent = content.transform();
  detail._scrollZoom = zoom;
  detail._fullImage = image;
  return root;
}

void BuildCharaDetailScene(engine::Scene& scene) {
  engine::GameObject& canvas = engine::GameObject::CreateIn(scene, "Canvas");
  AddScreenCanvas(canvas);
  engine::GameObject& root = engine::GameObject::CreateIn(scene, SceneName::CharaDetail);
  root.AddComponent<CharaDetailModel>();
  auto& view = root.AddComponent<CharaDetailView>();
  root.AddComponent<CharaDetailPresenter>();
  const CardSpriteHolders holders = BuildCardSpriteHolders(root);
  view._typeSpriteHolder = holders.types;

  // The screen behind the popup takes no press while the detail is open.
  engine::GameObject& cover = Child("Cover", canvas);
  cover.transform().Stretch();
  cover.AddComponent<engine::Image>().color = engine::Color(0, 0, 0, 0.5f);

  engine::GameObject& popup = CharacterWidgets::Panel("PopupRoot", canvas, {1000, 1640}).gameObject();
  view._popupRoot = popup.AddComponent<engine::CanvasGroup>();
  view._titleText = Text("TitleText", popup, {900, 80}, {0, 760}, 44);

  engine::GameObject& resize = Child("FullImageResizeRect", popup, {420, 600}, {-260, 380});
  resize.AddComponent<engine::Image>().color = engine::Color::FromBytes(60, 44, 36);
  // The mask cuts off whatever part of the picture reaches beyond the 420 by 600 frame once the
  // view has fitted it.
  resize.AddComponent<engine::RectMask2D>();
  auto& pictureButton = resize.AddComponent<BlockMultiTouchButton>();
  pictureButton._seType = ButtonSeType::None;
  view._fullImageButton = pictureButton;
  view._fullImageResizeRect = resize.transform();
  engine::Image& picture = WidgetParts::ChildImage("FullImage", resize, {420, 600});
  // The button is on the frame, so the picture must let presses through to it.
  picture.raycastTarget = false;
  view._fullImage = picture;

  view._nameText = Text("NameText", popup, {460, 70}, {240, 640}, 40);
  engine::Image& typeIcon = WidgetParts::ChildImage("TypeIconImage", popup, {56, 56}, {50, 550});
  view._typeIconImage = typeIcon;
  view._typeText = Text("TypeText", popup, {380, 56}, {280, 550});
  view._typeText->alignment = engine::Label::Alignment::Left;
  engine::GameObject& rarity = BuildCardRarityIconUi(popup);
  rarity.transform().anchoredPosition = {160, 470};
  view._rarityIconUi = rarity.GetComponent<CardRarityIconUi>();
  engine::GameObject& rank = BuildCardRankUi(popup);
  rank.transform().anchoredPosition = {360, 470};
  view._rankUi = rank.GetComponent<CardRankUi>();
  Text("LevelTitle", popup, {200, 56}, {130, 390}).SetText("Lv.");
  view._levelText = Text("LevelText", popup, {200, 56}, {330, 390}, 36);
  Text("CostTitle", popup, {200, 56}, {130, 320}).SetText("Cost");
  view._costText = Text("CostText", popup, {200, 56}, {330, 320}, 36);
  view._maxNoticeText = Text("MaxNoticeText", popup, {900, 50}, {0, 40}, 26);
  // This label gets its text from the key; the view only shows or hides it.
  view._maxNoticeText->gameObject().AddComponent<LocalizedText>()._textKey = "cd_max_notice";

  // Has the same size and place as InfoRoot below: the view shows one of the two at a time, so
  // both can use the same area.
  engine::GameObject& detail = Child("DetailRoot", popup, {960, 700}, {0, -320});
  view._detailRoot = detail;
  engine::GameObject& status = BuildCardStatusUi(detail);
  status.transform().anchoredPosition = {-230, 80};
  view._statusUi = status.GetComponent<CardStatusUi>();
  CharacterWidgets::AddParameterTitles(status);
  // BuildCardStatusUi must have set the support effect label by now, as it is used here without a
  // test.
  view._statusUi->_supportEffectText->fontSize = 22;
  engine::Label& desc = Text("DescText", detail, {420, 560}, {260, 60}, 26);
  desc.alignment = engine::Label::Alignment::TopLeft;
  view._descText = desc;

  engine::GameObject& info = Child("InfoRoot", popup, {960, 700}, {0, -320});
  view._infoRoot = info;
  engine::GameObject& skills = BuildCardSkillUi(info);
  skills.transform().anchoredPosition = {0, 100};
  view._skillUi = skills.GetComponent<CardSkillUi>();
  engine::GameObject& leader = BuildCardLeaderSkillUi(info);
  leader.transform().anchoredPosition = {0, -260};
  view._leaderSkillUi = leader.GetComponent<CardLeaderSkillUi>();

  BlockMultiTouchButton& change = Button("SwitchButton", popup, {320, 110}, {-220, -740});
  // Made without a text key because the caption changes with the page. The view writes it through
  // the child label, which must be named "Text".
  view._switchButton = change;
  view._switchButtonText = change.gameObject().FindChild("Text")->GetComponent<engine::Label>();
  BlockMultiTouchButton& close = Button("CloseButton", popup, {320, 110}, {220, -740}, "co_close");
  close._seType = ButtonSeType::Cancel;
  view._closeButton = close;
  // These passes are handed the whole popup, so they run after the last widget is added; a widget
  // added below them would not be there to adjust.
  CharacterWidgets::TintLabels(popup);
  CharacterWidgets::KeepSkillRowsLight(popup);
  CharacterWidgets::FitLabelFonts(popup);
}

}  // namespace Vantor
