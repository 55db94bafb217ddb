// The quest window drawn for real from the atlas our writer makes: the
// panel, its gold edge and title strip, the detail pane edged in the shown
// quest's category colour, the selected row's bar and the close button land
// on their rectangles in the read-back frame (QX_UI_SNAPSHOT keeps it).
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/ClientWindowContext.h"
#include "app/InputState.h"
#include "assets/GlobalBitmap.h"
#include "graphics/GL.h"
#include "graphics/GLStateCache.h"
#include "graphics/GraphicsBackendServices.h"
#include "graphics/OpenGLBackendServices.h"
#include "graphics/RenderPasses.h"
#include "tests/graphics/GLTestContext.h"
#include "tests/ui/KitSnapshot.h"
#include "tests/ui/KitTestSupport.h"
#include "tools/writers/QuestSystemFrameWriter.h"
#include "tools/writers/QuestSystemPictureWriter.h"
#include "tools/writers/WrappedImageWriter.h"
#include "ui/kit/KitNeighbours.h"
#include "ui/quest/NewUIQuestSystem.h"
#include "ui/quest/QuestSystemState.h"
#include "tests/graphics/Cleared2DFrame.h"

namespace qx::ui::quest {
namespace quest_system_pixels_test {

namespace gfx = client::graphics;

// The GL context, the client's window size and the read-back buffer all take this size, and
// PixelAt's index arithmetic depends on the three agreeing.
constexpr int kWidth = 1024;
constexpr int kHeight = 768;
using Rgb = std::array<int, 3>;

// Saves the client's window size and UI scale and restores them afterwards, since these are
// globals other tests in the process also read.
class QuestSystemPixelsTest : public ::testing::Test {
 protected:
  QuestSystemPixelsTest()
      : savedSize_{client::WindowPixelWidth, client::WindowPixelHeight},
        savedScale_{client::UiScaleX, client::UiScaleY} {
    client::WindowPixelWidth = kWidth;
    client::WindowPixelHeight = kHeight;
    // At scale 1 a UI coordinate equals a pixel, which lets the probes use the window's X and Y
    // directly as frame positions.
    client::UiScaleX = client::UiScaleY = 1.0f;
    GetQuestSystemState() = QuestSystemState{};
  }
  ~QuestSystemPixelsTest() override {
    client::WindowPixelWidth = savedSize_[0];
    client::WindowPixelHeight = savedSize_[1];
    client::UiScaleX = savedScale_[0];
    client::UiScaleY = savedScale_[1];
    gfx::SetGraphicsBackendServices(nullptr);
    ResetKitNeighbourHooks();
    assets::CGlobalBitmap::GetInstance().UnloadImage(kQuestSystemTexture, true);
    GetQuestSystemState() = QuestSystemState{};
  }

