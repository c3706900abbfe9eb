#include "engine/skeleton/SkeletonGraphic.h"

#include <vector>

#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// The graphics that advance at step 5, per running engine.
struct SkeletonSystem {
  bool installed = false;
  std::vector<Ref<SkeletonGraphic>> graphics;
};

SkeletonSystem& System() {
  static SkeletonSystem system;
  return system;
}

void AdvanceAll() {
  SkeletonSystem& system = System();
  std::erase_if(system.graphics, [](const Ref<SkeletonGraphic>& g) { return !g; });
  // Graphics registered by a callback during this pass start next frame.
  auto snapshot = system.graphics;
  float scaled = Time::DeltaTime();
  float unscaled = Time::UnscaledDeltaTime();
  for (auto& ref : snapshot) {
    SkeletonGraphic* g = ref.Get();
    if (g && g->IsActiveAndEnabled()) g->Advance(g->unscaledTime ? unscaled : scaled);
  }
}

void Register(SkeletonGraphic& graphic) {
  SkeletonSystem& system = System();
  if (!system.installed) {
    App& app = App::Current();
    system.installed = true;
    app.AddFrameHook(FrameStage::Animate, AdvanceAll, SkeletonGraphic::HookPriority);
    app.AtShutdown([] { System() = SkeletonSystem{}; });
  }
  system.graphics.emplace_back(graphic);
}

}  // namespace

bool Skeleton::SetSkin(std::string_view name) {
  const SkeletonData::Skin* found = data_->FindSkin(name);
  if (!found) return false;
  skin_ = found;
  return true;
}

std::string_view Skeleton::GetAttachment(std::string_view slot) const {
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
  if (!registered_) {
    registered_ = true;
    Register(*this);
  }
}

void SkeletonGraphic::Advance(float delta) {
  if (auto state = state_) state->Update(delta * timeScale);
}

Rect SkeletonGraphic::GetBounds() const { return skeleton_ ? skeleton_->data().bounds() : Rect{}; }

}  // namespace engine
