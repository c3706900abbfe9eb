#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/SpriteAtlas.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A skeleton instance: its data and the skin it wears.
class Skeleton {
 public:
  explicit Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}

  const SkeletonData& data() const { return *data_; }
  // The skin worn, or null (then only the default skin shows).
  const SkeletonData::Skin* skin() const { return skin_; }
  // False, and nothing changes, when the data has no skin of that name.
  bool SetSkin(std::string_view name);
  void ClearSkin() { skin_ = nullptr; }
  // The attachment a slot shows: the worn skin's, else the default skin's, else empty.
  std::string_view GetAttachment(std::string_view slot) const;

 private:
  std::shared_ptr<const SkeletonData> data_;
  const SkeletonData::Skin* skin_ = nullptr;
};

// A skeleton drawn on a canvas. Its animation state exists once the graphic is
// initialised with data, and advances at step 5 of every frame while the graphic is
// active and enabled, by the scaled frame delta (the unscaled one with unscaledTime)
// times timeScale. Events and completions therefore fire during that step.
class SkeletonGraphic : public Graphic {
 public:
  SkeletonGraphic() { AddRole(kSkeletonRole); }
  // Skeletons advance before tweens within the frame's animation step.
  static constexpr int HookPriority = 100;

  std::shared_ptr<const SkeletonData> skeletonDataAsset;
  // Where the attachments' sprites come from. Without it (or without slots in the data) the
  // skeleton is drawn as a placeholder over its bounds.
  SpriteAtlasPtr atlas;
  std::string initialSkinName;
  float timeScale = 1;
  bool unscaledTime = false;

  // Builds the skeleton (wearing initialSkinName when the data has it) and a fresh
  // animation state from skeletonDataAsset. Without overwrite a built graphic stays as
  // it is. Without data the graphic is left empty.
  void Initialize(bool overwrite);
  bool IsValid() const { return skeleton_ != nullptr; }
  // Null until initialised.
  Skeleton* skeleton() const { return skeleton_.get(); }
  AnimationState* animationState() const { return state_.get(); }

  // Advances the animation state now by delta seconds times timeScale.
  void Advance(float delta);
  // The data's bounds in skeleton units; empty without data.
  Rect GetBounds() const;

  void Awake() override { Initialize(false); }

 private:
  std::unique_ptr<Skeleton> skeleton_;
  std::shared_ptr<AnimationState> state_;  // shared: a callback may re-initialise mid-update
  bool registered_ = false;
};

}  // namespace engine
