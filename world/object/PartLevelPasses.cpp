/*
 * Draws one part of an object with the look that its item level, buffs and options call for.
 * RenderPartEffect is the entry: it decodes the level, deals with shadows and a few fixed tints,
 * then lets RunPerModelRules either finish the part or adjust the object's draw values. What is
 * left goes through DrawBodyStage, which draws the body in a buff colour or by level tier, and
 * DrawShine, which lays a glow on top. The order matters, because the rules write mesh, light and
 * texture values that the later stages read. All of this runs inside the batch scope that
 * RenderPartEffect opens.
 */
#include "world/object/PartLevelPasses.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <unordered_map>

#include "app/FrameClock.h"
#include "app/FrameProfiler.h"
#include "assets/BoneAnimation.h"
#include "graphics/ModelBatch.h"
#include "platform/Random.h"
#include "world/EffectSpawner.h"
#include "world/ItemWings.h"
#include "world/RuntimeSystems.h"
#include "world/RuzoruWorlds.h"
#include "world/character/CharacterNeighbours.h"
#include "world/character/CharacterRecords.h"
#include "world/mesh/RenderGroupMesh.h"
#include "world/object/PartBody.h"
#include "world/object/PartDrawHelpers.h"
#include "world/object/PartDrawServices.h"
#include "world/object/PartDrawState.h"
#include "world/object/PartTintPasses.h"

