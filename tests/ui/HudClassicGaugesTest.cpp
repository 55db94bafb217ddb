// The gauges and orbs of looks 0 to 5 on a recording draw layer: each fill's
// rectangle for a half-full life, a quarter-full mana, a half-full SD and a
// quarter-full AG, the poisoned life picture, and the low-life warning sound
// that does not restart while it still plays.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/ClientCustomData.h"
#include "app/ClientWindowContext.h"
#include "tests/support/ClassicHudPictureWriter.h"
#include "tests/support/FakeClockSource.h"
#include "tests/support/TempGameFolder.h"
#include "tests/support/TestCaseName.h"
#include "tests/ui/HudTestSupport.h"
#include "tests/ui/RecordingHotKeyNeighbours.h"
#include "text/GlobalText.h"
#include "platform/GamePathResolver.h"
#include "ui/NewUIManager.h"
#include "ui/hud/HudMetrics.h"
#include "ui/hud/MainFrameWindow.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/UI3DRenderMng.h"

namespace qx::ui::hud {
namespace hud_classic_gauges_test {

// Renders the main frame for each classic look into a recording draw layer and checks the recorded
// quads, texts and sounds instead of pixels. The fixture sets the hero's values and builds the
// frame from pictures written to a temporary folder; the tests then change values, pointer, keys
// or clock and render again. Quads are found by their texture number, so each gauge can be checked
// on its own. Values and look are set before the frame is created, and the clock is moved by hand.
constexpr int32_t kMana = 31296, kPoison = 31297, kLife = 31298, kAg = 31299, kSd = 31300;
// kFx is the left edge of a 640 wide frame centred on the screen: (1024 - 640) / 2 = 192.
constexpr float kW = 1024, kH = 768, kFx = 192;

struct Rect {
  float x, y, w, h;
};

// What one look should draw for the fixture's values. An empty sd means that the look has no SD
// gauge, and the test then expects no quad for it.
struct GaugeCase {
  std::string name;
  int look;
  Rect life, mana;
  std::optional<Rect> sd, ag;
};

// Life 50 of 100, mana 25 of 100, SD 30 of 60, AG 10 of 40.
std::vector<GaugeCase> Cases() {
  // Upright gauges keep their bottom edge and lose height from the top. Look 0's life is 39 high
  // when full, so half is 19.5 and starts 19.5 lower; a quarter of mana is 9.75 high and starts
  // 29.25 lower. In looks 3 to 5 SD and AG lie flat: SD keeps its left edge, while AG keeps its
  // right one, so in look 3 a quarter of 68 is 17 wide and starts 51 further right.
  return {
      {"Look0", 0, {kFx + 158, kH - 48 + 19.5f, 45, 19.5f}, {kFx + 437, kH - 48 + 29.25f, 45, 9.75f},
       Rect{kFx + 204, kH - 49 + 19.5f, 16, 19.5f}, Rect{kFx + 420, kH - 49 + 29.25f, 16, 9.75f}},
      {"Look1", 1, {kFx + 97, kH - 48 + 24, 53, 24}, {kFx + 489, kH - 48 + 36, 53, 12}, std::nullopt,
       Rect{kFx + 551, kH - 42 + 27, 15, 9}},
      {"Look2", 2, {kFx + 97, kH - 48 + 24, 53, 24}, {kFx + 489, kH - 48 + 36, 53, 12},
       Rect{kFx + 73, kH - 42 + 18, 15, 18}, Rect{kFx + 551, kH - 42 + 27, 15, 9}},
      {"Look3", 3, {kFx + 108, kH - 72 + 30, 60, 30}, {kFx + 465, kH - 72 + 45, 60, 15},
       Rect{kFx + 178, kH - 53, 34, 9}, Rect{kFx + 396 + 51, kH - 53, 17, 9}},
      {"Look4", 4, {kFx + 108, kH - 72 + 30, 60, 30}, {kFx + 465, kH - 72 + 45, 60, 15},
       Rect{kFx + 178, kH - 53, 34, 9}, Rect{kFx + 396 + 51, kH - 53, 17, 9}},
      {"Look5", 5, {kFx + 131, kH - 80 + 32.5f, 68, 32.5f}, {kFx + 442, kH - 80 + 48.75f, 68, 16.25f},
       Rect{kFx + 205, kH - 46, 42, 8}, Rect{kFx + 351 + 63, kH - 46, 21, 8}},
  };
}

class ClassicGaugesTest : public hudtest::HudSizedFixture {
 protected:
  ClassicGaugesTest() : HudSizedFixture(static_cast<int>(kW), static_cast<int>(kH)) {
    attr.life = 50, attr.life_max = 100;
    attr.mana = 25, attr.mana_max = 100;
    attr.shield = 30, attr.shield_max = 60;
    attr.skill_mana = 10, attr.skill_mana_max = 40;
    // Keeps the pointer off the frame, so that no gauge or button counts as hovered unless a test
    // moves it there.
    MoveMouse(5, 5);
  }
  // Releases the frame while the managers it was created with and the picture folder still exist.
  ~ClassicGaugesTest() override { frame_.Release(); }
  // Builds the frame for a look. The look and its pictures must be in place before Create, and the
  // path cache is cleared first so that file lookups find the new folder's files. A test calls
  // this once and keeps the reference for later renders.
  CNewUIMainFrameWindow& Frame(int withLook) {
    look = withLook;
    test::WriteClassicHudPictures(folder_.Path(), withLook);
    client::data::ClearPathCache();
    renderMng_.Create(&manager_);
    EXPECT_TRUE(frame_.Create(&manager_, &renderMng_));
    EXPECT_EQ(frame_.Look(), withLook);
    return frame_;
  }
  // The one quad of the texture; fails when there is none or more.
  std::optional<kittest::DrawCall> QuadOf(int32_t texture) const {
    // A texture that was not drawn gives an empty result without a failure, which the tests for
    // absent gauges rely on.
    std::optional<kittest::DrawCall> found;
    for (const kittest::DrawCall& c : draw.Quads()) {
      if (c.texture != texture) continue;
      EXPECT_FALSE(found.has_value()) << "texture " << texture << " drawn twice";
      found = c;
    }
    return found;
  }
  void ExpectQuad(int32_t texture, const Rect& r, const char* what) const {
    const std::optional<kittest::DrawCall> q = QuadOf(texture);
    // Stops here when the quad is missing, since the lines below dereference it.
    ASSERT_TRUE(q.has_value()) << what;
    EXPECT_FLOAT_EQ(q->x, r.x) << what;
    EXPECT_FLOAT_EQ(q->y, r.y) << what;
    EXPECT_FLOAT_EQ(q->w, r.w) << what;
    EXPECT_FLOAT_EQ(q->h, r.h) << what;
  }
  // Counts how often sound 34, the low-life warning, has been played since the test began, so a
  // restart shows as a higher count.
  int LowLifeSounds() const {
    int n = 0;
    for (int id : sounds.Ids()) n += id == 34;
    return n;
  }

