/*
 * Gives the Reravor modules a thin layer over the draw target, effect spawner, audio and clocks,
 * so map code can pass an object and a few numbers. What must last between frames lives in the
 * caller's OBJECT: SubType is the sound latch and PhaseOffset the size of the ground ring. The
 * only buffer kept here is scratch space for SampledBlur, refilled at each of its steps. The mesh
 * helpers all end in the shared mesh draw target, which BeginPass and EndPass bracket.
 */
#include "world/maps/event/ReravorModuleKit.h"

#include <cstring>

#include "app/FrameClock.h"
#include "assets/BoneAnimation.h"
#include "assets/MeshDrawTarget.h"
#include "app/ClientClock.h"
#include "audio/AudioService.h"
#include "graphics/GLStateCache.h"
#include "platform/Random.h"
#include "world/BlurPool.h"
#include "world/EffectSpawner.h"
#include "world/character/BoneLinks.h"
#include "world/character/CharacterCreation.h"
#include "world/character/CharacterEffectPoints.h"
#include "world/character/CharacterEffectServices.h"
#include "world/character/MonsterCreation.h"
#include "world/TerrainDecals.h"
#include "world/maps/MapManager.h"
#include "world/maps/event/ReravorEventState.h"
#include "world/object/PartDrawHelpers.h"

