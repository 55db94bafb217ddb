// The world's overlays against the areas the interface drew: an overlay
// (given in window pixels) that meets a panel noted in UI units at the
// window's scale is not clear, one beside it is; the layout check writes
// one line per overlay and panel it is drawn over, and nothing with the
// check off; areas noted after the overlays began count for the next frame.
#include "ui/WorldOverlayClearance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/ClientWindowContext.h"
#include "platform/ClientLogFile.h"
#include "tests/support/TempGameFolder.h"
#include "text/LayoutCheck.h"
#include "ui/NewUISystem.h"

namespace qx::ui {
namespace world_overlay_clearance_test {

class WorldOverlayClearanceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CNewUISystem::Destroy();
    ClientLogOpen(folder_.PathOf("QxError.log").c_str());
    client::UiScaleX = 2.0f;
    client::UiScaleY = 2.0f;
    // What an earlier test's frames noted and no world frame took goes first.
    BeginWorldOverlays();
    // A 50 x 20 panel at 100, 100 units: 200..300 by 200..240 pixels.
    NoteInterfaceArea("boss bar", {100, 100, 50, 20});
    BeginWorldOverlays();
  }
  void TearDown() override {
    BeginWorldOverlays();
    client::UiScaleX = savedScale_[0];
    client::UiScaleY = savedScale_[1];
    text::SetLayoutCheckForTest(-1);
    ClientLogClose();
  }
  std::string Log() const { return folder_.ReadText("QxError.log"); }
  static size_t Count(const std::string& log, const std::string& part) {
    size_t n = 0;
    for (size_t at = log.find(part); at != std::string::npos; at = log.find(part, at + 1)) ++n;
    return n;
  }

  test::TempGameFolder folder_;
  float savedScale_[2] = {client::UiScaleX, client::UiScaleY};
};

