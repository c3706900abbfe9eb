#pragma once

#include "engine/async/Scheduler.h"
#include "engine/core/Object.h"
#include "engine/ui/Animator.h"

namespace Vantor {

// An awaitable step: waits while the animator's layer 0 still plays the state it played when
// the step was made and that state has not reached its end. The wait ends with the animator.
class WaitUntilAnimationFinished {
 public:
  explicit WaitUntilAnimationFinished(engine::Animator& animator)
      : _animator(animator), _animationHash(animator.GetCurrentAnimatorStateInfo(0).fullPathHash) {}

  bool keepWaiting() const {
    engine::Animator* a = _animator.Get();
    if (!a) return false;
    engine::AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo(0);
    return info.fullPathHash == _animationHash && info.normalizedTime < 1;
  }

  engine::UntilAwaiter operator co_await() const {
    return engine::WaitUntil([self = *this] { return !self.keepWaiting(); }, _animator);
  }

 private:
  engine::Ref<engine::Animator> _animator;
  int _animationHash;
};

}  // namespace Vantor
