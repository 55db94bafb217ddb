/*
 * Checks FormatBracketLabel's caption, its returned length and its cut to a short buffer.
 */
#include "ui/events/EventBracketLabel.h"

#include <gtest/gtest.h>

#include <string>

namespace qx::ui::events {
namespace event_bracket_label_test {

TEST(EventBracketLabelTest, LabelShowsNumberPlusOneAndTheRange) {
  struct Case {
    network::BracketRecord record;
    const char* expected;
  };
  // The last value is printed plus one; 0xFFFFFFFF gives 4294967296, where a 32-bit sum would wrap
  // to 0.
  const Case cases[] = {
      {{2, 0, 10, 0}, "X 1 (Resets 0~10)"},
      {{0, 50, 179, 4}, "X 5 (Nível 50~179)"},
      {{1, 1, 400, 0xFFFFFFFFu}, "X 4294967296 (Nível 1~400)"},
  };
  for (const Case& c : cases) {
    char buffer[64];
    const int length = FormatBracketLabel(buffer, sizeof buffer, "X", c.record);
    EXPECT_STREQ(buffer, c.expected);
    EXPECT_EQ(length, static_cast<int>(std::string(c.expected).size()));
  }
  // Six bytes take the five letters of Event and the terminating zero; the 5 returned counts what
  // was written.
  char small[6];
  EXPECT_EQ(FormatBracketLabel(small, sizeof small, "Event", {0, 1, 2, 0}), 5);
  EXPECT_STREQ(small, "Event");
}

}  // namespace event_bracket_label_test
}  // namespace qx::ui::events
