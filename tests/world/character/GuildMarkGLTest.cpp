// The guild mark drawn for real: a textured quad on bone 26 of a player,
// placed at the object's position, lands on the pixels its matrix predicts,
// with face culling on. QX_GUILD_MARK_SNAPSHOT_DIR names a folder for a PNG.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/Math3D.h"
#include "assets/BitmapIdsLoading.h"
#include "assets/GlobalBitmap.h"
#include "tests/assets/MeshDrawSupport.h"
#include "tests/graphics/GLTestContext.h"
#include "tests/support/TempGameFolder.h"
#include "tools/writers/WrappedImageWriter.h"
#include "tests/world/character/CharacterTestSupport.h"
#include "world/character/AttachmentServices.h"
#include "world/character/CharacterAttachments.h"
#include "world/character/CharacterModelIds.h"
#include "world/character/CharacterRecords.h"
#include "world/character/GuildMarkDraw.h"
#include "world/character/WorldCharacterServices.h"
#include "world/session/GuildCache.h"
#include "world/session/GuildMarkTexture.h"

namespace qx::world {
namespace guild_mark_gl_test {

// Both the window's side in pixels and the world span that View shows, so one world unit is one
// pixel and projected corners can be compared with pixel positions directly.
constexpr int kSize = 64;
// Strong in red and weak in green and blue, so the colour tests below can tell the mark from the
// black background by wide thresholds.
const std::vector<uint8_t> kMarkColour = {230, 40, 40};

// Gives each test a 64 x 64 OpenGL window, the active drawing services and a plain red texture in
// the guild mark's slot. Tests that need another texture size unload that slot and load it again.
class GuildMarkGLTest : public ::testing::Test {
 protected:
  // The order matters: the services and the texture need a current OpenGL context. Without a
  // display the test fails instead of being skipped, and SetUp returns before anything touches
  // OpenGL.
  void SetUp() override {
    context_ = std::make_unique<test::GLTestContext>(kSize, kSize);
    if (!context_->Ready()) GTEST_FAIL() << "no OpenGL display available";
    services_ = std::make_unique<test::ActiveOpenGLServices>();
    // Every texel has the same colour, so a drawn pixel is red whatever texture coordinates the
    // quad uses.
    ASSERT_TRUE(test::LoadTestTexture(folder_, assets::BITMAP_GUILD, 4, 4, 3, test::SolidPixels(4, 4, kMarkColour)));
  }
  // The reverse of SetUp: the services go while the context they draw with still exists.
  void TearDown() override {
    services_.reset();
    context_.reset();
  }

