// The match's announcement line: the text each code picks with its
// count-down, drawn for thirty seconds above the main bar and then cleared.
#include <gtest/gtest.h>

#include <string>

#include "tests/ui/KitTestSupport.h"
#include "text/GlobalText.h"
#include "ui/events/SBaseMatch.h"

namespace qx::ui::events {
namespace event_notice_test {

class EventNoticeTest : public kittest::KitFixture {
 protected:
  // The texts carry their own numbers, so a line shows which one was picked; those from 824 to 828
  // also take the castle's name.
  EventNoticeTest() {
    text::SetGlobalText(1146, "BC");
    text::SetGlobalText(1147, "CC");
    for (int id : {640, 641, 661, 2384, 2386, 2860, 2863})
      text::SetGlobalText(id, "t" + std::to_string(id) + " %d");
    for (int id : {824, 825, 826, 827, 828}) text::SetGlobalText(id, "t" + std::to_string(id) + " %s %d");
  }
  ~EventNoticeTest() override { text::ClearGlobalTexts(); }
};

TEST_F(EventNoticeTest, EachCodePicksItsTextWithTheSecondsLeft) {
  struct Case {
    int code;
    const char* line;
    const char* why;
  };
  // Codes map by offsets: 1 gives 639 + 1 = 640, 4 gives 820 + 4 = 824, 11 gives 813 + 11 = 824
  // and 20 gives 2843 + 20 = 2863. Codes 4 and 11 thus share a text and differ by the castle's
  // name.
  const Case cases[] = {
      {1, "t640 9", "the plain texts from 640"},
      {2, "t641 9", ""},
      {4, "t824 BC 9", "the blood castle's openings name the castle"},
      {11, "t824 CC 9", "the chaos castle's from 813 on"},
      {12, "t828 CC 9", "code 12 has its own text"},
      {15, "t2384 9", "the temple's two"},
      {16, "t2386 9", ""},
      {17, "t2860 9", "the held codes from 2843 on"},
      {20, "t2863 9", ""},
      {22, "t661 9", "the last plain code"},
      {23, "", "code 23 and above are never drawn"},
      {0, "", "no notice"},
  };
  for (const Case& c : cases) EXPECT_EQ(EventNoticeLine(c.code, 9), c.line) << c.code << " " << c.why;
}

TEST_F(EventNoticeTest, TheLineCountsDownForThirtySecondsThenTheCodeClears) {
  CDoppelGangerMatch match;
  // The second argument is the start time in milliseconds; after 4500 ms, 4 whole seconds are
  // taken off the 30.
  match.SetEventNotice(2, 1000);
  match.RenderEventNotice(1000 + 4500);
  ASSERT_EQ(text.calls.size(), 1u);
  EXPECT_EQ(text.calls[0].text, "t641 26") << "30 - 4 whole seconds";
  EXPECT_EQ(text.calls[0].alignment, 8) << "centred on x";
  EXPECT_EQ(text.calls[0].x, 512);
  EXPECT_EQ(match.NoticeCode(), 2);

  match.RenderEventNotice(1000 + 30000);
  EXPECT_EQ(text.calls.size(), 2u) << "still drawn at exactly thirty seconds";
  // The call that finds the notice too old draws nothing itself and resets the code in the same
  // step.
  match.RenderEventNotice(1000 + 30001);
  EXPECT_EQ(text.calls.size(), 2u);
  EXPECT_EQ(match.NoticeCode(), 0) << "older than thirty seconds: cleared";

  // Just 10 ms have passed here, so the notice is undrawn because of its code and not because of
  // its age.
  match.SetEventNotice(23, 0);
  match.RenderEventNotice(10);
  EXPECT_EQ(text.calls.size(), 2u);
  EXPECT_EQ(match.NoticeCode(), 23) << "an undrawn code is kept as it is";
}

}  // namespace event_notice_test
}  // namespace qx::ui::events
