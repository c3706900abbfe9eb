#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Event.h"

namespace engine {

class GameObject;

// A named moment of a clip, raised through Animator::onAnimationEvent when playback passes it.
struct AnimationEvent {
  float time = 0;
  std::string functionName;
};

// An animation of a fixed length. sample, when set, poses the animated object at a time of
// the clip (0 to length); headless, that is all a clip does besides its events.
struct AnimationClip {
  std::string name;
  float length = 0;
  bool loop = false;
  std::vector<AnimationEvent> events;
  std::function<void(GameObject& target, float time)> sample;
};
using AnimationClipPtr = std::shared_ptr<const AnimationClip>;

struct AnimatorState {
  std::string name;
  AnimationClipPtr motion;
  float speed = 1;
};

// The states an animator can play, on one layer; the first is entered when it wakes.
struct AnimatorController {
  static constexpr std::string_view LayerName = "Base Layer";
  std::string name;
  std::vector<AnimatorState> states;

  const AnimatorState* FindState(std::string_view name) const;
  // The clips of the states, in state order, each once.
  std::vector<AnimationClipPtr> animationClips() const;
};

struct AnimatorStateInfo {
  int fullPathHash = 0;   // of "Base Layer.<state>"
  int shortNameHash = 0;  // of the state's name
  // Time in the state over the clip's length: past 1 once a clip has played through (the
  // whole part counts the loops of a looping clip).
  float normalizedTime = 0;
  float length = 0;
  float speed = 1;
  bool loop = false;
  bool IsName(std::string_view name) const;
};

enum class AnimatorUpdateMode { Normal, UnscaledTime };

// Plays the states of its controller on its object. Advances at step 5 of every frame while
// active and enabled, by the scaled frame delta (the unscaled one in UnscaledTime mode) times
// its speed and the state's; Update advances it at once (Update(0) applies a state just played).
class Animator : public Component {
 public:
  // Animators advance before skeletons and tweens in the frame's animation step.
  static constexpr int HookPriority = 50;

  std::shared_ptr<const AnimatorController> runtimeAnimatorController;
  AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
  float speed = 1;
  Event<const AnimationEvent&> onAnimationEvent;

  static int StringToHash(std::string_view text);

  // Enters the state at the normalized time (0 its start, 1 its end); layer 0 is the only
  // layer. Throws std::out_of_range for another layer; a state the controller lacks leaves the
  // animator as it was.
  void Play(std::string_view stateName, int layer = 0, float normalizedTime = 0);
  // Advances by deltaTime now; the frame's own Update hook stays the component's.
  void Update(float deltaTime);
  using Component::Update;
  // Throws std::out_of_range for a layer other than 0.
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
  bool HasState(int layer, int stateHash) const;

  void Awake() override;

 private:
  void Enter(const AnimatorState& state, float time);
  void Apply();
  void FireEvents(float from, float to);

  const AnimatorState* state_ = nullptr;
  std::shared_ptr<const AnimatorController> playing_;  // keeps state_ valid
  float time_ = 0;  // seconds in the state
  bool atStart_ = false;
  int playId_ = 0;  // counts the states entered, so that an event handler's Play is noticed
  bool registered_ = false;
};

}  // namespace engine
