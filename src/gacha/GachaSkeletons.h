#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/skeleton/SkeletonData.h"
#include "engine/ui/Animator.h"

namespace engine {
class GameObject;
class SkeletonGraphic;
}  // namespace engine

// What the draw animation and the results play: the skeletons with their named animations and
// events, and the widgets' clips, as the scenes ship them.
namespace Vantor::GachaSkeletons {

inline constexpr float Stage1Duration = 3.0f;
inline constexpr float Stage1StopTime = 1.2f;
inline constexpr float Stage1SeTime = 2.0f;
inline constexpr float ColourDuration = 3.0f;
inline constexpr float Stage3Duration = 2.5f;
inline constexpr float Stage3SeTime = 0.8f;
inline constexpr float OpeningDuration = 1.0f;
inline constexpr float CardIconClipLength = 0.5f;
inline constexpr float FullImageClipLength = 1.5f;
// The event at the end of a widget clip that finishes the widget.
inline constexpr const char* FinishEventName = "OnFinishAnimation";

// Stage 1: "animation" with "ev_stop_animation" and "ev_SE_1".
std::shared_ptr<const engine::SkeletonData> Stage1Skeleton();
// Stage 2: "yellow", "blue" and "rainbow".
std::shared_ptr<const engine::SkeletonData> Stage2Skeleton();
// Stage 3: statue_colour for mob, taiju and yuzuriha with each colour, each with "ev_SE_1".
std::shared_ptr<const engine::SkeletonData> Stage3Skeleton();
// The results' opening: "animation" with "ev_SE_1".
std::shared_ptr<const engine::SkeletonData> OpeningSkeleton();

// A skeleton graphic of the data over size, initialised.
engine::SkeletonGraphic& AddSkeleton(engine::GameObject& object, std::shared_ptr<const engine::SkeletonData> data);
// An animator with one state of that name whose clip poses the object and, when asked, ends
// with the finish event.
engine::Animator& AddClipAnimator(engine::GameObject& object, const std::string& stateName, float length,
                                  std::function<void(engine::GameObject&, float)> sample, bool withFinishEvent);
// An animator with several plain states.
engine::Animator& AddStatesAnimator(engine::GameObject& object, std::initializer_list<std::string> stateNames,
                                    float length);

// Plays the effect of that id when there is an audio manager.
void PlaySe(int id);

}  // namespace Vantor::GachaSkeletons
