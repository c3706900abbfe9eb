#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {
class CanvasGroup;
class Image;
class RectTransform;
}  // namespace engine

namespace Vantor {

// The stage commands of a scenario message, by their letter in the master data.
enum class ScenarioCommandType {
  Wait,               // "w"
  ChangeBackground,   // "b"
  ChangeColor,        // "c"
  ShakeBackground,    // "s"
  PlaySe,             // "e"
  PlayVoice,          // "v"
  ChangeBgm,          // "m"
  HideMessageWindow,  // "h"
  JumpChara,          // "j"
};

// A whole decimal integer of 32 bits, as the master data writes them: white space around it, an
// optional sign, then digits. std::invalid_argument for any other text, std::out_of_range for
// a number outside the 32 bits.
int32_t ParseScenarioInteger(std::string_view text);

// One command of a message row. Each kind builds its own effect: a tween to append to the row's
// sequence, over what it acts on. Commands that take no time are a callback at their moment.
class ScenarioCommandBase {
 public:
  virtual ~ScenarioCommandBase() = default;
  virtual ScenarioCommandType Type() const = 0;

  // The row's duration of the command (milliseconds x 0.001); 0 for the kinds that take none.
  float DurationSec = 0;

 protected:
  explicit ScenarioCommandBase(float durationSec) : DurationSec(durationSec) {}
};

using ScenarioCommandPtr = std::shared_ptr<const ScenarioCommandBase>;

class ScenarioCommandWait final : public ScenarioCommandBase {
 public:
  explicit ScenarioCommandWait(float durationSec) : ScenarioCommandBase(durationSec) {}
  ScenarioCommandType Type() const override { return ScenarioCommandType::Wait; }
  engine::TweenPtr CreateWaitEffect() const;
};

class ScenarioCommandChangeBackground final : public ScenarioCommandBase {
 public:
  explicit ScenarioCommandChangeBackground(int32_t backgroundImageId)
      : ScenarioCommandBase(0), BackgroundImageId(backgroundImageId) {}
  ScenarioCommandType Type() const override { return ScenarioCommandType::ChangeBackground; }
  static constexpr std::string_view BuiltinFolder = "Scenes/Scenarios/Backgrounds/";
  // "scenario_bg_{id}".
  std::string SpriteName() const;
  // The downloaded background, else the built-in one of that name, else none.
  engine::TweenPtr CreateEffect(engine::Image& background) const;

  int32_t BackgroundImageId;
};

class ScenarioCommandChangeColor final : public ScenarioCommandBase {
 public:
  // A colour text that does not parse gives transparent black.
  ScenarioCommandChangeColor(float durationSec, std::string_view colorText);
  ScenarioCommandType Type() const override { return ScenarioCommandType::ChangeColor; }
  engine::TweenPtr CreateEffect(engine::Image& cover) const;

  engine::Color EndColor;
};

class ScenarioCommandBgShake final : public ScenarioCommandBase {
 public:
  static constexpr int Vibrato = 10;
  static constexpr float Randomness = 90;

  ScenarioCommandBgShake(float durationSec, int32_t shakeStrength)
      : ScenarioCommandBase(durationSec), ShakeStrength(shakeStrength) {}
  ScenarioCommandType Type() const override { return ScenarioCommandType::ShakeBackground; }
  // Shakes the position about where it stands when the shake starts, and ends there.
  engine::TweenPtr CreateEffect(engine::RectTransform& background) const;

  int32_t ShakeStrength;
};

class ScenarioCommandPlaySe final : public ScenarioCommandBase {
 public:
  explicit ScenarioCommandPlaySe(int32_t seId) : ScenarioCommandBase(0), SeId(seId) {}
  ScenarioCommandType Type() const override { return ScenarioCommandType::PlaySe; }
  engine::TweenPtr CreateEffect() const;

  int32_t SeId;
};

class ScenarioCommandPlayVoice final : public ScenarioCommandBase {
 public:
  explicit ScenarioCommandPlayVoice(std::string assetBundleName)
      : ScenarioCommandBase(0), AssetBundleName(std::move(assetBundleName)) {}
  ScenarioCommandType Type() const override { return ScenarioCommandType::PlayVoice; }
  engine::TweenPtr CreateEffect() const;

  std::string AssetBundleName;
};

class ScenarioCommandChangeBgm final : public ScenarioCommandBase {
 public:
  explicit ScenarioCommandChangeBgm(int32_t bgmId) : ScenarioCommandBase(0), BgmId(bgmId) {}
  ScenarioCommandType Type() const override { return ScenarioCommandType::ChangeBgm; }
  engine::TweenPtr CreateEffect() const;

  int32_t BgmId;  // 1-based
};

class ScenarioCommandHideMesssageWindow final : public ScenarioCommandBase {
 public:
  ScenarioCommandHideMesssageWindow() : ScenarioCommandBase(0) {}
  ScenarioCommandType Type() const override { return ScenarioCommandType::HideMessageWindow; }
  engine::TweenPtr CreateEffect(engine::CanvasGroup& messageWindow) const;
};

class ScenarioCommandJumpCharacter final : public ScenarioCommandBase {
 public:
  // "position#x#y". What cannot be read keeps the values before it and leaves the rest 0.
  ScenarioCommandJumpCharacter(float durationSec, std::string_view parameter);
  ScenarioCommandType Type() const override { return ScenarioCommandType::JumpChara; }
  // Up by (JumpX, JumpY) in half the duration, back in the other half.
  engine::TweenPtr CreateEffect(engine::RectTransform& character) const;

  int32_t PositionNumber = 0;
  int32_t JumpX = 0;
  int32_t JumpY = 0;
};

}  // namespace Vantor
