// The world's name banner, end to end: the road of EndToEndRun into the
// valley, where the banner with the valley's name rises over the top of the
// play area and goes again, then "/move" into the town, where the town's
// banner shows in its turn. Both pictures are kept to look at.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "tests/main/EndToEndRun.h"
#include "tests/support/ClientRunSupport.h"
#include "tools/writers/SamplePlaces.h"

namespace end_to_end_map_banner_test {

using namespace std::chrono_literals;

// The banner's pale golden letters and golden lines.
bool BannerGold(const uint8_t* p) { return p[0] > 200 && p[1] > 150 && p[2] > 60 && p[2] < 200 && p[0] > p[2] + 50; }

class EndToEndMapBanner : public qx::test::EndToEndRun {
 protected:
  // The banner's seconds run from the entry: the held join map lets the
  // loading screen take the world's loading, as on a player's first entry.
  EndToEndMapBanner() : EndToEndRun("map-banner-") { heldWalkAnswers_ = true; }

  // The golden pixels of the name's rows at a fifth of the window's height,
  // in the middle of the window (the torches and bars stand further out).
  int GoldInBand(const qx::test::ScreenPicture& picture) const {
    const int rows = windowHeight_ / 15;
    const int bandX = windowX_ + windowWidth_ * 3 / 10, bandY = windowY_ + windowHeight_ / 5 - rows / 2;
    return qx::test::CountPixels(picture.Region(bandX, bandY, windowWidth_ * 2 / 5, rows), BannerGold);
  }
  // A picture with the banner drawn (kept as <name>.png), then one once it has gone.
  void SeeTheBannerComeAndGo(const std::string& name) {
    // Well above what the ground, the pets and the arrival light give there.
    const int least = windowWidth_ / 2;
    qx::test::ScreenPicture shown;
    const bool drawn = driver_->CaptureWhen([&](const qx::test::ScreenPicture& p) { return GoldInBand(p) > least; },
                                            kStepLimit, shown);
    shown.WritePng(kCaptureFolder + "/map-banner-" + name + ".png");
    ASSERT_TRUE(drawn) << "no banner over the play area (" << GoldInBand(shown) << " golden pixels)\n" << Log();
    const int gold = GoldInBand(shown);
    qx::test::ScreenPicture gone;
    EXPECT_TRUE(driver_->CaptureWhen(
        [&](const qx::test::ScreenPicture& p) { return GoldInBand(p) < gold / 3; }, kStepLimit, gone))
        << "the banner never went (" << GoldInBand(gone) << " of " << gold << " golden pixels left)\n" << Log();
    gone.WritePng(kCaptureFolder + "/map-banner-" + name + "-gone.png");
  }
};

TEST_F(EndToEndMapBanner, TheWorldsNameRisesAtTheEntryAndAgainAfterAWarp) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  // The banner's five seconds run from the entry, before the hero has settled
  // on a loaded machine: it is looked for from the loading picture on.
  ASSERT_NO_FATAL_FAILURE(WalkUpToTheLoading({"--log-file", ServerLogPath()}));
  ASSERT_TRUE(WaitForLog("[UI] map name banner for world 1\r", kStepLimit)) << Log();
  ASSERT_NO_FATAL_FAILURE(SeeTheBannerComeAndGo("1-valley"));
  ASSERT_NO_FATAL_FAILURE(SettleInWorld(hero, world));
  ASSERT_NO_FATAL_FAILURE(CloseNoticeBox(world));

  const qx::test::SamplePlace& town = *qx::test::FindSamplePlace(6);
  ASSERT_EQ(town.world, qx::test::kSampleTownWorld);
  ASSERT_TRUE(SayInChat(std::string("/move ") + town.name)) << Log();
  ASSERT_TRUE(WaitForServerLog("moves the hero into world " + std::to_string(town.world))) << ServerLog();
  ASSERT_TRUE(WaitForLog("[UI] map name banner for world " + std::to_string(town.world), kStepLimit)) << Log();
  ASSERT_NO_FATAL_FAILURE(SeeTheBannerComeAndGo("2-town"));
  EXPECT_EQ(Log().find("LoadBitmap Failed: Data\\Local\\Por\\ImgsMapName"), std::string::npos) << Log();
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

}  // namespace end_to_end_map_banner_test
