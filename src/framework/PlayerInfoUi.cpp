/*
 * Keeps the header bar's labels and gauge in step with UserData and wires its buttons. Awake binds
 * the buttons and Start begins a loop that refreshes the stamina alone; the gem count and the
 * bastion level change when Init or their own update methods are called. A widget that is not set
 * is skipped.
 */
#include "framework/PlayerInfoUi.h"

#include <algorithm>
#include <string>

#include "engine/async/Scheduler.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/Model.h"
#include "framework/SceneLoader.h"
#include "framework/SceneName.h"
#include "framework/StaminaInfoUi.h"
#include "network/ServerTime.h"
#include "player/UserData.h"
#include "util/Format.h"

namespace Vantor {

namespace {
// Where the stamina stands between its zero and its full recovery, 0 to 1. The times are taken
// as single-precision floats, as the gauge always was: at present-day times it moves in steps.
float GaugeFraction(const UserStaminaData& stamina) {
  // Near 1.7 billion seconds a float can hold only multiples of 128, which is the size of the
  // gauge's steps.
  const float now = static_cast<float>(ServerTime::Instance().ServerUnixTime());
  const float full = static_cast<float>(stamina.FullRecoveredTime());
  const float origin = static_cast<float>(stamina.OriginTime());
  // Prevents a division by zero. Times that differ by a few seconds can also become equal through
  // the rounding, and the gauge then reads empty.
  if (full == origin) return 0;
  // With origin 1024, full 3072 and now 1536 this gives 512 / 2048 = 0.25; a time past the full
  // recovery is held at 1.
  return std::clamp((now - origin) / (full - origin), 0.0f, 1.0f);
}
}  // namespace

void PlayerInfoUi::Awake() {
  // The callbacks test this reference before they use it, so a press that arrives after the bar is
  // gone does nothing.
  engine::Ref<PlayerInfoUi> self(this);
  if (_staminaRecoverButton)
    _staminaRecoverButton->SetOnPointerClickCallback([self](engine::PointerEventData&) {
      if (self) self->AddStaminaRecoverScene();
    });
  if (_staminaInfoButton) {
    _staminaInfoButton->OnPointerDownCallback = [self](engine::PointerEventData&) {
      if (self) self->SetStaminaInfoVisibility(true);
    };
    _staminaInfoButton->OnPointerUpCallback = [self](engine::PointerEventData&) {
      if (self) self->SetStaminaInfoVisibility(false);
    };
  }
  if (_iapShopButton)
    _iapShopButton->SetOnPointerClickCallback([self](engine::PointerEventData&) {
      if (self) self->AddIapShopScene();
    });
  // The details start hidden; from here on the press and release callbacks above show and hide
  // them.
  SetStaminaInfoVisibility(false);
}

void PlayerInfoUi::Start() { engine::StartRoutine(*this, RefreshStamina()); }

engine::Task<> PlayerInfoUi::RefreshStamina() {
  // The loop has no exit of its own; it depends on the routine started on this component being
  // ended with it.
  while (true) {
    UpdateStaminaInfo();
    co_await engine::Delay(UpdateInterval);
  }
}

void PlayerInfoUi::Init() {
  UpdatePlayerBastionLevel();
  UpdateGemCount();
  UpdateStaminaInfo();
}

void PlayerInfoUi::UpdateGemCount() {
  const UserData& user = UserData::Instance();
  if (user.IsValidUser() && _gemCountText) _gemCountText->SetText(std::to_string(user.ResourceData.TotalGem()));
}

void PlayerInfoUi::UpdatePlayerBastionLevel() {
  const std::optional<int32_t> level = UserData::Instance().BastionLevel();
  if (level && _playerBastionLevelText) _playerBastionLevelText->SetText(std::to_string(*level));
}

void PlayerInfoUi::UpdateStaminaInfo() {
  const UserData& user = UserData::Instance();
  // Checked before anything is written, so the value, the gauge and the details panel are
  // refreshed together or not at all.
  if (!user.BastionLevel() || !user.IsValidUser()) return;
  const UserStaminaData& stamina = user.StaminaData;
  if (_currentStaminaText)
    _currentStaminaText->SetText(
        Format::Composite("{0}/{1}", stamina.CurrentStamina(), stamina.RecoverableStaminaMax()));
  // The mask is cut to a share of the image's full width: an image 200 wide at a fraction of 0.25
  // gives a mask 50 wide.
  if (_staminaGaugeMask && _staminaGaugeImage)
    _staminaGaugeMask->SetSizeWithCurrentAnchors(0, _staminaGaugeImage->size().x * GaugeFraction(stamina));
  if (_staminaInfoUi) _staminaInfoUi->UpdateInfo();
}

void PlayerInfoUi::SetPlayerBastionVisibility(bool isVisible) {
  if (_playerBastionRoot) _playerBastionRoot->SetActive(isVisible);
  if (_frameLong) _frameLong->SetActive(isVisible);
  if (_frameShort) _frameShort->SetActive(!isVisible);
}

bool PlayerInfoUi::IsPlayerBastionVisible() const { return _playerBastionRoot && _playerBastionRoot->activeSelf(); }

void PlayerInfoUi::SetStaminaInfoVisibility(bool isVisible) {
  if (_staminaInfoUi) _staminaInfoUi->gameObject().SetActive(isVisible);
}

void PlayerInfoUi::AddStaminaRecoverScene() {
  // Loaded additively, so the current scene stays underneath; the empty callback means the opened
  // model is filled by nobody.
  SceneLoader::Instance().TransitionScene(SceneName::StaminaRecover, {}, engine::LoadSceneMode::Additive);
}

void PlayerInfoUi::AddIapShopScene() {
  // The shop is opened through the top scene's model; when there is no scene or no model, the
  // press has no effect.
  if (Model* model = SceneLoader::CurrentSceneModel()) model->TransitionToIapShop();
}

}  // namespace Vantor
