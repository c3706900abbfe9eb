/*
 * Builds the object tree of the favourite picker: a dark cover, and a popup with title, listing
 * controls, card grid and close button. Model, view and presenter share one root object, while the
 * widgets hang under a separate canvas and reach the view through its references. The grid is
 * given a function that builds one cell under a given parent.
 */
#include "cards/CardIconUi.h"
#include "cards/CardSpriteHolders.h"
#include "characters/CardListingControls.h"
#include "characters/EditFavoriteCardModel.h"
#include "characters/EditFavoriteCardView.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/SceneName.h"
#include "framework/ScreenCanvas.h"
#include "framework/WidgetParts.h"
#include "text/LocalizedText.h"

namespace Vantor {
namespace {

using WidgetParts::Child;

// Five columns of 200 make a grid 1000 wide, which fits the popup's 1040.
constexpr engine::Vector2 kCellSize{200, 260};

engine::GameObject& BuildSubCell(engine::GameObject& parent, const CardSpriteHolders& holders) {
  engine::GameObject& root = Child("EditFavoriteCardSubCell", parent, kCellSize);
  auto& cell = root.AddComponent<EditFavoriteCardSubCell>();
  engine::GameObject& icon = BuildMiddleCardIconUi(root, holders);
  // Icon and mark both take this horizontal offset; moving one alone would pull them apart.
  const engine::Vector2 offset = CharacterWidgets::GridCellOffset(kCellSize, EditFavoriteCardView::ColumnCount);
  icon.transform().anchoredPosition = offset;
  // The list pictures are wider than the middle icon's frame.
  icon.transform().localScale = {0.8f, 0.8f, 1};
  cell._cardIconUi = icon.GetComponent<MiddleCardIconUi>();
  // The button sits on the icon, not on the cell root, so the icon's image is its target graphic.
  auto& button = icon.AddComponent<BlockMultiTouchButton>();
  button.targetGraphic = icon.GetComponent<engine::Image>();
  cell.Button = button;
  engine::Image& mark = WidgetParts::ChildImage("SelectingMark", root, {180, 48}, {offset.x, -100});
  mark.color = engine::Color::FromBytes(255, 106, 0);
  // The mark lies over the card, so it must not catch the pointer, or presses on it would miss the
  // button.
  mark.raycastTarget = false;
  engine::Label& text = CharacterWidgets::Text("Text", mark.gameObject(), {170, 44}, {}, 24);
  text.color = engine::Color::White();
  text.gameObject().AddComponent<LocalizedText>()._textKey = "ef_selecting";
  // The cell keeps the whole object, so hiding the mark hides its text too.
  cell._selectingMark = mark.gameObject();
  return root;
}

}  // namespace

void BuildEditFavoriteCardScene(engine::Scene& scene) {
  engine::GameObject& canvas = engine::GameObject::CreateIn(scene, "Canvas");
  AddScreenCanvas(canvas);
  engine::GameObject& root = engine::GameObject::CreateIn(scene, SceneName::EditFavoriteCard);
  root.AddComponent<EditFavoriteCardModel>();
  auto& view = root.AddComponent<EditFavoriteCardView>();
  root.AddComponent<EditFavoriteCardPresenter>();
  const CardSpriteHolders holders = BuildCardSpriteHolders(root);

  engine::GameObject& cover = Child("Cover", canvas);
  cover.transform().Stretch();
  cover.AddComponent<engine::Image>().color = engine::Color(0, 0, 0, 0.5f);

  engine::GameObject& popup = CharacterWidgets::Panel("PopupRoot", canvas, {1040, 1600}).gameObject();
  // The view's Init skips any reference that is still empty, so the popup, controls, list and
  // close button must be assigned before it runs.
  view._popupRoot = popup.AddComponent<engine::CanvasGroup>();
  CharacterWidgets::Text("TitleText", popup, {900, 80}, {0, 730}, 44)
      .gameObject()
      .AddComponent<LocalizedText>()
      ._textKey = "ef_title";
  view._listingControls = CharacterWidgets::BuildCardListingControls(popup, {0, 560});
  // The cell builder captures the holders by value, since a reference to this local would dangle
  // once the function returns.
  view._scrollList = CharacterWidgets::BuildCardGrid(popup, 340, 200, kCellSize.x * EditFavoriteCardView::ColumnCount,
                                                     [holders](engine::GameObject& parent) -> engine::GameObject& {
                                                       return BuildSubCell(parent, holders);
                                                     });
  BlockMultiTouchButton& close = CharacterWidgets::Button("CloseButton", popup, {320, 110}, {0, -710}, "co_close");
  close._seType = ButtonSeType::Cancel;
  view._closeButton = close;
}

}  // namespace Vantor
