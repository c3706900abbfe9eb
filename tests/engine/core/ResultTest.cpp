/*
 * Checks that copying, moving and assigning a Result keeps its state and its value or error, with
 * one template run for several value types.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/Result.h"

namespace {

template <class T>
void ExpectCopiesKeepTheState(const T& success, const T& failure) {
  T ok = success;
  T failed = failure;
  // A non-const source as well: it is the one a converting constructor could capture.
  T okCopy = ok;
  T failedCopy = failed;
  T okMoved = std::move(ok);
  T failedMoved = std::move(failed);
  for (const T* r : {&okCopy, &okMoved}) {
    ASSERT_TRUE(r->ok());
    EXPECT_EQ(r->value(), success.value());
  }
  for (const T* r : {&failedCopy, &failedMoved}) {
    ASSERT_FALSE(r->ok());
    EXPECT_EQ(r->error(), "broken");
  }
  T assigned = success;
  // Assignment has to replace the state too: the target starts as a success and must end as a
  // failure.
  assigned = failedCopy;
  EXPECT_FALSE(assigned.ok());
}

}  // namespace

TEST(Result, CopiesAndMovesKeepSuccessValueAndFailure) {
  using engine::Fail;
  using engine::Result;
  // A success that holds false must stay a success, so the value cannot stand in for the state.
  ExpectCopiesKeepTheState(Result<bool>(false), Result<bool>(Fail("broken")));
  ExpectCopiesKeepTheState(Result<bool>(true), Result<bool>(Fail("broken")));
  ExpectCopiesKeepTheState(Result<std::optional<bool>>(std::optional<bool>(false)),
                           Result<std::optional<bool>>(Fail("broken")));
  ExpectCopiesKeepTheState(Result<std::string>(std::string("value")), Result<std::string>(Fail("broken")));
}
