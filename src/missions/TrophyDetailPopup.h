#pragma once

#include <cstdint>

#include "engine/core/Object.h"
#include "framework/PopupBase.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine

namespace Vantor {

class TrophyUi;

// A close-only popup with a trophy's badge and what earns it.
class TrophyDetailPopup : public PopupBase {
 public:
  // Set by its template.
  engine::Ref<TrophyUi> _trophyUi;
  engine::Ref<engine::Label> _requirementsText;

  void Init(int32_t trophyId);
};

// The popup's template, kept by the global canvas.
engine::GameObject& BuildTrophyDetailPopup(engine::GameObject& parent);

}  // namespace Vantor
