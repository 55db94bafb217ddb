#include "world/character/MonsterBodies.h"

#include <cmath>
#include <cstdint>
#include <initializer_list>

#include "app/FrameClock.h"
#include "assets/BMD.h"
#include "assets/BoneAnimation.h"
#include "assets/ModelManager.h"
#include "audio/AudioService.h"
#include "graphics/CompatFront.h"
#include "world/EffectSpawner.h"
#include "world/ObjectAnimation.h"
#include "world/ObjectRenderer.h"
#include "world/PhysicsCloth.h"
#include "world/TerrainDecals.h"
#include "world/character/BoneLinks.h"
#include "world/character/CharacterActions.h"
#include "world/character/CharacterCreation.h"
#include "world/character/CharacterDrawServices.h"
#include "world/character/CharacterEffectPoints.h"
#include "world/character/CharacterLight.h"
#include "world/character/CharacterModelIds.h"
#include "world/character/MonsterAttackEffects.h"
#include "world/object/ObjectPasses.h"
#include "world/object/PartObject.h"
#include "world/object/PartTintPasses.h"

namespace qx::world {

namespace {

struct MonsterTintPass {
  int flags;
  float brightness;
};

// The tint passes of step four, by monster type range.
struct MonsterTintRow {
  int first;
  int last;
  int count;
  MonsterTintPass passes[2];
};

constexpr MonsterTintRow kMonsterTintRows[] = {
    {38, 38, 1, {{68, 1.0f}, {0, 0.0f}}},   {52, 52, 1, {{68, 1.0f}, {0, 0.0f}}},
    {67, 67, 1, {{324, 1.0f}, {0, 0.0f}}},  {59, 59, 1, {{68, 0.5f}, {0, 0.0f}}},
    {43, 43, 2, {{72, 1.0f}, {68, 1.0f}}},  {78, 83, 2, {{72, 1.0f}, {68, 1.0f}}},
    {493, 502, 2, {{72, 1.0f}, {68, 1.0f}}}, {900, 915, 2, {{72, 1.0f}, {68, 1.0f}}},
};

const MonsterTintRow* FindTintRow(int monsterIndex) {
  for (const MonsterTintRow& row : kMonsterTintRows)
    if (monsterIndex >= row.first && monsterIndex <= row.last) return &row;
  return nullptr;
}

bool IsMonsterOneOf(int v, std::initializer_list<int> list) {
  for (int x : list)
    if (x == v) return true;
  return false;
}

void TintPass(CharacterDrawFrame& f, int flags, float brightness, int texture = -1) {
  RenderPartMeshTintPass(f.model, f.object, f.object.Type, f.object.Alpha, flags, brightness, texture, -1);
}

void SpriteAtBone(CharacterDrawFrame& f, int type, int bone, float scale, const float colour[3]) {
  float p[3];
  if (BonePoint(f.model, f.object, bone, 0.0f, 0.0f, 0.0f, p))
    GetEffectSpawner().SpawnSprite(type, p, scale, colour, &f.object, 0.0f, 0);
}

// Steps and draws the object's own cloths; a failed step releases them all.
void StepAndDrawObjectCloth(CHARACTER& c, OBJECT& o) {
  if (!o.m_pCloth) return;
  const ObjectClothHooks& hooks = GetObjectClothHooks();
  for (int i = 0; i < o.m_byNumCloth; ++i) {
    CPhysicsCloth& cloth = o.m_pCloth[static_cast<size_t>(i)];
    if (hooks.step && !hooks.step(cloth, o)) {
      DeleteCloth(&c, &o, nullptr);
      return;
    }
    if (hooks.draw) hooks.draw(cloth, o);
  }
}

CPhysicsCloth& CreateSingleCloth(OBJECT& o) {
  o.m_pCloth = std::make_unique<CPhysicsCloth[]>(1);
  o.m_byNumCloth = 1;
  return o.m_pCloth[0];
}

void HangingCloth(CHARACTER& c, OBJECT& o, int texture) {
  if (!o.m_pCloth) CreateSingleCloth(o).Create(&o, 19, 0.0f, 10.0f, 0.0f, 5, 15, 30.0f, 300.0f, texture, texture, 0x1200);
  StepAndDrawObjectCloth(c, o);
}

// Draws a prop hung on a bone through the Wing slot.
void LinkedProp(CharacterDrawFrame& f, int model, int bone, float x, float y, float z, bool translate) {
  _PART_t& wing = f.character.Wing;
  wing.Type = static_cast<int16_t>(model);
  wing.LinkBone = static_cast<uint8_t>(bone);
  wing.CurrentAction = 1;
  wing.PriorAction = 1;
  wing.PlaySpeed = 0.2f;
  const float offset[3] = {x, y, z};
  CharacterDrawServices().RenderLinkedProp(f.character, wing, offset, translate);
}

void RenderMonster69(CharacterDrawFrame& f) {
  const float v = static_cast<float>(RandomBelow(30) + 70) * 0.01f;
  const float sprite[3] = {0.8f * v, 0.9f * v, v};
  for (int bone : {10, 18, 37, 38, 51, 52, 58, 59, 66}) SpriteAtBone(f, 32002, bone, 0.6f, sprite);
  const float particle[3] = {0.6f * v, 0.7f * v, 0.8f * v};
  for (int i = 0; i < 3; ++i) {
    const int bone = RandomBelow(f.model.NumBones);
    const float x = static_cast<float>(RandomBelow(20) - 10);
    const float y = static_cast<float>(RandomBelow(20) - 10);
    const float z = static_cast<float>(RandomBelow(20) - 10);
    float p[3];
    if (BonePoint(f.model, f.object, bone, x, y, z, p))
      GetEffectSpawner().SpawnParticlePaced(32049, p, f.object.Angle, particle, 3, 1.0f);
  }
}

void RenderMonster73(CharacterDrawFrame& f) {
  const float blue[3] = {0.1f, 0.1f, 1.0f};
  float previous[3] = {};
  bool hasPrevious = false;
  for (int bone = 13; bone <= 26; ++bone) {
    float p[3];
    const bool has = BonePoint(f.model, f.object, bone, 0.0f, 0.0f, 0.0f, p);
    if (has) GetEffectSpawner().SpawnSprite(32002, p, 0.8f, blue, &f.object, 0.0f, 0);
    if (has && hasPrevious && IsMonsterOneOf(bone, {14, 15, 16, 23}))
      GetEffectSpawner().SpawnJoint(32134, previous, p, f.object.Angle, 7, &f.object, 20.0f);
    if (has) CopyVector(p, previous);
    hasPrevious = has;
  }
  for (int bone = 52; bone <= 58; ++bone) SpriteAtBone(f, 32002, bone, 0.8f, blue);
  TintPass(f, 68, 1.0f);
  RenderPartTintPass(f.model, f.object, f.object.Type, f.object.Alpha, 592, 1.0f, -1);
}

void RenderMonster77(CharacterDrawFrame& f) {
  CHARACTER& c = f.character;
  OBJECT& o = f.object;
  const double t = static_cast<double>(static_cast<int64_t>(client::WorldTimeMs) % 10000);
  const float w = static_cast<float>((std::sin(t * 0.001) + 1.0) * 0.5);
  TintPass(f, 68, w * 0.7f + 0.3f);
  o.BlendMeshLight = (1.0f - w) * 0.3f + 0.3f;
  o.BlendMesh = 0;
  AnimateAndRenderObject(o, 1, 2, 0);
  AnimateAndRenderObject(o, 1, 3, 0);
  o.BlendMesh = -1;
  BonePoint(f.model, o, 24, 0.0f, 0.0f, 0.0f, Monster77Bones[2]);
  o.Type += 1;
  AnimateAndRenderObject(o, 1, f.glowMode, 0);
  if (const assets::BMD* second = assets::GetModel(o.Type)) {
    BonePoint(*second, o, 23, 0.0f, 0.0f, 0.0f, Monster77Bones[0]);
    BonePoint(*second, o, 14, 0.0f, 0.0f, 0.0f, Monster77Bones[1]);
  }
  if (!o.m_pCloth) {
    CPhysicsCloth& cloth = CreateSingleCloth(o);
    cloth.Create(&o, 10, 0.0f, -10.0f, 0.0f, 5, 12, 15.0f, 240.0f, 32227, 32227, 0x1200);
    cloth.AddCollisionSphere(0.0f, 0.0f, 40.0f, 30.0f, 10);
  }
  StepAndDrawObjectCloth(c, o);
  o.Type -= 1;
}

void RenderMonster501(CharacterDrawFrame& f) {
  const float glow[3] = {1.0f, 0.6f, 0.1f};
  for (int bone : {0, 4, 57, 60, 87}) SpriteAtBone(f, 32402, bone, 2.5f, glow);
  const float fire[3] = {1.0f, 0.8f, 0.1f};
  for (int bone : {57, 60, 66, 78, 91}) {
    float p[3];
    if (!BonePoint(f.model, f.object, bone, 0.0f, 0.0f, 0.0f, p)) continue;
    // The effect pool takes the scale from the owner's; Scale × 1.6 is its size.
    GetEffectSpawner().SpawnEffectKeyed(634, p, f.object.Angle, fire, 1, &f.object, f.object.Scale * 1.6f, -1, 0);
  }
}

void ObjectPass(CharacterDrawFrame& f) {
  CHARACTER& c = f.character;
  OBJECT& o = f.object;
  if (c.MonsterIndex == 360 && o.CurrentAction == 4) {
    RenderObjectGhosts(o, 1, f.glowMode);
  } else if (IsMonsterOneOf(c.MonsterIndex, {67, 74, 75, 135, 136, 137, 300, 301, 302, 303, 314, 315, 316, 317, 318, 319})) {
    AnimateAndRenderObject(o, 1, f.glowMode, c.MonsterIndex);
  } else {
    AnimateAndRenderObject(o, 1, f.glowMode, 0);
  }
}

void MonsterShadow(CharacterDrawFrame& f) {
  CHARACTER& c = f.character;
  OBJECT& o = f.object;
  if (o.Type == MODEL_PLAYER || o.Kind == 8 || IsMonsterOneOf(c.MonsterIndex, {22, 25, 42, 59, 63, 152, 242}) ||
      CurrentWorld() == 10 || o.Alpha < 0.3f)
    return;
  SettleDyingEventObject(c, o);
  if (c.MonsterIndex == 232) o.HiddenMesh = 3;
  if (c.MonsterIndex == 233) o.HiddenMesh = 2;
  if (o.Type != 837 && o.Type != 838 && !(o.Type >= MODEL_FACE && o.Type <= MODEL_FACE_LAST)) {
    o.DrawAsShadow = 1;
    RenderPartObject(c.Object, o.Type, nullptr, c.PartLight, o.Alpha, 0, 0, 0, false, false, true, 0, 2);
    o.DrawAsShadow = 0;
  }
  if (c.MonsterIndex == 232 || c.MonsterIndex == 233) {
    client::graphics::CompatEnableBlendAdditive();
    const float d = static_cast<float>(std::sin(client::WorldTimeMs * 0.0015) * 0.3 + 0.8);
    const float colour[3] = {d * 0.5f, d * 0.5f, d};
    RenderTerrainBitmap(32141, o.Position[0], o.Position[1], 2.7f, 2.7f, colour, -o.Angle[2], 1.0f, 5.0f, true);
    o.HiddenMesh = -1;
  }
}

void SpecialMonsters(CharacterDrawFrame& f) {
  CHARACTER& c = f.character;
  OBJECT& o = f.object;
  const int m = c.MonsterIndex;
  if (m == 501) RenderMonster501(f);
  if (const MonsterTintRow* row = FindTintRow(m)) {
    for (int i = 0; i < row->count; ++i) TintPass(f, row->passes[i].flags, row->passes[i].brightness);
  } else if (m == 69) {
    RenderMonster69(f);
  } else if (m == 70) {
    SpriteAtBone(f, 32002, 20, 0.8f, kWhiteLight);
  } else if (m == 71 || m == 74 || m == 301) {
    HangingCloth(c, o, m == 71 ? 30870 : 30872);
  } else if (m == 73) {
    RenderMonster73(f);
  } else if (m == 75) {
    float p[3];
    if (BonePoint(f.model, o, 18, 0.0f, 0.0f, 0.0f, p))
      GetEffectSpawner().SpawnParticlePaced(32071, p, o.Angle, kWhiteLight, 0, 0.3f);
    TintPass(f, 324, 1.0f);
  } else if (m == 77) {
    RenderMonster77(f);
  }
  if (m == 53 || m == 54) TintPass(f, 72, 1.0f, 32114);
  if (m == 42) {
    LinkedProp(f, 404, 9, 0.0f, 0.0f, -40.0f, false);
    float light[3];
    CopyVector(c.PartLight, light);
    const float scale = o.Scale;
    SetVector(c.PartLight, 1.0f, 1.0f, 1.0f);
    o.Scale = 0.9f;
    LinkedProp(f, 405, 61, 0.0f, -40.0f, 45.0f, false);
    CopyVector(light, c.PartLight);
    o.Scale = scale;
  } else if (m >= 132 && m <= 134) {
    const float scale = o.Scale;
    o.Scale = m == 134 ? 0.9f : 0.7f;
    LinkedProp(f, m == 132 ? 3874 : (m == 133 ? 1323 : 3370), 1, 0.0f, 0.0f, 0.0f, true);
    o.Scale = scale;
  } else if (m == 135) {
    TintPass(f, 320, 1.0f);
  }
}

// ---- Models 904 and 1262

void RenderModel904(CharacterDrawFrame& f) {
  OBJECT& o = f.object;
  IEffectSpawner& spawner = GetEffectSpawner();
  const int action = o.CurrentAction;
  const float frame = o.AnimationFrame;
  if (action == 2 && CharacterLogicTick()) {
    ++o.SubType2;
    if (o.SubType2 % 20 == 0) audio::PlaySoundEffect(754, &o);
  }
  if (action == 5 && frame > 2.0f && frame <= 3.0f) audio::PlaySoundEffect(755, &o);
  float p1[3];
  const bool has1 = GetBoneLinkPosition(o, "Rabbit_1", p1);
  if (action != 6) {
    const float blue[3] = {0.4f, 0.4f, 0.9f};
    float p[3];
    if (has1) spawner.SpawnSprite(32002, p1, 3.0f, blue, &o, 0.0f, 0);
    if (GetBoneLinkPosition(o, "Rabbit_2", p)) spawner.SpawnSprite(32002, p, 2.0f, blue, &o, 0.0f, 0);
    if (GetBoneLinkPosition(o, "Rabbit_4", p)) spawner.SpawnSprite(32002, p, 1.0f, blue, &o, 0.0f, 0);
    return;
  }
  if (frame > 1.0f && frame <= 2.0f) audio::PlaySoundEffect(756, &o);
  if (frame <= 9.0f || o.SubType == -1 || !has1) return;
  // A one-time burst: spawned at once, so a frame without a logic tick keeps it.
  const float up[3] = {p1[0], p1[1], p1[2] + 28.0f};
  const float green[3] = {0.7f, 1.0f, 0.6f};
  spawner.SpawnEffectKeyed(333, up, o.Angle, green, 0, &o, 0.5f, -1, 0);
  const float violet[3] = {0.4f, 0.4f, 0.8f};
  spawner.SpawnParticle(32358, p1, o.Angle, violet, 10, 1.0f);
  for (int i = 0; i < 200; ++i) spawner.SpawnParticle(32049, p1, o.Angle, kWhiteLight, 21, 1.0f);
  for (int i = 0; i < 150; ++i) spawner.SpawnParticle(32049, p1, o.Angle, kWhiteLight, 22, 1.0f);
  if (o.SubType == 0) {
    for (int i = 0; i < 10; ++i) spawner.SpawnEffect(330, p1, o.Angle, kWhiteLight, 0, &o);
  } else if (o.SubType == 1) {
    for (int i = 0; i < 5; ++i) {
      spawner.SpawnEffect(331, p1, o.Angle, kWhiteLight, 0, &o);
      spawner.SpawnEffect(332, p1, o.Angle, kWhiteLight, 0, &o);
    }
  } else if (o.SubType == 2) {
    for (int i = 0; i < 10; ++i) spawner.SpawnEffect(323, p1, o.Angle, kWhiteLight, 0, &o);
  }
  o.SubType = -1;
  const float red[3] = {1.0f, 0.0f, 0.0f};
  if (frame <= 10.0f) spawner.SpawnSprite(32002, p1, 8.0f, red, &o, 0.0f, 0);
}

void RenderModel1262(CharacterDrawFrame& f) {
  OBJECT& o = f.object;
  IEffectSpawner& spawner = GetEffectSpawner();
  const float a = static_cast<float>(std::fabs(std::sin(client::WorldTimeMs * 0.002)));
  const float grey[3] = {0.3f, 0.3f, 0.3f};
  float p[3];
  if (BonePoint(f.model, o, 43, 0.0f, 0.0f, 20.0f, p)) {
    if (RandomBelow(2) == 0) {
      const float pink[3] = {1.0f, 0.6f, 0.8f};
      spawner.SpawnParticlePaced(32355, p, o.Angle, RandomBelow(3) == 0 ? pink : grey, 1, 0.3f);
    }
    const float* first = RandomBelow(3) == 0 ? kWhiteLight : grey;
    const float* second = (RandomBelow(2) & 1) != 0 ? kWhiteLight : grey;
    spawner.SpawnParticlePaced(32049, p, o.Angle, first, 25, 0.2f * a + 0.2f);
    spawner.SpawnParticlePaced(32049, p, o.Angle, second, 25, 0.2f * a + 0.3f);
    const float amber[3] = {0.7f, 0.5f, 0.2f};
    spawner.SpawnSprite(32002, p, 2.0f, amber, &o, 0.0f, 0);
  }
  const float purple[3] = {0.7f, 0.2f, 0.6f};
  if (BonePoint(f.model, o, 3, 0.0f, 0.0f, 0.0f, p)) spawner.SpawnSprite(32002, p, 5.0f, purple, &o, 0.0f, 0);
  const float rose[3] = {0.9f, 0.4f, 0.8f};
  const float gold[3] = {1.0f, 0.8f, 0.4f};
  for (int bone : {53, 56, 59, 62}) {
    if (!BonePoint(f.model, o, bone, 0.0f, 0.0f, 0.0f, p)) continue;
    spawner.SpawnSprite(32002, p, 1.5f, rose, &o, 0.0f, 0);
    if (RandomBelow(3) != 0) continue;
    const float shift = static_cast<float>(RandomBelow(30) + 5);
    const float q[3] = {p[0] + (RandomBelow(2) == 0 ? shift : -shift), p[1], p[2]};
    spawner.SpawnParticlePaced(32049, q, o.Angle, gold, 15, 0.2f * a + 0.4f);
  }
}

}  // namespace

bool IsClothCreature(int monsterIndex) { return IsMonsterOneOf(monsterIndex, {89, 95, 112, 118, 124, 130, 143}); }

void RenderClothCreature(CharacterDrawFrame& f) {
  CHARACTER& c = f.character;
  OBJECT& o = c.Object;
  const bool visible = AnimateObject(f.object, 1, f.glowMode);
  if (!o.m_pCloth) {
    // A mesh cloth: mesh 2 hung from bone 18, flags 1024, no texture of its own.
    CPhysicsCloth& cloth = CreateSingleCloth(o);
    cloth.Create(&o, 18, 0.0f, 0.0f, 0.0f, 2, 0, 0.0f, 0.0f, -1, -1, 1024);
    cloth.AddCollisionSphere(0.0f, 0.0f, 0.0f, 50.0f, 18);
    cloth.AddCollisionSphere(0.0f, -20.0f, 0.0f, 30.0f, 18);
  }
  StepAndDrawObjectCloth(c, o);
  if (visible) RenderObject(f.object, 1, f.glowMode, 0);
}

void RenderMonsterBody(CharacterDrawFrame& f) {
  ObjectPass(f);
  MonsterShadow(f);
  SpecialMonsters(f);
}

void RenderModelOwnEffects(CharacterDrawFrame& f) {
  if (f.object.Type == 904) RenderModel904(f);
  if (f.object.Type == 1262) RenderModel1262(f);
}

}  // namespace qx::world
