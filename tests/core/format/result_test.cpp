/*
 * Checks how Result hands over its value and how a failure travels from one result type to
 * another. The value used is a unique_ptr, which cannot be copied, so a move in the wrong place
 * shows up as a null pointer.
 */
#include "format/result.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace tessaly {
namespace {

Result<std::unique_ptr<std::string>> Made(const std::string& text) {
  return std::make_unique<std::string>(text);
}

TEST(Result, TheValueIsMovedOutOnlyOfAResultGoingAway) {
  Result<std::unique_ptr<std::string>> kept = Made("kept");
  ASSERT_TRUE(kept);
  const std::unique_ptr<std::string>& seen = *kept;
  EXPECT_EQ(*seen, "kept");
  EXPECT_NE(*kept, nullptr) << "reading a named result leaves its value in it";

  // Made returns a temporary, so its value can be moved straight out. A named result needs
  // std::move, as below.
  const std::unique_ptr<std::string> taken = *Made("taken");
  EXPECT_EQ(*taken, "taken");
  const std::unique_ptr<std::string> movedOut = *std::move(kept);
  EXPECT_EQ(*movedOut, "kept");
}

TEST(Result, AFailureIsPassedOnWithItsReason) {
  const Result<int> unread = Failure{"is a folder, not a world"};
  ASSERT_FALSE(unread);
  const Status status = unread.failure();
  EXPECT_FALSE(status);
  EXPECT_EQ(status.reason(), "is a folder, not a world");
  // The reason goes from a Result<int> through a Status into a Result<std::string>, whatever the
  // value types are.
  const Result<std::string> again = status.failure();
  EXPECT_FALSE(again);
  EXPECT_EQ(again.reason(), "is a folder, not a world");

  EXPECT_TRUE(Status()) << "nothing went wrong";
  EXPECT_FALSE(Status(Failure{""})) << "a failure without words is still a failure";
}

}  // namespace
}  // namespace tessaly