namespace qx::world::reravor {

namespace {

// Added to a row's index for CreateCharacter only; OpenMonsterModel takes the bare index. Row
// index 33, for example, creates model 810.
constexpr int kMonsterModelBase = 777;

// The poses between the last frame and this one; one buffer serves every monster.
client::Matrix34 g_sampledBones[assets::kMaxModelBones];

// Reads g_sampledBones, so it is valid only after assets::Animation has filled the buffer for this
// same model. The bone is checked against both the model's count and the buffer's size; on false,
// out is left unwritten.
bool SampledPoint(const assets::BMD& model, int bone, const float local[3], float out[3]) {
  if (bone < 0 || bone >= model.NumBones || bone >= assets::kMaxModelBones) return false;
  assets::TransformPosition(model, g_sampledBones[bone], local, out, true);
  return true;
}

}  // namespace

CHARACTER* CreateFromRow(const MonsterRow& row, int x, int y, int key) {
  // Uses the index without the 777 offset that the next call adds.
  MonsterCreationServices().OpenMonsterModel(row.modelIndex);
  CHARACTER* c = CreateCharacter(key, row.modelIndex + kMonsterModelBase, x, y, 0.0f);
  c->Weapon[0].Type = -1;
  c->Weapon[1].Type = -1;
  c->Object.Scale = row.scale;
  RegisterLinks(*c, row.links);
  PresetName(*c, row.presetName);
  return c;
}

void RegisterLinks(CHARACTER& character, std::initializer_list<BoneLinkRow> links) {
  for (const BoneLinkRow& link : links) AddBoneLink(&character, link.name, link.bone);
}

void PresetName(CHARACTER& character, const char* name) {
  // A row without a preset name leaves the character's present name alone.
  if (name == nullptr) return;
  // strncpy writes no terminator when the source fills the whole count, so the last byte is set by
  // hand; longer names are cut there.
  std::strncpy(character.Name, name, sizeof character.Name - 1);
  character.Name[sizeof character.Name - 1] = '\0';
}

IEffectSpawner& Fx() { return GetEffectSpawner(); }

// The test on n comes first: it prevents a modulo by zero, and a chance of 0 or less draws no
// random number. With n = 1 the result is always true, but a number is still drawn.
bool OneIn(int n) { return n > 0 && client::Rand() % n == 0; }
int EitherOf(int a) { return a + client::Rand() % 2; }
bool IsLogicTick() { return client::SDKChrono::Instance().IsLogicTick(); }
float WorldTime() { return static_cast<float>(client::WorldTimeMs); }
int CurrentWorld() { return GetMapManager().WorldActive; }

void PlaySound(int id, const OBJECT* object) { audio::PlaySoundEffect(id, object); }

void PlayOnce(OBJECT& object, int id) {
  // Any non-zero sub-type counts as played, not just the 1 written below.
  if (object.SubType != 0) return;
  PlaySound(id, &object);
  object.SubType = 1;
}

// Attack and death share one latch, so after either has played both stay silent until action 0 or
// 1 clears it. Walking neither reads nor clears the latch.
bool PlayActionSounds(OBJECT& object, int walkChance, int walkA, bool walkPair, int attackA, int death) {
  switch (object.CurrentAction) {
    case 0:
    case 1:
      // Back at rest: the next attack and death sound play again.
      ClearSoundLatch(object);
      return false;
    case 2:
      // The tick test comes first so that the chance is rolled once per logic tick rather than
      // once per drawn frame.
      if (IsLogicTick() && OneIn(walkChance)) {
        PlaySound(walkPair ? EitherOf(walkA) : walkA, &object);
        return true;
      }
      return false;
    case 3:
    case 4:
      // PlayOnce tests the latch too, but its argument is evaluated before the call; testing here
      // keeps EitherOf from drawing a random number on every later frame of the attack.
      if (object.SubType == 0) PlayOnce(object, EitherOf(attackA));
      return false;
    case 6:
      PlayOnce(object, death);
      return false;
    default:
      return false;
  }
}

bool LinkPoint(const OBJECT& object, const char* link, float x, float y, float z, float out[3]) {
  const float local[3] = {x, y, z};
  return GetBoneLinkOffsetPosition(object, link, local, out);
}

bool PosePoint(const assets::BMD& model, const OBJECT& object, int bone, float x, float y, float z, float out[3]) {
  return BonePoint(model, object, bone, x, y, z, out);
}

bool SharedPosePoint(const assets::BMD& model, int bone, float x, float y, float z, float out[3]) {
  const float local[3] = {x, y, z};
  return partdraw::BonePoint(model, assets::SharedBoneBuffer, bone, local, out, false);
}

void Mesh(assets::BMD& model, int mesh, int flags, float alpha, int blendMesh, float light, float u, float v,
          int texture) {
  assets::GetMeshDrawTarget().DrawMesh(model, mesh, flags, alpha, blendMesh, light, u, v, texture);
}

void ObjectMesh(const OBJECT& o, assets::BMD& model, int mesh, int flags, int texture) {
  Mesh(model, mesh, flags, o.Alpha, o.BlendMesh, o.BlendMeshLight, o.BlendMeshTexCoordU, o.BlendMeshTexCoordV,
       texture);
}

// Unlike the single-mesh helpers, this passes HiddenMesh, so a caller can change what is hidden by
// setting that field before the call.
void ObjectBody(const OBJECT& o, assets::BMD& model, int flags, int texture) {
  assets::GetMeshDrawTarget().DrawBody(model, flags, o.Alpha, o.BlendMesh, o.BlendMeshLight, o.BlendMeshTexCoordU,
                                       o.BlendMeshTexCoordV, o.HiddenMesh, texture);
}

void StreamedMesh(const OBJECT& o, assets::BMD& model, int flags, float u) {
  // StreamMesh belongs to the model, not the object, and would outlast this draw; hence the 255
  // written after it.
  model.StreamMesh = 0;
  Mesh(model, 0, flags, o.Alpha, o.BlendMesh, o.BlendMeshLight, u, o.BlendMeshTexCoordV);
  model.StreamMesh = 255;
}

void BeginPass(float alpha) { assets::GetMeshDrawTarget().BeginRender(alpha); }
void EndPass() { assets::GetMeshDrawTarget().EndRender(); }

float TimeMod(int m) {
  // The remainder is taken in 64-bit integers before the conversion, because a float cannot hold
  // every whole millisecond of a large clock value. 12345 with m = 1000 gives 345. m must not be
  // zero.
  return static_cast<float>(static_cast<int64_t>(client::WorldTimeMs) % static_cast<int64_t>(m));
}

void GroundLight(const OBJECT& o, float r, float g, float b, int radius) {
  const float colour[3] = {r, g, b};
  CharacterEffectServices().AddTerrainLight(o.Position[0], o.Position[1], colour, radius);
}

void SampledBlur(CHARACTER& c, OBJECT& o, assets::BMD& model, int subFrames, std::initializer_list<BlurPair> pairs,
                 const float colour[3], int kind, bool shortLife) {
  const assets::ModelAction* action = model.GetAction(o.CurrentAction);
  const float speed = action != nullptr ? action->PlaySpeed : 0.0f;
  // With a play speed of 0.5 at frame 4.0, sampling starts at 3.5 and moves by 0.05, so ten
  // sub-frames end at 3.95. Without an action the speed is 0 and every step samples the same
  // frame.
  float frame = o.AnimationFrame - speed;
  for (int i = 0; i < subFrames; ++i) {
    // Must run before the pairs are read, since SampledPoint takes its bones from this buffer.
    assets::Animation(model, g_sampledBones, frame, o.PriorAnimationFrame, o.PriorAction, o.Angle, o.HeadTurn, false,
                      false);
    for (const BlurPair& pair : pairs) {
      float p1[3], p2[3];
      // A pair needs both of its points; if either bone is out of range, only that pair is
      // skipped.
      if (SampledPoint(model, pair.bone1, pair.offset1, p1) && SampledPoint(model, pair.bone2, pair.offset2, p2))
        GetBlurPool().AddBlurPoint(&c, p1, p2, colour, kind, shortLife, pair.id);
    }
    frame += speed * 0.1f;
  }
}

void CloudBurst(OBJECT& o, int count, const float light[3], int sub, OBJECT* owner) {
  if (o.HiddenMesh == -2) return;
  for (int i = 0; i < count; ++i)
    GetEffectSpawner().SpawnParticle(32146, o.Position, o.Angle, light, sub, o.Scale, owner);
}

void LightningAround(OBJECT& o, const float p[3], int sub, float scale) {
  // Separate statements fix the order of the draws. The start lies 50 to 149 below p in x and the
  // end 0 to 79 above it, so the two ends are at least 50 apart.
  const float x1 = static_cast<float>(-50 - client::Rand() % 100);
  const float x2 = static_cast<float>(client::Rand() % 80);
  const float y1 = static_cast<float>(-(client::Rand() % 50));
  const float y2 = static_cast<float>(client::Rand() % 50);
  const float from[3] = {p[0] + x1, p[1] + y1, p[2] + 10.0f};
  const float to[3] = {p[0] + x2, p[1] + y2, p[2] + 10.0f};
  GetEffectSpawner().SpawnJointPaced(32134, from, to, o.Angle, sub, &o, scale);
}

void BoneOriginSprites(OBJECT& o, const assets::BMD& model, int sprite, float scale, const float light[3]) {
  for (int bone = 0; bone <= 9; ++bone) {
    float p[3];
    if (PosePoint(model, o, bone, 0, 0, 0, p)) GetEffectSpawner().SpawnSprite(sprite, p, scale, light, &o, 0.0f, 0);
  }
}

void GroundRing(OBJECT& o, RingLook look) {
  if (CurrentWorld() != Reravor3rdMap::kWorld || Reravor3rdMap::EventStage() != 2) return;
  o.PhaseOffset += static_cast<float>(client::ScaleByFrameTime(0.05));
  // Copied before the wrap, so the frame that reaches 3.0 is still drawn at full size and the
  // restart at 0.1 shows on the next one.
  const float phase = o.PhaseOffset;
  if (o.PhaseOffset >= 3.0f) o.PhaseOffset = 0.1f;
  const float rotation = static_cast<float>(client::GetClientTickCount() % 9000) / 10.0f;
  float ring[3];
  float field[3];
  switch (look) {
    case RingLook::kBlue: {
      // The ring dims as it grows: about 0.58 at phase 0.1 and 0 at phase 3.0, so it has faded out
      // by the time it starts again.
      const float g = 0.6f - phase / 5.0f;
      Set(ring, g, g, g);
      Set(field, 0.5f, 0.5f, 0.5f);
      break;
    }
    case RingLook::kGreen: {
      const float g = 0.6f - phase / 5.0f;
      Set(ring, g, g, 0.0f);
      Set(field, 0.5f, 0.5f, 0.1f);
      break;
    }
    case RingLook::kRed:
      Set(ring, 1.0f - phase / 3.0f, 0.0f, 0.0f);
      Set(field, 1.0f, 0.3f, 0.1f);
      break;
  }
  // With additive blending a black ring adds nothing to the ground, which is what makes the fall
  // in colour work as a fade.
  client::graphics::EnableBlendAdditive();
  RenderTerrainBitmap(32363, o.Position[0], o.Position[1], phase, phase, ring, rotation, 1.0f, 5.0f, true);
  RenderTerrainBitmap(32364, o.Position[0], o.Position[1], 2.0f, 2.0f, field, rotation, 1.0f, 5.0f, true);
}

}  // namespace qx::world::reravor
