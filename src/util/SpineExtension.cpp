/*
 * Plays and inspects named animations on one track of a skeleton graphic. The methods that need
 * the skeleton or the animation state check it for null first, so calls made before initialisation
 * do nothing or return an empty result. GetCurrentTrackEntry is the common way to what is playing,
 * and PlayAnimation decides whether a request keeps that entry or replaces it.
 */
#include "util/SpineExtension.h"

#include <stdexcept>

namespace Vantor {

void SpineExtension::ChangeSkeletonDataAsset(engine::SkeletonGraphic& graphic,
                                             std::shared_ptr<const engine::SkeletonData> data) {
  graphic.skeletonDataAsset = std::move(data);
  // Both fields are set before Initialize, which builds from them. A skin name kept from the old
  // data need not exist in the new.
  graphic.initialSkinName.clear();
  graphic.Initialize(true);
}

void SpineExtension::ChangeSkin(engine::SkeletonGraphic& graphic, std::string_view skinName) {
  if (engine::Skeleton* skeleton = graphic.skeleton()) skeleton->SetSkin(skinName);
}

void SpineExtension::ClearAnimation(engine::SkeletonGraphic& graphic) {
  if (engine::AnimationState* state = graphic.animationState()) state->SetEmptyAnimation(TrackIndex, 0);
}

std::shared_ptr<engine::TrackEntry> SpineExtension::GetCurrentTrackEntry(const engine::SkeletonGraphic& graphic) {
  engine::AnimationState* state = graphic.animationState();
  return state ? state->GetCurrent(TrackIndex) : nullptr;
}

void SpineExtension::SetCurrentTrackEntryTimeScale(engine::SkeletonGraphic& graphic, float timeScale) {
  if (auto entry = GetCurrentTrackEntry(graphic)) entry->timeScale = timeScale;
}

std::string SpineExtension::GetCurrentAnimName(const engine::SkeletonGraphic& graphic) {
  auto entry = GetCurrentTrackEntry(graphic);
  return entry ? entry->animation().name : std::string();
}

float SpineExtension::GetEventTime(const engine::SkeletonGraphic& graphic, std::string_view animationName,
                                   std::string_view eventName) {
  if (graphic.skeletonDataAsset) {
    if (auto time = graphic.skeletonDataAsset->FindEventTime(animationName, eventName)) return *time;
  }
  // Reached both without a data asset and when the animation has no such event, so callers see one
  // error for the two cases.
  throw std::runtime_error("Invalid event name");
}

std::string SpineExtension::GetAnimationNameWithDirection(const engine::SkeletonGraphic&, bool isLeft,
                                                          std::string_view baseName) {
  return std::string(baseName) + (isLeft ? "_l" : "_r");
}

std::shared_ptr<engine::TrackEntry> SpineExtension::PlayAnimation(engine::SkeletonGraphic& graphic,
                                                                  std::string_view name, bool loop,
                                                                  CompleteCallback onComplete, EventCallback onEvent) {
  engine::AnimationState* state = graphic.animationState();
  if (!state) return nullptr;
  auto current = state->GetCurrent(TrackIndex);
  // Only name and loop flag are compared, not how far the entry has got. The same name with the
  // other loop flag falls through and starts anew.
  if (current && current->animation().name == name && current->loop == loop) return current;
  auto entry = state->SetAnimation(TrackIndex, name, loop);
  if (!entry) return nullptr;
  // Callbacks go on the new entry alone; an empty one is not registered.
  if (onEvent) entry->OnEvent(std::move(onEvent));
  if (onComplete) entry->OnComplete(std::move(onComplete));
  return entry;
}

std::shared_ptr<engine::TrackEntry> SpineExtension::PlayAnimationWithClear(engine::SkeletonGraphic& graphic,
                                                                           std::string_view name) {
  // Without this step PlayAnimation could find the same name, not looping, on the track and return
  // its entry without a restart.
  ClearAnimation(graphic);
  return PlayAnimation(graphic, name, false);
}

}  // namespace Vantor
