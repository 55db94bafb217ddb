// The newer windows' image button with a scripted mouse: the click on
// release over the button wherever the press was, the click sound on the
// press, the state pictures SetInfo stacks, a grown picture list, and copies
// that keep the caption switch.
#include "ui/kit/NewUIButtonBasic.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/ui/KitTestSupport.h"
#include "ui/kit/ClassicButton.h"

namespace qx::ui {
namespace new_ui_button_basic_test {

// The shared button covers x 100 to 140 and y 100 to 120, so in the tests a mouse at x 110 is over
// it and one at x 300 is not, both at y 105.
class NewUIButtonBasicTest : public kittest::KitFixture {
 protected:
  NewUIButtonBasicTest() { button.SetInfo(31930, 100, 100, 40, 20, true, true, false); }
  CNewUIButtonBasic button;
};

// Only the row with both the press and the release over the button expects a click. A press at 300
// released at 110 gives none, and neither does the reverse.
TEST_F(NewUIButtonBasicTest, AClickIsAPressAndItsReleaseOverTheButton) {
  const struct {
    const char* why;
    float pressX, releaseX;
    bool clicked;
  } cases[] = {
      {"pressed and released over it", 110, 110, true},
      {"pressed over it, released outside", 110, 300, false},
      {"pressed outside, released over it", 300, 110, false},
      {"never over it", 300, 300, false},
  };
  for (const auto& c : cases) {
    sounds.Clear();
    MoveMouse(c.pressX, 105);
    LeftFrame(true);
    EXPECT_FALSE(button.IsClicked()) << c.why << ": no click on the press";
    EXPECT_EQ(sounds.Ids(), c.pressX == 110 ? std::vector<int>{kButtonClickSound} : std::vector<int>{})
        << c.why << ": the sound plays on a press over the button";
    MoveMouse(c.releaseX, 105);
    LeftFrame(false);
    EXPECT_EQ(button.IsClicked(), c.clicked) << c.why;
    // A second frame with the button up lets the release pass, so the next row starts without it.
    LeftFrame(false);
  }
}

// No click is polled here. The loop sets the mouse and the held flag directly, and the state is
// read after Render, which has to bring it up to date.
TEST_F(NewUIButtonBasicTest, TheStateFollowsTheMouseAndPicksItsPicture) {
  const struct {
    const char* why;
    float mouseX;
    bool held;
    int state;
    float sv;
  } cases[] = {
      {"away from it", 300, false, kButtonBasicNormal, 0},
      {"the mouse over it", 110, false, kButtonBasicOver, 20},
      {"held over it", 110, true, kButtonBasicPressed, 40},
  };
  for (const auto& c : cases) {
    draw.calls.clear();
    MoveMouse(c.mouseX, 105);
    client::LeftButtonDown = c.held ? 1 : 0;
    button.Render();
    EXPECT_EQ(button.state, c.state) << c.why;
    ASSERT_EQ(draw.Quads().size(), 1u) << c.why;
    EXPECT_FLOAT_EQ(draw.Quads()[0].x, 100) << c.why;
    EXPECT_FLOAT_EQ(draw.Quads()[0].w, 40) << c.why;
  }
  EXPECT_TRUE(text.calls.empty()) << "no caption until it is switched on";
  // The last row leaves this global at 1, and it outlives the test.
  client::LeftButtonDown = 0;
}

// A set flag moves its state one button height further down the texture, and an unset flag repeats
// the offset before it. With only the pressed flag and height 20, over stays at 0, pressed moves
// to 20 and disabled stays at 20.
TEST_F(NewUIButtonBasicTest, PicturesStackByTheFlagsAndGrowOnDemand) {
  const struct {
    const char* why;
    bool over, pressed, disabled;
    float sv[4];
  } cases[] = {
      {"no flags: one picture for every state", false, false, false, {0, 0, 0, 0}},
      {"all flags: four pictures down the texture", true, true, true, {0, 20, 40, 60}},
      {"no over picture: the pressed one is the second", false, true, false, {0, 0, 20, 20}},
  };
  for (const auto& c : cases) {
    CNewUIButtonBasic b;
    b.SetInfo(7, 0, 0, 40, 20, c.over, c.pressed, c.disabled);
    ASSERT_EQ(b.images.size(), 4u) << c.why;
    for (size_t i = 0; i < 4; ++i) {
      EXPECT_FLOAT_EQ(b.images[i].sv, c.sv[i]) << c.why << " state " << i;
      EXPECT_FLOAT_EQ(b.images[i].uw, 40) << c.why;
      EXPECT_EQ(b.images[i].texture, 7) << c.why;
    }
  }
  // Index 5 lies past the four pictures SetInfo made, so the list grows to six and index 4 is
  // filled in as an empty record.
  button.SetStateImage(5, 9, 1, 2, 188, 66);
  ASSERT_EQ(button.images.size(), 6u);
  EXPECT_EQ(button.images[4].texture, 0) << "the picture between is all zero";
  EXPECT_FLOAT_EQ(button.images[4].uw, 0);
  EXPECT_FLOAT_EQ(button.images[5].uw, 188);
}

TEST_F(NewUIButtonBasicTest, ACopyDrawsItsCaptionExactlyWhenThePrototypeDid) {
  button.SetCaption("OK");
  for (bool shown : {false, true}) {
    button.ShowCaption(shown);
    // Both copies are made after ShowCaption, so they must carry the text and the switch from the
    // prototype. Moving the second to x 200 puts its caption at 200 + 40 / 2 = 220 and 100 + 20 /
    // 2 = 110.
    std::vector<CNewUIButtonBasic> row(2, button);
    row[1].SetPos(200, 100);
    text.calls.clear();
    for (CNewUIButtonBasic& b : row) b.Render();
    ASSERT_EQ(text.calls.size(), shown ? 2u : 0u);
    if (!shown) continue;
    EXPECT_EQ(text.calls[1].text, "OK");
    EXPECT_EQ(text.calls[1].x, 220) << "centred on the moved copy";
    EXPECT_EQ(text.calls[1].y, 110);
    EXPECT_EQ(text.calls[1].alignment, 9);
  }
}

}  // namespace new_ui_button_basic_test
}  // namespace qx::ui
