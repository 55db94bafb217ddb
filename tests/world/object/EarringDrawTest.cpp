// The earrings' own passes on a recording model renderer, and the built-in
// images decoded into their sparse texture numbers.
#include "world/object/EarringDraw.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/FrameClock.h"
#include "assets/BMD.h"
#include "assets/GlobalBitmap.h"
#include "tests/assets/RecordingTextureBackend.h"
#include "tests/support/RecordingMeshDrawTarget.h"
#include "world/character/CharacterRecords.h"
#include "world/items/FxExpr.h"
#include "world/object/EarringImages.h"

namespace qx::world {
namespace earring_draw_test {

using K = test::RecordedPass::Kind;

// One expected draw. The defaults fit a pass without a texture or blend mesh of its own, so the
// tables below spell out only what differs.
struct Pass {
  K kind;
  int mesh;  // the hidden mesh (-1) for whole-model passes
  int flags;
  float alpha;
  int texture = -1;
  int blendMesh = -1;
  float light = 1.0f;
};

class EarringDrawTest : public ::testing::Test {
 protected:
  // Two meshes are the least that every earring in these tests can be drawn with; the tests for
  // smaller models lower the count themselves.
  EarringDrawTest() {
    model_.NumMeshs = 2;
    object_.Alpha = 1.0f;
    object_.BlendMesh = -1;
    object_.BlendMeshLight = 1.0f;
  }
  // Draws one earring of item group 12 and returns what was recorded. t0 is the chrome image, t1
  // the pink glow and t2 the blue one, with -1 for an image that is not there.
  std::vector<test::RecordedPass> Draw(int index, float alpha, int t0 = -1, int t1 = -1, int t2 = -1, float pulse = 0.5f,
                                       bool* drawn = nullptr) {
    // Without this, the passes of the previous call would be counted again.
    target_.passes.clear();
    const bool ok = RenderEarringMeshes(12 * 512 + index, model_, object_, alpha, t0, t1, t2, pulse);
    if (drawn != nullptr) *drawn = ok;
    return target_.Draws();
  }
  // The size check leaves this helper on a mismatch, so the loop never reads past the shorter
  // list. It has to return void for that.
  static void Expect(const std::vector<test::RecordedPass>& got, const std::vector<Pass>& want, const char* why) {
    ASSERT_EQ(got.size(), want.size()) << why;
    for (size_t i = 0; i < want.size(); ++i) {
      SCOPED_TRACE(std::string(why) + ", pass " + std::to_string(i));
      EXPECT_EQ(got[i].kind, want[i].kind);
      EXPECT_EQ(got[i].mesh, want[i].mesh);
      EXPECT_EQ(got[i].flags, want[i].flags);
      EXPECT_FLOAT_EQ(got[i].alpha, want[i].alpha);
      EXPECT_EQ(got[i].texture, want[i].texture);
      EXPECT_EQ(got[i].blendMesh, want[i].blendMesh);
      EXPECT_FLOAT_EQ(got[i].light, want[i].light);
    }
  }

