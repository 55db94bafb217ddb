// What the custom map classes share: mesh and body draws with an object's
// values, scopes that put a model's stream mesh and an object's hidden mesh
// back as they found them, paced particles and sprites at an object or a
// bone, terrain lights, bounded glow pulses and the map's own texture loads.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "assets/BMD.h"

namespace qx::world {

class OBJECT;

namespace custom_maps {

// Render flags of the mesh draws.
inline constexpr int kTextured = 2;
inline constexpr int kAdditive = 66;
inline constexpr int kChromeAdditive = 68;
inline constexpr int kChromeLayer = 131200;  // 0x20080

bool IsOneOf(int value, std::initializer_list<int> values);
bool InRange(int value, int first, int last);
// A draw of the game generator modulo n that hits on 0.
bool OneIn(int n);
int RandomBelow(int n);

// The whole world clock modulo m, in whole milliseconds.
float WorldMod(int64_t m);
// sin(world clock × rate).
float WorldSine(double rate);
// A glow that swings between low and high at speed radians per second, in
// place of a light that grows with the world clock.
float PulseBetween(float speed, float low, float high);

// A mesh the model has, with the given values; texture -1 is the mesh's own.
void Mesh(assets::BMD& m, int mesh, int flags, float alpha, int blendMesh, float light, float u, float v,
          int texture = -1);
// A mesh with the object's alpha, blend mesh, light and offsets.
void ObjectMesh(assets::BMD& m, const OBJECT& o, int mesh, int flags = kTextured, int texture = -1);
// A mesh with the object's alpha, light and offsets and the given blend mesh.
void BlendedMesh(assets::BMD& m, const OBJECT& o, int mesh, int flags, int blendMesh, int texture = -1);
// The whole body but hiddenMesh.
void Body(assets::BMD& m, int flags, float alpha, int blendMesh, float light, float u, float v, int hiddenMesh);
// The whole body with the object's values but hiddenMesh.
void ObjectBody(assets::BMD& m, const OBJECT& o, int hiddenMesh);

// Opens a pass of draws with the model's matrix for its lifetime.
class RenderPassScope {
 public:
  explicit RenderPassScope(float alpha);
  ~RenderPassScope();
  RenderPassScope(const RenderPassScope&) = delete;
  RenderPassScope& operator=(const RenderPassScope&) = delete;
};

// The model's stream mesh for the draws of one object; the value found comes
// back afterwards, so the shared model record draws other objects as before.
class StreamMeshScope {
 public:
  StreamMeshScope(assets::BMD& model, int mesh);
  ~StreamMeshScope();
  StreamMeshScope(const StreamMeshScope&) = delete;
  StreamMeshScope& operator=(const StreamMeshScope&) = delete;

 private:
  assets::BMD& model_;
  uint8_t saved_;
};

// The object's hidden mesh for the draws of one pass; the value found comes
// back afterwards (0 would hide mesh 0 in later passes).
class HiddenMeshScope {
 public:
  HiddenMeshScope(OBJECT& object, int32_t hidden);
  ~HiddenMeshScope();
  HiddenMeshScope(const HiddenMeshScope&) = delete;
  HiddenMeshScope& operator=(const HiddenMeshScope&) = delete;

 private:
  OBJECT& object_;
  int32_t saved_;
};

// A paced particle at a point with the object's angle.
void ParticleAt(const OBJECT& o, const float at[3], int type, const float light[3], int subType, float scale);
// The same at the object's position.
void Particle(const OBJECT& o, int type, const float light[3], int subType, float scale);
void SpriteAt(OBJECT* owner, const float at[3], int type, float scale, const float light[3], int subType);
// The point (0, 0, lift) of the posed bone, or false when the model has no such bone.
bool BoneAt(const assets::BMD& m, int bone, float lift, float out[3]);
bool NamedBoneAt(const assets::BMD& m, const char* name, float lift, float out[3]);

// A coloured light of radius cells at the object into the world's light map.
void TerrainLight(const OBJECT& o, float r, float g, float b, int radius);

// Loads a texture of the map with linear filtering and a failure report,
// through the map-folder rule; a "%d" in the name becomes the current world
// + 1 (its own folders).
void LoadMapTexture(const char* name, int32_t index, int wrap);
inline constexpr int kClampToEdge = 0x812F;
inline constexpr int kRepeat = 0x2901;

// The terrain attribute of the hero's cell (0 without a hero).
uint16_t HeroCellAttribute();
// A layer over the whole screen with the current blend: the colour, the
// texture, its offset U and its extents.
void ScreenLayer(int32_t texture, float r, float g, float b, float u, float uw, float vh);

}  // namespace custom_maps
}  // namespace qx::world
