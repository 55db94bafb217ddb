// The world's name banner, end to end: the road of EndToEndRun into the
// valley, where the banner with the valley's name rises over the top of the
// play area and goes again, then "/move" into the town, where the town's
// banner shows in its turn. Both pictures are kept to look at.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "tests/main/EndToEndRun.h"
#include "tests/support/ClientRunSupport.h"
#include "tools/writers/SamplePlaces.h"

namespace end_to_end_map_banner_test {

using namespace std::chrono_literals;

// The colour of the banner's letters as they stand over the ground: pale gold,
// bluer than the notices' yellow lines, the quest list's orange and the
// torches' fire, redder than the arrival light and the fairy's glow.
bool BannerLetter(const uint8_t* p) {
  return p[0] >= 180 && p[1] >= 150 && p[2] >= 115 && p[2] < 165 && p[0] > p[2] + 40;
}

class EndToEndMapBanner : public qx::test::EndToEndRun {
 protected:
  // The banner's seconds run from the entry: the held join map lets the
  // loading screen take the world's loading, as on a player's first entry.
  EndToEndMapBanner() : EndToEndRun("map-banner-") { heldWalkAnswers_ = true; }

  // The letters' pixels over the banner's whole band, from over the glow of
  // the risen name to under its underline (it stands at a fifth of the
  // window's height), across the name's span about the middle: the torches
  // stand further out, the HUD's quest list right of it. A window over the
  // band hides a part of the name (the valley's duel list does): what shows
  // beside it still counts well over the threshold.
  int LettersInBand(const qx::test::ScreenPicture& picture) const {
    const float s = static_cast<float>(windowHeight_) / 768.0f;
    const int top = windowY_ + windowHeight_ / 5 - static_cast<int>(36.0f * s);
    const int rows = static_cast<int>(62.0f * s) + 1;
    const int left = windowX_ + windowWidth_ * 28 / 100, width = windowWidth_ * 44 / 100;
    return qx::test::CountPixels(picture.Region(left, top, width, rows), BannerLetter);
  }
  // A picture with the banner drawn (kept as <name>.png), then one once it has gone.
  void SeeTheBannerComeAndGo(const std::string& name) {
    // At 800 x 600 the name counts 1,200 to 1,700 (the valley's duel list
    // over a part of it), the band without it a handful, some sixty with a
    // golden-clad passer-by under it: it shows above 600, it has gone under 100.
    const int shownAbove = windowWidth_ * 3 / 4, goneUnder = windowWidth_ / 8;
    qx::test::ScreenPicture shown;
    const bool drawn = driver_->CaptureWhen(
        [&](const qx::test::ScreenPicture& p) { return LettersInBand(p) > shownAbove; }, kStepLimit, shown);
    shown.WritePng(kCaptureFolder + "/map-banner-" + name + ".png");
    ASSERT_TRUE(drawn) << "no banner over the play area (" << LettersInBand(shown) << " of its letters' pixels)\n"
                       << Log();
    const int letters = LettersInBand(shown);
    qx::test::ScreenPicture gone;
    EXPECT_TRUE(driver_->CaptureWhen(
        [&](const qx::test::ScreenPicture& p) { return LettersInBand(p) < goneUnder; }, kStepLimit, gone))
        << "the banner never went (" << LettersInBand(gone) << " of its letters' " << letters << " pixels left)\n"
        << Log();
    gone.WritePng(kCaptureFolder + "/map-banner-" + name + "-gone.png");
    std::printf("[map banner] %s: %d of its letters' pixels shown, %d once gone\n", name.c_str(), letters,
                LettersInBand(gone));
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