  test::TempGameFolder folder_;
  test::FakeClockSource clock_{5000.0};
  hudtest::RecordingHotKeyNeighbours near_;

 private:
  CNewUIObjManager manager_;
  CNewUI3DRenderMng renderMng_;
  CNewUIMainFrameWindow frame_;
};

class ClassicGaugesPerLookTest : public ClassicGaugesTest, public ::testing::WithParamInterface<GaugeCase> {};

TEST_P(ClassicGaugesPerLookTest, EachFillCoversItsShareAtTheLooksPlace) {
  const GaugeCase& c = GetParam();
  Frame(c.look).Render();
  ExpectQuad(kLife, c.life, "life");
  ExpectQuad(kMana, c.mana, "mana");
  if (c.sd)
    ExpectQuad(kSd, *c.sd, "SD");
  else
    EXPECT_FALSE(QuadOf(kSd).has_value()) << "this look has no SD gauge";
  if (c.ag) ExpectQuad(kAg, *c.ag, "AG");
  EXPECT_FALSE(QuadOf(kPoison).has_value());
}

TEST_P(ClassicGaugesPerLookTest, APoisonedHeroGetsThePoisonPictureInTheSamePlace) {
  const GaugeCase& c = GetParam();
  // The buff is registered before the render, which then draws the life fill with another texture
  // but the same rectangle.
  hero->Object.Buffs.RegisterBuff(55);
  Frame(c.look).Render();
  ExpectQuad(kPoison, c.life, "poisoned life");
  EXPECT_FALSE(QuadOf(kLife).has_value());
}

// At zero the fill must be left out altogether; a quad of no height would still be found and fail
// the test.
TEST_P(ClassicGaugesPerLookTest, AnEmptyGaugeDrawsNoFill) {
  const GaugeCase& c = GetParam();
  attr.mana = 0;
  attr.shield = 0;
  Frame(c.look).Render();
  EXPECT_FALSE(QuadOf(kMana).has_value());
  EXPECT_FALSE(QuadOf(kSd).has_value());
}

INSTANTIATE_TEST_SUITE_P(Looks, ClassicGaugesPerLookTest, ::testing::ValuesIn(Cases()), test::CaseName());

TEST_F(ClassicGaugesTest, TheLowLifeWarningDoesNotRestartWhileItPlays) {
  // 10 of 100 is below the fifth at which the warning stops.
  attr.life = 10;
  CNewUIMainFrameWindow& frame = Frame(0);
  frame.Render();
  EXPECT_EQ(LowLifeSounds(), 1);
  clock_.Advance(700);
  frame.Render();
  EXPECT_EQ(LowLifeSounds(), 1) << "still playing";
  // 1600 have now passed since the sound started, against 700 at the check before.
  clock_.Advance(900);
  frame.Render();
  EXPECT_EQ(LowLifeSounds(), 2) << "over, so it starts again";
  attr.life = 40;
  clock_.Advance(2000);
  frame.Render();
  EXPECT_EQ(LowLifeSounds(), 2) << "a fifth of the life or more is quiet";
}

TEST_F(ClassicGaugesTest, HoveringAGaugeShowsItsValuePair) {
  text::SetGlobalText(358, "Life: %d / %d");
  CNewUIMainFrameWindow& frame = Frame(0);
  // This is the point (370, 740), inside the life gauge, which spans 350 to 395 across and 720 to
  // 759 down.
  MoveMouse(kFx + 158 + 20, kH - 48 + 20);
  frame.Render();
  // Looks through all texts recorded so far, so the same check works before and after the delayed
  // draws.
  const auto shown = [this] {
    bool drawn = false;
    for (const kittest::TextCall& t : text.calls) drawn = drawn || t.text == "Life: 50 / 100";
    return drawn;
  };
  EXPECT_FALSE(shown()) << "the pair waits for the draws over the notices and panels";
  RunDrawsOverHtml();
  EXPECT_TRUE(shown()) << "the life pair is boxed above the gauge";
}

TEST_F(ClassicGaugesTest, TheHelperButtonsOfLooksOneAndTwoShowTheHelpersStateAndGreyWhilePressed) {
  constexpr int32_t kHelperButtons = 31295;
  // Collects the quads in the order they were drawn: the start button comes first and the settings
  // button second.
  const auto buttons = [this] {
    std::vector<kittest::DrawCall> found;
    for (const kittest::DrawCall& c : draw.calls)
      if (c.kind == "color" && c.texture == kHelperButtons) found.push_back(c);
    return found;
  };
  auto block = client::GetClientCustomData().FeatureBlock();
  // The feature block belongs to the whole program, so the copy is put back at the end of the
  // test.
  const auto kept = block;
  CNewUIMainFrameWindow& frame = Frame(1);
  frame.Render();
  EXPECT_TRUE(buttons().empty()) << "without the helper feature there are no buttons";
  // The frame already exists when the feature is switched on and shows the buttons at its next
  // render, so it need not be created again.
  block[client::ClientCustomData::kFeatureByteOffset + 25] = 1;
  client::GetClientCustomData().SetFeatureBlock(block);
  struct Case {
    const char* name;
    bool running;
    float mouseY;
    uint8_t left;
    float startU;
    uint32_t startTint, settingsTint;
  };
  // startU tells the start face from the stop face in the shared texture. A button turns grey only
  // with the pointer on it and the left button down, whether just pressed or held: y 745 lies in
  // the start button (740 to 752) and 758 in the settings button (753 to 765).
  const Case cases[] = {
      {"standing helper, pointer away", false, 5, kKeyNone, 0.0083f, 0xFFFFFFFFu, 0xFFFFFFFFu},
      {"running helper shows the stop face", true, 5, kKeyNone, 0.2667f, 0xFFFFFFFFu, 0xFFFFFFFFu},
      {"pressed on the start button", false, kH - 28 + 5, kKeyRepeat, 0.0083f, 0xFF646464u, 0xFFFFFFFFu},
      {"pressed on the settings button", false, kH - 15 + 5, kKeyPress, 0.0083f, 0xFFFFFFFFu, 0xFF646464u},
      {"only resting on it", false, kH - 15 + 5, kKeyNone, 0.0083f, 0xFFFFFFFFu, 0xFFFFFFFFu},
  };
  for (const Case& c : cases) {
    near_.helperRunning = c.running;
    MoveMouse(kFx + 447 + 5, c.mouseY);
    GetKeyStateTable()[kKeyLeftButton] = c.left;
    // Drops the quads of the render before, so that exactly two are expected for each case.
    draw.calls.clear();
    frame.Render();
    const std::vector<kittest::DrawCall> drawn = buttons();
    ASSERT_EQ(drawn.size(), 2u) << c.name;
    EXPECT_FLOAT_EQ(drawn[0].x, kFx + 447) << c.name;
    EXPECT_FLOAT_EQ(drawn[0].y, kH - 28) << c.name;
    EXPECT_FLOAT_EQ(drawn[1].y, kH - 15) << c.name;
    EXPECT_FLOAT_EQ(drawn[0].w, 18) << c.name;
    EXPECT_FLOAT_EQ(drawn[0].h, 12) << c.name;
    EXPECT_FLOAT_EQ(drawn[0].u, c.startU) << c.name;
    EXPECT_FLOAT_EQ(drawn[1].v, 0.40625f) << c.name;
    EXPECT_EQ(drawn[0].color, c.startTint) << c.name;
    EXPECT_EQ(drawn[1].color, c.settingsTint) << c.name;
  }
  // Lets go of the mouse button in the shared key table; the last case already leaves it up, but a
  // case added after it might not.
  GetKeyStateTable()[kKeyLeftButton] = kKeyNone;
  client::GetClientCustomData().SetFeatureBlock(kept);
}

}  // namespace hud_classic_gauges_test
}  // namespace qx::ui::hud
