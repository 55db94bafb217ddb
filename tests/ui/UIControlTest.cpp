/*
 * Drives the base control through a small subclass that records its work, covering ids, the
 * message queue, placement against a parent window, and the decision over which control may handle
 * the mouse. Placement messages are sent directly and take effect at once, while queued messages
 * and mouse handling go through DoAction. The mouse owner and captured control are globals shared
 * by all controls, so the fixture clears them around each test. Parents are found by id through
 * the window manager, so a window has to be registered before a child can be arranged in it.
 */
#include "ui/kit/UIControl.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/TestCaseName.h"
#include "tests/ui/KitTestSupport.h"
#include "ui/UIWindowMgr.h"

namespace qx::ui {
namespace uicontrol_test {

// A control that records what it handles and whether its mouse handling ran.
class ProbeControl : public CUIControl {
 public:
  // Id 50 posts a further message while the queue is being drained, which shows whether DoAction
  // picks up late arrivals. Ids from 50 up return 1 and lower ones 0, so both results occur in one
  // run.
  int HandleMessage() override {
    handled.push_back(current_.id);
    if (current_.id == 50) SendUIMessage(51, 0, 0);
    return current_.id >= 50 ? 1 : 0;
  }
  // Returns 7 so that a DoAction result of 7 can only come from here, apart from the 0 of a
  // blocked control.
  int DoMouseAction() override {
    ++mouseRuns;
    return 7;
  }
  std::vector<int> handled;
  int mouseRuns = 0;
};

class ProbeWindow : public CUIBaseWindow {};

class UIControlTest : public kittest::KitFixture {
 protected:
  UIControlTest() {
    CUIWindowMgr::Create();
    MouseOwnerControlId = 0;
    CapturedControlId = 0;
  }
  // Controls and windows are locals of the test body, so they are gone before the manager is
  // destroyed here.
  ~UIControlTest() override {
    CUIWindowMgr::Destroy();
    MouseOwnerControlId = 0;
    CapturedControlId = 0;
  }
  static CUIWindowMgr& Manager() { return *CUIWindowMgr::GetInstance(); }
};

TEST_F(UIControlTest, IdsCountUpAndAreNeverReused) {
  uint32_t first = 0;
  {
    ProbeControl a;
    first = a.GetID();
  }
  // The first control is already destroyed, so a recycled id would show up as b receiving the same
  // value again.
  ProbeControl b;
  ProbeControl c;
  EXPECT_EQ(b.GetID(), first + 1);
  EXPECT_EQ(c.GetID(), first + 2);
  EXPECT_EQ(ControlIdCounter, c.GetID());
}

TEST_F(UIControlTest, MessageOnlyHandlesEveryQueuedMessageInOrderWithoutMouse) {
  ProbeControl control;
  control.SendUIMessage(60, 0, 0);
  control.SendUIMessage(50, 0, 0);
  control.SendUIMessage(61, 0, 0);
  // With argument 1 the result stays 0 even though the handler returned 1 for three of the four
  // messages.
  EXPECT_EQ(control.DoAction(1), 0);
  // 51 was posted by the handler of 50 and still handled in the same call.
  EXPECT_EQ(control.handled, (std::vector<int>{60, 50, 61, 51}));
  EXPECT_EQ(control.mouseRuns, 0);
  EXPECT_FALSE(control.HasMessages());
}

TEST_F(UIControlTest, ArrangeAndResizeFollowTheParentClientArea) {
  ProbeWindow window;
  window.SetPosition(100, 50);
  window.SetSize(300, 200);  // client: left 101, top 71, 290 x 174
  Manager().RegisterTabWindow(&window);

  struct Case {
    int type;
    int x, y;
  };
  // Type bit 1 measures x from the right edge and bit 2 measures y from the bottom. Type 1 gives x
  // = 101 - 10 + 290 = 381, and type 2 gives y = 71 - 5 + 174 = 240.
  for (const Case& c : {Case{0, 111, 76}, Case{1, 101 - 10 + 290, 76}, Case{2, 111, 71 - 5 + 174},
                        Case{3, 101 - 10 + 290, 71 - 5 + 174}}) {
    ProbeControl control;
    control.SetParentID(window.GetID());
    control.SetArrangeType(c.type, 10, 5);
    control.SendUIMessageDirect(kUIMessageArrange, 0, 0);
    EXPECT_EQ(control.GetX(), c.x) << c.type;
    EXPECT_EQ(control.GetY(), c.y) << c.type;
  }

  ProbeControl sized;
  sized.SetParentID(window.GetID());
  sized.SetResizeType(0, 0, 0);
  sized.SendUIMessageDirect(kUIMessageResize, 0, 0);
  // A requested width of 0 ends as 100 here, whereas the height below stays 0.
  EXPECT_EQ(sized.GetWidth(), 100);
  sized.SetResizeType(0, 50, 0);
  sized.SendUIMessageDirect(kUIMessageResize, 0, 0);
  EXPECT_EQ(sized.GetWidth(), 50);
  EXPECT_EQ(sized.GetHeight(), 0);
  // Type 3 adds the values to the client size: 290 - 20 = 270 wide and 174 + 4 = 178 high.
  sized.SetResizeType(3, -20, 4);
  sized.SendUIMessageDirect(kUIMessageResize, 0, 0);
  EXPECT_EQ(sized.GetWidth(), 270);
  EXPECT_EQ(sized.GetHeight(), 178);
}

TEST_F(UIControlTest, ArrangeWithoutARegisteredParentChangesNothing) {
  // Parent 0 and an id that no window was registered under must both leave the position alone.
  for (uint32_t parent : {0u, 987654u}) {
    ProbeControl control;
    control.SetPosition(7, 9);
    control.SetParentID(parent);
    control.SetArrangeType(0, 10, 10);
    control.SendUIMessageDirect(kUIMessageArrange, 0, 0);
    EXPECT_EQ(control.GetX(), 7);
    EXPECT_EQ(control.GetY(), 9);
  }
}

TEST_F(UIControlTest, UpwardRectangleCoversTheRowsAboveY) {
  // The range is half open: with y 200 and height 50, row 150 is inside and row 200 is outside.
  for (float my : {150.0f, 199.0f, 200.0f, 149.0f}) {
    MoveMouse(10, my);
    EXPECT_EQ(CheckMouseInRectEx(0, 200, 50, 50, 2), my >= 150.0f && my < 200.0f ? 1 : 0) << my;
  }
}

struct ArbitrationCase {
  const char* name;
  bool ownerIsOther;
  bool capturedIsOther;
  int state;
  int expectedResult;  // 7 when the mouse handling ran
  // Kept apart from the result, because a control can run its mouse handling while another remains
  // the owner.
  bool takesOwnership;
};

class MouseArbitrationTest : public UIControlTest, public ::testing::WithParamInterface<ArbitrationCase> {};

TEST_P(MouseArbitrationTest, DecidesWhoHandlesTheMouse) {
  const ArbitrationCase& c = GetParam();
  ProbeControl other;
  ProbeControl control;
  control.SetPosition(0, 0);
  control.SetSize(50, 50);
  control.SetState(c.state);
  // The pointer is inside the control in every case, so only owner, capture and state decide the
  // outcome.
  MoveMouse(10, 10);
  MouseOwnerControlId = c.ownerIsOther ? other.GetID() : 0;
  CapturedControlId = c.capturedIsOther ? other.GetID() : 0;
  EXPECT_EQ(control.DoAction(0), c.expectedResult);
  EXPECT_EQ(MouseOwnerControlId == control.GetID(), c.takesOwnership);
}

// Capture by another control blocks even a non-zero state, while mere ownership blocks only state
// 0. A busy control that runs under another's ownership does not take it over.
INSTANTIATE_TEST_SUITE_P(
    Cases, MouseArbitrationTest,
    ::testing::Values(ArbitrationCase{"FreeMouseIsTaken", false, false, 0, 7, true},
                      ArbitrationCase{"CapturedByAnotherBlocksEveryState", false, true, 0, 0, false},
                      ArbitrationCase{"CapturedByAnotherBlocksBusyState", false, true, 3, 0, false},
                      ArbitrationCase{"OwnedByAnotherBlocksNormalState", true, false, 0, 0, false},
                      ArbitrationCase{"OwnedByAnotherStillRunsBusyState", true, false, 3, 7, false},
                      ArbitrationCase{"BusyStateTakesAFreeMouse", false, false, 2, 7, true}),
    test::CaseName());

TEST_F(UIControlTest, PressOverAControlBringsItsTopWindowForward) {
  ProbeWindow top;
  ProbeWindow inner;
  inner.SetParentID(top.GetID());
  Manager().RegisterTabWindow(&top);
  Manager().RegisterTabWindow(&inner);
  ProbeControl control;
  control.SetParentID(inner.GetID());
  control.SetSize(50, 50);
  MoveMouse(5, 5);
  client::LeftButtonDown = 1;
  control.DoAction(0);
  // Popping makes the queued message current. It must name the outermost window, reached from the
  // control through inner, not the direct parent.
  Manager().PopMessage();
  EXPECT_EQ(Manager().CurrentMessage().id, kUIMessageBringForward);
  EXPECT_EQ(Manager().CurrentMessage().param1, static_cast<int>(top.GetID()));
}

TEST_F(UIControlTest, BusyControlTakesTheMouseWithoutRaisingItsWindow) {
  ProbeWindow window;
  Manager().RegisterTabWindow(&window);
  ProbeControl control;
  control.SetParentID(window.GetID());
  control.SetSize(50, 50);
  // The non-zero state is what keeps the press from queuing a bring-forward message, though the
  // control still becomes the owner.
  control.SetState(1);
  MoveMouse(5, 5);
  client::LeftButtonDown = 1;
  EXPECT_EQ(control.DoAction(0), 7);
  EXPECT_EQ(MouseOwnerControlId, control.GetID());
  EXPECT_FALSE(Manager().HasMessages());
}

}  // namespace uicontrol_test
}  // namespace qx::ui
