// A name plate on a real GL context: the plate of a character standing at a
// known world point is drawn around the projection of the point above its
// head, its name in the colour of its colour class, its bubble line under it.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <cstring>
#include <vector>

#include "app/UiFonts.h"
#include "graphics/RendererCamera.h"
#include "graphics/ScreenProjection.h"
#include "graphics/WorldScreenProjection.h"
#include "tests/graphics/ScopedTestCamera.h"
#include "tests/graphics/UiFrameCapture.h"
#include "tests/text/ClassicTextFixture.h"
#include "tests/ui/KitSnapshot.h"
#include "text/UIRenderText.h"
#include "ui/kit/KitClassicText.h"
#include "ui/kit/KitText.h"
#include "ui/overhead/HeadChat.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterModelIds.h"
#include "world/character/CharacterRecords.h"

namespace qx::ui::overhead {
namespace plate_pixels_test {

using Rgb = std::array<int, 3>;
constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr int kSlot = 170;

class HeadChatPixelsTest : public text::testing::ClassicTextFixture {
 protected:
  // The base fixture or the window opening can skip the test, and a skip raised inside a called
  // function returns from that function alone. IsSkipped() is therefore asked after each of the
  // two, so that nothing below touches fonts or text rendering without a context.
  void SetUp() override {
    ClassicTextFixture::SetUp();
    if (IsSkipped()) return;
    OpenStripWindow(kWidth, kHeight);
    if (IsSkipped()) return;
    ASSERT_TRUE(text::CUIRenderText::GetInstance().Create(0));
    RegisterClassicKitText();
    savedNormal_ = client::UiFontNormal;
    // The normal UI font is a global, so the pointer saved just before goes back in TearDown. The
    // plate's real glyphs come from this 13 pixel font.
    client::UiFontNormal = const_cast<client::UiFont*>(MakeFont("DejaVu Sans", 13));
    const float eye[3] = {1000.0f, 0.0f, 1200.0f};
    camera_.emplace(kWidth, kHeight, -50.0f, eye);
    CGMHeadChat::GetInstance()->Clear();
    world::CHARACTER& c = *world::GetCharacter(kSlot);
    c.Initialize();
    c.Object.Initialize();
    c.Object.Live = c.Object.Visible = 1;
    c.Object.Kind = kPlateKindPlayer;
    c.Object.Type = world::MODEL_PLAYER;
    c.Object.Position[0] = 1200.0f;
    c.Object.Position[1] = 1300.0f;
    // The box top of 150 decides the plate's height in the world: with 40 added it gives the 190
    // that the test projects as its anchor.
    c.Object.BoundingBoxMax[2] = 150.0f;
    c.GuildMarkIndex = -1;
    std::strcpy(c.Name, "Halvard");
  }
  void TearDown() override {
    // TearDown also runs after a skipped SetUp. Without a window the steps below have nothing to
    // undo, so they are passed over and just the base fixture is torn down.
    if (HasStripWindow()) {
      world::CHARACTER& c = *world::GetCharacter(kSlot);
      c.Initialize();
      c.Object.Initialize();
      CGMHeadChat::GetInstance()->Clear();
      camera_.reset();
      SetKitTextRenderer(nullptr);
      client::UiFontNormal = savedNormal_;
      text::CUIRenderText::GetInstance().Destroy();
      CloseStripWindow();
    }
    ClassicTextFixture::TearDown();
  }
  // The frame holds its rows from the bottom up, four bytes a pixel, while callers count y from
  // the top. The top left pixel (0, 0) is thus in row 479 and starts at byte 479 * 640 * 4 =
  // 1226240.
  static Rgb At(const std::vector<uint8_t>& frame, int x, int yFromTop) {
    const size_t i = (static_cast<size_t>(kHeight - 1 - yFromTop) * kWidth + static_cast<size_t>(x)) * 4;
    return {frame[i], frame[i + 1], frame[i + 2]};
  }
  // The rectangle is cut to the frame before counting, so parts outside add nothing and a
  // rectangle of no or negative size gives 0.
  static int Count(const std::vector<uint8_t>& frame, int left, int top, int w, int h, bool (*test)(const Rgb&)) {
    int n = 0;
    for (int y = std::max(top, 0); y < std::min(top + h, kHeight); ++y)
      for (int x = std::max(left, 0); x < std::min(left + w, kWidth); ++x) n += test(At(frame, x, y)) ? 1 : 0;
    return n;
  }

  // Held as an optional because the camera is built in SetUp, after the window is open, and
  // dropped in TearDown before it closes.
  std::optional<test::ScopedTestCamera> camera_;
  client::UiFont* savedNormal_ = nullptr;
};

// Colour class 0: (150, 255, 240).
bool IsNameColour(const Rgb& c) { return c[1] > 200 && c[2] > 180 && c[0] > 90 && c[0] < 200; }
// The bubble text: (230, 220, 200).
bool IsBubbleColour(const Rgb& c) { return c[0] > 180 && c[1] > 170 && c[2] > 140 && c[0] >= c[2]; }
// The channel sum must pass 24, so a nearly black pixel such as (8, 8, 8) still counts as
// background.
bool IsLit(const Rgb& c) { return c[0] + c[1] + c[2] > 24; }

TEST_F(HeadChatPixelsTest, ThePlateIsDrawnAtTheProjectionOfThePointOverTheHead) {
  world::CHARACTER& c = *world::GetCharacter(kSlot);
  CGMHeadChat::GetInstance()->AddChat("Halvard", "hello there", &c, kHeadChatBubble);
  test::BeginUiFrame();
  CGMHeadChat::GetInstance()->Render();
  const std::vector<uint8_t> frame = test::EndUiFrame(kWidth, kHeight);
  kittest::WriteFrameSnapshot(frame, kWidth, kHeight);

  const float head[3] = {1200.0f, 1300.0f, 150.0f + 40.0f};
  int px = 0, py = 0;
  client::graphics::WorldToScreenPixel(head, px, py);
  // The colour counts reach up to 60 pixels to either side of the anchor, so a margin of 100 keeps
  // those areas inside the frame.
  ASSERT_GT(px, 100);
  ASSERT_LT(px, kWidth - 100);
  ASSERT_GT(py, 60);
  const HeadChatEntry& e = *CGMHeadChat::GetInstance()->FindEntry(&c);
  // The plate holds two lines here, so half its height is one line: the name fills the upper half
  // and the bubble the lower.
  const int line = e.Height / 2;
  EXPECT_GT(Count(frame, px - 40, py - e.Height, 80, line, IsNameColour), 15) << "the name in the top line";
  EXPECT_GT(Count(frame, px - 60, py - line, 120, line, IsBubbleColour), 15) << "the bubble line under it";
  // Four pixels of slack are left below the anchor and above the plate, and past them no lit pixel
  // is accepted across the full width.
  EXPECT_EQ(Count(frame, 0, py + 4, kWidth, kHeight - py - 4, IsLit), 0) << "nothing below the anchor";
  EXPECT_EQ(Count(frame, 0, 0, kWidth, py - e.Height - 4, IsLit), 0) << "nothing above the plate";
}

}  // namespace plate_pixels_test
}  // namespace qx::ui::overhead
