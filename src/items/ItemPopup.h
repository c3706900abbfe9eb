#pragma once

#include <string>

#include "engine/core/Object.h"
#include "framework/PopupBase.h"
#include "records/ItemIconUiData.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine

namespace Vantor {

class ItemIconUi;

// A popup about one thing: its icon with the count, a title, a body and, for a card, its name.
class ItemPopup : public PopupBase {
 public:
  engine::Ref<engine::Label> _titleText;
  engine::Ref<engine::Label> _bodyText;
  engine::Ref<engine::Label> _nameText;
  engine::Ref<ItemIconUi> _itemIconUi;

  // The default button texts, no OK pre-check and no show-finished callback.
  void Init(const ItemIconUiData& iconUiData, PopupType popupType, const std::string& title, const std::string& body,
            Action onOk, Action onCancel, bool withBlur);
};

// The template that the overlay places.
engine::GameObject& BuildItemPopup(engine::GameObject& parent);

}  // namespace Vantor
