// The text list of a letter's read window draws its classic scroll bar from
// "Interface\win_scrollbar.jpg", the picture the start-up loads at 31221:
// drawn on a real GL context as the game starts its lists, with no window
// naming the picture, the bar's column between the text and the sender's
// photo holds the picture's colours and no white quad of a picture never
// named.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "app/InputState.h"
#include "assets/GlobalBitmap.h"
#include "tests/graphics/Cleared2DFrame.h"
#include "tests/graphics/UiFrameCapture.h"
#include "tests/support/TempGameFolder.h"
#include "tests/ui/KitSnapshot.h"
#include "tests/ui/KitTestSupport.h"
#include "tests/ui/SampleScrollBarPicture.h"
#include "tests/ui/ScopedPixelWindow.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/ListBoxDrawing.h"
#include "ui/kit/SocialListBoxes.h"

namespace qx::ui::letter_text_list_pixels_test {

namespace gfx = client::graphics;

constexpr int kWidth = 640;
constexpr int kHeight = 480;
// The start-up texture table's number of "Interface\win_scrollbar.jpg".
constexpr int32_t kStartupScrollBarPicture = 31221;
// A white picture the window draws before its list (a piece of its frame).
constexpr int32_t kFramePicture = 39102;

bool White(const std::vector<uint8_t>& frame, int x, int yFromTop) {
  const size_t i = (static_cast<size_t>(kHeight - 1 - yFromTop) * kWidth + static_cast<size_t>(x)) * 4;
  return frame[i] > 240 && frame[i + 1] > 240 && frame[i + 2] > 240;
}
bool PictureBlue(const std::vector<uint8_t>& frame, int x, int yFromTop) {
  const size_t i = (static_cast<size_t>(kHeight - 1 - yFromTop) * kWidth + static_cast<size_t>(x)) * 4;
  return frame[i] < 60 && frame[i + 1] > 60 && frame[i + 1] < 110 && frame[i + 2] > 150;
}

TEST(LetterTextListPixelsTest, TheLettersScrollBarIsDrawnFromTheStartupsScrollBarPicture) {
  pixeltest::ScopedPixelWindow window(kWidth, kHeight);
  if (!window.Ready()) GTEST_FAIL() << "no OpenGL display available";
  client::PointerX = client::PointerY = 630.0f;
  client::LeftButtonDown = 0;
  kittest::FixedAdvanceText text;
  SetKitTextRenderer(&text);
  GetListBoxTextures() = ListBoxTextures{};
  // The frame's picture made first, as the start-up makes other pictures
  // before the scroll bar's.
  ASSERT_TRUE(kittest::LoadTestTexture(kFramePicture, 8, 8));
  ASSERT_TRUE(kittest::LoadTestTexture(kStartupScrollBarPicture, 32, 32, {30, 80, 200, 255}));

  test::BeginCleared2DFrame();
  gfx::EnableAlphaTestWhite();
  KitDraw().Bitmap(kFramePicture, 10, 10, 20, 20, 0, 0, 1, 1, true, true, 0);
  // The letter's text as the read window lays it out: a list 280 wide and
  // 160 high whose bottom-left is at (40, 300), two lines of text.
  CUILetterTextListBox list;
  list.SetPosition(40, 300);
  list.SetSize(280, 160);
  list.AddText("Encontre-me perto da fogueira.");
  list.AddText("Brisa");
  list.Render();
  std::vector<uint8_t> frame = test::EndUiFrame(kWidth, kHeight);
  kittest::WriteFrameSnapshot(frame, kWidth, kHeight);
  SetKitTextRenderer(nullptr);
  assets::CGlobalBitmap::GetInstance().UnloadImage(kStartupScrollBarPicture, true);
  assets::CGlobalBitmap::GetInstance().UnloadImage(kFramePicture, true);

  // The bar's column: the 13 units at the list's right edge, from its top to its bottom.
  int white = 0, blue = 0;
  for (int y = 140; y < 300; ++y)
    for (int x = 320 - 13; x <= 320; ++x) {
      white += White(frame, x, y) ? 1 : 0;
      blue += PictureBlue(frame, x, y) ? 1 : 0;
    }
  EXPECT_EQ(white, 0) << "white pixels in the scroll bar's column: a picture drawn that was never named";
  EXPECT_GT(blue, 13 * 13) << "the scroll bar picture's colour covers less than an arrow's cell";
}

// With the sample folder's own picture the bar's two buttons are dark faces
// with a light arrow each, up at the top and down at the bottom: the sample
// once wrote a 4 x 4 pattern there and the buttons came out as flat squares.
TEST(LetterTextListPixelsTest, TheSamplesScrollBarPictureGivesTheButtonsTheirArrows) {
  pixeltest::ScopedPixelWindow window(kWidth, kHeight);
  if (!window.Ready()) GTEST_FAIL() << "no OpenGL display available";
  client::PointerX = client::PointerY = 630.0f;
  client::LeftButtonDown = 0;
  kittest::FixedAdvanceText text;
  SetKitTextRenderer(&text);
  GetListBoxTextures() = ListBoxTextures{};
  test::TempGameFolder folder;
  ASSERT_TRUE(pixeltest::LoadSampleScrollBarPicture(folder.Path()));

  test::BeginCleared2DFrame();
  CUILetterTextListBox list;
  list.SetPosition(40, 300);
  list.SetSize(280, 160);
  list.AddText("Encontre-me perto da fogueira.");
  list.Render();
  std::vector<uint8_t> frame = test::EndUiFrame(kWidth, kHeight);
  kittest::WriteFrameSnapshot(frame, kWidth, kHeight);
  SetKitTextRenderer(nullptr);
  assets::CGlobalBitmap::GetInstance().UnloadImage(pixeltest::kSampleScrollBarPicture, true);

  const pixeltest::FramePixel at = [&](int x, int y) {
    const size_t i = (static_cast<size_t>(kHeight - 1 - y) * kWidth + static_cast<size_t>(x)) * 4;
    return std::array<int, 3>{frame[i], frame[i + 1], frame[i + 2]};
  };
  // The list's right edge is at 320, its top at 140 and its bottom at 300.
  const struct {
    const char* name;
    int top;
    const char* arrowRows;
  } kButtons[] = {{"up", 139, "1 3 5 7"}, {"down", 288, "7 5 3 1"}};
  for (const auto& button : kButtons) {
    const pixeltest::ButtonLook look = pixeltest::LookAtButton(at, 308, button.top);
    EXPECT_EQ(look.arrowRows, button.arrowRows) << button.name << " button: the light arrow's row widths";
    EXPECT_EQ(look.white, 0) << button.name << " button";
    EXPECT_GT(look.dark, 100) << button.name << " button: its face";
  }
}

}  // namespace qx::ui::letter_text_list_pixels_test
