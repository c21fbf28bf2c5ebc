// Tests of operations a user can see fail: a failure where success was expected is
// reported with its reason.
#pragma once

#include <gtest/gtest.h>

#include <utility>

#include "format/result.h"

namespace tessaly::testing {

// ASSERT_TRUE(Succeeded(editing::AddBoard(*document, "Cellar"))), for a `Status` or a
// `Result`.
template <class Outcome>
::testing::AssertionResult Succeeded(const Outcome& outcome) {
  if (outcome) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "failed: " << outcome.reason();
}

// The value of a result that should hold one; a failure is reported and gives T{}.
template <class T>
T ValueOf(Result<T> result) {
  if (result) return *std::move(result);
  ADD_FAILURE() << "failed: " << result.reason();
  return T{};
}

}  // namespace tessaly::testing