TEST_F(WorldOverlayClearanceTest, AnOverlayMeetingAPanelIsNotClearOneBesideItIs) {
  const struct {
    const char* why;
    float x, y, width, height;
    bool clear;
  } cases[] = {
      {"inside the panel", 220, 210, 20, 10, false},
      {"over its left edge by a pixel", 181, 210, 20, 10, false},
      {"ending on its left edge", 180, 210, 20, 10, true},
      {"under its bottom", 220, 240, 20, 10, true},
      {"round the whole panel", 150, 150, 300, 200, false},
      {"far from it", 600, 500, 40, 10, true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(WorldOverlayClear(c.x, c.y, c.width, c.height), c.clear) << c.why;
  SetWorldOverlayClearanceForTest(false);
  EXPECT_TRUE(WorldOverlayClear(220, 210, 20, 10)) << "with the clearance off everything is clear";
  SetWorldOverlayClearanceForTest(true);
}

// A bar that only touches the panel (200..300 by 200..240 pixels) moves off
// it by the shortest way within its reach; one further over it stays out.
TEST_F(WorldOverlayClearanceTest, ABarTouchingAPanelMovesOffItOneFurtherOverItStaysOut) {
  const struct {
    const char* why;
    float x, y;
    bool placed;
    float movedX, movedY;  // how far it moved, at least (its sign the way)
  } cases[] = {
      {"clear of it", 600, 500, true, 0, 0},
      {"its bottom row over the panel's bottom", 180, 235, true, 0, 5},
      {"its right end over the panel's left edge", 164, 210, true, -4, 0},
      {"its top over the panel's bottom by a few pixels", 220, 236, true, 0, 4},
      {"inside it", 220, 210, false, 0, 0},
      {"over its corner by more than its reach each way", 185, 195, false, 0, 0},
  };
  for (const auto& c : cases) {
    float x = c.x, y = c.y;
    ASSERT_EQ(NearestClearPlace(x, y, 40, 20, 10), c.placed) << c.why;
    if (!c.placed) {
      EXPECT_EQ(x, c.x) << c.why << ": left where it was";
      EXPECT_EQ(y, c.y) << c.why;
      continue;
    }
    EXPECT_TRUE(WorldOverlayClear(x, y, 40, 20)) << c.why << " at " << x << "," << y;
    EXPECT_LE(std::abs(x - c.x), 10.0f) << c.why;
    EXPECT_LE(std::abs(y - c.y), 10.0f) << c.why;
    if (c.movedX < 0) { EXPECT_LE(x - c.x, c.movedX) << c.why; }
    if (c.movedY > 0) { EXPECT_GE(y - c.y, c.movedY) << c.why; }
    if (c.movedX == 0) { EXPECT_EQ(x, c.x) << c.why << ": moved across"; }
    if (c.movedY == 0) { EXPECT_EQ(y, c.y) << c.why << ": moved up or down"; }
  }
}

TEST_F(WorldOverlayClearanceTest, TheCheckWritesOneLinePerOverlayAndPanelAndNothingWhenOff) {
  CheckWorldOverlayDrawn("name of Lobo", 220, 210, 20, 10);
  EXPECT_EQ(Count(Log(), "[LAYOUT]"), 0u) << "the check is off\n" << Log();
  text::SetLayoutCheckForTest(1);
  text::ResetLayoutCheck();
  for (int frame = 0; frame < 3; ++frame) CheckWorldOverlayDrawn("name of Lobo", 220, 210, 20, 10);
  CheckWorldOverlayDrawn("name of Lobo", 600, 500, 40, 10);
  CheckWorldOverlayDrawn("life bar of Lobo", 190, 230, 40, 20);
  const std::string log = Log();
  EXPECT_EQ(Count(log, "[LAYOUT] world overlay over boss bar: \"name of Lobo\" (at 110,105 10x5 over 100,100 50x20)"), 1u)
      << log;
  EXPECT_EQ(Count(log, "[LAYOUT] world overlay over boss bar: \"life bar of Lobo\""), 1u) << log;
  EXPECT_EQ(Count(log, "[LAYOUT]"), 2u) << "the name beside the panel is no line\n" << log;
}

// A name or speech the window's side cuts while any of its character is on
// the window is one line; one inside, one wholly off the window, or over a
// character wholly off the window, is none.
TEST_F(WorldOverlayClearanceTest, TheCheckNamesATextOverACharacterCutByTheWindowsSide) {
  const unsigned savedWidth = client::WindowPixelWidth;
  client::WindowPixelWidth = 800;
  text::SetLayoutCheckForTest(1);
  text::ResetLayoutCheck();
  for (int frame = 0; frame < 3; ++frame) CheckWorldTextOnWindow("name of Arqueiro", -20, 120, 0);
  CheckWorldTextOnWindow("speech of Ann", 750, 80, 0);
  CheckWorldTextOnWindow("name of Sentinela", -100, 120, 50);  // its middle off, its body on the window
  CheckWorldTextOnWindow("name of Lobo", 0, 120, 30);
  CheckWorldTextOnWindow("name of Corvo", -100, 120, 30);
  CheckWorldTextOnWindow("name of Eco", -130, 120, 200);
  CheckWorldTextOnWindow("name of Brisa", 680, 120, 30);
  client::WindowPixelWidth = savedWidth;
  const std::string log = Log();
  EXPECT_EQ(Count(log, "[LAYOUT] cut by the window's side: \"name of Arqueiro\" (from x -10, 60 wide, in a window 400 wide)"),
            1u)
      << log;
  EXPECT_EQ(Count(log, "[LAYOUT] cut by the window's side: \"speech of Ann\""), 1u) << log;
  EXPECT_EQ(Count(log, "[LAYOUT] cut by the window's side: \"name of Sentinela\""), 1u) << log;
  EXPECT_EQ(Count(log, "[LAYOUT]"), 3u) << "texts inside the window, or off it with their character, are no line\n"
                                        << log;
}

TEST_F(WorldOverlayClearanceTest, APanelNotedDuringAFrameCountsFromTheNextOne) {
  NoteInterfaceArea("reset panel", {0, 17, 60, 60});
  EXPECT_TRUE(WorldOverlayClear(20, 100, 20, 10)) << "the panel came after this frame's overlays";
  BeginWorldOverlays();
  EXPECT_FALSE(WorldOverlayClear(20, 100, 20, 10));
  EXPECT_TRUE(WorldOverlayClear(220, 210, 20, 10)) << "the boss bar was not drawn again";
  ASSERT_EQ(WorldOverlayObstacles().size(), 1u);
  EXPECT_EQ(WorldOverlayObstacles()[0].name, "reset panel");
}

// Outside the world (the login and character scenes) panels are noted each
// frame and never taken: the list keeps the newest and stays bounded.
TEST_F(WorldOverlayClearanceTest, PanelsNotedOutsideTheWorldFramesStayBounded) {
  for (int frame = 0; frame < 3000; ++frame) {
    NoteInterfaceArea("server list", {0, 0, 10, 10});
    NoteInterfaceArea("video panel", {frame % 700, 300, 5, 5});
  }
  BeginWorldOverlays();
  EXPECT_LE(WorldOverlayObstacles().size(), kNotedAreaLimit);
  ASSERT_FALSE(WorldOverlayObstacles().empty());
  EXPECT_EQ(WorldOverlayObstacles().back().rect.x, 2999 % 700) << "the newest is kept";
}

}  // namespace world_overlay_clearance_test
}  // namespace qx::ui
