#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/PopupBase.h"
#include "framework/ToggleableObject.h"
#include "framework/WidgetParts.h"

// The choices of the sort popups: each sort type has a toggle that is on while it is chosen and
// a button that chooses it, both fields of the popup.
namespace Vantor::SortTypeChoices {

template <class Popup, class SortType>
struct Choice {
  SortType sortType;
  engine::Ref<ToggleableObject> Popup::*toggle;
  engine::Ref<BlockMultiTouchButton> Popup::*button;
};

// Exactly the toggle of the sort type on.
template <class Popup, class SortType>
void TurnOn(const Popup& popup, std::span<const Choice<Popup, SortType>> choices, SortType sortType) {
  for (const auto& choice : choices) {
    if (ToggleableObject* toggle = (popup.*choice.toggle).Get()) toggle->SetIsOn(choice.sortType == sortType);
  }
}

// Each button chooses its sort type through select.
template <class Popup, class SortType>
void BindButtons(const Popup& popup, std::span<const Choice<Popup, SortType>> choices,
                 std::function<void(SortType)> select) {
  for (const auto& choice : choices) {
    if (BlockMultiTouchButton* button = (popup.*choice.button).Get()) {
      button->SetOnPointerClickCallback(
          [select, sortType = choice.sortType](engine::PointerEventData&) { select(sortType); });
    }
  }
}

// Remembers the choice and turns on exactly its toggle.
template <class Popup, class SortType>
void Choose(Popup& popup, std::span<const Choice<Popup, SortType>> choices, SortType sortType) {
  popup._selectedSortType = sortType;
  TurnOn(popup, choices, sortType);
}

// An OK-and-cancel popup whose OK reports the choice to onDecide (Cancel reports nothing), with
// beforeType chosen and each button choosing through the popup's own choose.
template <class Popup, class SortType>
void Init(Popup& popup, std::span<const Choice<Popup, SortType>> choices, SortType beforeType,
          std::function<void(SortType)> onDecide, void (Popup::*choose)(SortType)) {
  engine::Ref<Popup> self(popup);
  popup.PopupBase::Init(
      PopupType::OkAndCancel, {},
      [self, onDecide = std::move(onDecide)] {
        if (self && onDecide) onDecide(self->_selectedSortType);
      },
      {}, std::nullopt, std::nullopt, std::nullopt, false, {});
  (popup.*choose)(beforeType);
  BindButtons<Popup, SortType>(popup, choices, [self, choose](SortType sortType) {
    if (Popup* p = self.Get()) (p->*choose)(sortType);
  });
}

// The template's choices, two to a row from the top of the window: a button with its label and
// a check mark.
template <class Popup, class SortType>
void Build(Popup& popup, engine::GameObject& window, std::span<const Choice<Popup, SortType>> choices,
           std::string (*label)(SortType)) {
  const engine::SpritePtr checkOn = WidgetParts::BuiltinSprite("common_check_on", {48, 48});
  const engine::SpritePtr checkOff = WidgetParts::BuiltinSprite("common_check_off", {48, 48});
  int index = 0;
  for (const auto& choice : choices) {
    const float x = index % 2 == 0 ? -200.0f : 200.0f;
    const float y = 220.0f - 110.0f * static_cast<float>(index / 2);
    ++index;
    auto& object = WidgetParts::Child("Choice" + std::to_string(index), window, {360, 96}, {x, y});
    auto& image = object.AddComponent<engine::Image>();
    auto& button = object.AddComponent<BlockMultiTouchButton>();
    button.targetGraphic = image;
    WidgetParts::ChildLabel("Text", object, {260, 80}, {30, 0}).SetText(label(choice.sortType));
    popup.*choice.toggle = WidgetParts::AddToggle(object, checkOn, checkOff, {48, 48}, {-140, 0});
    popup.*choice.button = button;
  }
}

}  // namespace Vantor::SortTypeChoices
