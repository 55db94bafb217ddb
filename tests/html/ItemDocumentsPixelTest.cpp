// The item window documents on a real GL context, over the fixture RML of
// the sample folder: an item grid drawn by its document (the item cell, an
// empty cell and the border read back in the document's colours), the grid
// whose document is missing drawing its classic cells for the rest of the
// run, the inventory frame's "gltex:" image cut out of a game texture, and a
// tooltip box placed where its model says.
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/ClientCustomData.h"
#include "app/ClientWindowContext.h"
#include "assets/GlobalBitmap.h"
#include "assets/InventoryItem.h"
#include "graphics/GL.h"
#include "graphics/GLStateCache.h"
#include "graphics/GraphicsBackendServices.h"
#include "graphics/OpenGLBackendServices.h"
#include "graphics/RenderPasses.h"
#include "html/InventoryDocuments.h"
#include "html/ItemTooltipDocument.h"
#include "html/RmlHost.h"
#include "html/rml/RmlOffscreenTarget.h"
#include "tests/graphics/GLTestContext.h"
#include "tools/writers/IniWriter.h"
#include "tools/writers/ItemAnswerWriter.h"
#include "tools/writers/ItemDocumentWriter.h"
#include "tests/support/SystemFontFace.h"
#include "tests/support/TempGameFolder.h"
#include "tools/writers/WrappedImageWriter.h"
#include "ui/inventory/InventoryDocuments.h"
#include "ui/inventory/NewUIInventoryCtrl.h"
#include "ui/tooltip/TooltipLineStore.h"
#include "world/character/ItemAttributes.h"
#include "world/items/NewUIItemMng.h"

namespace item_documents_pixel_test {

namespace gfx = qx::client::graphics;
using Rgb = std::array<int, 3>;

constexpr int kWidth = 640, kHeight = 480;
constexpr int kShield = 6 * 512 + 4;
qx::client::platform::NativeWindow* const kWindow = reinterpret_cast<qx::client::platform::NativeWindow*>(0x5158);

class ItemDocumentsPixels : public ::testing::Test {
 protected:
  void SetUp() override {
    gl_ = std::make_unique<qx::test::GLTestContext>(kWidth, kHeight);
    if (!gl_->Ready()) GTEST_FAIL() << "no OpenGL display available";
    qx::test::IniWriter config;
    config.Section("RMLUI").Key("Enable", 1);
    folder_.WriteText("Data/Custom/config.ini", config.Text());
    folder_.WriteFile("Data/Font/arial unicode ms.ttf", qx::test::SystemFontFace());
    qx::test::WriteItemDocuments(folder_.Path());
    qx::test::EnableItemPanels(folder_.Path());
    std::filesystem::remove(folder_.PathOf("Data/UI/InvGrid3.rml"));  // the grid of slot 3 cannot open
    kept_ = {qx::client::WindowPixelWidth, qx::client::WindowPixelHeight};
    qx::client::WindowPixelWidth = kWidth;
    qx::client::WindowPixelHeight = kHeight;
    qx::client::UiScaleX = qx::client::UiScaleY = 1.0f;
    std::array<uint8_t, qx::client::ClientCustomData::kFeatureBlockSize> block{};
    block[qx::client::ClientCustomData::kFeatureByteOffset + 16] = 6;
    keptBlock_ = qx::client::GetClientCustomData().FeatureBlock();
    qx::client::GetClientCustomData().SetFeatureBlock(block);
    gfx::SetGraphicsBackendServices(&gfx::backends::opengl::GetOpenGLBackendServices());
    ASSERT_TRUE(qxrml::Initialize(kWindow, kWidth, kHeight));
    ASSERT_TRUE(target_.Create(kWidth, kHeight));
    qx::ui::SetInventoryDocuments(&documents_);
  }
  void TearDown() override {
    if (!gl_ || !gl_->Ready()) return;
    qx::ui::SetInventoryDocuments(nullptr);
    qxrml::Shutdown();
    qx::client::GetClientCustomData().SetFeatureBlock(keptBlock_);
    gfx::SetGraphicsBackendServices(nullptr);
    qx::client::WindowPixelWidth = kept_[0];
    qx::client::WindowPixelHeight = kept_[1];
    qx::ui::TooltipLines().Clear();
  }

