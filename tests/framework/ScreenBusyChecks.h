#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/testing/UiDriver.h"
#include "framework/AnimationUtil.h"
#include "framework/GlobalCanvas.h"
#include "framework/PopupBase.h"
#include "framework/SceneLoader.h"

namespace Vantor::testing {

// What keeps one of the game's screens from taking a tap: a scene change, the overlay's
// blocker or connecting indicator, a popup's show or hide animation. The driver's waits
// (WaitIdle, WaitForScene) run until none of them answers.
inline void AddScreenBusyChecks(engine::testing::UiDriver& driver) {
  driver.AddBusyCheck([] {
    return SceneLoader::Instance().IsTransitioning() ? std::string("the scene loader is changing scenes") : std::string();
  });
  driver.AddBusyCheck([] {
    GlobalCanvas* overlay = GlobalCanvas::Instance();
    if (!overlay || !overlay->_globalBlocker || !overlay->_globalBlocker->activeSelf()) return std::string();
    return "the input blocker is up (" + std::to_string(GlobalCanvas::BlockingCount()) + " holds)";
  });
  driver.AddBusyCheck([] {
    GlobalCanvas* overlay = GlobalCanvas::Instance();
    const bool shown = overlay && overlay->_connectingView && overlay->_connectingView->gameObject().activeSelf();
    return shown ? std::string("the connecting indicator shows") : std::string();
  });
  driver.AddBusyCheck([] {
    std::string animating;
    for (PopupBase* popup : engine::testing::UiDriver::FindAll<PopupBase>())
      if (popup->_popupAnimationRoot && AnimationUtil::IsAnimating(*popup->_popupAnimationRoot))
        animating += (animating.empty() ? "" : "; ") + std::string("the popup '") +
                     engine::testing::UiDriver::PathOf(popup->gameObject()) + "' is animating";
    return animating;
  });
}

}  // namespace Vantor::testing
