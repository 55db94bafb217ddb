/*
 * Checks a formatter that fills a small set of printf-like conversions from typed arguments, in
 * order. A conversion it does not know, or whose type differs from the next argument, is copied as
 * it stands and consumes nothing.
 */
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
  // %d meets a text and stays literal; "Lorencia" remains next in line and fills %s.
  EXPECT_EQ(FormatTextArgs("%d players on %s", {"Lorencia"}), "%d players on Lorencia");
  EXPECT_EQ(FormatTextArgs("%-d%-s%ld%10d", {1, "a", 2, 3}), "%-d%-s%ld%10d")
      << "other flags, lengths and wider widths are not conversions";
}

TEST(TextArgFormatTest, ANumberTakesItsZeroFlagAndOneDigitWidth) {
  struct Case {
    const char* format;
    int64_t value;
    const char* expected;
  } cases[] = {
      {"%02d", 0, "00"},      {"%02d", 7, "07"},     {"%02d", 25, "25"},    {"%02d", 125, "125"},
      {"%03i", -5, "-05"},    {"%5d", 42, "   42"},  {"%2u", 3, " 3"},      {"%0d", 1, "%0d"},
      {"20:%02d", 0, "20:00"}, {"%02s", 1, "%02s"},
  };
  // The width is a minimum: 125 in %02d stays whole, and -5 in %03i becomes -05 because the sign
  // counts. A zero flag without a width, as in %0d, is not a conversion.
  for (const Case& c : cases) EXPECT_EQ(FormatTextArgs(c.format, {c.value}), c.expected) << c.format;
  EXPECT_EQ(FormatTextArgs("Faltam %d:%02d:%02d", {51, 25, 0}), "Faltam 51:25:00");
  EXPECT_EQ(FormatTextArgs("%02d %s", {"x"}), "%02d x") << "a padded number takes no text";
}

}  // namespace
}  // namespace qx::text
