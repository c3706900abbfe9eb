#pragma once

#include <gtest/gtest.h>

#include "data/UserData.h"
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
};

}  // namespace Vantor::testing
