#pragma once

namespace Vantor {

struct BootOptions {
  bool headless = false;
  int frames = -1;  // stop after this many frames; -1 runs until quit
  bool paced = true;  // false: frames back to back, for tools and measurements
};

// Starts the engine, registers the scenes and runs frames.
int Boot(const BootOptions& options);

}  // namespace Vantor
