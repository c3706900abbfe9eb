#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/skeleton/SkeletonGraphic.h"

namespace Vantor {

// Named animations on track 0 of a skeleton graphic; no other track is used.
class SpineExtension {
 public:
  static constexpr int TrackIndex = 0;
  using CompleteCallback = std::function<void(engine::TrackEntry&)>;
  using EventCallback = std::function<void(engine::TrackEntry&, const engine::SkeletonEvent&)>;

  // New data (from a bundle, in place of a placeholder): no initial skin, a new skeleton and
  // a new animation state.
  static void ChangeSkeletonDataAsset(engine::SkeletonGraphic& graphic,
                                      std::shared_ptr<const engine::SkeletonData> data);
  // Nothing changes when the skeleton has no skin of that name.
  static void ChangeSkin(engine::SkeletonGraphic& graphic, std::string_view skinName);
  // The empty animation on track 0, without mixing; nothing before initialisation.
  static void ClearAnimation(engine::SkeletonGraphic& graphic);
  // Null without an animation state or while nothing plays.
  static std::shared_ptr<engine::TrackEntry> GetCurrentTrackEntry(const engine::SkeletonGraphic& graphic);
  static void SetCurrentTrackEntryTimeScale(engine::SkeletonGraphic& graphic, float timeScale);
  // Empty while nothing plays.
  static std::string GetCurrentAnimName(const engine::SkeletonGraphic& graphic);
  // The time of the animation's first event of that name; std::runtime_error
  // "Invalid event name" when it has none.
  static float GetEventTime(const engine::SkeletonGraphic& graphic, std::string_view animationName,
                            std::string_view eventName);
  // The base name with "_l" or "_r".
  static std::string GetAnimationNameWithDirection(const engine::SkeletonGraphic& graphic, bool isLeft,
                                                   std::string_view baseName);
  // The animation on track 0. When it already plays with the same loop flag, its entry comes
  // back untouched: nothing restarts and no callback is added. Otherwise it replaces what
  // plays, with the callbacks on the new entry. Null before initialisation or for a name the
  // data lacks.
  static std::shared_ptr<engine::TrackEntry> PlayAnimation(engine::SkeletonGraphic& graphic, std::string_view name,
                                                           bool loop, CompleteCallback onComplete = {},
                                                           EventCallback onEvent = {});
  // Plays the animation once from its start, even when it is playing already.
  static std::shared_ptr<engine::TrackEntry> PlayAnimationWithClear(engine::SkeletonGraphic& graphic,
                                                                    std::string_view name);
};

}  // namespace Vantor
