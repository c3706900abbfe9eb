#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/ui/Event.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Sprite.h"

namespace engine {

class Dropdown;
class Image;
class Label;

// One entry of an opened dropdown list; the root of the item template.
class DropdownItem : public Selectable, public IPointerClickHandler {
 public:
  Ref<Label> text;
  Ref<Image> image;

  int index() const { return index_; }
  void OnPointerClick(PointerEventData& data) override;

 private:
  friend class Dropdown;
  Ref<Dropdown> dropdown_;
  int index_ = -1;
};

// A button that shows the selected option and, when clicked, opens the list of all options
// above everything else, with a blocker behind it that closes it.
class Dropdown : public Selectable, public IPointerClickHandler {
 public:
  struct OptionData {
    std::string text;
    SpritePtr image;
  };

  Ref<Label> captionText;
  Ref<Image> captionImage;
  // Builds the opened list under the dropdown: a scroll view (ScrollRect) whose content
  // receives the items.
  Prefab listTemplate;
  // Builds one item: an object with a DropdownItem.
  Prefab itemTemplate;
  std::vector<OptionData> options;
  // Raised with the new index whenever the selection changes, except by SetValueWithoutNotify.
  Event<int> onValueChanged;

  // The selected index; -1 without options.
  int value() const { return options.empty() ? -1 : value_; }
  void SetValue(int value) { Set(value, true); }
  void SetValueWithoutNotify(int value) { Set(value, false); }
  void AddOptions(const std::vector<std::string>& texts);
  void ClearOptions();
  // Writes the selected option into the caption.
  void RefreshShownValue();

  void Show();
  void Hide();
  bool IsExpanded() const { return static_cast<bool>(list_); }
  // The opened list, or null.
  GameObject* list() const { return list_.Get(); }

  void OnPointerClick(PointerEventData& data) override;

 protected:
  void OnDisable() override;

 private:
  friend class DropdownItem;
  void Set(int value, bool notify);
  void Select(int index);

  int value_ = 0;
  Ref<GameObject> list_;
  Ref<GameObject> blocker_;
};

}  // namespace engine
