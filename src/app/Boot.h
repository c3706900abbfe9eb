#pragma once

namespace Vantor {

struct BootOptions {
  bool headless = false;
  int frames = -1;  // stop after this many frames; -1 runs until quit
};

// Starts the engine, registers the scenes and runs frames.
int Boot(const BootOptions& options);

}  // namespace Vantor
