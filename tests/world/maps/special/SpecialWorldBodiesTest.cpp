// The mesh and after passes of the special world modules on a recording
// draw target, through the chains: the Balgas worlds' deferred, streaming
// and pulsing objects and the bodies of its monster models in any world,
// the fortress's chrome-drawn kinds, and the worlds 33/54 monsters'
// streaming meshes and their objects' scrolling meshes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "app/FrameClock.h"
#include "tests/support/RecordingEffectSpawner.h"
#include "tests/support/RecordingMeshDrawTarget.h"
#include "tests/world/character/CharacterTestSupport.h"
#include "world/maps/MapManager.h"
#include "world/maps/WorldModuleChains.h"

namespace qx::world {
namespace {

using test::RecordedPass;

// Objects and monster models are drawn through the mesh, after and visual chains with the world
// clock frozen at this value, so each time-driven scroll and pulse has one exact expected result.
// The recording target keeps the state of each pass, and the tests compare mesh, flags, light,
// texture offset and stream mesh against tables. Object kinds belong to their worlds, while
// several monster models are drawn specially in any world. The model is shared state: a draw may
// change its stream mesh but must leave it at 255.
constexpr double kTime = 123456.0;

class SpecialWorldBodiesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    client::WorldTimeMs = kTime;
    // Without the recorded states the tests could not compare the light, offsets and stream mesh
    // of a pass.
    draws_.recordStates = true;
    o_.Live = 1;
    o_.Alpha = 1.0f;
    o_.HiddenMesh = -1;
    o_.BlendMesh = -1;
    o_.BlendMeshLight = 1.0f;
    // These offsets differ from the scroll values expected below, so a pass shows whether it used
    // the object's own offset or a computed one.
    o_.BlendMeshTexCoordU = 0.25f;
    o_.BlendMeshTexCoordV = 0.5f;
  }
  void TearDown() override {
    GetMapManager().WorldActive = -1;
    client::WorldTimeMs = 0.0;
    // The meshes were added by hand, so they are removed here, while both scoped models still
    // exist.
    for (test::ScopedModel* m : {&model_, &meshes4_}) {
      m->Model().Meshs.clear();
      m->Model().NumMeshs = 0;
      m->Model().StreamMesh = 255;
    }
  }
  // A model with meshes, drawn as the given object type.
  assets::BMD& WithMeshes(int type, int meshes) {
    // The same model object is used whatever type is asked for; the type stored on the object is
    // what the chain goes by.
    assets::BMD& m = meshes4_.Model();
    m.Meshs.resize(static_cast<size_t>(meshes));
    m.NumMeshs = static_cast<int16_t>(meshes);
    o_.Type = type;
    return m;
  }
  std::vector<RecordedPass> Draws() const { return draws_.Draws(); }

  test::RecordingMeshDrawTarget draws_;
  test::RecordingEffectSpawner spawner_;
  test::ScopedModel model_{900, 4, 20};
  test::ScopedModel meshes4_{901, 4, 20};
  OBJECT o_;
};

TEST_F(SpecialWorldBodiesTest, TheBalgasObjectsDeferStreamAndPulseInTheirWorldsOnly) {
  const float t = static_cast<float>(kTime);
  // At the frozen time the remainder is 3456, which gives an offset of -0.3456.
  const float streamV = -static_cast<float>(static_cast<int64_t>(kTime) % 10000) * 0.0001f;
  const struct {
    int type;
    bool deferred;
    int blendMesh;
    float light, v;
    int stream;
  } kCases[] = {
      {57, true, 0, 0, 0, 0},
      {78, true, 0, 0, 0, 0},
      {84, true, 0, 0, 0, 0},
      {79, false, -1, 1.0f, streamV, 0},
      {81, false, 0, (std::sin(t * 0.002f) + 1.0f) / 2.0f + 0.3f, 0.5f, 255},
      {82, false, 1, std::sin(t * 0.0005f) * 10.0f, 0.5f, 255},
      {83, false, 1, std::sin(t * 0.0005f) * 10.0f, 0.5f, 255},
  };
  for (int world : {41, 42}) {
    GetMapManager().WorldActive = world;
    for (const auto& k : kCases) {
      SCOPED_TRACE(::testing::Message() << "world " << world << " type " << k.type);
      draws_.passes.clear();
      o_.Type = k.type;
      // The flag stays set once an object is deferred, so it is cleared before each case to show
      // which type sets it.
      o_.DrawAfter = 0;
      EXPECT_TRUE(ChainRenderObjectMesh(o_, model_.Model(), 0));
      EXPECT_EQ(o_.DrawAfter, k.deferred ? 1 : 0);
      const std::vector<RecordedPass> draws = Draws();
      if (k.deferred) {
        EXPECT_TRUE(draws.empty()) << "drawn in the after pass";
        continue;
      }
      ASSERT_EQ(draws.size(), 1u);
      EXPECT_EQ(draws[0].kind, RecordedPass::kBody);
      EXPECT_EQ(draws[0].blendMesh, k.blendMesh);
      EXPECT_NEAR(draws[0].light, k.light, 1e-4f);
      EXPECT_NEAR(draws[0].v, k.v, 1e-4f);
      EXPECT_EQ(draws[0].streamMesh, k.stream);
      EXPECT_EQ(model_.Model().StreamMesh, 255) << "the stream mesh is put back";
    }
  }
  GetMapManager().WorldActive = 43;
  draws_.passes.clear();
  o_.Type = 79;
  // Type 79 was drawn in worlds 41 and 42, so this refusal comes from the world alone.
  EXPECT_FALSE(ChainRenderObjectMesh(o_, model_.Model(), 0));
  ChainRenderObjectAfter(o_, model_.Model(), 0);
  EXPECT_TRUE(Draws().empty());
}

