/*
 * Scrolls a dropdown's opened list to its selected option. Awake finds the scroll view on the same
 * object, and Start measures the content and the viewport and applies the computed position.
 */
#include "framework/DropdownPositionAdjuster.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace Vantor {

float DropdownPositionAdjuster::CenteredScrollPosition(float contentHeight, float viewportHeight, int optionCount,
                                                       int selectedIndex) {
  float hidden = contentHeight - viewportHeight;
  if (optionCount <= 0 || hidden <= 0) return 1;
  // With 10 options in a content of 1000 and a viewport of 500, index 4 gives (450 - 250) / 500 =
  // 0.4, so position 0.6. Index 0 gives -0.4 and stays at the top; index 9 gives 1.4, capped to
  // the bottom.
  float a = (contentHeight / static_cast<float>(optionCount) * (static_cast<float>(selectedIndex) + 0.5f) -
             viewportHeight * 0.5f) /
            hidden;
  return a < 0 ? 1 : 1 - std::min(a, 1.0f);
}

void DropdownPositionAdjuster::Awake() { _dropdownRootScrollRect = GetComponent<engine::ScrollRect>(); }

void DropdownPositionAdjuster::Start() {
  engine::Dropdown* dropdown = _dropdown.Get();
  engine::ScrollRect* scroll = _dropdownRootScrollRect.Get();
  if (!dropdown || !scroll || !scroll->content || dropdown->options.empty()) return;
  float contentHeight = scroll->content->rect().height;
  float viewportHeight = scroll->viewRect().rect().height;
  scroll->SetVerticalNormalizedPosition(CenteredScrollPosition(
      contentHeight, viewportHeight, static_cast<int>(dropdown->options.size()), dropdown->value()));
}

}  // namespace Vantor
