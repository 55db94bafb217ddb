// Sparkles, flares and stars around seven swords while they are held, and
// the loose effect textures they use, loaded by file name from the effect
// folder once per run.
#pragma once

#include <functional>
#include <string>

namespace qx::world {
class OBJECT;
class _PART_t;
}

namespace qx::assets {
struct BMD;
}

namespace qx::world {

// The sprites of the weapon in hand slot (0 right, 1 left) of the owner.
void RenderItemGlow(OBJECT& owner, const assets::BMD* ownerModel, const _PART_t& part, int slot);

// World point of the offset on the owner's bone, through the given model;
// false when the owner has no matrix for that bone.
bool GetBonePoint(const assets::BMD& model, const OBJECT& owner, int bone, float x, float y, float z,
                  float out[3]);

// The texture index of an effect file ("Data\Effect\" + name), cached for the
// run whatever the answer; 30000 when it could not be loaded.
int GetEffectTexture(const std::string& name);
// A sprite of the effect texture; nothing when the texture failed to load.
void SpawnEffectTextureSprite(const std::string& name, const float position[3], float scale, const float light[3],
                              OBJECT* owner, float rotation);

// Loads one effect texture by its full data path (linear filter, clamped);
// answers the texture index or 30000.
using EffectTextureLoader = std::function<int(const std::string& path)>;
// Replaces the loader (tests); an empty one restores the texture table's.
void SetEffectTextureLoader(EffectTextureLoader loader);
// Forgets every cached name (tests, the end of the run).
void ClearEffectTextureCache();

// The six loose textures the glows name.
inline constexpr const char* kWeaponGlowTextures[] = {"flare03.jpg",           "pin_star03.jpg",
                                                      "pin_star02_blue.jpg",   "pin_star02_pupple.jpg",
                                                      "magic_ground4_red.jpg", "pin_star02.jpg"};

}  // namespace qx::world
