/*
 * Draws damage numbers, billboards, camera quads and diagonal quads into a recording layer and
 * checks the resulting vertices instead of pixels. The fixture makes the camera an identity matrix
 * and installs its own layer as the current one, so expected corners can be written directly in
 * world units. Each test calls a draw function, then Quads(), which flushes the layer and regroups
 * its triangles into four-corner quads. The camera matrix, the current layer and the sprite batch
 * layer are global state, so teardown puts the matrix back and clears both layer pointers.
 */
#include "renderer/CameraFacingQuads.h"

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "assets/BitmapIdsLoading.h"
#include "assets/GlobalBitmap.h"
#include "graphics/IGLCompatibility.h"
#include "graphics/InstanceBatchBinding.h"
#include "graphics/RendererCamera.h"
#include "platform/DataFileSystem.h"
#include "tests/graphics/RecordingCompatLayer.h"
#include "tests/support/TempGameFolder.h"
#include "tests/support/TestCaseName.h"
#include "tools/writers/WrappedImageWriter.h"

namespace qx::client::graphics {
namespace {

using Layer = test::RecordingCompatLayer<VertexGPU>;

const float kWhite[3] = {1.0f, 1.0f, 1.0f};

// The camera matrix is the identity, so camera space is world space.
class CameraFacingQuadsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // CameraMatrix is shared by the whole process, so its previous content is kept here and copied
    // back in TearDown.
    std::memcpy(saved_, CameraMatrix, sizeof saved_);
    std::memset(CameraMatrix, 0, sizeof(Matrix34));
    for (int i = 0; i < 3; ++i) CameraMatrix[i][i] = 1.0f;
    SetGLCompatibility(&layer_);
    layer_.SetSubmitOrder(1);
  }
  void TearDown() override {
    // Both globals may point at layer_, a member of the fixture, and must be cleared before it is
    // destroyed. Doing it here also covers a test that stops early on a failed ASSERT.
    SetGLCompatibility(nullptr);
    SetSpriteInstanceBatchLayer(nullptr);
    std::memcpy(CameraMatrix, saved_, sizeof saved_);
  }
  // Quads come out as triangles (0, 1, 2), (0, 2, 3); this gives the four corners of each.
  std::vector<std::vector<VertexGPU>> Quads() {
    // Vertices still pending in the layer reach recorded only after a flush. The list is emptied
    // below, so a second call would return only quads drawn since the first.
    layer_.Flush();
    std::vector<VertexGPU> all;
    for (const auto& batch : layer_.recorded) all.insert(all.end(), batch.vertices.begin(), batch.vertices.end());
    layer_.recorded.clear();
    std::vector<std::vector<VertexGPU>> quads;
    // The six vertices of a quad are corners 0, 1, 2, 0, 2, 3, so corner 3 sits at offset 5. A
    // trailing group of fewer than six is dropped.
    for (size_t i = 0; i + 6 <= all.size(); i += 6) quads.push_back({all[i], all[i + 1], all[i + 2], all[i + 5]});
    return quads;
  }

  Layer layer_;
  Matrix34 saved_ = {};
};

TEST_F(CameraFacingQuadsTest, ZeroDrawsOneDigitGlyph) {
  const float at[3] = {100.0f, 200.0f, -50.0f};
  RenderDamageNumber(at, 0, kWhite, 1.0f, 10.0f);
  const auto quads = Quads();
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_FLOAT_EQ(quads[0][0].u, 0.0f);
  EXPECT_FLOAT_EQ(quads[0][0].v, 0.5f);
  // One column of eleven: 1/11 = 0.0909. The digit 0 is column 0, so u runs from 0 to 1/11.
  EXPECT_FLOAT_EQ(quads[0][2].u, 0.09090909f);
  EXPECT_FLOAT_EQ(quads[0][2].v, 0.0f);
}

TEST_F(CameraFacingQuadsTest, ThousandsGetACommaAndTheStringIsShiftedByItsLength) {
  const float at[3] = {100.0f, 200.0f, -50.0f};
  const float scale = 10.0f;
  RenderDamageNumber(at, 1000, kWhite, 1.0f, scale);
  const auto quads = Quads();
  ASSERT_EQ(quads.size(), 5u) << "1,000";
  const float gh = 1.2765957f * scale;
  const float gw = 0.72727275f * gh;
  const float n = 4.44f;
  // With scale 10, gh is 12.766 and gw is 9.284, so the start is 100 - 22.2 - 5.153 = 72.647, and
  // the first left edge lies at 68.005.
  const float startX = 100.0f - 5.0f * n - 0.125f * gw * n;
  // The first glyph's centre is the shifted start; its bottom-left corner is half a glyph off.
  EXPECT_NEAR(quads[0][0].x, startX - gw * 0.5f, 1e-3f);
  EXPECT_NEAR(quads[1][0].x, startX + 0.5f * gw - gw * 0.5f, 1e-3f);
  EXPECT_NEAR(quads[1][0].u, 10.0f / 11.0f, 1e-6f) << "the comma is column 10";
  // The digit before the comma advances 0.5 glyph widths and the comma 0.22, which gives 0.72 for
  // the third glyph.
  EXPECT_NEAR(quads[2][0].x, startX + 0.72f * gw - gw * 0.5f, 1e-3f) << "a comma advances 0.22 glyph widths";
  EXPECT_NEAR(quads[2][0].y - quads[0][0].y, 0.72f * gw, 1e-3f) << "the string climbs along x = y";
  EXPECT_FLOAT_EQ(quads[4][0].u, 0.0f);
}

