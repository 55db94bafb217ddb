// The bone effects of the README's run, end to end: the demo server equips
// the sample hero with the wing whose effect file sets breathing blue glows
// at its tips and flickering sparks at its lower edges; once the hero stands
// in world 1 the client has read that file and the glows show round the
// hero's back. The pack's effect blocks throw orange sparks up from the
// smith's hammer hand, and Rival's spark wing, a custom item of the pack,
// draws its built-in golden sparks round its edges.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "tests/main/EndToEndRun.h"
#include "tests/support/ClientRunSupport.h"
#include "tools/demo/DemoCastleDuelRoad.h"
#include "tools/demo/DemoWorld.h"

namespace end_to_end_wing_effects_test {

// Pale blue well above red: the glow pictures of the wing (the dungeon and
// the wing's own panels are browns and greys).
bool WingGlowBlue(const uint8_t* p) { return p[2] > 170 && p[2] > p[0] + 40 && p[1] > p[0] + 15; }
// Bright orange to yellow: the sparks (the beast's horns and pale band are duller).
bool SparkOrange(const uint8_t* p) { return p[0] > 240 && p[1] > 120 && p[2] + 40 < p[1]; }
// Gold: the built-in sparks of Rival's wing over the ground and his clothes.
bool SparkGold(const uint8_t* p) { return p[0] > 200 && p[1] > 140 && p[0] >= p[1] && p[2] * 5 < p[1] * 3; }

class EndToEndWingEffects : public qx::test::EndToEndRun {
 protected:
  EndToEndWingEffects() : EndToEndRun("wing-effects-") {}
  // Glow pixels within two hundred units of the hero's upper body.
  int GlowRoundTheHero(const qx::test::ScreenPicture& picture, const qx::test::HeroScreenPoint& hero) const {
    const int reach = std::max(40, 2 * std::abs(hero.y - hero.upY));
    int count = 0;
    for (int y = windowY_ + hero.upY - reach; y <= windowY_ + hero.y; ++y) {
      for (int x = windowX_ + hero.upX - reach; x <= windowX_ + hero.upX + reach; ++x) {
        if (x < 0 || y < 0 || x >= picture.width || y >= picture.height) continue;
        const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(picture.width) + static_cast<size_t>(x)) * 4;
        if (WingGlowBlue(&picture.rgba[at])) ++count;
      }
    }
    return count;
  }
  // Spark pixels within 150 pixels above a window point (a character's feet).
  int SparksAbove(const qx::test::ScreenPicture& picture, int spotX, int spotY) const {
    int count = 0;
    for (int y = windowY_ + spotY - 150; y <= windowY_ + spotY; ++y) {
      for (int x = windowX_ + spotX - 90; x <= windowX_ + spotX + 90; ++x) {
        if (x < 0 || y < 0 || x >= picture.width || y >= picture.height) continue;
        const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(picture.width) + static_cast<size_t>(x)) * 4;
        if (SparkOrange(&picture.rgba[at])) ++count;
      }
    }
    return count;
  }
  // Gold pixels round a character's figure (its feet at the window point),
  // from a little left of it, short of the hero one cell west, to well
  // right of it.
  int GoldRoundTheFigure(const qx::test::ScreenPicture& picture, int spotX, int spotY) const {
    int count = 0;
    for (int y = windowY_ + spotY - 100; y <= windowY_ + spotY + 10; ++y) {
      for (int x = windowX_ + spotX - 35; x <= windowX_ + spotX + 60; ++x) {
        if (x < 0 || y < 0 || x >= picture.width || y >= picture.height) continue;
        const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(picture.width) + static_cast<size_t>(x)) * 4;
        if (SparkGold(&picture.rgba[at])) ++count;
      }
    }
    return count;
  }
};

TEST_F(EndToEndWingEffects, TheHerosWingGlowsAtItsBones) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world, {"--wander", "off", "--rival", "on"}));
  ASSERT_NO_FATAL_FAILURE(CloseNoticeBox(world));
  ASSERT_TRUE(WaitForLog("[WingFx] Data\\Custom\\Talven21WingFx.txt: 5 wing effects of 1 items", kStepLimit))
      << "the wing effect file was not read\n" << Log();
  // The tip glows breathe over two seconds, so the picture is taken once they show.
  ASSERT_NO_FATAL_FAILURE(CaptureStep("7-wing-glows", [this, &hero](const qx::test::ScreenPicture& picture) {
    return GlowRoundTheHero(picture, hero) >= 30;
  }));
  EXPECT_GE(GlowRoundTheHero(last_, hero), 30) << "no wing glow shows round the hero";
  qx::test::ScreenSpot smith;
  bool smithShown = false;
  for (const qx::test::ScreenSpot& spot : qx::test::CharactersOnScreen(Log()))
    if (spot.key == qx::demo::kSmith.key) smith = spot, smithShown = true;
  ASSERT_TRUE(smithShown) << "the smith is not on the window\n" << Log();
  // Sparks come on logic ticks and live a second, so the picture is taken once some show.
  ASSERT_NO_FATAL_FAILURE(CaptureStep("8-smith-sparks", [this, &smith](const qx::test::ScreenPicture& picture) {
    return SparksAbove(picture, smith.x, smith.y) >= 6;
  }));
  EXPECT_GE(SparksAbove(last_, smith.x, smith.y), 6) << "no spark flies from the smith's hammer";
  // Rival stands one cell east of the hero; his wing's sparks pulse, so the
  // picture is taken once they are bright.
  qx::test::ScreenSpot rival;
  for (const qx::test::ScreenSpot& spot : qx::test::CharactersOnScreen(Log()))
    if (spot.key == qx::demo::kDemoRivalKey) rival = spot;
  ASSERT_EQ(rival.key, qx::demo::kDemoRivalKey) << "Rival is not on the window\n" << Log();
  ASSERT_NO_FATAL_FAILURE(CaptureStep("9-rival-wing-sparks", [this, &rival](const qx::test::ScreenPicture& picture) {
    return GoldRoundTheFigure(picture, rival.x, rival.y) >= 80;
  }));
  EXPECT_GE(GoldRoundTheFigure(last_, rival.x, rival.y), 80) << "no spark shines on Rival's wing";
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

}  // namespace end_to_end_wing_effects_test
