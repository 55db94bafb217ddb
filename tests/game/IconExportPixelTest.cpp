// The icon export on a real GL context: an item drawn by a stand-in model
// (a half-covering red quad with an opaque blue core at its top left) is read back on white
// and on black, and the PNG written under IconExport/ holds the cropped
// image with the quad's own colour and alpha and a transparent margin.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "app/ClientWindowContext.h"
#include "app/InputState.h"
#include "game/icons/GlIconRenderer.h"
#include "graphics/GL.h"
#include "graphics/StbImage.h"
#include "tests/graphics/GLTestContext.h"
#include "tests/support/TempGameFolder.h"
#include "ui/kit/UI3DRenderMng.h"
#include "world/character/ItemAttributes.h"

namespace qx::game::icons {
namespace icon_export_pixel_test {

constexpr int kWidth = 320, kHeight = 240;
constexpr int kRing = 13 * 512 + 68;

void Quad(float x, float y, float w, float h) {
  glBegin(GL_QUADS);
  glVertex2f(x, y);
  glVertex2f(x + w, y);
  glVertex2f(x + w, y + h);
  glVertex2f(x, y + h);
  glEnd();
}

TEST(IconExportPixelTest, TheExportedPngHoldsTheModelsColoursAndAlphaOnATransparentMargin) {
  test::GLTestContext ctx(kWidth, kHeight);
  if (!ctx.Ready()) GTEST_FAIL() << "no OpenGL display available";
  test::TempGameFolder folder;
  const std::array<unsigned, 2> kept{client::WindowPixelWidth, client::WindowPixelHeight};
  const float keptScale = client::UiScaleY;
  client::WindowPixelWidth = kWidth;
  client::WindowPixelHeight = kHeight;
  client::UiScaleY = 1.0f;
  world::CGMItemMng& table = world::CGMItemMng::GetInstance();
  table.Clear();
  world::ITEM_ATTRIBUTE& ring = table.GetItemAttribute(kRing);
  std::strcpy(ring.Name, "Anel");
  ring.CellWidth = ring.CellHeight = 1;

  ui::Item3DHooks& hooks = ui::GetItem3DHooks();
  hooks.beginPass = [](int w, int h) {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, w, h, 0, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  };
  hooks.endPass = [] { glDisable(GL_BLEND); };
  hooks.itemPixelSize = [](int type, int& w, int& h) {
    w = h = 40;
    return type == kRing;
  };
  float pointerSeen = 0;
  hooks.renderItemClipped = [&pointerSeen](float x, float y, float w, float h, int, int, int, int, bool) {
    pointerSeen = client::PointerX;
    glColor4f(1.0f, 0.0f, 0.0f, 0.5f);  // the half-covering quad
    Quad(x, y, w, h);
    glColor4f(0.0f, 0.0f, 1.0f, 1.0f);  // the opaque core
    Quad(x + 4, y + 4, 8, 8);  // at the top left, so a flipped image shows
  };

  GlIconRenderer renderer;
  std::vector<std::string> messages;
  IconExporter exporter(
      renderer,
      [](int type) {
        const world::ITEM_ATTRIBUTE& a = world::CGMItemMng::GetInstance().GetItemAttribute(type);
        return IconItemInfo{a.Name[0] != '\0', a.CellWidth, a.CellHeight};
      },
      [](int) { return std::string("Anel"); }, [&messages](const std::string& line) { messages.push_back(line); });
  client::PointerX = 123;
  ASSERT_TRUE(exporter.HandleCommand("/exporticones faltando 64"));
  ASSERT_EQ(exporter.JobCount(), 2u) << "the ring is an on-demand item of group 13: plain and excellent";
  for (int frame = 0; frame < 10 && exporter.IsRunning(); ++frame) exporter.Step();
  EXPECT_FALSE(exporter.IsRunning());
  EXPECT_EQ(exporter.Saved(), 2);
  EXPECT_EQ(pointerSeen, -5000.0f) << "the pointer is out of the way while the model draws";
  EXPECT_EQ(client::PointerX, 123.0f) << "and back afterwards";

  std::ifstream in(folder.PathOf("IconExport/13-68.png"), std::ios::binary);
  const std::vector<uint8_t> png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  client::graphics::DecodedImage image;
  ASSERT_EQ(client::graphics::DecodeImage(png.data(), png.size(), 4, 4096, image),
            client::graphics::ImageDecodeResult::kOk);
  // The 64 px icon scales the 20-unit cell by 3.2: a 64-pixel box, the quad
  // 40 pixels of it, cropped with 2 pixels of margin.
  EXPECT_EQ(image.width, 44);
  EXPECT_EQ(image.height, 44);
  const auto at = [&image](int x, int y) { return &image.pixels[(static_cast<size_t>(y) * image.width + x) * 4]; };
  EXPECT_EQ(at(0, 0)[3], 0) << "the margin is transparent";
  const uint8_t* half = at(34, 34);
  EXPECT_NEAR(half[3], 128, 3) << "the quad's alpha";
  EXPECT_NEAR(half[0], 255, 4) << "its red, undarkened";
  EXPECT_NEAR(half[2], 0, 4);
  const uint8_t* core = at(9, 9);
  EXPECT_EQ(core[3], 255) << "the core is opaque";
  EXPECT_NEAR(core[2], 255, 4);

  std::ifstream index(folder.PathOf("IconExport/index.csv"), std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(index)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text, std::string(kIconIndexHeader) + "13-68.png;13;68;0;0;Anel;1;1\n13-68_0_e.png;13;68;0;1;Anel;1;1\n");

  ui::ResetItem3DHooks();
  table.Clear();
  client::WindowPixelWidth = kept[0];
  client::WindowPixelHeight = kept[1];
  client::UiScaleY = keptScale;
}

}  // namespace icon_export_pixel_test
}  // namespace qx::game::icons
