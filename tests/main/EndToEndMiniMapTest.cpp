// The navigation map end to end: Tab opens it over the middle of the demo
// world with the hero's arrow, the markers and the help box, and asks the
// server for the world's spot markers; a right click
// on the map walks the hero there; the pointer on a marker names it in the
// map's HTML tooltip.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/main/EndToEndRun.h"
#include "tests/support/ClientRunSupport.h"
#include "ui/map/MiniMapGeometry.h"

namespace end_to_end_mini_map_test {

// Pixels of the tooltip document's navy box.
int NavyPixels(const qx::test::ScreenPicture& p) {
  int count = 0;
  for (size_t i = 0; i + 3 < p.rgba.size(); i += 4) {
    const int r = p.rgba[i], g = p.rgba[i + 1], b = p.rgba[i + 2];
    if (r < 48 && g < 56 && b >= 24 && b - r >= 12 && b < 90) ++count;
  }
  return count;
}

class EndToEndMiniMap : public qx::test::EndToEndRun {
 protected:
  EndToEndMiniMap() : EndToEndRun("mini-map-") {}

  // The cells of the hero's walk requests, in order.
  std::vector<std::string> Walks() const {
    std::vector<std::string> cells;
    const std::string log = ServerLog(), mark = "hero walks to ";
    for (size_t at = log.find(mark); at != std::string::npos; at = log.find(mark, at + 1)) {
      const size_t end = log.find('\n', at);
      cells.push_back(log.substr(at + mark.size(), end == std::string::npos ? std::string::npos : end - at - mark.size()));
    }
    return cells;
  }
  // Waits until the hero asked to walk onto the cell.
  bool WaitForWalkTo(const std::string& cell) const {
    const auto deadline = std::chrono::steady_clock::now() + kStepLimit;
    for (;;) {
      const std::vector<std::string> walks = Walks();
      if (!walks.empty() && walks.back() == cell) return true;
      if (std::chrono::steady_clock::now() >= deadline) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }
};

TEST_F(EndToEndMiniMap, TabOpensTheNavigationMapAndARightClickWalksThere) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(
      WalkIntoTheWorld(hero, world, {"--wander", "off", "--log-file", ServerLogPath()}));
  // The demo server's notice box greets the hero; Escape closes it.
  driver_->PressKey(qx::test::XDisplayDriver::kEscape);
  // The view covers the middle of the window: 0.1875 .. 0.8125 of its width.
  const int viewX = windowWidth_ * 3 / 16, viewY = windowHeight_ * 21 / 100;
  const int viewW = windowWidth_ * 10 / 16, viewH = windowHeight_ * 52 / 100;
  bool open = false;
  qx::test::ScreenPicture shown;
  for (int attempt = 0; attempt < 3 && !open; ++attempt) {
    driver_->PressKey(qx::test::XDisplayDriver::kTab);
    open = driver_->CaptureWhen(
        [&](const qx::test::ScreenPicture& p) {
          return p.Region(windowX_ + viewX, windowY_ + viewY, viewW, viewH)
                     .ChangedShare(world.Region(windowX_ + viewX, windowY_ + viewY, viewW, viewH)) > 0.4;
        },
        std::chrono::seconds(15), shown);
  }
  if (open) shown.WritePng(kCaptureFolder + "/mini-map-7-open.png");
  ASSERT_TRUE(open) << "Tab never opened the navigation map\n" << Log();
  // Opening the map asks the server for the world's spot markers again.
  EXPECT_TRUE(WaitForServerLog("spot markers sent")) << ServerLog();

