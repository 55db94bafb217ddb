// The nine-slice drawer and the image icon through the recording draw
// layer. The textures are not loaded, so the layer sees the source
// rectangle in texels (left and top inset by half a texel).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/CompositeControl.h"
#include "framework/ImagenIcon.h"
#include "framework/NineSlice.h"
#include "tests/framework/FrameworkTestSupport.h"
#include "tests/support/TestCaseName.h"

namespace qx::framework::test {
namespace {

// Checks which rectangles DrawNineSlice and SFImagenIcon send to the draw layer. Patches turns the
// recorded quads back into plain box and source rectangles, and ExpectPatch compares them with the
// expected ones. The nine-slice cases come from a table; the icon tests add scaling, the position
// and opacity taken from the parent, mouse handling and copying. This texture number must stay
// unloaded, because the expected sources are in texels.
constexpr int32_t kTexture = 39501;

// The box on screen comes first, then the source rectangle in texels.
struct Patch {
  float x, y, w, h, u, v, sw, sh;
};

// Takes the half-texel inset back out: a source 8 wide at 24 is recorded as 7.5 wide at 24.5. The
// draw order is kept, and the cases rely on it.
std::vector<Patch> Patches(const ui::kittest::RecordingDrawLayer& draw) {
  std::vector<Patch> out;
  for (const auto& q : draw.Quads()) out.push_back({q.x, q.y, q.w, q.h, q.u - 0.5f, q.v - 0.5f, q.uw + 0.5f, q.vh + 0.5f});
  return out;
}

void ExpectPatch(const Patch& got, const Patch& want, const std::string& what) {
  EXPECT_NEAR(got.x, want.x, 1e-4) << what;
  EXPECT_NEAR(got.y, want.y, 1e-4) << what;
  EXPECT_NEAR(got.w, want.w, 1e-4) << what;
  EXPECT_NEAR(got.h, want.h, 1e-4) << what;
  EXPECT_NEAR(got.u, want.u, 1e-4) << what;
  EXPECT_NEAR(got.v, want.v, 1e-4) << what;
  EXPECT_NEAR(got.sw, want.sw, 1e-4) << what;
  EXPECT_NEAR(got.sh, want.sh, 1e-4) << what;
}

struct SliceCase {
  const char* name;
  float w, h;
  float source[4];
  // Entries 0 and 2 are the left and right insets, as the last case shows with 15 and 5.
  float insets[4];
  std::vector<Patch> expected;
};

// In the first case 8 + 8 does not fit into 10, so each corner shrinks to 5 on screen but keeps
// its 8 source texels. The middle is then empty, which leaves four patches of nine. In the second,
// the middle gets 40 - 16 = 24 by 20 - 16 = 4. A source width of 0 is replaced by the box width of
// 40, while the given height of 16 stays.
const SliceCase kSliceCases[] = {
    {"InsetsLargerThanTheBoxShrinkAndSkipTheEmptyMiddle", 10, 10, {0, 0, 32, 32}, {8, 8, 8, 8},
     {{0, 0, 5, 5, 0, 0, 8, 8}, {5, 0, 5, 5, 24, 0, 8, 8}, {0, 5, 5, 5, 0, 24, 8, 8}, {5, 5, 5, 5, 24, 24, 8, 8}}},
    {"NinePatchesRowByRowKeepTheCorners", 40, 20, {0, 0, 32, 32}, {8, 8, 8, 8},
     {{0, 0, 8, 8, 0, 0, 8, 8}, {8, 0, 24, 8, 8, 0, 16, 8}, {32, 0, 8, 8, 24, 0, 8, 8},
      {0, 8, 8, 4, 0, 8, 8, 16}, {8, 8, 24, 4, 8, 8, 16, 16}, {32, 8, 8, 4, 24, 8, 8, 16},
      {0, 12, 8, 8, 0, 24, 8, 8}, {8, 12, 24, 8, 8, 24, 16, 8}, {32, 12, 8, 8, 24, 24, 8, 8}}},
    {"NoInsetsIsOneStretchedDraw", 40, 20, {4, 2, 32, 16}, {0, 0, 0, 0}, {{0, 0, 40, 20, 4, 2, 32, 16}}},
    {"ZeroSourceWidthIsOneDrawOfTheBoxSize", 40, 20, {0, 0, 0, 16}, {8, 8, 8, 8}, {{0, 0, 40, 20, 0, 0, 40, 16}}},
    {"SourceInsetsOverTheSourceScaleDown", 100, 100, {0, 0, 10, 10}, {15, 0, 5, 0},
     // 15 is limited to 10, then both scale by 10 / 15; the empty middle column goes.
     {{0, 0, 20.0f / 3, 100, 0, 0, 20.0f / 3, 10}, {100 - 10.0f / 3, 0, 10.0f / 3, 100, 20.0f / 3, 0, 10.0f / 3, 10}}},
};

class NineSliceTest : public FrameworkFixture, public ::testing::WithParamInterface<SliceCase> {};

TEST_P(NineSliceTest, PatchesCoverTheBox) {
  const SliceCase& c = GetParam();
  DrawNineSlice(kTexture, 0, 0, c.w, c.h, c.source, c.insets, 0.5f);
  const std::vector<Patch> got = Patches(draw);
  // The loop below indexes the expected list by the number of quads drawn, so a different count
  // has to end the test here.
  ASSERT_EQ(got.size(), c.expected.size());
  for (size_t i = 0; i < got.size(); ++i) ExpectPatch(got[i], c.expected[i], "patch " + std::to_string(i));
  for (const auto& q : draw.Quads()) {
    EXPECT_FALSE(q.scaled);  // window pixels
    EXPECT_FLOAT_EQ(q.alpha, 0.5f);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, NineSliceTest, ::testing::ValuesIn(kSliceCases),
                         qx::test::CaseName());

class ImageIconTest : public FrameworkFixture {};

TEST_F(ImageIconTest, NothingToDrawDrawsNothing) {
  const float source[4] = {0, 0, 8, 8};
  const float insets[4] = {2, 2, 2, 2};
  DrawNineSlice(-1, 0, 0, 10, 10, source, insets, 1.0f);
  DrawNineSlice(kTexture, 0, 0, 0, 10, source, insets, 1.0f);
  // The icon has a size but no texture, so only the missing texture can keep it from drawing.
  SFImagenIcon none;
  none.SetSize(10, 10);
  none.DrawAt(0, 0, 1, 1, 1);
  EXPECT_TRUE(draw.Quads().empty());
  EXPECT_FLOAT_EQ(none.GetTextureWidth(), 0.0f);
}

TEST_F(ImageIconTest, ScalesBelowOneCropFromTheRightAndBottom) {
  SFImagenIcon image(kTexture);
  image.SetSize(40, 20);
  // The first two values are an offset added to the draw position, so 10, 10 becomes 12, 13. The
  // rest is the source rectangle.
  image.Set(2, 3, 0, 0, 64, 32);
  image.DrawAt(10, 10, 0.5f, 1.0f, 0.75f);
  image.SetScalable(false);
  image.DrawAt(10, 10, 1.0f, 0.25f, 1.0f);
  const std::vector<Patch> got = Patches(draw);
  ASSERT_EQ(got.size(), 2u);
  // A scale of 0.5 halves both the width drawn, 40 to 20, and the source width, 64 to 32, so the
  // picture is cut off and not squeezed. A height scale of 0.25 likewise gives 5 from 20 and 8
  // from 32.
  ExpectPatch(got[0], {12, 13, 20, 20, 0, 0, 32, 32}, "half width");
  ExpectPatch(got[1], {12, 13, 40, 5, 0, 0, 64, 8}, "quarter height");
  EXPECT_TRUE(draw.Quads()[0].scaled);
  EXPECT_FLOAT_EQ(draw.Quads()[0].alpha, 0.75f);
  EXPECT_FALSE(draw.Quads()[1].scaled);
}

TEST_F(ImageIconTest, RenderDrawsAtTheTreePositionWithTheTreeOpacity) {
  SFContainer root;
  root.SetPosition(100, 100);
  root.SetOpacity(0.5f);
  SFImagenIcon image(kTexture);
  image.SetPosition(5, 6);
  image.SetSize(16, 8);
  image.Set(1, 1, 0, 0, 16, 8);
  root.AddChild(&image);
  root.Render();
  const std::vector<Patch> got = Patches(draw);
  ASSERT_EQ(got.size(), 1u);
  // Parent position, own position and offset add up: 100 + 5 + 1 = 106 and 100 + 6 + 1 = 107.
  ExpectPatch(got[0], {106, 107, 16, 8, 0, 0, 16, 8}, "image");
  EXPECT_FLOAT_EQ(draw.Quads()[0].alpha, 0.5f);
  const auto colours = draw.OfKind("setcolor");
  // The first call sets the parent's opacity for the image, and the second puts full alpha back
  // for whatever is drawn next.
  ASSERT_EQ(colours.size(), 2u);
  EXPECT_FLOAT_EQ(colours[0].a, 0.5f);
  EXPECT_FLOAT_EQ(colours[1].a, 1.0f);

  draw.calls.clear();
  root.SetOpacity(0.0f);
  root.Render();
  // At opacity 0 not even the colour calls are made.
  EXPECT_TRUE(draw.calls.empty());
}

TEST_F(ImageIconTest, AnImageNeverBlocksTheControlBelowIt) {
  std::vector<std::string> log;
  SFContainer root;
  LoggingControl below("below", log, 0, 0, 50, 50);
  SFImagenIcon image(kTexture);
  image.SetSize(50, 50);
  root.AddChild(&below);
  // Added last, the image lies over the whole control. The control still gets its update and root
  // still reports the mouse as taken.
  root.AddChild(&image);
  Mouse({10, 10});
  EXPECT_TRUE(root.Update());
  EXPECT_EQ(log.front(), "update below");
}

TEST_F(ImageIconTest, ACopyIsAValueOutsideAnyTree) {
  SFContainer root;
  SFImagenIcon image(kTexture);
  image.Set(3, 4, 1, 2, 5, 6);
  root.AddChild(&image);
  // The copy takes the texture and offsets but not the parent, and the root's child list does not
  // grow.
  SFImagenIcon copy = image;
  EXPECT_EQ(copy.GetParent(), nullptr);
  EXPECT_EQ(copy.GetTexture(), kTexture);
  EXPECT_FLOAT_EQ(copy.GetOffsetY(), 4.0f);
  EXPECT_EQ(root.Children().size(), 1u);
}

}  // namespace
}  // namespace qx::framework::test
