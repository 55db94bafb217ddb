// The item tooltip on a real GL context: a tooltip hung near the bottom of
// the screen is moved up by exactly what would reach below the screen
// height minus 60, so the read-back finds its box's top edge there; a line
// on a band keeps the box's inner margin at the window sizes players use.
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <tuple>
#include <string>
#include <vector>

#include "app/InputState.h"
#include "app/ClientWindowContext.h"
#include "assets/InventoryItem.h"
#include "graphics/GL.h"
#include "graphics/GLStateCache.h"
#include "graphics/GraphicsBackendServices.h"
#include "graphics/OpenGLBackendServices.h"
#include "graphics/RenderPasses.h"
#include "tests/graphics/GLTestContext.h"
#include "tests/support/FakeClockService.h"
#include "tests/ui/KitSnapshot.h"
#include "tests/ui/ClassicWindowPixelFixture.h"
#include "tests/ui/KitTestSupport.h"
#include "tests/ui/WindowSizeScale.h"
#include "ui/HelpWindow.h"
#include "ui/TextRowWrap.h"
#include "ui/tooltip/NewUIItemTooltip.h"
#include "ui/tooltip/TooltipTextDrawer.h"
#include "world/character/ItemAttributes.h"

namespace qx::ui {
namespace item_tooltip_pixels_test {

namespace gfx = client::graphics;

constexpr int kWidth = 640, kHeight = 480;
constexpr int kRing = 13 * 512 + 8;

using Rgb = std::array<int, 3>;

Rgb PixelAt(const std::vector<uint8_t>& frame, int x, int yFromTop) {
  const size_t i = (static_cast<size_t>(kHeight - 1 - yFromTop) * kWidth + static_cast<size_t>(x)) * 4;
  return {frame[i], frame[i + 1], frame[i + 2]};
}

ItemTooltipTables RingTables() {
  ItemTooltipTables tables;
  ItemTooltipEntry ring;
  ring.group = kRing >> 9;
  ring.index = kRing & 511;
  ring.name = "Anel";
  ring.nameColor = 3;
  for (int i = 0; i < 6; ++i) ring.lines[static_cast<size_t>(i)] = {static_cast<int16_t>(i + 1), 0, 0};
  tables.items.push_back(ring);
  for (uint16_t id = 1; id <= 6; ++id) tables.texts.push_back({id, "Linha " + std::to_string(id), 65535});
  return tables;
}

TEST(ItemTooltipPixelsTest, ATooltipNearTheBottomMovesUpByExactlyTheOverflow) {
  test::GLTestContext ctx(kWidth, kHeight);
  if (!ctx.Ready()) GTEST_FAIL() << "no OpenGL display available";
  const unsigned savedSize[2] = {client::WindowPixelWidth, client::WindowPixelHeight};
  client::WindowPixelWidth = kWidth;
  client::WindowPixelHeight = kHeight;
  client::UiScaleX = client::UiScaleY = 1.0f;
  client::UiMetrics metrics{static_cast<float>(kWidth), static_cast<float>(kHeight)};
  client::RegisterUiMetrics(&metrics);
  gfx::SetGraphicsBackendServices(&gfx::backends::opengl::GetOpenGLBackendServices());
  kittest::FixedAdvanceText font;
  SetKitTextRenderer(&font);
  SetTextRowCutter([](const char* text, char* rows, int, int maxRows, int rowSize) {
    if (maxRows < 1) return 0;
    std::snprintf(rows, static_cast<size_t>(rowSize), "%s", text);
    return 1;
  });
  SetTooltipTextRenderer(&DrawTooltipBoxes);
  world::CGMItemMng::GetInstance().Clear();
  for (uint8_t& c : world::CGMItemMng::GetInstance().GetItemAttribute(kRing).RequireClass) c = 1;

  CNewUIItemTooltip tooltip;
  tooltip.SetTables(RingTables());
  assets::ITEM ring;
  ring.Type = static_cast<int16_t>(kRing);
  ring.SocketBonus = 255;

  gfx::GetGLStateCache() = gfx::GLStateCache{};
  gfx::GetGLStateCache().blendMode = gfx::kBlendModeUnknown;
  gfx::GetGLStateCache().lastBoundTexture = gfx::kTextureRebindMarker;
  const int hangY = 400;
  // The pointer rests above the tooltip's rows (one under it would move it
  // clear of the pointer's picture).
  const float savedPointerY = client::PointerY;
  client::PointerY = 10.0f;
  // The tooltip pops in over its first 180 ms; the frame read back is the
  // one after, with the pointer resting all along.
  test::FakeClockService clock;
  for (uint32_t now : {0u, 100u}) {
    clock.tickCount = now;
    gfx::BeginOrtho2D();
    tooltip.RenderItemTooltip(320, hangY, &ring, false, 0, false);
    gfx::EndOrtho2D();
  }
  clock.tickCount = 200;
  glClearColor(0.5f, 0.5f, 0.5f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  gfx::BeginOrtho2D();
  const int count = tooltip.RenderItemTooltip(320, hangY, &ring, false, 0, false);
  gfx::EndOrtho2D();
  glFinish();
  std::vector<uint8_t> frame(static_cast<size_t>(kWidth) * kHeight * 4);
  glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, frame.data());
  kittest::WriteFrameSnapshot(frame, kWidth, kHeight);

  // Nine lines, two of them half rows, of 12-pixel characters at 1.3.
  ASSERT_EQ(count, 9);
  ASSERT_EQ(tooltip.HalfRows(), 2);
  const int height = static_cast<int>((7 * 12.0f + 2 * 6.0f) * 1.3f);
  const int limit = kHeight - 60;
  const int expectedTop = hangY + 20 - (hangY + 20 + height - limit);
  EXPECT_EQ(tooltip.PlacedY(), expectedTop);
  int top = -1;
  for (int y = 0; y < kHeight && top < 0; ++y) {
    const Rgb p = PixelAt(frame, 320, y);
    if (std::abs(p[0] - 128) > 10 || std::abs(p[2] - 128) > 10) top = y;
  }
  EXPECT_EQ(top, expectedTop - 9) << "the box's frame in the read-back: 8 pixels above the text, one outside the fill";
  const Rgb inside = PixelAt(frame, 320, expectedTop + 3);
  EXPECT_LT(inside[0], 40) << "the box is filled dark over the grey";

  SetTooltipTextRenderer(nullptr);
  SetTextRowCutter({});
  SetKitTextRenderer(nullptr);
  world::CGMItemMng::GetInstance().Clear();
  client::UnregisterUiMetrics(&metrics);
  gfx::SetGraphicsBackendServices(nullptr);
  client::WindowPixelWidth = savedSize[0];
  client::WindowPixelHeight = savedSize[1];
  client::PointerY = savedPointerY;
}


// A line on a band of its colour (a set item's name) at the window sizes
// players use, in the client's face: the band keeps the inner margin the
// tooltip's other lines keep from its borders, ending where the widest line's
// letters do, instead of running out to the frame.
struct TooltipWindowSize {
  const char* name;
  int width, height;
};
const TooltipWindowSize kTooltipSizes[] = {{"at_800x600", 800, 600}, {"at_1024x768", 1024, 768}};
void PrintTo(const TooltipWindowSize& size, std::ostream* out) { *out << size.name; }

class TooltipBandPixels : public pixeltest::ClassicWindowPixelFixture,
                          public testing::WithParamInterface<TooltipWindowSize> {
 protected:
  TooltipBandPixels() : ClassicWindowPixelFixture(GetParam().width, GetParam().height) {}
  void SetUp() override {
    ClassicWindowPixelFixture::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    const int fontPx = kittest::SetWindowSizeScale(static_cast<unsigned>(GetParam().width),
                                                   static_cast<unsigned>(GetParam().height));
    metrics_ = {static_cast<float>(GetParam().width) / client::UiScaleX,
                static_cast<float>(GetParam().height) / client::UiScaleY};
    client::UiFontNormal = const_cast<client::UiFont*>(MakeFont("Arial", fontPx));
    client::UiFontBold = const_cast<client::UiFont*>(MakeFont("Arial", fontPx, 700));
  }
};

TEST_P(TooltipBandPixels, ABandedLineKeepsTheInnerMarginOfTheOtherLines) {
  // Code 8 of the classic palette: white on a brown band.
  const std::vector<TooltipLine> lines = {{"Conjunto do Drag\xC3\xA3o", 8}, {"Uma linha comum mais longa que o nome", 0}};
  test::BeginUiFrame();
  DrawTooltipText(200, 120, lines, 3);
  const std::vector<uint8_t> frame = test::EndUiFrame(GetParam().width, GetParam().height);
  Snapshot(frame, (std::string("tooltip-band-") + GetParam().name).c_str());
  int bandLeft = -1, bandRight = -1, bandFoot = -1, textLeft = -1, textRight = -1;
  for (int y = 0; y < GetParam().height; ++y)
    for (int x = 0; x < GetParam().width; ++x) {
      const Rgb c = At(frame, x, y);
      if (std::abs(c[0] - 160) + std::abs(c[1] - 102) + c[2] < 40) {
        bandLeft = bandLeft < 0 ? x : std::min(bandLeft, x);
        bandRight = std::max(bandRight, x);
        bandFoot = y;
      } else if (bandFoot >= 0 && y > bandFoot + 1 && c[0] > 200 && c[1] > 200 && c[2] > 200) {
        textLeft = textLeft < 0 ? x : std::min(textLeft, x);
        textRight = std::max(textRight, x);
      }
    }
  ASSERT_GE(bandLeft, 0) << "no band drawn";
  ASSERT_GE(textLeft, 0) << "no line drawn under the band";
  // Within the letters' side bearings and the centring's whole units.
  EXPECT_NEAR(bandLeft, textLeft, 3) << "the band starts at " << bandLeft << ", the widest line's letters at " << textLeft;
  EXPECT_NEAR(bandRight, textRight, 3) << "the band ends at " << bandRight << ", the widest line's letters at " << textRight;
}

std::string TooltipSizeName(const testing::TestParamInfo<TooltipWindowSize>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Sizes, TooltipBandPixels, testing::ValuesIn(kTooltipSizes), TooltipSizeName);

}  // namespace item_tooltip_pixels_test
}  // namespace qx::ui
