/*
 * Turns one live particle into a list of quads without drawing them. BuildParticleQuads empties
 * the caller's list, scales the texture's size and calls the rule that the table holds for the
 * type, or Plain when it holds none. The rules append quads through Default and then change what
 * differs, such as the cell, size, turn or blend. A rule may append nothing, which hides the
 * particle for that call.
 */
#include "world/fx/ParticleQuads.h"

#include <algorithm>
#include <array>
#include <initializer_list>

#include "world/fx/ParticleRuleKit.h"

namespace qx::world::fx {

namespace quads {

using P = ParticleRecord&;
using Q = ParticleQuadList&;

// W × H, the texture's size times the particle's scale, and the texture's own.
struct Size {
  float w, h;
  float textureW, textureH;
};

using DrawRule = void (*)(P, int slot, Size, Q);

// The remainder of a negative number is negative in C++, so n is added to keep cells in range: -1
// with n = 4 gives 3.
int Mod(int v, int n) { return ((v % n) + n) % n; }

bool OneOf(int v, std::initializer_list<int> list) { return std::find(list.begin(), list.end(), v) != list.end(); }

// The default quad: the particle's texture at its position, W × H, its light
// and turn, the whole texture.
ParticleQuad& Default(const ParticleRecord& p, Size s, Q out) {
  // A rule may append at most kMaxParticleQuads quads for one particle. The list is a fixed array,
  // so the returned reference stays good while more are added.
  ParticleQuad& q = out.Quads[out.Count++];
  q = ParticleQuad{};
  q.Texture = p.TextureIndex;
  Copy3(q.Position, p.Position);
  q.Width = s.w;
  q.Height = s.h;
  Copy3(q.Colour, p.Light);
  q.Rotation = p.Rotation;
  return q;
}

void Plain(P p, int, Size s, Q out) { Default(p, s, out); }

ParticleQuad& Blended(const ParticleRecord& p, Size s, Q out, QuadBlend blend) {
  ParticleQuad& q = Default(p, s, out);
  q.Blend = blend;
  return q;
}

// Four cells side by side; the quad is a quarter as wide.
ParticleQuad& StripOfFour(const ParticleRecord& p, Size s, Q out, float rotation) {
  ParticleQuad& q = Default(p, s, out);
  // Frame 6 wraps to cell 2, which starts at U 0.5. The turn is a parameter because some types
  // keep it in Rotation and others in Angle[0].
  q.U = static_cast<float>(Mod(p.Frame, 4)) * 0.25f;
  q.CellWidth = 0.25f;
  q.Width = s.w / 4;
  q.Rotation = rotation;
  return q;
}

void SheetTwoByTwo(P p, int, Size s, Q out) {
  ParticleQuad& q = Default(p, s, out);
  // Columns run first: frame 2 is the lower left cell (0, 0.5) and frame 3 the lower right (0.5,
  // 0.5). The quad keeps its full W × H, unlike the strip's.
  q.U = static_cast<float>(Mod(p.Frame, 2)) * 0.5f;
  q.V = static_cast<float>(Mod(p.Frame, 4) / 2) * 0.5f;
  q.CellWidth = q.CellHeight = 0.5f;
  q.Rotation = 0.0f;
}

// A cell of a 4 × 4 sheet, inset by 0.005 against the neighbours' edges.
void InsetCell(ParticleQuad& q, int column, int row) {
  // Column 2 spans U 0.505 to 0.745, just inside the cell's true edges of 0.5 and 0.75, so
  // filtering does not pull in the next cell.
  q.U = static_cast<float>(column) * 0.25f + 0.005f;
  q.V = static_cast<float>(row) * 0.25f + 0.005f;
  q.CellWidth = q.CellHeight = 0.24f;
  q.Rotation = 0.0f;
}

void SheetFourByFour(P p, int, Size s, Q out) {
  // Frame 6 is column 2 of row 1; frame 16 starts over at the first cell.
  const int c = Mod(p.Frame, 16);
  InsetCell(Default(p, s, out), c % 4, c / 4);
}

void Bubble(P p, int, Size s, Q out) {
  // Nine frames fill three columns and three rows of the same quarter-size grid, leaving its
  // fourth column and row unused. Frame 5 is column 2, row 1.
  const int c = Mod(p.Frame, 9);
  InsetCell(Default(p, s, out), c % 3, c / 3);
}

// Stacks three equal quads at 0, 10 and 20 units below one another, so the flame reaches downward
// from the particle's position.
void TorchFire(P p, int, Size s, Q out) {
  for (int k = 0; k < 3; ++k) {
    ParticleQuad& q = Default(p, s, out);
    q.Texture = p.Type;
    q.Position[2] -= 10.0f * static_cast<float>(k);
  }
}

// Swaps the image alone: the width and height were already worked out from the texture of
// TextureIndex.
void OwnTexture(P p, int, Size s, Q out) { Default(p, s, out).Texture = p.Type; }

void Fire(P p, int, Size s, Q out) {
  // These sub-types turn their strip by Rotation; those that reach the last branch turn it by
  // Angle[0].
  if (OneOf(p.SubType, {5, 7, 8, 11, 12, 13, 17}))
    StripOfFour(p, s, out, p.Rotation);
  else if (p.SubType == 14 || p.SubType == 15)
    Default(p, s, out);
  else if (p.SubType == 18)
    Blended(p, s, out, QuadBlend::kAlphaBlend);
  else
    StripOfFour(p, s, out, p.Angle[0]);
}

void Smoke(P p, int, Size s, Q out) {
  ParticleQuad& q = Default(p, s, out);
  // The listed sub-types darken what lies behind them instead of covering or lighting it.
  if (OneOf(p.SubType, {2, 5, 12, 14, 15, 20, 21, 29, 37, 38, 59})) q.Blend = QuadBlend::kSubtract;
  if (p.SubType == 6) q.Rotation = 0.0f;
}

void Cloud(P p, int slot, Size s, Q out) {
  if (OneOf(p.SubType, {0, 3, 8, 18})) {
    // The turn is computed from the clock and replaces the old one, so drawing twice in a frame
    // does not turn the cloud twice. Odd and even slots turn in opposite directions around the
    // base angle in StartPosition[1]: with Motion[0] at 1 and a clock of 1000 ms, 20 degrees
    // either way. It must be stored before Default copies Rotation.
    const float turn = static_cast<float>(Clock()) * 0.02f * p.Motion[0];
    p.Rotation = p.StartPosition[1] + (slot % 2 == 0 ? turn : -turn);
  }
  ParticleQuad& q = Default(p, s, out);
  if (OneOf(p.SubType, {7, 10, 12, 14, 16})) q.Blend = QuadBlend::kSubtract;
  if (OneOf(p.SubType, {8, 9, 20, 21}))
    for (float& c : q.Colour) c *= p.Alpha;
}

void Flare(P p, int, Size s, Q out) {
  if (p.SubType == 11) {
    ParticleQuad& q = Default(p, s, out);
    q.Width = s.w * 0.5f;
    // The height comes from the bare texture, so Scale widens this flare without making it taller.
    q.Height = s.textureH * 0.4f;
    return;
  }
  // Leaves the flare out while its last update is the one that passed life 60; sub-type 4 is
  // exempt.
  if (p.SubType != 4 && LifePasses(p, 60)) return;
  Default(p, s, out);
}

void FlareBlue(P p, int, Size s, Q out) {
  // Sub-types other than 0 and 1 draw nothing.
  if (p.SubType == 0) {
    Default(p, s, out);
  } else if (p.SubType == 1) {
    ParticleQuad& q = Default(p, s, out);
    q.Width = s.w * 0.2f;
    q.Height = s.textureH * 0.3f;
  }
}

void SpotWater(P p, int, Size s, Q out) {
  ParticleQuad& q = Default(p, s, out);
  // Eight cells lie one above another, so the height is cut to an eighth. Frame 10 wraps to cell 2
  // at V 0.25.
  q.V = static_cast<float>(Mod(p.Frame, 8)) * 0.125f;
  q.CellHeight = 0.125f;
  q.Height = s.h / 8;
  q.Rotation = p.Angle[0];
}

// A trail of n + 1 quads behind the particle along its velocity, brightening
// over its first ten towards the head, its colour cycling through the three
// channels with age and fading over the last ten ticks.
void Firecracker(P p, int slot, Size s, Q out) {
  // The value r drops by one every four ticks; its tens pick the leading channel and its units the
  // share of the next. Sub-type 0 at life 50 gives r = 12, so g = 1 and f = 2: red becomes eight
  // parts of the light's green and two of its blue.
  const int r = static_cast<int>(static_cast<float>(p.SubType) + static_cast<float>(p.Life) * 0.25f);
  const int g = Mod(r / 10, 3);
  const float f = static_cast<float>(Mod(r, 10));
  const float c0 = p.Light[g], c1 = p.Light[(g + 1) % 3], c2 = p.Light[(g + 2) % 3];
  // The length varies by slot from 23 to 30 quads, which must stay within kMaxParticleQuads. Slot
  // 10 gives n = 24 and so 25 quads.
  const int n = slot % 8 + 22;
  const float life = std::min(static_cast<float>(p.Life), 10.0f);
  for (int k = 0; k <= n; ++k) {
    ParticleQuad& q = Default(p, s, out);
    // The tail is appended first, 2.2 to 2.9 velocity steps behind, and the last quad sits on the
    // particle itself.
    const float back = static_cast<float>(n - k) * 0.1f;
    for (int i = 0; i < 3; ++i) q.Position[i] = p.Position[i] - back * p.Velocity[i];
    // The colour weights add up to 10, and k and life are each capped at 10, so the factor 0.001
    // makes the brightest quad exactly the mixed light.
    const float m = static_cast<float>(std::min(k, 10)) * life * 0.001f;
    q.Colour[0] = ((10 - f) * c0 + f * c1) * m;
    q.Colour[1] = ((10 - f) * c1 + f * c2) * m;
    q.Colour[2] = ((10 - f) * c2 + f * c0) * m;
  }
}

void Sbumb(P p, int, Size s, Q out) {
  ParticleQuad& q = Default(p, s, out);
  // Inset sideways alone, since the cells fill the whole height: frame 1 spans U 0.255 to 0.495.
  q.U = static_cast<float>(Mod(p.Frame, 4)) * 0.25f + 0.005f;
  q.CellWidth = 0.24f;
  q.Width = s.w / 4;
  q.Rotation = 0.0f;
}

// The damage glows draw brighter than their light without keeping it, so
// the colour does not grow with the frame rate.
void Brighter(ParticleQuadList& out, float k) {
  // Works on the quad appended last, so a rule must call Default first; with an empty list the
  // index would be -1.
  for (float& c : out.Quads[out.Count - 1].Colour) c *= k;
}

struct Row {
  std::initializer_list<int> types;
  DrawRule rule;
};

// Types listed here must lie between kFirst and kLast, because Index() uses them as array
// positions without a test. Were a type listed twice, the later row would win.
const Row kRows[] = {
    {{31765}, TorchFire},
    {{31763, 31764, 32005}, OwnTexture},
    {{32004},
     [](P p, int, Size s, Q out) {
       Blended(p, s, out, OneOf(p.SubType, {3, 4, 6}) ? QuadBlend::kSubtract : QuadBlend::kTextureBlend);
     }},
    {{32048},
     [](P p, int, Size s, Q out) {
       Blended(p, s, out, p.SubType == 10 ? QuadBlend::kSubtract : QuadBlend::kTextureBlend);
     }},
    {{32050},
     [](P p, int slot, Size s, Q out) {
       // The remaining sub-types append no quad and stay invisible.
       if (OneOf(p.SubType, {0, 2, 3})) SheetTwoByTwo(p, slot, s, out);
     }},
    {{32084}, SheetTwoByTwo},
    {{32065, 32096}, [](P p, int, Size s, Q out) { StripOfFour(p, s, out, p.Angle[0]); }},
    {{32071, 32073, 32074}, Fire},
    {{32095, 32358, 32374}, SheetFourByFour},
    {{32101}, Smoke},
    {{32102, 32105, 32264}, [](P p, int, Size s, Q out) { Blended(p, s, out, QuadBlend::kAlphaBlend); }},
    {{32104},
     [](P p, int, Size s, Q out) {
       Blended(p, s, out, OneOf(p.SubType, {3, 4}) ? QuadBlend::kSubtract : QuadBlend::kAlphaBlend);
     }},
    {{32119},
     [](P p, int, Size s, Q out) {
       // Draws two quads in the same place, the particle's own texture and then 32002 over it,
       // both at the size of the first.
       Default(p, s, out);
       Default(p, s, out).Texture = 32002;
     }},
    {{32131}, Flare},
    {{32132},
     [](P p, int, Size s, Q out) {
       if (p.SubType == 0) Default(p, s, out);
     }},
    {{32146}, Cloud},
    {{32153}, SpotWater},
    {{32211}, Firecracker},
    {{32214}, Bubble},
    {{32229}, FlareBlue},
    {{32260},
     [](P p, int, Size s, Q out) {
       Blended(p, s, out, OneOf(p.SubType, {0, 5, 11}) ? QuadBlend::kSubtract : QuadBlend::kTextureBlend);
     }},
    {{32271}, [](P p, int, Size s, Q out) { StripOfFour(p, s, out, p.Rotation); }},
    {{32281},
     [](P p, int, Size s, Q out) {
       ParticleQuad& q = Default(p, s, out);
       // The lift grows with the size, so a Scale of 2 raises the quad by 62 units.
       q.Position[2] += p.Scale * 31.0f;
       q.Width = s.w * 0.9f;
       q.Height = s.h * 1.1f;
     }},
    {{32301}, [](P p, int, Size s, Q out) { Blended(p, s, out, QuadBlend::kAdditive); }},
    {{32387},
     [](P p, int, Size s, Q out) {
       Blended(p, s, out, p.SubType == 3 ? QuadBlend::kSubtract : QuadBlend::kTextureBlend);
     }},
    {{32472}, Sbumb},
    {{32475},
     [](P p, int, Size s, Q out) {
       Default(p, s, out);
       Brighter(out, 2.0f);
     }},
    {{32478},
     [](P p, int, Size s, Q out) {
       Default(p, s, out);
       Brighter(out, 1.4f);
     }},
};

constexpr int kFirst = 30000;
constexpr int kLast = 32599;

const std::array<DrawRule, kLast - kFirst + 1>& Index() {
  // Built once, on the first call, so that drawing finds a rule by one array read instead of a
  // search through the rows. A type without a row keeps a null entry, which BuildParticleQuads
  // turns into Plain.
  static const auto index = [] {
    std::array<DrawRule, kLast - kFirst + 1> a{};
    for (const Row& row : kRows)
      for (int type : row.types) a[static_cast<size_t>(type - kFirst)] = row.rule;
    return a;
  }();
  return index;
}

}  // namespace quads

void BuildParticleQuads(ParticleRecord& p, int slot, float textureWidth, float textureHeight,
                        ParticleQuadList& out) {
  out.Count = 0;
  const quads::Size size{p.Scale * textureWidth, p.Scale * textureHeight, textureWidth, textureHeight};
  quads::DrawRule rule = quads::Plain;
  // The range is tested before the subtraction, as a type below kFirst would give a huge index
  // after the cast.
  if (p.Type >= quads::kFirst && p.Type <= quads::kLast) {
    const quads::DrawRule own = quads::Index()[static_cast<size_t>(p.Type - quads::kFirst)];
    if (own != nullptr) rule = own;
  }
  rule(p, slot, size, out);
}

DepthSwitch ParticleDepthSwitch(const ParticleRecord& p) {
  if (p.Type == 32002 && p.SubType == 6) return DepthSwitch::kOn;
  if (p.Type == 32095 && p.SubType == 5) return DepthSwitch::kOff;
  return DepthSwitch::kNone;
}

}  // namespace qx::world::fx