 private:
  unsigned savedSize_[2];
  float savedScale_[2];
};

// glReadPixels returns the bottom row first, so the row is flipped: yFromTop 0 reads row 767 and
// yFromTop 767 reads row 0. Pixel x = 2 of the bottom row starts at byte 8. Alpha is dropped. The
// coordinates are not checked, so callers must stay inside the frame.
Rgb PixelAt(const std::vector<uint8_t>& frame, int x, int yFromTop) {
  const size_t i = (static_cast<size_t>(kHeight - 1 - yFromTop) * kWidth + static_cast<size_t>(x)) * 4;
  return {frame[i], frame[i + 1], frame[i + 2]};
}

TEST_F(QuestSystemPixelsTest, TheWindowDrawsFromTheGeneratedAtlas) {
  test::GLTestContext ctx(kWidth, kHeight);
  // Without a display the test fails rather than skips, so a machine that cannot draw does not
  // pass unnoticed.
  if (!ctx.Ready()) GTEST_FAIL() << "no OpenGL display available";
  // y = 790 lies below the 768-pixel frame, so no part of the window is drawn in a hovered look.
  client::PointerX = client::PointerY = 790.0f;
  SetKitDrawLayer(nullptr);
  // Set once the context is ready and before the atlas is loaded, since the texture upload needs
  // both.
  gfx::SetGraphicsBackendServices(&gfx::backends::opengl::GetOpenGLBackendServices());
  const std::vector<uint8_t> png =
      test::EncodePng(test::kQuestAtlasSide, test::kQuestAtlasSide, 4, test::QuestSystemAtlasPixels());
  // Loaded under the id the window draws from, so the generated picture takes the place of a file
  // on disk.
  ASSERT_TRUE(assets::CGlobalBitmap::GetInstance().LoadImageFromMemory(kQuestSystemTexture, png.data(), png.size(),
                                                                         "questsys.png", 0x2601, 0x812F));
  // A selected dungeon quest with its detail.
  test::QuestEntryFields quest;
  quest.questId = 9;
  quest.category = 1;
  const test::Bytes list = test::MakeQuestListFrame(0, {quest});
  ReceiveQuestList(list.data(), static_cast<int>(list.size()));
  test::QuestDetailFields detail;
  // The same id as the list entry: receiving the detail is what selects the quest, as the list is
  // sent with flags 0. The selected row's bar and the pane's edge colour both depend on that.
  detail.questId = 9;
  detail.category = 1;
  const test::Bytes frameBytes = test::MakeQuestDetailFrame(detail);
  ReceiveQuestDetail(frameBytes.data(), static_cast<int>(frameBytes.size()));

  CNewUIQuestSystem window;
  window.UpdatePosition();
  window.Show(true);
  const int x = window.X(), y = window.Y();
  // Guards the read-back: a probe x beyond the row's end would land on the next row of the buffer
  // and compare the wrong pixel.
  ASSERT_LE(x + kQuestWindowWidth, kWidth) << x << "," << y << " on " << client::GetScreenWidth();

  // The 2D pass must be open before Render and closed after it, and the pixels are read only once
  // glFinish has let the drawing complete.
  test::BeginCleared2DFrame();
  gfx::EnableAlphaTestWhite();
  window.Render();
  gfx::EndOrtho2D();
  glFinish();
  std::vector<uint8_t> frame(static_cast<size_t>(kWidth) * kHeight * 4);
  // A row of 1024 RGBA pixels is 4096 bytes, a multiple of four, so the default pack alignment
  // adds no padding and PixelAt can index the buffer as one tight block.
  glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, frame.data());
  kittest::WriteFrameSnapshot(frame, kWidth, kHeight);

  // A point in frame pixels from the top left, with the colour expected there and the difference
  // allowed on each channel.
  struct Probe {
    const char* what;
    int x, y;
    Rgb color;
    int tolerance;
  };
  // Positions are offsets from the window's corner, so they follow the window if it moves but must
  // be updated with its layout. The last probe sits 5 pixels past the right edge and expects
  // black, which shows that nothing spills over there.
  const Probe probes[] = {
      {"the panel under the counter", x + 150, y + 418, {27, 29, 41}, 6},
      {"the gold edge", x + 1, y + 200, {200, 160, 80}, 8},
      {"the title strip", x + 100, y + 8, {69, 57, 40}, 10},
      {"the dungeon pane's blue edge", x + 303, y + 200, {90, 160, 255}, 12},
      {"inside the pane", x + 480, y + 300, {21, 23, 32}, 6},
      {"the selected row's bar over the list", x + 140, y + 57 + 15 + 7, {120, 103, 68}, 25},
      {"the shown dungeon filter", x + 20 + 6, y + 333 + 18 + 6, {120, 235, 110}, 12},
      {"the close button's face", x + 545, y + 398, {92, 62, 30}, 10},
      {"outside the window", x + kQuestWindowWidth + 5, y + 200, {0, 0, 0}, 2},
  };
  for (const Probe& p : probes) {
    const Rgb got = PixelAt(frame, p.x, p.y);
    for (int c = 0; c < 3; ++c)
      EXPECT_NEAR(got[static_cast<size_t>(c)], p.color[static_cast<size_t>(c)], p.tolerance)
          << p.what << " channel " << c << " (" << got[0] << "," << got[1] << "," << got[2] << ")";
  }
}

}  // namespace quest_system_pixels_test
}  // namespace qx::ui::quest
