/*
 * Draws the glow sprites of certain sword models at points fixed to the hand bones of the wearer.
 * RenderItemGlow picks the routine by model number, and a GlowPass carries the owner, its model
 * and the hand to it. Each routine turns bone offsets into world points and spawns sprites there,
 * by number or by texture file name. Named textures go through a cache shared by all callers,
 * filled by a replaceable loader. The sprites are spawned afresh on each call, with random or
 * time-based sizes, brightness and angles giving the flicker.
 */
#include "world/character/WeaponGlows.h"

#include <cmath>
#include <map>

#include "app/DataFileHelpers.h"
#include "app/FrameClock.h"
#include "assets/BMD.h"
#include "assets/BitmapIdsTextures.h"
#include "assets/BoneAnimation.h"
#include "assets/GlobalBitmap.h"
#include "world/EffectSpawner.h"
#include "world/character/CharacterEffectPoints.h"
#include "world/character/CharacterModelIds.h"

namespace qx::world {

namespace {

constexpr int kGlowLinearFilter = 0x2601;
constexpr int kGlowClampToEdge = 0x812F;

int LoadGlowTextureFromTable(const std::string& path) {
  return assets::CGlobalBitmap::GetInstance().LoadImageAutoIndex(path, kGlowLinearFilter, kGlowClampToEdge);
}

// A function-local static, so the default loader is in place at the first use, even if that
// happens during static initialisation.
EffectTextureLoader& GlowTextureLoader() {
  static EffectTextureLoader loader = LoadGlowTextureFromTable;
  return loader;
}

std::map<std::string, int>& GlowTextureCache() {
  static std::map<std::string, int> cache;
  return cache;
}

// The three bones of a hand: first, second, third.
struct GlowHand {
  int bones[3];
  float side;  // +1 left, -1 right: mirrors the z offsets
  bool left;
};

// Slot 1 is the left hand; any other slot is treated as the right.
GlowHand GlowHandOf(int slot) {
  if (slot == 1) return {{38, 37, 36}, 1.0f, true};
  return {{29, 28, 27}, -1.0f, false};
}

struct GlowPass {
  OBJECT& owner;
  const assets::BMD& model;
  GlowHand hand;

