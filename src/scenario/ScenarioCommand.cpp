/*
 * Turns scenario commands into tweens for a message row. Instant commands go through AtOnce, which
 * wraps a callback in a sequence; shaking and jumping go through OffsetTween, which moves a
 * transform about its starting point by an offset computed from progress. The delayed callbacks
 * here hold copies of the command's values and references that are tested on use, so they need
 * neither the command nor a living target when they fire. ParseScenarioInteger is the strict
 * number reader that the jump command uses for its fields.
 */
#include "scenario/ScenarioCommand.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

#include "assets/AssetBundleSpriteLoader.h"
#include "audio/AudioManager.h"
#include "engine/assets/BuiltinResources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "util/ColorUtil.h"

namespace Vantor {
namespace {

// The range from tab to carriage return also takes in line feed, vertical tab and form feed.
bool IsIntegerWhiteSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// A command that takes no time: its action at its moment of the row.
engine::TweenPtr AtOnce(engine::Tween::Callback action) {
  auto sequence = engine::Tweens::NewSequence();
  sequence->AppendCallback(std::move(action));
  return sequence;
}

// A tween of progress 0 to 1 over the duration, tied to the transform, whose setter places it
// about the local position it stood at when the tween started.
engine::TweenPtr OffsetTween(engine::RectTransform& target, float duration,
                             std::function<engine::Vector3(float progress)> offsetAt) {
  struct State {
    // The origin is read at the first setter call, not when the tween is built: earlier tweens of
    // the row may still move the target before this one's turn comes.
    bool started = false;
    engine::Vector3 origin;
    float progress = 0;
  };
  auto state = std::make_shared<State>();
  engine::Ref<engine::RectTransform> ref(&target);
  auto tween = engine::Tweens::To<float>(
      target, [state] { return state->progress; },
      [state, ref, offsetAt = std::move(offsetAt)](const float& progress) {
        engine::RectTransform* rect = ref.Get();
        if (!rect) return;
        if (!state->started) {
          state->started = true;
          state->origin = rect->localPosition();
        }
        state->progress = progress;
        rect->SetLocalPosition(state->origin + offsetAt(progress));
      },
      1.0f, duration);
  // Progress has to follow time evenly, because the offset functions do their own shaping.
  tween->SetEase(engine::Ease::Linear);
  return tween;
}

}  // namespace

int32_t ParseScenarioInteger(std::string_view text) {
  size_t begin = 0, end = text.size();
  while (begin < end && IsIntegerWhiteSpace(text[begin])) ++begin;
  while (end > begin && IsIntegerWhiteSpace(text[end - 1])) --end;
  std::string_view number = text.substr(begin, end - begin);
  bool negative = false;
  // At most one sign is taken off. In "+-5" the minus is left over and fails the digit test below.
  if (!number.empty() && (number[0] == '+' || number[0] == '-')) {
    negative = number[0] == '-';
    number.remove_prefix(1);
  }
  // Catches blank text as well as a sign with nothing after it.
  if (number.empty()) throw std::invalid_argument("Input string was not in a correct format.");
  // Summed as a negative number, whose range reaches one further than the positive one.
  int64_t value = 0;
  for (char c : number) {
    if (c < '0' || c > '9') throw std::invalid_argument("Input string was not in a correct format.");
    value = value * 10 - (c - '0');
    // Checked after each digit, so even a very long text stops long before the 64-bit sum could
    // overflow.
    if (value < std::numeric_limits<int32_t>::min())
      throw std::out_of_range("Value was either too large or too small for an Int32.");
  }
  // "-2147483648" passes as it stands, whereas "2147483648" reaches the same negative sum and is
  // refused here, because its positive form is one too large.
  if (!negative) {
    if (-value > std::numeric_limits<int32_t>::max())
      throw std::out_of_range("Value was either too large or too small for an Int32.");
    value = -value;
  }
  return static_cast<int32_t>(value);
}

engine::TweenPtr ScenarioCommandWait::CreateWaitEffect() const {
  auto sequence = engine::Tweens::NewSequence();
  sequence->AppendInterval(DurationSec);
  return sequence;
}

std::string ScenarioCommandChangeBackground::SpriteName() const {
  return "scenario_bg_" + std::to_string(BackgroundImageId);
}

engine::TweenPtr ScenarioCommandChangeBackground::CreateEffect(engine::Image& background) const {
  engine::Ref<engine::Image> image(&background);
  return AtOnce([image, name = SpriteName()] {
    engine::Image* target = image.Get();
    if (!target) return;
    AssetBundleSpriteLoader::ReplaceSprite(*target, name);
    // The built-in picture is tried only when the image has no sprite after the replace call, and
    // only then does this code set the native size.
    if (!target->sprite) {
      target->sprite = engine::BuiltinResources::LoadSprite(std::string(BuiltinFolder) + name);
      target->SetNativeSize();
    }
    // Without a sprite an image is a plain rectangle: no picture at all is what is meant.
    target->SetEnabled(target->sprite != nullptr);
  });
}

ScenarioCommandChangeColor::ScenarioCommandChangeColor(float durationSec, std::string_view colorText)
    : ScenarioCommandBase(durationSec), EndColor(ColorUtil::ToColor(colorText)) {}

engine::TweenPtr ScenarioCommandChangeColor::CreateEffect(engine::Image& cover) const {
  return engine::Tweens::Tint(cover, EndColor, DurationSec);
}

// For 0.5 s the vibrato of 10 gives 5 points. At strength 20 the first four lie 20, 16, 12 and 8
// away and the fifth is the origin. The minimum of 2 keeps one swing out and the way back even for
// very short durations.
engine::TweenPtr ScenarioCommandBgShake::CreateEffect(engine::RectTransform& background) const {
  // The points the shake passes, each turned about the opposite of the one before by up to the
  // randomness, their distance fading to nothing; the last one is where it started.
  const int points = std::max(2, static_cast<int>(static_cast<float>(Vibrato) * DurationSec));
  const float strength = static_cast<float>(ShakeStrength);
  std::vector<engine::Vector3> path;
  float angle = engine::Random::Range(0.0f, 360.0f);
  for (int i = 0; i < points - 1; ++i) {
    // Turning by 180 degrees, give or take up to 90, sends each swing roughly to the other side,
    // while the random part keeps it off a single line.
    if (i > 0) angle = angle - 180 + engine::Random::Range(-Randomness, Randomness);
    const float distance = strength * (1 - static_cast<float>(i) / static_cast<float>(points));
    const float radians = angle * 3.14159265f / 180;
    path.push_back({std::cos(radians) * distance, std::sin(radians) * distance, 0});
  }
  path.push_back({0, 0, 0});
  return OffsetTween(background, DurationSec, [path = std::move(path)](float progress) {
    // Each point gets an equal share of the time. With 5 points, progress 0.5 gives 2.5: halfway
    // from the second point to the third. At progress 1 the value is 5, past the last index, so
    // the segment is capped at 4 and the blend reaches 1, which lands on the origin.
    const float at = progress * static_cast<float>(path.size());
    const size_t segment = std::min(path.size() - 1, static_cast<size_t>(at));
    const engine::Vector3 from = segment == 0 ? engine::Vector3{} : path[segment - 1];
    return engine::Vector3::Lerp(from, path[segment], at - static_cast<float>(segment));
  });
}

engine::TweenPtr ScenarioCommandPlaySe::CreateEffect() const {
  return AtOnce([id = SeId] {
    // The audio manager is looked up when the callback fires, and the command passes silently if
    // there is none.
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySeById(id);
  });
}

engine::TweenPtr ScenarioCommandPlayVoice::CreateEffect() const {
  return AtOnce([name = AssetBundleName] {
    AudioManager* audio = AudioManager::Instance();
    if (audio && !name.empty()) audio->PlayVoiceFromAssetBundle(name);
  });
}

engine::TweenPtr ScenarioCommandChangeBgm::CreateEffect() const {
  return AtOnce([id = BgmId] {
    if (AudioManager* audio = AudioManager::Instance()) audio->ChangeBgmById(id);
  });
}

engine::TweenPtr ScenarioCommandHideMesssageWindow::CreateEffect(engine::CanvasGroup& messageWindow) const {
  engine::Ref<engine::CanvasGroup> window(&messageWindow);
  return AtOnce([window] {
    // Only the opacity changes; the window's object stays active.
    if (engine::CanvasGroup* group = window.Get()) group->alpha = 0;
  });
}

// Reads up to three fields and stops at the first bad one. "2#30" gives position 2, x 30 and y 0;
// "2#a#5" gives position 2 and leaves both x and y at 0, as the 5 is not reached. Anything after a
// third separator is ignored.
ScenarioCommandJumpCharacter::ScenarioCommandJumpCharacter(float durationSec, std::string_view parameter)
    : ScenarioCommandBase(durationSec) {
  int32_t* fields[] = {&PositionNumber, &JumpX, &JumpY};
  size_t start = 0;
  for (int32_t* field : fields) {
    const size_t separator = parameter.find('#', start);
    const std::string_view part =
        parameter.substr(start, separator == std::string_view::npos ? std::string_view::npos : separator - start);
    try {
      *field = ParseScenarioInteger(part);
    } catch (const std::exception&) {
      return;
    }
    if (separator == std::string_view::npos) return;
    // After a trailing separator this equals the text's length, which substr accepts; the empty
    // part then fails to parse and ends the loop.
    start = separator + 1;
  }
}

engine::TweenPtr ScenarioCommandJumpCharacter::CreateEffect(engine::RectTransform& character) const {
  const engine::Vector3 lift{static_cast<float>(JumpX), static_cast<float>(JumpY), 0};
  return OffsetTween(character, DurationSec, [lift](float progress) {
    // Rises fast and slows towards the top, then falls slowly at first and faster later. With
    // JumpY 100 the height is about 71 at a quarter of the time, 100 at half, 71 again at three
    // quarters and 0 at the end.
    const float height = progress < 0.5f ? engine::Evaluate(engine::Ease::OutSine, progress * 2)
                                         : 1 - engine::Evaluate(engine::Ease::InSine, progress * 2 - 1);
    return lift * height;
  });
}

}  // namespace Vantor
