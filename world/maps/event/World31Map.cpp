/*
 * Creates and dresses the monsters of one world and drives its map objects, ambient sound and
 * drifting ground mist. Creation takes bones with link names from a table, and the visual hooks
 * later ask for points by those names, so both sides have to agree. The world's own objects are
 * handled only while that world is active, whereas its monsters are created and drawn in any
 * world. RenderMonsterVisual runs the monsters' effects by model and action, with a latch on the
 * object that holds some of them to one start per action. The ambient clock is the only state
 * shared between calls; the rest lives on the objects.
 */
#include "world/maps/event/World31Map.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "app/ClientClock.h"
#include "app/FrameClock.h"
#include "app/Math3D.h"
#include "assets/BMD.h"
#include "assets/BitmapIdsLoading.h"
#include "assets/BitmapIdsTerrain.h"
#include "platform/Random.h"
#include "world/CharacterLookup.h"
#include "world/EffectSpawner.h"
#include "world/TerrainHeight.h"
#include "world/character/CharacterActions.h"
#include "world/character/CharacterCreation.h"
#include "world/character/CharacterEquipment.h"
#include "world/character/CharacterFrameServices.h"
#include "world/character/CharacterModelIds.h"
#include "world/fx/WeatherParticle.h"
#include "world/maps/event/ReravorModuleKit.h"
#include "world/mesh/MeshEffects.h"

