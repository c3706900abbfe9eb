/*
 * Builds the draw result screen in code and hands its parts to the components that animate them.
 * Siblings are added in drawing order, so the order of the blocks in BuildGachaResultScene decides
 * what covers what and which button gets a tap. The cards come first, then the full-screen next
 * button, the full image, the opening and the skip button on top. The model, view and presenter
 * are added last, and the view receives references to the finished parts.
 */
#include <string>

#include "cards/CardRarityAndRankUi.h"
#include "data/LocalizeUtil.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Template.h"
#include "framework/ScreenCanvas.h"
#include "framework/WidgetParts.h"
#include "gacha/GachaConfirmPopups.h"
#include "gacha/GachaResultModel.h"
#include "gacha/GachaResultView.h"
#include "gacha/GachaSkeletons.h"
#include "gacha/GachaWidgets.h"
#include "items/ItemIconUi.h"
#include "text/LocalizedString.h"

namespace Vantor {
namespace {

using GachaWidgets::Button;
using GachaWidgets::Panel;
using GachaWidgets::Text;
using WidgetParts::Child;
using WidgetParts::ChildImage;

constexpr engine::Vector2 kIconSize{180, 180};

// Stacks the card's back and front in the same place; the clip added at the end fades one into the
// other. It serves as the builder for the template that the card animation copies for each drawn
// card.
engine::GameObject& BuildCardIcon(engine::GameObject& parent) {
  engine::GameObject& object = Child("GachaResultCardIconUi", parent, {190, 250});
  auto& icon = object.AddComponent<GachaResultCardIconUi>();
  engine::Image& back = ChildImage("ReversedFrameImage", object, kIconSize, {0, 20});
  back.color = engine::Color(0.55f, 0.45f, 0.85f, 1);
  back.raycastTarget = false;
  icon._reversedFrameImage = back;
  // The sprites are pushed in order of rarity, so rarity 1 sits at index 0 and rarity 4 at index
  // 3.
  for (int rarity = 1; rarity <= 4; ++rarity)
    icon._backSpriteList.push_back(
        WidgetParts::BuiltinSprite("gacha_card_back_" + std::to_string(rarity), kIconSize));
  engine::GameObject& front = Child("Front", object, {190, 250});
  icon._frontCanvasGroup = front.AddComponent<engine::CanvasGroup>();
  engine::GameObject& itemIcon = BuildItemIconUi(front);
  itemIcon.transform().anchoredPosition = {0, 20};
  icon._itemIconUi = itemIcon.GetComponent<ItemIconUi>();
  engine::GameObject& rarity = BuildCardRarityIconUi(front);
  rarity.transform().anchoredPosition = {0, -100};
  icon._rarityIconUi = rarity.GetComponent<CardRarityIconUi>();
  engine::GameObject& mark = Panel("NewMark", front, {110, 50}, {-45, 100}, engine::Color(0.90f, 0.20f, 0.25f, 1));
  // The mark lies over the item icon, so it must not catch the taps and long presses meant for the
  // icon's button.
  mark.GetComponent<engine::Image>()->raycastTarget = false;
  engine::Label& markText = Text("Text", mark, "NEW", {106, 48}, {}, 26);
  markText.color = engine::Color::White();
  icon._newMark = mark;
  // The clip's sampler outlives this function, so it holds references that it can test before each
  // use instead of raw ones.
  engine::Ref<engine::CanvasGroup> group = icon._frontCanvasGroup;
  engine::Ref<engine::Image> backImage = icon._reversedFrameImage;
  icon._animator = GachaSkeletons::AddClipAnimator(
      object, GachaResultCardIconUi::AnimationName, GachaSkeletons::CardIconClipLength,
      [group, backImage](engine::GameObject&, float time) {
        // The share of the clip already played: at the start the front has alpha 0 and the back 1,
        // halfway both have 0.5, and at the end the front is fully shown and the back gone.
        const float turned = time / GachaSkeletons::CardIconClipLength;
        if (group) group->alpha = turned;
        if (backImage) backImage->color.a = 1 - turned;
      },
      true);
  return object;
}

// Builds the dimmed overlay for a new card. None of its images takes raycasts, so a tap on it
// reaches the next button underneath and ends the image early.
GachaResultFullImageUi& BuildFullImage(engine::GameObject& canvas) {
  engine::Image& shade = ChildImage("GachaResultFullImageUi", canvas);
  shade.transform().Stretch();
  shade.color = engine::Color(0, 0, 0, 0.75f);
  shade.raycastTarget = false;
  engine::GameObject& object = shade.gameObject();
  auto& full = object.AddComponent<GachaResultFullImageUi>();
  engine::Image& image = ChildImage("FullImage", object, {800, 1100}, {0, 120});
  image.raycastTarget = false;
  full._fullImage = image;
  engine::GameObject& plate = Panel("NamePlate", object, {800, 110}, {0, -520}, GachaWidgets::kPanelColor);
  plate.GetComponent<engine::Image>()->raycastTarget = false;
  full._nameText = Text("NameText", plate, "", {560, 100}, {80, 0}, 44);
  // The list order matters: the view shows the entry whose index plus one equals the card's
  // rarity.
  for (int rarity = 1; rarity <= 4; ++rarity) {
    engine::Label& text = Text("RarityText" + std::to_string(rarity), plate, LocalizeUtil::GetRarityText(rarity),
                               {200, 100}, {-290, 0}, 44);
    full._rarityTextList.emplace_back(&text.gameObject());
  }
  // The sampler is empty, so this clip moves nothing and acts as a timer: its finish event is what
  // closes the image when nobody taps.
  full._animator = GachaSkeletons::AddClipAnimator(object, GachaResultFullImageUi::AnimationName,
                                                   GachaSkeletons::FullImageClipLength, {}, true);
  return full;
}

}  // namespace

void BuildGachaResultScene(engine::Scene& scene) {
  engine::GameObject& canvas = engine::GameObject::CreateIn(scene, "Canvas");
  AddScreenCanvas(canvas);
  engine::Image& background = ChildImage("Background", canvas);
  background.transform().Stretch();
  background.color = GachaWidgets::kBackgroundColor;

  engine::GameObject& cardsObject = Child("GachaResultCardAnimationUi", canvas);
  cardsObject.transform().Stretch();
  auto& cards = cardsObject.AddComponent<GachaResultCardAnimationUi>();
  engine::GameObject& iconRoot = Child("CardIconRoot", cardsObject, {1080, 600}, {0, 150});
  cards._cardIconRoot = iconRoot;
  // The template is made with cardsObject rather than iconRoot, because the card animation's Init
  // destroys every child of iconRoot.
  cards._cardIconTemplate =
      engine::MakeTemplate(BuildCardIcon, cardsObject).GetComponent<GachaResultCardIconUi>();

  engine::GameObject& notice = Panel("NoticeText", canvas, {900, 80}, {0, -300}, GachaWidgets::kPanelColor);
  notice.GetComponent<engine::Image>()->raycastTarget = false;
  Text("Text", notice, LocalizedString::Get("gr_notice"), {880, 70}, {}, 34);

  engine::GameObject& buttons = Child("ButtonListRoot", canvas, {1080, 160}, {0, -600});
  BlockMultiTouchButton& close = Button("CloseButton", buttons, LocalizedString::Get("gr_close"), {400, 130}, {-230, 0}, 40);
  BlockMultiTouchButton& retry = Button("RetryButton", buttons, LocalizedString::Get("gr_retry"), {400, 130}, {230, 0}, 40);

  // The next button takes a tap anywhere until the cards are done; the full image shows over it.
  engine::Image& nextImage = ChildImage("NextButton", canvas);
  nextImage.transform().Stretch();
  // The clear colour keeps the image out of sight while it still gives the button an area as large
  // as the screen.
  nextImage.color = engine::Color::Clear();
  auto& next = nextImage.gameObject().AddComponent<BlockMultiTouchButton>();
  next.targetGraphic = nextImage;
  next._seType = ButtonSeType::None;

  GachaResultFullImageUi& full = BuildFullImage(canvas);
  cards._fullImageUi = full;

  engine::GameObject& beginObject = Child("GachaResultBeginAnimationUi", canvas);
  beginObject.transform().Stretch();
  auto& begin = beginObject.AddComponent<GachaResultBeginAnimationUi>();
  // Both skeletons use the same data, but each graphic plays it on its own, so the second can
  // start when the first completes.
  begin._beforeSkeleton =
      GachaSkeletons::AddSkeleton(Child("BeforeSkeleton", beginObject, {700, 700}), GachaSkeletons::OpeningSkeleton());
  begin._afterSkeleton =
      GachaSkeletons::AddSkeleton(Child("AfterSkeleton", beginObject, {700, 700}), GachaSkeletons::OpeningSkeleton());

  // Created after the full-screen next button, which would otherwise lie on top and take the taps
  // meant for skipping.
  BlockMultiTouchButton& skip = Button("SkipButton", canvas, LocalizedString::Get("gr_skip"), {220, 90}, {});
  GachaWidgets::Anchor(skip.gameObject(), {1, 1}, {1, 1});
  // Measured from the top right corner that both anchor and pivot are set to: 30 units to the left
  // and 40 down.
  skip.transform().anchoredPosition = {-30, -40};

  engine::GameObject& root = engine::GameObject::CreateIn(scene, "GachaResult");
  auto& model = root.AddComponent<GachaResultModel>();
  auto& view = root.AddComponent<GachaResultView>();
  root.AddComponent<GachaResultPresenter>();
  model._totalGemConfirmPopupTemplate = BuildGachaUseTotalGemConfirmPopup;
  view.CloseButton = close;
  view.SkipButton = skip;
  view.RetryButton = retry;
  view._nextButton = next;
  view._buttonListRoot = buttons;
  view._noticeText = notice;
  // The finish of the opening is what starts the first card, so without this reference the cards
  // would stay face down until the player skips.
  view._beginAnimationUi = begin;
  view._cardAnimationUi = cards;
}

}  // namespace Vantor
