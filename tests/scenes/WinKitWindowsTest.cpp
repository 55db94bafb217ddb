/*
 * Drives the kit's plain and framed windows with scripted mouse frames and checks their state,
 * geometry and drawn primitives. A test builds a window, calls Frame to set the cursor and left
 * button, then calls Update so the window reacts to that input; rendering goes to the recording
 * layer in the fixture. Drags depend on the order of frames, because a press counts only on the
 * first frame the button is down. Most expected numbers follow from a window placed at (100, 100)
 * and from the sizes of the test textures.
 */
#include <gtest/gtest.h>

#include <string>

#include "scenes/winkit/Win.h"
#include "scenes/winkit/WinEx.h"
#include "tests/scenes/WinKitTestSupport.h"
#include "tests/support/TestCaseName.h"

namespace qx::scenes {
namespace winkit_windows_test {

using winkittest::WinKitFixture;

constexpr int kWindowTexture = 52101;  // 64 x 64
constexpr int kEdgeTexture = 52102;    // 8 x 16: one line is 16 pixels
constexpr int kButtonTexture = 52103;  // 40 x 60
// No test loads this slot, which gives a window an edge piece without a texture.
constexpr int kAbsentTexture = 52199;

class WinKitWindowsTest : public WinKitFixture {
 protected:
  // Runs once per suite, and the suites derived from this one inherit it, so the textures are
  // there before their first test too.
  static void SetUpTestSuite() {
    ASSERT_TRUE(ui::kittest::LoadTestTexture(kWindowTexture, 64, 64));
    ASSERT_TRUE(ui::kittest::LoadTestTexture(kEdgeTexture, 8, 16));
    ASSERT_TRUE(ui::kittest::LoadTestTexture(kButtonTexture, 40, 60));
  }
};

// A window with one button and a count of each hook.
class ProbeWin : public CWin {
 public:
  void Build(int background) {
    Create(200, 100, background);
    // The 40 x 60 texture holds three frames of 20 rows each.
    button.Create(40, 20, kButtonTexture, 3, 2, 1);
    AddButton(&button);
  }
  // Keeps the button at a fixed offset. With the window at (100, 100) it covers x 110..149 and y
  // 150..169, which the cursor cases rely on.
  void SetPosition(int x, int y) override {
    CWin::SetPosition(x, y);
    button.SetPosition(x + 10, y + 50);
  }
  void Show(bool show) override {
    CWin::Show(show);
    button.Show(show);
  }
  // The two hooks only count calls, so a test can tell an update of a shown window from an update
  // of an active one.
  void UpdateWhileShow(double) override { ++whileShown; }
  void UpdateWhileActive(double) override { ++whileActive; }
  void RenderControls() override { RenderButtonsDirect(); }
  // The buttons without the shared 2D batch, so the recording layer sees them.
  void RenderButtonsDirect() { button.Render(); }

