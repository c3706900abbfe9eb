/*
 * Builds a skeleton and its animation state together from one data asset, then lets a per-frame
 * hook drive the state through Advance.
 */
#include "engine/skeleton/SkeletonGraphic.h"

#include "engine/core/FrameList.h"
#include "engine/core/GameObject.h"

namespace engine {
namespace {

void AdvanceGraphic(SkeletonGraphic& g, float scaled, float unscaled) { g.Advance(g.unscaledTime ? unscaled : scaled); }

}  // namespace

bool Skeleton::SetSkin(std::string_view name) {
  const SkeletonData::Skin* found = data_->FindSkin(name);
  if (!found) return false;
  skin_ = found;
  return true;
}

std::string_view Skeleton::GetAttachment(std::string_view slot) const {
  // The worn skin comes first, so its entry hides the default skin's for the same slot; either
  // pointer may be null.
  for (const SkeletonData::Skin* s : {skin_, data_->DefaultSkin()}) {
    if (!s) continue;
    if (auto it = s->attachments.find(slot); it != s->attachments.end()) return it->second;
  }
  return {};
}

void SkeletonGraphic::Initialize(bool overwrite) {
  if (skeleton_ && !overwrite) return;
  skeleton_.reset();
  state_.reset();
  if (!skeletonDataAsset) return;
  skeleton_ = std::make_unique<Skeleton>(skeletonDataAsset);
  if (!initialSkinName.empty()) skeleton_->SetSkin(initialSkinName);
  state_ = std::make_shared<AnimationState>(skeletonDataAsset);
  // Registers once per graphic: a rebuild with overwrite keeps the existing entry, since a second
  // one would advance the state twice a frame.
  if (!registered_) {
    registered_ = true;
    FrameList<SkeletonGraphic>::Add(*this, FrameStage::Animate, HookPriority, AdvanceGraphic);
  }
}

void SkeletonGraphic::Advance(float delta) {
  if (auto state = state_) state->Update(delta * timeScale);
}

Rect SkeletonGraphic::GetBounds() const { return skeleton_ ? skeleton_->data().bounds() : Rect{}; }

}  // namespace engine
