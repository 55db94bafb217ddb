// The value selector's stepping, clamping, sources and drawing, through the
// recording draw layer and the scripted mouse.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "app/ClientCustomData.h"
#include "framework/ControlSelector.h"
#include "tests/framework/FrameworkTestSupport.h"
#include "text/GlobalText.h"

namespace qx::framework::test {
namespace {

// Drives SFControlSelector through Setup, Step, SetIndex, its sources and mouse frames, then
// compares the index, the callback values, the text and the recorded draw calls. The feature block
// in the client custom data is shared by the whole process and SetHudLook writes to it, so the
// fixture copies the block before a test body runs and puts it back afterwards. It clears the
// global texts at the same point, because one test registers a text format. Callbacks are
// collected in a list or a counter, so a call too many fails a test just as a missing one does.
class ControlSelectorTest : public FrameworkFixture {
 protected:
  ControlSelectorTest() : saved_(client::GetClientCustomData().FeatureBlock()) {}
  ~ControlSelectorTest() override {
    client::GetClientCustomData().SetFeatureBlock(saved_);
    text::ClearGlobalTexts();
  }
  // Works on a copy of the block, changes the one byte that holds the look and stores the whole
  // block again, so the other features keep their values. The cast keeps the low eight bits of
  // look.
  static void SetHudLook(int look) {
    auto block = client::GetClientCustomData().FeatureBlock();
    block[client::ClientCustomData::kFeatureByteOffset + 16] = static_cast<uint8_t>(look);
    client::GetClientCustomData().SetFeatureBlock(block);
  }

