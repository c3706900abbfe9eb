// The main of every game test binary: the program's hooks are in place before the first test, as
// Launch puts them before the first scene, so that no test runs without them.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>

#include "app/GameHooks.h"

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  Vantor::InstallGameHooks();
  if (!Vantor::GameHooksInstalled()) {
    std::fputs("InstallGameHooks left a hook unset\n", stderr);
    return 1;
  }
  return RUN_ALL_TESTS();
}
