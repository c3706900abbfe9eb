/*
 * Checks by capturing stderr that a debug build prints only the error macro's text, wrapped in a
 * red color tag, and that a release build prints nothing.
 */
#include "util/ZQLog.h"

#include <gtest/gtest.h>

#include <string>

namespace Vantor {
namespace {

#ifndef NDEBUG

TEST(ZQLogTest, OnlyErrorsReachTheDebugLog) {
  testing::internal::CaptureStderr();
  ZQLOG("trace");
  ZQLOG("trace {0} {1}", 1, "two");
  ZQLOG_PRINT_LINE("line");
  ZQLOG_WITH_STACK_TRACE("stack");
  ZQLOG_ERROR("no sprite item_icon_7");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "<color=red>no sprite item_icon_7</color>\n");
}

#else

TEST(ZQLogTest, ReleaseBuildsDropTheCallsAndTheirArguments) {
  int evaluated = 0;
  // The lambda counts its calls, so a count of 0 shows the arguments are never evaluated.
  [[maybe_unused]] auto message = [&] {
    ++evaluated;
    return std::string("x");
  };
  testing::internal::CaptureStderr();
  ZQLOG_ERROR(message());
  ZQLOG("{0}", message());
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(evaluated, 0);
}

#endif

}  // namespace
}  // namespace Vantor
