/*
 * Drives the scrolling help line and the manager of its two lines with a hand-moved clock and
 * recorded drawing. A text is scheduled under a due second; Update counts seconds while the line
 * is free and moves a due text onto it, and Render fades the band and scrolls the text until the
 * line is free again. Start has to come first, as a line that was never started ignores Update.
 * The hooks answer from a SlideWorld that a test may change between calls. A second fixture reads
 * tip files from a temporary folder and checks the log, message boxes and quit requests.
 */
#include "ui/SlideHelp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ClientWindowContext.h"
#include "app/DataFileHelpers.h"
#include "platform/DataFileSystem.h"
#include "platform/ClientLogFile.h"
#include "platform/PlatformServices.h"
#include "platform/TextConversion.h"
#include "tests/support/FakeClockService.h"
#include "tests/support/FakePlatform.h"
#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/SlideTipWriter.h"
#include "tests/support/TempGameFolder.h"
#include "tests/support/TestCaseName.h"
#include "tests/ui/KitTestSupport.h"
#include "ui/SlideHelpMgr.h"

namespace qx::ui {
namespace slide_help_test {

struct SlideWorld {
  bool mainScene = true;
  bool optionOn = true;
  int level = 1;
  // Handed out from the front, one for each request; once the list is empty the answer is 0.
  std::vector<int> randoms;
};

// The kit's recording fakes, a hand-moved clock, and the game around the
// line answering from a SlideWorld the test changes.
class SlideHelpTest : public kittest::KitFixture {
 protected:
  // Everything set here is process-wide, so the destructor has to undo it or the next test would
  // inherit it.
  SlideHelpTest() {
    savedWindowWidth_ = client::WindowPixelWidth;
    // A fixed width, because the band is expected to be exactly this wide.
    client::WindowPixelWidth = 1024;
    client::platform::SetTimerService(&timers_);
    // The blink counter is shared by all lines and outlives them; zero gives each test the same
    // starting phase.
    SlideBlinkCounter = 0;
    SlideHelpHooks& hooks = GetSlideHelpHooks();
    // The hooks capture this fixture, so they must be reset before it is destroyed.
    hooks.inMainGameScene = [this] { return world_.mainScene; };
    hooks.helpSlideOn = [this] { return world_.optionOn; };
    hooks.heroLevel = [this] { return world_.level; };
    hooks.random = [this] {
      if (world_.randoms.empty()) return 0;
      const int value = world_.randoms.front();
      world_.randoms.erase(world_.randoms.begin());
      return value;
    };
    ClientLogOpen(folder_.PathOf("QxError.log").c_str());
    // Well below the band, so the pointer does not slow the text unless a test moves it there.
    MoveMouse(500, 600);
  }
  ~SlideHelpTest() override {
    // The log is closed here because the folder that holds it is a member and is destroyed after
    // this body.
    ClientLogClose();
    ResetSlideHelpHooks();
    client::platform::SetTimerService(nullptr);
    client::WindowPixelWidth = savedWindowWidth_;
  }

  std::string Log() const { return folder_.ReadText("QxError.log"); }

  // Idle updates, each a little over a second after the last.
  void PassSeconds(CUISlideHelp& line, int seconds) {
    for (int i = 0; i < seconds; ++i) {
      // 1001 and not 1000: a second counts only when more than 1000 ms have passed.
      clock_.tickCount += 1001;
      line.Update();
    }
  }
  // Draws frames (with logic ticks) until the line's running text is gone; false after the limit.
  bool ScrollOff(CUISlideHelp& line, int limit = 5000) {
    // Only Render is called. An Update would put the next due text on the line as soon as it was
    // free, and the wait would go on with that one.
    for (int frame = 0; frame < limit && !line.RunningText().empty(); ++frame) line.Render(0);
    return line.RunningText().empty();
  }
  // The band's alpha drawn last: the colour set before the tall rectangle.
  float LastBandAlpha() const {
    const std::vector<kittest::DrawCall> colours = draw.OfKind("setcolor");
    // -1 stands for no colour set at all, a value no real alpha can have.
    return colours.empty() ? -1.0f : colours.back().a;
  }

  SlideWorld world_;
  test::FakeClockService clock_;
  test::FakeTimers timers_;
  test::TempGameFolder folder_;

