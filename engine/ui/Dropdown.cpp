/*
 * Shows the chosen option in a caption and builds the list of options anew each time it opens.
 * Show makes two objects, a blocker under the root canvas and the list under the dropdown; a click
 * on an item goes through Select, a click on the blocker straight to Hide. list_ doubles as the
 * open flag, so both paths end in Hide, which clears it.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine {
namespace {
// The opened list draws and takes input above the screen, its blocker just below it.
constexpr int kListSortingOrder = 30000;
}  // namespace

void DropdownItem::OnPointerClick(PointerEventData&) {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  if (Dropdown* d = dropdown_.Get()) d->Select(index_);
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
  for (const auto& t : texts) options.push_back({t, nullptr});
  RefreshShownValue();
}

void Dropdown::ClearOptions() {
  options.clear();
  value_ = 0;
  RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
  // Clamped because options is public and may have shrunk since value_ was set.
  const OptionData* shown = options.empty() ? nullptr : &options[std::clamp(value_, 0, static_cast<int>(options.size()) - 1)];
  if (Label* caption = captionText.Get()) caption->SetText(shown ? shown->text : "");
  if (Image* image = captionImage.Get()) {
    image->sprite = shown ? shown->image : nullptr;
    image->SetEnabled(image->sprite != nullptr);
  }
}

void Dropdown::Set(int value, bool notify) {
  if (options.empty()) return;
  int v = std::clamp(value, 0, static_cast<int>(options.size()) - 1);
  // Compared after clamping: with 3 options and 2 selected, setting 9 gives 2 again and raises
  // nothing.
  bool changed = v != value_;
  value_ = v;
  RefreshShownValue();
  if (changed && notify) onValueChanged.Invoke(v);
}

void Dropdown::Select(int index) {
  // Listeners of onValueChanged run while the list is still open.
  SetValue(index);
  Hide();
}

void Dropdown::OnPointerClick(PointerEventData&) {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  Show();
}

void Dropdown::Show() {
  if (IsExpanded() || !listTemplate || !itemTemplate || !IsActiveAndEnabled()) return;
  Canvas* canvas = gameObject().GetComponentInParent<Canvas>();
  if (!canvas) return;
  Canvas& root = *canvas->rootCanvas();

  // Placed under the root canvas and stretched, so it covers that canvas and not just the
  // dropdown's own area.
  GameObject& blocker = GameObject::Create("Blocker", &root.gameObject());
  blocker.transform().Stretch();
  Canvas& blockerCanvas = blocker.AddComponent<Canvas>();
  blockerCanvas.overrideSorting = true;
  blockerCanvas.sortingOrder = kListSortingOrder - 1;
  blocker.AddComponent<Image>().color = Color::Clear();
  // The listener holds a Ref, so a click after the dropdown has died does nothing.
  Ref<Dropdown> self(this);
  blocker.AddComponent<Button>().onClick.AddListener([self] {
    if (self) self->Hide();
  });
  blocker_ = blocker;

  GameObject& list = Instantiate(listTemplate, gameObject());
  list_ = list;
  // A template that brings its own canvas keeps its own sorting settings.
  if (!list.GetComponent<Canvas>()) {
    Canvas& listCanvas = list.AddComponent<Canvas>();
    listCanvas.overrideSorting = true;
    listCanvas.sortingOrder = kListSortingOrder;
  }
  ScrollRect* scroll = list.GetComponentInChildren<ScrollRect>(true);
  // Without a scroll view, the items go straight under the list's root.
  RectTransform* content = scroll && scroll->content ? scroll->content.Get() : &list.transform();
  float y = 0;
  for (size_t i = 0; i < options.size(); ++i) {
    GameObject& made = Instantiate(itemTemplate, content->gameObject());
    RectTransform& rt = made.transform();
    // Anchored across the parent's top edge with the pivot at the top, so -y is the distance down
    // from that edge. Items 40 high land at 0, -40 and -80.
    rt.anchorMin = {0, 1};
    rt.anchorMax = {1, 1};
    rt.pivot = {0.5f, 1};
    rt.anchoredPosition = {0, -y};
    y += rt.rect().height;
    if (DropdownItem* item = made.GetComponent<DropdownItem>()) {
      item->dropdown_ = self;
      item->index_ = static_cast<int>(i);
      if (Label* text = item->text.Get()) text->SetText(options[i].text);
      if (Image* image = item->image.Get()) image->sprite = options[i].image;
    }
  }
  content->anchorMin = {0, 1};
  content->anchorMax = {1, 1};
  content->pivot = {0.5f, 1};
  content->anchoredPosition = {0, 0};
  // y now holds the sum of the item heights, 120 for three items of 40, which becomes the
  // content's height.
  content->sizeDelta.y = y;
}

void Dropdown::Hide() {
  if (GameObject* list = list_.Get()) Destroy(*list);
  if (GameObject* blocker = blocker_.Get()) Destroy(*blocker);
  // Reset at once, so IsExpanded turns false here and Show can open a new list. With nothing open,
  // Hide does nothing.
  list_.Reset();
  blocker_.Reset();
}

void Dropdown::OnDisable() {
  Selectable::OnDisable();
  // The blocker sits outside the dropdown's subtree, so it has to be removed here.
  Hide();
}

}  // namespace engine
