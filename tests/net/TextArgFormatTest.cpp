/*
 * Checks that the formatter fills %s, %d and %u from its argument list, turns %% into one percent
 * sign and copies unknown conversions, unfilled placeholders and a lone trailing % unchanged.
 */
#include "net/answers/TextArgFormat.h"

#include <gtest/gtest.h>

namespace qx::network {
namespace {

TEST(TextArgFormatTest, FillsOnlyTheConversionsItKnows) {
  EXPECT_EQ(FormatTextArgs("%s:%d", {"127.0.0.1", 55901}), "127.0.0.1:55901");
  EXPECT_EQ(FormatTextArgs("100%% %u", {7u}), "100% 7");
  EXPECT_EQ(FormatTextArgs("%n%x%p", {1, 2, 3}), "%n%x%p") << "conversions outside the list are copied, never run";
  EXPECT_EQ(FormatTextArgs("%s and %s", {"one"}), "one and %s") << "a missing argument leaves its placeholder";
  EXPECT_EQ(FormatTextArgs("ends with %", {}), "ends with %");
}

}  // namespace
}  // namespace qx::network