TEST_F(SpecialWorldBodiesTest, TheBalgasAfterPassDrawsTheDeferredObjects) {
  GetMapManager().WorldActive = 42;
  o_.Type = 78;
  ChainRenderObjectAfter(o_, model_.Model(), 0);
  std::vector<RecordedPass> draws = Draws();
  ASSERT_EQ(draws.size(), 1u);
  EXPECT_EQ(draws[0].kind, RecordedPass::kMesh);
  EXPECT_EQ(draws[0].mesh, 0);
  EXPECT_EQ(draws[0].flags, 66);
  EXPECT_EQ(draws[0].streamMesh, 0);
  EXPECT_FLOAT_EQ(draws[0].color[0], 0.52f);
  // The remainder is 23456, so the offset is -0.23456; this scroll runs over a period ten times as
  // long as that of the streaming object above.
  EXPECT_NEAR(draws[0].u, -static_cast<float>(static_cast<int64_t>(kTime) % 100000) * 0.00001f, 1e-5f);

  draws_.passes.clear();
  o_.Type = 84;
  ChainRenderObjectAfter(o_, model_.Model(), 0);
  draws = Draws();
  ASSERT_EQ(draws.size(), 2u) << "the glowing pass, then the plain body";
  EXPECT_EQ(draws[0].blendMesh, 0);
  EXPECT_EQ(draws[0].streamMesh, 0);
  EXPECT_NEAR(draws[0].light, (std::sin(static_cast<float>(kTime) * 0.001f) + 1.0f) / 2.0f, 1e-4f);
  // The second pass must be back on the object's own blend mesh and offsets, or the body would
  // glow and stream as well.
  EXPECT_EQ(draws[1].blendMesh, o_.BlendMesh);
  EXPECT_EQ(draws[1].streamMesh, 255);
  EXPECT_FLOAT_EQ(draws[1].u, o_.BlendMeshTexCoordU);
}

TEST_F(SpecialWorldBodiesTest, TheCasterDrawsItsVeilFaintInAPassOfItsOwnInAnyWorld) {
  GetMapManager().WorldActive = 2;
  assets::BMD& m = WithMeshes(870, 4);
  EXPECT_TRUE(ChainRenderObjectMesh(o_, m, 0));
  const std::vector<RecordedPass> draws = Draws();
  ASSERT_EQ(draws.size(), 4u);
  // 3456 times 0.0005 gives 1.728, an offset shared by all four meshes.
  const float u = static_cast<float>(static_cast<int64_t>(kTime) % 10000) * 0.0005f;
  for (const RecordedPass& d : draws) {
    SCOPED_TRACE(d.mesh);
    EXPECT_NEAR(d.u, u, 1e-4f);
    // Mesh 2 alone gets blend mesh -2, while meshes 2 and 3 both go faint at 0.3.
    EXPECT_EQ(d.blendMesh, d.mesh == 2 ? -2 : -1);
    EXPECT_FLOAT_EQ(d.alpha, d.mesh >= 2 ? 0.3f : 1.0f);
  }
  EXPECT_EQ(draws[2].streamMesh, 2);
  EXPECT_EQ(draws_.Count(RecordedPass::kBeginRender), 2u) << "the veil restarts the pass";
  EXPECT_EQ(draws_.Count(RecordedPass::kEndRender), 2u);
  // The faint alpha is set on the object only for the veil; left there, it would fade the whole
  // body on the next draw.
  EXPECT_FLOAT_EQ(o_.Alpha, 1.0f);

  draws_.passes.clear();
  o_.Type = 903;
  EXPECT_TRUE(ChainRenderObjectMesh(o_, m, 0));
  std::vector<int> flags;
  // Flags and mesh are packed into one number, which works because the mesh stays below ten: 681
  // is flags 68 on mesh 1. The list thus checks the order too, and shows that meshes 2 and 3 are
  // not drawn.
  for (const RecordedPass& d : Draws()) flags.push_back(d.flags * 10 + d.mesh);
  EXPECT_EQ(flags, (std::vector<int>{20, 21, 680, 681, 656000, 656001}));

  draws_.passes.clear();
  o_.Type = 868;
  EXPECT_TRUE(ChainRenderObjectMesh(o_, m, 0));
  ASSERT_EQ(Draws().size(), 1u);
  // In a body pass this field holds the mesh that is left out, not the one that is drawn.
  EXPECT_EQ(Draws()[0].mesh, 5) << "the body without mesh 5";
}

