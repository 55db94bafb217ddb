// The blood screen: which hits start it, its fade on the fake clock, its
// restart and its size.
#include <gtest/gtest.h>

#include "app/ClientWindowContext.h"
#include "app/SceneId.h"
#include "assets/CharacterAttribute.h"
#include "tests/support/FakeClockSource.h"
#include "tests/ui/KitTestSupport.h"
#include "ui/hud/HudNeighbours.h"
#include "ui/hud/ServerHitGame.h"

namespace qx::ui::hud {
namespace {

// Drives the one shared ServerHitGame through globals the fixture owns: character attribute, scene
// id, window size and a clock that starts at 0. The constructor swaps these in before it resets
// and sizes the flash, and the destructor puts the old values and the default hooks back. A test
// sets life, calls Trigger, moves the clock and reads the quads that Render leaves in draw.
class HitFlashTest : public kittest::KitFixture {
 protected:
  HitFlashTest()
      : savedAttr_(assets::CharacterAttr),
        savedScene_(client::CurrentSceneId),
        savedSize_{client::WindowPixelWidth, client::WindowPixelHeight} {
    assets::CharacterAttr = &attr;
    client::CurrentSceneId = client::kSceneMainGame;
    client::WindowPixelWidth = 1024;
    client::WindowPixelHeight = 768;
    // With a maximum of 1000 the 40 % limit falls on a life of 400, so the cases can test 399
    // against 400.
    attr.life_max = 1000;
    // The instance outlives each test, so a flash left running must go first. Resize follows the
    // size writes above so that it works from 1024 x 768.
    Flash().Reset();
    Flash().Resize();
  }
  ~HitFlashTest() override {
    Flash().Reset();
    ResetHudNeighbourHooks();
    assets::CharacterAttr = savedAttr_;
    client::CurrentSceneId = savedScene_;
    client::WindowPixelWidth = savedSize_[0];
    client::WindowPixelHeight = savedSize_[1];
  }
  static ServerHitGame& Flash() { return ServerHitGame::GetInstance(); }
  // The opacity of the picture drawn by one Render; -1 when nothing was drawn.
  float DrawnOpacity() {
    draw.calls.clear();
    Flash().Render();
    const auto quads = draw.Quads();
    return quads.empty() ? -1.0f : quads[0].alpha;
  }

  test::FakeClockSource clock{0.0};
  assets::CharacterAttribute attr;

 private:
  assets::CharacterAttribute* savedAttr_;
  int savedScene_;
  unsigned savedSize_[2];
};

TEST_F(HitFlashTest, OnlyHitsBelowFortyPercentInTheMainSceneWithTheOptionOnFlash) {
  struct Case {
    const char* name;
    uint32_t life;
    int scene;
    bool option;
    bool wantFlash;
  } cases[] = {
      {"just below 40 %", 399, client::kSceneMainGame, true, true},
      {"exactly 40 % does not flash", 400, client::kSceneMainGame, true, false},
      {"a healthy hero does not flash", 900, client::kSceneMainGame, true, false},
      {"the option off", 100, client::kSceneMainGame, false, false},
      {"outside the main scene", 100, client::kSceneCharacterSelect, true, false},
  };
  for (const Case& c : cases) {
    // The clock stands still in this test, so without the reset the flash of the first row would
    // still be active when the second row expects none.
    Flash().Reset();
    attr.life = c.life;
    client::CurrentSceneId = c.scene;
    const bool option = c.option;
    GetHudNeighbourHooks().bloodScreenOn = [option] { return option; };
    Flash().Trigger();
    EXPECT_EQ(Flash().Active(), c.wantFlash) << c.name;
  }
}

TEST_F(HitFlashTest, TheFlashFadesOverHalfASecondAndARepeatedHitRestartsIt) {
  attr.life = 100;
  Flash().Trigger();
  EXPECT_FLOAT_EQ(DrawnOpacity(), 1.0f);
  clock.Advance(250);
  // 250 of 500 ms have passed, so 1 - 250 / 500 leaves 0.5.
  EXPECT_FLOAT_EQ(DrawnOpacity(), 0.5f);
  clock.Advance(50);  // 300 ms after the first hit, a second one
  Flash().Trigger();
  EXPECT_FLOAT_EQ(DrawnOpacity(), 1.0f) << "the second hit starts at full opacity";
  // This is 799 ms after the first hit, so a picture here proves that the second hit moved the
  // start; about 1 / 500 of the opacity is left.
  clock.Advance(499);
  EXPECT_GT(DrawnOpacity(), 0.0f) << "still running 499 ms after the second hit";
  clock.Advance(1);
  EXPECT_FLOAT_EQ(DrawnOpacity(), -1.0f) << "over 500 ms after the second hit";
  EXPECT_FALSE(Flash().Active());
}

TEST_F(HitFlashTest, ThePictureCoversTheWindowAfterAResize) {
  attr.life = 100;
  client::WindowPixelWidth = 1600;
  client::WindowPixelHeight = 900;
  // The constructor sized the picture for 1024 x 768, so the new window size needs its own Resize
  // before the hit.
  Flash().Resize();
  Flash().Trigger();
  draw.calls.clear();
  Flash().Render();
  const auto quads = draw.Quads();
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_FLOAT_EQ(quads[0].x, 0);
  EXPECT_FLOAT_EQ(quads[0].y, 0);
  EXPECT_FLOAT_EQ(quads[0].w, 1600);
  EXPECT_FLOAT_EQ(quads[0].h, 900);
  EXPECT_FALSE(quads[0].scaled) << "window pixels, not UI units";
}

}  // namespace
}  // namespace qx::ui::hud