namespace qx::world {

namespace {

// Indexed by the remapped level: 1 to 6 pick their own row, and anything above 6 falls back to the
// white row 0.
constexpr float kLevelColours[7][3] = {{1, 1, 1},          {0.3f, 0.6f, 1.0f}, {0.25f, 1.0f, 0.35f},
                                       {1.0f, 0.78f, 0.2f}, {1.0f, 0.3f, 0.22f}, {0.8f, 0.35f, 1.0f},
                                       {0.25f, 1.0f, 1.0f}};

// A model type and the light with which its mesh 0 is drawn a second time. It applies only while
// the loaded model has exactly two meshes.
struct TwoMeshTint {
  int type;
  float r, g, b;
};
constexpr TwoMeshTint kTwoMeshTints[] = {
    {8717, 0.12f, 0.25f, 0.6f}, {8718, 0.42f, 0.36f, 0.05f}, {8720, 0.05f, 0.45f, 0.1f}, {8761, 0.43f, 0.08f, 0.46f}};

// The object's own draw values.
void OwnBody(assets::BMD& m, const OBJECT& o, int flags, int texture) {
  // The object is read at the moment of the call, so a rule must change BlendMesh, HiddenMesh or
  // the coordinates before it, not after.
  partdraw::Body(m, flags, o.Alpha, o.BlendMesh, o.BlendMeshLight, o.BlendMeshTexCoordU, o.BlendMeshTexCoordV,
                 o.HiddenMesh, texture);
}

// The shadow's black belongs to the shadow: once it is drawn (or left out),
// the draws after it in the same batch (the next object's body, a tree, a
// lamp) take their own colours again instead of drawing solid black.
class ShadowColourScope {
 public:
  ShadowColourScope() = default;
  ~ShadowColourScope() { client::graphics::ResetModelBatchColor(); }
  ShadowColourScope(const ShadowColourScope&) = delete;
  ShadowColourScope& operator=(const ShadowColourScope&) = delete;
};

// fromStart marks the call made before the per-model rules; only then do types 893 and 941 swap in
// their own hidden mesh. The later call uses HiddenMesh as the rules left it.
void DrawShadow(OBJECT& o, assets::BMD& m, bool fromStart) {
  // Declared first so that the early return below resets the batch colour too.
  const ShadowColourScope colour;
  assets::IMeshDrawTarget& target = assets::GetMeshDrawTarget();
  const int world = GetMapManager().WorldActive;
  float a = 1.0f;
  if (world == 7) {
    target.EnableAlphaTestState(true);
    a = 0.2f;
  } else {
    target.DisableAlphaBlendState();
  }
  target.SetBatchColor(0.0f, 0.0f, 0.0f, a);
  // These worlds and states draw no shadow, but the blend state chosen above has been set by then
  // and stays set.
  if (world == 10 || o.EffectState == 3 || IsRuzoruWorld(world) || CharacterNeighbours().IsSkyLikeStage() ||
      o.Buffs.HasBuff(18) || o.CastShadow == 0)
    return;
  int hidden = o.HiddenMesh;
  if (fromStart && o.Type == 893) hidden = 2;
  else if (fromStart && o.Type == 941) hidden = 0;
  target.DrawBodyShadow(m, o.BlendMesh, hidden);
}



void SpriteAt(int sprite, const float p[3], float size, const float colour[3], OBJECT& o, float rotation = 0.0f,
              int subType = 0) {
  GetEffectSpawner().SpawnSprite(sprite, p, size, colour, &o, rotation, subType);
}

// Sprites at a list of bones of the shared buffer; bones the model lacks are skipped.
void SpritesAtBones(const assets::BMD& m, OBJECT& o, int sprite, std::initializer_list<int> bones, float size,
                    const float colour[3], float rotation = 0.0f, int subType = 0) {
  float p[3];
  // The shared buffer must hold this model's pose when this runs: BonePoint checks the index, not
  // whose pose it is.
  for (int bone : bones)
    if (partdraw::BonePoint(m, assets::SharedBoneBuffer, bone, nullptr, p))
      SpriteAt(sprite, p, size, colour, o, rotation, subType);
}

void ParticlesAtBones(const assets::BMD& m, OBJECT& o, int particle, std::initializer_list<int> bones, float scale,
                      const float colour[3], int subType) {
  float p[3];
  for (int bone : bones)
    if (partdraw::BonePoint(m, assets::SharedBoneBuffer, bone, nullptr, p))
      GetEffectSpawner().SpawnParticlePaced(particle, p, o.Angle, colour, subType, scale);
}

// A sprite at bone (plus offset) of the shared buffer in world mode, added to
// the object's position as the rules say; nothing for a bone the model lacks.
void SpriteAtBonePlusPosition(const assets::BMD& m, OBJECT& o, int bone, const float* offset, int sprite, float size,
                              const float colour[3]) {
  float p[3];
  if (!partdraw::BonePoint(m, assets::SharedBoneBuffer, bone, offset, p)) return;
  for (int i = 0; i < 3; ++i) p[i] += o.Position[i];
  SpriteAt(sprite, p, size, colour, o);
}

// Adds sprites, joints, effects and particles at fixed bones of the listed models. objectType is
// tested before type, so an object of type 7454 gets the joint set and nothing from the switch.
// The points come from the shared bone buffer, so this must run while the model is posed there.
void DecorateBones(OBJECT& o, assets::BMD& m, int objectType, int type) {
  using namespace partdraw;
  if (m.HideSkin != 0) return;
  IEffectSpawner& fx = GetEffectSpawner();
  if (objectType == 7454) {
    // Pulses between 20 and 26, so the sprite size a / 28 runs from about 0.71 to 0.93 and the
    // second joint's value from 25 to 31.
    const float a = (WorldSine(0.004) * 0.3f + 0.3f) * 10.0f + 20.0f;
    const float colour[3] = {0.6f, 0.3f, 0.8f};
    static constexpr int kPairs[10][2] = {{22, 30}, {21, 29}, {20, 28}, {19, 27}, {18, 26},
                                          {7, 11},  {6, 12},  {5, 13},  {4, 14},  {3, 15}};
    for (const auto& pair : kPairs) {
      float p[3], q[3];
      // A pair is dropped when either bone is missing, since p or q would otherwise be read unset.
      if (!BonePoint(m, assets::SharedBoneBuffer, pair[0], nullptr, p) ||
          !BonePoint(m, assets::SharedBoneBuffer, pair[1], nullptr, q))
        continue;
      fx.SpawnJoint(32134, q, p, o.Angle, 14, &o, a);
      fx.SpawnJoint(32220, p, q, o.Angle, 4, &o, a + 5.0f);
      SpriteAt(32229, p, a / 28.0f, colour, o);
    }
    return;
  }
  switch (type) {
    case 7484: {
      // Taking the absolute value keeps the grey between 0.5 and 0.9 and halves the cycle to about
      // 7.9 seconds.
      const float c = std::fabs(WorldSine(0.0004)) * 0.4f + 0.5f;
      const float grey[3] = {c, c, c};
      SpritesAtBones(m, o, 32260,
                     {9, 20, 19, 10, 18, 28, 27, 36, 35, 38, 37, 53, 48, 62, 70, 72, 71, 78, 79, 80, 87, 90, 91, 106,
                      102},
                     0.5f, grey, static_cast<float>(WorldMs() * 0.01), 1);
      // Tied to the logic tick so that a higher frame rate spawns no more effects. About half the
      // ticks pass, then each bone has one chance in 20, so a given bone fires about once in 40
      // ticks.
      if (client::GetFrameTiming().logicTick && (client::Rand() & 1) == 0) {
        const float blue[3] = {0.6f, 0.6f, 0.9f};
        for (int bone : {11, 21, 29, 63, 81, 89}) {
          float p[3];
          if (client::Rand() % 20 != 0 || !BonePoint(m, assets::SharedBoneBuffer, bone, nullptr, p)) continue;
          fx.SpawnEffectPaced(506, p, o.Angle, blue, 1, &o);
        }
      }
      const float d = 0.2f * std::fabs(WorldSine(0.003));
      const float red[3] = {0.9f, 0.0f, 0.0f};
      const float amber[3] = {0.8f, 0.5f, 0.2f};
      for (int bone : {64, 61, 69, 77, 86, 98, 97, 99, 104, 103, 105, 12, 8, 17, 26, 34, 52, 44, 51, 50, 49, 45}) {
        // Four bones get large red sprites of size 1.4 to 1.6; the others get small amber ones of
        // 0.3 to 0.5.
        const bool big = bone == 12 || bone == 64 || bone == 98 || bone == 52;
        float p[3];
        if (BonePoint(m, assets::SharedBoneBuffer, bone, nullptr, p))
          SpriteAt(32002, p, d + (big ? 1.4f : 0.3f), big ? red : amber, o);
      }
      return;
    }
    case 7485: {
      const float a = 0.2f * std::fabs(WorldSine(0.003));
      // a and b follow the same clock, so sprite size and the white sprites' brightness rise and
      // fall together: size 1.3 to 1.5 with red 0.5 to 0.8.
      const float b = 0.3f * std::fabs(WorldSine(0.003));
      const float white[3] = {b + 0.5f, b + 0.5f, b + 0.6f};
      const float blue[3] = {0.1f, 0.1f, 0.9f};
      SpritesAtBones(m, o, 32002, {24, 31, 15, 8, 53, 35}, a + 1.3f, white);
      SpritesAtBones(m, o, 32002, {22, 23, 25, 29, 30, 28, 32, 13, 16, 14, 12, 9, 7, 6, 57, 58, 40, 39}, a + 1.5f,
                     blue);
      SpritesAtBones(m, o, 32002, {56, 38, 51, 45}, a + 0.5f, blue);
      return;
    }
    case 7486: {
      const float a = 0.2f * std::fabs(WorldSine(0.002));
      const float b = 0.4f * std::fabs(WorldSine(0.002));
      const float red[3] = {b + 0.5f, b, b};
      const float green[3] = {b, b + 0.5f, b};
      SpritesAtBones(m, o, 32131, {5, 6, 7, 8, 18, 19, 23, 24, 25, 27, 37, 38}, a + 0.6f, red);
      SpritesAtBones(m, o, 32002, {4, 9, 13, 14, 26, 32, 31, 33}, 1.3f, green);
      // Runs from 0 to 0.1, a slight flicker on the glow colour: red and green 0.8 to 0.9, blue
      // 0.3 to 0.4.
      const float c = (WorldSine(0.004) + 1.0f) * 0.05f;
      const float glow[3] = {c + 0.8f, c + 0.8f, c + 0.3f};
      SpritesAtBones(m, o, 32002, {33}, 0.4f, glow, 0.5f);
      // True for 7 of the 15 remainders, so about 47 percent of draws ask for particles; this test
      // does not depend on the logic tick.
      if (client::Rand() % 15 >= 8) ParticlesAtBones(m, o, 32113, {13, 31}, 0.5f, glow, 5);
      return;
    }
    case 7487: {
      const float a = 0.2f * std::fabs(WorldSine(0.003));
      const float b = 0.3f * std::fabs(WorldSine(0.003));
      const float pink[3] = {b + 0.7f, b + 0.5f, b + 0.8f};
      const float violet[3] = {0.6f, 0.4f, 0.7f};
      SpritesAtBones(m, o, 32002, {6, 15, 24, 56, 47, 38}, a + 1.5f, pink);
      // One particle is spawned over four bone groups at scales 0.1, 0.3, 0.5 and 0.7, so its size
      // grows from group to group.
      ParticlesAtBones(m, o, 32271, {7, 16, 25, 57, 48, 39}, 0.1f, violet, 0);
      ParticlesAtBones(m, o, 32271, {11, 22, 31, 63, 54, 40, 10, 21, 30, 62, 53, 41}, 0.3f, violet, 0);
      ParticlesAtBones(m, o, 32271, {9, 20, 29, 61, 52, 42, 8, 19, 28, 60, 51, 43}, 0.5f, violet, 0);
      ParticlesAtBones(m, o, 32271, {18, 27, 59, 50, 17, 26, 58, 49}, 0.7f, violet, 0);
      return;
    }
    case 7491: {
      const float a = 0.2f * std::fabs(WorldSine(0.002));
      const float b = 0.4f * std::fabs(WorldSine(0.002));
      const float one[3] = {(b + 1) / 2, (b + 0.7f) / 2, (b + 0.2f) / 2};
      // The same colour as one at half strength, used for the small sprites.
      const float two[3] = {(b + 1) / 4, (b + 0.7f) / 4, (b + 0.2f) / 4};
      const float three[3] = {(b + 0.5f) / 2, (b + 0.1f) / 2, (b + 0.4f) / 2};
      SpritesAtBones(m, o, 32131, {7, 30}, a + 2.0f, one);
      SpritesAtBones(m, o, 32131, {31, 43, 8, 20}, a + 0.5f, two);
      SpritesAtBones(m, o, 32131, {29, 38, 42, 19, 15, 6}, a + 2.0f, three);
      return;
    }
    default: return;
  }
}

// kStop means the rule has finished the part, so neither the later shadow call nor the body and
// shine stages run. kGoOn lets them follow with whatever the rule changed.
enum class RuleEnd { kGoOn, kStop };

// Keyed by the model's address, so all objects drawn with one model share its seed. Entries are
// never removed, and the map has no lock.
std::unordered_map<const assets::BMD*, int>& ShineSeeds() {
  static std::unordered_map<const assets::BMD*, int> seeds;
  return seeds;
}

// The per-model rules; E may be changed by a rule.
RuleEnd RunPerModelRules(OBJECT& o, assets::BMD& m, int type, int levelFromBits, int& e) {
  using namespace partdraw;
  // Some rules test the object's own type and others the type being drawn. These are separate
  // values, so keep the one each rule uses. Rules are tried from the top and the first that
  // returns wins.
  const int ot = o.Type;
  // Copies taken before any rule writes to the object. A rule that scrolls the object's
  // coordinates must draw through OwnBody or leave the draw to a later stage; U and V would still
  // hold the old values.
  const float U = o.BlendMeshTexCoordU;
  const float V = o.BlendMeshTexCoordV;
  if (ot == 2849) {
    m.SetBodyLight(0.5f, 0.5f, 1.5f);
    // Set for this one draw and put back to 255, because the model outlives the call and other
    // objects of the type may use it.
    m.StreamMesh = 0;
    OwnBody(m, o, 2, 32042);
    m.StreamMesh = 255;
    return RuleEnd::kGoOn;
  }
  if (ot == 8499) {
    m.SetBodyLight(1, 1, 1);
    m.StreamMesh = 0;
    Mesh(m, 0, 2, o.Alpha, -1, o.BlendMeshLight, U, V, -1);
    if (e == 2 || e == 3) {
      // Level 2 shows mesh 1 and level 3 shows meshes 1 and 2; any other level draws mesh 0 alone.
      // The shown meshes are drawn plain first, then again with flags 0x44 in the warmer light.
      const int last = e == 2 ? 1 : 2;
      for (int k = 1; k <= last; ++k) Mesh(m, k, 2, o.Alpha, o.BlendMesh, o.BlendMeshLight, U, V, -1);
      m.SetBodyLight(0.75f, 0.65f, 0.5f);
      for (int k = 1; k <= last; ++k) Mesh(m, k, 0x44, o.Alpha, o.BlendMesh, o.BlendMeshLight, U, V, 32042);
    }
    m.StreamMesh = 255;
    return RuleEnd::kStop;
  }
  if (ot == 8535) {
    m.StreamMesh = 0;
    o.BlendMeshLight = 1.0f;
    m.SetBodyLight(1, 1, 1);
    Mesh(m, 0, 2, o.Alpha, o.BlendMesh, o.BlendMeshLight, U, V, -1);
    m.SetBodyLight(1, 0, 0);
    m.PerVertexLight = 1;
    Mesh(m, 1, 2, o.Alpha, -1, o.BlendMeshLight, U, V, -1);
    Mesh(m, 1, 0x44, o.Alpha, -1, o.BlendMeshLight, U, V, -1);
    m.StreamMesh = 255;
    return RuleEnd::kStop;
  }
  if (ot == 8524) {
    m.SetBodyLight(1, 1, 1);
    Body(m, 2, o.Alpha, -1, o.BlendMeshLight, U, V, -1, -1);
    m.SetBodyLight(0.1f, 0.6f, 0.4f);
    o.Alpha = 0.5f;
    Mesh(m, 0, 0x44, 0.5f, -1, o.BlendMeshLight, U, V, -1);
    return RuleEnd::kStop;
  }
  // e is the remapped level, level - 1 for 9533 and level + 7 for 9536, so both tests mean item
  // level 2. This must stay above the general 9533 rule, which would take that case as well.
  if ((ot == 9533 && e == 1) || (ot == 9536 && e == 9)) {
    m.SetBodyLight(0.3f, 0.8f, 1.0f);
    Body(m, 2, o.Alpha, -1, o.BlendMeshLight, U, V, -1, -1);
    m.SetBodyLight(1.0f, 0.8f, 0.3f);
    Body(m, 0x44, o.Alpha, -1, o.BlendMeshLight, U, V, -1, -1);
    return RuleEnd::kStop;
  }
  if (IsOneOf(ot, {7469, 7470, 7471, 7472, 7483, 7496})) {
    assets::IMeshDrawTarget& target = assets::GetMeshDrawTarget();
    target.BeginRender(o.Alpha);
    BatchColor(1, 1, 1, 1);
    m.SetBodyLight(1, 1, 1);
    o.BlendMeshLight = 1.0f;
    Mesh(m, 0, 2, o.Alpha, -1, 1.0f, U, V, o.HiddenMesh);
    // Runs from 0 to 1 and cross-fades two meshes: at 0.25 mesh 1 is lit with 0.25 and mesh 2 with
    // 0.75, so their sum stays 1.
    const float s = WorldSine(0.001) * 0.5f + 0.5f;
    o.BlendMeshLight = s;
    Mesh(m, 1, 0x42, o.Alpha, 1, s, U, V, o.HiddenMesh);
    Mesh(m, 2, 0x42, o.Alpha, 2, 1.0f - s, U, V, o.HiddenMesh);
    // Closes the BeginRender above; it must come before the return.
    target.EndRender();
    return RuleEnd::kStop;
  }
  if (ot == 7991) {
    Body(m, 2, o.Alpha, o.BlendMesh, o.BlendMeshLight, U, V, o.HiddenMesh, -1);
    // Level 1 recolours the second draw of mesh 0 and level 0 keeps the light already set; other
    // levels show only the body.
    if (e == 1) m.SetBodyLight(0.3f, 0.8f, 1.0f);
    if (e == 0 || e == 1) Mesh(m, 0, 0x42, o.Alpha, 0, o.BlendMeshLight, U, V, o.HiddenMesh);
    return RuleEnd::kStop;
  }
  // RenderPartEffect draws these types itself at a positive level, so they arrive here only
  // without one, with a wing entry or with flag 0x400.
  if (InRange(ot, 8472, 8478)) return RuleEnd::kGoOn;
  if (InRange(ot, 7508, 7513) || InRange(ot, 7518, 7522) || InRange(ot, 7548, 7577)) {
    // e is a reference, so the caller sees the zero and DrawLevelTiers takes its low-level path.
    e = 0;
    return RuleEnd::kGoOn;
  }
  if (ot == 7975) {
    static constexpr float kByLevel[4][3] = {{0, 0.5f, 1}, {1, 0.2f, 0}, {1, 0.8f, 0}, {0.6f, 0.8f, 0.4f}};
    // Levels outside the table keep the light the model already has.
    if (e >= 0 && e <= 3) m.SetBodyLight(kByLevel[e]);
    OwnBody(m, o, 8, 32043);
    OwnBody(m, o, 0x44, 32043);
    return RuleEnd::kStop;
  }
  if (ot == 9533) {
    m.SetBodyLight(0.9f, 0.9f, 0.9f);
    OwnBody(m, o, 2, -1);
    Body(m, 0x44, 0.5f, o.BlendMesh, o.BlendMeshLight, U, V, -1, 32043);
    return RuleEnd::kStop;
  }
  // Reads the undoctored level, because RemapPartLevel turns type 9527 into 0 and e could never be
  // 14 or 15.
  if (type == 9527 && (levelFromBits == 14 || levelFromBits == 15)) {
    if (levelFromBits == 14) m.SetBodyLight(0.2f, 0.3f, 0.5f);
    else m.SetBodyLight(0.5f, 0.3f, 0.2f);
    OwnBody(m, o, 2, -1);
    if (levelFromBits == 14) m.SetBodyLight(0.1f, 0.3f, 1.0f);
    else m.SetBodyLight(1.0f, 0.3f, 0.1f);
    Body(m, 0x44, o.Alpha, o.BlendMesh, o.BlendMeshLight, U, V, -1, -1);
    Body(m, 0x48, o.Alpha, o.BlendMesh, o.BlendMeshLight, U, V, -1, -1);
    return RuleEnd::kStop;
  }
  if (ot == 7977) {
    m.SetBodyLight(0.9f, 0.1f, 0.1f);
    o.BlendMeshTexCoordU = std::sin(static_cast<float>(GetMapManager().WorldActive * 0.0001));
    o.BlendMeshTexCoordV = static_cast<float>(-WorldMs() * 0.0005);
    // This lookup uses the object's type, not the drawn type, and may find no model, hence the
    // null tests around both writes.
    assets::BMD* own = FindLoadedModel(ot);
    if (own != nullptr) own->StreamMesh = 0;
    OwnBody(m, o, 2, 32042);
    if (own != nullptr) own->StreamMesh = 255;
    m.SetBodyLight(0.9f, 0.9f, 0.9f);
    OwnBody(m, o, 2, -1);
    return RuleEnd::kStop;
  }
  if (ot == 7978) {
    m.SetBodyLight(0.8f, 0.8f, 0.8f);
    // The blend light pulses between 0.4 and 1.0.
    Body(m, 0x42, 1.0f, 0, WorldSine(0.002) * 0.3f + 0.7f, U, V, o.HiddenMesh, -1);
    return RuleEnd::kStop;
  }
  // Runs from 0.3 to 1.0 in a cycle of about 3.1 seconds and drives both colour and size below;
  // type 9534, for example, gets a sprite of size 2.24 to 2.8.
  const float s35 = WorldSine(0.002) * 0.35f + 0.65f;
  if (ot == 9534) {
    const float offset[3] = {0, 0, 15};
    const float c[3] = {0.32f * s35, 0.32f * s35, 2 * s35};
    SpriteAtBonePlusPosition(m, o, 0, offset, 32049, 0.8f * s35 + 2.0f, c);
    return RuleEnd::kGoOn;
  }
  // Type 9528 maps to 13 only at item level 13. Below render level 4 the cap is 11 or less, so
  // this look needs render level 4 and no crowd cap under 13.
  if (ot == 9528 && e == 13) {
    m.SetBodyLight(0.4f, 0.6f, 1.0f);
    Body(m, 1, 1.0f, 0, 1.0f, U, V, o.HiddenMesh, -1);
    Body(m, 0x44, 1.0f, 0, 1.0f, U, V, o.HiddenMesh, -1);
    return RuleEnd::kStop;
  }
  if (ot == 9535) {
    m.StreamMesh = 0;
    // Scrolls from 0 down to almost -1 every 4 seconds: 5000 ms gives -1000, so -0.25. The wrap
    // skips one whole texture length, which does not show on a repeating texture.
    o.BlendMeshTexCoordV = static_cast<float>(TimeMod(4000, true)) * 0.00025f;
    const float offset[3] = {0, -5, -15};
    const float c[3] = {2 * s35, 0.32f * s35, 0.32f * s35};
    SpriteAtBonePlusPosition(m, o, 0, offset, 32049, 0.8f * s35 + 2.5f, c);
    return RuleEnd::kGoOn;
  }
  if (ot == 8489) {
    o.BlendMesh = 1;
    // Pulses between 5.65 and 25.65; the fifth of it written to the object's light runs from 1.13
    // to 5.13.
    o.BlendMeshLight = WorldSine(0.002) * 10.0f + 15.65f;
    o.Alpha = 2.0f;
    o.BlendMeshTexCoordV = static_cast<float>(TimeMod(2000)) * 0.0005f;
    const float b = o.BlendMeshLight / 5.0f;
    o.Light[0] = o.Light[1] = o.Light[2] = b;
    return RuleEnd::kGoOn;
  }
  if (ot == 8490 || ot == 8491) {
    const float c[3] = {2 * s35, 0.32f * s35, 0.32f * s35};
    // Type 8490 lights bones 1 and 2, type 8491 bones 9 and 10.
    const int first = ot == 8490 ? 1 : 9;
    SpriteAtBonePlusPosition(m, o, first, nullptr, 32049, 0.8f * s35, c);
    SpriteAtBonePlusPosition(m, o, first + 1, nullptr, 32049, 0.8f * s35, c);
    return RuleEnd::kGoOn;
  }
  if (ot == 8493) {
    const float s = WorldSine(0.002) * 0.25f + 0.75f;
    const float c[3] = {s, 0.5f * s, 0.0f};
    SpriteAt(32049, o.Position, 2.5f, c, o);
    return RuleEnd::kGoOn;
  }
  // From here on the rules only set light, blend or visibility for the later stages, or add
  // decorations; all of them go on. The first match ends the chain, so the order decides when ot
  // and type fit different entries.
  if (ot == 7453) o.BlendMeshLight = (WorldSine(0.001) + 1.0f) * 0.25f;
  else if (ot == 7452) o.BlendMeshLight = WorldSine(0.001) + 1.1f;
  else if (type == 5936 || type == 4912) o.BlendMeshLight = WorldSine(0.001) * 0.4f + 0.6f;
  else if (ot == 3875) o.BlendMeshLight = WorldSine(0.004) * 0.3f + 0.7f;
  else if (IsOneOf(type, {4907, 6443, 6955})) o.BlendMeshLight = 1.0f;
  else if (type == 8479 || type == 7967) {
    // Levels other than 0 and 1 leave HiddenMesh as it was.
    if (e == 0) o.HiddenMesh = 1;
    else if (e == 1) o.HiddenMesh = 0;
  } else if (type == 7971) o.HiddenMesh = 1;
  else if (type == 9540) o.BlendMesh = 1;
  else if (ot == 7454 || IsOneOf(type, {7484, 7485, 7486, 7487, 7491})) DecorateBones(o, m, ot, type);
  return RuleEnd::kGoOn;
}

void BodyAt(assets::BMD& m, OBJECT& o, int type, float alpha, int flags, const float light[3], float k) {
  // The light has to be on the model before the body is drawn, and the scaled value stays there
  // afterwards.
  m.SetBodyLight(light[0] * k, light[1] * k, light[2] * k);
  RenderPartBody(m, o, type, alpha, flags);
}

// Sets no light itself, so the caller must do it first. f carries at most the caller's 0x100 bit
// into the two tint passes.
void TwinPass(assets::BMD& m, OBJECT& o, int type, float alpha, int flags, int f) {
  RenderPartBody(m, o, type, alpha, flags);
  RenderPartTintPass(m, o, type, 1.5f, f | 0x240, 1.5f, -1);
  RenderPartTintPass(m, o, type, 1.0f, f | 0x1040, 1.0f, -1);
}

// Handles levels up to 2, and type 8487 at any level. A few types get tint passes even here; the
// rest draw a plain body. The 8536 branch uses the light already on the model, while the others
// set it from light.
void DrawLowLevel(assets::BMD& m, OBJECT& o, int type, float alpha, int flags, const float light[3], int f) {
  const int ot = o.Type;
  if (ot == 8536) {
    RenderPartBody(m, o, type, alpha, flags);
    RenderPartTintPass(m, o, type, 0.5f, f | 0x42, 0.5f, -1);
    RenderPartTintPass(m, o, type, 1.0f, f | 0x1040, 1.0f, -1);
  } else if (partdraw::IsOneOf(ot, {8010, 8514, 7998})) {
    m.SetBodyLight(light);
    TwinPass(m, o, type, alpha, flags, f);
  } else if (partdraw::IsOneOf(ot, {8003, 8004, 8005, 8053, 8054, 8076})) {
    BodyAt(m, o, type, alpha, flags, light, 0.9f);
    RenderPartTintPass(m, o, type, 1.5f, f | 0x240, 1.5f, -1);
    RenderPartTintPass(m, o, type, 1.0f, f | 0x1040, 1.0f, -1);
  } else {
    BodyAt(m, o, type, alpha, flags, light, 1.0f);
  }
}

// e selects the tier and r says how much of it may show. For r from 0 to 4 the cap of 2 * r + 5 in
// RenderPartEffect fits these limits: r 1 allows level 7, r 2 level 9 and r 3 level 11. The last
// branch takes what fits no tier, such as type 3359 at level 8, which maps to 17 and gets a plain
// body.
void DrawLevelTiers(assets::BMD& m, OBJECT& o, int type, float alpha, int flags, const float light[3], int e,
                    int r) {
  const int f = flags & 0x100;
  auto meshTint = [&](int passFlags) { RenderPartMeshTintPass(m, o, type, alpha, passFlags, 1.0f, -1, -1); };
  auto tint = [&](int passFlags) { RenderPartTintPass(m, o, type, 1.0f, passFlags, 1.0f, -1); };
  if (e <= 2 || o.Type == 8487) {
    DrawLowLevel(m, o, type, alpha, flags, light, f);
    return;
  }
  const float g = SceneShimmer;
  if (e <= 4) {
    // Levels 3 and 4 shimmer reddish and 5 and 6 bluish. With white light and a shimmer of 0.6 the
    // first gives 0.6, 0.36, 0.36 and the second 0.3, 0.42, 0.6.
    m.SetBodyLight(light[0] * g, light[1] * 0.6f * g, light[2] * 0.6f * g);
    RenderPartBody(m, o, type, alpha, flags);
  } else if (e <= 6) {
    m.SetBodyLight(light[0] * 0.5f * g, light[1] * 0.7f * g, light[2] * g);
    RenderPartBody(m, o, type, alpha, flags);
  } else if (e <= 8 && r >= 1) {
    // From level 7 the shimmer gives way to a dimmed body with passes laid over it: one here, two
    // from level 9 and three from level 11.
    BodyAt(m, o, type, alpha, flags, light, 0.8f);
    meshTint(0x44);
  } else if (e <= 10 && e >= 9 && r >= 2) {
    BodyAt(m, o, type, alpha, flags, light, 0.9f);
    meshTint(f | 0x44);
    meshTint(f | 0x48);
  } else if (e <= 12 && e >= 11 && r >= 3) {
    BodyAt(m, o, type, alpha, flags, light, 0.9f);
    tint(f | 0x240);
    meshTint(f | 0x48);
    meshTint(f | 0x44);
  } else if (e <= 15 && e >= 13 && r >= 4) {
    BodyAt(m, o, type, alpha, flags, light, 0.9f);
    // Levels 13 to 15 differ from 11 and 12 only in this pass, 0x1040 in place of 0x240.
    tint(f | 0x1040);
    meshTint(f | 0x48);
    meshTint(f | 0x44);
  } else {
    BodyAt(m, o, type, alpha, flags, light, 1.0f);
  }
}

// Draws with the light DrawShine has just set and at full alpha, whatever the object's own alpha
// is.
void ExcellentMesh(assets::BMD& m, const OBJECT& o, int mesh) {
  partdraw::Mesh(m, mesh, 0x42, 1.0f, o.BlendMesh, o.BlendMeshLight, o.BlendMeshTexCoordU, o.BlendMeshTexCoordV, -1);
}

// Adds at most one glow to a body already drawn. The excellent glow comes first; the ancient one
// is reached only when the option bits are clear or the type is excluded from the excellent glow.
void DrawShine(OBJECT& o, assets::BMD& m, int type, int excellentOption, int ancientOption, int r) {
  using namespace partdraw;
  if (r < 1 || CrowdHideGlow != 0 || o.Buffs.HasBuff(57) || o.Buffs.HasBuff(18) || o.Buffs.HasBuff(65)) return;
  const int ot = o.Type;
  const bool noExcellent = InRange(ot, 7448, 7454) || InRange(ot, 7484, 7491) || ot == 7497 || ot == 7498 ||
                           InRange(ot, 7578, 7583) || ot == 7990;
  if ((excellentOption & 0x3F) != 0 && !noExcellent) {
    const float s = WorldSine(0.002) * 0.5f + 0.5f;
    // As s goes from 0 to 1 the light turns from pure blue (0, 0, 1) to orange-red (1, 0.3, 0).
    m.SetBodyLight(s, 0.3f * s, 1.0f - s);
    assets::GetMeshDrawTarget().ReopenBatch();
    if (m.HideSkin != 0 && (InRange(ot, 4927, 4931) || ot == 4970)) {
      // With the skin hidden a single mesh glows, chosen by the offset from 4927, so 43 is type
      // 4970. A type in neither list gets no glow, because the return follows in every case.
      const int k = type - 4927;
      if (IsOneOf(k, {0, 3, 5})) ExcellentMesh(m, o, 2);
      else if (IsOneOf(k, {1, 2, 4, 43})) ExcellentMesh(m, o, 1);
      return;
    }
    if (IsOneOf(type, {4947, 4948, 4971, 5459, 5460, 5483})) ExcellentMesh(m, o, 1);
    else if (type == 4961 || type == 5461) ExcellentMesh(m, o, 0);
    else if (type == 5473) ExcellentMesh(m, o, 2);
    else if (type == 760 || type == 7009)
      Mesh(m, 0, 0x42, o.Alpha, o.BlendMesh, o.BlendMeshLight, o.BlendMeshTexCoordU, o.BlendMeshTexCoordV, -1);
    else {
      // Mesh 0 of type 4949 glows in addition to the group or body draw below, not instead of it.
      if (type == 4949) ExcellentMesh(m, o, 0);
      // The whole body is the fallback for when RenderGroups returns false.
      if (!world::CGMRenderGroupMesh::GetInstance().RenderGroups(type, m, o, 1.0f, 0x42, -1))
        Body(m, 0x42, 1.0f, o.BlendMesh, o.BlendMeshLight, o.BlendMeshTexCoordU, o.BlendMeshTexCoordV, -1, -1);
    }
    return;
  }
  // Only remainders 1 and 2 glow: option 5 gives 1 and does, option 4 gives 0 and does not. Values
  // from 12033 up already had their own pass in DrawBodyStage.
  const int remainder = ancientOption % 4;
  if ((remainder == 1 || remainder == 2) && ancientOption < 12033) {
    const float s = WorldSine(0.001) * 0.5f + 0.4f;
    // s swings between -0.1 and 0.9. The seed is rolled again only while the glow is all but dark,
    // so the change does not show, and the last roll serves the whole next pulse.
    if (s <= 0.01f) PartShineSeed(m) = client::Rand() % 100;
    RenderPartTintPass(m, o, type, s, 0x840, 1.0f, -1);
  }
}

// Bodies of step 14; false when the plain tiers should follow.
void DrawBodyStage(OBJECT& o, assets::BMD& m, int type, const float light[3], float alpha, int ancientOption,
                   int flags, int e, int r) {
  // Tested before the buffs and levels, so these options override both.
  if (ancientOption >= 12033) {
    m.SetBodyLight(light);
    RenderPartBody(m, o, type, alpha, flags);
    m.SetBodyLight(1, 1, 1);
    // Climbs from 0 to just under 3 in 10 seconds. Wrapping at a whole number keeps a repeating
    // texture from jumping.
    const float v = static_cast<float>(partdraw::TimeMod(10000)) * 0.0003f;
    partdraw::Body(m, 0x80040, 1.0f, o.BlendMesh, o.BlendMeshLight, o.BlendMeshTexCoordU, v, o.HiddenMesh, 32274);
    return;
  }
  if (o.Buffs.HasBuff(18)) {
    m.SetBodyLight(1, 1, 1);
    // Takes the place of the body instead of covering it; DrawShadow and DrawShine also stay out
    // under buff 18.
    partdraw::Body(m, 0x4040, 0.5f, o.BlendMesh, o.BlendMeshLight, o.BlendMeshTexCoordU * 8.0f,
                   o.BlendMeshTexCoordV * 2.0f, -1, 32216);
    return;
  }
  const bool b55 = o.Buffs.HasBuff(55);
  const bool b56 = o.Buffs.HasBuff(56);
  std::optional<std::array<float, 3>> colour;
  // The pair has to be tested before buff 55 alone, which would otherwise win. After that the
  // order is 86, 55, 61, then 56 or 57, and only the first match gives the colour.
  if (b55 && b56) colour = {{0.3f, 1.0f, 1.0f}};
  else if (o.Buffs.HasBuff(86)) colour = {{0.3f, 1.0f, 1.0f}};
  else if (b55) colour = {{0.3f, 1.0f, 0.5f}};
  else if (o.Buffs.HasBuff(61)) {
    IEffectSpawner& fx = GetEffectSpawner();
    // This runs on each draw, so the previous effect is removed first; otherwise they would pile
    // up on the object.
    fx.RemoveEffects(32226, &o, 5);
    const float blue[3] = {0.0f, 0.0f, 1.0f};
    fx.SpawnEffect(32226, o.Position, o.Angle, light, 5, &o);
    colour = {{blue[0], blue[1], blue[2]}};
  } else if (b56 || o.Buffs.HasBuff(57)) colour = {{0.3f, 0.5f, 1.0f}};
  // A buff colour replaces the level look completely: the tiers are not reached.
  if (colour) {
    m.SetBodyLight(colour->data());
    RenderPartBody(m, o, type, alpha, flags);
    return;
  }
  DrawLevelTiers(m, o, type, alpha, flags, light, e, r);
}

}  // namespace

// Asking for a model not seen before inserts a seed of 0. The reference stays valid when other
// models are added later, as unordered_map does not move its elements.
int& PartShineSeed(const assets::BMD& model) { return ShineSeeds()[&model]; }

// Maps an item level to the level whose look is drawn. The first matching line wins, and a type
// that is not listed keeps its level. Results can pass 15 or fall below 0; the tiers treat
// negative ones like 0.
int RemapPartLevel(int type, int level) {
  using namespace partdraw;
  // Level 3 becomes 7 and level 7 becomes 15, while 0 stays 0.
  if (type == 3359 || type == 3367) return level == 0 ? 0 : 2 * level + 1;
  if (InRange(type, 7448, 7454) || type == 7459 || InRange(type, 7484, 7491) || type == 7497 || type == 7498 ||
      InRange(type, 7578, 7583) || IsOneOf(type, {7587, 7588, 7590, 7591, 7990, 8010, 8012, 8013}) ||
      InRange(type, 8513, 8516) || IsOneOf(type, {8536, 9526, 9527, 9529, 9530, 9534, 9535, 9538}))
    return 0;
  if (IsOneOf(type, {7463, 7478, 7479}) || InRange(type, 7584, 7586) ||
      IsOneOf(type, {7589, 7963, 7970, 8484, 8485, 8486, 8488, 8494, 8497, 8498, 8503, 9522, 9523, 9531, 9537}))
    return 8;
  if (type == 7455 || InRange(type, 7460, 7462) || InRange(type, 7464, 7467) || InRange(type, 7492, 7495) ||
      type == 8492)
    return 9;
  if (InRange(type, 7999, 8002) || type == 8094 || type == 8523) return 13;
  // Level 6 gives 12 and every higher level 13.
  if (InRange(type, 8489, 8491)) return level <= 6 ? 2 * level : 13;
  if (type == 9528) return level == 13 ? 13 : 9;
  // Level 8 gives 1 and level 15 gives 15; below 8 the result is negative.
  if (type == 9532) return 2 * level - 15;
  if (type == 9533) return level - 1;
  if (type == 9536) return level + 7;
  return level;
}

void RenderPartEffect(OBJECT& o, int type, const float light[3], float alpha, int levelBits, int excellentOption,
                      int ancientOption, int /*glowMode*/, int renderFlags) {
  using namespace partdraw;
  const client::FrameProfilerStage stage("o_effect");
  const client::FrameProfilerStage category(FxDrawCategory == 1 ? "oe_char" : FxDrawCategory == 2 ? "oe_fx" : "oe_other");
  // The level sits in bits 3 to 6: a levelBits of 88 gives 11. Flag 0x400 zeroes level but not
  // levelFromBits, which the 9527 rule still reads.
  const int levelFromBits = (levelBits >> 3) & 15;
  const int level = (renderFlags & 0x400) ? 0 : levelFromBits;
  assets::BMD* model = FindLoadedModel(type);
  if (model == nullptr) return;
  assets::BMD& m = *model;
  BatchScope batch;
  // The value 1 draws the shadow before any rule has run. Other non-zero values wait until after
  // RunPerModelRules, so a rule that returns kStop ends the part before that shadow.
  if (o.DrawAsShadow == 1) {
    DrawShadow(o, m, true);
    return;
  }
  if (!(renderFlags & 0x400)) {
    for (const TwoMeshTint& tint : kTwoMeshTints) {
      if (tint.type != type || m.NumMeshs != 2) continue;
      // Light and per-vertex flag belong to the model, not to this draw, so both are saved here
      // and put back before the return.
      const float saved[3] = {m.BodyLight[0], m.BodyLight[1], m.BodyLight[2]};
      const uint8_t savedLit = m.PerVertexLight;
      m.PerVertexLight = 0;
      m.SetBodyLight(1, 1, 1);
      Body(m, 2, alpha, -1, 1.0f, 0, 0, -1, -1);
      m.SetBodyLight(tint.r, tint.g, tint.b);
      Mesh(m, 0, 0x44, alpha, -1, 1.0f, 0, 0, 32042);
      m.SetBodyLight(saved);
      m.PerVertexLight = savedLit;
      return;
    }
  }
  // The item index is the type less 1304, so 7448 becomes 6144. Only registered linked-item
  // records with a visible skin get these effects.
  if (InRange(type, 7448, 7959) && m.HideSkin == 0 && !(renderFlags & 0x400) && IsLinkObject(&o))
    PartDrawServices().ApplyCustomWingEffects(o, m, type - 1304, level);
  const CustomWingEntry* wing = CGMItemWings::GetInstance().FindWing(type - 1304);
  int t = RemapPartLevel(type, level);
  const int ot = o.Type;
  // Returns before the caps below, so neither the render level nor the crowd cap changes this
  // colour. Level 3 pulses the gold row between 0.4 and 1.0 of its strength.
  if (t > 0 && wing == nullptr && !(renderFlags & 0x400) &&
      (InRange(ot, 8472, 8478) || InRange(ot, 8507, 8512) || ot == 8542 || ot == 8566 || ot == 8605)) {
    const float s = WorldSine(0.004) * 0.3f + 0.7f;
    m.SetBodyLight(1, 1, 1);
    OwnBody(m, o, 2, -1);
    const float* c = kLevelColours[t < 7 ? t : 0];
    m.SetBodyLight(s * c[0], s * c[1], s * c[2]);
    OwnBody(m, o, 0x44, 32042);
    m.SetBodyLight(1, 1, 1);
    return;
  }
  const int r = PartDrawServices().RenderLevel();
  // Render level 0 caps the look at 5 and level 2 at 9; from 4 up there is no cap. The crowd cap
  // can then only lower it further.
  if (r < 4) t = std::min(t, 2 * r + 5);
  if (CrowdItemLevelCap >= 0) t = std::min(t, CrowdItemLevelCap);
  // A model with a custom wing entry gets the low-level body whatever its item level.
  if (wing != nullptr) t = 0;
  int e = t;
  // Must run before the later shadow call and the body, since both read what the rules wrote to
  // the object and to e.
  if (RunPerModelRules(o, m, type, levelFromBits, e) == RuleEnd::kStop) return;
  if (o.DrawAsShadow != 0) {
    DrawShadow(o, m, false);
    return;
  }
  DrawBodyStage(o, m, type, light, alpha, ancientOption, renderFlags, e, r);
  // Comes last because the glow is drawn over the finished body.
  DrawShine(o, m, type, excellentOption, ancientOption, r);
}

}  // namespace qx::world