  test::RecordingMeshDrawTarget target_;
  assets::BMD model_;
  OBJECT object_;
};

// Flags add up: 2 is plain, 4 chrome and 64 additive, so 66 is additive and 70 is chrome and
// additive. The model number is 12 * 512 + 1304 + index, which makes index 452 model 7900. The
// plain pass takes the caller's alpha of 0.7, the others the object's.
TEST_F(EarringDrawTest, PassesPerEarring) {
  Expect(Draw(452, 0.7f), {{K::kBody, -1, 2, 0.7f}, {K::kBody, -1, 66, 1.0f}},
         "7900: plain with the caller's alpha, then additive with the object's");
  Expect(Draw(449, 0.7f), {{K::kBody, -1, 6, 1.0f}, {K::kBody, -1, 66, 1.0f}},
         "7897 at alpha 1: chrome and additive, no plain pass");
  object_.Alpha = 0.5f;
  Expect(Draw(457, 0.7f), {{K::kBody, -1, 2, 0.7f}, {K::kBody, -1, 6, 0.5f}, {K::kBody, -1, 66, 0.5f}},
         "a faded chrome earring draws its plain pass too");
  object_.Alpha = 1.0f;
  Expect(Draw(455, 0.7f, 900),
         {{K::kMesh, 0, 2, 0.7f}, {K::kMesh, 0, 70, 1.0f, 900}, {K::kMesh, 1, 66, 1.0f, -1, 1, 0.9f}},
         "455: mesh 0 with the chrome image, mesh 1 additive on itself");
  Expect(Draw(463, 0.7f, 900),
         {{K::kMesh, 1, 2, 0.7f}, {K::kMesh, 1, 70, 1.0f, 900}, {K::kMesh, 0, 66, 1.0f, -1, 0, 0.9f}},
         "463: the reverse");
  Expect(Draw(463, 0.7f), {{K::kMesh, 1, 2, 0.7f}, {K::kMesh, 0, 66, 1.0f, -1, 0, 0.9f}},
         "an image that did not decode leaves its pass out");
  // The light follows the pulse: 0.8 * 0.5 = 0.4 here, and 0.8 * 1.0 = 0.8 for the blue one below.
  Expect(Draw(456, 0.7f, 900, 901, 902, 0.5f),
         {{K::kMesh, 0, 2, 0.7f}, {K::kMesh, 0, 70, 1.0f, 900}, {K::kMesh, 0, 66, 1.0f, 901, 0, 0.4f}},
         "456: the pink glow at 0.8 x pulse");
  Expect(Draw(464, 0.7f, 900, 901, 902, 1.0f),
         {{K::kMesh, 0, 2, 0.7f}, {K::kMesh, 0, 70, 1.0f, 900}, {K::kMesh, 0, 66, 1.0f, 902, 0, 0.8f}},
         "464: the blue glow");
  model_.NumMeshs = 1;
  bool drawn = true;
  EXPECT_TRUE(Draw(455, 0.7f, 900, -1, -1, 0.5f, &drawn).empty());
  EXPECT_FALSE(drawn) << "455 needs two meshes: the caller draws it the generic way";
  // One mesh is enough for 464, so only an empty model makes it decline.
  model_.NumMeshs = 0;
  EXPECT_TRUE(Draw(464, 0.7f, 900, -1, 902, 0.5f, &drawn).empty());
  EXPECT_FALSE(drawn);
  // The earrings are models 7897 to 7912, which are indices 449 to 464; these two checks stand
  // just outside both ends.
  EXPECT_FALSE(RenderCustomEarring(model_, object_, 7896, 1.0f)) << "below the earrings";
  EXPECT_FALSE(RenderCustomEarring(model_, object_, 7913, 1.0f)) << "above them";
}

TEST_F(EarringDrawTest, GlowsOfPinkAndBlueEarringsPulseTogether) {
  // The clock is global, so its value is put back before anything is checked.
  const double saved = client::WorldTimeMs;
  client::WorldTimeMs = 1047.0;
  // A speed of 3 radians per second repeats after 2 * pi / 3 s, about 2094 ms, so 1047 ms is the
  // middle.
  const float pulse = PulseFromWorldTime(-3.0f, 0.0f);
  client::WorldTimeMs = saved;
  EXPECT_NEAR(pulse, 1.0f, 1e-3f) << "mid-period of 2094 ms";
}

TEST_F(EarringDrawTest, BuiltInImagesDecodeIntoSparseNumbers) {
  test::RecordingTextureBackend backend;
  assets::CGlobalBitmap& bitmaps = assets::CGlobalBitmap::GetInstance();
  bitmaps.SetTextureBackend(&backend);
  // Numbers cached by another test would otherwise be returned without a decode.
  ResetEmbeddedEarringTextures();
  // A texture already at the first number of slot 0 moves it three on.
  const EmbeddedImage blue = EmbeddedEarringImage(2);
  ASSERT_NE(blue.data, nullptr);
  ASSERT_TRUE(bitmaps.LoadImageFromMemory(1900000, blue.data, blue.size, "taken.jpg", 0x2601, 0x812F));
  // A taken number moves on by three, the count of slots, so slot 0 can never land on the first
  // numbers of slots 1 and 2.
  EXPECT_EQ(GetEmbeddedEarringTexture(0), 1900003);
  EXPECT_EQ(GetEmbeddedEarringTexture(1), 1900001);
  EXPECT_EQ(GetEmbeddedEarringTexture(2), 1900002);
  EXPECT_EQ(GetEmbeddedEarringTexture(0), 1900003) << "cached";
  EXPECT_EQ(GetEmbeddedEarringTexture(3), -1);
  ASSERT_GE(backend.uploads.size(), 4u);
  // Upload 0 is the texture placed by hand above, so the chrome image is upload 1 and the two
  // glows follow.
  const auto& chrome = backend.uploads[1];
  EXPECT_EQ(chrome.wrap, 0x2901) << "the chrome image repeats";
  EXPECT_EQ(backend.uploads[2].wrap, 0x812F) << "the glows clamp";
  EXPECT_EQ(chrome.filter, 0x2601);
  EXPECT_GT(chrome.width, 0);
  // Once the table lost it, the next call decodes it again.
  bitmaps.UnloadImage(1900003, true);
  // The number is 1900003 again because 1900000 is still taken.
  EXPECT_EQ(GetEmbeddedEarringTexture(0), 1900003);
  // The bitmap table is shared and the backend is a local, so the textures go while the backend is
  // still alive, and the pointer to it is cleared last.
  for (int32_t n : {1900000, 1900001, 1900002, 1900003}) bitmaps.UnloadImage(n, true);
  ResetEmbeddedEarringTextures();
  bitmaps.SetTextureBackend(nullptr);
}

}  // namespace earring_draw_test
}  // namespace qx::world