  // One frame: the drawing between a clear and the read-back.
  template <typename Draw>
  void Frame(Draw draw) {
    target_.BindAndClear(0, 0, 0, 1);
    gfx::GetGLStateCache() = gfx::GLStateCache{};
    gfx::GetGLStateCache().blendMode = gfx::kBlendModeUnknown;
    gfx::GetGLStateCache().lastBoundTexture = gfx::kTextureRebindMarker;
    gfx::BeginOrtho2D();
    draw();
    gfx::EndOrtho2D();
    glFinish();
    pixels_ = target_.ReadPixels();
    target_.Unbind();
  }
  Rgb At(int x, int y) const {
    const size_t i = (static_cast<size_t>(y) * kWidth + static_cast<size_t>(x)) * 4;
    return {pixels_[i], pixels_[i + 1], pixels_[i + 2]};
  }
  void ExpectNear(const char* what, int x, int y, Rgb want, int tolerance = 10) const {
    const Rgb got = At(x, y);
    for (size_t c = 0; c < 3; ++c)
      EXPECT_NEAR(got[c], want[c], tolerance) << what << " at (" << x << ", " << y << ") channel " << c;
  }
  void Snapshot(const std::string& name) const {
    if (const char* dir = std::getenv("QX_SNAPSHOT_DIR")) {
      std::ofstream out(std::string(dir) + "/" + name + ".png", std::ios::binary);
      const std::vector<uint8_t> png = qx::test::EncodePng(kWidth, kHeight, 4, pixels_);
      out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    }
  }

  std::unique_ptr<qx::test::GLTestContext> gl_;
  qx::test::TempGameFolder folder_;
  qx::rml::RmlOffscreenTarget target_;
  qxrml::InventoryDocuments documents_{qxrml::HostPanelCalls()};
  std::array<unsigned, 2> kept_{};
  std::array<uint8_t, qx::client::ClientCustomData::kFeatureBlockSize> keptBlock_{};
  std::vector<uint8_t> pixels_;
};

TEST_F(ItemDocumentsPixels, AGridDrawsItsCellsAsItsDocumentAndAGridWithoutOneKeepsTheClassicCells) {
  qx::world::CGMItemMng& table = qx::world::CGMItemMng::GetInstance();
  table.Clear();
  table.GetItemAttribute(kShield).CellWidth = table.GetItemAttribute(kShield).CellHeight = 2;
  table.GetItemAttribute(kShield).Durability = 20;
  qx::world::CNewUIItemMng items;
  // A cell frame that is clear inside, so the classic tints show through.
  qx::assets::CGlobalBitmap& bitmaps = qx::assets::CGlobalBitmap::GetInstance();
  bitmaps.UnloadImage(31347, true);
  const std::vector<uint8_t> png = qx::test::EncodePng(4, 4, 4, std::vector<uint8_t>(4 * 4 * 4, 0));
  ASSERT_TRUE(bitmaps.LoadImageFromMemory(31347, png.data(), png.size(), "item_documents_frame.png", 0x2600, 0x812F));
  qx::ui::CNewUIInventoryCtrl html, classic;
  ASSERT_TRUE(html.Create(nullptr, &items, nullptr, 100, 100, 8, 4));
  ASSERT_TRUE(classic.Create(nullptr, &items, nullptr, 100, 300, 8, 4));
  html.SetDocumentSlot(0);
  classic.SetDocumentSlot(3);
  const qx::test::ItemBytes12 sound = qx::test::MakeItemBytes(kShield, 0, 20);
  ASSERT_TRUE(html.AddItem(0, sound.data()));
  ASSERT_TRUE(classic.AddItem(0, sound.data()));

  for (int frame = 0; frame < 2; ++frame)
    Frame([&] {
      html.Render(false);
      classic.Render(false);
    });
  Snapshot("item_grid_documents");
  // The document: #3a3226 border lines, #2a4a4a item cells, #15120e empty cells (at 0xe0, 0xe8 over the border).
  ExpectNear("the document's item cell", 110, 110, {0x2a, 0x48, 0x48}, 14);
  ExpectNear("the document's empty cell", 100 + 5 * 20 + 10, 110, {0x1b, 0x17, 0x12}, 14);
  ExpectNear("the document's border", 99, 110, {0x3a, 0x32, 0x26}, 14);
  // The classic grid: the sound shield's grey-green tint over black, its
  // middle sunk under the modern look's black inset (alpha 0.55); the
  // cell's first column keeps the tint alone.
  ExpectNear("the classic item cell", 110, 310, {21, 35, 35});
  ExpectNear("the classic item cell's edge", 100, 310, {46, 77, 77});
  EXPECT_TRUE(documents_.GridDisabled(3));
  EXPECT_FALSE(documents_.GridDisabled(0));
  html.Release();
  classic.Release();
  table.Clear();
  bitmaps.UnloadImage(31347, true);
}

TEST_F(ItemDocumentsPixels, TheWindowsGameTextureImageAndTheTooltipBoxShowWhereTheirModelsPlaceThem) {
  // A 64 x 64 game texture: red on the left half, blue on the right.
  std::vector<uint8_t> rgba(64 * 64 * 4);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      uint8_t* p = &rgba[static_cast<size_t>(y * 64 + x) * 4];
      p[0] = x < 32 ? 220 : 20;
      p[2] = x < 32 ? 20 : 220;
      p[3] = 255;
    }
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 64, 64, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glBindTexture(GL_TEXTURE_2D, 0);

