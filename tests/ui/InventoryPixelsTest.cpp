// The item grid on a real GL context: the read-back shows the durability
// tint of a broken item, the tint of a sound one and the blue preview of a
// free cell under the cursor item; in the modern look the cells of the item
// in use show its mark instead.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "app/ClientCustomData.h"
#include "app/ClientWindowContext.h"
#include "app/InputState.h"
#include "assets/GlobalBitmap.h"
#include "assets/InventoryItem.h"
#include "graphics/GL.h"
#include "graphics/GLStateCache.h"
#include "graphics/GraphicsBackendServices.h"
#include "graphics/OpenGLBackendServices.h"
#include "graphics/RenderPasses.h"
#include "tests/graphics/GLTestContext.h"
#include "tools/writers/ItemAnswerWriter.h"
#include "tools/writers/WrappedImageWriter.h"
#include "tests/ui/KitSnapshot.h"
#include "ui/inventory/InventoryActionHooks.h"
#include "ui/inventory/NewUIInventoryCtrl.h"
#include "ui/inventory/NewUIPickedItem.h"
#include "ui/kit/KitDrawLayer.h"
#include "world/character/ItemAttributes.h"
#include "world/items/NewUIItemMng.h"
#include "tests/graphics/Cleared2DFrame.h"

namespace qx::ui {
namespace inventory_pixels_test {

namespace gfx = client::graphics;

// The context and client::WindowPixelWidth and Height all take this size, and the tests set both
// UI scales to 1.0, so a layout unit is one pixel and a grid coordinate can be probed as it
// stands.
constexpr int kWidth = 640, kHeight = 480;
// A type is a group times 512 plus a number within the group: the shield is 3076 and the potion
// 7168, both small enough for the int16_t cast that fills ITEM::Type.
constexpr int kShield = 6 * 512 + 4, kPotion = 14 * 512 + 0;

using Rgb = std::array<int, 3>;

// Gives red, green and blue of one pixel and drops alpha. x and y must lie inside the frame, as
// nothing here checks them.
Rgb PixelAt(const std::vector<uint8_t>& frame, int x, int yFromTop) {
  // glReadPixels stores the bottom row first, so a y counted from the top has to be turned over.
  // For (115, 115) the row is 480 - 1 - 115 = 364 and the byte index (364 * 640 + 115) * 4 =
  // 932300.
  const size_t i = (static_cast<size_t>(kHeight - 1 - yFromTop) * kWidth + static_cast<size_t>(x)) * 4;
  return {frame[i], frame[i + 1], frame[i + 2]};
}

// A cell frame that is clear inside, so the tints show through.
bool LoadClearFrame() {
  assets::CGlobalBitmap& table = assets::CGlobalBitmap::GetInstance();
  // The slot is emptied first, so that the picture drawn from it is the one loaded below and not
  // one left by earlier code.
  table.UnloadImage(31347, true);
  // Sixteen texels of four zero bytes: alpha 0 as well as black, so the frame adds nothing to the
  // colour the probes measure.
  const std::vector<uint8_t> rgba(4 * 4 * 4, 0);
  const std::vector<uint8_t> png = test::EncodePng(4, 4, 4, rgba);
  return table.LoadImageFromMemory(31347, png.data(), png.size(), "inventory_test_frame.png", 0x2600, 0x812F);
}

// Draws the grid alone over black and reads the frame back.
std::vector<uint8_t> DrawGridFrame(CNewUIInventoryCtrl& grid) {
  // The grid is drawn between the start of the cleared 2D frame and EndOrtho2D, and the pixels are
  // read only after both, while the context still holds the picture.
  qx::test::BeginCleared2DFrame();
  grid.Render(false);
  gfx::EndOrtho2D();
  glFinish();
  // Four bytes a pixel, 1,228,800 in all. A row is 2560 bytes, a multiple of every pack alignment
  // OpenGL allows, so the rows arrive without padding and PixelAt can index them directly.
  std::vector<uint8_t> frame(static_cast<size_t>(kWidth) * kHeight * 4);
  glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, frame.data());
  return frame;
}

// One frame holds all four states: a shield of durability 0 at cell 0, one of full durability at
// cell 4, a potion held over a free cell, and cells with nothing in them. Each is then probed at
// one pixel.
TEST(InventoryPixelsTest, TheGridDrawsDurabilityTintsAndTheDropPreview) {
  // Declared first so that it is destroyed last: the loads, the drawing and the unloading at the
  // end all happen while the context exists.
  test::GLTestContext ctx(kWidth, kHeight);
  // A machine without a display fails the test rather than skipping it. GTEST_FAIL also returns,
  // here before any shared setting has been changed.
  if (!ctx.Ready()) GTEST_FAIL() << "no OpenGL display available";
  const unsigned savedSize[2] = {client::WindowPixelWidth, client::WindowPixelHeight};
  // The classic look (the wide looks draw cells of their own).
  const auto savedFeatures = client::GetClientCustomData().FeatureBlock();
  // The whole block is copied and one byte changed, so the other features keep the values they
  // had. Byte 16 chooses the look, and 0 is the classic one.
  auto classic = savedFeatures;
  classic[client::ClientCustomData::kFeatureByteOffset + 16] = 0;
  client::GetClientCustomData().SetFeatureBlock(classic);
  client::WindowPixelWidth = kWidth;
  client::WindowPixelHeight = kHeight;
  client::UiScaleX = client::UiScaleY = 1.0f;
  gfx::SetGraphicsBackendServices(&gfx::backends::opengl::GetOpenGLBackendServices());
  ASSERT_TRUE(LoadClearFrame());

  world::CGMItemMng& table = world::CGMItemMng::GetInstance();
  // The attribute table is shared by the whole process. Clearing it leaves the two types set up
  // below as the ones with a known size.
  table.Clear();
  table.GetItemAttribute(kShield).CellWidth = table.GetItemAttribute(kShield).CellHeight = 2;
  // The full durability of the type. The two shields below carry 0 and 20 against it, which makes
  // one broken and the other sound.
  table.GetItemAttribute(kShield).Durability = 20;
  table.GetItemAttribute(kPotion).CellWidth = table.GetItemAttribute(kPotion).CellHeight = 1;
  world::CNewUIItemMng items;
  CNewUIInventoryCtrl grid;
  // The grid's corner is at (100, 100), with 8 columns and 4 rows of 20-unit cells. Cell indexes
  // run along the rows, so index 8 starts the second row.
  ASSERT_TRUE(grid.Create(nullptr, &items, nullptr, 100, 100, 8, 4));
  const test::ItemBytes12 broken = test::MakeItemBytes(kShield, 0, 0);
  const test::ItemBytes12 sound = test::MakeItemBytes(kShield, 0, 20);
  // Each shield covers two columns and two rows from its index: columns 0 and 1 here, columns 4
  // and 5 for the next. Rows 2 and 3 stay free for the drop preview.
  ASSERT_TRUE(grid.AddItem(0, broken.data()));
  ASSERT_TRUE(grid.AddItem(4, sound.data()));
  assets::ITEM held;
  held.Type = static_cast<int16_t>(kPotion);
  ASSERT_TRUE(CreatePickedItem(&items, nullptr, nullptr, &held));
  // The middle of the cell in column 2, row 3, which is (150, 170). No shield reaches that row, so
  // the one-cell potion fits there and the preview takes its free colour.
  client::PointerX = 100 + 2 * 20 + 10;
  client::PointerY = 100 + 3 * 20 + 10;

  const std::vector<uint8_t> frame = DrawGridFrame(grid);
  kittest::WriteFrameSnapshot(frame, kWidth, kHeight);
  // The frame is already a copy in memory, so the held item can go before the checks. It was made
  // with the local item manager and is dropped while that manager still exists.
  DeletePickedItem();

  // The points are pixels from the top left. The sound shield is probed at (205, 125), in column 5
  // and row 1, so its tint must reach the cell diagonally opposite the one it was added at.
  struct Probe {
    const char* what;
    int x, y;
    Rgb color;
  };
  // Each tint at its alpha over black.
  const Probe probes[] = {
      {"the broken shield's red", 100 + 15, 100 + 15, {102, 0, 0}},
      {"the sound shield's grey-green", 100 + 4 * 20 + 25, 100 + 25, {46, 77, 77}},
      {"the free target cell's blue", 100 + 2 * 20 + 10, 100 + 3 * 20 + 10, {10, 41, 82}},
      {"an empty cell", 100 + 7 * 20 + 10, 100 + 10, {0, 0, 0}},
  };
  // Over black, blending leaves the tint multiplied by its alpha. The margin of 8 absorbs rounding
  // in the blend and is far smaller than the gaps between the expected colours.
  for (const Probe& p : probes) {
    const Rgb got = PixelAt(frame, p.x, p.y);
    for (int c = 0; c < 3; ++c)
      EXPECT_NEAR(got[static_cast<size_t>(c)], p.color[static_cast<size_t>(c)], 8)
          << p.what << " at (" << p.x << ", " << p.y << ") channel " << c;
  }
  // The grid and the test picture are released while the context is alive. The look, the window
  // size and the graphics services are shared with other tests, so they are put back or cleared
  // here too.
  grid.Release();
  table.Clear();
  client::GetClientCustomData().SetFeatureBlock(savedFeatures);
  assets::CGlobalBitmap::GetInstance().UnloadImage(31347, true);
  gfx::SetGraphicsBackendServices(nullptr);
  client::WindowPixelWidth = savedSize[0];
  client::WindowPixelHeight = savedSize[1];
}

// The in-use hook captures nothing and reads the item from here. Each pass of the loop sets it
// once its grid holds the items, and clears it before that grid is released, so it does not
// outlive the item.
const assets::ITEM* g_inUse = nullptr;

// The mark of an item in use: gold, 84 texels square as the look draws it.
bool LoadInUseMark() {
  assets::CGlobalBitmap& table = assets::CGlobalBitmap::GetInstance();
  table.UnloadImage(35492, true);
  std::vector<uint8_t> rgba;
  // Alpha 255 makes the mark cover what lies under it, so a marked cell can be compared with plain
  // gold and not with a mixture of gold and tint.
  for (int i = 0; i < 84 * 84; ++i) rgba.insert(rgba.end(), {230, 180, 40, 255});
  const std::vector<uint8_t> png = test::EncodePng(84, 84, 4, rgba);
  return table.LoadImageFromMemory(35492, png.data(), png.size(), "inventory_test_in_use.png", 0x2601, 0x812F);
}

// The same two sound shields, the first one in use, in the classic and the modern look.
TEST(InventoryPixelsTest, TheModernLookMarksTheCellsOfTheItemInUse) {
  test::GLTestContext ctx(kWidth, kHeight);
  if (!ctx.Ready()) GTEST_FAIL() << "no OpenGL display available";
  const unsigned savedSize[2] = {client::WindowPixelWidth, client::WindowPixelHeight};
  const auto savedFeatures = client::GetClientCustomData().FeatureBlock();
  InventoryActionHooks& hooks = GetInventoryActionHooks();
  // hooks is a reference to the shared set, so a copy has to be taken before the assignment below.
  // The copy is written back at the end.
  const InventoryActionHooks savedHooks = hooks;
  // Items are compared by address. The two shields are made from the same bytes, so nothing in
  // their contents could tell them apart.
  hooks.itemInUse = [](const assets::ITEM* item) { return item == g_inUse; };
  client::WindowPixelWidth = kWidth;
  client::WindowPixelHeight = kHeight;
  client::UiScaleX = client::UiScaleY = 1.0f;
  gfx::SetGraphicsBackendServices(&gfx::backends::opengl::GetOpenGLBackendServices());
  ASSERT_TRUE(LoadClearFrame());
  world::CGMItemMng& table = world::CGMItemMng::GetInstance();
  table.Clear();
  table.GetItemAttribute(kShield).CellWidth = table.GetItemAttribute(kShield).CellHeight = 2;
  table.GetItemAttribute(kShield).Durability = 20;

  const Rgb gold = {230, 180, 40}, soundTint = {46, 77, 77};
  // The modern look sinks the middle of the shield not in use (a black inset at 0.55).
  const Rgb sunkTint = {21, 35, 35};
  // In the classic look both shields must show the same tint although the hook reports one as in
  // use. This proves that the mark belongs to the modern look and not to the hook alone.
  const struct {
    const char* look;
    int mode16;
    Rgb inUseCell, otherCell;
  } cases[] = {{"classic", 0, soundTint, soundTint}, {"modern", 6, gold, sunkTint}};
  for (const auto& c : cases) {
    auto features = savedFeatures;
    features[client::ClientCustomData::kFeatureByteOffset + 16] = static_cast<uint8_t>(c.mode16);
    // The look is set before the grid is created, so creation and drawing both happen under the
    // look being tested.
    client::GetClientCustomData().SetFeatureBlock(features);
    world::CNewUIItemMng items;
    CNewUIInventoryCtrl grid;
    ASSERT_TRUE(grid.Create(nullptr, &items, nullptr, 100, 100, 8, 4));
    // Loaded after Create on each pass, so the gold picture is what the slot holds when the frame
    // is drawn.
    ASSERT_TRUE(LoadInUseMark());
    const test::ItemBytes12 sound = test::MakeItemBytes(kShield, 0, 20);
    ASSERT_TRUE(grid.AddItem(0, sound.data()));
    ASSERT_TRUE(grid.AddItem(4, sound.data()));
    // The pointer must come from the grid, since the hook compares addresses and the bytes given
    // to AddItem are a separate object.
    g_inUse = grid.FindItemAtIndex(0);
    // The corner of the window lies outside the grid, so no cell is under the cursor when the
    // tints are measured.
    client::PointerX = client::PointerY = 0;

    const std::vector<uint8_t> frame = DrawGridFrame(grid);
    if (c.mode16 == 6) kittest::WriteFrameSnapshot(frame, kWidth, kHeight);

    // The first two points lie in cells (0, 0) and (1, 1) of the shield in use, so a mark drawn in
    // the first cell alone would fail. The third lies in the other shield, 5 pixels inside its
    // cell, where the inset already applies.
    const struct {
      const char* what;
      int x, y;
      Rgb color;
    } probes[] = {
        {"each cell of the shield in use", 100 + 10, 100 + 10, c.inUseCell},
        {"each cell of the shield in use", 100 + 30, 100 + 30, c.inUseCell},
        {"the shield not in use keeps its tint", 100 + 4 * 20 + 25, 100 + 25, c.otherCell},
    };
    for (const auto& p : probes) {
      const Rgb got = PixelAt(frame, p.x, p.y);
      for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(got[static_cast<size_t>(k)], p.color[static_cast<size_t>(k)], 8)
            << c.look << ": " << p.what << " at (" << p.x << ", " << p.y << ") channel " << k;
    }
    g_inUse = nullptr;
    grid.Release();
  }
  hooks = savedHooks;
  client::GetClientCustomData().SetFeatureBlock(savedFeatures);
  table.Clear();
  assets::CGlobalBitmap::GetInstance().UnloadImage(31347, true);
  assets::CGlobalBitmap::GetInstance().UnloadImage(35492, true);
  gfx::SetGraphicsBackendServices(nullptr);
  client::WindowPixelWidth = savedSize[0];
  client::WindowPixelHeight = savedSize[1];
}


// Puts an opaque picture of one colour in a slot. The channels are cut to a byte, so they must lie
// between 0 and 255.
bool LoadSolidPicture(int32_t index, Rgb color) {
  assets::CGlobalBitmap& table = assets::CGlobalBitmap::GetInstance();
  table.UnloadImage(index, true);
  std::vector<uint8_t> rgba;
  for (int i = 0; i < 21 * 21; ++i)
    rgba.insert(rgba.end(), {static_cast<uint8_t>(color[0]), static_cast<uint8_t>(color[1]),
                             static_cast<uint8_t>(color[2]), 255});
  const std::vector<uint8_t> png = test::EncodePng(21, 21, 4, rgba);
  return table.LoadImageFromMemory(index, png.data(), png.size(), "inventory_test_" + std::to_string(index) + ".png",
                                   0x2600, 0x812F);
}

// Toggle items switched on (durability 254) take the use-box frames: the
// single one when one cell high, else the top one on the first row and the
// lower one below it, also on the grid's last row. A toggle item switched
// off and any other item keep the clear cell frame; the modern look sinks
// the middle of every sound cell under a black inset.
TEST(InventoryPixelsTest, SwitchedOnToggleItemsTakeTheUseBoxFrames) {
  test::GLTestContext ctx(kWidth, kHeight);
  if (!ctx.Ready()) GTEST_FAIL() << "no OpenGL display available";
  const unsigned savedSize[2] = {client::WindowPixelWidth, client::WindowPixelHeight};
  const auto savedFeatures = client::GetClientCustomData().FeatureBlock();
  client::WindowPixelWidth = kWidth;
  client::WindowPixelHeight = kHeight;
  client::UiScaleX = client::UiScaleY = 1.0f;
  gfx::SetGraphicsBackendServices(&gfx::backends::opengl::GetOpenGLBackendServices());
  ASSERT_TRUE(LoadClearFrame());
  // Each frame is strong in a different channel, so a wrong one is off by 160 in two channels, far
  // beyond the margin of 8.
  const Rgb single = {200, 40, 40}, top = {40, 200, 40}, below = {40, 40, 200};
  ASSERT_TRUE(LoadSolidPicture(31356, single));
  ASSERT_TRUE(LoadSolidPicture(31357, top));
  ASSERT_TRUE(LoadSolidPicture(31358, below));
  // All three types lie in group 13, which starts at 6656, at numbers 128, 476 and 129. The two
  // rings have neighbouring numbers and the same size.
  constexpr int kRing = 6784, kTallToggle = 7132, kOtherRing = 6785;
  world::CGMItemMng& table = world::CGMItemMng::GetInstance();
  table.Clear();
  for (int type : {kRing, kOtherRing}) table.GetItemAttribute(type).CellWidth = table.GetItemAttribute(type).CellHeight = 1;
  table.GetItemAttribute(kTallToggle).CellWidth = 1;
  table.GetItemAttribute(kTallToggle).CellHeight = 2;
  table.GetItemAttribute(kShield).CellWidth = table.GetItemAttribute(kShield).CellHeight = 2;
  table.GetItemAttribute(kShield).Durability = 20;
  client::PointerX = client::PointerY = 0;

  // Integer division rounds down: 200 becomes 90, 40 becomes 18 and 77 becomes 34. The margin of
  // the comparison covers the lost fraction.
  auto sunk = [](Rgb c) { return Rgb{c[0] * 45 / 100, c[1] * 45 / 100, c[2] * 45 / 100}; };
  const Rgb soundTint = {46, 77, 77};
  for (const int mode16 : {0, 6}) {
    const bool modern = mode16 == 6;
    auto features = savedFeatures;
    features[client::ClientCustomData::kFeatureByteOffset + 16] = static_cast<uint8_t>(mode16);
    client::GetClientCustomData().SetFeatureBlock(features);
    world::CNewUIItemMng items;
    CNewUIInventoryCtrl grid;
    ASSERT_TRUE(grid.Create(nullptr, &items, nullptr, 100, 100, 8, 4));
    const test::ItemBytes12 ringOn = test::MakeItemBytes(kRing, 0, 254);
    const test::ItemBytes12 tallOn = test::MakeItemBytes(kTallToggle, 0, 254);
    // Durability 255 is the switched-off state. It differs by one from the 254 that switches the
    // frames on, so this cell also catches a test for "254 or more".
    const test::ItemBytes12 ringOff = test::MakeItemBytes(kOtherRing, 0, 255);
    const test::ItemBytes12 shield = test::MakeItemBytes(kShield, 0, 20);
    // The items do not overlap: column 0, column 2 over two rows, column 4, and the shield over
    // columns 5 and 6. The second tall toggle starts at index 23, so its lower half is cell 31,
    // the last of the 32.
    ASSERT_TRUE(grid.AddItem(0, ringOn.data()));
    ASSERT_TRUE(grid.AddItem(2, tallOn.data()));
    ASSERT_TRUE(grid.AddItem(2 * 8 + 7, tallOn.data()));  // rows 2 and 3: the lower frame reaches the last row
    ASSERT_TRUE(grid.AddItem(4, ringOff.data()));
    ASSERT_TRUE(grid.AddItem(5, shield.data()));
    const std::vector<uint8_t> frame = DrawGridFrame(grid);
    if (modern) kittest::WriteFrameSnapshot(frame, kWidth, kHeight);

    // The expected colour is written once for both looks. The inset's uncovered edge and the empty
    // cell do not go through this, as neither is darkened in the modern look.
    auto look = [&](Rgb c) { return modern ? sunk(c) : c; };
    // dx and dy count from the cell's own corner. (10, 10) is its middle, and dx 0 is the column
    // the inset leaves free, so that probe expects the full tint in both looks.
    const struct {
      const char* what;
      int column, row, dx, dy;
      Rgb color;
    } probes[] = {
        {"a switched-on ring's single frame", 0, 0, 10, 10, look(single)},
        {"the tall toggle's top frame", 2, 0, 10, 10, look(top)},
        {"the tall toggle's lower frame", 2, 1, 10, 10, look(below)},
        {"the lower frame on the grid's last row", 7, 3, 10, 10, look(below)},
        {"the top frame of the item that ends on the last row", 7, 2, 10, 10, look(top)},
        {"a switched-off toggle keeps the clear frame", 4, 0, 10, 10, look(soundTint)},
        {"the shield's cell middle", 5, 0, 10, 10, look(soundTint)},
        {"the inset leaves the cell's first column", 6, 1, 0, 10, soundTint},
        {"an empty cell", 1, 3, 10, 10, {0, 0, 0}},
    };
    for (const auto& p : probes) {
      // Column 7 and row 3 with offsets of 10 give (250, 170).
      const int x = 100 + p.column * 20 + p.dx, y = 100 + p.row * 20 + p.dy;
      const Rgb got = PixelAt(frame, x, y);
      for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(got[static_cast<size_t>(k)], p.color[static_cast<size_t>(k)], 8)
            << (modern ? "modern: " : "classic: ") << p.what << " at (" << x << ", " << y << ") channel " << k;
    }
    grid.Release();
  }
  client::GetClientCustomData().SetFeatureBlock(savedFeatures);
  table.Clear();
  // The slots are shared by index, so the frame and the three coloured pictures are taken out
  // again, before the graphics services are cleared.
  for (int32_t index : {31347, 31356, 31357, 31358}) assets::CGlobalBitmap::GetInstance().UnloadImage(index, true);
  gfx::SetGraphicsBackendServices(nullptr);
  client::WindowPixelWidth = savedSize[0];
  client::WindowPixelHeight = savedSize[1];
}

}  // namespace inventory_pixels_test
}  // namespace qx::ui