TEST_F(SpecialWorldBodiesTest, TheFortressDrawsItsChromeKindsByTheMonsterTypeItIsGiven) {
  GetMapManager().WorldActive = 34;
  // Models 872 and 875 appear twice: with their monster type they are drawn in chrome, with 0 they
  // fall back to the plain body.
  const struct {
    int model, flag;
    int mode, texture;  // 0: drawn plainly as model 868
    float light[3];
  } kCases[] = {
      {872, 315, 68, 32042, {0.5f, 0.5f, 0.8f}},
      {875, 314, 68, 32042, {0.5f, 0.5f, 0.6f}},
      {866, 0, 576, 32267, {1.0f, 1.0f, 1.0f}},
      {819, 0, 68, 32042, {0.6f, 0.8f, 0.6f}},
      {872, 0, 0, 0, {}},
      {875, 0, 0, 0, {}},
  };
  for (const auto& k : kCases) {
    SCOPED_TRACE(::testing::Message() << "model " << k.model << " flag " << k.flag);
    draws_.passes.clear();
    assets::BMD& m = WithMeshes(k.model, 3);
    EXPECT_TRUE(ChainRenderObjectMesh(o_, m, k.flag));
    const std::vector<RecordedPass> draws = Draws();
    if (k.mode == 0) {
      ASSERT_EQ(draws.size(), 1u);
      EXPECT_EQ(draws[0].kind, RecordedPass::kBody);
      EXPECT_EQ(draws[0].mesh, 5);
      continue;
    }
    ASSERT_EQ(draws.size(), 6u) << "each mesh plainly, then in chrome";
    // Passes come in pairs, so pass 3 is mesh 1 in chrome: half of 3 rounds down to 1, and the odd
    // index marks the second of the pair. Both passes of a pair carry the same light.
    for (size_t i = 0; i < draws.size(); ++i) {
      EXPECT_EQ(draws[i].mesh, static_cast<int>(i / 2));
      EXPECT_EQ(draws[i].flags, i % 2 == 0 ? 2 : k.mode);
      EXPECT_EQ(draws[i].texture, i % 2 == 0 ? -1 : k.texture);
      for (int c = 0; c < 3; ++c) EXPECT_FLOAT_EQ(draws[i].color[c], k.light[c]);
    }
  }
  // A model without meshes takes no chrome pass but is still claimed.
  draws_.passes.clear();
  assets::BMD& empty = WithMeshes(808, 0);
  EXPECT_TRUE(ChainRenderObjectMesh(o_, empty, 0));
  EXPECT_TRUE(Draws().empty());
  // Outside the fortress the chrome kinds are not the module's.
  GetMapManager().WorldActive = 2;
  // Model and monster type match the first case of the table, so only the world differs.
  EXPECT_FALSE(ChainRenderObjectMesh(o_, WithMeshes(872, 3), 315));
}

