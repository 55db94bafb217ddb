// The quads a particle draws: the cell of its sprite sheet picked by Frame,
// the size and turn its type asks for, the blend of its own and the types
// that draw several quads or none.
#include <gtest/gtest.h>

#include "world/fx/ParticleQuads.h"

namespace qx::world::fx {
namespace particle_quads_test {

// Width and height differ so that a swapped pair shows; at the record's scale of 2 a whole texture
// draws 128 by 64.
constexpr float kTextureW = 64.0f;
constexpr float kTextureH = 32.0f;

// Builds a record by hand, without the pool. Rotation 33 and Angle[0] 77 differ, so the turn of a
// quad tells which of the two a type uses, and 0 means neither. Equal Life and PrevLife keep out
// the rule that hides a flare as its life steps past 60.
ParticleRecord Record(int type, int sub, int frame) {
  ParticleRecord p;
  p.Live = true;
  p.Type = type;
  p.SubType = sub;
  p.TextureIndex = type;
  p.Frame = frame;
  p.Scale = 2.0f;
  p.Rotation = 33.0f;
  p.Angle[0] = 77.0f;
  p.Life = p.PrevLife = 20.0;
  p.Light[0] = 0.5f, p.Light[1] = 0.25f, p.Light[2] = 1.0f;
  p.Position[0] = 10.0f, p.Position[1] = 20.0f, p.Position[2] = 300.0f;
  return p;
}

TEST(ParticleQuadsTest, OneQuadPerTypeWithItsCellSizeTurnAndBlend) {
  constexpr float W = 2.0f * kTextureW, H = 2.0f * kTextureH;
  constexpr QuadBlend kOwn = QuadBlend::kTextureBlend;
  // u and v give the start of the cell, cw and ch its size, as fractions of the texture.
  struct Case {
    const char* why;
    int type, sub, frame;
    float u, v, cw, ch;
    float width, height, rotation;
    QuadBlend blend;
  };
  // A strip of four picks frame mod 4: frame 6 gives cell 2, so u is 0.5. On a 4 x 4 sheet the
  // frame splits into column and row, and an inset cell starts 0.005 inside and loses 0.01: frame
  // 6 is column 2, row 1, hence 0.505 and 0.255 with a size of 0.24. Frame 17 wraps to 1. Frame -1
  // lands on the last cell, 0.75, where the plain C++ remainder would stay -1 and point off the
  // sheet.
  const Case cases[] = {
      {"a type without a drawing of its own: the whole texture", 32000, 0, 3, 0, 0, 1, 1, W, H, 33, kOwn},
      {"flame strip: cell frame mod 4, a quarter wide, turned by angle x", 32071, 0, 6, 0.5f, 0, 0.25f, 1, W / 4, H, 77,
       kOwn},
      {"flame strip turned by its rotation", 32071, 5, 1, 0.25f, 0, 0.25f, 1, W / 4, H, 33, kOwn},
      {"flame drawn whole", 32073, 14, 2, 0, 0, 1, 1, W, H, 33, kOwn},
      {"flame blended by alpha", 32074, 18, 2, 0, 0, 1, 1, W, H, 33, QuadBlend::kAlphaBlend},
      {"blood 2 x 2: the last cell", 32084, 0, 3, 0.5f, 0.5f, 0.5f, 0.5f, W, H, 0, kOwn},
      {"a spark drawn as blood", 32050, 2, 1, 0.5f, 0, 0.5f, 0.5f, W, H, 0, kOwn},
      {"explosion 4 x 4, inset cells", 32095, 0, 6, 0.505f, 0.255f, 0.24f, 0.24f, W, H, 0, kOwn},
      {"explosion past the sheet wraps", 32358, 0, 17, 0.255f, 0.005f, 0.24f, 0.24f, W, H, 0, kOwn},
      {"bubble: nine cells of a 4 x 4 sheet", 32214, 0, 13, 0.255f, 0.255f, 0.24f, 0.24f, W, H, 0, kOwn},
      {"water spot: eight rows, an eighth high", 32153, 0, 9, 0, 0.125f, 1, 0.125f, W, H / 8, 77, kOwn},
      {"lightning strip", 32065, 0, 3, 0.75f, 0, 0.25f, 1, W / 4, H, 77, kOwn},
      {"a negative frame still picks a cell", 32096, 0, -1, 0.75f, 0, 0.25f, 1, W / 4, H, 77, kOwn},
      {"chrome strip turned by its rotation", 32271, 0, 2, 0.5f, 0, 0.25f, 1, W / 4, H, 33, kOwn},
      {"sbumb: inset strip", 32472, 0, 1, 0.255f, 0, 0.24f, 1, W / 4, H, 0, kOwn},
      {"dark smoke subtracts", 32101, 2, 0, 0, 0, 1, 1, W, H, 33, QuadBlend::kSubtract},
      {"smoke 6 is not turned", 32101, 6, 0, 0, 0, 1, 1, W, H, 0, kOwn},
      {"smoke 3 of type 32104 subtracts", 32104, 3, 0, 0, 0, 1, 1, W, H, 33, QuadBlend::kSubtract},
      {"other smokes of type 32104 blend by alpha", 32104, 0, 0, 0, 0, 1, 1, W, H, 33, QuadBlend::kAlphaBlend},
      {"spark 10 subtracts", 32048, 10, 0, 0, 0, 1, 1, W, H, 33, QuadBlend::kSubtract},
      {"water twin tail adds", 32301, 0, 0, 0, 0, 1, 1, W, H, 33, QuadBlend::kAdditive},
      {"wide flare", 32131, 11, 0, 0, 0, 1, 1, W * 0.5f, kTextureH * 0.4f, 33, kOwn},
      {"blue flare 1", 32229, 1, 0, 0, 0, 1, 1, W * 0.2f, kTextureH * 0.3f, 33, kOwn},
      {"sword glow", 32281, 0, 0, 0, 0, 1, 1, W * 0.9f, H * 1.1f, 33, kOwn},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    ParticleRecord p = Record(c.type, c.sub, c.frame);
    ParticleQuadList out;
    BuildParticleQuads(p, 0, kTextureW, kTextureH, out);
    ASSERT_EQ(out.Count, 1);
    const ParticleQuad& q = out.Quads[0];
    EXPECT_NEAR(q.U, c.u, 1e-5f);
    EXPECT_NEAR(q.V, c.v, 1e-5f);
    EXPECT_NEAR(q.CellWidth, c.cw, 1e-5f);
    EXPECT_NEAR(q.CellHeight, c.ch, 1e-5f);
    EXPECT_FLOAT_EQ(q.Width, c.width);
    EXPECT_FLOAT_EQ(q.Height, c.height);
    EXPECT_FLOAT_EQ(q.Rotation, c.rotation);
    EXPECT_EQ(q.Blend, c.blend);
    EXPECT_EQ(q.Texture, c.type);
  }
}

TEST(ParticleQuadsTest, TypesThatDrawSeveralQuadsOrNone) {
  // One list serves the whole test, so a call has to start it over: after the shine's two quads, a
  // type that draws nothing must report 0.
  ParticleQuadList out;
  ParticleRecord torch = Record(31765, 0, 0);
  // Record makes the texture index equal to the type; with two different values the test can tell
  // which one the torch reads.
  torch.TextureIndex = 32002;
  BuildParticleQuads(torch, 0, kTextureW, kTextureH, out);
  ASSERT_EQ(out.Count, 3);
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(out.Quads[k].Texture, 31765) << "the torch draws with its type's texture";
    EXPECT_FLOAT_EQ(out.Quads[k].Position[2], 300.0f - 10.0f * k);
  }
  ParticleRecord shine = Record(32119, 0, 0);
  BuildParticleQuads(shine, 0, kTextureW, kTextureH, out);
  ASSERT_EQ(out.Count, 2);
  EXPECT_EQ(out.Quads[0].Texture, 32119);
  EXPECT_EQ(out.Quads[1].Texture, 32002) << "a glow over the shine";

