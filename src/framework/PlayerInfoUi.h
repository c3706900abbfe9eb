#pragma once

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Label;
class RectTransform;
}  // namespace engine

namespace Vantor {

class BlockMultiTouchButton;
class StaminaInfoUi;

// The header bar: stamina (value, gauge, time to the next point while pressed), gems and the
// bastion level, with buttons to the stamina recovery and the gem shop. Before the player has
// an account or a home answer, the labels keep what they held.
class PlayerInfoUi : public engine::Component {
 public:
  // Seconds between stamina refreshes.
  static constexpr float UpdateInterval = 0.5f;

  // Set by the bar's template.
  engine::Ref<engine::Label> _currentStaminaText;
  engine::Ref<BlockMultiTouchButton> _staminaRecoverButton;
  engine::Ref<BlockMultiTouchButton> _staminaInfoButton;
  engine::Ref<engine::Label> _playerBastionLevelText;
  engine::Ref<engine::GameObject> _playerBastionRoot;
  engine::Ref<BlockMultiTouchButton> _iapShopButton;
  engine::Ref<engine::Label> _gemCountText;
  engine::Ref<engine::GameObject> _frameLong;
  engine::Ref<engine::GameObject> _frameShort;
  engine::Ref<StaminaInfoUi> _staminaInfoUi;
  engine::Ref<engine::RectTransform> _staminaGaugeMask;
  engine::Ref<engine::RectTransform> _staminaGaugeImage;

  void Awake() override;
  // The stamina refresh: at once, then every UpdateInterval while the bar is active.
  void Start() override;

  // Refreshes the bastion level, the gem count and the stamina.
  void Init();
  // A registered player's total gems; before registration the label keeps what it held.
  void UpdateGemCount();
  void UpdatePlayerBastionLevel();
  // The value, the gauge and the details panel's time to the next point.
  void UpdateStaminaInfo();
  // The bastion-level part and the long frame show exactly when visible, the short frame when not.
  void SetPlayerBastionVisibility(bool isVisible);
  bool IsPlayerBastionVisible() const;
  void SetStaminaInfoVisibility(bool isVisible);
  void AddStaminaRecoverScene();
  void AddIapShopScene();

 private:
  engine::Task<> RefreshStamina();
};

}  // namespace Vantor
