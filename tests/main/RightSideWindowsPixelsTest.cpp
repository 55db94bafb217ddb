// The windows that open at the screen's right, read back from the main
// scene's frame (the rig of WorldFrameRig) at 800 x 600 and 1024 x 768: what
// the world draws over itself beside the character sheet shows only where
// the world's view does, and the view ends at the helper's window's left edge.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/ClientWindowContext.h"
#include "tests/main/WorldFrameRig.h"
#include "ui/overhead/HeadChat.h"
#include "ui/NewUISystem.h"
#include "ui/character/CharacterInfoWindow.h"
#include "ui/hud/MacroMainWindow.h"
#include "ui/hud/HudMetrics.h"
#include "ui/UIWindowPlacement.h"
#include "ui/social/PartyInfoWindow.h"

namespace qx::test {
namespace right_side_windows_pixels_test {

int Distance(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, size_t i) {
  return std::max({std::abs(a[i] - b[i]), std::abs(a[i + 1] - b[i + 1]), std::abs(a[i + 2] - b[i + 2])});
}
// How far the pixel at p lies from the colour c, the largest channel difference.
int Apart(const uint8_t* p, const std::array<int, 3>& c) {
  return std::max({std::abs(p[0] - c[0]), std::abs(p[1] - c[1]), std::abs(p[2] - c[2])});
}

// The two window sizes: the whole window is the world's view at 800 x 600;
// at 1024 x 768 the open side windows narrow it.
struct ScreenSize {
  int width, height;
  bool narrowed;
};
constexpr ScreenSize kSizes[] = {{800, 600, false}, {1024, 768, true}};

class RightSideWindowsPixelsTest : public ::testing::Test {
 protected:
  // The main scene's frame at one window size, settled after entry, with
  // one side window shown; the last size's rig goes before the next comes.
  void OpenAt(const ScreenSize& size, unsigned window) {
    rig.reset();
    w = size.width, h = size.height;
    rig.emplace(3, w, h);
    if (rig->Why() == "no OpenGL display") GTEST_FAIL() << "no OpenGL display available";
    ASSERT_TRUE(rig->Ready()) << rig->Why();
    rig->Settle(40);
    ui::CNewUISystem::GetInstance()->Show(window);
    rig->Settle(3);
    sx = static_cast<float>(w) / client::GetScreenWidth();
    sy = static_cast<float>(h) / client::GetScreenHeight();
  }
  // Where the frame's pixel (x, y), y down, starts in ReadFrame's rows.
  size_t PixelAt(int x, int y) const {
    return (static_cast<size_t>(h - 1 - y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4;
  }

  std::optional<WorldFrameRig> rig;
  int w = 0, h = 0;
  // The interface's points to the frame's pixels.
  float sx = 1, sy = 1;
};

// At 1024 x 768 the sample's HUD narrows the world's view to the left of the
// open side windows' columns: the sheet stands in the second column from the
// right, and the strip right of the view shows no world. A monster standing
// where that strip would show it has its life bar and its speech drawn
// nowhere; at 800 x 600 the view is the whole window and both show there.
TEST_F(RightSideWindowsPixelsTest, BesideTheCharacterSheetTheWorldsTextsShowOnlyWhereTheWorldDoes) {
  for (const ScreenSize& size : kSizes) {
    SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
    ASSERT_NO_FATAL_FAILURE(OpenAt(size, ui::character::kCharacterInfoWindowId));
    const ui::character::CNewUICharacterInfoWindow* sheet = ui::character::GetCharacterInfoWindow();
    ASSERT_NE(sheet, nullptr);
    // The strip right of the sheet, above the HUD, in the frame's pixels (y down).
    const int left = static_cast<int>((sheet->X() + ui::character::kCharacterInfoWidth) * sx) + 4, right = w - 4;
    const int top = static_cast<int>(40 * sy);
    const int bottom = static_cast<int>(ui::hud::CurrentHudMetrics().ArtY(0.0f) * sy) - 60;
    ASSERT_LT(left + 100, right);
    // The ground whose point 100 up projects nearest the strip's middle.
    const float targetX = (left + right) * 0.5f, targetY = (top + bottom) * 0.5f;
    world::CHARACTER& monster = *world::GetCharacter(world::FindCharacterIndex(1000));
    std::snprintf(monster.Name, sizeof monster.Name, "%s", "Lobo do vale");
    ASSERT_LT(rig->PlaceOverPixel(monster, targetX, targetY, 3000), 10.0f) << "no ground projects onto the strip";
    ui::overhead::CGMHeadChat::GetInstance()->AddChat(monster.Name, "Junto suas joias em pacotes!", &monster,
                                                     ui::overhead::kHeadChatBubble);
    const std::vector<uint8_t> there = rig->DrawnFrame();
    ui::overhead::CGMHeadChat::GetInstance()->Clear();
    const float away[3] = {monster.Object.Position[0], monster.Object.Position[1], monster.Object.Position[2]};
    monster.Object.Position[0] = world::Hero->Object.Position[0] - 6000;
    const std::vector<uint8_t> gone = rig->DrawnFrame();
    monster.Object.Position[0] = away[0];
    const std::string sized = std::to_string(w) + ".png";
    rig->SaveShot(there, ("monster_beside_the_sheet_" + sized).c_str());
    rig->SaveShot(gone, ("no_monster_beside_the_sheet_" + sized).c_str());
    int changed = 0;
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x)
        changed += Distance(there, gone, PixelAt(x, y)) > 30;
    if (size.narrowed)
      EXPECT_EQ(changed, 0) << "the monster's bar or speech is drawn on the strip the world does not show";
    else
      EXPECT_GT(changed, 200) << "the monster beside the sheet never shows";
  }
}

// The helper's window (Z) is two columns wide: at 1024 x 768 the world's
// view ends at its left edge, so under it the window shows no world at all
// (not the world under its left half and none under its right half); at
// 800 x 600 the world shows under the whole of it.
TEST_F(RightSideWindowsPixelsTest, UnderTheHelpersWindowTheWorldShowsAllAcrossOrNowhere) {
  for (const ScreenSize& size : kSizes) {
    SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
    ASSERT_NO_FATAL_FAILURE(OpenAt(size, ui::hud::kMacroMainWindowId));
    const ui::hud::CNewUIMacroMain* helper = ui::hud::GetMacroMain();
    ASSERT_NE(helper, nullptr);
    ASSERT_TRUE(ui::CNewUISystem::GetInstance()->IsVisible(ui::hud::kMacroMainWindowId));
    const std::vector<uint8_t> frame = rig->DrawnFrame();
    rig->SaveShot(frame, ("helper_window_" + std::to_string(w) + ".png").c_str());
    // The band under the helper, above the HUD, split into its left and right halves.
    const int left = static_cast<int>(helper->X() * sx) + 4;
    const int right = static_cast<int>((helper->X() + ui::hud::kMacroMainWidth) * sx) - 4;
    const int top = static_cast<int>((helper->Y() + ui::hud::kMacroMainHeight) * sy) + 4;
    const int bottom = static_cast<int>(ui::hud::CurrentHudMetrics().ArtY(0.0f) * sy) - 4;
    ASSERT_LT(top + 10, bottom);
    // How many colours the band's half shows, rounded to steps of 32: the
    // world's ground shows several, a bare strip one.
    const auto colours = [&](int from, int to) {
      std::set<int> seen;
      for (int y = top; y < bottom; ++y)
        for (int x = from; x < to; ++x) {
          const size_t i = PixelAt(x, y);
          seen.insert((frame[i] / 32) << 6 | (frame[i + 1] / 32) << 3 | frame[i + 2] / 32);
        }
      return seen.size();
    };
    const int middle = (left + right) / 2;
    const size_t underLeft = colours(left, middle), underRight = colours(middle, right);
    if (size.narrowed) {
      EXPECT_EQ(underLeft, 1u) << "the world shows under the helper's left half";
      EXPECT_EQ(underRight, 1u) << "the world shows under the helper's right half";
    } else {
      EXPECT_GT(underLeft, 1u) << "no world under the helper's left half";
      EXPECT_GT(underRight, 1u) << "no world under the helper's right half";
    }
  }
}

// The party window's face stands over the standard window frame, drawn from
// the sample's pictures: its side borders and its lower band are the frame's
// one dark colour, the top piece's under the title, not a lighter rim and a
// strip of another colour round the face; and at 1024 x 768, where no world
// lies behind the window, nothing of the bare strip shows between the frame's
// pieces (the back's foot meets the lower band, the band's sides the borders).
TEST_F(RightSideWindowsPixelsTest, ThePartyWindowsFrameIsOneDarkFrameWithNoGapBetweenItsPieces) {
  for (const ScreenSize& size : kSizes) {
    SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
    ASSERT_NO_FATAL_FAILURE(OpenAt(size, ui::social::kPartyWindowId));
    ui::social::CNewUIPartyInfoWindow* party = ui::social::GetPartyInfoWindow();
    ASSERT_NE(party, nullptr);
    const ui::UIWindowPlacement* placed = ui::FindUIWindowPlacement(party);
    ASSERT_NE(placed, nullptr);
    ASSERT_TRUE(ui::CNewUISystem::GetInstance()->IsVisible(ui::social::kPartyWindowId));
    // The sample folder's layout file gives the window its frame picture.
    EXPECT_TRUE(party->HasFramePicture());
    EXPECT_NE(party->FramePicture().texture, 30000) << "the frame picture loaded";
    const std::vector<uint8_t> frame = rig->DrawnFrame();
    rig->SaveShot(frame, ("party_window_" + std::to_string(w) + ".png").c_str());
    // The pixel of the window's unit (ux, uy), where its placement's offset puts the window.
    const float wx = static_cast<float>(party->X()) + placed->offsetX;
    const float wy = static_cast<float>(party->Y()) + placed->offsetY;
    const auto at = [&](float ux, float uy) {
      const int x = static_cast<int>((wx + ux) * sx);
      const int y = static_cast<int>((wy + uy) * sy);
      const size_t i = PixelAt(std::clamp(x, 0, w - 1), std::clamp(y, 0, h - 1));
      return std::array<int, 3>{frame[i], frame[i + 1], frame[i + 2]};
    };
    // The top piece right of the tabs, between the title and the tabs.
    const std::array<int, 3> top = at(184, 27);
    ASSERT_LT(top[0] + top[1] + top[2], 3 * 80) << "the top piece is dark";
    struct Spot {
      const char* what;
      float ux, uy;
    };
    for (const Spot& spot : {Spot{"the left border", 2.5f, 300}, Spot{"the right border", 187, 300},
                             Spot{"the left side beside the lower band", 2.5f, 405},
                             Spot{"the right side beside the lower band", 187, 405},
                             Spot{"the lower band", 95, 424}}) {
      const std::array<int, 3> got = at(spot.ux, spot.uy);
      const uint8_t drawn[3] = {static_cast<uint8_t>(got[0]), static_cast<uint8_t>(got[1]), static_cast<uint8_t>(got[2])};
      EXPECT_LT(Apart(drawn, top), 30) << spot.what << " " << got[0] << "," << got[1] << "," << got[2]
                                       << " against the top's " << top[0] << "," << top[1] << "," << top[2];
    }
    if (!size.narrowed) continue;
    // The bare strip under the window, above the HUD, and the frame's lower
    // part (the back's foot, the band and the sides beside it) over it.
    const std::array<int, 3> bare = at(95, 429 + 20);
    int holes = 0, firstX = -1, firstY = -1;
    const int left = static_cast<int>(wx * sx), right = static_cast<int>((wx + 190) * sx) - 1;
    for (int y = static_cast<int>((wy + 370) * sy); y < static_cast<int>((wy + 429) * sy) - 1; ++y)
      for (int x = left + 1; x < right; ++x)
        if (Apart(&frame[PixelAt(x, y)], bare) <= 3 && holes++ == 0) firstX = x, firstY = y;
    EXPECT_EQ(holes, 0) << "pixels of the frame's foot show the bare strip behind the window, the first at " << firstX
                        << ", " << firstY;
  }
}

}  // namespace right_side_windows_pixels_test
}  // namespace qx::test
