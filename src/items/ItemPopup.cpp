/*
 * Fills a popup that presents one thing and builds its template. Init hands the buttons, callbacks
 * and blur to PopupBase, then sets the texts and passes the record on to the embedded ItemIconUi.
 */
#include "items/ItemPopup.h"

#include "data/LocalizeUtil.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/GlobalCanvasBuilder.h"
#include "framework/WidgetParts.h"
#include "items/ItemIconUi.h"

namespace Vantor {

void ItemPopup::Init(const ItemIconUiData& iconUiData, PopupType popupType, const std::string& title,
                     const std::string& body, Action onOk, Action onCancel, bool withBlur) {
  PopupBase::Init(popupType, {}, std::move(onOk), std::move(onCancel), std::nullopt, std::nullopt, std::nullopt,
                  withBlur, {});
  WidgetParts::SetText(_titleText, title);
  WidgetParts::SetText(_bodyText, body);
  // Only a card gets its name here; for other kinds the text is emptied, so a name from an earlier
  // Init does not remain.
  WidgetParts::SetText(_nameText, iconUiData.ItemType() == ItemType::CharacterCard
                                      ? LocalizeUtil::GetCardName(iconUiData.Id())
                                      : std::string());
  // The count is not forced invisible, so it shows for each kind that has one.
  if (ItemIconUi* icon = _itemIconUi.Get()) icon->Init(iconUiData, false);
}

engine::GameObject& BuildItemPopup(engine::GameObject& parent) {
  ItemPopup& popup = BuildPopupFrame<ItemPopup>(parent, "ItemPopup");
  engine::GameObject& window = PopupWindow(popup);
  popup._titleText = AddPopupLabel(window, "TitleText", {0, 260}, {800, 80});
  auto& icon = BuildItemIconUi(window);
  icon.transform().anchoredPosition = {0, 110};
  // The builder returns the icon's root object, so the component has to be fetched from it.
  popup._itemIconUi = icon.GetComponent<ItemIconUi>();
  popup._nameText = AddPopupLabel(window, "NameText", {0, 0}, {800, 60});
  popup._bodyText = AddPopupLabel(window, "BodyText", {0, -110}, {800, 160});
  return popup.gameObject();
}

}  // namespace Vantor