struct GlyphCase {
  std::string name;
  int value;
  size_t quads;
  float u1;  // u and v of the top-right corner
  float v1;
  float width;  // of the glyph, for scale 1
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name in failure
// messages instead of the raw bytes of the struct.
void PrintTo(const GlyphCase& c, std::ostream* os) { *os << c.name; }

class DamageGlyphCases : public CameraFacingQuadsTest, public ::testing::WithParamInterface<GlyphCase> {};

TEST_P(DamageGlyphCases, Glyph) {
  const GlyphCase& c = GetParam();
  const float at[3] = {0.0f, 0.0f, -10.0f};
  RenderDamageNumber(at, c.value, kWhite, 1.0f, 1.0f);
  const auto quads = Quads();
  ASSERT_EQ(quads.size(), c.quads);
  // Without quads there is no quads[0] to read; the value -12 ends here.
  if (c.quads == 0) return;
  // This compares the u span between opposite corners, not an absolute coordinate. The v below is
  // read at corner 1, the far end of the edge along which the width is measured.
  EXPECT_FLOAT_EQ(quads[0][2].u - quads[0][0].u, c.u1);
  EXPECT_FLOAT_EQ(quads[0][1].v, c.v1);
  EXPECT_NEAR(quads[0][1].x - quads[0][0].x, c.width, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Values, DamageGlyphCases,
                         ::testing::Values(GlyphCase{"MinusOneIsTheLowerLeftQuarterOfTheDamageFont", -1, 1, 0.25f,
                                                     1.0f, 3.0f},
                                           GlyphCase{"MinusTwoIsTheHitGlyphWithDefaultExtents", -2, 1, 0.625f, 0.75f,
                                                     1.5f},
                                           GlyphCase{"MinusFiveIsTheTallParry", -5, 1, 0.546875f, 0.875f, 3.0f},
                                           GlyphCase{"MinusElevenIsTheLastGlyph", -11, 1, 1.0f, 1.0f, 4.8f},
                                           GlyphCase{"MinusTwelveDrawsNothing", -12, 0, 0.0f, 0.0f, 0.0f}),
                         qx::test::CaseName());

TEST_F(CameraFacingQuadsTest, BillboardSendsRedAsAlphaExceptForTheHitAndBloodGlyphs) {
  const float at[3] = {0.0f, 0.0f, -10.0f};
  const float color[3] = {0.6f, 0.2f, 0.1f};
  RenderSpriteBillboard(31000, at, 4.0f, 2.0f, color, 0.0f, 0.0f, 0.0f, 1.0f, 1.0f);
  RenderSpriteBillboard(assets::BITMAP_BLOOD + 1, at, 4.0f, 2.0f, color, 0.0f, 0.0f, 0.0f, 1.0f, 1.0f);
  const auto quads = Quads();
  ASSERT_EQ(quads.size(), 2u);
  EXPECT_FLOAT_EQ(quads[0][0].a, 0.6f);
  EXPECT_FLOAT_EQ(quads[1][0].a, 1.0f);
  // Bottom left first, image top row at the top.
  EXPECT_FLOAT_EQ(quads[0][0].x, -2.0f);
  EXPECT_FLOAT_EQ(quads[0][0].y, -1.0f);
  EXPECT_FLOAT_EQ(quads[0][0].v, 1.0f);
  EXPECT_FLOAT_EQ(quads[0][2].y, 1.0f);
  EXPECT_FLOAT_EQ(quads[0][2].v, 0.0f);
  EXPECT_FLOAT_EQ(quads[0][0].z, -10.0f);
}

TEST_F(CameraFacingQuadsTest, BillboardOfAnRgbTextureKeepsFullAlpha) {
  test::TempGameFolder folder;
  folder.WriteFile("Data/Effect/spark.OZJ",
                   test::WrapImage(test::EncodeJpeg(8, 8, 3, test::PatternPixels(8, 8, 3)), test::kOzjPrefix));
  // The file has only just been written, so path lookups remembered from before must not decide
  // whether it is found. The load asks for .jpg and is served by the .OZJ on disk.
  data::ClearPathCache();
  assets::CGlobalBitmap& table = assets::CGlobalBitmap::GetInstance();
  ASSERT_TRUE(table.LoadImage(31001, "Data\\Effect\\spark.jpg", 9729, 10497));
  ASSERT_EQ(table.GetTexture(31001)->Components, 3);
  const float at[3] = {0.0f, 0.0f, -10.0f};
  const float color[3] = {0.3f, 0.2f, 0.1f};
  RenderSpriteBillboard(31001, at, 4.0f, 2.0f, color, 0.0f, 0.0f, 0.0f, 1.0f, 1.0f);
  // The table is a singleton, so the image is removed before the next ASSERT can leave the test.
  // The vertices are already submitted and do not need the texture.
  table.UnloadImage(31001, true);
  const auto quads = Quads();
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_FLOAT_EQ(quads[0][0].r, 0.3f);
  EXPECT_FLOAT_EQ(quads[0][0].a, 1.0f) << "red does not become alpha for a picture without one";
}

TEST_F(CameraFacingQuadsTest, BillboardAngleTurnsTheCornersAboutTheViewAxis) {
  const float at[3] = {0.0f, 0.0f, -10.0f};
  RenderSpriteBillboard(31000, at, 4.0f, 2.0f, kWhite, 90.0f, 0.0f, 0.0f, 1.0f, 1.0f);
  const auto quads = Quads();
  ASSERT_EQ(quads.size(), 1u);
  // x' = x cos - y sin = 1 and y' = x sin + y cos = -2; the tolerance absorbs the rounding of a
  // float cosine that is not exactly zero.
  EXPECT_NEAR(quads[0][0].x, 1.0f, 1e-5f);   // (−2, −1) turned by 90 degrees
  EXPECT_NEAR(quads[0][0].y, -2.0f, 1e-5f);
}

TEST_F(CameraFacingQuadsTest, QuadRefusedByTheSpriteBatchIsStillDrawnThroughTheLayer) {
  // A batch is bound to this layer, but the instanced pass behind it is not
  // running, so AppendSpriteInstance refuses the quad.
  SetSpriteInstanceBatchLayer(&layer_);
  const float at[3] = {1.0f, 2.0f, -10.0f};
  const float color[3] = {0.5f, 0.4f, 0.3f};
  RenderSpriteBillboard(31000, at, 4.0f, 2.0f, color, 30.0f, 0.25f, 0.5f, 0.25f, 0.5f);
  const auto quads = Quads();
  // Exactly one quad: the refused one is neither lost nor drawn twice.
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_FLOAT_EQ(quads[0][0].a, 0.5f);
}

TEST_F(CameraFacingQuadsTest, CameraQuadSlantLeansTheTopRight) {
  const float at[3] = {0.0f, 0.0f, -10.0f};
  const float uvs[4][2] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
  const float colors[4][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 1}};
  RenderCameraQuad(31000, at, 2.0f, 2.0f, uvs, colors, 0.5f, 0.5f);
  const auto quads = Quads();
  ASSERT_EQ(quads.size(), 1u);
  // Unslanted corners would lie at -1 and 1. The slant of 0.5 moves the bottom edge left and the
  // top edge right by that amount, so the top left goes from -1 to -0.5.
  EXPECT_FLOAT_EQ(quads[0][0].x, -1.5f);
  EXPECT_FLOAT_EQ(quads[0][2].x, 1.5f);
  EXPECT_FLOAT_EQ(quads[0][3].x, -0.5f);
  EXPECT_FLOAT_EQ(quads[0][1].g, 1.0f);
  EXPECT_FLOAT_EQ(quads[0][2].b, 1.0f);
  // This corner is pure blue with red 0, so the alpha of 0.5 comes from the argument and not from
  // red as in a billboard.
  EXPECT_FLOAT_EQ(quads[0][2].a, 0.5f);
}

TEST_F(CameraFacingQuadsTest, DiagonalQuadRunsAlongXEqualsY) {
  Matrix34 m = {};
  for (int i = 0; i < 3; ++i) m[i][i] = 1.0f;
  m[2][3] = 5.0f;
  RenderDiagonalQuad(2.0f, 3.0f, m);
  const auto quads = Quads();
  ASSERT_EQ(quads.size(), 1u);
  // The sizes act as half extents here, unlike a billboard's full width and height: 2 gives x = y
  // = -2 to 2, and 3 around the matrix's z offset of 5 gives 2 to 8.
  EXPECT_FLOAT_EQ(quads[0][0].x, -2.0f);
  EXPECT_FLOAT_EQ(quads[0][0].y, -2.0f);
  EXPECT_FLOAT_EQ(quads[0][0].z, 2.0f);
  EXPECT_FLOAT_EQ(quads[0][2].x, 2.0f);
  EXPECT_FLOAT_EQ(quads[0][2].z, 8.0f);
  EXPECT_FLOAT_EQ(quads[0][0].v, 1.0f);
}

}  // namespace
}  // namespace qx::client::graphics
