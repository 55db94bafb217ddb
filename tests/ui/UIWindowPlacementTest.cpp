/*
 * Drives the window placement functions with fake windows and checks what they record: which
 * windows may be dragged or managed, the rectangle captured while one draws, the depth order, and
 * point tests under an offset. The tests work on shared state, namely the placement records, the
 * open scope, the pointer position, the UI scale and the log of projection calls. A window is
 * registered first, then drawn inside a scope to get its rectangle, and after that point tests,
 * offsets and drags act on it. The drag tests feed the mouse one frame at a time on such a window.
 */
#include "ui/UIWindowPlacement.h"

#include <gtest/gtest.h>

#include "graphics/DrawBoundsReport.h"
#include "tests/ui/WindowTestSupport.h"
#include "ui/UIOrigin.h"

namespace qx::ui {
namespace placement_test {

using windowtest::FakeWindow;

class PlacementTest : public windowtest::WindowFixture {
 protected:
  // The layer depths make a stand over b as long as neither has been brought to the front; the
  // order and hit tests rely on this.
  FakeWindow a{log, "a", 4.0f};
  FakeWindow b{log, "b", 3.0f};
};

struct RegisterCase {
  const char* name;
  unsigned id;
  float depth;
  bool draggable, managed;
};

TEST_F(PlacementTest, RegistrationDecidesDragAndManagement) {
  const RegisterCase cases[] = {
      {"OrdinaryWindow", 13, 4.0f, true, true},
      {"HighLayerIsNeverMoved", 13, 10.7f, true, false},
      {"FixedHudWindow", 53, 4.0f, false, false},
      {"CameraRange", 100, 4.0f, false, false},
      {"NewerFixedWindowIsManagedLow", 122, 4.0f, false, true},
      {"NewerFixedWindowHigh", 122, 12.0f, false, false},
  };
  for (const auto& c : cases) {
    // A fresh window per case, unregistered at the end of the pass, because the record is found by
    // the window's address and w dies with the loop body.
    FakeWindow w{log, c.name, c.depth};
    RegisterUIWindow(&w, c.id);
    const UIWindowPlacement* r = FindUIWindowPlacement(&w);
    ASSERT_NE(r, nullptr) << c.name;
    EXPECT_EQ(r->draggable != 0, c.draggable) << c.name;
    EXPECT_EQ(r->managed != 0, c.managed) << c.name;
    // Registration alone gives no place in the order: depth stays at -1 until the depths are
    // computed.
    EXPECT_FLOAT_EQ(r->depth, -1.0f) << c.name;
    UnregisterUIWindow(&w);
    EXPECT_EQ(FindUIWindowPlacement(&w), nullptr) << c.name;
  }
}

TEST_F(PlacementTest, CaptureIgnoresSlivers_OverlaysAndSuppressedDrawing) {
  // Two of the rectangles added below count. The reported one spans 100..150 by 100..140 and the
  // flipped one 280..300 by 190..200, so their union is 100, 100, 300, 200.
  RegisterUIWindow(&a, 13);
  BeginUIWindowScope(&a, true);
  RegisterUIDrawBounds();
  client::graphics::ReportDrawBounds(100, 100, 50, 40);  // through the quads' report
  // Detaches the recorder again, so what follows reaches the capture only through the direct
  // calls.
  client::graphics::SetDrawBoundsRecorder(nullptr);
  AddUIDrawnRect(300, 200, -20, -10);      // negative sizes flip to (280, 190)
  AddUIDrawnRect(0, 0, 0.5f, 300);         // thinner than a pixel
  AddUIDrawnRect(0, 0, 1000, 700);         // full-screen overlay
  // Suppression is a push and pop pair inside the open scope. Without it the tooltip would stretch
  // the right edge to 950 and the bottom to 750.
  PushUICaptureSuppression();
  AddUIDrawnRect(900, 700, 50, 50);        // a tooltip
  PopUICaptureSuppression();
  EndUIWindowScope(true);
  const UIWindowPlacement* r = FindUIWindowPlacement(&a);
  ASSERT_TRUE(r->hasRect);
  EXPECT_FLOAT_EQ(r->left, 100);
  EXPECT_FLOAT_EQ(r->top, 100);
  EXPECT_FLOAT_EQ(r->right, 300);
  EXPECT_FLOAT_EQ(r->bottom, 200);
  // Outside a scope and in a non-drawing scope nothing is captured.
  AddUIDrawnRect(0, 0, 10, 10);
  BeginUIWindowScope(&a, false);
  AddUIDrawnRect(0, 0, 10, 10);
  EndUIWindowScope(false);
  // Had either small rectangle been taken, left would now be 0. Ending a non-drawing scope also
  // leaves the earlier rectangle in place.
  EXPECT_FLOAT_EQ(r->left, 100);
  // A drawing with nothing in it leaves no rectangle.
  BeginUIWindowScope(&a, true);
  EndUIWindowScope(true);
  EXPECT_FALSE(r->hasRect);
}

TEST_F(PlacementTest, UIScaleTurnsPixelsIntoUnits) {
  client::UiScaleX = 2.0f;
  client::UiScaleY = 1.5f;
  RegisterUIWindow(&a, 13);
  // Pixels are divided by the scale of their axis: 200 / 2 = 100 and 150 / 1.5 = 100 for the
  // corner, (200 + 100) / 2 = 150 and (150 + 30) / 1.5 = 120 for the far edges.
  DrawRect(&a, 200, 150, 100, 30);
  const UIWindowPlacement* r = FindUIWindowPlacement(&a);
  EXPECT_FLOAT_EQ(r->left, 100);
  EXPECT_FLOAT_EQ(r->top, 100);
  EXPECT_FLOAT_EQ(r->right, 150);
  EXPECT_FLOAT_EQ(r->bottom, 120);
}

TEST_F(PlacementTest, DepthsFollowFrontStampsThenLayers) {
  FakeWindow c{log, "c", 5.0f};
  RegisterUIWindow(&a, 13);
  RegisterUIWindow(&b, 16);
  RegisterUIWindow(&c, 8);
  RecomputeUIWindowDepths();
  // Never brought to the front: by layer, b < a < c.
  EXPECT_LT(GetUIWindowDepth(&b), GetUIWindowDepth(&a));
  EXPECT_LT(GetUIWindowDepth(&a), GetUIWindowDepth(&c));
  // Three windows cut the band above 5.21 into four steps of about 0.07, and the lowest window
  // stands one step up, at about 5.28.
  EXPECT_NEAR(GetUIWindowDepth(&b), 5.21f + 0.2799997f / 4, 1e-6);
  // A stamped window goes over an unstamped one whatever the layers say: c has the highest layer,
  // 5, and still ends up at the bottom. Among stamped windows the later stamp wins.
  BringUIWindowToFront(&b);
  BringUIWindowToFront(&a);
  EXPECT_LT(GetUIWindowDepth(&c), GetUIWindowDepth(&b));
  EXPECT_LT(GetUIWindowDepth(&b), GetUIWindowDepth(&a));
  const uint32_t stamp = FindUIWindowPlacement(&a)->frontStamp;
  // Raising the frontmost window again must not use up a new stamp.
  BringUIWindowToFront(&a);
  EXPECT_EQ(FindUIWindowPlacement(&a)->frontStamp, stamp) << "already frontmost";
  // Opening again brings it forward again.
  ReportUIWindowVisible(&b, false);
  ReportUIWindowVisible(&b, true);
  EXPECT_GT(GetUIWindowDepth(&b), GetUIWindowDepth(&a));
}

// What stands outside the order (the script windows) and took a stamp lies
// over the shown windows brought forward before it and under those after.
TEST_F(PlacementTest, AFrontStampSitsBetweenTheWindowsBroughtForwardBeforeAndAfterIt) {
  RegisterUIWindow(&a, 13);
  RegisterUIWindow(&b, 16);
  a.Show(true);
  b.Show(true);
  BringUIWindowToFront(&a);
  const uint32_t stamp = TakeUIFrontStamp();
  // The second argument comes back unchanged when no shown window has a newer stamp, which is why
  // an exact comparison holds here.
  EXPECT_EQ(UIDepthForFrontStamp(stamp, 11.5f), 11.5f) << "nothing came after it";
  BringUIWindowToFront(&b);
  // With b raised after the stamp, the result has to fall strictly between the two windows instead
  // of being the passed 11.5.
  const float depth = UIDepthForFrontStamp(stamp, 11.5f);
  EXPECT_GT(depth, GetUIWindowDepth(&a));
  EXPECT_LT(depth, GetUIWindowDepth(&b));
  // A hidden window that came after it does not cover it.
  b.Show(false);
  EXPECT_EQ(UIDepthForFrontStamp(stamp, 11.5f), 11.5f);
  // Taken again, it is over both.
  b.Show(true);
  EXPECT_EQ(UIDepthForFrontStamp(TakeUIFrontStamp(), 11.5f), 11.5f);
}

TEST_F(PlacementTest, HitAndCoverTestsUseOffsetsAndDepths) {
  RegisterUIWindow(&a, 13);
  RegisterUIWindow(&b, 16);
  // a covers 100..300 and b 150..350 on both axes, so 200 lies in both, 120 only in a and 340 only
  // in b.
  DrawRect(&a, 100, 100, 200, 200);
  DrawRect(&b, 150, 150, 200, 200);
  RecomputeUIWindowDepths();
  EXPECT_EQ(FindUIWindowAt(200, 200), &a) << "a's layer is higher";
  EXPECT_EQ(FindUIWindowAt(120, 120), &a);
  EXPECT_EQ(FindUIWindowAt(340, 340), &b);
  EXPECT_EQ(FindUIWindowAt(300, 300), &a) << "borders included";
  EXPECT_EQ(FindUIWindowAt(50, 50), nullptr);
  // An offset moves the tested area while the stored rectangle stays as drawn: b now spans
  // 450..650 across, so 640 hits it and 340 hits nothing.
  FindUIWindowPlacement(&b)->offsetX = 300;
  EXPECT_EQ(FindUIWindowAt(640, 340), &b);
  EXPECT_EQ(FindUIWindowAt(340, 340), nullptr);
  b.Show(false);
  EXPECT_EQ(FindUIWindowAt(640, 340), nullptr);
  b.Show(true);

  // b's object scope: a point of a above b is covered, others are not.
  FindUIWindowPlacement(&b)->offsetX = 0;
  // Covered means that another window with a higher depth lies over the point, seen from the
  // window whose scope is open. At 340 there is only b itself.
  ASSERT_TRUE(BeginUIObjectScope(&b, false));
  EXPECT_TRUE(IsUIPointCovered(200, 200));
  EXPECT_FALSE(IsUIPointCovered(340, 340));
  EndUIObjectScope();
  EXPECT_FALSE(IsUIPointCovered(200, 200)) << "no scope open";
}

TEST_F(PlacementTest, ScopesMoveMouseOriginAndProjection) {
  RegisterUIWindow(&a, 13);
  DrawRect(&a, 100, 100, 200, 200);
  FindUIWindowPlacement(&a)->offsetX = 40;
  FindUIWindowPlacement(&a)->offsetY = 30;
  MoveMouse(500, 400);
  // Drops what the set-up drawing logged, so the comparison below sees the calls of one scope
  // only.
  projection.calls.clear();
  BeginUIWindowScope(&a, true);
  // The pointer is shifted back by the offset, 500 - 40 = 460 and 400 - 30 = 370, so a moved
  // window can go on comparing it with its unmoved coordinates.
  EXPECT_FLOAT_EQ(client::PointerX, 460);
  EXPECT_FLOAT_EQ(client::PointerY, 370);
  EXPECT_FLOAT_EQ(GetUIOriginX(), 40);
  EXPECT_FLOAT_EQ(GetUIOriginPixelY(), 30);
  EndUIWindowScope(true);
  EXPECT_FLOAT_EQ(client::PointerX, 500);
  EXPECT_FLOAT_EQ(GetUIOriginX(), 0);
  // Each projection change comes after a flush, so quads batched before it are not drawn with the
  // new translation.
  EXPECT_EQ(projection.calls, (std::vector<std::string>{"flush", "push 40,30", "flush", "pop"}));
  // The mouse passes translate without touching the projection.
  projection.calls.clear();
  BeginUIWindowScope(&a, false);
  EXPECT_FLOAT_EQ(client::PointerX, 460);
  EndUIWindowScope(false);
  EXPECT_TRUE(projection.calls.empty());
  // Unregistering inside a scope closes it.
  BeginUIWindowScope(&a, true);
  UnregisterUIWindow(&a);
  EXPECT_FLOAT_EQ(client::PointerX, 500);
  EXPECT_FLOAT_EQ(GetUIOriginX(), 0);
}

TEST_F(PlacementTest, ObjectsDrawnInsideAWindowFollowIt) {
  RegisterUIWindow(&a, 13);
  DrawRect(&a, 100, 100, 200, 200);
  FindUIWindowPlacement(&a)->offsetX = 40;
  int item = 0;
  EXPECT_FALSE(BeginUIObjectScope(&item, false)) << "not noted yet";
  BeginUIWindowScope(&a, true);
  // A drawing scope that captures nothing would erase the rectangle, and the point scope further
  // down needs it.
  AddUIDrawnRect(100, 100, 200, 200);
  // The object is tied to the window whose scope is open at this moment; later scopes find the
  // offset through that owner.
  NoteUIObjectOwner(&item);
  EndUIWindowScope(true);
  ASSERT_TRUE(BeginUIObjectScope(&item, false));
  EXPECT_FLOAT_EQ(GetUIOriginX(), 40);
  EndUIObjectScope();
  EXPECT_FLOAT_EQ(GetUIOriginX(), 0);
  // The point scope picks the moved window under the point.
  EXPECT_TRUE(BeginUIScopeAt(150, 150));
  EXPECT_FLOAT_EQ(GetUIOriginX(), 40);
  EndUIObjectScope();
  EXPECT_FALSE(BeginUIScopeAt(50, 50));
  a.Show(false);
  EXPECT_FALSE(BeginUIObjectScope(&item, false)) << "hidden owner";
}

TEST_F(PlacementTest, PushedOriginMovesTheProjectionAndPopRestores) {
  PushUIOrigin(10, 20);
  EXPECT_FLOAT_EQ(GetUIOriginX(), 10);
  PopUIOrigin();
  EXPECT_FLOAT_EQ(GetUIOriginX(), 0);
  EXPECT_EQ(projection.calls, (std::vector<std::string>{"flush", "push 10,20", "flush", "pop"}));
  projection.calls.clear();
  // A pop without a push has to do nothing, not even flush.
  PopUITranslatedProjection();
  EXPECT_TRUE(projection.calls.empty()) << "nothing pushed";
}

// ---- Dragging ---------------------------------------------------------------

class DragTest : public PlacementTest {
 protected:
  void SetUp() override {
    RegisterUIWindow(&a, 13);
    DrawRect(&a, 100, 100, 200, 200);
  }
  // One frame of the drag with the button held or not.
  bool Frame(float x, float y, bool down) {
    MoveMouse(x, y);
    LeftFrame(down);
    // True means the window may still handle the mouse in this frame; false means the drag has
    // taken it.
    return UpdateUIWindowDrag({&a});
  }
  // Looks the record up on each use, so it needs the window to be registered.
  const UIWindowPlacement& R() { return *FindUIWindowPlacement(&a); }
};

// The press at (150, 110) is 10 units below the top edge, inside the strip. Movement counts from
// that point: 3 units is still a click, 4 starts the drag, and the offset is the whole distance,
// 250 - 150 = 100 and 160 - 110 = 50.
TEST_F(DragTest, PressInTheStripMovesAfterTheThreshold) {
  EXPECT_TRUE(Frame(150, 110, true)) << "press alone gives the window its click";
  EXPECT_EQ(GetDraggedUIWindow(), &a);
  EXPECT_TRUE(Frame(153, 113, true)) << "3 units is not yet a drag";
  EXPECT_FALSE(Frame(154, 110, true));
  EXPECT_FLOAT_EQ(R().offsetX, 4);
  EXPECT_FALSE(Frame(250, 160, true));
  EXPECT_FLOAT_EQ(R().offsetX, 100);
  EXPECT_FLOAT_EQ(R().offsetY, 50);
  EXPECT_FALSE(Frame(250, 160, false)) << "the release frame is still taken";
  EXPECT_EQ(GetDraggedUIWindow(), nullptr);
  EXPECT_TRUE(Frame(250, 160, false));
}

TEST_F(DragTest, ClickWithoutMovementAndBodyPressAreNoDrag) {
  EXPECT_TRUE(Frame(150, 110, true));
  EXPECT_TRUE(Frame(150, 110, false)) << "an ordinary click";
  EXPECT_TRUE(Frame(150, 121, true)) << "below the 20-unit strip";
  EXPECT_EQ(GetDraggedUIWindow(), nullptr);
  SetUIWindowDragHandle(&a, 40);
  // The button is let go first so that the next frame is a new press, this time within the taller
  // handle.
  Frame(150, 121, false);
  Frame(150, 121, true);
  EXPECT_EQ(GetDraggedUIWindow(), &a) << "a taller handle";
}

struct ClampCase {
  const char* name;
  float left, top, right, bottom;
  float wantX, wantY;  // offsets after asking for (-5000, -5000)
};

// The wanted values follow from the edge that must stay visible: 2 - 100 = -98 for a window that
// fits, 60 - 1100 = -1040 for the right edge of a wide one, 20 - 800 = -780 for the bottom edge of
// a tall one.
TEST_F(DragTest, OffsetsAreClampedToTheScreen) {
  const ClampCase cases[] = {
      {"FitsKeepsTwoUnitsInside", 100, 100, 300, 300, -98, -98},
      {"WiderThanScreenKeeps60", 0, 100, 1100, 300, -1040, -98},
      {"TallerThanScreenKeeps20", 100, 0, 300, 800, -98, -780},
  };
  for (const auto& c : cases) {
    // A record filled by hand is enough, since the clamp works on the record and needs no
    // registered window.
    UIWindowPlacement r;
    r.hasRect = 1;
    r.left = c.left;
    r.top = c.top;
    r.right = c.right;
    r.bottom = c.bottom;
    r.offsetX = r.offsetY = -5000;
    ClampUIWindowOffset(r);
    EXPECT_FLOAT_EQ(r.offsetX, c.wantX) << c.name;
    EXPECT_FLOAT_EQ(r.offsetY, c.wantY) << c.name;
    r.offsetX = r.offsetY = 5000;
    ClampUIWindowOffset(r);
    // 1020 is the screen width of 1024 less 2 units at each side. A window up to that width stops
    // at 1024 - 2 - 300 = 722, the wide one at 1024 - 60 - 0 = 964.
    EXPECT_FLOAT_EQ(r.offsetX, c.right - c.left > 1020 ? 1024 - 60 - c.left : 1024 - 2 - c.right) << c.name;
  }
  // A drag far off-screen stops at the clamp.
  Frame(150, 110, true);
  // The pointer asks for -900 - 150 = -1050 and the window stops at -98.
  EXPECT_FALSE(Frame(-900, 110, true));
  EXPECT_FLOAT_EQ(R().offsetX, -98);
}

TEST_F(DragTest, HiddenOrRemovedWindowEndsTheDrag) {
  Frame(150, 110, true);
  Frame(200, 110, true);
  a.Show(false);
  EXPECT_TRUE(Frame(210, 110, true));
  EXPECT_EQ(GetDraggedUIWindow(), nullptr);
  a.Show(true);
  Frame(150, 110, false);
  // The window kept the offset of its first drag, so the press point is moved by the same amount
  // to land in its strip again.
  Frame(150 + R().offsetX, 110, true);
  EXPECT_EQ(GetDraggedUIWindow(), &a);
  UnregisterUIWindow(&a);
  // The drag holds the window's address, which must not outlast the registration.
  EXPECT_EQ(GetDraggedUIWindow(), nullptr);
}

}  // namespace placement_test
}  // namespace qx::ui
