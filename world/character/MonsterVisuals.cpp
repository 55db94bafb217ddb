/*
 * Each call runs one character's visuals for one frame, from the model lookup through to the step
 * sounds. UpdateMonsterVisuals wraps RunVisualSteps, which copies the object's pose into the
 * model, runs the steps shared by all visible characters, and then picks one source of model
 * visuals: the switch in RunModelCase, the monster hooks, or the map module chain as a last
 * resort. The cases work through a VisualPass, built anew each frame, which holds the references,
 * one random glow and a colour that cases may overwrite. The pose copy has to come before anything
 * that asks for a bone point. Lasting state, such as head turn, mesh scroll, appear delay and step
 * marks, lives on the character and its object.
 */
#include "world/character/MonsterVisuals.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "app/FrameClock.h"
#include "assets/BMD.h"
#include "assets/ModelManager.h"
#include "audio/AudioService.h"
#include "world/CharacterLookup.h"
#include "world/EffectSpawner.h"
#include "world/RuntimeSystems.h"
#include "world/RuzoruWorlds.h"
#include "world/character/CharacterActions.h"
#include "world/character/CharacterEffectPoints.h"
#include "world/character/CharacterEffectServices.h"
#include "world/character/CharacterGround.h"
#include "world/character/CharacterModelIds.h"
#include "world/character/CharacterMotion.h"
#include "world/character/CharacterNeighbours.h"
#include "world/character/MonsterHookChains.h"
#include "world/character/MonsterSounds.h"
#include "world/maps/WorldModuleChains.h"

namespace qx::world {

namespace {

// Must stay in ascending order, because HasBuiltInMonsterVisual does a binary search on it. It
// must also match the switch in RunModelCase: a model with a case there but no entry here goes to
// the hook chains, and its case never runs.
constexpr int kBuiltInVisualModels[] = {777, 779, 780, 782, 783, 788, 789, 790, 792, 797, 803, 804,
                                        806, 809, 810, 814, 816, 818, 819, 820, 821, 822, 825, 826,
                                        827, 828, 829, 831, 832, 865, 1181, 1186, 1191, 1220, 1249, 1296};

constexpr int kSceneCharacterSelect = 4;
constexpr int kSceneMain = 5;

// The whole world time modulo a period, as the mesh scrolls read it.
double WorldTimeModulo(double period) { return std::fmod(std::floor(client::WorldTimeMs), period); }

// Both ends are inclusive, and the test holds on each frame drawn inside the window, so an effect
// behind it can fire several times in one swing.
bool InFrames(const OBJECT& o, int action, float from, float to) {
  return o.CurrentAction == action && o.AnimationFrame >= from && o.AnimationFrame <= to;
}

bool IsAlive(const CHARACTER& c) { return c.DieTimer.Passes(0); }

// One character's visuals of this frame: the random glow factor, the current
// colour and the spawn helpers every case uses.
struct VisualPass {
  CHARACTER& c;
  // The same object for the whole pass. Steps that ran earlier in the frame have already changed
  // it, for example the white Light that AppearSparkle leaves.
  OBJECT& o;
  assets::BMD& model;
  // Drawn once per frame by RunVisualSteps, from 0.2 to 0.9 in steps of 0.1, so that sprite, mesh
  // and ground light of one character flicker together.
  float glow = 0.0f;
  // Starts white in each pass. A case that sets it also tints whatever it spawns afterwards.
  float colour[3] = {1.0f, 1.0f, 1.0f};