  CButton button;
  int whileShown = 0;
  int whileActive = 0;
};

TEST_F(WinKitWindowsTest, BackgroundIndexMinusOneIsAHalfTransparentBlackVeilAndMinusTwoNone) {
  ProbeWin veiled;
  veiled.Build(kWinVeil);
  veiled.SetPosition(5, 6);
  veiled.Show(true);
  veiled.Render();
  ASSERT_EQ(compat.fans.size(), 2u);  // veil, then the button
  EXPECT_EQ(compat.fans[0].texture, -1);
  EXPECT_FLOAT_EQ(compat.fans[0].r, 0.0f);
  EXPECT_NEAR(compat.fans[0].a, 128.0f / 255.0f, 1e-6);
  EXPECT_FLOAT_EQ(compat.fans[0].vertices[0].x, 5.0f);

  // The recorder keeps adding to its list, so the first window's primitives must go before the
  // second is counted.
  compat.fans.clear();
  ProbeWin bare;
  bare.Build(kWinNoBackground);
  bare.Show(true);
  bare.Render();
  ASSERT_EQ(compat.fans.size(), 1u);  // only its control
  EXPECT_EQ(compat.fans[0].texture, kButtonTexture);
  EXPECT_EQ(bare.BackgroundSprite(), nullptr);
}

// The 200 x 100 window covers x 100..299 and y 100..199, so 299 is inside and 300 is not. The
// title band takes the rows 100..125. Area 7 matches no known area and answers false even for a
// point inside the window.
TEST_F(WinKitWindowsTest, CursorAreasExcludeTheRightAndBottomEdges) {
  ProbeWin win;
  win.Build(kWindowTexture);
  win.SetPosition(100, 100);
  const struct {
    int x, y, area;
    bool inside;
  } cases[] = {
      {100, 100, kWinAreaWhole, true}, {299, 199, kWinAreaWhole, true}, {300, 150, kWinAreaWhole, false},
      {150, 125, kWinAreaTitle, true}, {150, 126, kWinAreaTitle, false}, {115, 155, kWinAreaButtons, true},
      {105, 155, kWinAreaButtons, false}, {150, 150, 7, false},
  };
  // The point lies within the window's rectangle, so the false answer comes from its being hidden.
  Frame(150, 150, false);
  EXPECT_FALSE(win.CursorInWin(kWinAreaWhole)) << "hidden";
  win.Show(true);
  for (const auto& c : cases) {
    Frame(c.x, c.y, false);
    EXPECT_EQ(win.CursorInWin(c.area), c.inside) << c.x << "," << c.y << " area " << c.area;
  }
}

TEST_F(WinKitWindowsTest, ATitleDragNeedsAnActiveWindowFreezesTheButtonsAndEndsOnRelease) {
  ProbeWin win;
  win.Build(kWindowTexture);
  win.SetPosition(100, 100);
  win.Show(true);
  Frame(150, 110, true);
  win.Update(16);
  EXPECT_EQ(win.State(), kWinIdle) << "an inactive window does not start a drag";
  EXPECT_EQ(win.whileShown, 1);
  EXPECT_EQ(win.whileActive, 0);
  // The button has to come up here; while it stays held, the next frame would not count as a new
  // press and no drag could start.
  Frame(150, 110, false);
  win.Update(16);

  win.Active(true);
  Frame(150, 110, true);
  win.Update(16);
  ASSERT_EQ(win.State(), kWinTitleDrag);
  // The cursor moves by (30, 20) from the press point, and the window moves by the same amount
  // from (100, 100).
  Frame(180, 130, true);
  win.Update(16);
  EXPECT_EQ(win.X(), 130);
  EXPECT_EQ(win.Y(), 120);
  // Over the button while dragging: frozen, and the release clicks nothing.
  Frame(145, 175, true);
  // Before this update the window stands at (130, 120), so its button covers x 140..179 and y
  // 170..189 and the cursor is on it.
  win.Update(16);
  EXPECT_EQ(win.button.CurrentFrame(), 0);
  Frame(145, 175, false);
  win.Update(16);
  EXPECT_EQ(win.State(), kWinIdle);
  EXPECT_EQ(win.button.clicked, 0);
  // One call for each of the four updates since activation, so the hook goes on running during a
  // drag.
  EXPECT_EQ(win.whileActive, 4);
}

// The lock holds back the visible position only. Ten pixels while locked bring DragX to 110 with X
// still at 100; five more after unlocking put X at 115, so the window catches up with the cursor.
TEST_F(WinKitWindowsTest, ALockedWindowKeepsItsPlaceWhileTheDragPositionGoesOnAccumulating) {
  ProbeWin win;
  win.Build(kWindowTexture);
  win.SetPosition(100, 100);
  win.Show(true);
  win.Active(true);
  Frame(150, 110, true);
  win.Update(16);
  win.SetLocked(true);
  Frame(160, 120, true);
  win.Update(16);
  EXPECT_EQ(win.X(), 100);
  EXPECT_EQ(win.DragX(), 110);
  win.SetLocked(false);
  Frame(165, 120, true);
  win.Update(16);
  EXPECT_EQ(win.X(), 115);
}

TEST_F(WinKitWindowsTest, HidingClearsActiveAndReleaseEmptiesTheButtonListAndTexts) {
  ProbeWin win;
  win.Build(kWindowTexture);
  const uint32_t colours[4] = {1, 2, 3, 4};
  win.button.SetText("x", colours);
  win.Show(true);
  win.Active(true);
  win.Show(false);
  EXPECT_FALSE(win.IsActive());
  // Release also reaches the listed button and drops its text, not just the window's own list.
  win.Release();
  EXPECT_EQ(win.ButtonCount(), 0);
  EXPECT_EQ(win.button.Text(), nullptr);
  EXPECT_EQ(win.BackgroundSprite(), nullptr);
  win.Build(kWindowTexture);  // a window can be created again
  EXPECT_EQ(win.ButtonCount(), 1);
}

// ---- CWinEx ----

class WinExTest : public WinKitWindowsTest {
 protected:
  // Pieces: background, top (120 x 20), bottom (120 x 10), left and right edges (8 x 16).
  void Build(CWinEx& win, int edgeTexture, int minLines, int maxLines) {
    const SpriteInfo pieces[kWinExPieces] = {{kWindowTexture, 0, 0, 120, 40},
                                            {kWindowTexture, 0, 0, 120, 20},
                                            {kWindowTexture, 0, 0, 120, 10},
                                            {edgeTexture, 0, 0, 8, 16},
                                            {edgeTexture, 0, 0, 8, 16}};
    win.Create(pieces, minLines, maxLines);
    win.SetPosition(100, 100);
    win.Show(true);
    win.Active(true);
  }
};

// One line gives 20 + 16 + 10 = 46 rows, three give 78. The background is inset by 3 pixels on
// each side, hence 120 - 6 = 114 wide and 78 - 6 = 72 high. The right edge starts at 100 + 120 - 8
// = 212.
TEST_F(WinExTest, PiecesArePlacedAroundTheFrameAndTheMiddleGrowsInWholeLines) {
  CWinEx win;
  Build(win, kEdgeTexture, 1, 25);
  EXPECT_EQ(win.GetWidth(), 120);
  EXPECT_EQ(win.GetHeight(), 46);
  EXPECT_FLOAT_EQ(win.Piece(kWinExBack).Width(), 114.0f);
  EXPECT_FLOAT_EQ(win.Piece(kWinExBack).Left(), 103.0f);
  EXPECT_FLOAT_EQ(win.Piece(kWinExRight).Left(), 212.0f);
  EXPECT_FLOAT_EQ(win.Piece(kWinExBottom).Top(), 136.0f);
  EXPECT_EQ(win.SetLine(3), 1);
  EXPECT_FLOAT_EQ(win.Piece(kWinExLeft).Height(), 48.0f);
  EXPECT_FLOAT_EQ(win.Piece(kWinExBottom).Top(), 168.0f);
  EXPECT_EQ(win.GetHeight(), 78);
  EXPECT_FLOAT_EQ(win.Piece(kWinExBack).Height(), 72.0f);
  // The edge repeats once per line.
  EXPECT_FLOAT_EQ(win.Piece(kWinExLeft).TexCoord(kCornerBottomLeft).y, 48.0f / 16.0f);
}

struct LineCase {
  std::string name;
  int asked;
  int shown;
  int returned;
};

class WinExLineTest : public WinExTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(WinExLineTest, ClampsToTheLimitsAndAnswersThePreviousCount) {
  CWinEx win;
  Build(win, kEdgeTexture, 1, 25);
  // Starting from 4 keeps the old count apart from both limits, so a returned 4 cannot be mistaken
  // for a clamped 1 or 25.
  win.SetLine(4);
  EXPECT_EQ(win.SetLine(GetParam().asked), GetParam().returned);
  EXPECT_EQ(win.Lines(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Lines, WinExLineTest,
                         ::testing::Values(LineCase{"AboveTheMaximum", 30, 25, 4}, LineCase{"BelowTheMinimum", -3, 1, 4},
                                           LineCase{"TheCurrentCountChangesNothing", 4, 4, 4},
                                           LineCase{"Inside", 9, 9, 4}),
                         test::CaseName());

// The anchor is the window's top plus both caps, 100 + 20 + 10 = 130. Lines are counted from there
// by whole division, and a cursor above it gives the minimum.
TEST_F(WinExTest, DraggingTheBottomBandSetsLinesFromTheCursor) {
  CWinEx win;
  Build(win, kEdgeTexture, 1, 25);
  Frame(150, 143, true);  // bottom band: y 141..145
  win.Update(16);
  ASSERT_EQ(win.State(), kWinResizeBottom);
  // Anchor 130: 100 px below it is 100 / 16 + 1 = 7 lines.
  Frame(150, 230, true);
  win.Update(16);
  EXPECT_EQ(win.Lines(), 7);
  Frame(150, 120, true);  // above the anchor: the minimum
  win.Update(16);
  EXPECT_EQ(win.Lines(), 1);
}

// Two lines put the bottom edge at 100 + 20 + 32 + 10 = 162, and the anchor lies the caps' 30 rows
// above it. The cursor at 90, 61 and 40 gives 3, 5 and 6 lines, while Y moves up so that the
// bottom stays at 162.
TEST_F(WinExTest, DraggingTheTopBandUpGrowsByWholeLinesWithTheBottomEdgeInPlace) {
  CWinEx win;
  Build(win, kEdgeTexture, 1, 25);
  win.SetLine(2);
  const int bottom = win.Y() + win.GetHeight();
  Frame(150, 101, true);  // top band: y 100..103
  win.Update(16);
  ASSERT_EQ(win.State(), kWinResizeTop);
  for (int y : {90, 61, 40}) {
    Frame(150, y, true);
    win.Update(16);
    EXPECT_EQ(win.Y() + win.GetHeight(), bottom) << y;
    // Without the 30 rows of the two caps, what is left must be whole 16 pixel lines.
    EXPECT_EQ((win.GetHeight() - 30) % 16, 0) << y;
  }
  // Anchor 132; 92 px above it: 92 / 16 + 1 = 6 lines.
  EXPECT_EQ(win.Lines(), 6);
  EXPECT_EQ(win.Y(), 132 - 6 * 16);
  Frame(150, 40, false);
  win.Update(16);
  EXPECT_EQ(win.State(), kWinIdle);
}

// The line height comes from the edge texture, so here it is 0 and there is no unit to resize by.
// SetLine keeps the count at 1, and a press in the bottom band leaves the window idle.
TEST_F(WinExTest, WithoutItsEdgeTextureTheWindowDoesNotResize) {
  CWinEx win;
  Build(win, kAbsentTexture, 1, 25);
  ASSERT_EQ(win.LineHeight(), 0);
  const int height = win.GetHeight();
  EXPECT_EQ(win.SetLine(5), 1);
  Frame(150, win.Y() + height - 2, true);
  win.Update(16);
  Frame(150, 400, true);
  win.Update(16);
  EXPECT_EQ(win.GetHeight(), height);
  EXPECT_EQ(win.Lines(), 1);
  EXPECT_EQ(win.State(), kWinIdle);
}

}  // namespace winkit_windows_test
}  // namespace qx::scenes
