// The event timer (window 88): the provider's tabs in one list sorted by the
// time left, the time texts and their colours, the thumb's geometry, the
// loading text of every opening until the answer, the wheel and the window
// system making it in place of the stand-in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/EventTimerWindow.h"
#include "framework/providers/SFDataEventInfo.h"
#include "tests/framework/FrameworkTestSupport.h"
#include "tools/writers/ProviderFrameWriter.h"
#include "ui/NewUIManager.h"
#include "ui/NewUISystem.h"

namespace qx::framework::test {
namespace event_timer_window_test {

// Event list frames made by the writer go through the provider's own ApplyEventList, so everything
// below works on data that arrived the way a server answer does. The row builder, time text and
// thumb are checked without a window. The fixture tests then drive a window bound to the same
// provider: open it, apply an answer, Update to take the answer in, Render, and read the recorded
// texts. The last test reaches the window through the maker registry and the window system, which
// are shared by the process and so are cleaned up by a scope object.
void GiveEvents(SFDataEventInfo& provider, const std::vector<qx::test::EventListEntry>& entries) {
  const qx::test::Bytes frame = qx::test::MakeEventListFrame(entries);
  ASSERT_TRUE(provider.ApplyEventList(frame.data(), static_cast<int>(frame.size())));
}

TEST(EventTimerRows, TabsMergeSortedBySecondsThenCategoryThenId) {
  SFDataEventInfo provider;
  // Each entry is id, category, seconds, name. Three rows tie at 30 seconds, so category 0 goes
  // before category 1, and within category 1 id 3 goes before id 5. Zero seconds still counts as a
  // row and sorts first; only the entry at -2 is dropped.
  GiveEvents(provider, {{7, 2, 60, "late"},
                        {5, 1, 30, "cat1-id5"},
                        {3, 1, 30, "cat1-id3"},
                        {9, 0, 30, "cat0"},
                        {4, 0, -2, "closed"},
                        {2, 2, 0, "open"}});
  std::vector<std::string> names;
  for (const EventTimerRow& row : BuildEventTimerRows(provider)) names.push_back(row.name);
  EXPECT_EQ(names, (std::vector<std::string>{"open", "cat0", "cat1-id3", "cat1-id5", "late"}))
      << "negative seconds are left out";
}

TEST(EventTimerRows, TimeTextsAndThumb) {
  // 3725 = 1 x 3600 + 2 x 60 + 5. Zero gives a word instead of a clock, and hours are not wrapped
  // into days: 360000 / 3600 = 100 takes three digits.
  EXPECT_EQ(EventTimerTimeText(3725), "01 : 02 : 05");
  EXPECT_EQ(EventTimerTimeText(45), "00 : 00 : 45");
  EXPECT_EQ(EventTimerTimeText(0), "ABERTO");
  EXPECT_EQ(EventTimerTimeText(360000), "100 : 00 : 00");
  struct Case {
    int rows, scroll;
    float top, length;
  };
  // The track starts at 54 and is 194 long, with ten rows in view. For 40 rows the thumb is 194 x
  // 10 / 40 = 48.5, which leaves 145.5 of travel over 30 scroll steps, so scroll 30 puts it at the
  // bottom and 99 is held there. For 100 rows the computed 19.4 is raised to the minimum of 32,
  // and scroll -3 counts as 0.
  for (const Case& c : {Case{10, 0, 54, 194}, Case{40, 0, 54, 48.5f}, Case{40, 30, 54 + 145.5f, 48.5f},
                        Case{40, 99, 54 + 145.5f, 48.5f}, Case{100, 0, 54, 32}, Case{100, -3, 54, 32}}) {
    const EventTimerThumb thumb = EventTimerThumbFor(c.rows, c.scroll);
    EXPECT_FLOAT_EQ(thumb.length, c.length) << c.rows << " rows";
    EXPECT_FLOAT_EQ(thumb.top, c.top) << c.rows << " rows at " << c.scroll;
  }
}

class EventTimerWindowTest : public FrameworkFixture {
 protected:
  // ASSERT_ returns from its function and cannot be used in a constructor, so a failed Create is
  // recorded and the test body still runs.
  EventTimerWindowTest() { EXPECT_TRUE(window.Create(&manager)); }
  std::vector<ui::kittest::TextCall> TextsOf(const std::string& wanted) const {
    std::vector<ui::kittest::TextCall> out;
    for (const ui::kittest::TextCall& c : text.calls)
      if (c.text == wanted) out.push_back(c);
    return out;
  }
  // Members are destroyed in reverse order, so the window goes before the provider and the manager
  // it was given. Keep it declared last.
  ui::CNewUIObjManager manager;
  SFDataEventInfo provider;
  CNewUIScheduledEvent window{provider};
};

TEST_F(EventTimerWindowTest, EveryOpeningShowsTheLoadingTextUntilTheAnswer) {
  // The provider already holds a row before the window opens, so the loading text below proves
  // that the opening ignores it.
  GiveEvents(provider, {{1, 0, 45, "Arena"}});
  window.OpeningProcess();
  window.Render();
  EXPECT_EQ(TextsOf(kEventTimerLoadingText).size(), 1u) << "the old list is not shown";
  GiveEvents(provider, {{1, 0, 3725, "Arena"}, {2, 1, 45, "Torre"}});
  window.Update();
  // The recorder keeps appending, so without this the loading text of the first Render would be
  // found again.
  text.calls.clear();
  window.Render();
  EXPECT_TRUE(TextsOf(kEventTimerLoadingText).empty());
  const auto soon = TextsOf("00 : 00 : 45");
  ASSERT_EQ(soon.size(), 1u);
  EXPECT_EQ(soon[0].textColor, 0xFFB7FFC6u) << "under a minute in light green";
  // "Torre" is second in the frame but has 45 seconds against 3725, so it takes the first row.
  EXPECT_EQ(soon[0].y, window.Y() + 46) << "the nearest event first";
  const auto later = TextsOf("01 : 02 : 05");
  ASSERT_EQ(later.size(), 1u);
  EXPECT_EQ(later[0].textColor, 0xFF00CCFFu);
  EXPECT_EQ(later[0].alignment, 7);

  // The provider still holds the answered list here, and the reopened window must not draw it.
  window.OpeningProcess();
  text.calls.clear();
  window.Render();
  EXPECT_EQ(TextsOf(kEventTimerLoadingText).size(), 1u) << "reopening asks again and waits";
}

TEST_F(EventTimerWindowTest, ALongNameIsCutShortOfATimeWiderThanItsColumn) {
  // The test font advances 8 units a character: the time is 96 units wide,
  // wider than its 50-unit column, and ends at the row's right edge
  // (alignment 7 right-aligns it in the box of that width ending at x).
  window.OpeningProcess();
  GiveEvents(provider, {{1, 0, 45, "Arena"}, {2, 0, 600, "Blood Castle"}});
  window.Update();
  text.calls.clear();
  window.Render();
  for (const char* time : {"00 : 00 : 45", "00 : 10 : 00"}) {
    const auto shown = TextsOf(time);
    ASSERT_EQ(shown.size(), 1u) << time;
    EXPECT_EQ(shown[0].x, window.X() + 167) << time;
    EXPECT_EQ(shown[0].w, EventTimerTextWidth(time)) << time;
    EXPECT_EQ(shown[0].alignment, 7);
  }
  // The time's left edge is 167 - 96 = 71 units into the window, and a name must end at least 4
  // units before it. "Arena" takes 5 x 8 = 40 units and stays whole; "Blood Castle" would take 96
  // and is cut to 48, dots included.
  const int timeLeft = window.X() + 167 - 96;
  ASSERT_EQ(TextsOf("Arena").size(), 1u) << "a name that fits stays whole";
  const auto cut = TextsOf("Blo...");
  ASSERT_EQ(cut.size(), 1u);
  EXPECT_LE(cut[0].x + EventTimerTextWidth("Blo..."), timeLeft - 4);
  EXPECT_TRUE(TextsOf("Blood Castle").empty());
}

TEST_F(EventTimerWindowTest, TheWheelScrollsOnlyALongList) {
  std::vector<qx::test::EventListEntry> entries;
  // Fourteen rows with ten in view give a highest scroll of 4. The rising seconds keep the rows in
  // the order they are added.
  for (int i = 0; i < 14; ++i) entries.push_back({i, 0, 100 + i, "E" + std::to_string(i)});
  window.OpeningProcess();
  GiveEvents(provider, entries);
  window.Update();
  const int inside = window.Y() + 100;
  Mouse({window.X() + 50, inside, false, false, false, -1});
  // False means the window took the event; the step outside the window at the end returns true.
  EXPECT_FALSE(window.UpdateMouseEvent());
  EXPECT_EQ(window.Scroll(), 1);
  for (int i = 0; i < 10; ++i) {
    Mouse({window.X() + 50, inside, false, false, false, -1});
    window.UpdateMouseEvent();
  }
  EXPECT_EQ(window.Scroll(), 4) << "never past the last ten rows";
  Mouse({window.X() + 50, inside, false, false, false, 1});
  window.UpdateMouseEvent();
  EXPECT_EQ(window.Scroll(), 3);

  window.OpeningProcess();
  GiveEvents(provider, {{1, 0, 5, "one"}});
  window.Update();
  Mouse({window.X() + 50, inside, false, false, false, -1});
  window.UpdateMouseEvent();
  // The long list left the scroll at 3. With one row it must be back at 0, and the wheel step adds
  // nothing.
  EXPECT_EQ(window.Scroll(), 0) << "ten rows or fewer do not scroll";
  Mouse({window.X() - 20, inside, false, false, false, -1});
  EXPECT_TRUE(window.UpdateMouseEvent()) << "outside the window the event is passed on";
}

TEST_F(EventTimerWindowTest, DraggingStopsAtTheTopAndAboveTheBottomBar) {
  window.SetPos(40, -500);
  EXPECT_EQ(window.Y(), 19);
  window.SetPos(40, 5000);
  // The lowest position leaves room for the bottom bar, the window's own height and 2 more units.
  // The bar's share is cut to an int before the subtraction, so the expected value is exact.
  const int limit = static_cast<int>(client::GetScreenHeight()) -
                    static_cast<int>(180.0f * client::UiPanelWidthRatio + 4.0f) - kEventTimerHeight - 2;
  EXPECT_EQ(window.Y(), limit);
  window.SetPos(-30, 100);
  EXPECT_EQ(window.X(), 0);
}

TEST_F(EventTimerWindowTest, TheWindowSystemMakesItForId88) {
  struct MakerScope {
    MakerScope() { RegisterEventTimerWindow(); }
    // Runs even when an ASSERT_ leaves the test early. The system is destroyed before the maker is
    // cleared, so no window made by it is left for later tests.
    ~MakerScope() {
      ui::CNewUISystem::Destroy();
      ui::SetWindowMaker(kEventTimerWindowId, nullptr);
    }
  };
  ui::CNewUISystem::Destroy();
  // The maker has to be registered before LoadMainSceneInterface, or the id would not get this
  // class. The cast below tells the real window from any other one under the same id.
  const MakerScope maker;
  ui::CNewUISystem::Create();
  ui::CNewUISystem& system = *ui::CNewUISystem::GetInstance();
  ASSERT_TRUE(system.LoadMainSceneInterface());
  ASSERT_NE(dynamic_cast<CNewUIScheduledEvent*>(system.GetWindow(kEventTimerWindowId)), nullptr);
  system.Toggle(kEventTimerWindowId);
  EXPECT_TRUE(system.IsVisible(kEventTimerWindowId));
  system.Toggle(kEventTimerWindowId);
  EXPECT_FALSE(system.IsVisible(kEventTimerWindowId));
}

}  // namespace event_timer_window_test
}  // namespace qx::framework::test