  IEffectSpawner& Spawn() const { return GetEffectSpawner(); }
  // False means there is no point for this bone, and the caller must then not read out. x, y and z
  // are an offset passed along with the bone.
  bool Bone(int bone, float out[3], float x = 0, float y = 0, float z = 0) const {
    return BonePoint(model, o, bone, x, y, z, out);
  }
  int RandomBone() const { return RandomBelow(model.NumBones); }
  // Spawns nothing when the bone gives no point, so cases can name fixed bones without checking
  // the result.
  void ParticleAtBone(int type, int bone, const float* light, int subType = 0, float scale = 1.0f, float x = 0,
                      float y = 0, float z = 0) const {
    float at[3];
    if (Bone(bone, at, x, y, z)) Spawn().SpawnParticlePaced(type, at, o.Angle, light, subType, scale);
  }
  // The bone is drawn anew for each particle, so one bone can be hit more than once in a frame.
  void ParticlesAtRandomBones(int count, int type, const float* light, float x = 0) const {
    for (int i = 0; i < count; ++i) ParticleAtBone(type, RandomBone(), light, 0, 1.0f, x);
  }
  void GroundLight(float r, float g, float b, int radius) const {
    const float light[3] = {r, g, b};
    CharacterEffectServices().AddTerrainLight(o.Position[0], o.Position[1], light, radius);
  }
  // Offsets run from -32 to 31 in x and y and from -16 to 15 in z, around the object's position.
  void ScatterPoint(float out[3]) const {
    out[0] = o.Position[0] + static_cast<float>(RandomBelow(64) - 32);
    out[1] = o.Position[1] + static_cast<float>(RandomBelow(64) - 32);
    out[2] = o.Position[2] + static_cast<float>(RandomBelow(32) - 16);
  }
  // The four -1 values fill the bone slots that these models do not use.
  void Anchors(int b1, int b2) const {
    CharacterEffectServices().UpdateObjectBonePositions(o, model, b1, b2, -1, -1, -1, -1);
  }
  // A paced particle 32077 at a whose angle turns from b toward a; the colour
  // argument carries the segment's length.
  void Segment(const float a[3], const float b[3], int subType, float scale) const {
    // The angle starts at zero and the turn limit is a full 360 degrees, so one call reaches the
    // final direction.
    float angle[3] = {};
    const float length = TurnTowardPoint(b, angle, a, 360.0f, false);
    const float light[3] = {length, 0.0f, 0.0f};
    Spawn().SpawnParticlePaced(32077, a, angle, light, subType, scale);
  }
  void SoundEffect(int id) const { audio::PlaySoundEffect(id, &o); }
};

// ---- Lightning cage of monster 63 ---------------------------------------------

constexpr int kCageBones[35] = {5,  6,  33, 53, 35, 49, 50, 45, 46, 41, 42, 37, 38, 11, 31, 13, 27, 28,
                                23, 24, 19, 20, 15, 16, 54, 55, 62, 69, 70, 77, 2,  79, 81, 84, 86};
// Fifteen pairs of indices into kCageBones, not bone numbers. The first pair 0, 2 joins bones 5
// and 33. kCageB is read in step with it and starts from the same index 0, where its pair 0, 13
// joins bones 5 and 11.
constexpr int kCageA[30] = {0, 2, 2, 3, 2, 4, 4, 5, 5, 6, 4, 7, 7, 8, 4, 9, 9, 10, 4, 11, 11, 12, 6, 5, 8, 7, 10, 9, 12, 11};
constexpr int kCageB[30] = {0,  13, 13, 14, 13, 15, 15, 16, 16, 17, 15, 18, 18, 19, 15,
                            20, 20, 21, 15, 22, 22, 23, 17, 16, 19, 18, 21, 20, 23, 22};
// Four pairs each, again indices into kCageBones. The last pair of both tables ends at index 30,
// which is bone 2.
constexpr int kCageC[8] = {29, 28, 28, 27, 34, 33, 33, 30};
constexpr int kCageD[8] = {26, 25, 25, 24, 32, 31, 31, 30};

void LightningCage(const VisualPass& v) {
  float points[35][3];
  bool present[35];
  // Presence is kept per point, so a bone without a point drops only the segments that touch it
  // and the rest of the cage still shows.
  for (int i = 0; i < 35; ++i) present[i] = v.Bone(kCageBones[i], points[i]);
  auto segment = [&](int a, int b, int subType, float scale) {
    if (present[a] && present[b]) v.Segment(points[a], points[b], subType, scale);
  };
  for (int k = 0; k < 15; ++k) {
    // Pairs 11 to 14 repeat the end links of the chains in reverse at half scale. In kCageA, pair
    // 4 is 5, 6 and pair 11 is 6, 5, so that link gets a particle at both ends.
    const float scale = k >= 11 ? 0.5f : 1.0f;
    segment(kCageA[2 * k], kCageA[2 * k + 1], 2, scale);
    segment(kCageB[2 * k], kCageB[2 * k + 1], 2, scale);
  }
  for (int k = 0; k < 4; ++k) {
    segment(kCageC[2 * k], kCageC[2 * k + 1], 2, 0.6f);
    segment(kCageD[2 * k], kCageD[2 * k + 1], 2, 0.6f);
  }
  // Drawn only on frames whose whole millisecond is even, which makes this segment between bones 2
  // and 5 flicker.
  if (static_cast<int64_t>(std::floor(client::WorldTimeMs)) % 2 == 0 && present[30] && present[0]) {
    v.Segment(points[30], points[0], 2, 1.3f);
    if (present[1]) {
      // Angle and length are measured between bones 2 and 5 as above, but the particle is placed
      // at bone 6. Segment cannot do this, since it measures from the point where it spawns.
      float angle[3] = {};
      const float length = TurnTowardPoint(points[0], angle, points[30], 360.0f, false);
      const float light[3] = {length, 0.0f, 0.0f};
      v.Spawn().SpawnParticlePaced(32077, points[1], angle, light, 3, 0.5f);
    }
  }
  // Negative values take light away, so the ground around the monster darkens.
  v.GroundLight(-1.3f, -1.3f, -1.3f, 3);
}

// ---- Per-model cases ------------------------------------------------------------

constexpr int kSkeletonPairs[14][2] = {{2, 3},   {3, 4},   {4, 5},   {2, 10},  {10, 11}, {2, 18},  {18, 22},
                                       {22, 23}, {23, 24}, {24, 25}, {18, 31}, {31, 32}, {32, 33}, {33, 34}};

// Shared by models 779, 780, 783 and 797. Only 797 replaces the colour, so its scattered particle
// below is orange while the others spawn a white one.
void Model780Family(VisualPass& v) {
  OBJECT& o = v.o;
  if (o.Type == 797) {
    float at[3];
    SetVector(v.colour, v.glow, 0.4f * v.glow, 0.2f * v.glow);
    if (v.Bone(7, at)) v.Spawn().SpawnSprite(32002, at, 1.0f, v.colour, &o, 0.0f, 0);
  }
  // The spawn below is not paced, so the logic tick check keeps its rate from following the frame
  // rate. On average one tick in four spawns a particle.
  if (CharacterLogicTick() && IsAlive(v.c) && RandomBelow(4) == 0) {
    float at[3];
    v.ScatterPoint(at);
    v.Spawn().SpawnParticle(CurrentWorld() == 2 ? 32101 : 32102, at, o.Angle, v.colour, 0, 1.0f);
  }
}

void Model1181(VisualPass& v) {
  OBJECT& o = v.o;
  // With buff 27 the sound, glow and sparks all stop, and BlendMesh and BlendMeshLight keep their
  // last values.
  if (o.Buffs.HasBuff(27)) return;
  if (InFrames(o, 0, 5.0f, 10.0f)) v.SoundEffect(160);
  o.BlendMeshLight = v.glow;
  o.BlendMesh = 4;
  v.GroundLight(v.glow, 0.4f * v.glow, 0.0f, 3);
  // Sparks need the narrow start of the window, frames 5 to 6, while the sound above is requested
  // through frame 10.
  if (!InFrames(o, 0, 5.0f, 6.0f)) return;
  float at[3];
  if (!v.Bone(17, at)) return;
  const float white[3] = {1.0f, 1.0f, 1.0f};
  for (int i = 0; i < 4; ++i) {
    // The first angle falls in 150 to 209 degrees and the third in 0 to 29, which spreads the four
    // sparks into a fan.
    const float angle[3] = {150.0f + static_cast<float>(RandomBelow(60)), 0.0f, static_cast<float>(RandomBelow(30))};
    v.Spawn().SpawnJointPaced(32222, at, at, angle, 0, nullptr, 10.0f);
    v.Spawn().SpawnParticlePaced(32048, at, angle, white, 0, 1.0f);
  }
}

void Model1220(VisualPass& v) {
  OBJECT& o = v.o;
  // Unlike Model1181, the light and sparks last for the whole of action 0, with no frame window.
  if (o.CurrentAction != 0) return;
  const float light[3] = {0.5f * v.glow, 0.3f * v.glow, 0.0f};
  v.GroundLight(light[0], light[1], light[2], 3);
  float at[3];
  if (!v.Bone(37, at, 0.0f, 5.0f, 10.0f)) return;
  for (int i = 0; i < 4; ++i) {
    const float angle[3] = {90.0f + static_cast<float>(RandomBelow(60)), 0.0f, static_cast<float>(RandomBelow(30))};
    v.Spawn().SpawnJointPaced(32222, at, at, angle, 0, nullptr, 10.0f);
    // About half of the joints get a particle as well, tinted by the glow instead of white.
    if (RandomBelow(2) == 0) v.Spawn().SpawnParticlePaced(32048, at, angle, light, 0, 1.0f);
  }
}

void PlayerBody(VisualPass& v) {
  OBJECT& o = v.o;
  const int world = CurrentWorld();
  // True for the first second of every ten seconds of world time: 20450 ms gives 450 and passes,
  // 23450 ms gives 3450 and does not. The clock is shared, so all player bodies in view emit
  // together.
  if (CharacterNeighbours().SceneId() == kSceneMain && (world == 7 || world == 67) &&
      WorldTimeModulo(10000.0) < 1000.0) {
    // Bone 20 stands in when the model names no head bone.
    const int head = v.model.HeadBone >= 0 ? v.model.HeadBone : 20;
    v.ParticleAtBone(32214, head, v.colour, 0, 1.0f, 0.0f, 20.0f, -10.0f);
  }
  if (CharacterEffectServices().IsRaravOverarWorld()) {
    for (int bone : {26, 35})
      if (RandomBelow(4) == 0) v.ParticleAtBone(30375, bone, v.colour, 0, 1.0f, -15.0f);
  }
  if ((o.CurrentAction == 72 || o.CurrentAction == 73) && o.GetBoneBuffer() != nullptr) {
    SetVector(v.colour, 0.3f, 0.3f, 1.0f);
    // Takes every second bone up to 38, and stops earlier on a skeleton with fewer bones so that
    // Bones is not read past its end.
    for (int bone = 0; bone <= 38 && bone < v.model.NumBones; bone += 2) {
      if (v.model.Bones[static_cast<size_t>(bone)].EmptyBone) continue;
      // EffectState sets both number and size: state 0 gives one particle per bone at scale 1.3,
      // state 2 gives three at 1.46.
      for (int i = 0; i <= o.EffectState; ++i)
        v.ParticleAtBone(32002, bone, v.colour, 6, static_cast<float>(o.EffectState) * 0.08f + 1.3f, -15.0f);
    }
    v.Spawn().SpawnInwardBeams(o, o.Position);
  }
  if (o.CurrentAction == 154) v.ParticlesAtRandomBones(10, 32071, v.colour, -15.0f);
}

// Reached only for models in kBuiltInVisualModels. The ones that fall to default draw nothing
// here, and being listed also keeps them away from the hook chains.
void RunModelCase(VisualPass& v) {
  CHARACTER& c = v.c;
  OBJECT& o = v.o;
  const int a = o.CurrentAction;
  const float f = o.AnimationFrame;
  switch (o.Type) {
    case 777: {
      const bool moment = InFrames(o, 0, 15, 20) || InFrames(o, 1, 20, 25) || InFrames(o, 2, 2, 3) ||
                          InFrames(o, 2, 5, 6);
      if (moment && RandomBelow(2) == 0) v.ParticleAtBone(32101, 24, o.Light, 0, 1.0f, 0.0f, -4.0f, 0.0f);
      return;
    }
    case 779:
      // The opening frames of action 3 add a particle near bone 7, and the case then goes on to
      // the shared family visuals.
      if (a == 3 && f <= 4.0f) {
        float at[3];
        if (v.Bone(7, at, 0.0f, 32.0f + static_cast<float>(RandomBelow(32)), 0.0f))
          v.Spawn().SpawnParticle(32071, at, o.Angle, v.colour, 1, 1.0f);
      }
      Model780Family(v);
      return;
    case 780:
    case 783:
    case 797:
      Model780Family(v);
      return;
    case 782:
      MonsterDeathDust(o);
      return;
    case 788:
      // A new brightness from 0 to 0.9 each frame, drawn apart from the shared glow.
      o.BlendMeshLight = static_cast<float>(RandomBelow(10)) * 0.1f;
      if (c.LookVariant == 2) {
        v.ParticlesAtRandomBones(10, 32071, v.colour);
        v.GroundLight(v.glow, 0.2f * v.glow, 0.0f, 2);
      }
      return;
    case 789:
    case 790:
      if (RandomBelow(4) == 0) v.ParticleAtBone(32101, 22, o.Light);
      return;
    case 792:
      // The period times the factor is a whole number, here 2000 * 0.0005 = 1, so a repeating
      // texture shows no jump when the time wraps. At 500 ms the offset is -0.25. The other
      // scrolls keep the same rule, and 829 covers four texture lengths per period.
      o.BlendMeshTexCoordV = static_cast<float>(-WorldTimeModulo(2000.0) * 0.0005);
      return;
    case 803:
      o.BlendMeshTexCoordU = static_cast<float>(-WorldTimeModulo(10000.0) * 0.0001);
      return;
    case 804:
      o.BlendMeshTexCoordV = static_cast<float>(-WorldTimeModulo(1000.0) * 0.001);
      return;
    case 806:
      o.BlendMesh = 3;
      o.BlendMeshTexCoordV = static_cast<float>(-WorldTimeModulo(1000.0) * 0.001);
      if (RandomBelow(2) == 0) v.ParticleAtBone(32071, 2, v.colour);
      return;
    case 809: {
      // Each of these four actions has its own emitting bone; -1 means the action has none, and
      // the check for action 6 follows.
      const int bone = a == 3 ? 33 : a == 4 ? 20 : a == 8 ? 41 : a == 9 ? 49 : -1;
      if (bone >= 0) {
        const float green[3] = {0.6f, 1.0f, 0.8f};
        const float pink[3] = {1.0f, 0.6f, 1.0f};
        v.ParticleAtBone(32054, bone, green);
        v.ParticleAtBone(32071, bone, pink);
      } else if (a == 6 && f < 12.0f) {
        const float teal[3] = {0.1f, 0.8f, 0.6f};
        v.ParticlesAtRandomBones(20, 32071, teal);
      }
      return;
    }
    case 810:
      if (CharacterLogicTick() && IsAlive(c) && c.LookVariant == 1 && RandomBelow(4) == 0) {
        float at[3];
        v.ScatterPoint(at);
        v.Spawn().SpawnParticle(32102, at, o.Angle, v.colour, 0, 1.0f);
      }
      return;
    case 814: {
      // The fade is scaled by the tick factor, so its speed holds at any frame rate: a factor of 1
      // goes from dark to full in ten frames, 0.5 in twenty. The clamps keep the light within 0 to
      // 1.
      const float step = static_cast<float>(0.1 * CharacterTickFactor());
      if (a == 3 || a == 4)
        o.BlendMeshLight = std::min(1.0f, o.BlendMeshLight + step);
      else
        o.BlendMeshLight = std::max(0.0f, o.BlendMeshLight - step);
      return;
    }
    case 816:
      v.Anchors(28, 27);
      return;
    case 818:
      v.Anchors(8, 9);
      MonsterWalkDust(o);
      MonsterDeathDust(o);
      return;
    case 819:
      v.Anchors(24, 25);
      // Subtype 1 gets particles and darkened ground in place of the walk and death dust.
      if (o.SubType == 1) {
        v.ParticleAtBone(32071, 6, v.colour);
        v.ParticleAtBone(32071, 13, v.colour);
        v.GroundLight(-1.3f, -1.3f, -1.3f, 3);
      } else {
        MonsterWalkDust(o);
        MonsterDeathDust(o);
      }
      return;
    case 820:
      v.Anchors(11, 12);
      MonsterWalkDust(o);
      return;
    case 821:
      v.Anchors(8, 9);
      // Model 821 serves several monsters. Index 63 gets the cage and no dust.
      if (c.MonsterIndex == 63) {
        LightningCage(v);
      } else {
        // A slow pulse between 0.4 and 1.0, about 3.1 seconds long.
        const float g = static_cast<float>(std::sin(client::WorldTimeMs * 0.002) * 0.3 + 0.7);
        SetVector(v.colour, g, g / 2.0f, g / 2.0f);
        for (const auto& pair : {std::pair{62, 55}, std::pair{70, 77}}) {
          float at[3], from[3], angle[3] = {};
          if (!v.Bone(pair.first, at) || !v.Bone(pair.second, from)) continue;
          TurnTowardPoint(from, angle, at, 360.0f, false);
          // Here, with subtype 1, particle 32077 is given a real colour, whereas Segment puts a
          // length into the same argument.
          v.Spawn().SpawnParticlePaced(32077, at, angle, v.colour, 1, 0.2f);
        }
        MonsterWalkDust(o);
        MonsterDeathDust(o);
      }
      return;
    case 822:
    case 865:
      v.Anchors(8, 9);
      MonsterWalkDust(o);
      return;
    case 825:
      if (RandomBelow(5) == 0) {
        // The offset has 21 steps per axis, from -36.57 to 36.57 units around the object.
        const float at[3] = {o.Position[0] + static_cast<float>(RandomBelow(21) - 10) * 3.6571429f,
                             o.Position[1] + static_cast<float>(RandomBelow(21) - 10) * 3.6571429f, o.Position[2]};
        v.Spawn().SpawnPointer(32083, at, o.Angle[0], o.Light, 0.65f);
      }
      return;
    case 828:
      for (const auto& pair : kSkeletonPairs) {
        float from[3], to[3];
        if (v.Bone(pair[0], from) && v.Bone(pair[1], to))
          v.Spawn().SpawnJointPaced(32134, from, to, o.Angle, 7, nullptr, 14.0f);
      }
      return;
    case 829:
      o.BlendMeshTexCoordU = static_cast<float>(-WorldTimeModulo(10000.0) * 0.0004);
      return;
    case 832:
      o.BlendMeshTexCoordV = static_cast<float>(WorldTimeModulo(10000.0) * 0.0001);
      return;
    case 1181:
      Model1181(v);
      return;
    case 1186:
      // The random draw happens only on logic ticks, so the average gap of 256 ticks does not
      // depend on the frame rate.
      if (CharacterLogicTick() && RandomBelow(256) == 0) v.SoundEffect(160);
      return;
    case 1191:
      if (CharacterLogicTick() && RandomBelow(64) == 0) v.SoundEffect(161);
      return;
    case 1220:
      Model1220(v);
      return;
    case 1249:
      // The lower bound is exclusive and the window is only 0.3 frames wide. Each pass that lands
      // in it spawns one effect.
      if (a == 1 && f > 4.5f && f <= 4.8f) v.Spawn().SpawnEffect(32406, o.Position, o.Angle, o.Light, 0, nullptr);
      return;
    case MODEL_PLAYER:
      PlayerBody(v);
      return;
    default:  // 826, 827, 831
      return;
  }
}

// ---- Shared steps -----------------------------------------------------------------

void TurnHead(CHARACTER& c, OBJECT& o) {
  // With one of these buffs the head stays exactly as it is: neither the target nor the current
  // turn moves.
  if (o.Buffs.HasBuff(57) || o.Buffs.HasBuff(61) || o.Buffs.HasBuff(72)) return;
  if (o.Type != MODEL_PLAYER) UpdateHeadLook(c);
  // The upper limit of 4 keeps one long frame from counting as more than four ticks in the odds
  // and the easing below.
  const double t = std::clamp(CharacterTickFactor(), 0.0, 4.0);
  if (CharacterNeighbours().SceneId() == kSceneCharacterSelect) {
    o.HeadTurnTarget[0] = o.HeadTurnTarget[1] = 0.0f;
  } else if (&c != Hero && IsAlive(c) && RandomBelow(3200) < t * 100.0) {
    // At one tick per frame the odds are 100 in 3200, or 1 in 32, and they scale with t. The new
    // target lies within -64 to 63 degrees on the first axis and -16 to 15 on the second. The hero
    // is left out of these random looks.
    o.HeadTurnTarget[0] = WrapDegrees(static_cast<float>(RandomBelow(128) - 64));
    o.HeadTurnTarget[1] = WrapDegrees(static_cast<float>(RandomBelow(32) - 16));
  }
  // The head closes 20 percent of the remaining gap per tick. Raising 0.8 to the power t makes the
  // split into frames irrelevant: t = 2 gives 0.36, the same as two steps at t = 1.
  const float fraction = static_cast<float>(1.0 - std::pow(0.8, t));
  for (int i = 0; i < 2; ++i)
    o.HeadTurn[i] =
        TurnAngleToward(o.HeadTurn[i], o.HeadTurnTarget[i], AngleDistance(o.HeadTurn[i], o.HeadTurnTarget[i]) * fraction);
}

void AppearSparkle(CHARACTER& c, OBJECT& o) {
  if (c.PathStartDelay > 0.0f) {
    // Counts ticks, not frames, so the sparkle lasts equally long at any frame rate.
    c.PathStartDelay -= static_cast<float>(CharacterTickFactor());
    IEffectSpawner& spawn = GetEffectSpawner();
    for (int i = 0; i < 20; ++i) {
      // This writes the object's own Light, which stays white for the model cases that pass
      // o.Light later in the frame.
      SetVector(o.Light, 1.0f, 1.0f, 1.0f);
      float at[3] = {o.Position[0] + static_cast<float>(RandomBelow(64) - 32),
                     o.Position[1] + static_cast<float>(RandomBelow(64) - 32),
                     o.Position[2] + static_cast<float>(RandomBelow(32) - 16)};
      // Twenty tries at 1 in 10 ask for about two particles and two effects per frame on average.
      if (RandomBelow(10) == 0) spawn.SpawnParticlePaced(32102, at, o.Angle, o.Light, 1, 1.0f);
      if (RandomBelow(10) == 0)
        spawn.SpawnEffectPaced(RandomBelow(2) == 0 ? 353 : 354, o.Position, o.Angle, o.Light, 0, nullptr);
    }
  }
  // The last subtraction usually overshoots, so the delay is brought back to exactly zero.
  if (c.PathStartDelay <= 0.0f) c.PathStartDelay = 0.0f;
}

void WeaponLights(const CHARACTER& c, const OBJECT& o) {
  // From PK level 6 up, weapons cast no light on the ground.
  if (c.PKLevel >= 6) return;
  // Every slot is tested by itself, so two lit weapons add their light twice.
  for (const _PART_t& weapon : c.Weapon) {
    const int w = weapon.Type;
    if (w == 1316) {
      const float light[3] = {0.8f, 0.64f, 0.4f};
      CharacterEffectServices().AddTerrainLight(o.Position[0], o.Position[1], light, 3);
    } else if (w == 1323 || w == 3370 || w == 3874 || w == 2341) {
      const float light[3] = {0.64f, 0.4f, 0.24f};
      CharacterEffectServices().AddTerrainLight(o.Position[0], o.Position[1], light, 2);
    }
  }
}

bool IsHeroWalkAction(int a) {
  return (a >= 15 && a <= 37) || a == 79 || a == 143 || a == 144 || a == 259 || a == 260;
}

void HeroStepSounds(CHARACTER& c, const OBJECT& o) {
  // Other characters and non-player models leave here with their ActionStep untouched.
  if (&c != Hero || o.Type != MODEL_PLAYER || !IsHeroWalkAction(o.CurrentAction)) return;
  // The low byte marks the first footfall and the high byte the second, so ActionStep goes from
  // 0x0000 to 0x0001 to 0x0101. Each sound plays once until the marks are cleared, which this
  // function does not do.
  if (o.AnimationFrame >= 1.5f && (c.ActionStep & 0x00FF) == 0) {
    c.ActionStep = static_cast<uint16_t>(c.ActionStep | 0x0001);
    PlayHeroStepSound();
  }
  if (o.AnimationFrame >= 4.5f && (c.ActionStep & 0xFF00) == 0) {
    c.ActionStep = static_cast<uint16_t>(c.ActionStep | 0x0100);
    PlayHeroStepSound();
  }
}

void RuzoruWalkTrail(const OBJECT& o) {
  const int a = o.CurrentAction;
  // A smaller set than IsHeroWalkAction, and the trail is not limited to the hero: any player
  // model that walks here leaves it.
  const bool walking = a == 24 || (a >= 33 && a <= 37) || a == 79 || a == 259 || a == 260;
  if (o.Type != MODEL_PLAYER || !walking || !IsRuzoruWorld()) return;
  float at[3];
  // The offset of -40 is turned by the object's angle, so the trail point follows the walker's
  // facing. The random spread is added after the turn, along the world axes.
  TurnedPoint(o.Position, o.Angle, 0.0f, -40.0f, 0.0f, at);
  at[0] += static_cast<float>(RandomBelow(64) - 32);
  at[1] += static_cast<float>(RandomBelow(64) - 32);
  at[2] += 50.0f;
  const float grey[3] = {0.3f, 0.3f, 0.3f};
  GetEffectSpawner().SpawnParticlePaced(32291, at, o.Angle, grey, 1, 1.0f);
}

void RunVisualSteps(CHARACTER& c, OBJECT& o) {
  assets::BMD* found = assets::GetModel(o.Type);
  if (found == nullptr) return;
  assets::BMD& model = *found;
  // A model without actions only gets its world box, with no pose copy and no visual steps. The
  // twelve floats are the minimum corner followed by three edge vectors: position 1000 with bounds
  // -50 to 50 in x gives corner 950 and edge 100.
  if (model.NumActions == 0) {
    const float* lo = o.BoundingBoxMin;
    const float* hi = o.BoundingBoxMax;
    const float box[12] = {o.Position[0] + lo[0], o.Position[1] + lo[1], o.Position[2] + lo[2],
                           hi[0] - lo[0],         0.0f,                  0.0f,
                           0.0f,                  hi[1] - lo[1],         0.0f,
                           0.0f,                  0.0f,                  hi[2] - lo[2]};
    std::copy(std::begin(box), std::end(box), o.WorldBox);
    return;
  }
  // The model is looked up by type alone, so characters of one type share it. Origin, scale and
  // action must be this object's before the steps below work with the model.
  CopyVector(o.Position, model.BodyOrigin);
  model.ModelScale = o.Scale;
  model.CurrentAction = o.CurrentAction;
  // A hidden object still gets the pose copy above, but its SafeZone, head turn and appear delay
  // stand still.
  if (!o.Visible) return;
  c.SafeZone = (CharacterGround().CellAttribute(c.PositionX, c.PositionY) & 0x01) != 0 ? 1 : 0;
  TurnHead(c, o);
  AppearSparkle(c, o);
  WeaponLights(c, o);
  VisualPass v{c, o, model};
  // Set before any case runs, since the default of 0 would make every glow black.
  v.glow = static_cast<float>(RandomBelow(8) + 2) * 0.1f;
  // Exactly one branch supplies the model's visuals. The map module chain is asked only when no
  // monster hook reports the model as handled.
  if (HasBuiltInMonsterVisual(o.Type)) {
    RunModelCase(v);
  } else if (!RunMonsterHooks(GetMonsterHookChains().visual, c, o, model)) {
    ChainUpdateMonsterVisual(c, o, model);
  }
  // Both steps run for every visible character and filter for themselves.
  HeroStepSounds(c, o);
  RuzoruWalkTrail(o);
}

}  // namespace

bool HasBuiltInMonsterVisual(int model) {
  return std::binary_search(std::begin(kBuiltInVisualModels), std::end(kBuiltInVisualModels), model);
}

// The steps sit in a function of their own because they return early in several places. With the
// inspector on, each of those returns still comes back here, where the remembered target is
// restored.
void UpdateMonsterVisuals(CHARACTER& character, OBJECT& object) {
  ICharacterEffectServices& hooks = CharacterEffectServices();
  if (!hooks.AdminInspectorOn()) return RunVisualSteps(character, object);
  // The remembered inspect target goes back whichever way the steps end.
  const void* remembered = hooks.PushAdminInspectTarget(&object, -1);
  RunVisualSteps(character, object);
  hooks.SetAdminInspectTarget(remembered);
}

}  // namespace qx::world
