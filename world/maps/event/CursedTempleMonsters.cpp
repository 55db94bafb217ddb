// The temple's characters: the two team NPCs, the entry NPC, the statue, the
// two holy-item storages, the three phantoms and the two player-shaped team
// monsters; their sounds, trails, attack smoke and per-frame effects.
#include <cmath>
#include <cstring>

#include "app/FrameClock.h"
#include "assets/BMD.h"
#include "assets/BitmapIdsLoading.h"
#include "assets/ModelIdsAssets.h"
#include "assets/ModelIdsBases.h"
#include "audio/AudioService.h"
#include "platform/Random.h"
#include "world/CameraShake.h"
#include "world/CharacterLookup.h"
#include "world/EffectSpawner.h"
#include "world/character/CharacterActions.h"
#include "world/character/CharacterCreation.h"
#include "world/character/CharacterEffectPoints.h"
#include "world/character/CharacterModelIds.h"
#include "world/character/MonsterCreation.h"
#include "world/maps/MapManager.h"
#include "world/maps/event/CursedTemple.h"
#include "world/maps/event/CursedTempleModels.h"
#include "world/maps/event/ReravorModuleKit.h"
#include "world/maps/event/SubFrameTrail.h"

namespace qx::world::TALVEN3A {

namespace {

// MakeMonster subtracts this before opening a model: model 900 is opened as number 123.
constexpr int kMonsterModelBase = 777;

constexpr int kHeartBeatSound = 34;

// Both team NPCs and the entry NPC share one name.
constexpr const char* kNpcName = "EventMap NPC";
// These names are raw bytes, so the encoding of the source file does not affect them. A hex escape
// runs on while hex digits follow, so a digit or a letter from A to F typed directly after one
// would change the byte.
constexpr const char* kStatueName = "\xBC\xAE\xBB\xF3";
constexpr const char* kAlliedStorageName = "\xBF\xAC\xC7\xD5\xB1\xBA \xBC\xBA\xB9\xB0\xBA\xB8\xB0\xFC\xC7\xD4";
constexpr const char* kIllusionStorageName = "\xC8\xAF\xBF\xB5\xB1\xB3\xB4\xDC \xBC\xBA\xB9\xB0\xBA\xB8\xB0\xFC\xC7\xD4";
constexpr const char* kLightningPhantomName =
    "\xC8\xAF\xBF\xB5\xB1\xB3\xB4\xDC\xC0\xC7 \xB8\xC1\xB7\xC9(\xB9\xF8\xB0\xB3)";
constexpr const char* kIcePhantomName = "\xC8\xAF\xBF\xB5\xB1\xB3\xB4\xDC\xC0\xC7 \xB8\xC1\xB7\xC9(\xBE\xF3\xC0\xBD)";
constexpr const char* kPoisonPhantomName = "\xC8\xAF\xBF\xB5\xB1\xB3\xB4\xDC\xC0\xC7 \xB8\xC1\xB7\xC9(\xB5\xB6)";
constexpr const char* kAlliedTeamName = "\xBF\xAC\xC7\xD5\xB1\xBA";
constexpr const char* kIllusionTeamName = "\xC8\xAF\xBF\xB5\xB1\xB3\xB4\xDC";

void Sound(int id) { audio::PlaySoundEffect(id, nullptr, false); }

// Own bone point (the object's pose, world space); false when the bone is missing.
bool Own(const assets::BMD& m, const OBJECT& o, int bone, float out[3], float x = 0, float y = 0, float z = 0) {
  return BonePoint(m, o, bone, x, y, z, out);
}

// A scale of 0 keeps the scale CreateCharacter gave, as the statue does. Null means the character
// could not be created, so callers test it before touching the object.
CHARACTER* Make(int key, int model, int x, int y, float scale, const char* name) {
  CHARACTER* c = CreateCharacter(key, model, x, y, 0.0f);
  if (c == nullptr) return nullptr;
  if (scale > 0.0f) c->Object.Scale = scale;
  reravor::PresetName(*c, name);
  return c;
}

CHARACTER* MakeNpc(int key, int model, int x, int y, float scale, const char* name) {
  MonsterCreationServices().OpenNpcModel(model);
  return Make(key, model, x, y, scale, name);
}

CHARACTER* MakeMonster(int key, int model, int x, int y, const char* name) {
  MonsterCreationServices().OpenMonsterModel(model - kMonsterModelBase);
  CHARACTER* c = Make(key, model, x, y, 1.0f, name);
  if (c == nullptr) return nullptr;
  // Overwrites both weapon types after creation, so nothing CreateCharacter put there stays on a
  // phantom.
  c->Weapon[0].Type = -1;
  c->Weapon[1].Type = -1;
  return c;
}

// The phantoms of each kind answer to six types, three apart.
int PhantomModel(int type) {
  // Type 388 gives 900 + 2 % 3 = 902, the poison phantom, and 389 gives 900 again. This relies on
  // the three model numbers being consecutive and in this order. The -1 for types outside 386..403
  // matches no phantom case in CreateMonster.
  if (type < 386 || type > 403) return -1;
  return cursed_temple::kLightningPhantom + (type - 386) % 3;
}

// Takes the character's monster type, not the object's model number; the two must not be mixed up.
bool IsPoisonPhantomType(int type) { return PhantomModel(type) == cursed_temple::kPoisonPhantom; }

// 0.5 < frame < speed + 0.7.
bool InSoundWindow(const OBJECT& o, float speed) { return o.AnimationFrame > 0.5f && o.AnimationFrame < speed + 0.7f; }

// Two sprites at the same point, with rotations of opposite sign and different rates, so they turn
// against each other. They follow the world time and keep no state of their own.
void PhantomHalo(OBJECT& o, const assets::BMD& m, const float light[3], float shinyScale, float lightScale) {
  float p[3];
  if (!Own(m, o, 8, p, -2.0f, 14.0f, 0.0f)) return;
  reravor::Fx().SpawnSprite(assets::BITMAP_SHINY + 1, p, shinyScale, light, &o, -reravor::WorldTime() * 0.08f, 0);
  reravor::Fx().SpawnSprite(assets::BITMAP_LIGHT + 3, p, lightScale, light, &o, reravor::WorldTime() * 0.3f, 0);
}

void DeathSmoke(OBJECT& o, const assets::BMD& m, std::initializer_list<int> bones, const float light[3]) {
  for (int bone : bones) {
    float p[3];
    // A bone the model lacks is skipped by itself; the other bones still smoke.
    if (Own(m, o, bone, p)) reravor::Fx().SpawnParticlePaced(assets::BITMAP_SMOKE + 3, p, o.Angle, light, 3, 0.5f);
  }
}

void LightningPhantomVisual(OBJECT& o, const assets::BMD& m) {
  const float light[3] = {0.6f, 0.0f, 0.0f};
  PhantomHalo(o, m, light, 0.5f, 0.6f);
  if (o.CurrentAction == 3 || o.CurrentAction == 4) {
    const struct {
      int bone, thunders;
    } kHands[] = {{17, 3}, {41, 4}};
    // Both points throw thunder, a cloud and a light, but the second gets four thunders to the
    // first one's three. A missing bone leaves out that point alone.
    for (const auto& hand : kHands) {
      float p[3];
      if (!Own(m, o, hand.bone, p)) continue;
      for (int i = 0; i < hand.thunders; ++i) reravor::Fx().SpawnEffectPaced(assets::MODEL_FENRIR_THUNDER, p, o.Angle, light, 2, &o);
      reravor::Fx().SpawnParticlePaced(assets::BITMAP_CLUD64, p, o.Angle, light, 4, 1.0f);
      reravor::Fx().SpawnSprite(assets::BITMAP_LIGHT, p, 3.0f, light, &o, 0.0f, 0);
    }
  }
  if (o.CurrentAction == 6) DeathSmoke(o, m, {7, 2, 14, 38, 73, 78}, light);
}

void IcePhantomVisual(OBJECT& o, const assets::BMD& m) {
  const float light[3] = {0.4f, 0.4f, 1.0f};
  // Only the spark size below uses this. It swings by 0.2 * 0.05 = 0.01 either way, so the size
  // stays between 0.69 and 0.71, with a period of about 3.1 s.
  const float s = std::sin(reravor::WorldTime() * 0.002f);
  PhantomHalo(o, m, light, 0.9f, 0.8f);
  if (o.CurrentAction == 3 || o.CurrentAction == 4) {
    for (int bone : {17, 41}) {
      float p[3];
      if (!Own(m, o, bone, p)) continue;
      reravor::Fx().SpawnSprite(assets::BITMAP_LIGHT, p, 3.0f, light, &o, 0.0f, 0);
      reravor::Fx().SpawnParticlePaced(assets::BITMAP_CLUD64, p, o.Angle, light, 4, 0.8f);
      reravor::Fx().SpawnParticlePaced(assets::BITMAP_SPARK + 1, p, o.Angle, light, 15, s * 0.2f * 0.05f + 0.7f);
    }
  }
  if (o.CurrentAction == 6) DeathSmoke(o, m, {7, 2, 14, 38}, light);
}

void EntryNpcVisual(OBJECT& o, assets::BMD& m) {
  if (o.CurrentAction != 1) return;
  const assets::ModelAction* action = m.GetAction(1);
  // The action is known to be 1 here, so this is the speed of the running animation. Without
  // action data it is 0, which merely ends the two windows below at frames 8.5 and 7.5.
  const float speed = action != nullptr ? action->PlaySpeed : 0.0f;
  float p[3];
  if (!Own(m, o, 22, p)) return;
  const float f = o.AnimationFrame;
  if (f > 0.5f && f < speed + 8.5f) {
    const float blue[3] = {0.8f, 0.8f, 1.0f};
    reravor::Fx().SpawnParticlePaced(assets::BITMAP_LIGHT + 2, p, o.Angle, blue, 2, 0.7f);
    float grey[3];
    // The channels are drawn separately, each from 0 to 0.99, so the colour varies in tint as well
    // as brightness.
    grey[0] = RandF(100) * 0.01f;
    grey[1] = RandF(100) * 0.01f;
    grey[2] = RandF(100) * 0.01f;
    reravor::Fx().SpawnParticlePaced(assets::BITMAP_SHINY, p, o.Angle, grey, 3, 0.8f);
  }
  // A short window inside the longer one above: at speed 0.25 the aurora runs from frame 7.3 to
  // 7.75, while the other particles run from 0.5 to 8.75.
  if (f > 7.3f && f < speed + 7.5f) {
    const float aurora[3] = {0.7f, 0.7f, 1.0f};
    reravor::Fx().SpawnParticlePaced(assets::BITMAP_GM_AURORA, p, o.Angle, aurora, 3, 0.7f);
  }
}

void IllusionNpcVisual(OBJECT& o, const assets::BMD& m) {
  const float blue[3] = {0.4f, 0.4f, 1.0f};
  for (int bone : {34, 48, 49, 20, 45, 19, 44, 22, 21, 47, 46}) {
    float p[3];
    if (Own(m, o, bone, p)) reravor::Fx().SpawnSprite(assets::BITMAP_LIGHT, p, 0.7f, blue, &o, 0.0f, 0);
  }
  const float dark[3] = {0.0f, 0.0f, 0.0f};
  for (int i = 0; i < 3; ++i) {
    // Drawn into named values one after another, because the order in which function arguments are
    // evaluated is not fixed and would change which draw goes to which axis.
    const float z = RandF(50);
    const float y = RandF(70);
    const float x = RandF(120);
    static constexpr float kSigns[4][2] = {{1, 1}, {-1, -1}, {1, -1}, {-1, 1}};
    // The draws above are never negative, so the sign pair picks the quadrant around bone 1. With
    // k = 2, x = 100 and y = 30 the offset is (100, -30), and z stays between 0 and 49.
    const int k = client::Rand() % 4;
    float p[3];
    if (Own(m, o, 1, p, kSigns[k][0] * x, kSigns[k][1] * y, z)) reravor::Fx().SpawnParticlePaced(assets::BITMAP_CLUD64, p, o.Angle, dark, 0, 0.7f);
  }
}

void StatueVisual(OBJECT& o, const assets::BMD& m) {
  float p[3];
  // Leaving here comes before EventState is touched, so a statue whose bone is not found has not
  // used up its one break.
  if (!Own(m, o, 13, p)) return;
  if (o.CurrentAction != 6) {
    // RandF(3) is 0, 1 or 2, so the blue part flickers between 0.4, 0.5 and 0.6.
    const float glow[3] = {0.2f, 0.3f, 0.4f + RandF(3) * 0.1f};
    reravor::Fx().SpawnParticlePaced(assets::BITMAP_FLARE + 1, p, o.Angle, glow, 0, 0.15f);
    const float above[3] = {p[0], p[1], p[2] + 30.0f};
    reravor::Fx().SpawnParticlePaced(assets::BITMAP_LIGHT, above, o.Angle, glow, 1, 8.0f);
    const float ember[3] = {0.2f, 0.1f, 0.0f};
    float q[3];
    if (Own(m, o, 14, q)) reravor::Fx().SpawnParticlePaced(assets::BITMAP_LIGHT, q, o.Angle, ember, 1, 4.0f);
    return;
  }
  // The statue breaks once; a statue created again breaks again.
  if (o.EventState != 0) return;
  // Set before the burst and put back to 0 by CreateMonster. Without it the whole burst below
  // would spawn again on every call while action 6 lasts.
  o.EventState = 1;
  // Rand() % 16 - 8 lies in -8..7, so the shake is between -0.8 and 0.7.
  SetCameraShake(static_cast<float>(client::Rand() % 16 - 8) * 0.1f);
  const float white[3] = {1.0f, 1.0f, 1.0f};
  const float top[3] = {p[0], p[1], p[2] + 250.0f};
  reravor::Fx().SpawnEffect(assets::MODEL_CURSEDTEMPLE_STATUE_PART2, top, o.Angle, white, 0, &o);
  // The pieces start within -40..39 of the bone on both ground axes and 0..249 above it, filling
  // the column the statue stood in.
  for (int i = 0; i < 60; ++i) {
    const float dx = RandF(80) - 40.0f;
    const float dy = RandF(80) - 40.0f;
    const float q[3] = {p[0] + dx, p[1] + dy, p[2] + RandF(250)};
    reravor::Fx().SpawnEffect(assets::MODEL_CURSEDTEMPLE_STATUE_PART1, q, o.Angle, white, 0, &o);
  }
  const float grey[3] = {0.5f, 0.5f, 0.5f};
  // The smoke spreads wider than the pieces, -70..69 sideways and from 100 below the bone to 299
  // above. It uses the unpaced spawn because this is a single burst; the effects repeated frame
  // after frame use the paced one.
  for (int i = 0; i < 160; ++i) {
    const float dx = RandF(140) - 70.0f;
    const float dy = RandF(140) - 70.0f;
    const float q[3] = {p[0] + dx, p[1] + dy, p[2] + RandF(400) - 100.0f};
    reravor::Fx().SpawnParticle(assets::BITMAP_SMOKE, q, o.Angle, grey, 48, 1.0f);
  }
}

void StorageVisual(OBJECT& o, const assets::BMD& m, bool allied) {
  CursedTemple& temple = GetCursedTemple();
  // Taking the flag also clears it, so one score change gives one burst however many frames
  // follow. The flag is used up before the bone is looked up: if the bone is missing the flare is
  // lost, but the magic circle still appears at the object's position.
  if (!(allied ? temple.TakeAlliedScoreChanged() : temple.TakeIllusionScoreChanged())) return;
  float p[3];
  if (Own(m, o, allied ? 5 : 3, p)) {
    const float flare[3] = {allied ? 1.0f : 0.5f, 1.0f, allied ? 0.5f : 1.0f};
    reravor::Fx().SpawnEffect(assets::BITMAP_FLARE, p, o.Angle, flare, allied ? 1 : 2, nullptr);
  }
  const float magic[3] = {allied ? 0.9f : 0.7f, allied ? 0.7f : 0.8f, allied ? 0.4f : 0.9f};
  reravor::Fx().SpawnEffect(assets::BITMAP_MAGIC, o.Position, o.Angle, magic, 8, nullptr);
}

}  // namespace

bool InTemple() { return GetMapManager().IsCursedTempleWorld(-1); }
// n must be positive, since a remainder by 0 is undefined. The result is whole: RandF(3) gives 0,
// 1 or 2.
float RandF(int n) { return static_cast<float>(client::Rand() % n); }

// The single types are handled in the first switch. Whatever falls through is tried as a phantom,
// where several types share one model, and anything else ends as null.
CHARACTER* CursedTemple::CreateMonster(int type, int x, int y, int key) {
  CHARACTER* c = nullptr;
  switch (type) {
    case 380:
      c = MakeNpc(key, assets::MODEL_CURSEDTEMPLE_STATUE, x, y, 0.0f, kStatueName);
      if (c == nullptr) return nullptr;
      // Arms the break in StatueVisual, which runs only while this is 0.
      c->Object.EventState = 0;
      c->Object.CastShadow = 0;
      c->Object.DrawAsShadow = 0;
      c->Object.OutlineScale = 1.03f;
      return c;
    case 381: return MakeNpc(key, assets::MODEL_CURSEDTEMPLE_ALLIED_NPC, x, y, 1.2f, kNpcName);
    case 382: return MakeNpc(key, assets::MODEL_CURSEDTEMPLE_ILLUSION_NPC, x, y, 1.2f, kNpcName);
    case 383:
    case 384: {
      const bool allied = type == 383;
      c = MakeNpc(key, allied ? assets::MODEL_CURSEDTEMPLE_ALLIED_BASKET : assets::MODEL_CURSEDTEMPLE_ILLUSION__BASKET, x, y, allied ? 1.8f : 1.5f,
                  allied ? kAlliedStorageName : kIllusionStorageName);
      if (c == nullptr) return nullptr;
      c->Object.OutlineScale = 1.03f;
      // The flag lives in the temple, not in the storage, so it can outlast an earlier storage;
      // left set, it would make the new one flash at once.
      ClearScoreChanged(allied);
      return c;
    }
    case 385: return MakeNpc(key, assets::MODEL_CURSEDTEMPLE_ENTER_NPC, x, y, 0.95f, kNpcName);
    case 404:
    case 405: {
      const bool allied = type == 404;
      // Made directly, without opening an NPC or monster model first, because both teams use the
      // player model; the sub-type below tells them apart.
      c = Make(key, MODEL_PLAYER, x, y, 1.0f, allied ? kAlliedTeamName : kIllusionTeamName);
      if (c == nullptr) return nullptr;
      c->Object.SubType = allied ? assets::MODEL_CURSEDTEMPLE_ALLIED_PLAYER : assets::MODEL_CURSEDTEMPLE_ILLUSION_PLAYER;
      return c;
    }
    default:
      break;
  }
  switch (PhantomModel(type)) {
    case cursed_temple::kLightningPhantom: return MakeMonster(key, cursed_temple::kLightningPhantom, x, y, kLightningPhantomName);
    case cursed_temple::kIcePhantom: return MakeMonster(key, cursed_temple::kIcePhantom, x, y, kIcePhantomName);
    case cursed_temple::kPoisonPhantom: return MakeMonster(key, cursed_temple::kPoisonPhantom, x, y, kPoisonPhantomName);
    default: return nullptr;
  }
}

bool CursedTemple::UpdateMonsterVisual(OBJECT& object) {
  if (!InTemple()) return false;
  switch (object.Type) {
    // The height is written again on each call, so whatever other code set in between does not
    // last.
    case assets::MODEL_CURSEDTEMPLE_ALLIED_NPC: object.Position[2] = 225.0f; return true;
    case assets::MODEL_CURSEDTEMPLE_ILLUSION_NPC: object.Position[2] = 250.0f; return true;
    default: return false;
  }
}

bool CursedTemple::AttackEffect(CHARACTER& character, OBJECT& object) {
  if (!InTemple() || !IsPoisonPhantomType(character.MonsterIndex)) return false;
  // From here on the answer is true even when no smoke is made: the poison phantom's attack is
  // claimed, and false is kept for other characters and other worlds.
  if (object.CurrentAction != 3 || character.TargetIndex == -1) return true;
  const CHARACTER* target = GetCharacter(character.TargetIndex);
  if (target == nullptr) return true;  // a target that names no character: no smoke
  const float light[3] = {0.4f, 0.6f, 1.0f};
  // The smoke rises at the target's position but takes the attacker's angle.
  for (int i = 0; i < 5; ++i) reravor::Fx().SpawnParticle(assets::BITMAP_SMOKE, target->Object.Position, object.Angle, light, 1, 1.0f);
  Sound(kHeartBeatSound);
  return true;
}

bool CursedTemple::MonsterActionStart(CHARACTER& character, OBJECT& object) {
  if (!InTemple() || !IsPoisonPhantomType(character.MonsterIndex)) return false;
  // The skill action's own answer is passed on, so a poison phantom is claimed only if that call
  // says so.
  return SetMonsterSkillAction(character, object);
}

void CursedTemple::UpdateMonsterMove(CHARACTER& character, OBJECT& object, assets::BMD& model) {
  if (!InTemple() || object.Type != cursed_temple::kPoisonPhantom) return;
  if (object.CurrentAction != 3 && object.CurrentAction != 4) return;
  const float light[3] = {1.0f, 0.2f, 0.5f};
  const float speed = CurrentPlaySpeed(model, object);
  // Starts one animation step back, so the trail covers the movement since the previous frame. The
  // returned frame feeds the second call, which carries on from there with the 25-27 pair alone;
  // swapping the calls would break that chain.
  const float next = SubFrameTrail(character, object, model, object.AnimationFrame - speed, 10,
                                   {{19, 21, 0}, {25, 27, 1}}, light, 1);
  SubFrameTrail(character, object, model, next, 10, {{25, 27, 1}}, light, 1);
}

void CursedTemple::PlayMonsterActionSound(OBJECT& object, assets::BMD& model) {
  if (!InTemple()) return;
  const int type = object.Type;
  if (type != cursed_temple::kLightningPhantom && type != cursed_temple::kIcePhantom && type != cursed_temple::kPoisonPhantom) return;
  const bool poison = type == cursed_temple::kPoisonPhantom;
  // Without this test an action's sound would start again on every frame the action lasts.
  if (InSoundWindow(object, CurrentPlaySpeed(model, object))) {
    switch (object.CurrentAction) {
      case 0: if (!poison) Sound(746); break;
      case 2: Sound(747); break;
      case 6: Sound(poison ? 753 : 749); break;
      default: break;
    }
    // Also inside the frame window: a shock count of 14 stays silent if the animation is outside
    // it.
    if (object.ShockTicks == 14) Sound(poison ? 752 : 748);
  }
}

bool CursedTemple::RenderMonsterVisual(CHARACTER& /*character*/, OBJECT& object, assets::BMD& model) {
  // Called before the type switch, since most of its cases return directly. It does its own world
  // and type tests, while the effects below have no world test.
  PlayMonsterActionSound(object, model);
  switch (object.Type) {
    case cursed_temple::kLightningPhantom: LightningPhantomVisual(object, model); return true;
    case cursed_temple::kIcePhantom: IcePhantomVisual(object, model); return true;
    case cursed_temple::kPoisonPhantom:
      if (object.CurrentAction == 6) {
        const float light[3] = {0.3f, 0.8f, 0.3f};
        DeathSmoke(object, model, {6, 2, 19, 25, 35, 40}, light);
      }
      // Claimed in every action, although smoke is made only in action 6.
      return true;
    case assets::MODEL_CURSEDTEMPLE_ENTER_NPC: EntryNpcVisual(object, model); return true;
    // The one type here that draws its effects and still answers false, so the later monster hooks
    // see it too.
    case assets::MODEL_CURSEDTEMPLE_ILLUSION_NPC: IllusionNpcVisual(object, model); return false;
    case assets::MODEL_CURSEDTEMPLE_STATUE: StatueVisual(object, model); return true;
    case assets::MODEL_CURSEDTEMPLE_ALLIED_BASKET: StorageVisual(object, model, true); return true;
    case assets::MODEL_CURSEDTEMPLE_ILLUSION__BASKET: StorageVisual(object, model, false); return true;
    default: return false;
  }
}

}  // namespace qx::world::TALVEN3A
