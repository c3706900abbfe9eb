#pragma once

#include <functional>

#include "engine/ui/Slider.h"

namespace Vantor {

// A slider that also reports the release of the pointer (the settings commit a volume then).
class CustomSlider : public engine::Slider {
 public:
  std::function<void(engine::PointerEventData&)> OnPointerUpCallback;

  void OnPointerUp(engine::PointerEventData& data) override {
    engine::Slider::OnPointerUp(data);
    if (OnPointerUpCallback) OnPointerUpCallback(data);
  }
};

}  // namespace Vantor