  std::array<uint8_t, client::ClientCustomData::kFeatureBlockSize> saved_;
};

TEST_F(ControlSelectorTest, StepTable) {
  struct Case {
    const char* name;
    bool wrap;
    int count, start, delta;
    // The index after the step, and also the value the callback must receive when fires is set.
    int want;
    bool fires;
  };
  // A callback needs a changed index, not just a step. Without wrap, 1 + 9 stops at 4 and fires
  // once; with a single position, 0 + 1 wraps back to 0 and stays silent.
  const Case cases[] = {
      {"BackFromTheFirstWrapsToTheLast", true, 5, 0, -1, 4, true},
      {"OnFromTheLastWrapsToTheFirst", true, 5, 4, 1, 0, true},
      {"PlainStepForward", true, 5, 2, 1, 3, true},
      {"WithoutWrapTheFirstStays", false, 5, 0, -1, 0, false},
      {"WithoutWrapALongStepStopsAtTheLast", false, 5, 1, 9, 4, true},
      {"NoPositionsDoNothing", true, 0, 0, 1, 0, false},
      {"OnePositionWrapsOntoItself", true, 1, 0, 1, 0, false},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    SFControlSelector selector;
    selector.Setup(100, 100, test.start, test.count);
    selector.SetWrap(test.wrap);
    std::vector<int> fired;
    selector.SetOnChanged([&](int n) { fired.push_back(n); });
    selector.Step(test.delta);
    EXPECT_EQ(selector.Index(), test.want);
    // Comparing whole lists checks the number of calls and the value passed in one go.
    EXPECT_EQ(fired, test.fires ? std::vector<int>{test.want} : std::vector<int>{});
  }
}

TEST_F(ControlSelectorTest, SetupHoldsTheIndexBelowTheCountWithoutACallback) {
  SFControlSelector selector;
  int fired = 0;
  // Set before the first Setup, so a call made by any of the three Setups below would be counted.
  selector.SetOnChanged([&](int) { ++fired; });
  // An index of count would point one past the last position.
  selector.Setup(100, 100, 7, 5);
  EXPECT_EQ(selector.Index(), 4);
  selector.Setup(100, 100, -2, 5);
  EXPECT_EQ(selector.Index(), 0);
  // A negative count is held at zero, and with no positions the index falls back to 0 instead of
  // becoming -1.
  selector.Setup(100, 100, 3, -4);
  EXPECT_EQ(selector.Count(), 0);
  EXPECT_EQ(selector.Index(), 0);
  EXPECT_EQ(fired, 0);
  // The width is the 60-unit middle plus two arrows of 17 units: 17 + 60 + 17 = 94.
  EXPECT_EQ(selector.GetWidth(), 94);
  EXPECT_EQ(selector.GetHeight(), 22);
}

TEST_F(ControlSelectorTest, SetIndexAndSetCountClamp) {
  SFControlSelector selector;
  selector.Setup(100, 100, 0, 5);
  std::vector<int> fired;
  selector.SetOnChanged([&](int n) { fired.push_back(n); });
  // 9 is clamped to 4 before the callback runs, so the listener gets the index really stored.
  selector.SetIndex(9);
  selector.SetIndex(4);  // unchanged: no second call
  // Two positions leave 1 as the last index, so 4 drops to 1 without a call. The list below
  // therefore still holds just the 4.
  selector.SetCount(2);  // no callback either
  EXPECT_EQ(selector.Index(), 1);
  EXPECT_EQ(fired, (std::vector<int>{4}));
}

TEST_F(ControlSelectorTest, SourcesAreReadEveryFrameWithoutCallbacks) {
  // The default text is filled with the index plus one and the count, so index 6 of 8 reads "7 /
  // 8".
  text::SetGlobalText(kSelectorDefaultTextNumber, "%d / %d");
  SFControlSelector selector;
  selector.Setup(100, 100, 2, 5);
  int fired = 0;
  selector.SetOnChanged([&](int) { ++fired; });
  int count = -3;
  int value = 6;
  // The source is captured by reference, so changing count or value later takes effect at the next
  // Render.
  selector.SetCountSource([&] { return count; });
  selector.Render();
  EXPECT_EQ(selector.Count(), 0);
  EXPECT_EQ(selector.Index(), 0);
  // The index stays 0 with no positions, and the text still adds one to it.
  EXPECT_EQ(selector.DisplayText(), "1 / 0");
  count = 8;
  selector.SetValueSource([&] { return value; });
  selector.Render();
  EXPECT_EQ(selector.Index(), 6);
  EXPECT_EQ(selector.DisplayText(), "7 / 8");
  // Past the last of eight positions, so the index is held at 7.
  value = 20;
  selector.Render();
  EXPECT_EQ(selector.Index(), 7);
  EXPECT_EQ(fired, 0);
  // A formatter gets the index from zero, not the number shown to the player. Here it returns 100
  // letters and "15" (7 + 8), 102 characters in all, and the display text is cut to 63.
  selector.SetFormatter([](int index, int total) { return std::string(100, 'a') + std::to_string(index + total); });
  EXPECT_EQ(selector.DisplayText().size(), 63u);
}

TEST_F(ControlSelectorTest, DrawingPlacesTheBackgroundArrowsAndCentredText) {
  struct Case {
    const char* name;
    int look;
    bool background;
  };
  for (const Case& test : {Case{"ClassicLookDrawsTheBackground", 0, true}, Case{"LookSixDrawsNone", 6, false}}) {
    SCOPED_TRACE(test.name);
    SetHudLook(test.look);
    // Both cases share the fixture's recorders, so the calls of the first have to go before the
    // second draws.
    draw.calls.clear();
    text.calls.clear();
    SFControlSelector selector;
    selector.Setup(200, 50, 1, 3);
    selector.SetFormatter([](int index, int total) { return std::to_string(index) + "of" + std::to_string(total); });
    selector.Render();
    const std::vector<ui::kittest::DrawCall> quads = draw.Quads();
    // Position of the left arrow among the quads: the background, when drawn, comes first and
    // moves both arrows up by one.
    const size_t arrows = test.background ? 1 : 0;
    ASSERT_EQ(quads.size(), arrows + 2);
    if (test.background) {
      EXPECT_EQ(quads[0].texture, kSelectorBackgroundTexture);
      // The 200 given to Setup is the centre: 200 - 30 = 170 for the 60-unit background, with the
      // arrows against its sides at 153 and 230.
      EXPECT_FLOAT_EQ(quads[0].x, 170);
      EXPECT_FLOAT_EQ(quads[0].y, 48);
      EXPECT_FLOAT_EQ(quads[0].w, 60);
      EXPECT_FLOAT_EQ(quads[0].h, 22);
    }
    EXPECT_EQ(quads[arrows].texture, kSelectorLeftArrowTexture);
    EXPECT_FLOAT_EQ(quads[arrows].x, 153);
    EXPECT_EQ(quads[arrows + 1].texture, kSelectorRightArrowTexture);
    EXPECT_FLOAT_EQ(quads[arrows + 1].x, 230);
    ASSERT_EQ(text.calls.size(), 1u);
    EXPECT_EQ(text.calls[0].text, "1of3");
    EXPECT_EQ(text.calls[0].x, 200);
    // The text is placed at half the height: 48 + 22 / 2 = 59.
    EXPECT_EQ(text.calls[0].y, 59);
    EXPECT_EQ(text.calls[0].alignment, 9);
  }
}

TEST_F(ControlSelectorTest, ArrowClicksStepAndTheLeftArrowKeepsTheRightOne) {
  SFControlSelector selector;
  selector.Setup(200, 50, 0, 3);
  std::vector<int> fired;
  selector.SetOnChanged([&](int n) { fired.push_back(n); });
  // A click takes two frames, one with the button down and one with it up; the answer returned is
  // that of the release frame.
  const auto click = [&](int x, int y) {
    Mouse({x, y, true});
    selector.Update();
    Mouse({x, y, false});
    return selector.Update();
  };
  EXPECT_TRUE(click(240, 55));  // right arrow
  EXPECT_TRUE(click(160, 55));  // left arrow
  EXPECT_TRUE(click(160, 55));  // left again: wraps
  EXPECT_TRUE(click(200, 55));  // the text: inside, no step
  EXPECT_FALSE(click(300, 55));
  // From 0 the right arrow gives 1, the left gives 0 and the next left wraps to 2. Wrap is not set
  // here, so this also relies on it being on by default.
  EXPECT_EQ(fired, (std::vector<int>{1, 0, 2}));
  EXPECT_TRUE(selector.HitTest(153, 48));
  // The right and bottom edges lie outside: 153 + 94 = 247 and 48 + 22 = 70.
  EXPECT_FALSE(selector.HitTest(247, 48));
  EXPECT_FALSE(selector.HitTest(200, 70));
}

}  // namespace
}  // namespace qx::framework::test
