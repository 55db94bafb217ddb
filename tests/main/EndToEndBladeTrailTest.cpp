// The blade trail, end to end: the road of EndToEndRun into the world of a
// demo server whose monsters stay on their cells, cast no bolt (its flash
// over the ground passes for the trail) and outlive every blow of the road
// (a rabbit's life goes in one of Halvard's), then a press on the nearest
// monster. The hero, dressed by the inventory list in its +3 sword,
// walks up and strikes, swing after swing; every swing lays a fading red
// trail behind the blade (the trail colour of a weapon at +3 and +4), drawn
// additively over the scene. The screen is read back around the hero while
// it strikes: the trail's red must appear where the world's entry picture
// had none (that picture holds the map's fading name banner and the game
// menu the entry step leaves open: what red they show there counts for
// nothing) within the first swings the client sees land.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/main/EndToEndRun.h"
#include "tests/support/ClientRunSupport.h"

namespace end_to_end_blade_trail_test {

// Far more than the road's swings take off (each a roll of 66 to 107).
constexpr char kMonsterLife[] = "100000";
// The swings the client sees land before the road gives up on the trail: a
// trail fades within a few frames, and a loaded machine's pictures may miss
// the widest frames of a few swings (the trail showed on the second in every
// run seen, alone on one processor and three roads to two).
constexpr size_t kSwingsToSee = 20;
// More of the trail's pixels than a frame between swings shows (up to 15:
// the figures' and the digits' edges); a swing at its widest lays 70 to 100.
constexpr int kTrailSeen = 40;

// The trail's light (1, 0.2, 0.2) added over the ground and the figures: a
// light red with green and blue well over the dark reds of the beasts, the
// health orb and the pet, and blue over the damage digits' orange. Added
// over the brown ground it keeps the ground's green over its blue, unlike
// the pink of the name over the monster under the pointer.
bool TrailPixel(const uint8_t* px) {
  const int r = px[0], g = px[1], b = px[2];
  return r >= 230 && g >= 100 && g <= 200 && b >= 85 && b <= 200 && r >= g + 60 && g >= b + 25;
}

class EndToEndBladeTrail : public qx::test::EndToEndRun {
 protected:
  EndToEndBladeTrail() : EndToEndRun("blade-") {}
  size_t Count(const std::string& text) const { return qx::test::ClientLogCount(folder_, text); }
  // The trail's pixels of the picture where the entry's picture of the same
  // region had none.
  static int NewTrailPixels(const qx::test::ScreenPicture& p, const qx::test::ScreenPicture& entry) {
    if (p.width != entry.width || p.height != entry.height) return 0;
    int n = 0;
    for (size_t at = 0; at + 4 <= p.rgba.size(); at += 4)
      n += TrailPixel(&p.rgba[at]) && !TrailPixel(&entry.rgba[at]) ? 1 : 0;
    return n;
  }
};

TEST_F(EndToEndBladeTrail, TheHerosSwordSwingLeavesARedTrail) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(
      WalkIntoTheWorld(hero, world, {"--wander", "off", "--bolts", "off", "--monster-life", kMonsterLife}));
  const int unit = hero.y - hero.upY;
  ASSERT_GT(unit, 4) << Log();
  driver_->PressKey(qx::test::XDisplayDriver::kEscape);  // the notice box

  qx::test::ScreenSpot monster;
  ASSERT_TRUE(NearestMonster(hero, monster)) << "no monster on the window\n" << Log();
  const std::string attack = "[HERO] attack on key " + std::to_string(monster.key);
  // Each swing's blow as the client takes the server's answer to it.
  const std::string landed = "[DAMAGE] key " + std::to_string(monster.key) + " takes ";
  // The camera keeps the hero in the middle of the window; the swings lie
  // within a couple of metres of it.
  const int left = windowX_ + hero.x - 5 * unit, top = windowY_ + hero.y - 6 * unit;
  const int width = 10 * unit, height = 8 * unit;
  const qx::test::ScreenPicture entry = world.Region(left, top, width, height);
  qx::test::ScreenPicture best;
  int most = -1;
  size_t swings = 0;
  std::optional<size_t> swingsAtTrail;
  // Only pictures taken once the hero strikes count. Once the trail shows,
  // the screen is read on until the next swing lands, so the kept picture
  // shows that swing at its widest.
  const auto look = [&] {
    if (Count(attack) == 0) return false;
    swings = Count(landed);
    qx::test::ScreenPicture shot = driver_->Capture();
    const int n = NewTrailPixels(shot.Region(left, top, width, height), entry);
    if (n > most) {
      most = n;
      best = std::move(shot);
    }
    if (!swingsAtTrail && most > kTrailSeen) swingsAtTrail = swings;
    return (swingsAtTrail && swings > *swingsAtTrail) || swings >= kSwingsToSee;
  };
  // Presses on it, each held until the hero takes it (made again while the
  // notice box keeps the hero from it): the hero walks up and strikes once
  // it arrives, and again while the press is held and at every press. The
  // screen is read all along (a trail fades within a few frames).
  PressOnUntil(monster, look);
  EXPECT_GT(Count(attack), 0u) << "the presses on monster " << monster.key << " brought no attack\n" << Log();
  if (most >= 0) best.WritePng(kCaptureFolder + "/" + capturePrefix_ + "7-trail.png");
  EXPECT_GT(most, kTrailSeen) << "no blade trail beside the hero in " << swings << " swings\n" << Log();
}

}  // namespace end_to_end_blade_trail_test