 private:
  unsigned savedWindowWidth_ = 0;
};

// The due seconds in the schedule's own order, earliest first, with one entry for each copy.
std::vector<uint32_t> DueSeconds(const CUISlideHelp& line) {
  std::vector<uint32_t> out;
  for (const auto& [due, item] : line.Schedule()) out.push_back(due);
  return out;
}

// ---- Scheduling ----------------------------------------------------------------

struct AddCase {
  std::string name;
  int count;
  int interval;
  const char* text;
  int type;
  bool mainScene;
  int line;  // 1 or 2; 0 = nothing scheduled
  std::vector<uint32_t> due;
  // The expected kind: -1 is dropped when late, 0 is kept however late, 1 is due at once.
  int kind;
};

class SlideHelpAddTest : public SlideHelpTest, public ::testing::WithParamInterface<AddCase> {};

TEST_P(SlideHelpAddTest, ServerTextsGoToTheirLineAtTheirSeconds) {
  const AddCase& c = GetParam();
  CSlideHelpMgr manager;
  manager.Start();
  PassSeconds(manager.Line1(), 40);
  PassSeconds(manager.Line2(), 40);
  // The counter starts at 10, so 40 idle seconds bring it to 50, the base of the due times in the
  // table.
  ASSERT_EQ(manager.Line1().SecondCounter(), 50);
  // Set only now, so the counting above is the same in each case and just the adding sees the
  // scene.
  world_.mainScene = c.mainScene;
  manager.AddSlideText(c.count, c.interval, c.text, c.type, 3.0f, 0xFF00FFFFu);
  CUISlideHelp& target = c.line == 2 ? manager.Line2() : manager.Line1();
  CUISlideHelp& other = c.line == 2 ? manager.Line1() : manager.Line2();
  EXPECT_TRUE(other.Schedule().empty());
  if (c.line == 0) {
    EXPECT_TRUE(target.Schedule().empty());
    return;
  }
  EXPECT_EQ(DueSeconds(target), c.due);
  for (const auto& [due, item] : target.Schedule()) {
    EXPECT_EQ(item.kind, c.kind);
    EXPECT_EQ(*item.text, c.text);
    // Comparing the pointers, not the words, shows that the copies do not each hold their own
    // string.
    EXPECT_EQ(item.text.get(), target.Schedule().begin()->second.text.get()) << "one shared copy";
  }
}

// Copy n is due at 50 + n × interval, so 3 copies 10 apart give 50, 60 and 70. Immediate texts are
// due at 0 whatever the interval. 30 copies are the most accepted, and 31 schedule nothing instead
// of being cut to 30.
INSTANTIATE_TEST_SUITE_P(
    Cases, SlideHelpAddTest,
    ::testing::Values(AddCase{"ThreeTenSecondsApartDropWhenLate", 3, 10, "Aviso", 0, true, 1, {50, 60, 70}, -1},
                      AddCase{"TypeOneNeverDropped", 2, 5, "Aviso", 1, true, 1, {50, 55}, 0},
                      AddCase{"TypeTwoImmediate", 2, 5, "Aviso", 2, true, 1, {0, 0}, 1},
                      AddCase{"TypeThreeBoldLine", 1, 0, "Aviso", 3, true, 2, {50}, -1},
                      AddCase{"TypeFiveBoldImmediate", 3, 9, "Aviso", 5, true, 2, {0, 0, 0}, 1},
                      AddCase{"ThirtyCopiesAllowed", 30, 0, "Aviso", 0, true, 1, std::vector<uint32_t>(30, 50), -1},
                      AddCase{"ThirtyOneCopiesNothing", 31, 1, "Aviso", 0, true, 0, {}, 0},
                      AddCase{"ZeroCountNothing", 0, 1, "Aviso", 0, true, 0, {}, 0},
                      AddCase{"UnknownTypeNothing", 1, 1, "Aviso", 6, true, 0, {}, 0},
                      AddCase{"NegativeTypeNothing", 1, 1, "Aviso", -1, true, 0, {}, 0},
                      AddCase{"EmptyTextNothing", 1, 1, "", 0, true, 0, {}, 0},
                      AddCase{"NullTextNothing", 1, 1, nullptr, 0, true, 0, {}, 0},
                      AddCase{"OutsideTheGameNothing", 1, 1, "Aviso", 0, false, 0, {}, 0}),
    test::CaseName());

TEST_F(SlideHelpTest, DueItemsJoinTheFreeLineOneAtATimeAndLateOnesAreDropped) {
  CUISlideHelp line;
  line.Start(0, 0);
  // 10 at the start plus 120 idle seconds makes 130.
  PassSeconds(line, 120);
  ASSERT_EQ(line.SecondCounter(), 130);
  // A negative interval schedules into the past: the copy due at 50 is more
  // than 60 s late and is dropped; the one due at 90 is still shown.
  line.AddSlide(3, -40, "Atrasado", kSlideKindDropWhenLate, 0.0f, 0xFF0000FFu);
  // The copies were added as 130, 90 and 50; the schedule sorts them by due second.
  ASSERT_EQ(DueSeconds(line), (std::vector<uint32_t>{50, 90, 130}));
  // One Update does both: it drops the copy that is 80 s late, then takes the one that is 40 s
  // late.
  line.Update();
  EXPECT_EQ(line.RunningText(), "Atrasado");
  EXPECT_EQ(DueSeconds(line), (std::vector<uint32_t>{130})) << "the late copy went without being shown";
  EXPECT_EQ(line.Colour(), 0xFF0000FFu);
  EXPECT_FLOAT_EQ(line.MaxSpeed(), 2.5f) << "speed 0 means 2.5";
  EXPECT_EQ(text.font, kKitFontNormal);

  // Kind 1 twice: the second copy waits until the first has left the screen.
  CUISlideHelp twice;
  twice.Start(1, 0);
  // Both copies are due at 0, so only the busy line can hold the second one back.
  twice.AddSlide(2, 0, "Duas", kSlideKindImmediate, 4.0f, 0xFFFFFFFFu);
  twice.Update();
  EXPECT_EQ(twice.RunningText(), "Duas");
  EXPECT_EQ(twice.Schedule().size(), 1u);
  twice.Update();
  EXPECT_EQ(twice.RunningText(), "Duas") << "nothing joins a showing line";
  // The line counts as free as soon as its text is gone, even though the band has not faded yet.
  ASSERT_TRUE(ScrollOff(twice));
  twice.Update();
  EXPECT_EQ(twice.RunningText(), "Duas");
  EXPECT_TRUE(twice.Schedule().empty());
  EXPECT_FLOAT_EQ(twice.MaxSpeed(), 4.0f);
}

// The counter is a clock of idle time, not of real time: while a text is running the later ones do
// not come nearer.
TEST_F(SlideHelpTest, SecondsCountOnlyWhileTheLineIsFreeAndTheScheduleSurvivesStart) {
  CUISlideHelp line;
  line.Update();
  EXPECT_EQ(line.SecondCounter(), 0) << "a line that was never started stays idle";
  line.Start(0, 0);
  clock_.tickCount += 1000;
  line.Update();
  EXPECT_EQ(line.SecondCounter(), 10) << "exactly one second is not more than 1000 ms";
  // The 1000 ms before this were not lost: an Update that counts nothing leaves the reference time
  // alone, so 1 ms more completes the second.
  clock_.tickCount += 1;
  line.Update();
  EXPECT_EQ(line.SecondCounter(), 11);
  // Both texts are due at the current second, 11, so one is taken and the other has to wait.
  line.AddSlide(1, 0, "Agora", kSlideKindKeep, 0.0f, 0xFFFFFFFFu);
  line.AddSlide(1, 0, "Depois", kSlideKindKeep, 0.0f, 0xFFFFFFFFu);
  line.Update();
  PassSeconds(line, 5);
  EXPECT_EQ(line.SecondCounter(), 11) << "a showing line does not count";
  // Starting again clears the running text but not the schedule, so the waiting text survives with
  // its due second.
  line.Start(0, 0);
  EXPECT_TRUE(line.RunningText().empty());
  EXPECT_EQ(DueSeconds(line), (std::vector<uint32_t>{11}));
}

TEST_F(SlideHelpTest, ScheduleIsBoundedAndAFullOneDropsTextsWithOneLogLine) {
  CUISlideHelp line;
  line.Start(0, 0);
  // 10 calls of 30 copies are 300, which fills the schedule exactly.
  for (int i = 0; i < 10; ++i) line.AddSlide(30, 1, "Cheio", kSlideKindKeep, 0.0f, 0xFFFFFFFFu);
  ASSERT_EQ(line.Schedule().size(), kSlideScheduleLimit);
  line.AddSlide(1, 1, "Demais", kSlideKindKeep, 0.0f, 0xFFFFFFFFu);
  // A second refusal with several copies: it must neither grow the schedule nor add another log
  // line.
  line.AddSlide(5, 1, "Demais", kSlideKindKeep, 0.0f, 0xFFFFFFFFu);
  EXPECT_EQ(line.Schedule().size(), kSlideScheduleLimit);
  const std::string log = Log();
  const std::string expected = "[SlideHelp] agenda cheia (300 itens): texto descartado\r\n";
  ASSERT_NE(log.find(expected), std::string::npos) << log;
  EXPECT_EQ(log.find(expected, log.find(expected) + 1), std::string::npos) << "logged once";
}

// ---- Drawing -------------------------------------------------------------------

TEST_F(SlideHelpTest, BandFadesInOnLogicTicksAndTheTextScrollsLeft) {
  CUISlideHelp line;
  line.Start(0, 0);
  line.SetPosition(0, 40);
  line.AddSlide(1, 0, "Dica", kSlideKindKeep, 2.0f, 0x80FFFFFFu);
  line.Update();
  ASSERT_TRUE(line.IsShowing());

  // Steps of 30 up to a cap of 205, as 180 + 30 would be 210. The repeated 60 is the frame without
  // a logic tick.
  const std::vector<int> expectedAlpha = {30, 60, 60, 90, 120, 150, 180, 205, 205};
  std::vector<int> alphas;
  for (size_t frame = 0; frame < expectedAlpha.size(); ++frame) {
    clock_.logicTick = frame != 2;
    line.Render(0);
    alphas.push_back(line.Alpha());
  }
  EXPECT_EQ(alphas, expectedAlpha);

  draw.calls.clear();
  text.calls.clear();
  // Taken before the call because Render draws the text where it stands and then moves it.
  const float x = line.TextX();
  line.Render(0);
  EXPECT_EQ(line.LineHeight(), 12);
  // 40 minus the line height of 12. The nine frames before this did not move it again.
  EXPECT_EQ(line.GetY(), 28) << "the band moves up by one line once";
  const std::vector<kittest::DrawCall> rects = draw.OfKind("rect");
  ASSERT_EQ(rects.size(), 3u);
  // The upper edge sits at y - 3 = 25 and the lower one at 42; the tall fill lies between them,
  // from 26 to 42.
  EXPECT_FLOAT_EQ(rects[0].y, 25.0f);
  EXPECT_FLOAT_EQ(rects[0].w, 1024.0f);
  EXPECT_FLOAT_EQ(rects[1].y, 28.0f + 12.0f + 2.0f);
  EXPECT_FLOAT_EQ(rects[2].y, 26.0f);
  EXPECT_FLOAT_EQ(rects[2].h, 16.0f);
  // The band is drawn fainter than the line's own alpha, 180 against 205.
  EXPECT_NEAR(LastBandAlpha(), 180.0f / 255.0f, 1e-6);
  ASSERT_EQ(text.calls.size(), 1u);
  EXPECT_EQ(text.calls[0].text, "Dica");
  EXPECT_EQ(text.calls[0].alignment, 1);
  EXPECT_EQ(text.calls[0].x, static_cast<int>(x));
  // a2 = trunc((205 + 50) × 0x80 / 255) = 128.
  EXPECT_EQ(text.calls[0].textColor, 0x80FFFFFFu);
  EXPECT_EQ(text.calls[0].bgColor, 0u);
  // 4 characters of 8 units each.
  EXPECT_EQ(line.TextWidth(), 32);

  // Once the text has passed its own width to the left, it is gone and the band fades out.
  ASSERT_TRUE(ScrollOff(line));
  // The position goes back to the right edge and the same frame still takes its step, so it is one
  // speed short of the screen width.
  EXPECT_FLOAT_EQ(line.TextX(), client::GetScreenWidth() - line.Speed()) << "back at the right edge, moving on";
  EXPECT_EQ(line.Alpha(), 205);
  text.calls.clear();
  line.Render(0);
  EXPECT_EQ(line.Alpha(), 175);
  EXPECT_TRUE(text.calls.empty()) << "the band fades without its text";
  // 175 needs six more steps of 30 to reach 0; the remaining frames show that it does not go
  // below.
  for (int frame = 0; frame < 10; ++frame) line.Render(0);
  EXPECT_EQ(line.Alpha(), 0);
}

// The speed changes by 1 a frame, between 0 and the text's own maximum, and Direction tells which
// way it is going.
TEST_F(SlideHelpTest, MouseOverTheBandSlowsTheTextToAStopAndLeavingSpeedsItUp) {
  CUISlideHelp line;
  line.Start(0, 0);
  line.SetPosition(0, 40);
  // 200 characters are 1600 units, so the text cannot leave the screen while the speeds are being
  // read.
  line.AddSlide(1, 0, std::string(200, 'w').c_str(), kSlideKindKeep, 3.0f, 0xFFFFFFFFu);
  line.Update();
  std::vector<float> speeds;
  for (int frame = 0; frame < 5; ++frame) {
    line.Render(0);
    speeds.push_back(line.Speed());
  }
  EXPECT_EQ(speeds, (std::vector<float>{1, 2, 3, 3, 3}));
  // The band now spans y 25 .. 43 (top line at y − 3, line height 12 + 3 below).
  MoveMouse(500, 30);
  speeds.clear();
  for (int frame = 0; frame < 5; ++frame) {
    line.Render(0);
    speeds.push_back(line.Speed());
  }
  EXPECT_EQ(speeds, (std::vector<float>{2, 1, 0, 0, 0}));
  EXPECT_FLOAT_EQ(line.Direction(), -1.0f);
  const float stopped = line.TextX();
  line.Render(0);
  EXPECT_FLOAT_EQ(line.TextX(), stopped);
  // The band covers y from 25 up to but not including 43.
  MoveMouse(500, 43);
  line.Render(0);
  EXPECT_FLOAT_EQ(line.Direction(), 1.0f) << "the band's lower edge is outside";
  EXPECT_FLOAT_EQ(line.Speed(), 1.0f);

  // The tick factor scales the step.
  clock_.tickFactor = 2.0;
  // The speed goes from 1 to 2 before the text moves, so the step is speed 2 times factor 2. The
  // factor scales the distance but not the change in speed.
  const float before = line.TextX();
  line.Render(0);
  EXPECT_FLOAT_EQ(line.TextX(), before - 2.0f * 2.0f);
}

// The option is checked when drawing, not when updating, so texts still leave the schedule while
// it is off.
TEST_F(SlideHelpTest, OptionOffDrawsNothingButUpdatesStillTakeDueItems) {
  world_.optionOn = false;
  CUISlideHelp line;
  line.Start(0, 0);
  line.AddSlide(1, 0, "Nada", kSlideKindKeep, 0.0f, 0xFFFFFFFFu);
  line.Update();
  EXPECT_EQ(line.RunningText(), "Nada");
  for (int frame = 0; frame < 5; ++frame) line.Render(0);
  EXPECT_EQ(line.Alpha(), 0);
  EXPECT_TRUE(draw.calls.empty());
  EXPECT_TRUE(text.calls.empty());
}

TEST_F(SlideHelpTest, BlinkingLineHalvesItsTextAlphaForFiveOfEveryTenTicks) {
  CUISlideHelp line;
  // The second argument turns blinking on; the other tests pass 0.
  line.Start(0, 1);
  line.AddSlide(1, 0, std::string(300, 'b').c_str(), kSlideKindKeep, 0.5f, 0xFFFFFFFFu);
  line.Update();
  // Seven frames bring the band to 205. Before that the fade would change the text's alpha too and
  // hide the blink.
  for (int frame = 0; frame < 7; ++frame) line.Render(0);
  ASSERT_EQ(line.Alpha(), 205);
  std::vector<uint32_t> alphas;
  for (int frame = 0; frame < 20; ++frame) {
    text.calls.clear();
    // Read before Render, which uses the value first and advances it afterwards.
    const int counter = SlideBlinkCounter;
    line.Render(0);
    ASSERT_EQ(text.calls.size(), 1u);
    alphas.push_back(text.calls[0].textColor >> 24);
    EXPECT_EQ(SlideBlinkCounter, counter + 1);
    // At full band alpha the text has (205 + 50) × 255 / 255 = 255, and half of that is 127.
    // Counters 0 to 4 of each ten are the dim ones.
    EXPECT_EQ(alphas.back(), counter % 10 < 5 ? 127u : 255u) << "counter " << counter;
  }
  clock_.logicTick = false;
  const int counter = SlideBlinkCounter;
  line.Render(0);
  EXPECT_EQ(SlideBlinkCounter, counter) << "only logic ticks advance the blink";
}

// MeasureText returns the width of the whole text and, as a side effect, stores how many of its
// leading bytes count for the show threshold, capped by the second argument.
TEST_F(SlideHelpTest, MeasureRecordsAtMostFourBytesOnCharacterBoundaries) {
  CUISlideHelp line;
  EXPECT_EQ(line.MeasureText("abc", 4), 24);
  EXPECT_EQ(line.ShowThreshold(), 3);
  EXPECT_EQ(line.MeasureText("abcdefghij", 4), 80) << "the whole text is measured";
  EXPECT_EQ(line.ShowThreshold(), 4);
  EXPECT_EQ(line.MeasureText("", 4), 0);
  // The 4 is left over from the call before.
  EXPECT_EQ(line.ShowThreshold(), 4) << "an empty text records nothing";
  EXPECT_EQ(line.MeasureText(nullptr, 4), 0);
}

// ---- The two lines and the tips --------------------------------------------------

TEST_F(SlideHelpTest, BoldLineTakesTheScreenAfterLineOneHasFadedOut) {
  CSlideHelpMgr manager;
  SlideTips tips;
  // 100 characters are 800 units, so the tip is still running when the bold text arrives.
  tips.blocks[0] = SlideTipBlock{400, 1, {std::string(100, 't')}};
  manager.SetTips(tips);
  manager.Start();
  manager.Update();
  ASSERT_TRUE(manager.Line1().IsShowing());
  for (int frame = 0; frame < 10; ++frame) manager.Render();
  ASSERT_EQ(manager.Line1().Alpha(), 205);

  manager.AddSlideText(1, 0, "Evento", 4, 2.0f, 0xFF00FF00u);
  manager.Update();
  ASSERT_TRUE(manager.Line2().IsShowing());
  std::vector<int> line1Alpha;
  std::vector<int> fontsDrawn;
  std::vector<float> line1X = {manager.Line1().TextX()};
  while (manager.Line1().Alpha() > 0) {
    text.calls.clear();
    manager.Render();
    line1Alpha.push_back(manager.Line1().Alpha());
    line1X.push_back(manager.Line1().TextX());
    for (const kittest::TextCall& call : text.calls) fontsDrawn.push_back(call.font);
    ASSERT_LT(line1Alpha.size(), 20u);
  }
  // 205 falls by 30 a frame, and the last step from 25 is held at 0.
  EXPECT_EQ(line1Alpha, (std::vector<int>{175, 145, 115, 85, 55, 25, 0}));
  // Line 1 keeps drawing and moving its text while it fades; line 2 draws
  // first in the frame where line 1 reached 0.
  EXPECT_EQ(fontsDrawn, (std::vector<int>{1, 1, 1, 1, 1, 1, 2}));
  for (size_t i = 1; i + 1 < line1X.size(); ++i) EXPECT_LT(line1X[i], line1X[i - 1]) << i;
  EXPECT_EQ(manager.Line2().Alpha(), 30);

  text.calls.clear();
  manager.Render();
  ASSERT_EQ(text.calls.size(), 1u);
  EXPECT_EQ(text.calls[0].text, "Evento");
  EXPECT_EQ(text.calls[0].font, kKitFontBold);
  EXPECT_EQ(text.calls[0].textColor & 0xFFFFFFu, 0x00FF00u);
  EXPECT_EQ(manager.Line2().Alpha(), 60);
  EXPECT_EQ(manager.Line1().Alpha(), 0);
}

struct TipCase {
  std::string name;
  int level;
  int random;
  std::string tip;  // empty: none
};

class SlideHelpTipTest : public SlideHelpTest, public ::testing::WithParamInterface<TipCase> {};

// Bands are searched in order by their highest level. The random number is taken modulo the band's
// count, which may be larger than the number of texts stored; an index past them gives no tip.
TEST_P(SlideHelpTipTest, TipComesFromTheFirstBandThatHoldsTheHeroLevel) {
  const TipCase& c = GetParam();
  CSlideHelpMgr manager;
  SlideTips tips;
  tips.speed = 3.0f;
  tips.blocks[0] = SlideTipBlock{10, 2, {"a0", "a1"}};
  // A count of 0 hides the stored text, and the search still ends here instead of going on to the
  // next band.
  tips.blocks[1] = SlideTipBlock{50, 0, {"hidden"}};
  tips.blocks[2] = SlideTipBlock{100, 5, {"c0", "c1", "c2"}};
  tips.blocks[3] = SlideTipBlock{200, 1, {"d0"}};
  tips.blocks[4] = SlideTipBlock{400, 1, {"e0"}};
  manager.SetTips(tips);
  world_.level = c.level;
  world_.randoms = {c.random};
  manager.Start();
  // Start sets the 10 second timer even when no tip was found, so this comes before the early
  // return.
  EXPECT_EQ(timers_.timers.at(kSlideTipTimerId), 10000u);
  if (c.tip.empty()) {
    EXPECT_TRUE(manager.Line1().Schedule().empty());
    return;
  }
  ASSERT_EQ(manager.Line1().Schedule().size(), 1u);
  const SlideItem& item = manager.Line1().Schedule().begin()->second;
  EXPECT_EQ(*item.text, c.tip);
  EXPECT_EQ(item.kind, kSlideKindKeep);
  EXPECT_FLOAT_EQ(item.speed, 3.0f);
  // The bytes run alpha, blue, green, red from the top: C8 is 200, DC is 220 and E6 is 230.
  EXPECT_EQ(item.colour, 0xFFC8DCE6u) << "red 230, green 220, blue 200";
  // Due at 10, the counter's starting value, so the next Update can take it at once.
  EXPECT_EQ(manager.Line1().Schedule().begin()->first, 10u);
  EXPECT_TRUE(manager.Line2().Schedule().empty());
}

// The edge cases worked out: level 10 still belongs to the first band and 2 % 2 gives a0; 7 % 5 =
// 2 gives c2; 3 and 4 are valid for a count of 5 but only three texts are stored; level 401 is
// above the last band's 400.
INSTANTIATE_TEST_SUITE_P(Cases, SlideHelpTipTest,
                         ::testing::Values(TipCase{"LowestBand", 1, 1, "a1"}, TipCase{"BandEdgeIsInside", 10, 2, "a0"},
                                           TipCase{"EmptyBandShowsNothing", 11, 0, ""},
                                           TipCase{"RandomModuloCount", 51, 7, "c2"},
                                           TipCase{"IndexPastTheStoredTexts", 60, 3, ""},
                                           TipCase{"LastIndexPastTheStoredTexts", 60, 4, ""},
                                           TipCase{"HighBand", 201, 0, "e0"},
                                           TipCase{"AboveEveryBand", 401, 0, ""}),
                         test::CaseName());

TEST_F(SlideHelpTest, TipsWaitForAnIdleLineInTheGameWithTheOptionOn) {
  CSlideHelpMgr manager;
  SlideTips tips;
  tips.blocks[0] = SlideTipBlock{400, 1, {"dica"}};
  manager.SetTips(tips);
  // Off before Start, because Start itself tries to schedule a first tip.
  world_.optionOn = false;
  manager.Start();
  EXPECT_TRUE(manager.Line1().Schedule().empty());
  world_.optionOn = true;
  world_.mainScene = false;
  manager.ShowRandomTip();
  EXPECT_TRUE(manager.Line1().Schedule().empty());
  world_.mainScene = true;
  manager.ShowRandomTip();
  EXPECT_EQ(manager.Line1().Schedule().size(), 1u);
  // Update empties the schedule by moving the tip onto the line, so an empty schedule after the
  // last call means that nothing was added.
  manager.Update();
  manager.Render();
  ASSERT_GT(manager.Line1().Alpha(), 0);
  manager.ShowRandomTip();
  EXPECT_TRUE(manager.Line1().Schedule().empty()) << "a tip picked while line 1 is busy is not scheduled";
}

// ---- The tip file ------------------------------------------------------------------

class SlideHelpFileTest : public ::testing::Test {
 protected:
  // The fake application records quit requests and the fake dialogs record boxes, so a fatal load
  // can be checked without ending the test program.
  SlideHelpFileTest() : app_(test::AppSlot::kRegister) {
    // The same mask that the tests pass to the file writer; with another one the tips would not
    // decode to the sample.
    client::SetXorMask3(test::TestXorMask3());
    client::platform::SetUserDialogService(&dialogs_);
    ClientLogOpen(folder_.PathOf("QxError.log").c_str());
  }
  ~SlideHelpFileTest() override {
    ClientLogClose();
    client::platform::SetUserDialogService(nullptr);
  }
  void Write(const std::vector<uint8_t>& bytes) {
    folder_.WriteFile("Data/Local/Por/Slide.bmd", bytes);
    // Path lookups are cached, so the cache is cleared to let the file just written be found.
    client::data::ClearPathCache();
  }
  std::string Log() const { return folder_.ReadText("QxError.log"); }