namespace qx::world::World31Map {

namespace {

using reravor::BoneLinkRow;
using reravor::EitherOf;
using reravor::Fx;
using reravor::LinkPoint;
using reravor::MonsterRow;
using reravor::OneIn;
using reravor::PlayOnce;
using reravor::PlaySound;

constexpr int kFireGolem = 859;

// Tick count of the last ambient sound, shared by all objects of the world so that their number
// does not change how often it plays.
uint32_t g_lastAmbientMs = 0;

// "Cursed knight", in code page 949.
constexpr const char kCursedKnight[] = "\xC0\xFA\xC1\xD6\xB9\xDE\xC0\xBA\x20\xB1\xE2\xBB\xE7";

// The rows are static, so the pointer stays valid for the whole run. Types 293 and 303 share a
// row, as do 294 and 302, and a type without a row gives null.
const MonsterRow* RowOf(int type) {
  // The names must match the strings used in the visual code letter for letter. The number after
  // each is the bone it stands for.
  static const MonsterRow kLizard{81, 1.2f, {{"Monster81_EyeRight", 29}, {"Monster81_EyeLeft", 30}}, nullptr};
  static const MonsterRow kGolem{82,
                                 1.8f,
                                 {{"Monster82_RHand", 45}, {"Monster82_LHand", 34}, {"Monster82_Eye", 48},
                                  {"Monster82_Back", 46}},
                                 nullptr};
  static const MonsterRow kQueenBee{83, 1.4f, {{"Monster83_Tail", 62}}, nullptr};
  static const MonsterRow kPoisonGolem{84,
                                       1.4f,
                                       {{"Monster84_PoisonTop", 53}, {"Monster84_PoisonRight", 54},
                                        {"Monster84_PoisonLeft", 55}, {"Monster84_LeftHand", 37},
                                        {"Monster84_RightHand", 50}},
                                       nullptr};
  static const MonsterRow kAxeWarrior{85, 0.7f, {{"Monster85_LeftEye", 18}, {"Monster85_RightEye", 19}}, nullptr};
  static const MonsterRow kElder{87,
                                 2.0f,
                                 {{"Monster87_LeftEye", 8}, {"Monster87_RightEye", 9}, {"Monster87_LeftHand", 16}},
                                 nullptr};
  switch (type) {
    case 290: return &kLizard;
    case 291: return &kGolem;
    case 292: return &kQueenBee;
    case 293: case 303: return &kPoisonGolem;
    case 294: case 302: return &kAxeWarrior;
    case 295: return &kElder;
    default: return nullptr;
  }
}

// Builds a player figure in armour instead of using a monster row, so this type has no named
// links.
CHARACTER* CreateCursedKnight(int x, int y, int key) {
  CHARACTER* c = CreateCharacter(key, MODEL_PLAYER, x, y, 0.0f);
  if (c == nullptr) return nullptr;
  reravor::PresetName(*c, kCursedKnight);
  // The ids are 512 apart, one step per slot: 4889 goes to BodyPart[1] and 6937 to BodyPart[5].
  const int armour[5] = {4889, 5401, 5913, 6425, 6937};
  // Helm to boots; slot 0 is the head, which the look step sets.
  for (int i = 0; i < 5; ++i) {
    c->BodyPart[i + 1].Type = static_cast<int16_t>(armour[i]);
    c->BodyPart[i + 1].Level = 9;
  }
  c->Weapon[0].Type = 1320;
  c->Weapon[1].Type = 4389;
  // Level 6 darkens him as an outlaw; the face part and the class scale follow.
  c->PKLevel = 6;
  // Called once the parts, weapons and PKLevel hold their final values, because the look is worked
  // out from them.
  UpdatePlayerLook(*c);
  return c;
}

// Actions 3 and 4 are the two attacks of the models drawn here.
bool IsAttack(const OBJECT& o) { return o.CurrentAction == 3 || o.CurrentAction == 4; }

// The once-per-action latch goes back at rest.
void ClearLatchAtRest(OBJECT& o) {
  // Actions 0 and 1 count as rest. Two attacks that follow each other without rest between them
  // keep the latch as it was.
  if (o.CurrentAction == 0 || o.CurrentAction == 1) reravor::ClearSoundLatch(o);
}

// The offset is measured from the named link. When no point can be found the sprite is left out
// for this call, since p would hold no value.
void LinkSprite(OBJECT& o, const char* link, float x, float y, float z, int type, float scale, const float light[3]) {
  float p[3];
  if (LinkPoint(o, link, x, y, z, p)) Fx().SpawnSprite(type, p, scale, light, &o, 0.0f, 0);
}

// The owner is optional: the fire calls pass the object, and the smoke calls leave it null.
void LinkParticle(OBJECT& o, const char* link, float x, float y, float z, int type, int sub, float scale,
                  const float light[3], OBJECT* owner = nullptr) {
  float p[3];
  if (LinkPoint(o, link, x, y, z, p)) Fx().SpawnParticle(type, p, o.Angle, light, sub, scale, owner);
}

// The golem's ground blow at a point: the crater, the force joint and the flame.
void GroundBlow(OBJECT& o, const float at[3]) {
  // Pitched by -90 degrees but keeping the object's heading. The crater and the joint use it,
  // while the flame takes the object's own angles.
  const float down[3] = {-90.0f, 0.0f, o.Angle[2]};
  Fx().SpawnEffect(32240, at, down, o.Light, 2, &o);
  Fx().SpawnJoint(32215, at, at, down, 6, &o, 200.0f);
  Fx().SpawnEffect(32077, at, o.Angle, o.Light, 3, &o);
}

// Runs the golem's fire, sounds and two attacks. Death is handled first and returns, so a dying
// golem sheds no more flames.
void FireGolemVisual(OBJECT& o, assets::BMD& m) {
  static constexpr float kWhite[3] = {1.0f, 1.0f, 1.0f};
  if (o.CurrentAction == 6) {
    world::RenderMeshEffect(m, 0, assets::MODEL_GOLEM_STONE, 0);
    // Cleared in the same call that breaks mesh 0 into stones, so the body ends as the stones
    // appear.
    o.Live = 0;
    PlaySound(521, &o);
    return;
  }
  LinkParticle(o, "Monster82_LHand", 5, 10, 5, assets::BITMAP_TRUE_FIRE, 3, 3.4f, kWhite, &o);
  LinkParticle(o, "Monster82_LHand", 5, 10, 5, assets::BITMAP_SMOKE, 21, 2.5f, kWhite);
  LinkParticle(o, "Monster82_RHand", 0, 0, 0, assets::BITMAP_TRUE_FIRE, 4, 3.4f, kWhite, &o);
  LinkParticle(o, "Monster82_RHand", 0, 0, 0, assets::BITMAP_SMOKE, 21, 2.5f, kWhite);
  LinkParticle(o, "Monster82_Eye", -20, -2, -10, assets::BITMAP_TRUE_FIRE, 0, 0.8f, kWhite, &o);
  LinkParticle(o, "Monster82_Eye", -20, -2, -10, assets::BITMAP_SMOKE, 21, 0.8f, kWhite);
  LinkParticle(o, "Monster82_Back", 0, 0, 0, assets::BITMAP_SMOKE, 21, 0.8f, kWhite);
  // Rolled on logic ticks only, so a faster drawing rate does not make the sound more frequent.
  if (reravor::IsLogicTick() && OneIn(20)) PlaySound(EitherOf(517), &o);
  // The frame window can be seen by several calls in one swing. SubType is set at once and limits
  // the blow to the first of them, even if the hand point is not found; the sound plays either
  // way.
  if (o.CurrentAction == 3 && reravor::FrameWithin(o, 8.4f, 10.2f) && o.SubType == 0) {
    o.SubType = 1;
    float at[3];
    if (LinkPoint(o, "Monster82_RHand", 0, 0, 0, at)) {
      // The hand gives the place on the map, but the blow starts at the golem's own height.
      at[2] = o.Position[2];
      GroundBlow(o, at);
      for (int i = 0; i < kMaxCharacters; ++i) {
        CHARACTER* c = GetCharacter(i);
        if (c == nullptr) continue;
        OBJECT& t = c->Object;
        // Skips slots that are dead, hidden, of another kind or not using the player model.
        if (t.Live == 0 || t.Visible == 0 || t.Kind != 1 || t.Type != MODEL_PLAYER) continue;
        // Measured per axis on the ground plane; a difference in height does not count.
        const float dx = std::fabs(t.Position[0] - at[0]);
        const float dy = std::fabs(t.Position[1] - at[1]);
        // Both axes: the blow reaches players a little away, not those at its foot.
        if (dx > 200.0f && dx < 1100.0f && dy > 200.0f && dy < 1100.0f) GroundBlow(o, t.Position);
      }
    }
    PlaySound(519, &o);
  }
  // The other attack has its own window, frames 5.0 to 5.7, under the same SubType latch. The
  // offset places the spark burst away from the left hand's link point.
  if (o.CurrentAction == 4 && reravor::FrameWithin(o, 5.0f, 5.7f) && o.SubType == 0) {
    o.SubType = 1;
    float at[3];
    if (LinkPoint(o, "Monster82_LHand", 80, 40, -25, at)) CharacterFrameServices().SpawnSparkBurst(at, 1, 0);
    PlaySound(520, &o);
  }
}

// Tints the golem, then runs its action effects and a thin smoke from its three poison points.
// Death returns early, so it leaves no smoke behind.
void PoisonGolemVisual(OBJECT& o, assets::BMD& m) {
  static constexpr float kWhite[3] = {1.0f, 1.0f, 1.0f};
  // Written to the object on each call, so the tint also colours the stone effect below, which
  // takes o.Light.
  o.Light[0] = 0.4f;
  o.Light[1] = 1.0f;
  o.Light[2] = 0.7f;
  switch (o.CurrentAction) {
    case 2: PlayOnce(o, EitherOf(506)); break;
    case 6:
      world::RenderMeshEffect(m, 0, assets::MODEL_GOLEM_STONE, 1);
      o.Live = 0;
      PlaySound(511, &o);
      return;
    case 3: {
      PlayOnce(o, 510);
      // Two rolls in a row: about half the calls add nothing, and a quarter each go to the left
      // and the right point.
      if (OneIn(2)) {
        const char* link = OneIn(2) ? "Monster84_PoisonLeft" : "Monster84_PoisonRight";
        float p[3];
        if (LinkPoint(o, link, 0, 0, 0, p)) {
          // The roll of 50 to 81 times 0.025 gives a scale from 1.25 to about 2.03. The ground
          // smoke of action 4 uses 0.05, twice that size.
          Fx().SpawnParticlePaced(assets::BITMAP_SMOKE, p, o.Angle, kWhite, 11,
                                  static_cast<float>(client::Rand() % 32 + 50) * 0.025f);
          // The stone follows the chosen point only; a frame without one adds none.
          const float angle[3] = {-55.0f, std::sin(reravor::WorldTime() * 0.03f) * 45.0f, o.Angle[2]};
          Fx().SpawnEffectPaced(471, p, angle, o.Light, 3, &o);
        }
      }
      break;
    }
    case 4:
      if (reravor::FrameWithin(o, 3.5f, 4.2f)) {
        // Only the sound is limited to once. The smoke under both hands is added on each call
        // inside the frame window.
        PlayOnce(o, EitherOf(508));
        for (const char* link : {"Monster84_RightHand", "Monster84_LeftHand"}) {
          float p[3];
          if (!LinkPoint(o, link, 0, 0, 0, p)) continue;
          // Drops the hand point to the golem's own height, so the smoke rises from the ground.
          p[2] = o.Position[2];
          Fx().SpawnParticlePaced(assets::BITMAP_SMOKE, p, o.Angle, kWhite, 11, static_cast<float>(client::Rand() % 32 + 50) * 0.05f);
        }
      }
      break;
    default: break;
  }
  for (const char* link : {"Monster84_PoisonTop", "Monster84_PoisonRight", "Monster84_PoisonLeft"}) {
    float p[3];
    // Each point rolls for itself, so one call may add anything from none to three puffs.
    if (OneIn(10) && LinkPoint(o, link, 0, 0, 0, p)) Fx().SpawnParticlePaced(assets::BITMAP_SMOKE, p, o.Angle, kWhite, 23, 1.0f);
  }
}

}  // namespace

bool IsCurrentWorld() { return reravor::CurrentWorld() == kWorld; }

// With the clock at 0, the next UpdateObject in this world plays the ambient sound at once if the
// tick count is already past the period.
void ResetAmbientClock() { g_lastAmbientMs = 0; }

CHARACTER* CreateMonster(int type, int x, int y, int key) {
  // Handled before the table, which has no row for this type.
  if (type == 297) return CreateCursedKnight(x, y, key);
  const MonsterRow* row = RowOf(type);
  if (row == nullptr) return nullptr;
  CHARACTER* c = reravor::CreateFromRow(*row, x, y, key);
  // Type 295 announces itself with a sound, placed at the new object; the null test has to come
  // first because its address is taken.
  if (c != nullptr && type == 295) PlaySound(522, &c->Object);
  return c;
}

// Spawns nothing itself. True reports the attack of these types as handled; their attack effects
// come from RenderMonsterVisual.
bool AttackEffect(CHARACTER& c, OBJECT& /*object*/, assets::BMD& /*model*/) {
  if (!IsCurrentWorld()) return false;
  switch (c.MonsterIndex) {
    case 291: case 292: case 293: case 295: case 303: return true;
    default: return false;
  }
}

bool MonsterActionStart(CHARACTER& c, OBJECT& o) {
  if (!IsCurrentWorld() || c.MonsterIndex != 291) return false;
  // Skill 50 selects action 3, which leads to the ground blow in FireGolemVisual; any other skill
  // selects action 4 and the spark burst.
  SetObjectAction(o, c.Skill == 50 ? 3 : 4, 1);
  return true;
}

bool SetupObject(OBJECT& o) {
  if (!IsCurrentWorld()) return false;
  // A random phase from 0 to 9.99 radians keeps equal objects from bobbing and pulsing in step.
  if (o.Type == 27 || o.Type == 54) o.PhaseOffset = static_cast<float>(client::Rand() % 1000) * 0.01f;
  return true;
}

bool UpdateObject(OBJECT& o) {
  if (!IsCurrentWorld()) return false;
  static constexpr float kWhite[3] = {1.0f, 1.0f, 1.0f};
  switch (o.Type) {
    case 1: case 44: case 45:
      // Open for 10 ticks out of each 1024. An update that falls outside this window spawns
      // nothing.
      if (client::GetClientTickCount() % 1024 < 10)
        Fx().SpawnEffect(294, o.Position, o.Angle, kWhite, o.Type == 1 ? 0 : o.Type == 44 ? 1 : 2, &o);
      o.HiddenMesh = -2;
      break;
    case 3: case 53: o.HiddenMesh = -2; break;
    // Moves the object by at most 0.3 per update from where it is, so the height is built up step
    // by step and not set from a stored base.
    case 27: o.Position[2] += std::sin(o.PhaseOffset + reravor::WorldTime() * 0.0024f) * 0.3f; break;
    case 42: {
      // A flicker from 0.3 to 0.6 in four steps; a d of 0.5 gives the light 0.45, 0.1, 0.05.
      const float d = static_cast<float>(client::Rand() % 4 + 3) * 0.1f;
      reravor::GroundLight(o, 0.9f * d, 0.2f * d, 0.1f * d, 3);
      o.HiddenMesh = -2;
      break;
    }
    default: break;
  }
  const uint32_t now = client::GetClientTickCount();
  // The unsigned difference stays right when the tick count wraps round. The first object past the
  // period plays the sound and resets the clock, so the others in the same frame stay silent.
  if (now - g_lastAmbientMs > kAmbientPeriodMs) {
    g_lastAmbientMs = now;
    PlaySound(kAmbientSound);
  }
  return true;
}

// Handles this world's objects and passes the rest to RenderMonsterMesh. Other worlds go straight
// there, so these monsters keep their look wherever they appear.
bool RenderObjectMesh(OBJECT& o, assets::BMD& m, int flag) {
  if (IsCurrentWorld()) {
    float pulse = 0.0f;
    switch (o.Type) {
      case 10:
        m.SetBodyLight(0.56f, 0.8f, 0.81f);
        reravor::ObjectBody(o, m, 2);
        return true;
      // The factor ranges from 0.4 to 1.4; the object's phase shifts it, so neighbours brighten at
      // different times.
      case 27: case 54: pulse = std::sin(o.PhaseOffset + reravor::WorldTime() * 0.0012f) * 0.5f + 0.9f; break;
      case 52: pulse = std::sin(o.PhaseOffset + reravor::WorldTime() * 0.0009f) * 0.5f + 0.9f; break;
      default: return RenderMonsterMesh(o, m, flag);
    }
    // The pulse scales the light the model came in with. It is put back after the draw, or the
    // next draw of the model would start from the scaled value.
    const float saved[3] = {m.BodyLight[0], m.BodyLight[1], m.BodyLight[2]};
    m.SetBodyLight(saved[0] * pulse, saved[1] * pulse, saved[2] * pulse);
    reravor::ObjectBody(o, m, 2);
    m.SetBodyLight(saved);
    return true;
  }
  return RenderMonsterMesh(o, m, flag);
}

// Draws the special passes by model. Each case may change the body light freely because the common
// end restores it; the default returns before anything has been changed.
bool RenderMonsterMesh(OBJECT& o, assets::BMD& m, int flag) {
  using reravor::Mesh;
  using reravor::ObjectMesh;
  const float t = reravor::WorldTime();
  const float saved[3] = {m.BodyLight[0], m.BodyLight[1], m.BodyLight[2]};
  const float u = o.BlendMeshTexCoordU;
  const float v = o.BlendMeshTexCoordV;
  switch (o.Type) {
    case 486:
      reravor::BeginPass(1.0f);
      m.SetBodyLight(1.0f, 1.0f, 1.0f);
      Mesh(m, 0, 2, o.Alpha, -1, 1.0f, u, v);
      // Draws mesh 0 a second time over itself, now as its own blend mesh and with texture 32246.
      Mesh(m, 0, 2, o.Alpha, 0, 1.0f, u, v, 32246);
      reravor::EndPass();
      break;
    case 487:
      reravor::BeginPass(1.0f);
      m.SetBodyLight(1.0f, 1.0f, 1.0f);
      // The texture slides back and forth by up to 2.5 widths on a slow sine, instead of scrolling
      // one way.
      Mesh(m, 0, 2, o.Alpha, 0, 1.0f, std::sin(t * 0.00008f) * 2.5f, v);
      o.BlendMeshTexCoordU = 1.0f;
      reravor::EndPass();
      break;
    case 858: {
      const int hidden = o.HiddenMesh;
      // Mesh 1 is kept out of the body draw because it follows on its own with a different light.
      // The object's former value is restored so that the change does not outlast this draw.
      o.HiddenMesh = 1;
      reravor::ObjectBody(o, m, 2);
      o.HiddenMesh = hidden;
      reravor::BeginPass(1.0f);
      m.SetBodyLight(0.6f, 0.4f, 0.4f);
      ObjectMesh(o, m, 1, 2);
      reravor::EndPass();
      break;
    }
    case 859: {
      reravor::BeginPass(1.0f);
      // The sine part runs from 0.5 to 2.1 and is cut at 1.3, so the glow holds its full strength
      // for half of each wave and dips to 0.5 in the other half.
      const float s = std::min(std::sin(t * 0.0012f) * 0.8f + 1.3f, 1.3f);
      m.StreamMesh = 0;
      m.SetBodyLight(saved[0] * s, saved[1] * s, saved[2] * s);
      // Runs from 0 to just under 2, two whole textures, so the restart shows no jump on a
      // repeating texture.
      const float scroll = reravor::TimeMod(10000) * 0.0002f;
      Mesh(m, 0, 2, o.Alpha, o.BlendMesh, o.BlendMeshLight, scroll, scroll);
      ObjectMesh(o, m, 0, 66);
      m.StreamMesh = 255;
      m.SetBodyLight(saved);
      ObjectMesh(o, m, 1, 2);
      reravor::EndPass();
      break;
    }
    case 860: {
      reravor::BeginPass(1.0f);
      const int hidden = o.HiddenMesh;
      // Mesh 0 is left to the two passes below: first in white light, then again with flag 68 in a
      // violet tint.
      o.HiddenMesh = 0;
      reravor::ObjectBody(o, m, 2);
      o.HiddenMesh = hidden;
      m.SetBodyLight(1.0f, 1.0f, 1.0f);
      Mesh(m, 0, 2, o.Alpha, -1, 1.0f, u, v);
      m.SetBodyLight(0.8f, 0.6f, 1.0f);
      Mesh(m, 0, 68, o.Alpha, -1, 1.0f, u, v);
      reravor::EndPass();
      break;
    }
    case 861: {
      reravor::BeginPass(1.0f);
      // A flag other than 0 starts from white instead of the incoming light, and adds a chrome
      // pass over the meshes further down.
      if (flag != 0) m.SetBodyLight(1.0f, 1.0f, 1.0f);
      const float q = std::min(std::sin(t * 0.0012f) * 0.8f + 1.3f, 1.3f);
      m.StreamMesh = 1;
      // Red and blue are cut to a tenth, so the mesh turns green. From white with q at 1.3 the
      // light is 0.13, 1.3, 0.13.
      m.SetBodyLight(m.BodyLight[0] * 0.1f * q, m.BodyLight[1] * q, m.BodyLight[2] * 0.1f * q);
      const float scroll = reravor::TimeMod(10000) * 0.0002f;
      Mesh(m, 1, 2, o.Alpha, o.BlendMesh, o.BlendMeshLight, scroll, scroll);
      if (flag != 0) ObjectMesh(o, m, 1, 68, assets::BITMAP_CHROME);
      else ObjectMesh(o, m, 1, 66);
      m.StreamMesh = 255;
      m.SetBodyLight(saved);
      // This mesh ignores the object's alpha and breathes between 0.6 and 1.0.
      Mesh(m, 0, 2, std::sin(t * 0.0012f) * 0.2f + 0.8f, o.BlendMesh, o.BlendMeshLight, u, v);
      if (flag != 0) ObjectMesh(o, m, 0, 68, assets::BITMAP_CHROME);
      m.StreamMesh = 2;
      Mesh(m, 2, 2, o.Alpha, 2, 0.5f, u, v);
      if (flag != 0) {
        ObjectMesh(o, m, 2, 68, assets::BITMAP_CHROME);
        o.Scale = m.ModelScale;
      }
      m.StreamMesh = 255;
      reravor::EndPass();
      break;
    }
    case 862: {
      reravor::BeginPass(1.0f);
      if (flag != 0) m.SetBodyLight(1.0f, 1.0f, 1.0f);
      // Scales whatever light is set at this point: 0.5, 0.6, 0.8 from white when the flag is set,
      // otherwise the same shares of the incoming light.
      m.SetBodyLight(m.BodyLight[0] * 0.5f, m.BodyLight[1] * 0.6f, m.BodyLight[2] * 0.8f);
      ObjectMesh(o, m, 0, 2);
      if (flag != 0) ObjectMesh(o, m, 0, 68, assets::BITMAP_CHROME);
      m.SetBodyLight(0.5f, 0.8f, 0.6f);
      ObjectMesh(o, m, 1, 2);
      if (flag != 0) ObjectMesh(o, m, 1, 68, assets::BITMAP_CHROME);
      reravor::EndPass();
      break;
    }
    case 864: {
      const int hidden = o.HiddenMesh;
      // Mesh 5 is drawn apart from the body, first with texture 32245 and then over it with its
      // own.
      o.HiddenMesh = 5;
      reravor::ObjectBody(o, m, 2);
      o.HiddenMesh = hidden;
      reravor::BeginPass(1.0f);
      o.Alpha = 1.0f;
      Mesh(m, 5, 2, 1.0f, -1, o.BlendMeshLight, u, v, 32245);
      Mesh(m, 5, 2, o.Alpha, -1, o.BlendMeshLight, u, v);
      m.SetBodyLight(1.0f, 0.5f, 0.0f);
      ObjectMesh(o, m, 4, 68);
      m.SetBodyLight(0.75f, 0.65f, 0.5f);
      for (int mesh : {0, 1, 3}) ObjectMesh(o, m, mesh, 68);
      // A last layer on mesh 0 whose light moves between 0.3 and 0.9.
      Mesh(m, 0, 2, o.Alpha, 0, std::sin(t * 0.0012f) * 0.3f + 0.6f, u, v, 32244);
      reravor::EndPass();
      break;
    }
    default: return false;
  }
  m.SetBodyLight(saved);
  return true;
}

bool RenderObjectVisual(OBJECT& o, assets::BMD& m) {
  if (!IsCurrentWorld()) return false;
  static constexpr float kWhite[3] = {1.0f, 1.0f, 1.0f};
  switch (o.Type) {
    case 3:
      if (OneIn(3)) Fx().SpawnParticle(32289, o.Position, o.Angle, kWhite, 3, o.Scale);
      break;
    case 49: {
      float p[3];
      // Without the bone point none of the three sprites can be placed, so the case ends here.
      if (!reravor::SharedPosePoint(m, 3, 0, -10, 0, p)) break;
      static constexpr float kRed[3] = {1.0f, 0.0f, 0.0f};
      static constexpr float kGrey[3] = {0.3f, 0.3f, 0.3f};
      // The scale runs from 0.66 to 1.5: 0.3 x 1.2 + 0.3 at the low end and 1.0 x 1.2 + 0.3 at the
      // high end.
      const float pulse = (std::sin(reravor::WorldTime() * 0.002f) * 0.35f + 0.65f) * 1.2f + 0.3f;
      Fx().SpawnSprite(assets::BITMAP_LIGHT, p, pulse, kRed, &o, 0.0f, 0);
      Fx().SpawnSprite(assets::BITMAP_LIGHT, p, 0.5f, kRed, &o, 0.0f, 0);
      Fx().SpawnSprite(32114, p, 1.2f, kGrey, nullptr, static_cast<float>(client::Rand() % 360), 0);
      break;
    }
    case 53:
      if (OneIn(3)) Fx().SpawnParticle(assets::BITMAP_SMOKE, o.Position, o.Angle, kWhite, 22, o.Scale);
      break;
    default: break;
  }
  return true;
}

bool UpdateMonsterVisual(OBJECT& o, assets::BMD& /*model*/) {
  if (o.Type == kFireGolem) reravor::GroundLight(o, 1.0f, 0.2f, 0.1f, 3);
  // Returns false even after lighting the ground, so the light is added without claiming the
  // update as handled.
  return false;
}

// Works by model and in any world. It returns false in all cases, so its effects come on top of
// what the caller does next.
bool RenderMonsterVisual(CHARACTER& /*character*/, OBJECT& o, assets::BMD& model) {
  static constexpr float kEye[3] = {0.9f, 0.2f, 0.1f};
  static constexpr float kWhite[3] = {1.0f, 1.0f, 1.0f};
  if (o.Type < 858 || o.Type > 864) return false;
  // Done before the switch, so a latch left from the last action is already released at rest and
  // the next attack can start its effects.
  ClearLatchAtRest(o);
  switch (o.Type) {
    case 858:
      LinkSprite(o, "Monster81_EyeRight", 0, 0, 0, assets::BITMAP_LIGHT, 0.5f, kEye);
      LinkSprite(o, "Monster81_EyeLeft", 0, 0, 0, assets::BITMAP_LIGHT, 0.5f, kEye);
      if (o.CurrentAction == 2 && reravor::IsLogicTick() && OneIn(15)) PlaySound(EitherOf(501), &o);
      if (IsAttack(o)) PlayOnce(o, EitherOf(503));
      if (o.CurrentAction == 6) PlayOnce(o, 505);
      break;
    case 859: FireGolemVisual(o, model); break;
    case 860:
      if (o.CurrentAction == 2) PlayOnce(o, EitherOf(512));
      if (IsAttack(o)) PlayOnce(o, EitherOf(514));
      if (o.CurrentAction == 6) PlayOnce(o, 500);
      if (o.CurrentAction == 4) {
        static constexpr float kEnergy[3] = {1.0f, 0.3f, 0.0f};
        // Each axis is rolled from -6 to 5, so the glow trembles round the tail. All four spawns
        // below share the point and stay together.
        const float x = static_cast<float>(client::Rand() % 12 - 6);
        const float y = static_cast<float>(client::Rand() % 12 - 6);
        const float z = static_cast<float>(client::Rand() % 12 - 6);
        float p[3];
        if (LinkPoint(o, "Monster83_Tail", x, y, z, p)) {
          Fx().SpawnSprite(32114, p, 2.5f, o.Light, &o, 0.0f, 1);
          Fx().SpawnSprite(32141, p, 0.8f, o.Light, &o, 0.0f, 0);
          Fx().SpawnParticlePaced(32054, p, o.Angle, kEnergy, 0, 1.0f);
          Fx().SpawnParticlePaced(32054, p, o.Angle, kEnergy, 0, 1.0f);
        }
      }
      break;
    case 861: PoisonGolemVisual(o, model); break;
    case 862:
      LinkSprite(o, "Monster85_LeftEye", 0, 0, 0, assets::BITMAP_LIGHT, 0.7f, kEye);
      LinkSprite(o, "Monster85_RightEye", 0, 0, 0, assets::BITMAP_LIGHT, 0.7f, kEye);
      // One roll covers both the particle and the step sound, so they come as a pair.
      if (o.CurrentAction == 2 && reravor::IsLogicTick() && OneIn(10)) {
        Fx().SpawnParticle(32102, o.Position, o.Angle, kWhite, 0, 1.0f);
        PlaySound(EitherOf(496), &o);
      }
      if (IsAttack(o)) PlayOnce(o, EitherOf(498));
      if (o.CurrentAction == 6) PlayOnce(o, 500);
      break;
    case 864:
      for (int i = 0; i < 2; ++i) {
        LinkSprite(o, "Monster87_LeftEye", 0, -2, 0, assets::BITMAP_LIGHT, 0.5f, kEye);
        LinkSprite(o, "Monster87_RightEye", 0, -2, 0, assets::BITMAP_LIGHT, 0.5f, kEye);
      }
      if (o.CurrentAction == 3) PlayOnce(o, EitherOf(523));
      if (o.CurrentAction == 6) PlayOnce(o, 526);
      if (o.CurrentAction == 4) {
        // Tested ahead of PlayOnce, so the effect starts together with the sound; the fire and
        // smoke at the hand continue on each call of the action.
        if (o.SubType == 0) {
          Fx().SpawnEffect(488, o.Position, o.Angle, o.Light, 0, &o);
          PlayOnce(o, 525);
        }
        LinkParticle(o, "Monster87_LeftHand", 0, 0, -10, assets::BITMAP_TRUE_FIRE, 3, 3.0f, kWhite, &o);
        LinkParticle(o, "Monster87_LeftHand", 0, 0, -10, assets::BITMAP_SMOKE, 21, 2.0f, kWhite);
      }
      break;
    default: break;
  }
  return false;
}

void UpdateMonsterMove(CHARACTER& c, OBJECT& o, assets::BMD& m) {
  // Only model 862 draws a blur, and only while it attacks; its two rows follow bones 23 and 34,
  // one for each weapon.
  if (o.Type != 862 || !IsAttack(o)) return;
  static constexpr float kWhite[3] = {1.0f, 1.0f, 1.0f};
  reravor::SampledBlur(c, o, m, 10,
                       {{23, {0, -10, -80}, 23, {30, -30, -230}, 23}, {34, {30, 10, 80}, 34, {30, -65, 230}, 34}},
                       kWhite, 3, true);
}

// Uses the record only as a prompt: it spawns a mist particle near the hero and gives the record
// back as not live. Returning false leaves the record untouched.
bool UpdateLeaf(WeatherParticle& particle) {
  if (!IsCurrentWorld() || Hero == nullptr) return false;
  const OBJECT& h = Hero->Object;
  const float hx = h.Position[0];
  const float hy = h.Position[1];
  // Written as a negated inside test on open bounds, so a hero exactly on an edge counts as
  // outside.
  if (!(hx > 5449.0f && hx < 17822.0f && hy > 6784.0f && hy < 22419.0f)) return false;
  if (!OneIn(30)) return false;
  const int r = client::Rand() % 8;
  // Each call is a fresh roll from 0 to 249, so x and y vary independently. In case 0 both offsets
  // lie between 300 and 549.
  auto d = [] { return static_cast<float>(client::Rand() % 250); };
  float p[3] = {hx, hy, 0.0f};
  // Eight directions round the hero, four diagonal and four straight. Each keeps a least distance,
  // so the mist does not start right on him.
  switch (r) {
    case 0: p[0] += d() + 300.0f; p[1] += d() + 300.0f; break;
    case 1: p[0] += d() + 250.0f; p[1] -= d() + 250.0f; break;
    case 2: p[0] -= d() + 200.0f; p[1] += d() + 200.0f; break;
    case 3: p[0] -= d() + 300.0f; p[1] -= d() + 300.0f; break;
    case 4: p[0] += d() + 400.0f; break;
    case 5: p[0] -= d() + 400.0f; break;
    case 6: p[1] += d() + 400.0f; break;
    default: p[1] -= d() + 400.0f; break;
  }
  const bool moving = Hero->Movement != 0;
  if (moving) {
    client::Matrix34 turn;
    client::EulerDegreesToMatrix(h.Angle, turn);
    // Local -y is the hero's forward direction, and the lead grows with his speed: a speed of 10
    // puts the mist 450 units further ahead, so he does not outrun it.
    const float ahead[3] = {0.0f, -45.0f * GetCharacterMoveSpeed(*Hero), 0.0f};
    float shift[3];
    client::RotateVector(ahead, turn, shift);
    p[0] += shift[0];
    p[1] += shift[1];
  }
  // A moving hero always gets the particle, a standing one about half the time. The height is read
  // only now, after the shift has settled x and y.
  if (moving || OneIn(2)) {
    p[2] = GetTerrainHeight(p[0], p[1]) + static_cast<float>(client::Rand() % 20);
    static constexpr float kZero[3] = {0.0f, 0.0f, 0.0f};
    static constexpr float kCloud[3] = {0.05f, 0.05f, 0.1f};
    Fx().SpawnParticle(32146, p, kZero, kCloud, 8, 0.4f);
  }
  // Reached even when the roll above added no mist, so the record is released in either case.
  particle.Live = false;
  return true;
}

}  // namespace qx::world::World31Map
