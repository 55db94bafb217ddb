// The item tooltip on a real GL context: a tooltip hung near the bottom of
// the screen is moved up by exactly what would reach below the screen
// height minus 60, so the read-back finds its box's top edge there.
#include <gtest/gtest.h>

#include <array>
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
#include "tests/ui/KitTestSupport.h"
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

}  // namespace item_tooltip_pixels_test
}  // namespace qx::ui