TEST_F(SpecialWorldBodiesTest, TheWorlds33MonstersStreamAndGlowTheirMeshesInAnyWorld) {
  GetMapManager().WorldActive = 5;
  // The remainder 3456 gives -1.0368. Model 972 scrolls by this and model 971 by twice as much,
  // -2.0736.
  const float s878 = -static_cast<float>(static_cast<int64_t>(kTime) % 10000) * 0.0003f;
  struct Step {
    int mesh, flags, stream;
    float red;
    bool ownUv;
  };
  const struct {
    int model;
    std::vector<Step> steps;
  } kCases[] = {
      {972, {{0, 2, 0, 0.9f, false}, {0, 70, 0, 0.9f, true}, {1, 2, 255, 0.9f, true}}},
      {971, {{0, 2, 255, 0.9f, true}, {1, 2, 255, 0.9f, true}, {2, 2, 255, 0.9f, true}, {3, 2, 0, 0.9f, false},
             {3, 70, 0, 0.9f, true}}},
      {882, {{0, 2, 0, 1.0f, true}, {0, 70, 0, 1.0f, true}, {1, 2, 255, 1.0f, true}, {2, 2, 1, 1.0f, true},
             {2, 70, 1, 0.5f, true}}},
  };
  for (const auto& k : kCases) {
    SCOPED_TRACE(k.model);
    draws_.passes.clear();
    assets::BMD& m = WithMeshes(k.model, 4);
    EXPECT_TRUE(ChainRenderObjectMesh(o_, m, 0));
    const std::vector<RecordedPass> draws = Draws();
    // The model has four meshes, yet 972 draws only the first two and 882 the first three, so the
    // count also catches a mesh drawn too many.
    ASSERT_EQ(draws.size(), k.steps.size());
    for (size_t i = 0; i < draws.size(); ++i) {
      SCOPED_TRACE(i);
      const Step& step = k.steps[i];
      EXPECT_EQ(draws[i].mesh, step.mesh);
      EXPECT_EQ(draws[i].flags, step.flags);
      EXPECT_EQ(draws[i].streamMesh, step.stream);
      EXPECT_FLOAT_EQ(draws[i].color[0], step.red);
      // A scrolled pass is followed by one with the object's own offset on the same mesh, so the
      // scroll must be undone between the two.
      if (step.ownUv) {
        EXPECT_FLOAT_EQ(draws[i].u, o_.BlendMeshTexCoordU);
        EXPECT_FLOAT_EQ(draws[i].v, o_.BlendMeshTexCoordV);
      } else {
        const float scroll = k.model == 972 ? s878 : 2.0f * s878;
        EXPECT_NEAR(draws[i].u, scroll, 1e-4f);
        EXPECT_NEAR(draws[i].v, scroll, 1e-4f);
      }
    }
    EXPECT_EQ(m.StreamMesh, 255);
    // The mesh passes have to lie between one opening and one closing call, or they would be drawn
    // outside the model's render state.
    EXPECT_EQ(draws_.passes.front().kind, RecordedPass::kBeginRender);
    EXPECT_EQ(draws_.passes.back().kind, RecordedPass::kEndRender);
  }
  draws_.passes.clear();
  EXPECT_FALSE(ChainRenderObjectMesh(o_, WithMeshes(880, 4), 0)) << "model 880 is drawn plainly";
  EXPECT_TRUE(Draws().empty());
}

TEST_F(SpecialWorldBodiesTest, TheWorlds33ObjectsScrollTheirFirstMesh) {
  GetMapManager().WorldActive = 33;
  // The remainder is 23456, so types 65 and 66 scroll to -1.1728 and types 77 and 78 the other way
  // to 4.6912. Type 41 does not scroll and keeps the object's 0.25.
  const float t = static_cast<float>(static_cast<int64_t>(kTime) % 100000);
  const struct {
    int type, flags;
    float u;
    float light;  // 0: the model's own
  } kCases[] = {{41, 66, 0.25f, 0.52f}, {65, 2, -t * 0.00005f, 0}, {66, 2, -t * 0.00005f, 0},
                {77, 2, t * 0.0002f, 0},  {78, 2, t * 0.0002f, 0}};
  for (const auto& k : kCases) {
    SCOPED_TRACE(k.type);
    draws_.passes.clear();
    o_.Type = k.type;
    EXPECT_TRUE(ChainRenderObjectVisual(o_, model_.Model()));
    const std::vector<RecordedPass> draws = Draws();
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].mesh, 0);
    EXPECT_EQ(draws[0].flags, k.flags);
    EXPECT_EQ(draws[0].streamMesh, 0);
    EXPECT_NEAR(draws[0].u, k.u, 1e-4f);
    // Only the horizontal offset moves; the vertical one must stay the object's own.
    EXPECT_FLOAT_EQ(draws[0].v, o_.BlendMeshTexCoordV);
    if (k.light != 0) {
      EXPECT_FLOAT_EQ(draws[0].color[0], k.light);
    }
    EXPECT_EQ(model_.Model().StreamMesh, 255);
  }
  GetMapManager().WorldActive = 32;
  draws_.passes.clear();
  // The object still has type 78 from the last case, which world 33 accepted, so the refusal is
  // due to the world.
  EXPECT_FALSE(ChainRenderObjectVisual(o_, model_.Model()));
  EXPECT_TRUE(Draws().empty());
}

}  // namespace
}  // namespace qx::world
