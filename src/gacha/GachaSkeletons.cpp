/*
 * Supplies the gacha scenes with skeletons and animators that are defined in code by names,
 * lengths and timed events. Each skeleton function builds its data on the first call and hands out
 * the same shared object afterwards. Players find animations and events by their text names, so a
 * name changed here has to be changed wherever it is played or listened for.
 */
#include "gacha/GachaSkeletons.h"

#include "audio/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/skeleton/SkeletonGraphic.h"

namespace Vantor::GachaSkeletons {
namespace {

std::shared_ptr<engine::SkeletonData> NewData(const char* name) {
  auto data = std::make_shared<engine::SkeletonData>();
  data->SetName(name);
  // A square of 600 by 600 centred on the origin, given as the lower corner followed by the size.
  data->SetBounds({-300, -300, 600, 600});
  return data;
}

engine::SkeletonEvent Event(const char* name, float time) { return {.name = name, .time = time}; }

}  // namespace

std::shared_ptr<const engine::SkeletonData> Stage1Skeleton() {
  // A static local is initialized once, even with several threads, and the data is const for
  // callers because they all share it.
  static const auto data = [] {
    auto d = NewData("gacha_stage1");
    d->AddAnimation("animation", Stage1Duration,
                    {Event("ev_stop_animation", Stage1StopTime), Event("ev_SE_1", Stage1SeTime)});
    return d;
  }();
  return data;
}

std::shared_ptr<const engine::SkeletonData> Stage2Skeleton() {
  static const auto data = [] {
    auto d = NewData("gacha_stage2");
    for (const char* colour : {"yellow", "blue", "rainbow"}) d->AddAnimation(colour, ColourDuration);
    return d;
  }();
  return data;
}

std::shared_ptr<const engine::SkeletonData> Stage3Skeleton() {
  static const auto data = [] {
    auto d = NewData("gacha_stage3");
    // Makes nine animations, one for each pair, named like "taiju_blue"; whoever plays them has to
    // join the two parts with an underscore in this order.
    for (const char* statue : {"mob", "taiju", "yuzuriha"})
      for (const char* colour : {"yellow", "blue", "rainbow"})
        d->AddAnimation(std::string(statue) + "_" + colour, Stage3Duration, {Event("ev_SE_1", Stage3SeTime)});
    return d;
  }();
  return data;
}

std::shared_ptr<const engine::SkeletonData> OpeningSkeleton() {
  static const auto data = [] {
    auto d = NewData("gacha_result_opening");
    // The sound event falls in the middle of the animation, and the listener chooses which sound
    // it stands for.
    d->AddAnimation("animation", OpeningDuration, {Event("ev_SE_1", OpeningDuration / 2)});
    return d;
  }();
  return data;
}

engine::SkeletonGraphic& AddSkeleton(engine::GameObject& object, std::shared_ptr<const engine::SkeletonData> data) {
  auto& graphic = object.AddComponent<engine::SkeletonGraphic>();
  graphic.skeletonDataAsset = std::move(data);
  graphic.raycastTarget = false;
  // Comes after the data is assigned, since the skeleton is set up from that asset.
  graphic.Initialize(true);
  return graphic;
}

// Adds an animator that rests until the named state is played. The sampler receives the clip time
// and may be empty, in which case the clip only measures time.
engine::Animator& AddClipAnimator(engine::GameObject& object, const std::string& stateName, float length,
                                  std::function<void(engine::GameObject&, float)> sample, bool withFinishEvent) {
  auto clip = std::make_shared<engine::AnimationClip>();
  clip->name = stateName;
  clip->length = length;
  clip->sample = std::move(sample);
  // Placed exactly at the clip's length, so a listener hears of the end only when the clip has run
  // out.
  if (withFinishEvent) clip->events.push_back({.time = length, .functionName = FinishEventName});
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->name = stateName;
  // An idle first state, so that nothing plays until asked.
  auto idle = std::make_shared<engine::AnimationClip>();
  idle->name = "Idle";
  controller->states = {{.name = "Idle", .motion = idle, .speed = 1}, {.name = stateName, .motion = clip, .speed = 1}};
  auto& animator = object.AddComponent<engine::Animator>();
  animator.runtimeAnimatorController = controller;
  return animator;
}

// Unlike the animator above, this one has no idle state, so the first name in the list is the
// state it begins in. The clips carry no sampler and no events; they only give each state a name
// and a length.
engine::Animator& AddStatesAnimator(engine::GameObject& object, std::initializer_list<std::string> stateNames,
                                    float length) {
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->name = object.name();
  for (const std::string& name : stateNames) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = name;
    clip->length = length;
    controller->states.push_back({.name = name, .motion = clip, .speed = 1});
  }
  auto& animator = object.AddComponent<engine::Animator>();
  animator.runtimeAnimatorController = controller;
  return animator;
}

void PlaySe(int id) {
  // Without an audio manager the sound is dropped and the caller carries on.
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySeById(id);
}

}  // namespace Vantor::GachaSkeletons