  qx::ui::InventoryWindowValues window;
  window.left = 400;
  window.top = 20;
  window.right = 590;
  window.bottom = 449;
  window.images.push_back({"gltex:" + std::to_string(texture) + ":0.500000:0.000000:0.500000:1.000000", 400, 20,
                           590, 449, 0xFFFFFFFFu, ""});
  window.texts.push_back({"Invent\xC3\xA1rio", 400, 20, 590, 41, 0xFFFFFFFFu, true, true});

  qx::ui::TooltipLines().Clear();
  qx::ui::TooltipLines().Set(0, "Escudo <b>", 3, true);
  qx::ui::TooltipLines().Set(1, "Defesa: 20", 0, false);
  qxrml::ItemTooltipDocument tooltip(qxrml::HostPanelCalls());
  qx::ui::ItemTooltipDocumentRequest request;
  request.x = 150;
  request.y = 200;
  request.count = 2;
  request.nameLine = 0;
  request.setStart = request.socketStart = 2;

  bool windowShown = false, tooltipShown = false;
  for (int frame = 0; frame < 3; ++frame)
    Frame([&] {
      windowShown = documents_.UpdateWindow(window);
      tooltipShown = tooltip.Update(request);
      qxrml::RenderMainContext();
    });
  Snapshot("inventory_and_tooltip_documents");
  EXPECT_TRUE(windowShown);
  EXPECT_TRUE(tooltipShown);
  ExpectNear("the frame image's blue half of the game texture", 500, 300, {20, 0, 220}, 16);
  // The tooltip: 240 px wide plus padding and border, centred on x = 150, from y = 200.
  ExpectNear("the tooltip box's fill", 40, 210, {0x0b, 0x14, 0x24}, 16);
  ExpectNear("left of the tooltip box", 10, 230, {0, 0, 0}, 4);
  ExpectNear("below the tooltip box", 150, 280, {0, 0, 0}, 4);
  glDeleteTextures(1, &texture);
}

}  // namespace item_documents_pixel_test
