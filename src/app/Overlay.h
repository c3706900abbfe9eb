#pragma once

namespace Vantor {

class GlobalCanvas;

// The program's overlay: the frame's overlay (BuildGlobalCanvas) with the templates of the
// features' popups it holds, kept across scene loads.
GlobalCanvas& CreateGlobalCanvas();

// How the overlay places and fills the features' popups (GlobalCanvas::InstallFeaturePopups).
void InstallOverlayFeaturePopups();

}  // namespace Vantor
