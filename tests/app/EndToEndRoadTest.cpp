// The road a player walks, end to end: the sample game folder, the demo
// server and the built client on a display of the test's own, from the login
// scene through the server list, a room, the login window and the character
// scene into the small world, with a picture of each screen on the way
// (under the build tree's e2e-captures folder), and a picture of the world
// saved by Print Screen. The steps are EndToEndRun's: the sample folder's HTML
// panels of the login flow (a click on a room, a double click on the roster),
// and in the classic variant the classic windows with the panels off.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <set>
#include <thread>

#include "app/ClientCustomData.h"
#include "app/ClientWindowContext.h"
#include "tests/app/EndToEndRun.h"
#include "tests/support/HudPictureWriter.h"
#include "ui/hud/HudMetrics.h"

namespace end_to_end_road_test {

using namespace std::chrono_literals;

std::set<std::filesystem::path> ScreenshotFiles(const std::filesystem::path& folder) {
  std::set<std::filesystem::path> files;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) files.insert(entry.path());
  return files;
}

class EndToEndRoad : public qx::test::EndToEndRun {
 protected:
  EndToEndRoad() : EndToEndRun("") {}

  // The look-6 HUD of the sample folder: its base art below the world, the
  // full life orb red and the full mana orb blue at the places the HUD
  // metrics of the window's virtual screen give.
  void ExpectTheHudAtTheBottom(const qx::test::ScreenPicture& world) const {
    qx::client::UiScaleInputs in;
    in.width = static_cast<float>(windowWidth_);
    in.height = static_cast<float>(windowHeight_);
    in.uiMode = 1;
    in.hudLook = 6;
    const qx::client::UiScaleResult ui = qx::client::ComputeUiScaleFor(in);
    const qx::ui::hud::HudMetrics m =
        qx::ui::hud::ComputeHudMetrics(ui.panelWidthRatio, ui.virtualWidth, ui.virtualHeight);
    auto mean = [&](float uiX, float uiY, double out[3]) {
      const int x = windowX_ + static_cast<int>(uiX * ui.scaleX), y = windowY_ + static_cast<int>(uiY * ui.scaleY);
      world.MeanColour(x - 3, y - 3, 7, 7, out);
    };
    const float quarter = 158 * m.scale / 4;
    double life[3], mana[3], base[3], above[3];
    mean(m.ArtX(204.5f) - quarter, m.ArtY(90.5f) + quarter / 2, life);
    mean(m.ArtX(1020.5f) + quarter, m.ArtY(90.5f) + quarter / 2, mana);
    mean(m.ArtX(600), m.ArtY(30), base);
    mean(m.ArtX(600), m.top - 40, above);
    EXPECT_NEAR(life[0], qx::test::kHudLifeColor[0], 12) << "the life orb's red";
    EXPECT_NEAR(life[1], qx::test::kHudLifeColor[1], 12);
    EXPECT_NEAR(mana[2], qx::test::kHudManaColor[2], 12) << "the mana orb's blue";
    EXPECT_NEAR(mana[0], qx::test::kHudManaColor[0], 12);
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(base[c], qx::test::kHudBaseColor[c], 8) << "the HUD's base art, channel " << c;
    double difference = 0;
    for (int c = 0; c < 3; ++c) difference += std::abs(above[c] - base[c]);
    EXPECT_GT(difference, 30) << "the world above the HUD looks like the HUD";
  }
};

TEST_F(EndToEndRoad, FromTheServerListThroughTheCharacterSceneIntoTheSmallWorld) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world));
  ExpectTheHudAtTheBottom(world);

  // Print Screen writes one picture beside the client.
  const std::filesystem::path shots = std::filesystem::path(QX_CLIENT_EXECUTABLE).parent_path() / "ScreenShot";
  const std::set<std::filesystem::path> before = ScreenshotFiles(shots);
  driver_->PressKey(qx::test::XDisplayDriver::kPrint);
  std::set<std::filesystem::path> added;
  const auto deadline = std::chrono::steady_clock::now() + kStepLimit;
  while (added.empty() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(50ms);
    for (const auto& file : ScreenshotFiles(shots))
      if (before.count(file) == 0) added.insert(file);
  }
  EXPECT_EQ(added.size(), 1u) << "Print Screen wrote no picture under " << shots;
  for (const auto& file : added) std::filesystem::remove(file);

  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

class EndToEndRoadClassic : public qx::test::EndToEndRun {
 protected:
  EndToEndRoadClassic() : EndToEndRun("classic-") { loginFlowPanels_ = false; }
};

TEST_F(EndToEndRoadClassic, TheClassicWindowsLeadIntoTheWorldWithThePanelsOff) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world));
  EXPECT_EQ(Log().find("[RMLUI] nao abriu"), std::string::npos) << "no panel document was asked for";
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

}  // namespace end_to_end_road_test