  // The window shows world x and y 0..64 one unit per pixel, looking down
  // the z axis from the side the quad faces (mirrored in x when needed).
  static void View(bool mirrored) {
    // The scene reset comes first, since the viewport and matrices set below must be the ones in
    // force when the mark is drawn.
    test::ResetMeshScene(0.0f);
    glViewport(0, 0, kSize, kSize);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // Swapping left and right shows world x at pixel 64 - x. It also reverses the winding of
    // everything on screen, so face culling then drops the side it kept before.
    if (mirrored)
      glOrtho(kSize, 0.0, 0.0, kSize, -1000.0, 1000.0);
    else
      glOrtho(0.0, kSize, 0.0, kSize, -1000.0, 1000.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  test::TempGameFolder folder_;
  std::unique_ptr<test::GLTestContext> context_;
  std::unique_ptr<test::ActiveOpenGLServices> services_;
};

// Signed distance-like test: > 0 inside a counter-clockwise convex polygon.
float EdgeMargin(const std::array<std::array<float, 2>, 4>& poly, float x, float y) {
  // The result is the smallest signed distance from the point to the four edge lines, each a cross
  // product divided by the edge length. In the square (0,0), (10,0), (10,10), (0,10) the point
  // (3,5) has distances 5, 7, 5 and 3, so the margin is 3. A point outside gets a negative
  // distance from at least one edge. Clockwise corners would turn the signs round, and two equal
  // neighbouring corners would divide by zero.
  float margin = 1e9f;
  for (int i = 0; i < 4; ++i) {
    const auto& a = poly[static_cast<size_t>(i)];
    const auto& b = poly[static_cast<size_t>((i + 1) % 4)];
    const float ex = b[0] - a[0], ey = b[1] - a[1];
    const float len = std::sqrt(ex * ex + ey * ey);
    margin = std::min(margin, (ex * (y - a[1]) - ey * (x - a[0])) / len);
  }
  return margin;
}

TEST_F(GuildMarkGLTest, TheMarkQuadCoversThePixelsItsMatrixPredicts) {
  test::ScopedModel player(MODEL_PLAYER, 1, 30);
  OBJECT o;
  o.Type = MODEL_PLAYER;
  o.AllocateBoneTransform(30);
  client::Matrix34* bones = o.GetBoneBuffer();
  // Identity bones add no turn or shift of their own, so the quad's place follows from the mark's
  // own matrix and the object.
  for (int b = 0; b < 30; ++b)
    for (int r = 0; r < 3; ++r)
      for (int k = 0; k < 4; ++k) bones[b][r][k] = r == k ? 1.0f : 0.0f;
  o.Position[0] = 10.0f;
  o.Position[1] = 38.0f;
  o.Angle[2] = 90.0f;

  // Where the four corners land, and which way round they go on the screen.
  client::Matrix34 m;
  // RenderGuildMark below gets the same arguments, so this matrix predicts that very drawing.
  ASSERT_TRUE(BuildGuildMarkMatrix(o, 5400, nullptr, m));
  // The quad in its local space: it runs along the diagonal from (-5,-5) to (5,5) and stands 14
  // units high in z.
  const float corners[4][3] = {{-5, -5, -7}, {5, 5, -7}, {5, 5, 7}, {-5, -5, 7}};
  std::array<std::array<float, 2>, 4> screen{};
  float area = 0.0f;
  for (int i = 0; i < 4; ++i) {
    float p[3];
    client::TransformPoint(corners[i], m, p);
    // The matrix comes without the object's position, which is added here.
    screen[static_cast<size_t>(i)] = {p[0] + o.Position[0], p[1] + o.Position[1]};
  }
  for (int i = 0; i < 4; ++i) {
    const auto& a = screen[static_cast<size_t>(i)];
    const auto& b = screen[static_cast<size_t>((i + 1) % 4)];
    // The shoelace sum, twice the signed area: positive for corners that run counter-clockwise on
    // screen, negative for clockwise ones. The limit of 40 below therefore asks for more than 20
    // square pixels.
    area += a[0] * b[1] - b[0] * a[1];
  }
  const bool mirrored = area < 0.0f;
  // The corners are flipped the same way as the mirrored view flips the world. That also makes
  // them counter-clockwise, as EdgeMargin needs.
  if (mirrored)
    for (auto& p : screen) p[0] = kSize - p[0];
  ASSERT_GT(std::fabs(area), 40.0f) << "the quad faces the view";

  View(mirrored);
  RenderGuildMark(o, 5400, nullptr, 7);
  ASSERT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  const std::vector<uint8_t> frame = test::ReadWindowPixels(kSize);
  test::WriteSnapshotPng("QX_GUILD_MARK_SNAPSHOT_DIR", "guild_mark.png", frame, kSize);

  int inside = 0, wrong = 0;
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      // Pixels are sampled at their centres, hence the added half.
      const float margin = EdgeMargin(screen, static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
      if (std::fabs(margin) < 1.0f) continue;  // edge pixels may go either way
      const size_t i = (static_cast<size_t>(y) * kSize + static_cast<size_t>(x)) * 4;
      // The two tests leave a gap between them: a blended or foreign colour is neither red nor
      // black and counts as wrong on both sides of the edge.
      const bool red = frame[i] > 180 && frame[i + 1] < 90 && frame[i + 2] < 90;
      const bool black = frame[i] < 20 && frame[i + 1] < 20 && frame[i + 2] < 20;
      if (margin > 0.0f) {
        ++inside;
        wrong += red ? 0 : 1;
      } else {
        wrong += black ? 0 : 1;
      }
    }
  }
  // Without this check a quad too small to contain any tested pixel would pass with no wrong ones
  // inside.
  EXPECT_GT(inside, 30) << "the mark covers a patch of pixels";
  EXPECT_EQ(wrong, 0);

  // With face culling on, the back of the quad draws nothing.
  View(!mirrored);
  RenderGuildMark(o, 5400, nullptr, 7);
  const std::vector<uint8_t> back = test::ReadWindowPixels(kSize);
  int lit = 0;
  // The red byte alone is enough, as the mark's colour has 230 there.
  for (size_t i = 0; i < back.size(); i += 4) lit += back[i] > 20 ? 1 : 0;
  EXPECT_EQ(lit, 0);
}

// The mark builder of a registered guild, and an emblem cache that may hold a
// downloaded emblem.
class MarkServices final : public ICharacterAttachmentServices {
 public:
  // The object registers itself as the active attachment services and its destructor sets them
  // back to null, so it has to live for as long as characters are drawn with it.
  MarkServices() { SetCharacterAttachmentServices(this); }
  ~MarkServices() override { SetCharacterAttachmentServices(nullptr); }
  bool IsGuildMarkRegistered(int guildIndex) override { return guildIndex == 12; }
  // Only notes the request and writes no texture; the red that the test later finds is the plain
  // texture from SetUp.
  void BuildGuildMarkTexture(int guildIndex, int flag) override { built.push_back({guildIndex, flag}); }
  // Reports that no emblem could be bound, which leaves the built mark as the one to draw.
  bool BindGuildEmblemTexture(int) override { return false; }
  std::vector<std::array<int, 2>> built;
};

TEST_F(GuildMarkGLTest, ARegisteredGuildBuildsItsMarkAndDrawsIt) {
  test::ScopedModel player(MODEL_PLAYER, 1, 30);
  MarkServices services;
  CHARACTER c;
  OBJECT& o = c.Object;
  o.Type = MODEL_PLAYER;
  o.Alpha = 1.0f;
  o.AllocateBoneTransform(30);
  client::Matrix34* bones = o.GetBoneBuffer();
  for (int b = 0; b < 30; ++b)
    for (int r = 0; r < 3; ++r)
      for (int k = 0; k < 4; ++k) bones[b][r][k] = r == k ? 1.0f : 0.0f;
  o.Position[0] = 10.0f;
  o.Position[1] = 38.0f;
  o.Angle[2] = 90.0f;
  // This shared variable names the guild whose mark the texture holds. With -1 it matches neither
  // guild, so guild 12 has to be built before it is drawn.
  MarkTextureGuild = -1;

  // Culling hides one side of the quad and the test does not work out which, so it tries the plain
  // view and then the mirrored one. The loop ends at the first view with red pixels; if the
  // mirrored view has none either, the assertion fails.
  for (bool mirrored : {false, true}) {
    View(mirrored);
    // The unregistered guild goes first, so a build made for it by mistake would stand in the
    // recorded list.
    c.GuildMarkIndex = 13;
    RenderCharacterGuildMark(c, o);
    c.GuildMarkIndex = 12;
    RenderCharacterGuildMark(c, o);
    const std::vector<uint8_t> frame = test::ReadWindowPixels(kSize);
    int red = 0;
    for (size_t i = 0; i < frame.size(); i += 4) red += frame[i] > 180 && frame[i + 1] < 90 ? 1 : 0;
    if (red > 0) break;
    ASSERT_FALSE(mirrored) << "the mark shows from one side";
  }
  ASSERT_FALSE(services.built.empty());
  for (const auto& b : services.built) EXPECT_EQ(b, (std::array<int, 2>{12, 1})) << "only the registered guild is built";
  EXPECT_EQ(MarkTextureGuild, 12);
}

// The mark of a guild cache entry lands in the guild-mark texture through the
// mark palette, one block of texels per cell; the blank cells are clear, or
// black at half alpha with the flag the character drawing passes.
TEST_F(GuildMarkGLTest, TheMarkOfACachedGuildIsWrittenIntoTheMarkTexture) {
  // The 4 x 4 texture from SetUp gives way to one of 16 x 16, so that each of the 8 x 8 mark cells
  // covers a block of 2 x 2 texels.
  assets::CGlobalBitmap::GetInstance().UnloadImage(assets::BITMAP_GUILD, true);
  ASSERT_TRUE(test::LoadTestTexture(folder_, assets::BITMAP_GUILD, 16, 16, 3, test::SolidPixels(16, 16, kMarkColour)));
  CGuildCache& cache = CGuildCache::Instance();
  cache.Clear();
  ASSERT_EQ(cache.AddGuild(77), 0);
  uint8_t* mark = GuildCacheTable()[0].mark;
  std::fill(mark, mark + kGuildMarkPixels, uint8_t{0});
  // A cell's index is row times 8 plus column, and its block starts at twice its column and row:
  // cell 1 covers texels x 2 to 3, y 0 to 1, and cell 8 covers x 0 to 1, y 2 to 3.
  mark[1] = 4;    // row 0, column 1: red
  mark[8] = 12;   // row 1, column 0: blue
  mark[63] = 15;  // the last cell
  mark[62] = 0x13;  // only the low four bits name the colour: 3, white
  WorldCharacterAttachmentServices services;
  EXPECT_TRUE(services.IsGuildMarkRegistered(0));
  EXPECT_FALSE(services.IsGuildMarkRegistered(1)) << "no entry in use";
  EXPECT_FALSE(services.IsGuildMarkRegistered(-1));

  const assets::BitmapEntry* entry = assets::CGlobalBitmap::GetInstance().FindTexture(assets::BITMAP_GUILD);
  ASSERT_NE(entry, nullptr);
  ASSERT_EQ(entry->Width, 16.0f);
  ASSERT_EQ(entry->Height, 16.0f);
  // Reads the whole texture back from OpenGL on each call, so the same helper sees the result of
  // the second build as well.
  auto texel = [&](int x, int y) {
    std::vector<uint8_t> pixels(16 * 16 * 4);
    glBindTexture(GL_TEXTURE_2D, entry->GlTexture);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    const size_t at = (static_cast<size_t>(y) * 16 + static_cast<size_t>(x)) * 4;
    return std::array<int, 4>{pixels[at], pixels[at + 1], pixels[at + 2], pixels[at + 3]};
  };
  services.BuildGuildMarkTexture(0, 1);
  EXPECT_EQ(texel(0, 0), (std::array<int, 4>{0, 0, 0, 128})) << "a blank cell at half alpha";
  EXPECT_EQ(texel(2, 0), (std::array<int, 4>{255, 0, 0, 255}));
  EXPECT_EQ(texel(3, 1), (std::array<int, 4>{255, 0, 0, 255})) << "the cell's whole block";
  EXPECT_EQ(texel(0, 2), (std::array<int, 4>{0, 0, 255, 255}));
  // Cell 62 is row 7, column 6, so its block covers x 12 to 13 and y 14 to 15.
  EXPECT_EQ(texel(12, 15), (std::array<int, 4>{255, 255, 255, 255}));
  EXPECT_EQ(texel(15, 15), (std::array<int, 4>{255, 0, 128, 255}));
  services.BuildGuildMarkTexture(0, 0);
  EXPECT_EQ(texel(0, 0)[3], 0) << "without the flag a blank cell is clear";

  cache.Clear();
  EXPECT_FALSE(services.IsGuildMarkRegistered(0)) << "a cleared cache registers nothing";
}

// The castle flag: the owner's mark enlarged four times in the centre of a
// 64 x 64 flag (texels 16 to 47), grey levels around it and the border's
// colour summed in single precision (its red byte lost to the rounding).
TEST_F(GuildMarkGLTest, TheCastleFlagCarriesTheMarkEnlargedInItsCentreWithinItsBorder) {
  constexpr int32_t kFlag = 31196;
  constexpr int kSide = 64;
  ASSERT_TRUE(test::LoadTestTexture(folder_, kFlag, kSide, kSide, 3, test::SolidPixels(kSide, kSide, kMarkColour)));
  uint8_t mark[kGuildMarkPixels] = {};
  // The 8 x 8 cells become 32 x 32 texels from 16 on: cell 0 covers 16 to 19 both ways, cell 1
  // starts at x 20, and cell 63 covers 44 to 47.
  mark[0] = 4;    // the top-left cell: red
  mark[1] = 0;    // clear with the flag's transparent mark
  mark[63] = 12;  // the last cell: blue
  BuildFlagMarkTexture(kFlag, mark, true);
  const assets::BitmapEntry* entry = assets::CGlobalBitmap::GetInstance().FindTexture(kFlag);
  ASSERT_NE(entry, nullptr);
  std::vector<uint8_t> pixels(kSide * kSide * 4);
  glBindTexture(GL_TEXTURE_2D, entry->GlTexture);
  glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  auto texel = [&](int x, int y) {
    const size_t at = (static_cast<size_t>(y) * kSide + static_cast<size_t>(x)) * 4;
    return std::array<int, 3>{pixels[at], pixels[at + 1], pixels[at + 2]};
  };
  EXPECT_EQ(texel(16, 16), (std::array<int, 3>{255, 0, 0})) << "the mark starts at texel 16";
  EXPECT_EQ(texel(19, 19), (std::array<int, 3>{255, 0, 0})) << "a cell is 4 x 4 texels";
  // Black and not the grey level 16 of this row, so a blank cell of the mark replaces the grey
  // beneath it.
  EXPECT_EQ(texel(20, 16), (std::array<int, 3>{0, 0, 0}));
  EXPECT_EQ(texel(47, 47), (std::array<int, 3>{0, 0, 255})) << "and ends at texel 47";
  EXPECT_EQ(texel(48, 47), (std::array<int, 3>{47, 47, 47})) << "grey level y around it";
  EXPECT_EQ(texel(15, 30), (std::array<int, 3>{30, 30, 30}));
  EXPECT_EQ(texel(0, 0), (std::array<int, 3>{0, 50, 0})) << "the border at y 0";
  EXPECT_EQ(texel(1, 50), (std::array<int, 3>{0, 131, 0})) << "green 130 rounds up to 131 in single precision";
  // Column 30 lies above the mark, far from the left edge, yet it has the same colour as column 0.
  EXPECT_EQ(texel(30, 5), texel(0, 5)) << "the top rows are border";
  EXPECT_EQ(entry->RetainedPixels.size(), static_cast<size_t>(kSide * kSide * 4)) << "the flag keeps its pixels";
}

TEST_F(GuildMarkGLTest, TheEditorsSwatchIsItsColourOrForTheBlankIndexABlackSquareWithAGreyCross) {
  const std::vector<uint8_t> blank = GuildMarkSwatchPixels(0);
  ASSERT_EQ(blank.size(), 64u * 4u);
  for (int i = 0; i < 64; ++i) {
    // On the 8 x 8 swatch, multiples of 9 are one diagonal (0, 9, up to 63) and 7, 14, up to 56
    // the other. 0 and 63 are multiples of 7 too, but they belong to the first diagonal.
    const bool cross = i % 9 == 0 || (i % 7 == 0 && i != 0 && i != 63);
    EXPECT_EQ(blank[static_cast<size_t>(i) * 4], cross ? 128 : 0) << i;
    EXPECT_EQ(blank[static_cast<size_t>(i) * 4 + 3], 255) << i;
  }
  const std::vector<uint8_t> orange = GuildMarkSwatchPixels(5);
  for (size_t i = 0; i < orange.size(); i += 4)
    EXPECT_EQ((std::array<int, 4>{orange[i], orange[i + 1], orange[i + 2], orange[i + 3]}),
              (std::array<int, 4>{255, 128, 0, 255}));
  // The slot is loaded again at 8 x 8, the swatch's own size, so the texture read back can be
  // compared with its pixels byte for byte.
  assets::CGlobalBitmap::GetInstance().UnloadImage(assets::BITMAP_GUILD, true);
  ASSERT_TRUE(test::LoadTestTexture(folder_, assets::BITMAP_GUILD, 8, 8, 3, test::SolidPixels(8, 8, kMarkColour)));
  BuildGuildMarkSwatchTexture(0);
  const assets::BitmapEntry* entry = assets::CGlobalBitmap::GetInstance().FindTexture(assets::BITMAP_GUILD);
  ASSERT_NE(entry, nullptr);
  std::vector<uint8_t> pixels(8 * 8 * 4);
  glBindTexture(GL_TEXTURE_2D, entry->GlTexture);
  glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  EXPECT_EQ(pixels, blank) << "the swatch is uploaded into the mark texture";
}

}  // namespace guild_mark_gl_test
}  // namespace qx::world