  // False means out was not filled in, so a routine must skip the sprites of that point.
  bool Point(int which, float x, float y, float z, float out[3]) const {
    return GetBonePoint(model, owner, hand.bones[which], x, y, z, out);
  }
  void Sprite(int type, const float at[3], float scale, float r, float g, float b, float rotation = 0.0f) const {
    const float light[3] = {r, g, b};
    GetEffectSpawner().SpawnSprite(type, at, scale, light, &owner, rotation, 0);
  }
  void Texture(const char* name, const float at[3], float scale, float r, float g, float b,
               float rotation = 0.0f) const {
    const float light[3] = {r, g, b};
    SpawnEffectTextureSprite(name, at, scale, light, &owner, rotation);
  }
  static int RandomStar() { return 32389 + RandomBelow(3); }
};

void GlowModel1350(const GlowPass& g) {
  float at[3];
  if (!g.Point(0, -8, -10, g.hand.left ? 0.0f : 10.0f, at)) return;
  // One random brightness shared by both flares, from 0.5 to about 0.87, so they flicker together.
  const float m = static_cast<float>(RandomBelow(15)) / 37.5f + 0.5f;
  g.Sprite(32431, at, 0.9f, m, m, m);
  g.Sprite(32431, at, 0.4f, m, m, m);
  g.Sprite(32479, at, static_cast<float>(RandomBelow(30)) / 60.0f, 1, 1, 1);
  if (RandomBelow(20) == 0) g.Sprite(GlowPass::RandomStar(), at, 0.45f, 1, 0.2f, 0);
}

void GlowModel1360(const GlowPass& g) {
  float at[3];
  if (!g.Point(2, 8, 0, 24 * g.hand.side, at)) return;
  g.Sprite(32501, at, static_cast<float>(RandomBelow(15)) / 25.5f + 0.07f, 0.3f, 0.2f, 1);
  const float k = static_cast<float>(RandomBelow(20)) / 45.5f + 0.4f;
  // The angle climbs from 0 to 71.8 degrees and starts over every 360 ms.
  const float turn = static_cast<float>(std::fmod(std::floor(client::WorldTimeMs), 360.0)) * 0.2f;
  g.Sprite(32119, at, k, 0.1f, 0, 1, turn);
  g.Sprite(32132, at, k, 0.3f, 0.2f, 1);
  if (RandomBelow(5) == 0) g.Sprite(GlowPass::RandomStar(), at, 0.3f, 0.9f, 0.1f, 1);
}

void GlowModel1384(const GlowPass& g, int level) {
  const float s = g.hand.side;
  // Only the z offsets are mirrored: the first point lies at 17 on the left hand and at -17 on the
  // right.
  const float points[3][3] = {{0, 0, 17 * s}, {11, 3.5f, 13.5f * s}, {11, -2.5f, 13.5f * s}};
  const float m = static_cast<float>(RandomBelow(16)) / 70.0f + 0.5f;
  for (const auto& p : points) {
    float at[3];
    // A point without a bone is passed over and the others still draw, unlike the later return,
    // which ends the routine.
    if (!g.Point(2, p[0], p[1], p[2], at)) continue;
    g.Texture("pin_star02_blue.jpg", at, 0.5f, m, m, m);
    g.Texture("pin_star02_blue.jpg", at, 0.6f, m, m, m);
  }
  if (level < 9) return;
  float at[3];
  if (!g.Point(1, 12, 10, 0, at)) return;
  // The left hand glows pure blue (0, 0, m); the right mixes in a little red and green, (0.09,
  // 0.05, 0.475) at m = 0.5.
  const float light[3] = {g.hand.left ? 0.0f : 0.18f * m, g.hand.left ? 0.0f : 0.1f * m,
                          g.hand.left ? m : 0.95f * m};
  g.Sprite(32380, at, 0.65f, light[0], light[1], light[2]);
  g.Sprite(32380, at, 1.0f, light[0], light[1], light[2]);
  g.Sprite(32229, at, 0.8f, m, m, m);
  g.Sprite(32229, at, 1.2f, m, m, m);
}

void GlowModel1387(const GlowPass& g) {
  float at[3];
  if (!g.Point(1, g.hand.left ? 0.0f : -3.0f, -14, g.hand.left ? 0.0f : 5.0f, at)) return;
  g.Texture("pin_star02_pupple.jpg", at, 0.3f, 0.5f, 0.1f, 0.95f);
  for (float scale : {1.5f, 1.2f, 1.0f}) g.Sprite(32002, at, scale, 0.5f, 0.1f, 0.95f);
  const float p = client::PulseFromFrameTime(-4.0f, 0.0f, client::WorldTimeMs);
  // Size and brightness run against each other: at p = 0.5 the ring has scale 0.15 and brightness
  // 0.505, and as p nears 1 it is at its largest and almost black.
  const float c = 1.0f - 0.99f * p;
  g.Texture("magic_ground4_red.jpg", at, 0.3f * p, c, c, c);
}

void GlowModel1391(const GlowPass& g) {
  float at[3];
  if (g.Point(1, 0, 0, 0, at)) g.Sprite(32002, at, 1.8f, 0.1f, 0.1f, 1);
  if (g.Point(2, 0, 0, 0, at)) g.Sprite(32002, at, 1.8f, 0.1f, 0.1f, 1);
  if (!g.Point(2, -13, 0, 15 * g.hand.side, at)) return;
  g.Texture("pin_star02.jpg", at, 0.25f, 0.15f, 0.25f, 1);
  g.Texture("pin_star02.jpg", at, 0.1f, 0.15f, 0.25f, 1);
}

}  // namespace

bool GetBonePoint(const assets::BMD& model, const OBJECT& owner, int bone, float x, float y, float z,
                  float out[3]) {
  // With no transform for the bone, out is left untouched, so callers must check the result before
  // using it.
  const client::Matrix34* matrix = owner.GetBoneTransform(bone);
  if (matrix == nullptr) return false;
  const float local[3] = {x, y, z};
  assets::TransformPosition(model, *matrix, local, out, true);
  return true;
}

int GetEffectTexture(const std::string& name) {
  auto& cache = GlowTextureCache();
  const auto it = cache.find(name);
  if (it != cache.end()) return it->second;
  const int index = GlowTextureLoader()("Data\\Effect\\" + name);
  // The result is stored whatever it is, so a name that came back as BITMAP_UNKNOWN is not loaded
  // again until the cache is cleared. This keeps a missing file from being tried on every frame.
  cache.emplace(name, index);
  return index;
}

void SpawnEffectTextureSprite(const std::string& name, const float position[3], float scale, const float light[3],
                              OBJECT* owner, float rotation) {
  const int texture = GetEffectTexture(name);
  if (texture == assets::BITMAP_UNKNOWN) return;
  GetEffectSpawner().SpawnSprite(texture, position, scale, light, owner, rotation, 0);
}

// An empty loader restores the default one. Indices already cached stay valid for lookups, so
// ClearEffectTextureCache must also be called if known names are to go through the new loader.
void SetEffectTextureLoader(EffectTextureLoader loader) {
  GlowTextureLoader() = loader ? std::move(loader) : EffectTextureLoader(LoadGlowTextureFromTable);
}

void ClearEffectTextureCache() { GlowTextureCache().clear(); }

void RenderItemGlow(OBJECT& owner, const assets::BMD* ownerModel, const _PART_t& part, int slot) {
  // Model numbers from MODEL_SWORD up to, but not including, MODEL_AXE pass. The null test must
  // come first, as the pass below binds a reference to the model.
  if (ownerModel == nullptr || part.Type < MODEL_SWORD || part.Type >= MODEL_AXE) return;
  const GlowPass g{owner, *ownerModel, GlowHandOf(slot)};
  switch (part.Type) {
    case 1350:
      GlowModel1350(g);
      break;
    case 1360:
      GlowModel1360(g);
      break;
    case 1363: {
      float at[3];
      // The offsets are given per hand here because the two sides are not mirror images: z is -5
      // on the left and 10 on the right.
      if (!g.Point(0, -33.5f, g.hand.left ? 0.0f : 6.0f, g.hand.left ? -5.0f : 10.0f, at)) break;
      const float m = static_cast<float>(RandomBelow(15)) / 37.5f + 0.5f;
      g.Texture("flare03.jpg", at, 0.6f, 0.25f * m, 0.25f * m, m);
      g.Sprite(32501, at, 0.15f, 0.4f, 0.65f, 1);
      break;
    }
    case 1368: {
      float at[3];
      if (!g.Point(2, -5, 0, 29 * g.hand.side, at)) break;
      // 0.0144 degrees per millisecond, a full turn in 25 seconds. The second sprite takes the
      // negative angle, so the two turn against each other.
      const float a = static_cast<float>(client::WorldTimeMs * 0.00004 * 360.0);
      g.Sprite(32231, at, 0.3f, 1, 1, 1, a);
      g.Texture("pin_star03.jpg", at, 0.2f, 1, 1, 1, -a);
      break;
    }
    case 1384:
      GlowModel1384(g, part.Level);
      break;
    case 1387:
      // Below level 9 this model has no glow at all, whereas 1384 keeps its three small stars and
      // loses only the larger flares.
      if (part.Level >= 9) GlowModel1387(g);
      break;
    case 1391:
      if (part.Level >= 9) GlowModel1391(g);
      break;
    default:
      break;
  }
}

}  // namespace qx::world
