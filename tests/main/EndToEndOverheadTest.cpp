// The texts over the characters, end to end: the road of EndToEndRun into
// the world, then a chat line typed and sent; the demo server echoes it and
// the hero's name plate comes up with the line in a chat box above it. Then D
// opens the command window at the right edge.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/main/EndToEndRun.h"

namespace end_to_end_overhead_test {

using namespace std::chrono_literals;

// Pixels of a player's name in the sample folder's wide look, (255, 220, 70).
int NamePixels(const qx::test::ScreenPicture& picture) {
  int count = 0;
  for (size_t i = 0; i + 3 < picture.rgba.size(); i += 4) {
    const int r = picture.rgba[i], g = picture.rgba[i + 1], b = picture.rgba[i + 2];
    if (r > 215 && g > 175 && g < 245 && b < 130) ++count;
  }
  return count;
}

class EndToEndOverhead : public qx::test::EndToEndRun {
 protected:
  EndToEndOverhead() : EndToEndRun("overhead-") {}
};

TEST_F(EndToEndOverhead, TheEchoedLineFloatsOverTheHeroAndDOpensTheCommandWindow) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world));
  // Above the hero's head: from 100 units up, as far again above it.
  const int unit = hero.y - hero.upY;
  int left = windowX_ + hero.upX - 120, top = windowY_ + hero.upY - 2 * unit;
  const int width = 240, height = 2 * unit;
  ASSERT_GT(unit, 0);
  // The arrival's light and the world's name banner are gold too: the count
  // before the line is the least of a few frames once the notice is up.
  int before = NamePixels(world.Region(left, top, width, height));
  {
    int frames = 0;
    qx::test::ScreenPicture settled;
    driver_->CaptureWhen(
        [&](const qx::test::ScreenPicture& p) {
          before = std::min(before, NamePixels(p.Region(left, top, width, height)));
          return ++frames >= 12;
        },
        kStepLimit, settled);
  }

  // The demo server's notice box greets the hero; Escape closes it. The line
  // is typed only once the input line takes it, so no letter reaches the
  // game's hot keys, and the input is closed again before D.
  driver_->PressKey(qx::test::XDisplayDriver::kEscape);
  ASSERT_TRUE(SayInChat("over my head")) << "the chat input line never opened and closed again\n" << Log();
  // Where the hero stands now: a hero pushed onto another cell meanwhile is
  // logged there again.
  {
    const std::string log = Log();
    const size_t at = log.rfind("[WORLD] hero on screen at");
    qx::test::HeroScreenPoint now;
    if (at != std::string::npos && qx::test::ParseHeroScreenPoint(log.substr(at, log.find('\n', at) - at), now) &&
        (now.x != hero.x || now.y != hero.y)) {
      left += now.upX - hero.upX;
      top += now.upY - hero.upY;
    }
  }
  qx::test::ScreenPicture shown;
  int most = 0;
  const bool bubble = driver_->CaptureWhen(
      [&](const qx::test::ScreenPicture& p) {
        most = std::max(most, NamePixels(p.Region(left, top, width, height)));
        return most > before + 20;
      },
      kStepLimit, shown);
  shown.WritePng(kCaptureFolder + "/overhead-7-bubble.png");
  shown.Region(left, top, width, height).WritePng(kCaptureFolder + "/overhead-7-bubble-region.png");
  ASSERT_TRUE(bubble) << "no name plate over the hero at " << left << "," << top << ": " << most
                      << " name-coloured pixels at most, " << before << " before the line\n"
                      << Log();

  // The pointer over the smith: his name plate in the NPC colour, (160, 230, 75).
  const std::vector<qx::test::ScreenSpot> spots = qx::test::CharactersOnScreen(Log());
  const auto npc = std::find_if(spots.begin(), spots.end(), [&](const qx::test::ScreenSpot& s) {
    return s.kind == 4 && s.x > 0 && s.y > 0 && s.x < windowWidth_ && s.y < windowHeight_;
  });
  ASSERT_NE(npc, spots.end()) << "no NPC on the window\n" << Log();
  const auto npcPixels = [&](const qx::test::ScreenPicture& p) {
    const qx::test::ScreenPicture r = p.Region(windowX_ + npc->x - 100, windowY_ + npc->y - 3 * unit, 200, 3 * unit);
    int count = 0;
    for (size_t i = 0; i + 3 < r.rgba.size(); i += 4)
      if (r.rgba[i] > 120 && r.rgba[i] < 200 && r.rgba[i + 1] > 200 && r.rgba[i + 2] < 120) ++count;
    return count;
  };
  driver_->MoveTo(windowX_ + npc->x, windowY_ + npc->y - unit);
  qx::test::ScreenPicture pointed;
  const bool named = driver_->CaptureWhen([&](const qx::test::ScreenPicture& p) { return npcPixels(p) > 15; }, 15s,
                                          pointed);
  pointed.WritePng(kCaptureFolder + "/overhead-8-npc-name.png");
  ASSERT_TRUE(named) << "no name over the NPC at " << npc->x << "," << npc->y << "\n" << Log();
  driver_->MoveTo(windowX_ + 10, windowY_ + 10);

  // D: the command window docks at the right edge of the window.
  last_ = shown;
  qx::test::ScreenPicture commands;
  const bool docked = PressKeyUntilShown('d', WindowShownAt(windowWidth_ - 60, 120, 40, 120), commands);
  commands.WritePng(kCaptureFolder + "/overhead-9-command-window.png");
  ASSERT_TRUE(docked) << "D never opened the command window\n" << Log();
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

}  // namespace end_to_end_overhead_test
