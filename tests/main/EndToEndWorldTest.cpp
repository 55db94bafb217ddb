// The small world, end to end: the road of EndToEndRun from the server list
// into the world, then the hero read back from the screen. The client logs
// where the hero's feet are on its window once the camera has settled
// ("[WORLD] hero on screen at …"); a box over the hero's legs and body there
// must differ from the ground beside it: boxes of the same size on the same
// screen rows to the left and the right, far enough out to miss the hero and
// its shadow, which are ground only (the rows are at the hero's depth, so
// the ground's pattern has the same scale there). Of the two pairs, the one
// whose left and right agree best is the ground; a monster walking through
// one box makes its pair disagree. Then the client runs on until its first
// character statistics line, which counts the hero and what stands around it.
#include <gtest/gtest.h>

#include <chrono>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>

#include "tests/main/EndToEndRun.h"
#include "tests/support/ClientRunSupport.h"
#include "world/CharacterLookup.h"

namespace end_to_end_world_test {

using namespace std::chrono_literals;

// A pixel is another colour beyond this much in a channel (the ground's
// pattern and light stay within it from one box to the next).
constexpr int kPixelTolerance = 24;
// The share of the hero box that must be other than the ground, and by how
// much more than the two ground boxes differ from each other.
constexpr double kHeroShare = 0.25;
constexpr double kHeroMargin = 0.15;
// Beyond this the ground boxes disagree too much to stand for the ground.
constexpr double kGroundDisagreement = 0.25;
// The first statistics line comes 60 s after the first world frame.
constexpr auto kStatisticsLimit = 150s;

struct Box {
  int x, y, w, h;
};

// One counter of a "[CharacterRenderMetrics]" line; -1 when absent.
long long MetricOf(const std::string& line, const std::string& name) {
  const size_t at = line.find(" " + name + "=");
  if (at == std::string::npos) return -1;
  return std::atoll(line.c_str() + at + name.size() + 2);
}

// How the ground beside the hero and the hero's box compare in one picture.
struct GroundMeasure {
  double bestGround = 2.0;          // the best-agreeing pair of ground boxes
  double heroAgainstGround = -1.0;  // the hero box against that pair
  std::string report;
};

class EndToEndWorld : public qx::test::EndToEndRun {
 protected:
  EndToEndWorld() : EndToEndRun("world-") {
    // A quiet world: the road compares the ground beside the hero and counts
    // one player a frame, the hero; in setup.sh's world Rival and the crowd
    // stand there.
    quietWorld_ = true;
  }

