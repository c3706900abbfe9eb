/*
 * Checks that a test binary starts with the game's hooks installed, that launching the app
 * installs them again, and that calls needing an absent one end in std::logic_error. The hooks are
 * state shared by the whole process, so the fixture clears them before its tests and reinstalls
 * them afterwards for whatever runs next.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "api/ApiRequest.h"
#include "app/GameHooks.h"
#include "DeviceFixture.h"
#include "engine/async/Task.h"
#include "framework/GlobalCanvas.h"
#include "framework/NavigationRoutes.h"
#include "platform/FirebaseManager.h"
#include "records/ItemIconUiData.h"

namespace Vantor::testing {
namespace {

// Takes every hook away for one test and puts the program's back afterwards, whatever the test did.
class WithoutHooks : public DeviceFixture {
 protected:
  void SetUp() override {
    ApiRequest::HoldInputBlocker = nullptr;
    FirebaseManager::RegisteredOpenId = nullptr;
    GlobalCanvas::InstallFeaturePopups(nullptr);
    NavigationRoutes::Install(nullptr);
  }
  void TearDown() override {
    // The device is taken down while the hooks are still absent. Reinstalling comes last, so that
    // the next test in this process finds them whatever this one left.
    DeviceFixture::TearDown();
    InstallGameHooks();
  }
};

TEST(GameHooks, EveryGameTestBinaryStartsWithThem) { EXPECT_TRUE(GameHooksInstalled()); }

TEST_F(WithoutHooks, LaunchInstallsThemBeforeTheFirstScene) {
  ASSERT_FALSE(GameHooksInstalled());
  LaunchApp();
  EXPECT_TRUE(GameHooksInstalled());
}

// A missing hook is a mistake of the program, never a silent no-op.
TEST_F(WithoutHooks, WhatNeedsAMissingHookFailsLoudly) {
  PowerOn();
  EXPECT_THROW(NavigationRoutes::Current(), std::logic_error);
  EXPECT_THROW(FirebaseManager::SetCrashlyticsUserId(), std::logic_error);
  EXPECT_THROW((void)GlobalCanvas::OpenTrophyDetailPopup(1), std::logic_error);
  EXPECT_THROW(GlobalCanvas::OpenQuitPopup("", ""), std::logic_error);
  EXPECT_THROW((void)GlobalCanvas::OpenItemPopup(ItemIconUiData(ItemType::Gem, 1, 1, RewardOriginType::NONE, false,
                                                                false, std::nullopt),
                                                 PopupType::OkOnly, "", "", {}),
               std::logic_error);
  // Unlike the calls above, Send does not throw to its caller: the exception is kept in the
  // returned task, and Result() throws it.
  auto request = ApiRequest::Create(ApiType::Home);
  auto send = request->Send();
  ASSERT_TRUE(send.IsFaulted()) << "the send fails at once, before any exchange";
  EXPECT_THROW(send.Result(), std::logic_error);
}

}  // namespace
}  // namespace Vantor::testing