  test::TempGameFolder folder_;
  test::FakePlatformApp app_;
  test::FakeDialogs dialogs_;
};

TEST_F(SlideHelpFileTest, ReadsTheTipsAndReplacesEarlierOnes) {
  Write(test::WriteSlideTipFile(test::SampleSlideTips(), test::TestXorMask3()));
  CSlideHelpMgr manager;
  SlideTips old;
  // Block 3 holds earlier tips, so reading the file has to overwrite them and not add to them.
  old.blocks[3] = SlideTipBlock{7, 2, {"velha", "antiga"}};
  manager.SetTips(old);
  manager.OpenSlideFile("Data\\Local\\Por\\Slide.bmd");
  const test::SlideTipFileSpec spec = test::SampleSlideTips();
  EXPECT_EQ(manager.Tips().interval, spec.interval);
  for (int b = 0; b < kSlideTipBlocks; ++b) {
    EXPECT_EQ(manager.Tips().blocks[b].maxLevel, spec.blocks[b].maxLevel);
    EXPECT_EQ(manager.Tips().blocks[b].tips, spec.blocks[b].tips);
  }
  EXPECT_TRUE(dialogs_.boxes.empty());
  EXPECT_TRUE(app_.quitRequests.empty());
}

TEST_F(SlideHelpFileTest, ShortFileLeavesNoTipsWithALogLine) {
  std::vector<uint8_t> bytes = test::WriteSlideTipFile(test::SampleSlideTips(), test::TestXorMask3());
  // A file of the wrong size is not fatal: the tips stay empty, one log line gives both sizes and
  // the client runs on.
  bytes.resize(100);
  Write(bytes);
  CSlideHelpMgr manager;
  manager.OpenSlideFile("Data\\Local\\Por\\Slide.bmd");
  for (const SlideTipBlock& block : manager.Tips().blocks) EXPECT_TRUE(block.tips.empty());
  EXPECT_NE(Log().find("[SlideHelp] Data\\Local\\Por\\Slide.bmd holds 100 of 41008 bytes"), std::string::npos)
      << Log();
  EXPECT_TRUE(app_.quitRequests.empty());
}

// Unlike a short file, a missing one is fatal: the path goes to the log and to a message box, and
// then the client is asked to quit.
TEST_F(SlideHelpFileTest, MissingFileEndsTheClientWithItsPath) {
  CSlideHelpMgr manager;
  manager.OpenSlideFile("Data\\Local\\Por\\Slide.bmd");
  const std::string message = "Data\\Local\\Por\\Slide.bmd - Arquivo não encontrado.";
  EXPECT_NE(Log().find(message + "\r\n"), std::string::npos) << Log();
  ASSERT_EQ(dialogs_.boxes.size(), 1u);
  // The log holds the message as UTF-8 while the box takes wide text, hence the conversion.
  EXPECT_EQ(dialogs_.boxes[0].text, client::platform::Utf8ToWide(message));
  ASSERT_EQ(app_.quitRequests.size(), 1u);
  EXPECT_NE(app_.quitRequests[0], 0);
}

}  // namespace slide_help_test
}  // namespace qx::ui
