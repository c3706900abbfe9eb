#pragma once

#include "engine/async/Task.h"
#include "engine/core/Component.h"

namespace Vantor {

// Runs routines on its own object: each advances once per frame on the main thread, pauses
// while the object is inactive and ends with it.
class MainThreadDispatcher : public engine::Component {
 public:
  void Run(engine::Task<> routine);
};

}  // namespace Vantor
