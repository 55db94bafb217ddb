#include "text/TextArgFormat.h"

#include <gtest/gtest.h>

namespace qx::text {
namespace {

TEST(TextArgFormatTest, FillsOnlyTheConversionsItKnows) {
  EXPECT_EQ(FormatTextArgs("%s:%d", {"127.0.0.1", 55901}), "127.0.0.1:55901");
  EXPECT_EQ(FormatTextArgs("100%% %u", {7u}), "100% 7");
  EXPECT_EQ(FormatTextArgs("%n%x%p", {1, 2, 3}), "%n%x%p") << "conversions outside the list are copied, never run";
  EXPECT_EQ(FormatTextArgs("%s and %s", {"one"}), "one and %s") << "a missing argument leaves its placeholder";
  EXPECT_EQ(FormatTextArgs("ends with %", {}), "ends with %");
}

TEST(TextArgFormatTest, AConversionTheCallerDoesNotPassPrintsLiterally) {
  // A table text that asks for a text where the caller passes a number (or
  // the other way round) must not read one as the other.
  EXPECT_EQ(FormatTextArgs("%s:%d", {55901, "127.0.0.1"}), "%s:55901") << "the unmatched conversion takes nothing";
  EXPECT_EQ(FormatTextArgs("%d players on %s", {"Lorencia"}), "%d players on Lorencia");
  EXPECT_EQ(FormatTextArgs("%5d%-s%ld", {1, "a", 2}), "%5d%-s%ld") << "flags, widths and lengths are not conversions";
}

}  // namespace
}  // namespace qx::text
