// The item position editor, end to end: the road of EndToEndRun with the
// demo server's game master (account "gm"), whose join-map answer carries
// the authority byte 0x20; Y opens window 94, a click on the group box and
// on group 4 lists the group's named items and takes its first (the bow),
// and the preview box shows the bow's model over its cells; Escape then
// closes the editor before it may open the game menu.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tests/main/EndToEndRun.h"
#include "tests/support/ClientRunSupport.h"
#include "tools/writers/DemoServerIni.h"

namespace end_to_end_position_editor_test {

using namespace std::chrono_literals;

// The editor's layout in its own units (it is 220 wide).
constexpr double kEditorWidth = 220;
constexpr int kGroupBox[4] = {120, 40, 84, 18};
constexpr int kListTop = 60;  // the open list, 15 units a row
constexpr int kListRow = 15;
constexpr int kBowGroup = 4;
constexpr int kPreviewBox[4] = {10, 35, 40, 60};  // the bow: 2 x 3 cells

class EndToEndPositionEditor : public qx::test::EndToEndRun {
 protected:
  EndToEndPositionEditor() : EndToEndRun("position-editor-") {}

  // The window rectangle of the editor's units (x, y, w, h).
  void Rect(const int (&units)[4], int& x, int& y, int& w, int& h) const {
    x = editorX_ + static_cast<int>(units[0] * scale_);
    y = editorY_ + static_cast<int>(units[1] * scale_);
    w = static_cast<int>(units[2] * scale_);
    h = static_cast<int>(units[3] * scale_);
  }

  int editorX_ = 0, editorY_ = 0;
  double scale_ = 1;
};

TEST_F(EndToEndPositionEditor, YOpensTheEditorAndAGroupPreviewsItsFirstItem) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorldAsGameMaster(hero, world, {}));

  bool opened = false;
  for (int attempt = 0; attempt < 3 && !opened; ++attempt) {
    driver_->PressKey('y');
    opened = WaitForLog("[UI] item position editor shown at", 20s);
  }
  ASSERT_TRUE(opened) << "Y never opened the position editor\n" << Log();
  const std::string shown = qx::test::ClientLogLineWith(folder_, "[UI] item position editor shown at");
  int w = 0, h = 0;
  ASSERT_EQ(std::sscanf(shown.c_str() + shown.find(" at "), " at %d,%d size %d,%d", &editorX_, &editorY_, &w, &h), 4)
      << shown;
  scale_ = w / kEditorWidth;
  ASSERT_NO_FATAL_FAILURE(CaptureStep("7-editor", WindowShownAt(editorX_, editorY_, w, h)));
  const qx::test::ScreenPicture beforePick = last_;

  // The group box opens its list; the list's fifth row is group 4.
  int bx = 0, by = 0, bw = 0, bh = 0;
  Rect(kGroupBox, bx, by, bw, bh);
  const int rowY = editorY_ + static_cast<int>((kListTop + kBowGroup * kListRow + kListRow / 2) * scale_);
  bool picked = false;
  for (int attempt = 0; attempt < 3 && !picked; ++attempt) {
    qx::test::ScreenPicture list;
    ClickCentre(bx, by, bw, bh);
    if (!driver_->CaptureWhen(WindowShownAt(bx, by + bh, bw, static_cast<int>(4 * kListRow * scale_)), 10s, list))
      continue;
    driver_->Click(windowX_ + bx + bw / 2, windowY_ + rowY);
    picked = WaitForLog("[UI] item position editor lists", 10s);
  }
  ASSERT_TRUE(picked) << "the group list never took the click\n" << Log();
  EXPECT_TRUE(WaitForLog("[UI] item position editor lists 2 items of group 4, previews item 2048", 5s)) << Log();

  // The bow's model shows in its box (the sample's cell picture is opaque
  // over the cell squares, so only the model changes the box: a thin bow of
  // a few pixels across its 60-unit height).
  int px = 0, py = 0, pw = 0, ph = 0;
  Rect(kPreviewBox, px, py, pw, ph);
  const qx::test::ScreenPicture empty = beforePick.Region(windowX_ + px, windowY_ + py, pw, ph);
  ASSERT_NO_FATAL_FAILURE(CaptureStep("8-preview", [&](const qx::test::ScreenPicture& p) {
    return p.Region(windowX_ + px, windowY_ + py, pw, ph).ChangedShare(empty, 12) > 0.04;
  }));

  // Escape closes the editor, the window opened last, and the game menu
  // stays shut; the game menu opens only on an Escape with nothing left to
  // close. (A notice box still open takes an Escape of its own.)
  const size_t menusBefore = Count("> Game menu shown");
  bool closed = false;
  for (int attempt = 0; attempt < 4 && !closed; ++attempt) {
    driver_->PressKey(qx::test::XDisplayDriver::kEscape);
    closed = WaitForLog("[UI] item position editor closed by Escape", 10s);
  }
  ASSERT_TRUE(closed) << "Escape never closed the position editor\n" << Log();
  EXPECT_TRUE(WaitForLog("[UI] window 94 hidden", 5s)) << Log();
  EXPECT_EQ(Count("> Game menu shown"), menusBefore) << "the game menu opened over the editor\n" << Log();
  bool menu = false;
  for (int attempt = 0; attempt < 4 && !menu; ++attempt) {
    driver_->PressKey(qx::test::XDisplayDriver::kEscape);
    menu = WaitForMore("> Game menu shown", menusBefore);
  }
  EXPECT_TRUE(menu) << "with the editor closed Escape never opened the game menu\n" << Log();
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

}  // namespace end_to_end_position_editor_test
