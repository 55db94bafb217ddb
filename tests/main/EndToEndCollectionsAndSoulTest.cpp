// The collections and soul points windows, end to end: in the world, L opens
// the collections window and asks the demo server for its sets, which the
// window lists by the names the sample's item table gives their pieces; its sets tab shows the first set and Escape closes it. S
// opens the soul points window over the state the server sent at the entry;
// one step up on the first node and OK send "/soul add", the demo server
// raises the node and the window follows the new state; a quick and a held
// click on a "+" each plan one step; Escape closes it.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "tests/main/EndToEndRun.h"
#include "tests/support/ClientRunSupport.h"
#include "tools/writers/GameDataTableWriter.h"
#include "tools/writers/SampleArmourSets.h"

namespace end_to_end_collections_and_soul_test {

constexpr unsigned long kLKey = 0x6C;
constexpr unsigned long kSKey = 0x73;

class EndToEndCollectionsAndSoul : public qx::test::EndToEndRun {
 protected:
  EndToEndCollectionsAndSoul() : EndToEndRun("collections-soul-") {}

  // The golden pixels of the world's name banner, in the middle of the
  // window at a fifth of its height.
  int BannerGoldInBand(const qx::test::ScreenPicture& picture) const {
    const int rows = windowHeight_ / 15;
    const int bandX = windowX_ + windowWidth_ * 3 / 10, bandY = windowY_ + windowHeight_ / 5 - rows / 2;
    return qx::test::CountPixels(picture.Region(bandX, bandY, windowWidth_ * 2 / 5, rows), [](const uint8_t* p) {
      return p[0] > 200 && p[1] > 150 && p[2] > 60 && p[2] < 200 && p[0] > p[2] + 50;
    });
  }
  // A point of a window, given from its corner in UI units.
  void Point(int originX, int originY, int dx, int dy, int& x, int& y) const {
    const qx::client::UiScaleResult ui = HudLookSixScale();
    x = windowX_ + static_cast<int>(static_cast<float>(originX + dx) * ui.scaleX);
    y = windowY_ + static_cast<int>(static_cast<float>(originY + dy) * ui.scaleY);
  }
  // The window's rectangle shown (window coordinates), inset by 20 pixels.
  std::function<bool(const qx::test::ScreenPicture&)> Shown(int originX, int originY, int w, int h) const {
    int left = 0, top = 0, right = 0, bottom = 0;
    Point(originX, originY, 0, 0, left, top);
    Point(originX, originY, w, h, right, bottom);
    return WindowShownAt(left - windowX_ + 20, top - windowY_ + 20, right - left - 40, bottom - top - 40);
  }
};

TEST_F(EndToEndCollectionsAndSoul, LListsTheDemoSetsAndSAppliesAPlannedPoint) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world, {"--wander", "off", "--log-file", ServerLogPath()}));
  ASSERT_NO_FATAL_FAILURE(CloseNoticeBox(world));
  // The world's name banner goes first, so the pictures show the windows alone.
  qx::test::ScreenPicture clear;
  ASSERT_TRUE(driver_->CaptureWhen([&](const qx::test::ScreenPicture& p) { return BannerGoldInBand(p) < windowWidth_ / 6; },
                                   kStepLimit, clear));

  ASSERT_TRUE(RepeatUntilLogged([&] { driver_->PressKey(kLKey); }, "[COLLECTION] window shown at ")) << Log();
  ASSERT_TRUE(WaitForLog("[COLLECTION] list of 3 set(s) received", kStepLimit)) << Log();
  // The helms of the demo's sets, by the names the sample's item table gives them.
  std::string helms;
  const std::vector<qx::test::ItemTableRow> items = qx::test::SampleItemTableRows();
  for (const qx::test::SampleArmourSet& set : qx::test::SampleArmourSets()) {
    for (const qx::test::SampleArmourPiece& piece : set.pieces) {
      if (piece.kind != 0) continue;
      const auto row = std::find_if(items.begin(), items.end(),
                                    [&](const qx::test::ItemTableRow& r) { return r.type == piece.Type(set.index); });
      ASSERT_NE(row, items.end()) << piece.name;
      helms += (helms.empty() ? "" : ", ") + row->name;
    }
  }
  ASSERT_TRUE(WaitForLog("[COLLECTION] items shown for Elmo: ", kStepLimit)) << Log();
  EXPECT_EQ(LastLineWith("[COLLECTION] items shown for Elmo: "), "[COLLECTION] items shown for Elmo: " + helms);
  EXPECT_TRUE(WaitForServerLog("collections: list of 3 sets sent")) << ServerLog();
  int cx = 0, cy = 0, sets = 0;
  const std::string shown = LastLineWith("[COLLECTION] window shown at ");
  ASSERT_GE(std::sscanf(shown.c_str(), "[COLLECTION] window shown at %d,%d: %d", &cx, &cy, &sets), 2) << shown;
  // The first grid cell's golden edge, once the list has been drawn.
  int cellLeft = 0, cellTop = 0, cellRight = 0, cellBottom = 0;
  Point(cx, cy, 26, 119, cellLeft, cellTop);
  Point(cx, cy, 26 + 62, 119 + 62, cellRight, cellBottom);
  ASSERT_NO_FATAL_FAILURE(CaptureStep("1-collections", [=](const qx::test::ScreenPicture& p) {
    return qx::test::CountPixels(p.Region(cellLeft, cellTop, cellRight - cellLeft, cellBottom - cellTop),
                                 [](const uint8_t* rgba) { return rgba[0] > 150 && rgba[1] > 100 && rgba[2] < 140; }) > 50;
  }));
  int tabX = 0, tabY = 0;
  Point(cx, cy, 14 + 80 + 38, 44, tabX, tabY);
  driver_->MoveTo(tabX, tabY);
  driver_->Click(tabX, tabY);
  int awayX = 0, awayY = 0;
  Point(cx, cy, 470, 200, awayX, awayY);
  driver_->MoveTo(awayX, awayY);
  ASSERT_NO_FATAL_FAILURE(CaptureStep("2-collection-sets"));
  ASSERT_TRUE(RepeatUntilLogged([&] { driver_->PressKey(qx::test::XDisplayDriver::kEscape); },
                                "[COLLECTION] window closed"))
      << Log();

  ASSERT_TRUE(RepeatUntilLogged([&] { driver_->PressKey(kSKey); }, "[SOUL] window open at ")) << Log();
  const std::string open = LastLineWith("[SOUL] window open at ");
  int sx = 0, sy = 0, nodes = 0, free = 0;
  ASSERT_EQ(std::sscanf(open.c_str(), "[SOUL] window open at %d,%d: %d node(s), %d free", &sx, &sy, &nodes, &free), 4)
      << open;
  EXPECT_EQ(nodes, 5);
  EXPECT_EQ(free, 12);
  EXPECT_EQ(open.find("pictures missing"), std::string::npos) << open;
  ASSERT_NO_FATAL_FAILURE(CaptureStep("3-soul", Shown(sx, sy, 553, 404)));

  // The first column's step-up button, then OK.
  int upX = 0, upY = 0, okX = 0, okY = 0;
  Point(sx, sy, 109 + 6, 90 + 6, upX, upY);
  Point(sx, sy, 349 + 42, 368 + 10, okX, okY);
  driver_->MoveTo(upX, upY);
  driver_->Click(upX, upY);
  ASSERT_TRUE(ClickUntilLogged(okX, okY, "[SOUL] plan of 1 step(s) confirmed")) << Log();
  ASSERT_TRUE(WaitForLog("[SOUL] /soul add 1 sent", kStepLimit)) << Log();
  EXPECT_TRUE(WaitForServerLog("soul: node 1 raised to level 2")) << ServerLog();
  ASSERT_TRUE(WaitForLog("[SOUL] plan applied: 9 free point(s)", kStepLimit)) << Log();

  // A person's two click shapes, the pointer arriving with the press from a
  // spot of the window that answers nothing: each step button plans one step
  // and OK confirms a plan of one. Fúria's "+" in one frame (level 2 to
  // 3, costing 4), then Precisão's "+" held 250 ms (level 0 to 1, costing 2).
  struct Step {
    int hold;  // ms each press is held (0: its release comes with it)
    int upDx;  // the column's "+" from the window's corner
    const char* raised;
    const char* applied;
  };
  const Step steps[] = {{0, 109 + 6, "soul: node 1 raised to level 3", "[SOUL] plan applied: 5 free point(s)"},
                        {250, 235 + 6, "soul: node 2 raised to level 1", "[SOUL] plan applied: 3 free point(s)"}};
  int restX = 0, restY = 0;
  Point(sx, sy, 300, 300, restX, restY);
  for (const Step& step : steps) {
    SCOPED_TRACE(step.raised);
    const size_t confirmed = qx::test::ClientLogCount(folder_, "[SOUL] plan of 1 step(s) confirmed");
    const size_t raised = ServerLogCount(" raised to level ");
    Point(sx, sy, step.upDx, 90 + 6, upX, upY);
    driver_->MoveTo(restX, restY);
    driver_->ClickOnArrival(upX, upY, std::chrono::milliseconds(step.hold));
    driver_->MoveTo(restX, restY);
    driver_->ClickOnArrival(okX, okY, std::chrono::milliseconds(step.hold));
    ASSERT_TRUE(WaitForLog(step.applied, kStepLimit)) << Log() << ServerLog();
    EXPECT_EQ(qx::test::ClientLogCount(folder_, "[SOUL] plan of 1 step(s) confirmed"), confirmed + 1) << Log();
    EXPECT_EQ(Log().find("[SOUL] plan of 2 step(s)"), std::string::npos) << Log();
    EXPECT_NE(ServerLog().find(step.raised), std::string::npos) << ServerLog();
    EXPECT_EQ(ServerLogCount(" raised to level "), raised + 1) << ServerLog();
  }
  driver_->MoveTo(awayX, awayY);
  ASSERT_NO_FATAL_FAILURE(CaptureStep("4-soul-applied"));
  ASSERT_TRUE(RepeatUntilLogged([&] { driver_->PressKey(qx::test::XDisplayDriver::kEscape); }, "[SOUL] window closed"))
      << Log();
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

}  // namespace end_to_end_collections_and_soul_test
