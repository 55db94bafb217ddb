// The 3D item box, the item input box and the progress box: their wrap
// widths, growth, callbacks, 3D registration and the timed bar.
#include "ui/ItemMessageBoxes.h"
#include "ui/TextInputMsgBox.h"

#include <gtest/gtest.h>

#include "tests/support/FakeClockSource.h"
#include "tests/ui/MessageBoxTestSupport.h"
#include "ui/CommonMessageBox.h"
#include "ui/NewUISystem.h"
#include "text/GlobalText.h"
#include "ui/TextInputBox.h"

namespace qx::ui::msgboxtest {
namespace item_message_boxes_test {

// Checks the message boxes by driving them as the manager does and comparing positions, posted
// events and draw calls with exact numbers. The fixture sets up the UI system; a test then calls
// CreateManager, raises an uninitialised box with RaiseBox and initialises it before use. Input
// goes in as mouse frames, and a click only posts an event: the callback bound to that event runs
// in a later manager update, so the tests run further frames before reading the callback log. The
// clock, the text metrics and the draw log are fakes, which makes sizes and times exact.
class ItemMessageBoxesTest : public MessageBoxFixture {
 protected:
  ItemMessageBoxesTest() {
    text.advance = 1;  // one pixel per byte: widths read as byte counts
    // Needed before any item box is raised, because the 3D render manager that RegisteredObjects
    // reads belongs to this system.
    CNewUISystem::Create();
    // The tests give the manager the fixture's window manager instead.
    Manager().Release();
  }
  ~ItemMessageBoxesTest() override {
    // The boxes go first, while the system with the 3D render manager still exists: removing an
    // item box also takes its model out of that manager.
    Manager().Release();
    CNewUISystem::Destroy();
    // The hooks are global, so a lambda set by one test would otherwise still be called in the
    // next.
    GetItemBoxHooks() = ItemBoxHooks{};
  }
  template <typename TBox>
  TBox* RaiseBox() {
    // The container is a local that ends with this call, while the box lives on in the manager.
    // The returned pointer is therefore borrowed: it must not be deleted, nor used after
    // PopMsgBox.
    TContainer<TBox> container;
    return Manager().AddMsgBox(container);
  }
  // A person's click through the manager's frames: the press at one point
  // (in the frame that brings the pointer there, or in the frame after it),
  // the release at another, then a few idle frames.
  void PressAndRelease(float pressX, float pressY, float releaseX, float releaseY, bool pressWithTheMove) {
    // Starts with the button up and the pointer at a neutral point, so that the press that follows
    // is a new one and not the tail of an earlier click.
    MoveMouse(10, 10);
    LeftFrame(false);
    ManagerFrame();
    MoveMouse(pressX, pressY);
    if (!pressWithTheMove) {
      LeftFrame(false);
      ManagerFrame();
    }
    LeftFrame(true);
    ManagerFrame();
    // The button stays down for one frame at the new point, so the press and the release can fall
    // on different buttons, as in a drag.
    MoveMouse(releaseX, releaseY);
    LeftFrame(true);
    ManagerFrame();
    // The release only posts its answer; these frames give the manager time to deliver it to the
    // callback.
    for (int frame = 0; frame < 4; ++frame) {
      LeftFrame(false);
      ManagerFrame();
    }
  }
  // The log of RecordAndAnswer<0> on OK and RecordAndAnswer<2> on cancel.
  static std::vector<std::string> PostedAnswers() {
    // An entry that is neither of the two known answers is passed on unchanged, so an unexpected
    // event shows up as itself in the failed comparison.
    std::vector<std::string> posted;
    for (const std::string& entry : CallbackLog())
      posted.push_back(entry == "?:0/0" ? "ok" : entry == "?:2/0" ? "cancel" : entry);
    return posted;
  }
  static size_t RegisteredObjects() {
    size_t n = 0;
    // Sums over every camera, so the count does not depend on which camera a box registered its
    // model with.
    for (const auto& camera : CNewUISystem::GetInstance()->Get3DRenderMng()->Cameras()) n += camera->Objects().size();
    return n;
  }
};

TEST_F(ItemMessageBoxesTest, ItemBoxHoldsThreeLinesAndWrapsAt120) {
  CreateManager();
  auto* box = RaiseBox<CNewUI3DItemCommonMsgBox>();
  ASSERT_TRUE(box->Initialize(1, std::string(120, 'a'), 0xFFFFFFFFu, 0, 3.0f));
  EXPECT_EQ(box->Lines().size(), 1u) << "exactly 120 units stay one line";
  box->AddMsg("b", 0xFFFFFFFFu, 0);
  box->AddMsg("c", 0xFFFFFFFFu, 0);
  // Three lines fit in the starting height of 132. The 121 units below wrap into two lines, making
  // five, and each line past the third adds 15: 132 + 2 * 15 = 162. Both buttons move down by the
  // same 30.
  EXPECT_EQ(box->Height(), 132);
  const float okY = box->OkButton().Y();
  const float cancelY = box->CancelButton().Y();
  box->AddMsg(std::string(121, 'd'), 0xFFFFFFFFu, 0);
  EXPECT_EQ(box->Lines().size(), 5u) << "one unit more wraps";
  EXPECT_EQ(box->Height(), 162);
  EXPECT_FLOAT_EQ(box->OkButton().Y(), okY + 30);
  EXPECT_FLOAT_EQ(box->CancelButton().Y(), cancelY + 30);
}

TEST_F(ItemMessageBoxesTest, AFourthLineMakesTheItemBox147) {
  CreateManager();
  auto* box = RaiseBox<CNewUI3DItemCommonMsgBox>();
  box->Initialize(0, "one", 0xFFFFFFFFu, 0, 3.0f);
  box->AddMsg("two", 0xFFFFFFFFu, 0);
  box->AddMsg("three", 0xFFFFFFFFu, 0);
  // Read after the third line, the last one that fits, so the difference below is the effect of
  // the fourth line alone.
  const float okY = box->OkButton().Y();
  box->AddMsg("four", 0xFFFFFFFFu, 0);
  EXPECT_EQ(box->Height(), 147);
  EXPECT_FLOAT_EQ(box->OkButton().Y(), okY + 15);
}

TEST_F(ItemMessageBoxesTest, EscapeCancelsATypeOneBoxAndClosesATypeZeroBox) {
  CreateManager();
  auto* both = RaiseBox<CNewUI3DItemCommonMsgBox>();
  both->Initialize(1, 3.0f);
  EXPECT_EQ(both->FindCallback(kMsgBoxEventEscape), &ItemMsgBoxOnEscape);
  EXPECT_EQ(both->FindCallback(kMsgBoxEventEnter), &CommonMsgBoxOnEnter);
  EXPECT_EQ(both->FindCallback(kMsgBoxEventCancel), &MsgBoxCloseCallback);
  // Called directly, the callback only posts the cancel event. The box closes later, in the
  // manager's update, through the close callback bound to cancel.
  EXPECT_EQ(ItemMsgBoxOnEscape(both, nullptr), 1);
  EXPECT_TRUE(sounds.Ids().empty()) << "escape posts cancel without a sound";
  auto* ok = RaiseBox<CNewUI3DItemCommonMsgBox>();
  ok->Initialize(0, 3.0f);
  EXPECT_EQ(ok->FindCallback(kMsgBoxEventEscape), &MsgBoxCloseCallback);
  EXPECT_EQ(ok->FindCallback(kMsgBoxEventCancel), nullptr);
  Manager().Update();  // the cancel closes the first box
  Manager().Update();
  EXPECT_EQ(Manager().GetTopBox(), ok);
}

TEST_F(ItemMessageBoxesTest, TheItemModelIsDrawnExactlyWhileTheBoxExists) {
  CreateManager();
  auto* box = RaiseBox<CNewUI3DItemCommonMsgBox>();
  box->Initialize(0, "item", 0xFFFFFFFFu, 0, 3.0f);
  // The cameras hold no other model in this test, so 1 is this box's own. Popping the box must
  // bring the count back to 0, or a camera would keep an object whose box is gone.
  EXPECT_EQ(RegisteredObjects(), 1u);
  Manager().PopMsgBox();
  EXPECT_EQ(RegisteredObjects(), 0u);
}

TEST_F(ItemMessageBoxesTest, ItemBoxTextIsCentredRightOfTheItem) {
  CreateManager();
  auto* box = RaiseBox<CNewUI3DItemCommonMsgBox>();
  box->Initialize(0, "abcd", 0xFFFFFFFFu, 0, 3.0f);
  // Drops any text calls logged during Initialize, so that index 0 is the first one made by
  // Render.
  text.calls.clear();
  box->Render();
  ASSERT_FALSE(text.calls.empty());
  // The left 60 pixels belong to the item, and the text is centred in the other 170. With one
  // pixel per byte "abcd" is 4 wide, so it starts at 60 + 85 - 2 = 143 from the box's left edge.
  EXPECT_EQ(text.calls[0].x, box->X() + 60 + (230 - 60) / 2 - 2);
  EXPECT_EQ(text.calls[0].y, box->Y() + 35);
}

// ---- Item input box ---------------------------------------------------------------------------

TEST_F(ItemMessageBoxesTest, InputBoxChainsItsInputsAndCyclesItsLabel) {
  CreateManager();
  auto* box = RaiseBox<CNewUIItem3DInputMsgBox>();
  ASSERT_TRUE(box->Initialize(1, 42, 60, 14, 10, 0));
  EXPECT_EQ(box->Width(), 190);
  EXPECT_EQ(box->Height(), 230);
  for (int i = 0; i < kItemInputCount; ++i) {
    ASSERT_NE(box->Input(i), nullptr);
    EXPECT_EQ(box->Input(i)->GetX(), box->X() + 65);
    EXPECT_EQ(box->Input(i)->GetY(), box->Y() + 110 + 15 * i);
    // The modulo closes the ring: Tab on the last input goes back to the first.
    EXPECT_EQ(box->Input(i)->GetTabTarget(), box->Input((i + 1) % kItemInputCount));
  }
  EXPECT_EQ(box->FindCallback(kMsgBoxEventLeftClick), &ItemInputMsgBoxOnMouseRelease);
  // The cycle icon beside the first input, clicked four times.
  const CUITextInputBox* first = box->Input(0);
  // The icon is aimed at from the input's own right edge, 32 further on, so the point follows the
  // input's position and width.
  MoveMouse(static_cast<float>(first->GetX() + first->GetWidth() + 32), static_cast<float>(first->GetY()));
  std::vector<int> labels;
  for (int i = 0; i < 4; ++i) {
    LeftFrame(true);
    // The press has to pass through Update before the release callback runs, because the box acts
    // on a release only if the press began on the same spot. The label steps 1, 2, 3 and then
    // wraps to 0.
    box->Update();
    LeftFrame(false);
    ItemInputMsgBoxOnMouseRelease(box, nullptr);
    labels.push_back(box->GetLabel());
  }
  EXPECT_EQ(labels, (std::vector<int>{1, 2, 3, 0}));
  // A press that began on the first input, released over the icon: no cycle.
  MoveMouse(static_cast<float>(first->GetX() + 5), static_cast<float>(first->GetY() + 5));
  LeftFrame(true);
  box->Update();
  MoveMouse(static_cast<float>(first->GetX() + first->GetWidth() + 32), static_cast<float>(first->GetY()));
  LeftFrame(false);
  ItemInputMsgBoxOnMouseRelease(box, nullptr);
  EXPECT_EQ(box->GetLabel(), 0) << "the release of a press that began elsewhere";
  EXPECT_EQ(box->OkButton().Caption(), qx::text::GetGlobalText(228));
  EXPECT_EQ(box->CancelButton().Caption(), qx::text::GetGlobalText(229));
  EXPECT_EQ(RegisteredObjects(), 1u);
  Manager().PopMsgBox();
  EXPECT_EQ(RegisteredObjects(), 0u);
}

TEST_F(ItemMessageBoxesTest, InputBoxGrowsOnlyPastItsHeightAndMovesItsInputs) {
  CreateManager();
  auto* box = RaiseBox<CNewUIItem3DInputMsgBox>();
  ASSERT_TRUE(box->Initialize(0, 0, 60, 14, 10, 0));
  box->AddMsg("one", 0xFFFFFFFFu, 0);
  EXPECT_EQ(box->Height(), 230);
  // The first line fits into 230, so this is the input's starting position. The second line adds
  // 15 to the height, and the inputs must move by the same amount or the text would run into them.
  const int inputY = box->Input(3)->GetY();
  box->AddMsg("two", 0xFFFFFFFFu, 0);
  EXPECT_EQ(box->Height(), 245);
  EXPECT_EQ(box->Input(3)->GetY(), inputY + 15);
}

// ---- Text input box -----------------------------------------------------------------------------

TEST_F(ItemMessageBoxesTest, TextInputBoxHoldsOneLineAndMovesItsInputAndButtonsWithEachMore) {
  CreateManager();
  auto* box = RaiseBox<CNewUITextInputMsgBox>();
  ASSERT_TRUE(box->Initialize(1, 7, 50, 12, 8, 0));
  EXPECT_EQ(box->GetValue(), 7);
  EXPECT_EQ(box->Width(), 230);
  EXPECT_EQ(box->Height(), 132);
  ASSERT_NE(box->Input(), nullptr);
  // Centres the input: half of the 230 wide box less half of the 50 passed to Initialize, which is
  // 90 from the left edge.
  EXPECT_EQ(box->Input()->GetX(), box->X() - 25 + 115);
  EXPECT_EQ(box->Input()->GetY(), box->Y() + 57);
  EXPECT_FLOAT_EQ(box->OkButton().X(), static_cast<float>(box->X() + 30));
  EXPECT_FLOAT_EQ(box->CancelButton().X(), static_cast<float>(box->X() + 145));
  EXPECT_FLOAT_EQ(box->OkButton().Y(), static_cast<float>(box->Y() + box->Height() - 50));
  EXPECT_EQ(box->FindCallback(kMsgBoxEventLeftClick), &TextInputOnMouseRelease);
  EXPECT_EQ(box->FindCallback(kMsgBoxEventEnter), nullptr) << "Enter and Esc are the layout's";
  EXPECT_EQ(box->FindCallback(kMsgBoxEventEscape), nullptr);
  // AddMsg returns how many lines the text took after wrapping, not the total: 1 here, and 2 for
  // the 181 units further down.
  EXPECT_EQ(box->AddMsg("one", 0xFFFFFFFFu, 0), 1);
  EXPECT_EQ(box->Height(), 132);
  const float okY = box->OkButton().Y(), cancelY = box->CancelButton().Y();
  box->AddMsg("two", 0xFFFFFFFFu, 0);
  EXPECT_EQ(box->Height(), 147);
  EXPECT_EQ(box->Input()->GetY(), box->Y() + 57 + 15);
  EXPECT_FLOAT_EQ(box->OkButton().Y(), okY + 15);
  EXPECT_FLOAT_EQ(box->CancelButton().Y(), cancelY + 15);
  EXPECT_EQ(box->AddMsg(std::string(181, 'w'), 0xFFFFFFFFu, 0), 2) << "wrapped at 180 units";
  // The box stood at 147 with two lines; the wrapped text adds two more, 147 + 2 * 15 = 177.
  EXPECT_EQ(box->Height(), 177);
}

TEST_F(ItemMessageBoxesTest, TextInputBoxClickPostsTheButtonUnderTheMouseOnly) {
  CreateManager();
  // How the click reaches the box: its release callback alone, or a person's
  // press and release through the manager's frames.
  enum Shape { kReleaseOnly, kPressThenRelease, kPressWithThePointerMove };
  struct Case {
    const char* name;
    int type;
    float dx, dy;  // from the box's corner, where the release is
    // Compared only for kReleaseOnly; the cases that run through the manager's frames leave it at
    // 0.
    int result;    // of the release callback alone
    std::vector<std::string> posted;
    Shape shape = kReleaseOnly;
    float pressDx = 0, pressDy = 0;  // where the press is
  };
  // The buttons' top is at 132 - 50 = 82, so a y of 92 lies 10 inside them. An x of 40 is 10 into
  // OK and 160 is 15 into cancel. The OK-only box has its button in the middle, so 100 hits it and
  // 160 hits nothing.
  const Case cases[] = {
      {"OK of an OK-cancel box", 1, 40, 132 - 40, kMsgBoxHandled, {"ok"}},
      {"cancel of an OK-cancel box", 1, 160, 132 - 40, kMsgBoxHandled, {"cancel"}},
      {"the text area", 1, 115, 40, kMsgBoxGoOn, {}},
      {"an OK-only box has no cancel", 0, 160, 132 - 40, kMsgBoxGoOn, {}},
      {"the centred OK of an OK-only box", 0, 100, 132 - 40, kMsgBoxHandled, {"ok"}},
      {"a press on cancel released on OK", 1, 40, 132 - 40, 0, {}, kPressThenRelease, 160, 132 - 40},
      {"a press on OK released on cancel", 1, 160, 132 - 40, 0, {}, kPressThenRelease, 40, 132 - 40},
      {"a press on the text released on OK", 1, 40, 132 - 40, 0, {}, kPressThenRelease, 115, 40},
      {"a press and release on OK", 1, 40, 132 - 40, 0, {"ok"}, kPressThenRelease, 40, 132 - 40},
      {"a press and release on cancel", 1, 160, 132 - 40, 0, {"cancel"}, kPressThenRelease, 160, 132 - 40},
      {"a press arriving with the pointer on OK", 1, 40, 132 - 40, 0, {"ok"}, kPressWithThePointerMove, 40,
       132 - 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* box = RaiseBox<CNewUITextInputMsgBox>();
    ASSERT_TRUE(box->Initialize(c.type, 0, 50, 12, 8, 0));
    // OK answers 0 and cancel 2, so the log tells them apart.
    box->AddCallback(RecordAndAnswer<0>, kMsgBoxEventOk);
    box->AddCallback(RecordAndAnswer<2>, kMsgBoxEventCancel);
    const float x = static_cast<float>(box->X()), y = static_cast<float>(box->Y());
    CallbackLog().clear();
    if (c.shape == kReleaseOnly) {
      MoveMouse(x + c.dx, y + c.dy);
      EXPECT_EQ(TextInputOnMouseRelease(box, nullptr), c.result);
      // Cleared again after the callback, so only what the posted event delivers during Update is
      // counted.
      CallbackLog().clear();
      Manager().Update();
    } else {
      PressAndRelease(x + c.pressDx, y + c.pressDy, x + c.dx, y + c.dy, c.shape == kPressWithThePointerMove);
    }
    EXPECT_EQ(PostedAnswers(), c.posted);
    Manager().PopMsgBox();
  }
}

// The item box answers through the button under the release, and only when
// the press began on that same button.
TEST_F(ItemMessageBoxesTest, ItemBoxPostsTheButtonAPressBeganAndEndedOn) {
  CreateManager();
  enum Place { kOk, kCancel, kText };
  struct Case {
    const char* name;
    Place press, release;
    bool pressWithTheMove;
    std::vector<std::string> posted;
  };
  const Case cases[] = {
      {"pressed on cancel, released on OK", kCancel, kOk, false, {}},
      {"pressed on OK, released on cancel", kOk, kCancel, false, {}},
      {"pressed on the text, released on OK", kText, kOk, false, {}},
      {"pressed and released on OK", kOk, kOk, false, {"ok"}},
      {"pressed and released on cancel", kCancel, kCancel, false, {"cancel"}},
      {"pressed on OK in the frame the pointer got there", kOk, kOk, true, {"ok"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* box = RaiseBox<CNewUI3DItemCommonMsgBox>();
    ASSERT_TRUE(box->Initialize(1, "question", 0xFFFFFFFFu, 0, 3.0f));
    box->AddCallback(RecordAndAnswer<0>, kMsgBoxEventOk);
    box->AddCallback(RecordAndAnswer<2>, kMsgBoxEventCancel);
    // Takes the points from the buttons themselves, 5 inside their corner, so it must run after
    // Initialize has placed them. The text point is fixed at 100, 40 from the box's corner.
    const auto pointAt = [box](Place place, float& x, float& y) {
      const CNewUIMessageBoxButton& button = place == kOk ? box->OkButton() : box->CancelButton();
      x = place == kText ? static_cast<float>(box->X() + 100) : button.X() + 5;
      y = place == kText ? static_cast<float>(box->Y() + 40) : button.Y() + 5;
    };
    float pressX = 0, pressY = 0, releaseX = 0, releaseY = 0;
    pointAt(c.press, pressX, pressY);
    pointAt(c.release, releaseX, releaseY);
    CallbackLog().clear();
    PressAndRelease(pressX, pressY, releaseX, releaseY, c.pressWithTheMove);
    EXPECT_EQ(PostedAnswers(), c.posted);
    Manager().PopMsgBox();
  }
}

// ---- Progress box -----------------------------------------------------------------------------

struct ProgressCase {
  std::string name;
  // Unsigned 32-bit ticks, so that now - start still gives the elapsed time when the clock has
  // passed its largest value.
  uint32_t start, duration, now;
  float expected;
  bool complete;
};

class ProgressTest : public ItemMessageBoxesTest, public ::testing::WithParamInterface<ProgressCase> {};

TEST_P(ProgressTest, FractionAndEnd) {
  const ProgressCase& c = GetParam();
  // The box is never given to a manager: both questions take the time as an argument, so neither a
  // clock nor a frame is needed.
  CProgressMsgBox box;
  box.SetTimes(c.start, c.duration);
  EXPECT_FLOAT_EQ(box.Progress(c.now), c.expected);
  EXPECT_EQ(box.IsComplete(c.now), c.complete);
}

// Halfway is (2500 - 1000) / 3000 = 0.5. In the wrap cases 0xFFFFFA24 is 1500 ticks before the
// wrap, so a clock of 0 means 1500 elapsed, half a bar, and 0x5DC (1500) means 3000, the end. A
// duration of zero must give a full bar instead of a division by zero.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProgressTest,
    ::testing::Values(ProgressCase{"HalfwayShowsHalfABar", 1000, 3000, 2500, 0.5f, false},
                      ProgressCase{"EndIsComplete", 1000, 3000, 4000, 1.0f, true},
                      ProgressCase{"LongAfterTheEndStaysFull", 1000, 3000, 900000, 1.0f, true},
                      ProgressCase{"ZeroDurationIsComplete", 1000, 0, 1000, 1.0f, true},
                      // The clock wraps during the run: the elapsed time is
                      // taken modulo 2^32, so the bar neither stalls nor overfills.
                      ProgressCase{"ClockWrapMidway", 0xFFFFFA24u, 3000, 0, 0.5f, false},
                      ProgressCase{"ClockWrapToTheEnd", 0xFFFFFA24u, 3000, 0x000005DCu, 1.0f, true},
                      ProgressCase{"StartJustBeforeTheWrap", 0xFFFFFFFFu, 3000, 0xFFFFFFFFu, 0.0f, false}),
    test::CaseName());

TEST_F(ItemMessageBoxesTest, ProgressBoxPostsItsEndEveryFrameUntilClosed) {
  test::FakeClockSource clock(0);
  CreateManager();
  static int ends = 0;
  static int hotKeys = 0;
  // Statics let the lambdas count without capturing anything, but they keep their values between
  // runs in one process, so they are reset here.
  ends = 0;
  hotKeys = 0;
  GetItemBoxHooks().updateItemHotKeys = [] { ++hotKeys; };
  auto* box = RaiseBox<CProgressMsgBox>();
  box->Create(0, 0, 230, 117, 3.0f);
  box->SetMousePassThrough(true);
  box->AddMsg("wait", 0xFFFFFFFFu, 0);
  const uint32_t start = client::GetClientTickCount();
  box->SetTimes(start, 3000);
  box->AddCallback([](CNewUIMessageBoxBase*, const sprig::xstreambuf*) { return ++ends >= 3 ? 0 : 1; },
                   kMsgBoxEventProgressEnd);
  clock.Advance(1500);
  Manager().Update();
  EXPECT_EQ(ends, 0);
  draw.calls.clear();
  Manager().Render();
  const std::vector<kittest::DrawCall> quads = draw.Quads();
  // Stops the test before the size() - 2 below could run past the front of a short list.
  ASSERT_GE(quads.size(), 2u);
  EXPECT_EQ(quads[quads.size() - 2].texture, kMsgBoxPictureBarBack);
  // The fill is the last quad, drawn after its background, which it would otherwise be hidden
  // behind.
  EXPECT_EQ(quads.back().texture, kMsgBoxPictureBarFill);
  EXPECT_NEAR(quads.back().w, 75.0f, 0.5f) << "half of 150 after 1.5 s";
  clock.Advance(1500);
  // The clock now stands exactly at the end, 3000 after the start, and is not moved again, so each
  // of the three updates raises the end event. With the one update at halfway that makes four
  // calls of the hot key hook.
  for (int frame = 0; frame < 3; ++frame) Manager().Update();
  EXPECT_EQ(ends, 3) << "the end is raised on every frame after it";
  EXPECT_EQ(hotKeys, 4) << "the potion keys run each frame";
  // Closing is an event like the others: it is only queued here, and the box leaves the manager in
  // the update that follows.
  Manager().PostMsg(box, kMsgBoxEventClose);
  Manager().Update();
  EXPECT_TRUE(Manager().IsEmpty());
}

}  // namespace item_message_boxes_test
}  // namespace qx::ui::msgboxtest
