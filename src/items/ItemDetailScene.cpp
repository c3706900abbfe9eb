/*
 * Builds the item detail popup in code: a dark cover over the screen behind, the popup with its
 * icon, texts and close button, and one object with model, view and presenter. The view's
 * references are filled along the way and must be complete before its Init runs.
 */
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/GlobalCanvasBuilder.h"
#include "framework/SceneName.h"
#include "framework/ScreenCanvas.h"
#include "framework/WidgetParts.h"
#include "items/ItemDetailModel.h"
#include "items/ItemDetailPresenter.h"
#include "items/ItemDetailView.h"
#include "items/ItemIconUi.h"
#include "text/LocalizedText.h"

namespace Vantor {

void BuildItemDetailScene(engine::Scene& scene) {
  engine::GameObject& canvas = engine::GameObject::CreateIn(scene, "Canvas");
  AddScreenCanvas(canvas);
  engine::GameObject& root = engine::GameObject::CreateIn(scene, SceneName::ItemDetail);
  root.AddComponent<ItemDetailModel>();
  ItemDetailView& view = root.AddComponent<ItemDetailView>();
  root.AddComponent<ItemDetailPresenter>();

  // The screen behind the popup takes every press while the detail is open.
  engine::GameObject& cover = WidgetParts::Child("Cover", canvas);
  cover.transform().Stretch();
  cover.AddComponent<engine::Image>().color = engine::Color(0, 0, 0, 0.5f);

  // Positions inside are offsets from the popup's centre, so its height of 1100 spans 550 to -550;
  // the parts run down from the icon at 380 to the close button at -470.
  engine::GameObject& popup = WidgetParts::Child("PopupRoot", canvas, {900, 1100});
  popup.AddComponent<engine::Image>();
  // The group is on the popup alone, so the show and hide animations leave the cover as it is.
  view._popupRoot = popup.AddComponent<engine::CanvasGroup>();
  engine::GameObject& icon = BuildItemIconUi(popup);
  icon.transform().anchoredPosition = {0, 380};
  view._iconUi = icon.GetComponent<ItemIconUi>();
  view._nameText = WidgetParts::ChildLabel("NameText", popup, {800, 70}, {0, 240}, 36);
  // The rarity has a root of its own, so the view can hide it for items without one.
  engine::GameObject& rarity = WidgetParts::Child("RarityRoot", popup, {300, 50}, {0, 180});
  view._rarityRoot = rarity;
  view._rarityText = WidgetParts::ChildLabel("RarityText", rarity, {300, 50});
  view._descText = WidgetParts::ChildLabel("DescText", popup, {800, 360}, {0, -20});
  view._flavorText = WidgetParts::ChildLabel("FlavorText", popup, {800, 160}, {0, -300}, 24);
  BlockMultiTouchButton& close = AddPopupButton(popup, "CloseButton", {0, -470});
  close._seType = ButtonSeType::Cancel;
  // Relies on AddPopupButton making a child named Text; the result is used without a test.
  close.gameObject().FindChild("Text")->AddComponent<LocalizedText>()._textKey = "es_close";
  view._closeButton = close;
}

}  // namespace Vantor
