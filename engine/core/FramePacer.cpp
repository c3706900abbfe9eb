/*
 * Keeps a running due time on the clock and sleeps only for what is left of each period.
 */
#include "engine/core/FramePacer.h"

#include <chrono>
#include <thread>
#include <utility>

namespace engine {

FramePacer::FramePacer(const Clock& clock, Sleep sleep)
    : clock_(clock), sleep_(std::move(sleep)), due_(clock.Now()) {
  if (!sleep_) sleep_ = [](double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); };
}

void FramePacer::WaitForNextFrame(int fps) {
  const double period = 1.0 / (fps > 0 ? fps : kDefaultFrameRate);
  due_ += period;
  const double now = clock_.Now();
  // At 60 fps a frame 10 ms late keeps the old schedule, and one 20 ms late restarts it from now.
  if (now < due_) {
    sleep_(due_ - now);
  } else if (now - due_ > period) {
    due_ = now;
  }
}

}  // namespace engine
