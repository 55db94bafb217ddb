// The main scene's game view over a table of windows, custom data and open
// side windows: the whole window with the camera detached, at most 1023
// pixels wide, with the HUD flag off and a classic look, or with a wide
// second look; otherwise the play area left of the side windows' columns
// above the HUD's 48-unit strip.
#include "scenes/MainSceneGameView.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace qx::scenes {
namespace main_scene_game_view_test {

struct Case {
  const char* name;
  bool detached;
  int flag, look, second;
  int width;  // window pixels; the interface's screen is width x width * 3 / 4 units
  std::set<unsigned> open;
  GameViewRect expected;
};

// Inventory (13) alone takes one column; with the character window (16) two.
const std::set<unsigned> kNone{}, kOneColumn{13}, kTwoColumns{13, 16};

const Case kCases[] = {
    {"narrowed by the wide look", false, 1, 6, kNoSecondHudLook, 1024, kNone, {1024, 720}},
    {"one side column", false, 1, 6, kNoSecondHudLook, 1024, kOneColumn, {834, 720}},
    {"two side columns", false, 1, 6, kNoSecondHudLook, 1024, kTwoColumns, {644, 720}},
    {"camera detached", true, 1, 6, kNoSecondHudLook, 1024, kTwoColumns, {1024, 768}},
    {"1023 pixels wide", false, 1, 6, kNoSecondHudLook, 1023, kOneColumn, {1023, 767}},
    {"flag on, classic look", false, 1, 1, kNoSecondHudLook, 1024, kOneColumn, {834, 720}},
    {"flag off, classic look 1", false, 0, 1, kNoSecondHudLook, 1024, kOneColumn, {1024, 768}},
    {"flag off, classic look 2", false, 0, 2, kNoSecondHudLook, 1280, kTwoColumns, {1280, 960}},
    {"flag off, look 3", false, 0, 3, kNoSecondHudLook, 1024, kOneColumn, {834, 720}},
    {"flag off, look 4", false, 0, 4, kNoSecondHudLook, 1280, kTwoColumns, {900, 912}},
    {"flag off, look 6", false, 0, 6, kNoSecondHudLook, 1024, kNone, {1024, 720}},
    {"flag off, look 5", false, 0, 5, kNoSecondHudLook, 1024, kOneColumn, {1024, 768}},
    {"second look 3", false, 1, 6, 3, 1024, kOneColumn, {1024, 768}},
    {"second look 4", false, 1, 6, 4, 1024, kOneColumn, {1024, 768}},
    {"second look 6", false, 1, 1, 6, 1280, kOneColumn, {1280, 960}},
    {"second look 1", false, 1, 6, 1, 1024, kOneColumn, {834, 720}},
};

TEST(MainSceneGameViewTest, TheViewIsTheWholeWindowOrThePlayAreaTheHudLeaves) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    GameViewInputs in;
    in.cameraDetached = c.detached;
    in.hudFlag = c.flag;
    in.hudLook = c.look;
    in.secondHudLook = c.second;
    in.windowPixelWidth = c.width;
    in.windowWidth = c.width;
    in.windowHeight = c.width * 3 / 4;
    in.screenWidth = static_cast<float>(in.windowWidth);
    in.screenHeight = static_cast<float>(in.windowHeight);
    const GameViewRect view = ChooseGameView(in, [&](unsigned id) { return c.open.count(id) != 0; });
    EXPECT_EQ(view.width, c.expected.width);
    EXPECT_EQ(view.height, c.expected.height);
  }
}

}  // namespace main_scene_game_view_test
}  // namespace qx::scenes
