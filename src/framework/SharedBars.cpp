/*
 * Takes the header and navigation bars from GlobalCanvas and reparents them under a scene's
 * anchor; an object has one parent, so the anchor bound last holds the bar.
 */
#include "framework/SharedBars.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/GlobalCanvas.h"

namespace Vantor {
namespace {
// Keeps the bar's own scale and offset under its new anchor.
void MoveOnto(engine::GameObject& bar, engine::GameObject& anchor) {
  // Read before SetParent, which may recompute both values for the new parent.
  engine::Vector3 scale = bar.transform().localScale;
  engine::Vector2 position = bar.transform().anchoredPosition;
  bar.SetParent(&anchor);
  bar.transform().localScale = scale;
  bar.transform().anchoredPosition = position;
}
}  // namespace

void PlayerInfoUiRoot::BindUi() {
  PlayerInfoUi& bar = GlobalCanvas::GetOrInstantiatePlayerInfoUi();
  MoveOnto(bar.gameObject(), gameObject());
  bar.SetPlayerBastionVisibility(_withPlayerBastionLevel);
  bar.Init();
}

void SceneSwitchUiRoot::BindUi() {
  engine::GameObject& bar = GlobalCanvas::GetSceneSwitchUi();
  MoveOnto(bar, gameObject());
}

}  // namespace Vantor
