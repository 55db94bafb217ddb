// The equipment power notice over the hero: it fades and rises over one and
// a half seconds, is drawn once more as it switches itself off, and is not
// drawn while off.
#include <gtest/gtest.h>

#include <vector>

#include "assets/BitmapIdsLoading.h"
#include "assets/CharacterAttribute.h"
#include "tests/ui/KitTestSupport.h"
#include "ui/overhead/PowerPopup.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"

namespace qx::ui::overhead {
namespace power_popup_test {

// The fade is linear, 1 - t / 1.5 with t in seconds: 0.75 gives 0.5. RenderPowerPopup below takes
// milliseconds instead.
TEST(PowerPopupTest, TheNoticeFadesOverOneAndAHalfSeconds) {
  EXPECT_FLOAT_EQ(PowerPopupAlpha(0), 1.0f);
  EXPECT_FLOAT_EQ(PowerPopupAlpha(0.75), 0.5f);
  EXPECT_FLOAT_EQ(PowerPopupAlpha(1.5), 0.0f);
}

class PowerPopupDrawTest : public kittest::KitFixture {
 protected:
  // The old pointers are saved in the initialiser list, before the body points both globals at the
  // fixture's own records.
  PowerPopupDrawTest() : savedAttr_(assets::CharacterAttr), savedHero_(world::Hero) {
    assets::CharacterAttr = &attr_;
    world::Hero = &hero_;
  }
  // attr_ and hero_ die with the fixture, so globals left pointing at them would dangle in the
  // next test.
  ~PowerPopupDrawTest() override {
    assets::CharacterAttr = savedAttr_;
    world::Hero = savedHero_;
  }
  // The label's quads (texture 31774).
  std::vector<kittest::DrawCall> Labels() const {
    std::vector<kittest::DrawCall> out;
    for (const kittest::DrawCall& c : draw.OfKind("bitmap"))
      if (c.texture == assets::BITMAP_TEXT_POWER) out.push_back(c);
    return out;
  }
  assets::CharacterAttribute attr_;
  world::CHARACTER hero_;

 private:
  assets::CharacterAttribute* savedAttr_;
  world::CHARACTER* savedHero_;
};

TEST_F(PowerPopupDrawTest, TheNoticeRisesWhileItFadesThenSwitchesItselfOff) {
  attr_.power_level_up = 1;
  attr_.power_level_up_value = 1234;
  // Start of the notice, on the same millisecond clock as the argument of RenderPowerPopup.
  attr_.power_level_up_time = 10000;

  RenderPowerPopup(10000);
  ASSERT_EQ(Labels().size(), 1u);
  // A copy, since Labels() returns a temporary vector and a reference into it would dangle.
  const kittest::DrawCall first = Labels()[0];
  EXPECT_FLOAT_EQ(first.w, 60);
  EXPECT_FLOAT_EQ(first.h, 28);
  EXPECT_FLOAT_EQ(first.vh, 0.921875f);

  // Recorded calls pile up between renders; clearing them makes each count cover one render.
  draw.calls.clear();
  RenderPowerPopup(10750);
  ASSERT_EQ(Labels().size(), 1u);
  // Screen y grows downward, so rising lowers it: 25 less after 750 ms.
  EXPECT_FLOAT_EQ(Labels()[0].y, first.y - 25) << "half faded, half risen";
  EXPECT_FLOAT_EQ(Labels()[0].x, first.x);

  draw.calls.clear();
  RenderPowerPopup(11500);
  EXPECT_EQ(Labels().size(), 1u) << "drawn once more as it ends";
  // Rendering itself clears the flag, in the shared attribute record.
  EXPECT_EQ(attr_.power_level_up, 0);

  draw.calls.clear();
  RenderPowerPopup(11600);
  EXPECT_TRUE(draw.calls.empty());
}

}  // namespace power_popup_test
}  // namespace qx::ui::overhead
