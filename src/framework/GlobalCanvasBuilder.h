#pragma once

namespace Vantor {

class GlobalCanvas;

// Builds the persistent overlay (canvas, blocker, connecting indicator, bar hold layers and
// bar templates) and keeps it across scene loads.
GlobalCanvas& CreateGlobalCanvas();

}  // namespace Vantor