  // A right click 14 cells along the world's y axis from the hero's cell
  // (130, 120) at the zoom the map opens with: the route goes in legs of 7.
  qx::ui::map::MapView view =
      qx::ui::map::NavigationRect(static_cast<float>(windowWidth_), static_cast<float>(windowHeight_));
  view.scale = qx::ui::map::NavigationScale(static_cast<float>(windowWidth_), static_cast<float>(windowHeight_), 4);
  view.heroX = 130 * 100 + 50;
  view.heroY = 120 * 100 + 50;
  // The pointer on the smith's icon: the map's HTML tooltip names him in
  // its navy box beside the icon.
  const qx::ui::map::MapPoint smith = qx::ui::map::WorldToMap(view, 127 * 100 + 50, 117 * 100 + 50);
  driver_->MoveTo(windowX_ + static_cast<int>(smith.x), windowY_ + static_cast<int>(smith.y));
  qx::test::ScreenPicture tip;
  const bool named = driver_->CaptureWhen(
      [&](const qx::test::ScreenPicture& p) {
        return NavyPixels(p.Region(windowX_ + static_cast<int>(smith.x) + 4, windowY_ + static_cast<int>(smith.y) - 40,
                                   160, 60)) > 100;
      },
      std::chrono::seconds(15), tip);
  if (!tip.Empty()) tip.WritePng(kCaptureFolder + "/mini-map-7-tooltip.png");
  EXPECT_TRUE(named) << "no tooltip beside the smith's icon\n" << Log();
  const qx::ui::map::MapPoint target = qx::ui::map::WorldToMap(view, 130 * 100, 106 * 100);
  EXPECT_TRUE(Walks().empty()) << "the hero walked before the click";
  driver_->RightClick(windowX_ + static_cast<int>(target.x), windowY_ + static_cast<int>(target.y));
  EXPECT_TRUE(WaitForWalkTo("130,106")) << ServerLog();
  const std::vector<std::string> walks = Walks();
  EXPECT_GE(walks.size(), 2u) << "one walk request per leg\n" << ServerLog();
  ASSERT_NO_FATAL_FAILURE(CaptureStep("8-walked"));
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

}  // namespace end_to_end_mini_map_test

namespace end_to_end_mini_map_test {

// Pixels of the help box's title, its pale gold letters.
int HelpTitlePixels(const qx::test::ScreenPicture& p) {
  int count = 0;
  for (size_t i = 0; i + 3 < p.rgba.size(); i += 4) {
    const int r = p.rgba[i], g = p.rgba[i + 1], b = p.rgba[i + 2];
    if (r >= 250 && std::abs(g - 210) <= 6 && std::abs(b - 120) <= 8) ++count;
  }
  return count;
}

// Pixels of the friend window's dark body.
int FriendBodyPixels(const qx::test::ScreenPicture& p) {
  int count = 0;
  for (size_t i = 0; i + 3 < p.rgba.size(); i += 4)
    if (std::abs(p.rgba[i] - 26) <= 4 && std::abs(p.rgba[i + 1] - 19) <= 4 && std::abs(p.rgba[i + 2] - 17) <= 4) ++count;
  return count;
}

// At 1024 x 768 the friend window the friend question opens stands at the
// lower right, where the navigation view's corner is: the map, drawn over the
// windows, puts its help box at another corner and leaves the friend
// window's rows in sight.
class EndToEndMiniMapBesideFriends : public qx::test::EndToEndRun {
 protected:
  EndToEndMiniMapBesideFriends() : EndToEndRun("mini-map-friends-") {
    // A quiet world: the road waits for the friend question itself.
    quietWorld_ = true;
    prepareFolder_ = [](qx::test::TempGameFolder& folder) {
      // The sample's resolution 0 is 1024 x 768.
      folder.WriteText("registry.ini", "[Config]\r\nResolution=dword:0\r\n");
    };
  }
};

TEST_F(EndToEndMiniMapBesideFriends, TheHelpBoxKeepsOffTheFriendWindow) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world, {"--log-file", ServerLogPath(), "--greet-after-ms", "1000"}));
  ASSERT_EQ(windowWidth_, 1024);
  ASSERT_EQ(windowHeight_, 768);
  ASSERT_NO_FATAL_FAILURE(CloseNoticeBox(world));
  ASSERT_TRUE(WaitForLog("[FRIEND] friend request of Corvo asked at", kStepLimit)) << Log();
  int fx = 0, fy = 0, fw = 0, fh = 0;
  ASSERT_EQ(std::sscanf(LastLineWith("[FRIEND] friend window open at").c_str(),
                        "[FRIEND] friend window open at %d,%d size %d,%d", &fx, &fy, &fw, &fh),
            4)
      << Log();
  const qx::client::UiScaleResult ui = HudLookSixScale();
  const auto px = [&](float units) { return static_cast<int>(units * ui.scaleX); };
  const auto py = [&](float units) { return static_cast<int>(units * ui.scaleY); };
  const auto friends = [&](const qx::test::ScreenPicture& p) {
    return p.Region(windowX_ + px(static_cast<float>(fx)), windowY_ + py(static_cast<float>(fy)),
                    px(static_cast<float>(fw)), py(static_cast<float>(fh)));
  };
  // The window on the screen: its dark body fills a third of its place.
  ASSERT_NO_FATAL_FAILURE(CaptureStep("7-friends", [&](const qx::test::ScreenPicture& p) {
    const qx::test::ScreenPicture place = friends(p);
    return FriendBodyPixels(place) * 3 > place.width * place.height;
  }));
  const int titleBefore = HelpTitlePixels(friends(driver_->Capture()));
  const qx::ui::map::MapView view =
      qx::ui::map::NavigationRect(static_cast<float>(windowWidth_), static_cast<float>(windowHeight_));
  const auto mapRegion = [&](const qx::test::ScreenPicture& p) {
    return p.Region(windowX_ + static_cast<int>(view.x), windowY_ + static_cast<int>(view.y),
                    static_cast<int>(view.w), static_cast<int>(view.h));
  };
  // The view's corner lies inside the friend window.
  ASSERT_GT(view.x + view.w, static_cast<float>(px(static_cast<float>(fx))));
  ASSERT_GT(view.y + view.h, static_cast<float>(py(static_cast<float>(fy))));
  const qx::test::ScreenPicture before = mapRegion(driver_->Capture());
  qx::test::ScreenPicture shown;
  ASSERT_TRUE(PressKeyUntilShown(
      qx::test::XDisplayDriver::kTab,
      [&](const qx::test::ScreenPicture& p) { return mapRegion(p).ChangedShare(before) > 0.4; }, shown))
      << "Tab never opened the navigation map\n" << Log();
  // The box shows its title somewhere on the view, not on the friend window.
  ASSERT_NO_FATAL_FAILURE(CaptureStep("8-map", [&](const qx::test::ScreenPicture& p) {
    return HelpTitlePixels(mapRegion(p)) > HelpTitlePixels(mapRegion(world)) + 40;
  }));
  EXPECT_LE(HelpTitlePixels(friends(last_)), titleBefore + 10) << "the help box stands on the friend window";
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

}  // namespace end_to_end_mini_map_test
