/*
 * Gives map classes short calls for drawing and effects that end in partdraw, the effect spawner,
 * the terrain light and the bitmap loader. The mesh and body helpers differ in which values they
 * take from the object and which from the caller, and the object variants pass through Mesh or
 * Body. The three scope classes change state in their constructor and undo it in their destructor,
 * so draws that need the change must run while the scope lives. Bone points come from the shared
 * bone buffer, so the model has to be posed before they are asked for.
 */
#include "world/maps/CustomMapDrawing.h"

#include <string>

#include "app/DataFileHelpers.h"
#include "app/FrameClock.h"
#include "assets/BoneAnimation.h"
#include "assets/MeshDrawTarget.h"
#include "graphics/GLCompatibilityForwarders.h"
#include "graphics/QuadPrimitives.h"
#include "graphics/VirtualScreen.h"
#include "platform/Random.h"
#include "world/CharacterLookup.h"
#include "world/EffectSpawner.h"
#include "world/TerrainGrid.h"
#include "world/TerrainLight.h"
#include "world/character/CharacterRecords.h"
#include "world/maps/MapManager.h"
#include "world/object/PartDrawHelpers.h"
#include "world/object/WorldAssetRelease.h"

namespace qx::world::custom_maps {

bool IsOneOf(int value, std::initializer_list<int> values) { return partdraw::IsOneOf(value, values); }
bool InRange(int value, int first, int last) { return value >= first && value <= last; }
// n must not be 0, as a remainder by 0 is undefined; OneIn(1) hits every time.
bool OneIn(int n) { return client::Rand() % n == 0; }
int RandomBelow(int n) { return client::Rand() % n; }

float WorldMod(int64_t m) { return static_cast<float>(partdraw::TimeMod(m)); }
float WorldSine(double rate) { return partdraw::WorldSine(rate); }

float PulseBetween(float speed, float low, float high) {
  // Maps a pulse of 0 to low and 1 to high: with low 0.2 and high 0.8, a pulse of 0.5 gives 0.5.
  return low + (high - low) * client::PulseFromFrameTime(speed, 0.0f, client::WorldTimeMs);
}

void Mesh(assets::BMD& m, int mesh, int flags, float alpha, int blendMesh, float light, float u, float v,
          int texture) {
  partdraw::Mesh(m, mesh, flags, alpha, blendMesh, light, u, v, texture);
}

void ObjectMesh(assets::BMD& m, const OBJECT& o, int mesh, int flags, int texture) {
  Mesh(m, mesh, flags, o.Alpha, o.BlendMesh, o.BlendMeshLight, o.BlendMeshTexCoordU, o.BlendMeshTexCoordV, texture);
}

void BlendedMesh(assets::BMD& m, const OBJECT& o, int mesh, int flags, int blendMesh, int texture) {
  Mesh(m, mesh, flags, o.Alpha, blendMesh, o.BlendMeshLight, o.BlendMeshTexCoordU, o.BlendMeshTexCoordV, texture);
}

void Body(assets::BMD& m, int flags, float alpha, int blendMesh, float light, float u, float v, int hiddenMesh) {
  partdraw::Body(m, flags, alpha, blendMesh, light, u, v, hiddenMesh, -1);
}

void ObjectBody(assets::BMD& m, const OBJECT& o, int hiddenMesh) {
  Body(m, kTextured, o.Alpha, o.BlendMesh, o.BlendMeshLight, o.BlendMeshTexCoordU, o.BlendMeshTexCoordV, hiddenMesh);
}

RenderPassScope::RenderPassScope(float alpha) { assets::GetMeshDrawTarget().BeginRender(alpha); }
RenderPassScope::~RenderPassScope() { assets::GetMeshDrawTarget().EndRender(); }

// The old value is saved in the initialiser list, before the body overwrites it. The field is one
// byte, so a mesh of -1 is stored as 255.
StreamMeshScope::StreamMeshScope(assets::BMD& model, int mesh) : model_(model), saved_(model.StreamMesh) {
  model.StreamMesh = static_cast<uint8_t>(mesh);
}
StreamMeshScope::~StreamMeshScope() { model_.StreamMesh = saved_; }

HiddenMeshScope::HiddenMeshScope(OBJECT& object, int32_t hidden) : object_(object), saved_(object.HiddenMesh) {
  object.HiddenMesh = hidden;
}
HiddenMeshScope::~HiddenMeshScope() { object_.HiddenMesh = saved_; }

void ParticleAt(const OBJECT& o, const float at[3], int type, const float light[3], int subType, float scale) {
  GetEffectSpawner().SpawnParticlePaced(type, at, o.Angle, light, subType, scale);
}

void Particle(const OBJECT& o, int type, const float light[3], int subType, float scale) {
  ParticleAt(o, o.Position, type, light, subType, scale);
}

void SpriteAt(OBJECT* owner, const float at[3], int type, float scale, const float light[3], int subType) {
  GetEffectSpawner().SpawnSprite(type, at, scale, light, owner, 0.0f, subType);
}

// The offset lies along the bone's own Z axis, so it turns with the bone. The result belongs to
// whichever pose the shared buffer holds at the time of the call.
bool BoneAt(const assets::BMD& m, int bone, float lift, float out[3]) {
  const float local[3] = {0.0f, 0.0f, lift};
  return partdraw::BonePoint(m, assets::SharedBoneBuffer, bone, local, out, false);
}

bool NamedBoneAt(const assets::BMD& m, const char* name, float lift, float out[3]) {
  // The name is looked up again on each call; a caller that already has the bone's index can use
  // BoneAt directly.
  return BoneAt(m, m.FindBone(name), lift, out);
}

void TerrainLight(const OBJECT& o, float r, float g, float b, int radius) {
  const float colour[3] = {r, g, b};
  AddTerrainLight(o.Position[0], o.Position[1], colour, radius, Terrain().TerrainFrameLight);
}

void LoadMapTexture(const char* name, int32_t index, int wrap) {
  constexpr int kLinear = 0x2601;
  std::string path = name;
  // Only the first "%d" is replaced, as plain text: with world 100 active it becomes "101". A name
  // without one is loaded as given.
  if (const size_t at = path.find("%d"); at != std::string::npos)
    path.replace(at, 2, std::to_string(GetMapManager().WorldActive + 1));
  // Through the map-folder rule, as the world's own object and world textures.
  LoadMapBitmap(path, index, kLinear, wrap, true, false);
}

uint16_t HeroCellAttribute() {
  // Without a hero the answer 0 has no attribute bit set, so bit tests on it fail.
  if (Hero == nullptr) return 0;
  return GetTerrainAttribute(Hero->Object.Position[0], Hero->Object.Position[1]);
}

void ScreenLayer(int32_t texture, float r, float g, float b, float u, float uw, float vh) {
  namespace gfx = client::graphics;
  // The colour is set here and not put back, and the blend mode is whatever the caller left
  // active.
  gfx::CompatColor3f(r, g, b);
  gfx::RenderBitmapTapered(texture, 0.0f, 0.0f, gfx::UiScreenWidth(), gfx::UiScreenHeight(), u, 0.0f, uw, vh);
}

}  // namespace qx::world::custom_maps