  struct None {
    const char* why;
    int type, sub;
  };
  const None none[] = {
      {"spark 1 is not drawn", 32050, 1},
      {"flare 1 of type 32132", 32132, 1},
      {"blue flare 2", 32229, 2},
  };
  for (const None& n : none) {
    ParticleRecord p = Record(n.type, n.sub, 0);
    BuildParticleQuads(p, 0, kTextureW, kTextureH, out);
    EXPECT_EQ(out.Count, 0) << n.why;
  }
  // A flare hides in the frame its life steps past 60, and only then.
  ParticleRecord flare = Record(32131, 0, 0);
  // The step from 61 to 59.5 crosses 60 and hides the flare; 59.5 to 58 starts below it, so the
  // flare is drawn again.
  flare.PrevLife = 61.0;
  flare.Life = 59.5;
  BuildParticleQuads(flare, 0, kTextureW, kTextureH, out);
  EXPECT_EQ(out.Count, 0);
  flare.PrevLife = 59.5;
  flare.Life = 58.0;
  BuildParticleQuads(flare, 0, kTextureW, kTextureH, out);
  EXPECT_EQ(out.Count, 1);
}

TEST(ParticleQuadsTest, GlowsDrawBrighterWithoutKeepingTheirLight) {
  ParticleQuadList out;
  for (int round = 0; round < 3; ++round) {
    ParticleRecord p = Record(32475, 0, 0);
    BuildParticleQuads(p, 0, kTextureW, kTextureH, out);
    EXPECT_FLOAT_EQ(out.Quads[0].Colour[0], 1.0f);
    // The brighter colour goes into the quad alone. Written back to the record, it would grow with
    // each drawn frame.
    EXPECT_FLOAT_EQ(p.Light[0], 0.5f);
  }
  ParticleRecord cloud = Record(32146, 8, 0);
  cloud.Alpha = 0.5f;
  cloud.Motion[0] = 1.0f;
  cloud.StartPosition[1] = 40.0f;
  BuildParticleQuads(cloud, 0, kTextureW, kTextureH, out);
  EXPECT_FLOAT_EQ(out.Quads[0].Colour[2], 0.5f) << "its light times its alpha";
  // Building writes the turn into the record itself, so it is read here before the second call
  // replaces it. The sum of 80 is twice the start of 40: one slot turns to 40 + d and its
  // neighbour to 40 - d.
  const float even = cloud.Rotation;
  BuildParticleQuads(cloud, 1, kTextureW, kTextureH, out);
  EXPECT_FLOAT_EQ(even + cloud.Rotation, 80.0f) << "even and odd slots turn either way round the start";
}

// The trail lies behind the head along the velocity, brightening over its
// first ten quads, one quad more than slot mod 8 + 22.
TEST(ParticleQuadsTest, AFirecrackerDrawsItsTrailBehindIt) {
  ParticleRecord p = Record(32211, 0, 0);
  p.Velocity[0] = 10.0f;
  p.Life = 8.0;
  p.Light[0] = p.Light[1] = p.Light[2] = 1.0f;
  ParticleQuadList out;
  BuildParticleQuads(p, 5, kTextureW, kTextureH, out);
  // Slot 5 gives 27 trail quads, with the head at index 27. A quad lies a tenth of the velocity
  // behind the next, 1 unit here, so quad 0, the far end, is at 10 - 27 = -17.
  const int n = 5 + 22;
  ASSERT_EQ(out.Count, n + 1);
  EXPECT_FLOAT_EQ(out.Quads[n].Position[0], 10.0f) << "the head";
  EXPECT_FLOAT_EQ(out.Quads[0].Position[0], 10.0f - n * 1.0f);
  EXPECT_FLOAT_EQ(out.Quads[0].Colour[0], 0.0f);
  // The colour climbs from 0 at the far end to 0.8 at quad 10, and the head has that same value.
  EXPECT_FLOAT_EQ(out.Quads[10].Colour[0], 10.0f * 10.0f * 8.0f * 0.001f);
  EXPECT_FLOAT_EQ(out.Quads[n].Colour[0], out.Quads[10].Colour[0]);
  // 7 is the largest value of slot mod 8, so 7 + 22 + 1 = 30 is the most quads a firecracker asks
  // for.
  BuildParticleQuads(p, 7, kTextureW, kTextureH, out);
  EXPECT_EQ(out.Count, 30) << "the longest trail fits";
}

}  // namespace particle_quads_test
}  // namespace qx::world::fx
