#include "framework/SharedBars.h"

#include <string>

#include "data/UserData.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/GlobalCanvas.h"

namespace Vantor {
namespace {
// Keeps the bar's own scale and offset under its new anchor.
void MoveOnto(engine::GameObject& bar, engine::GameObject& anchor) {
  engine::Vector3 scale = bar.transform().localScale;
  engine::Vector2 position = bar.transform().anchoredPosition;
  bar.SetParent(&anchor);
  bar.transform().localScale = scale;
  bar.transform().anchoredPosition = position;
}
}  // namespace

void PlayerInfoUi::Init() {}

void PlayerInfoUi::UpdateGemCount() {
  const UserData& user = UserData::Instance();
  if (user.IsValidUser() && _gemCountText) _gemCountText->SetText(std::to_string(user.ResourceData.TotalGem()));
}

void PlayerInfoUi::SetPlayerBastionVisibility(bool isVisible) {
  if (_playerBastionRoot) _playerBastionRoot->SetActive(isVisible);
  if (_frameLong) _frameLong->SetActive(isVisible);
  if (_frameShort) _frameShort->SetActive(!isVisible);
}

bool PlayerInfoUi::IsPlayerBastionVisible() const { return _playerBastionRoot && _playerBastionRoot->activeSelf(); }

void SceneSwitchUi::SetCurrentScene(const std::string& sceneName) { currentScene_ = sceneName; }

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
