#pragma once

#include <functional>

#include "engine/core/Time.h"

namespace engine {

// Starts frames one period apart on the clock. The schedule is kept from frame to frame, so a
// sleep that wakes late is made up by the next one; a frame that overruns by more than a period
// moves the schedule on instead of running the missed frames back to back.
class FramePacer {
 public:
  static constexpr int kDefaultFrameRate = 60;
  using Sleep = std::function<void(double seconds)>;

  // A null sleep sleeps the thread.
  FramePacer(const Clock& clock, Sleep sleep);

  // Waits until the next frame is due at fps frames per second (the default rate for fps <= 0).
  void WaitForNextFrame(int fps);

 private:
  const Clock& clock_;
  Sleep sleep_;
  double due_;
};

}  // namespace engine
