// The box base (callbacks, centring, release) and the layouts' creation path.
#include "ui/MessageBoxFactory.h"

#include <gtest/gtest.h>

#include "tests/ui/MessageBoxTestSupport.h"

namespace qx::ui::msgboxtest {
namespace message_box_factory_test {

// A layout that sizes its box and binds OK, or fails when told to.
class SizedLayout : public TMsgBoxLayout<RecordingBox> {
 public:
  bool SetLayout() override {
    // Counted before the early return, so a run that fails or finds no box still shows up in the
    // tests.
    ++calls;
    RecordingBox* box = GetMsgBox();
    if (box == nullptr || fail) return false;
    box->Create(0, 0, 230, 117, 3.0f);
    box->AddCallback(RecordAndAnswer<1, kMsgBoxEventClose>, kMsgBoxEventOk);
    return true;
  }
  // Static because CreateMessageBox makes the layout itself: a test has to set fail before any
  // instance exists.
  static inline int calls = 0;
  static inline bool fail = false;
};

class MessageBoxFactoryTest : public MessageBoxFixture {
 protected:
  MessageBoxFactoryTest() {
    // The statics outlive a test, so without this reset a fail or a count left by one test would
    // change the next.
    SizedLayout::calls = 0;
    SizedLayout::fail = false;
  }
};

TEST_F(MessageBoxFactoryTest, TheLastCallbackBoundToAnIdWins) {
  RecordingBox box;
  box.AddCallback(RecordAndAnswer<0>, kMsgBoxEventOk);
  box.AddCallback(RecordAndAnswer<2>, kMsgBoxEventOk);
  EXPECT_EQ(box.CallbackCount(), 1u);
  // The stored callback is called directly, without a manager; the answer 2 can only come from the
  // second binding.
  EXPECT_EQ(box.FindCallback(kMsgBoxEventOk)(&box, nullptr), 2);
  box.RemoveCallback(kMsgBoxEventOk);
  EXPECT_EQ(box.FindCallback(kMsgBoxEventOk), nullptr);
}

TEST_F(MessageBoxFactoryTest, CreateCentresAboveTheBottomBarWhateverPositionIsGiven) {
  // With this screen x is (640 - 230) / 2 = 205. The smaller box further down gives x = (640 -
  // 100) / 2 = 270 and y = (480 - 51 - 50) / 2 = 189.5, cut to 189.
  client::UiMetrics metrics{640, 480};
  client::RegisterUiMetrics(&metrics);
  RecordingBox box;
  box.Create(17, 99, 230, 117, 3.0f);
  EXPECT_EQ(box.X(), 205);
  EXPECT_EQ(box.Y(), 156) << "integer part of (480 - 51 - 117) / 2";
  EXPECT_EQ(box.sizeSeenBySetPos, 0) << "SetPos runs before the size is stored";
  box.Create(0, 0, 100, 50, 1.0f);
  // The second Create still sees the width left by the first one, 230, while it places a box 100
  // wide.
  EXPECT_EQ(box.sizeSeenBySetPos, 230);
  EXPECT_EQ(box.X(), 270);
  EXPECT_EQ(box.Y(), 189);
  EXPECT_FLOAT_EQ(box.GetBackColor()[0], 0.5f);
  // The metrics object is a local of this test, so it is unregistered before it goes out of scope.
  client::UnregisterUiMetrics(&metrics);
}

TEST_F(MessageBoxFactoryTest, ReleaseClearsGeometryAndCallbacksButKeepsTheDimColour) {
  RecordingBox box;
  box.Create(0, 0, 230, 117, 3.0f);
  // Differs from the 0.5 a created box starts with, so a Release that put the default back would
  // be noticed.
  box.SetBackAlpha(0.25f);
  box.SetMousePassThrough(true);
  box.AddCallback(RecordAndAnswer<0>, 4);
  box.Release();
  EXPECT_EQ(box.Width(), 0);
  EXPECT_EQ(box.Height(), 0);
  EXPECT_EQ(box.X(), 0);
  EXPECT_FLOAT_EQ(box.GetDepth(), 0.0f);
  EXPECT_FALSE(box.IsMousePassThrough());
  EXPECT_EQ(box.CallbackCount(), 0u);
  EXPECT_FLOAT_EQ(box.GetBackColor()[0], 0.25f);
}

TEST_F(MessageBoxFactoryTest, DimmingCoversTheScreenInTheBoxColour) {
  RecordingBox box;
  box.Create(0, 0, 230, 117, 3.0f);
  box.RenderDimBackground(false);
  EXPECT_TRUE(draw.calls.empty());
  box.RenderDimBackground(true);
  const std::vector<kittest::DrawCall> rects = draw.OfKind("rect");
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_FLOAT_EQ(rects[0].w, client::GetScreenWidth());
  EXPECT_FLOAT_EQ(rects[0].alpha, 0.0f) << "drawn in the current colour";
  const std::vector<kittest::DrawCall> colours = draw.OfKind("setcolor");
  // The first colour is the dimming, black at alpha 0.5; the second sets alpha back to 1 so that
  // later drawing is not dimmed.
  ASSERT_EQ(colours.size(), 2u);
  EXPECT_FLOAT_EQ(colours[0].a, 0.5f);
  EXPECT_FLOAT_EQ(colours[0].r, 0.0f);
  EXPECT_FLOAT_EQ(colours[1].a, 1.0f);
}

TEST_F(MessageBoxFactoryTest, LayoutMakesOneBoxAndAFullHolderMakesNone) {
  CreateManager();
  std::unique_ptr<SizedLayout> holder;
  RecordingBox* box = nullptr;
  ASSERT_TRUE(CreateMessageBox(holder, &box));
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->Width(), 230);
  EXPECT_TRUE(box->HasCallback(kMsgBoxEventOk));
  RecordingBox* again = nullptr;
  // The holder already owns a layout, so the call is refused before SetLayout runs, which is why
  // the count below stays at 1.
  EXPECT_FALSE(CreateMessageBox(holder, &again));
  EXPECT_EQ(again, nullptr);
  EXPECT_EQ(Manager().OwnedCount(), 1u);
  EXPECT_EQ(SizedLayout::calls, 1);
}

TEST_F(MessageBoxFactoryTest, TwoLayoutsOverOneClassNameTheSecondAndKeepTheFirstOnTop) {
  CreateManager();
  std::unique_ptr<SizedLayout> a, b;
  RecordingBox* first = nullptr;
  RecordingBox* second = nullptr;
  ASSERT_TRUE(CreateMessageBox(a, &first));
  ASSERT_TRUE(CreateMessageBox(b, &second));
  EXPECT_NE(first, second);
  // GetMsgBox is static and shared by the layout class, so it names the latest box, while the
  // manager's top box is the oldest one still open.
  EXPECT_EQ(SizedLayout::GetMsgBox(), second);
  EXPECT_EQ(Manager().GetTopBox(), first);
}

TEST_F(MessageBoxFactoryTest, AFailedLayoutLeavesNoBoxBehind) {
  CreateManager();
  SizedLayout::fail = true;
  std::unique_ptr<SizedLayout> holder;
  // A non-null dummy that is not dereferenced; it proves that a failing call writes null to the
  // caller's pointer and does not just leave it alone.
  RecordingBox* box = reinterpret_cast<RecordingBox*>(1);
  EXPECT_FALSE(CreateMessageBox(holder, &box));
  EXPECT_EQ(box, nullptr);
  EXPECT_TRUE(Manager().IsEmpty()) << "a box without size or callbacks would block every key";
  EXPECT_EQ(Manager().OwnedCount(), 0u);
}

// Under AddressSanitizer a box left behind shows as a leak.
TEST_F(MessageBoxFactoryTest, WithoutAManagerNoBoxIsMadeOrLeft) {
  // CreateManager is left out on purpose: that is the condition under test.
  std::unique_ptr<SizedLayout> holder;
  RecordingBox* box = reinterpret_cast<RecordingBox*>(1);
  EXPECT_FALSE(CreateMessageBox(holder, &box));
  EXPECT_EQ(box, nullptr);
  EXPECT_EQ(SizedLayout::calls, 1) << "the layout runs and finds no box";
  EXPECT_EQ(Manager().OwnedCount(), 0u);
  EXPECT_FALSE(CreateCommonMessageBox("text", 0xFFFFFFFFu));
  EXPECT_FALSE(CreateConfirmMessageBox("text", 0xFFFFFFFFu, 5.0f, RecordAndAnswer<0>));
}

TEST_F(MessageBoxFactoryTest, ContainerDeletesItsBoxOnlyUntilHandedOver) {
  // Static because a local struct cannot use the function's ordinary locals; it is set to 0 below
  // so that a repeated run starts afresh.
  static int destroyed = 0;
  struct CountingBox : RecordingBox {
    ~CountingBox() override { ++destroyed; }
  };
  destroyed = 0;
  { TContainer<CountingBox> kept; }
  EXPECT_EQ(destroyed, 1);
  CreateManager();
  {
    TContainer<CountingBox> handed;
    EXPECT_NE(Manager().AddMsgBox(handed), nullptr);
    // State 2 marks the box as handed over, so the container's destructor at the end of this block
    // leaves it alone.
    EXPECT_EQ(handed.State(), 2);
  }
  EXPECT_EQ(destroyed, 1);
  // The manager owns the box now, and popping deletes it at once, without waiting for an Update.
  Manager().PopMsgBox();
  EXPECT_EQ(destroyed, 2);
}

}  // namespace message_box_factory_test
}  // namespace qx::ui::msgboxtest
