#pragma once

#include <gtest/gtest.h>

#include "data/UserData.h"
#include "engine/ui/EventSystem.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/GlobalCanvas.h"
#include "framework/TestScreens.h"

namespace Vantor::testing {

// A screen scene "Screen" on top, after the tutorial, for popups to be placed on.
class PopupScreenFixture : public FrameworkFixture {
 protected:
  void SetUp() override {
    FrameworkFixture::SetUp();
    UserData::Instance().TutorialData.IsTutorialCompleted = true;
    RegisterScreen("Screen");
    Loader().TransitionScene("Screen");
    Settle();
  }
  // Runs frames until the show animation's blocker is down.
  void SettlePopup() { ASSERT_TRUE(StepUntil([] { return !GlobalCanvas::IsBlocking(); }, 120)); }
  static void Press(const engine::Ref<BlockMultiTouchButton>& button) {
    ASSERT_TRUE(button);
    engine::PointerEventData data;
    button->OnPointerClickCallback(data);
  }
};

}  // namespace Vantor::testing