  qx::test::ScreenPicture Cut(const qx::test::ScreenPicture& picture, const Box& b) const {
    return picture.Region(windowX_ + b.x, windowY_ + b.y, b.w, b.h);
  }
  // The ground pairs, 1.8, 2.6 and 3.4 times 100 units to each side of the
  // hero box (the hero's escort pet circles it and may stand in one pair).
  GroundMeasure MeasureGround(const qx::test::ScreenPicture& world, const Box& heroBox, int unit) const {
    const int w = heroBox.w, h = heroBox.h;
    const qx::test::ScreenPicture heroPixels = Cut(world, heroBox);
    GroundMeasure result;
    std::ostringstream report;
    for (const int offset : {unit * 9 / 5, unit * 13 / 5, unit * 17 / 5}) {
      const Box left{heroBox.x - offset, heroBox.y, w, h};
      const Box right{heroBox.x + offset, heroBox.y, w, h};
      if (!InWindow(left) || !InWindow(right)) continue;
      const qx::test::ScreenPicture l = Cut(world, left), r = Cut(world, right);
      const double ground = l.ChangedShare(r, kPixelTolerance);
      const double apart =
          std::min(heroPixels.ChangedShare(l, kPixelTolerance), heroPixels.ChangedShare(r, kPixelTolerance));
      double mean[3], meanL[3], meanR[3];
      world.MeanColour(windowX_ + heroBox.x, windowY_ + heroBox.y, w, h, mean);
      world.MeanColour(windowX_ + left.x, windowY_ + left.y, w, h, meanL);
      world.MeanColour(windowX_ + right.x, windowY_ + right.y, w, h, meanR);
      char line[256];
      std::snprintf(line, sizeof(line),
                    "  offset %d px: ground left/right differ in %.3f, hero box differs from them in %.3f; mean colour "
                    "hero %.0f,%.0f,%.0f left %.0f,%.0f,%.0f right %.0f,%.0f,%.0f\n",
                    offset, ground, apart, mean[0], mean[1], mean[2], meanL[0], meanL[1], meanL[2], meanR[0],
                    meanR[1], meanR[2]);
      report << line;
      if (ground < result.bestGround) {
        result.bestGround = ground;
        result.heroAgainstGround = apart;
      }
    }
    result.report = report.str();
    return result;
  }
  bool InWindow(const Box& b) const { return b.x >= 0 && b.y >= 0 && b.x + b.w <= windowWidth_ && b.y + b.h <= windowHeight_; }
};

TEST_F(EndToEndWorld, TheHeroStandsDrawnAtItsScreenPointAndTheStatisticsCountItsCompany) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world));
  // The demo server's notice box stands over the hero; Escape closes it and
  // the world is taken again once the box's panel has gone.
  {
    const int bx = windowX_ + windowWidth_ / 2 - 40, by = windowY_ + windowHeight_ / 2 - 40;
    const qx::test::ScreenPicture boxed = world.Region(bx, by, 80, 40);
    driver_->PressKey(qx::test::XDisplayDriver::kEscape);
    qx::test::ScreenPicture open;
    ASSERT_TRUE(driver_->CaptureWhen(
        [&](const qx::test::ScreenPicture& p) { return p.Region(bx, by, 80, 40).ChangedShare(boxed, 24) > 0.3; },
        std::chrono::seconds(30), open))
        << "the notice box did not close\n" << Log();
    world = open;
    world.WritePng(kCaptureFolder + "/world-7-box-closed.png");
  }

  // The hero box: from a tenth to 1.3 times 100 units above the feet, a
  // third of that wide (legs and body of a human-sized character).
  const int unit = hero.y - hero.upY;
  ASSERT_GT(unit, 4) << "100 units above the hero's feet are not above them on the screen: "
                     << ClientLogLineWith(folder_, "[WORLD] hero on screen at");
  const int w = std::max(6, unit / 3);
  const int h = std::max(8, unit * 6 / 5);
  const Box heroBox{hero.x - w / 2, hero.y - unit * 13 / 10, w, h};
  ASSERT_TRUE(InWindow(heroBox)) << "the hero's box " << heroBox.x << "," << heroBox.y << " " << w << "x" << h
                                 << " is outside the " << windowWidth_ << "x" << windowHeight_ << " window";
  // The ground pairs beside the hero must agree for the comparison to mean
  // anything: the demo monster's bolt, flying at the hero every few seconds,
  // or the pet's glow can cover them for a moment, so the picture is taken
  // again until a pair agrees.
  const auto measure = [&](const qx::test::ScreenPicture& picture) { return MeasureGround(picture, heroBox, unit); };
  GroundMeasure ground = measure(world);
  if (ground.bestGround >= kGroundDisagreement) {
    qx::test::ScreenPicture calmer;
    if (driver_->CaptureWhen([&](const qx::test::ScreenPicture& p) { return measure(p).bestGround < kGroundDisagreement; },
                             std::chrono::seconds(30), calmer)) {
      world = calmer;
      ground = measure(world);
    }
  }
  const double bestGround = ground.bestGround, heroAgainstGround = ground.heroAgainstGround;
  Cut(world, heroBox).WritePng(kCaptureFolder + "/world-hero-box.png");
  const std::string where = "hero at " + std::to_string(hero.x) + "," + std::to_string(hero.y) +
                            " (100 units = " + std::to_string(unit) + " px, live=" + std::to_string(hero.live) +
                            "), box " + std::to_string(w) + "x" + std::to_string(h) + "\n" + ground.report;
  ASSERT_LT(bestGround, kGroundDisagreement) << "no pair of ground boxes beside the hero agrees\n" << where;
  EXPECT_GT(heroAgainstGround, std::max(kHeroShare, bestGround + kHeroMargin))
      << "the hero's screen point shows the ground: no hero is drawn there\n"
      << where;

  // The first statistics line of the world.
  ASSERT_TRUE(WaitForLog("[CharacterRenderMetrics]", kStatisticsLimit)) << Log();
  const std::string metrics = ClientLogLineWith(folder_, "[CharacterRenderMetrics]");
  // The counters add up over the period, a scan of every slot a frame: per
  // frame at least four live and drawn, and exactly one player, the hero.
  const long long frames = MetricOf(metrics, "scans") / qx::world::kMaxCharacters;
  ASSERT_GT(frames, 0) << metrics;
  EXPECT_GE(MetricOf(metrics, "live"), 4 * frames) << metrics;
  EXPECT_GE(MetricOf(metrics, "rendered"), 4 * frames) << metrics;
  EXPECT_EQ(MetricOf(metrics, "players"), frames) << metrics;
  // What the world looks like a minute in, for a person to look at.
  CaptureStep("7-a-minute-in");

  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

}  // namespace end_to_end_world_test
