// The bar's social button on a real GL context, drawn from the sample
// folder's own pictures while the friend window is open: a pushed plate in
// the bar's tones, not a stretched placeholder of coloured blocks.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "assets/GlobalBitmap.h"
#include "graphics/GL.h"
#include "tests/graphics/GLTestContext.h"
#include "tests/ui/HudTestSupport.h"
#include "tests/ui/SampleFolderPicture.h"
#include "ui/FriendMenu.h"
#include "ui/UIWindowMgr.h"

namespace qx::ui {
namespace friend_hud_button_pixels_test {

constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr int32_t kPushTexture = 31227;

class FriendHudButtonPixelsTest : public hudtest::HudSizedFixture {
 protected:
  FriendHudButtonPixelsTest() : HudSizedFixture(kWidth, kHeight) { CUIWindowMgr::Create(); }
  ~FriendHudButtonPixelsTest() override {
    CUIWindowMgr::Destroy();
    assets::CGlobalBitmap::GetInstance().UnloadImage(kPushTexture, true);
  }
};

TEST_F(FriendHudButtonPixelsTest, TheOpenFriendWindowsButtonIsAPushedPlateInTheBarsTones) {
  test::GLTestContext ctx(kWidth, kHeight);
  if (!ctx.Ready()) GTEST_FAIL() << "no OpenGL display available";
  UseGlBackend();
  ASSERT_TRUE(kittest::LoadSampleFolderPicture(kPushTexture, "Data/Interface/win_push.OZJ"));
  ASSERT_NE(CUIWindowMgr::GetInstance()->AddWindow(kWindowKindFriend, 100, 100, "Amigos", 0, kAddWindowNoClashPlacement),
            0u);
  CUIFriendMenu menu;
  const std::vector<uint8_t> frame = DrawFrame([&] { menu.RenderHudButton(); });

  const int x = menu.GetX(), y = menu.GetY(), w = 52, h = 18;
  using Rgb = std::array<int, 3>;
  const auto brightness = [](const Rgb& c) { return c[0] + c[1] + c[2]; };
  // Every pixel of the plate is a muted tone: the placeholder's stretched
  // texels were saturated blocks of blue and teal.
  int mostSaturated = 0;
  for (int py = y; py < y + h; ++py)
    for (int px = x; px < x + w; ++px) {
      const Rgb c = PixelAt(frame, px, py);
      mostSaturated = std::max(mostSaturated, *std::max_element(c.begin(), c.end()) - *std::min_element(c.begin(), c.end()));
    }
  EXPECT_LE(mostSaturated, 60) << "a pixel of the button far from the bar's tones";
  // Pressed in: shadow along the top and left, light along the bottom and
  // right, and between them one even face (right of the friends' figures).
  const Rgb face = PixelAt(frame, x + 36, y + 9);
  EXPECT_LT(brightness(PixelAt(frame, x + 30, y)), brightness(face) - 60) << "top edge in shadow";
  EXPECT_LT(brightness(PixelAt(frame, x, y + 9)), brightness(face) - 60) << "left edge in shadow";
  EXPECT_GT(brightness(PixelAt(frame, x + 30, y + h - 1)), brightness(face) + 60) << "bottom edge lit";
  EXPECT_GT(brightness(PixelAt(frame, x + w - 1, y + 9)), brightness(face) + 60) << "right edge lit";
  for (int py = y + 4; py < y + h - 4; ++py)
    for (int px = x + 30; px < x + w - 4; ++px) {
      const Rgb c = PixelAt(frame, px, py);
      for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(c[i], face[i], 10) << "the face at (" << px << ", " << py << ")";
    }
}

}  // namespace friend_hud_button_pixels_test
}  // namespace qx::ui
