/*
 * Shows hit results as floating numbers held in a fixed pool, where one slot index ties a
 * PointRecord to its entries in the parallel timing, height and scale arrays. ShowDamagePoints
 * turns a result into calls of CreatePoint, which fills the record and those entries together.
 * UpdatePoint then derives height, size and speed from the stored start values and the time, so
 * repeating it for the same time changes nothing. DrawPoints runs it again itself before filtering
 * by pass, and stamps the first drawing, which starts the shrinking of points that have a pop
 * duration.
 */
#include "world/fx/DamagePoints.h"

#include <algorithm>
#include <cmath>

#include "app/ClientClock.h"
#include "renderer/CameraFacingQuads.h"
#include "graphics/GLCompatibilityForwarders.h"
#include "graphics/GLStateCache.h"
#include "world/TerrainHeight.h"

namespace qx::world::fx {

namespace {

struct DamageStyle {
  float colour[3];
  float baseSize;
  float popBase;  // seconds; 0 = no pop
};

// Damage types 0..15 (the low four bits of a result's flags); type 0 on the
// hero is red, see GetDamageStyle.
constexpr DamageStyle kStyles[16] = {
    {{1.0f, 0.6f, 0.0f}, 45.0f, 0.22f}, {{0.0f, 1.0f, 1.0f}, 90.0f, 0.52f}, {{0.0f, 1.0f, 0.6f}, 80.0f, 0.45f},
    {{0.0f, 0.6f, 1.0f}, 70.0f, 0.34f}, {{1.0f, 0.0f, 1.0f}, 15.0f, 0.0f},  {{0.0f, 1.0f, 0.0f}, 15.0f, 0.0f},
    {{0.7f, 0.4f, 1.0f}, 15.0f, 0.0f},  {{1.0f, 1.0f, 1.0f}, 15.0f, 0.0f},  {{1.0f, 1.0f, 1.0f}, 15.0f, 0.0f},
    {{1.0f, 1.0f, 1.0f}, 15.0f, 0.0f},  {{1.0f, 1.0f, 1.0f}, 15.0f, 0.0f},  {{1.0f, 1.0f, 1.0f}, 100.0f, 0.65f},
    {{1.0f, 1.0f, 1.0f}, 15.0f, 0.0f},  {{1.0f, 1.0f, 1.0f}, 15.0f, 0.0f},  {{1.0f, 1.0f, 1.0f}, 15.0f, 0.0f},
    {{1.0f, 1.0f, 1.0f}, 15.0f, 0.0f},
};

// The mask keeps the index inside the table for any value; 0x1B, for example, selects style 11.
const DamageStyle& StyleOf(int damageType) { return kStyles[damageType & 0x0F]; }

PointRecord g_points[kMaxPoints];
double g_createdAt[kMaxPoints];
// Negative until the point is first drawn; only points with a pop duration are stamped.
double g_firstShownAt[kMaxPoints];
float g_popDuration[kMaxPoints];
float g_baseHeight[kMaxPoints];
float g_startScale[kMaxPoints];

// Passes 1 and 2 overlap between 300 and 350, and neither looks at GroundClip. In the default pass
// a clipped point made exactly at terrain height starts on its ClipHeight and shows once it has
// risen above it.
bool PassAdmits(const PointRecord& p, int pass) {
  switch (pass) {
    case 1: return p.Position[2] <= 350.0f;
    case 2: return p.Position[2] > 300.0f;
    default: return !(p.GroundClip && p.Position[2] <= p.ClipHeight);
  }
}

void Shifted(const float colour[3], float by, float out[3]) {
  for (int i = 0; i < 3; ++i) out[i] = colour[i] - by;
}

}  // namespace

double NowMilliseconds() { return client::GetClockSource().NowMs(); }

PointRecord& Point(int slot) { return g_points[slot]; }

void CreatePoint(const float position[3], int value, const float colour[3], float scale, bool rising,
                 bool groundClip, float popDuration) {
  int slot = 0;
  while (slot < kMaxPoints && g_points[slot].Live) ++slot;
  if (slot == kMaxPoints) return;
  PointRecord& p = g_points[slot];
  p.Live = true;
  p.Value = value;
  p.Scale = g_startScale[slot] = scale;
  g_createdAt[slot] = NowMilliseconds();
  g_firstShownAt[slot] = -1.0;
  g_popDuration[slot] = std::max(popDuration, 0.0f);
  p.Position[0] = position[0];
  p.Position[1] = position[1];
  // The base height is kept apart because UpdatePoint adds the whole rise to it each time.
  // ClipHeight below uses the same lift of 140, so the two compare directly.
  p.Position[2] = g_baseHeight[slot] = position[2] + 140.0f;
  for (int i = 0; i < 3; ++i) p.Light[i] = colour[i];
  p.Rising = rising;
  p.GroundClip = groundClip;
  p.ClipHeight = GetTerrainHeight(position[0], position[1]) + 140.0f;
  p.RiseSpeed = 10.0f;
}

float GetDamageBaseSize(int damageType) { return StyleOf(damageType).baseSize; }

float GetDamageStyle(int damageType, bool targetIsHero, float colour[3]) {
  const DamageStyle& style = StyleOf(damageType);
  for (int i = 0; i < 3; ++i) colour[i] = style.colour[i];
  // The type is masked here as well, so type 16 on the hero is red just like type 0.
  if ((damageType & 0x0F) == 0 && targetIsHero) {
    colour[0] = 1.0f;
    colour[1] = 0.0f;
    colour[2] = 0.0f;
  }
  return style.baseSize;
}

// A larger number takes longer to shrink: type 1 at scale 90 gives 0.52 x 1.2 = 0.624 s, and at
// scale 115 it gives (25 / 125 + 0.52) x 1.2 = 0.864 s.
float GetPointPopDuration(int damageType, float scale) {
  const DamageStyle& style = StyleOf(damageType);
  if (style.popBase <= 0.0f) return 0.0f;
  return (std::max(scale - style.baseSize, 0.0f) / 125.0f + style.popBase) * 1.2f;
}

void ShowDamagePoints(const float position[3], int amount, int damageType, bool targetIsHero, const float colour[3],
                      float scale, bool isDouble, bool isTriple) {
  if (amount == 0) {
    if (damageType == 12) return;
    // Types 7 to 10 map to the word codes -3 to -6; the other types show the miss word.
    const int code = damageType >= 7 && damageType <= 10 ? 4 - damageType : kMissCode;
    static constexpr float kWhite[3] = {1.0f, 1.0f, 1.0f};
    static constexpr float kGrey[3] = {0.5f, 0.5f, 0.5f};
    // Words start at scale 1, and the stepped sizing in UpdatePoint brings them to 15 within the
    // first tick.
    CreatePoint(position, code, targetIsHero ? kWhite : kGrey, 1.0f, true, true, 0.0f);
    return;
  }
  const float z = position[2];
  float at[3] = {position[0], position[1], z};
  float shade[3];
  // Triple wins when both flags are set. The three copies go from small, dark and low to large,
  // full-coloured and high, each with a pop duration for its own scale.
  if (isTriple) {
    Shifted(colour, 0.4f, shade);
    CreatePoint(at, amount, shade, scale, true, false, GetPointPopDuration(damageType, scale));
    at[2] = z + 7.0f;
    Shifted(colour, 0.2f, shade);
    CreatePoint(at, amount, shade, scale + 15.0f, true, false, GetPointPopDuration(damageType, scale + 15.0f));
    at[2] = z + 14.0f;
    CreatePoint(at, amount, colour, scale + 25.0f, true, false, GetPointPopDuration(damageType, scale + 25.0f));
    return;
  }
  if (isDouble) {
    Shifted(colour, 0.2f, shade);
    CreatePoint(at, amount, shade, scale, true, false, 0.0f);
    at[2] = z + 7.0f;
    CreatePoint(at, amount, colour, scale + 20.0f, true, true, 0.0f);
    return;
  }
  CreatePoint(at, amount, colour, scale, true, true, 0.0f);
}

void UpdatePoint(int slot, double now) {
  PointRecord& p = g_points[slot];
  if (!p.Live) return;
  const double age = (now - g_createdAt[slot]) * 0.001;
  const double shown = g_firstShownAt[slot] < 0.0 ? 0.0 : (now - g_firstShownAt[slot]) * 0.001;
  // One tick is 1/25 s, and the cap of 34 ticks equals the life of 1.36 s.
  const float t = static_cast<float>(std::clamp(age * 25.0, 0.0, 34.0));
  const float k = std::floor(t);
  const float f = t - k;
  // Tick n adds 10 - 0.3n units, and the last term is the part of the current tick. With k = 2 and
  // f = 0.5 the rise is 20 - 0.3 + 4.7 = 24.4.
  const float rise = 10.0f * k - 0.15f * k * (k - 1.0f) + (10.0f - 0.3f * k) * f;
  const float start = g_startScale[slot];
  if (p.Value == kHitMarkCode) {
    p.Scale = start;
  } else if (g_popDuration[slot] > 0.0f) {
    // Before the first drawing shown is 0, so the point keeps its start scale; after it the scale
    // runs linearly to 15.
    const float share = std::clamp(static_cast<float>(shown) / g_popDuration[slot], 0.0f, 1.0f);
    p.Scale = start + (15.0f - start) * share;
  } else {
    // The size drops by 5 a tick down to 15, blended between whole ticks: a start of 45 reaches 15
    // at tick 6. Tick 0 uses the start value without the floor, which lets a scale below 15 grow.
    const float a = k == 0.0f ? start : std::max(start - 5.0f * k, 15.0f);
    const float b = std::max(start - 5.0f * (k + 1.0f), 15.0f);
    p.Scale = a + (b - a) * f;
  }
  p.RiseSpeed = 10.0f - 0.3f * t;
  p.Live = age < kPointLifeSeconds;
  p.Position[2] = p.Rising ? g_baseHeight[slot] + rise : g_baseHeight[slot];
}

void UpdatePoints() {
  const double now = NowMilliseconds();
  for (int slot = 0; slot < kMaxPoints; ++slot) UpdatePoint(slot, now);
}

void DrawPoints(int pass) {
  namespace gfx = client::graphics;
  const double now = NowMilliseconds();
  gfx::EnableAlphaTest(true);
  gfx::DisableDepthTest();
  for (int slot = 0; slot < kMaxPoints; ++slot) {
    UpdatePoint(slot, now);
    PointRecord& p = g_points[slot];
    if (!p.Live || !PassAdmits(p, pass)) continue;
    // The pop time runs from the first drawing, not from creation, so a point held back by the
    // pass filter does not shrink unseen.
    if (g_popDuration[slot] > 0.0f && g_firstShownAt[slot] < 0.0) {
      g_firstShownAt[slot] = now;
      UpdatePoint(slot, now);
    }
    gfx::RenderDamageNumber(p.Position, p.Value, p.Light, p.RiseSpeed * 0.4f, p.Scale);
  }
  // The glyphs go out under this stage's state, not a later one's.
  gfx::CompatFlush();
}

void ClearPoints() {
  // Dropping Live is enough, because CreatePoint rewrites the other fields and array entries of a
  // slot it takes.
  for (PointRecord& p : g_points) p.Live = false;
}

}  // namespace qx::world::fx
