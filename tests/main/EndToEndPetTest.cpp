// The hero's escort pet, end to end: the demo hero carries a pet item in its
// pet slot, so once it has entered the world of the demo server the pet
// hovers beside it (the log tells where, and the picture shows the pet's
// colour there); after a press on the ground walks the hero away, the pet
// is beside it again where it settles. Every step waits on a client log line.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "tests/main/EndToEndRun.h"
#include "tests/support/ClientRunSupport.h"
#include "tools/writers/ItemModelFixtures.h"

namespace end_to_end_pet_test {

using namespace std::chrono_literals;

constexpr int kSamplePetItemType = 13 * 512 + 0;
const std::string kPetLine = "[WORLD] pet of item type " + std::to_string(kSamplePetItemType) + " on screen at";

class EndToEndPet : public qx::test::EndToEndRun {
 protected:
  EndToEndPet() : EndToEndRun("pet-") {}

  // The pet's point of the last settled hero line (the pet lines follow it).
  bool PetPoint(int& x, int& y) const {
    const std::string line = LastLineWith(kPetLine);
    return !line.empty() && std::sscanf(line.c_str() + kPetLine.size(), " %d,%d", &x, &y) == 2;
  }
  // Pixels of the pet's colour (lit, so brighter) within radius of a window point.
  int PetPixelsAround(const qx::test::ScreenPicture& picture, int x, int y, int radius) const {
    const auto& colour = qx::test::kSamplePetColour;
    int count = 0;
    for (int py = y - radius; py <= y + radius; ++py) {
      for (int px = x - radius; px <= x + radius; ++px) {
        const int sx = windowX_ + px, sy = windowY_ + py;
        if (sx < 0 || sy < 0 || sx >= picture.width || sy >= picture.height) continue;
        const uint8_t* p = &picture.rgba[(static_cast<size_t>(sy) * static_cast<size_t>(picture.width) +
                                          static_cast<size_t>(sx)) * 4];
        // Red and blue high, green far below them: nothing else of the sample world looks so.
        if (p[0] >= colour[0] * 3 / 4 && p[2] >= colour[2] * 3 / 4 && p[1] + 80 < p[0] && p[1] + 80 < p[2]) ++count;
      }
    }
    return count;
  }
};

TEST_F(EndToEndPet, ThePetHoversBesideTheHeroAndFollowsItsWalk) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world, {"--wander", "off"}));
  const int unit = hero.y - hero.upY;  // pixels per 100 world units
  ASSERT_GT(unit, 4) << Log();
  driver_->PressKey(qx::test::XDisplayDriver::kEscape);  // the demo server's notice box

  ASSERT_TRUE(WaitForLog(kPetLine, kStepLimit)) << "the hero entered without its pet\n" << Log();
  int petX = 0, petY = 0;
  ASSERT_TRUE(PetPoint(petX, petY)) << LastLineWith(kPetLine);
  EXPECT_LT(std::abs(petX - hero.x), 3 * unit) << "the pet is not beside the hero\n" << Log();
  EXPECT_LT(petY, hero.y) << "the pet does not hover\n" << Log();
  // The pet circles the hero, so the picture is searched for its colour
  // around the hero, not only where the log saw it one frame.
  ASSERT_NO_FATAL_FAILURE(CaptureStep("7-pet-beside-the-hero", [&](const qx::test::ScreenPicture& picture) {
    return PetPixelsAround(picture, hero.x, hero.upY, 3 * unit) >= 6;
  }));
  EXPECT_GE(PetPixelsAround(last_, hero.x, hero.upY, 3 * unit), 6) << "the pet's colour is not beside the hero";

  // A press on the ground a few units away walks the hero there.
  const size_t settles = Count("[WORLD] hero on screen at");
  const bool walking = StartGroundWalk(hero, {{3, 1}, {3, -1}, {-3, -1}, {2, -3}, {-2, -3}}, false);
  ASSERT_TRUE(walking) << "no ground press around the hero started a walk\n" << Log();
  ASSERT_TRUE(WaitForMore("[WORLD] hero on screen at", settles)) << "the hero never settled after its walk\n" << Log();
  qx::test::HeroScreenPoint walked;
  ASSERT_TRUE(qx::test::ParseHeroScreenPoint(LastLineWith("[WORLD] hero on screen at"), walked)) << Log();
  // The pet chases at its own pace, slower in time when frames are long, so
  // where the settled hero's block saw it it may still be on its way: the
  // picture is waited for until the pet's colour is beside the hero again.
  ASSERT_NO_FATAL_FAILURE(CaptureStep("8-pet-followed", [&](const qx::test::ScreenPicture& picture) {
    return PetPixelsAround(picture, walked.x, walked.upY, 3 * unit) >= 6;
  }));
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

}  // namespace end_to_end_pet_test
