/*
 * Exercises the notice board's text side: which lines wait and which show, how wide or long texts
 * are cut, how lines run out, and where the board goes beside a window. Cases push text with
 * CreateNotice, move the fixture's clock, and call the queue pump or the timer by hand, so no real
 * time passes. Results are read back through PendingNotices and QueuedNoticeCount. The placement
 * cases use no fixture, because PlaceNoticeBoard gets its whole situation as arguments.
 */
#include "game/Notices.h"
#include "game/NoticeDrawing.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "app/ClientWindowContext.h"
#include "tests/game/NoticeBoardFixture.h"

namespace qx::game {
namespace {

class NoticesTest : public NoticeBoardFixture {
 protected:
  // Copies the lines in board order, empty ones included, so one comparison checks texts, order
  // and count together.
  static std::vector<std::string> Texts() {
    std::vector<std::string> out;
    for (const Notice& n : PendingNotices()) out.push_back(n.text);
    return out;
  }
};

TEST_F(NoticesTest, ABurstWaitsInTheQueueAndLeavesOneASecond) {
  // "first" goes straight to the board and starts the one-second gap; "second" comes inside that
  // gap and waits, while the empty line overtakes it.
  CreateNotice("first", 0);
  CreateNotice("second", 0);
  CreateNotice("", 0);  // an empty line never waits
  EXPECT_EQ(Texts(), (std::vector<std::string>{"first", ""}));
  EXPECT_EQ(QueuedNoticeCount(), 1u);
  clock.Advance(999);
  PumpNoticeQueue();
  EXPECT_EQ(QueuedNoticeCount(), 1u);
  clock.Advance(1);
  PumpNoticeQueue();
  EXPECT_EQ(Texts(), (std::vector<std::string>{"first", "", "second"}));
  // The queue holds 16; the newest beyond are dropped.
  for (int i = 0; i < 20; ++i) CreateNotice(("n" + std::to_string(i)).c_str(), 0);
  // The queue was empty again after "second" left, so 16 of these 20 lines stay and 4 are dropped.
  EXPECT_EQ(QueuedNoticeCount(), kNoticeQueueMax);
}

TEST_F(NoticesTest, TheBoardKeepsSixLinesAndSplitsWideOnes) {
  for (int i = 0; i < 7; ++i) {
    // A full second before each line keeps it out of the queue; otherwise this loop would test the
    // gap and not the six-line limit.
    clock.Advance(1000);
    CreateNotice(("line" + std::to_string(i)).c_str(), i);
  }
  EXPECT_EQ(Texts(), (std::vector<std::string>{"line1", "line2", "line3", "line4", "line5", "line6"}));
  ClearNoticeTable();
  // 600 units at 6 pixels a byte: 100 bytes fit, 101 do not.
  const std::string wide = std::string(60, 'a') + " " + std::string(40, 'b');
  // The clock has not moved since "line6", yet this line shows at once, so clearing the board also
  // lifts the one-second gap. Its 60 + 1 + 40 = 101 bytes measure 606 units; the cut falls on the
  // space, which neither half keeps.
  CreateNotice(wide.c_str(), 4);
  ASSERT_EQ(PendingNotices().size(), 2u);
  EXPECT_EQ(PendingNotices()[0].text, std::string(60, 'a'));
  EXPECT_EQ(PendingNotices()[1].text, std::string(40, 'b'));
  EXPECT_EQ(PendingNotices()[1].style, 4) << "both halves keep the style";
}

TEST_F(NoticesTest, ALongTextIsCutAtACharacterBoundary) {
  std::string text;
  while (text.size() < 300) text += "\xC3\xA9";  // é, two bytes each
  // A measured width of 0 rules out the split by width, leaving the byte limit as the one cause of
  // the cut.
  SetNoticeMeasurer([](const std::string&) { return 0; });
  CreateNotice(text.c_str(), 0);
  ASSERT_EQ(PendingNotices().size(), 1u);
  EXPECT_EQ(PendingNotices()[0].text.size(), 258u) << "259 bytes would end inside a character";
  std::string first, second;
  SplitNoticeText(std::string(10, 'x') + "\xC3\xA9\xC3\xA9" + std::string(10, 'y'), first, second);
  EXPECT_EQ(first + second, std::string(10, 'x') + "\xC3\xA9\xC3\xA9" + std::string(10, 'y'));
  // A UTF-8 continuation byte has 10 as its top bits: 0xA9 & 0xC0 is 0x80, while the lead byte
  // 0xC3 gives 0xC0.
  EXPECT_NE(static_cast<unsigned char>(second[0]) & 0xC0, 0x80) << "the cut falls on a character";
}

TEST_F(NoticesTest, SilenceExpiresTheOldestLineAndATimedAnnouncementEmptiesTheBoard) {
  CreateNotice("hello", 0);
  // The expiry turns one line into two, which ends the loop; the cap makes a timer that does not
  // expire fail the test instead of hanging it.
  for (int i = 0; i < 100000 && PendingNotices().size() == 1; ++i) UpdateNoticeTimer();
  EXPECT_EQ(Texts(), (std::vector<std::string>{"hello", ""})) << "the expiry pushes an empty line";
  SetNoticeClear(2);
  for (int i = 0; i < 3; ++i) UpdateNoticeTimer();
  EXPECT_TRUE(PendingNotices().empty());
}

TEST_F(NoticesTest, TheSettingsAreClamped) {
  struct Case {
    const char* value;
    int maxWidth;
  };
  for (const Case& c : {Case{"50", 100}, Case{"1000", 640}, Case{"300", 300}}) {
    SCOPED_TRACE(c.value);
    folder.WriteText("config.ini", std::string("[NOTICE]\r\nMaxWidth=") + c.value + "\r\n");
    LoadNoticeSettings("config.ini");
    EXPECT_EQ(GetNoticeSettings().maxWidth, c.maxWidth);
  }
  // The file names only MaxWidth, so these are the values for keys it leaves out.
  EXPECT_EQ(GetNoticeSettings().offsetY, -95);
  EXPECT_EQ(GetNoticeSettings().style, 2);
}

TEST_F(NoticesTest, ANoticeFromAnotherThreadIsRefused) {
  BindNoticesToThisThread();
  int32_t result = -1;
  // The join comes before result is read; its start value of -1 tells a refusal (0) from a call
  // that did not run.
  std::thread([&] { result = CreateNotice("from a plug-in thread", 0); }).join();
  EXPECT_EQ(result, 0);
  EXPECT_TRUE(PendingNotices().empty());
  EXPECT_EQ(CreateNotice("from the main thread", 0), 1);
}

// A window shown over the board's place (the season pass) is never covered:
// the board draws its newest lines in the free band under it or over it.
TEST(NoticeBoardPlaceTest, TheBoardDrawsBesideAWindowOverItsPlace) {
  const struct {
    const char* name;
    bool covered;
    float windowTop, windowBottom, hudTop;
    float top;
    int firstLine;
  } cases[] = {
      {"no window over it", false, 0, 0, 500, 325, 0},
      {"the season pass at 800 x 600: its newest line under it", true, 16, 483, 499.7f, 485 - 5 * 16, 5},
      {"a short window: all lines under it", true, 300, 400, 500, 402, 0},
      {"room over it only: all lines end over it", true, 200, 490, 500, 198 - 13 - 5 * 16, 0},
      {"no room at all: nothing", true, 40, 495, 500, 0, 6},
  };
  for (const auto& c : cases) {
    const NoticePlace place = PlaceNoticeBoard(325, 6, 16, c.covered, c.windowTop, c.windowBottom, c.hudTop);
    EXPECT_EQ(place.firstLine, c.firstLine) << c.name;
    if (place.firstLine < 6) {
      EXPECT_FLOAT_EQ(place.top, c.top) << c.name;
    }
    // No drawn line (13 high, 16 apart) meets the window.
    for (int i = place.firstLine; c.covered && i < 6; ++i) {
      const float y = place.top + 16.0f * static_cast<float>(i);
      EXPECT_TRUE(y + 13.0f <= c.windowTop || y >= c.windowBottom) << c.name << ", line " << i;
    }
  }
}

}  // namespace
}  // namespace qx::game
