/*
 * Creates the monsters of world 38 and gives them their sounds, particles and light. CreateMonster
 * turns a monster number into a character; after that the entry points pick their work from the
 * object's type, its current action and its animation frame. The relics, trap cannon and entry
 * device keep their effect state in their own character and object, so most calls stand alone. The
 * entry device is the exception: it also talks to the entry window, from its creation to the enter
 * request near the end of its opening. The relic branches test for world 39, where several effects
 * are thinned out or dropped.
 */
#include <cmath>

#include "app/ClientClock.h"
#include "assets/ModelIdsAssets.h"
#include "assets/ModelManager.h"
#include "audio/AudioService.h"
#include "audio/MusicTrackTable.h"
#include "platform/Random.h"
#include "world/CharacterLookup.h"
#include "world/EffectSpawner.h"
#include "world/MonsterModelTables.h"
#include "world/character/CharacterActions.h"
#include "world/character/CharacterCreation.h"
#include "world/character/MonsterCreation.h"
#include "world/maps/event/Reravor2ndMap.h"
#include "world/maps/event/ReravorEntryServices.h"
#include "world/maps/event/ReravorModuleKit.h"

namespace qx::world {

namespace {

IReravorEntryServices g_standInEntryWindow;
IReravorEntryServices* g_entryWindow = nullptr;

}  // namespace

IReravorEntryServices& ReravorEntryServices() { return g_entryWindow != nullptr ? *g_entryWindow : g_standInEntryWindow; }
// Only the pointer is kept and nothing here deletes it, so the window must outlive its
// registration.
void SetReravorEntryServices(IReravorEntryServices* window) { g_entryWindow = window; }
bool ReravorEntryServicesRegistered() { return g_entryWindow != nullptr; }

bool IsReravor2World() { return reravor::CurrentWorld() == Reravor2ndMap::kWorld; }

namespace Reravor2ndMap {

namespace {

using reravor::LinkPoint;
using reravor::MonsterRow;
using reravor::OneIn;
using reravor::Set;

constexpr int kBossWorld = 39;
// These three are values of OBJECT::Type, not the monster numbers CreateMonster takes: number 358
// or 438 gives the first body, 359 the second, 360 or 439 the third. RenderMonsterBody tests the
// same values as plain literals, so both places must change together.
constexpr int kPrsona = 891;
constexpr int kTwintail = 892;
constexpr int kDreadfear = 893;
// The entry device's name, in code page 949.
constexpr const char kEntryDeviceName[] = "\xC3\xE2\xC0\xD4\x20\xB0\xFC\xB8\xAE\x20\xC0\xE5\xC4\xA1";

// The link names in these rows are lookup keys. The visual functions below pass the same strings
// to LinkPoint, so a renamed link has to be renamed there as well.
const MonsterRow kPrsonaRow{114, 1.0f, {{"PRSona_A1", 73}, {"PRSona_Tail", 76}, {"PRSona_Tail1", 77}}, nullptr};
const MonsterRow kTwintailRow{115, 1.3f, {{"Twintail_Hair24", 16}, {"Twintail_Hair32", 24}}, nullptr};
const MonsterRow kDreadfearRow{116,
                               1.3f,
                               {{"Dreadfear_Wing32", 71},
                                {"Dreadfear_Wing34", 68},
                                {"Dreadfear_Wing51", 50},
                                {"Dreadfear_Wing53", 47},
                                {"Dreadfear_Eye52", 9},
                                {"Dreadfear_Eye54", 10}},
                               nullptr};

using reravor::Fx;
bool InBossWorld() { return reravor::CurrentWorld() == kBossWorld; }
// Both branches of PlayMusic fetch the track here, so the one stopped is the one that was started.
const char* RelicTrack() { return audio::MusicTrackTable[23]; }

// The character in the attacker's target slot, or null.
CHARACTER* TargetOf(const CHARACTER& c) { return GetCharacter(c.TargetIndex); }

// Adds to the row's creation a level pitch, a zeroed timer and a random phase of 0.0 to 1.9 in
// steps of 0.1; a roll of 13 gives 1.3. Monsters created together therefore seldom share a phase.
CHARACTER* CreateWinged(const MonsterRow& row, int x, int y, int key) {
  CHARACTER* c = reravor::CreateFromRow(row, x, y, key);
  c->Object.Angle[0] = 0.0f;
  c->Object.Timer = 0.0f;
  c->Object.PhaseOffset = static_cast<float>(client::Rand() % 20) / 10.0f;
  return c;
}

CHARACTER* CreateTrapCannon(int x, int y, int key) {
  CHARACTER* c = CreateCharacter(key, assets::MODEL_TRAP_CANON, x, y, 0.0f);
  c->Weapon[0].Type = c->Weapon[1].Type = -1;
  c->Object.Scale = 1.0f;
  // Both AttackEffect and RenderTrapCannonGlow are gated by this timer, so it has to start from a
  // known state.
  c->AttackTimer = {0.0, 0.0};
  return c;
}

CHARACTER* CreateEntryDevice(int x, int y, int key) {
  // The model is opened before the character that uses it is created.
  MonsterCreationServices().OpenNpcModel(assets::MODEL_RERAVOR2ND_ENTER_NPC);
  CHARACTER* c = CreateCharacter(key, assets::MODEL_RERAVOR2ND_ENTER_NPC, x, y, 0.0f);
  OBJECT& o = c->Object;
  o.Scale = 4.76f;
  reravor::RegisterLinks(*c, {{"RERAVOR2ND_ENTER_NPC_1", 37},
                              {"RERAVOR2ND_ENTER_NPC_2", 38},
                              {"RERAVOR2ND_ENTER_NPC_3", 39},
                              {"RERAVOR2ND_ENTER_NPC_4", 40},
                              {"RERAVOR2ND_ENTER_NPC_5", 41},
                              {"RERAVOR2ND_ENTER_NPC_6", 42},
                              {"RERAVOR2ND_ENTER_NPC_7", 43},
                              {"RERAVOR2ND_ENTER_NPC_8", 6},
                              {"RERAVOR2ND_ENTER_NPC_9", 7},
                              {"RERAVOR2ND_ENTER_NPC_10", 8},
                              {"RERAVOR2ND_ENTER_NPC_11", 15},
                              {"RERAVOR2ND_ENTER_NPC_12", 16},
                              {"RERAVOR2ND_ENTER_NPC_13", 17},
                              {"RERAVOR2ND_ENTER_NPC_14", 10}});
  reravor::PresetName(*c, kEntryDeviceName);
  o.Position[0] -= 20.0f;
  o.Position[1] -= 200.0f;
  o.CastShadow = 0;
  SetObjectAction(o, 0, 1);
  // The window receives the object only after its scale, links, position and action are set.
  // Clearing the state afterwards makes a new device start without what an earlier one left
  // behind.
  ReravorEntryServices().SetGateNpc(&o);
  ReravorEntryServices().ClearState();
  return c;
}

// Emits one particle per link and passes over a link whose point can't be found, so the others
// still emit. Callers roll OneIn once around the whole call, which makes all the listed links fire
// together or not at all.
void ParticlesAtLinks(OBJECT& o, std::initializer_list<const char*> links, int type, const float light[3], int sub,
                      float scale, OBJECT* owner) {
  for (const char* link : links) {
    float p[3];
    if (LinkPoint(o, link, 0, 0, 0, p)) Fx().SpawnParticlePaced(type, p, o.Angle, light, sub, scale, owner);
  }
}

// Both ends count as inside. The frame is fractional, so a window can hold over several calls and
// what it gates may run more than once per action.
bool FrameIn(const OBJECT& o, float from, float to) { return o.AnimationFrame >= from && o.AnimationFrame <= to; }

// Actions 0 to 2 clear the latch; the walk sound in action 2 on tick frames.
void RelicIdleSounds(OBJECT& o, int walkA) {
  if (o.CurrentAction > 2) return;
  // Without this, PlayOnce would stay silent at the next attack, since actions 3 and 4 share the
  // latch.
  reravor::ClearSoundLatch(o);
  if (o.CurrentAction == 2 && reravor::IsLogicTick() && OneIn(15)) reravor::PlaySound(reravor::EitherOf(walkA), &o);
}

void PrsonaVisual(OBJECT& o, const assets::BMD& model) {
  RelicIdleSounds(o, 662);
  if (o.CurrentAction == 3) reravor::PlayOnce(o, 664);
  if (o.CurrentAction == 4) reravor::PlayOnce(o, 665);
  if (o.CurrentAction == 6) reravor::PlaySound(666, &o);

  // One roll scales all three channels, so the glow flickers in strength but keeps its bluish
  // tint: a roll of 20 gives e = 0.9 and a light of 0.45, 0.54, 0.9.
  const float e = static_cast<float>(client::Rand() % 30 + 70) * 0.01f;
  float light[3] = {0.5f * e, 0.6f * e, e};
  float p[3];
  if (LinkPoint(o, "PRSona_A1", 0, 0, 0, p)) Fx().SpawnSprite(32002, p, 2.0f, light, &o, 0.0f, 0);
  if (OneIn(5)) Fx().SpawnParticlePaced(32101, o.Position, o.Angle, light, 40, 1.0f);
  static constexpr float kGrey[3] = {0.5f, 0.5f, 0.5f};
  if (OneIn(3)) ParticlesAtLinks(o, {"PRSona_Tail", "PRSona_Tail1"}, 32289, kGrey, 5, 0.8f, &o);

  if (o.CurrentAction == 3 && FrameIn(o, 3.0f, 4.0f)) {
    static constexpr float kStorm[3] = {0.6f, 0.6f, 1.0f};
    Fx().SpawnEffectPaced(360, o.Position, o.Angle, kStorm, 0, &o);
  }
  if (o.CurrentAction == 4 && FrameIn(o, 3.0f, 4.0f)) {
    const float from[3] = {o.Position[0], o.Position[1], o.Position[2] + 100.0f};
    for (int i = 0; i < 2; ++i) {
      // The yaw is 0, 90, 180 or 270 degrees. The two joints of a pass share it, so the 20 one
      // follows the course of the 80 one; the two passes roll separately and may coincide.
      const float angle[3] = {0.0f, 0.0f, static_cast<float>(client::Rand() % 4) * 90.0f};
      Fx().SpawnJointPaced(32220, from, o.Position, angle, 0, &o, 80.0f);
      Fx().SpawnJointPaced(32220, from, o.Position, angle, 0, &o, 20.0f);
    }
  }
  if (o.CurrentAction == 6) {
    o.BlendMesh = -2;
    ParticlesAtLinks(o, {"PRSona_Tail", "PRSona_Tail1"}, 32289, kGrey, 6, 0.8f, nullptr);
    // Tries five random pose indexes from 0 to 89, repeats allowed, to spread the particles over
    // the body. An index PosePoint can't resolve just costs that particle.
    for (int i = 0; i < 5; ++i) {
      if (reravor::PosePoint(model, o, client::Rand() % 90, 0, 0, 0, p))
        Fx().SpawnParticlePaced(32289, p, o.Angle, kGrey, 6, 0.8f);
    }
  }
}

// Every half second of walking the hair glows at one of its two links in turn.
void TwintailHairEffect(OBJECT& o) {
  const uint32_t now = client::GetClientTickCount();
  // Exactly 500 still waits; 501 goes on. The start tick is later set to the present time rather
  // than moved on by 500, so a long pause leads to one glow and not a burst to catch up.
  if (now - o.StartTick <= 500) return;
  static constexpr float kHair[3] = {0.6f, 1.0f, 0.4f};
  float p[3];
  if (LinkPoint(o, o.Counter % 2 == 0 ? "Twintail_Hair24" : "Twintail_Hair32", 0, 0, 0, p))
    Fx().SpawnEffectPaced(521, p, o.Angle, kHair, 0, &o);
  // Flips the lowest bit, 0 to 1 and back, which swaps the link for next time. This happens even
  // when the link point wasn't found, so one failing link can't block the other.
  o.Counter = static_cast<uint8_t>(o.Counter ^ 1);
  o.StartTick = now;
  reravor::PlaySound(reravor::EitherOf(667), &o);
}

void TwintailVisual(OBJECT& o) {
  reravor::GroundRing(o, reravor::RingLook::kGreen);
  // The walk sound comes with the hair glow.
  if (o.CurrentAction <= 2) reravor::ClearSoundLatch(o);
  if (o.CurrentAction == 2) TwintailHairEffect(o);
  if (o.CurrentAction == 3) reravor::PlayOnce(o, 669);
  if (o.CurrentAction == 4) reravor::PlayOnce(o, 670);
  // Everything below belongs to action 6 alone and is repeated on each call while that action
  // lasts, except where a frame limit narrows it.
  if (o.CurrentAction != 6) return;
  reravor::PlaySound(671, &o);
  o.BlendMesh = -2;
  o.CastShadow = 0;
  static constexpr float kGreen[3] = {0.1f, 1.0f, 0.2f};
  static constexpr float kWater[3] = {0.4f, 1.0f, 0.6f};
  if (o.AnimationFrame <= 3.0f) {
    for (int i = 0; i < 5; ++i) Fx().SpawnParticlePaced(32101, o.Position, o.Angle, kGreen, 39, 1.0f);
    Fx().SpawnParticlePaced(32301, o.Position, o.Angle, kWater, 0, 1.0f);
    Fx().SpawnEffectPaced(411, o.Position, o.Angle, o.Light, 9, &o);
  }
  // Lies inside the window above: at frame 0.1 both blocks run, at frame 1.0 only the first.
  if (o.AnimationFrame <= 0.2f) {
    Fx().SpawnEffectPaced(521, o.Position, o.Angle, kWater, 1, &o);
    Fx().SpawnEffectPaced(521, o.Position, o.Angle, kWater, 2, &o);
  }
}

void DreadfearVisual(OBJECT& o) {
  reravor::GroundRing(o, reravor::RingLook::kRed);
  RelicIdleSounds(o, 672);
  if (o.CurrentAction == 3) reravor::PlayOnce(o, 674);
  // The frame window limits this sound, where action 3 relies on the latch.
  if (o.CurrentAction == 4 && FrameIn(o, 0.0f, 2.0f)) reravor::PlaySound(675, &o);
  if (o.CurrentAction == 6) reravor::PlaySound(676, &o);

  static constexpr float kWhite[3] = {1.0f, 1.0f, 1.0f};
  // World 39 drops the wing particles, as do actions 0 and 6 in any world. Each wing pair has its
  // own roll, so one pair can emit without the other.
  if (!InBossWorld() && o.CurrentAction != 0 && o.CurrentAction != 6) {
    if (OneIn(3)) ParticlesAtLinks(o, {"Dreadfear_Wing32", "Dreadfear_Wing34"}, 32260, kWhite, 0, 1.0f, nullptr);
    if (OneIn(3)) ParticlesAtLinks(o, {"Dreadfear_Wing51", "Dreadfear_Wing53"}, 32260, kWhite, 0, 1.0f, nullptr);
  }
  if (o.CurrentAction == 6)
    ParticlesAtLinks(o, {"Dreadfear_Wing32", "Dreadfear_Wing34", "Dreadfear_Wing51", "Dreadfear_Wing53"}, 32104,
                     o.Light, 3, 1.0f, nullptr);
  static constexpr float kEyes[3] = {0.25f, 0.7f, 0.6f};
  // Rolled once before the loop so both eyes have the same size, between 0.45 and 0.54.
  const float s = static_cast<float>(client::Rand() % 10 - 5) * 0.01f + 0.5f;
  for (const char* eye : {"Dreadfear_Eye52", "Dreadfear_Eye54"}) {
    float p[3];
    if (LinkPoint(o, eye, 0, 0, 0, p)) Fx().SpawnSprite(32003, p, s, kEyes, &o, 0.0f, 0);
  }
}

// The opening sequence of the entry device (action 1, frames 0 to 49).
void EntryDeviceSequence(OBJECT& o) {
  if (o.CurrentAction != 1) return;
  // Dropping the fraction makes the tests below work on whole frames: f > 41 first holds at frame
  // 42.0 and f > 49 at frame 50.0.
  const int f = static_cast<int>(o.AnimationFrame);
  const float t = reravor::WorldTime();
  reravor::PlaySound(660, &o);
  static constexpr float kBlue[3] = {1.0f, 1.0f, 2.0f};
  if (f < 40 && OneIn(4))
    ParticlesAtLinks(o,
                     {"RERAVOR2ND_ENTER_NPC_1", "RERAVOR2ND_ENTER_NPC_2", "RERAVOR2ND_ENTER_NPC_3",
                      "RERAVOR2ND_ENTER_NPC_4", "RERAVOR2ND_ENTER_NPC_5", "RERAVOR2ND_ENTER_NPC_6",
                      "RERAVOR2ND_ENTER_NPC_7"},
                     32049, kBlue, 18, 1.0f, nullptr);
  if (OneIn(4))
    ParticlesAtLinks(o,
                     {"RERAVOR2ND_ENTER_NPC_8", "RERAVOR2ND_ENTER_NPC_9", "RERAVOR2ND_ENTER_NPC_10",
                      "RERAVOR2ND_ENTER_NPC_11", "RERAVOR2ND_ENTER_NPC_12", "RERAVOR2ND_ENTER_NPC_13"},
                     32260, kBlue, 2, 2.0f, nullptr);
  // The glow stays black through frame 11, then gains 0.06 per frame: frame 20 gives 0.54 and
  // frame 28 gives 1.02. From frame 29 it holds at 1.0.
  const float g = f <= 10 ? 0.0f : f > 28 ? 1.0f : static_cast<float>(f - 11) * 0.06f;
  const float glow[3] = {g, g, g};
  const float top[3] = {o.Position[0] + 40.0f, o.Position[1] - 100.0f, o.Position[2] + 310.0f};
  Fx().SpawnSprite(32066, top, 1.0f, glow, &o, t / 10.0f, 0);
  if (f >= 12 && f <= 25) {
    float from[3];
    // The start point is scattered up to 300 to either side, 350 to 549 away along negative y, and
    // from 100 below to 499 above the device. Both joints run from that one point to a spot 290
    // above its origin.
    from[0] = o.Position[0] + static_cast<float>(client::Rand() % 600 - 300);
    from[1] = o.Position[1] - static_cast<float>(client::Rand() % 200 + 350);
    from[2] = o.Position[2] + static_cast<float>(client::Rand() % 600 - 100);
    const float to[3] = {o.Position[0], o.Position[1], o.Position[2] + 290.0f};
    for (int i = 0; i < 2; ++i) Fx().SpawnJointPaced(32223, from, to, o.Angle, 42, &o, 10.0f);
  }
  float spark[3] = {o.Position[0] + 260.0f, o.Position[1] - 115.0f, o.Position[2] + 50.0f};
  // The spark slides out along x and back again: frame 9 adds 36, frame 10 adds 32 and frame 18
  // adds 0. On frames 19 and 20 it stays at the starting point.
  if (f >= 1 && f <= 9) spark[0] += static_cast<float>(4 * f);
  if (f >= 10 && f <= 18) spark[0] += static_cast<float>(36 - (4 * f - 36));
  if (f >= 1 && f <= 20) {
    const float yaw = static_cast<float>(client::Rand() % 30 + 90);
    const float angle[3] = {static_cast<float>(client::Rand() % 60 + 290), 0.0f, yaw};
    Fx().SpawnJointPaced(32222, spark, spark, angle, 0, nullptr, 10.0f);
  }
  IReravorEntryServices& window = ReravorEntryServices();
  // Tested on each call from frame 42 until the reset below, so a hero who is missing or whose die
  // timer fails at first can still get the request sent later. RequestSent keeps the remaining
  // frames from sending it again.
  if (f > 41 && !window.RequestSent() && Hero != nullptr && Hero->DieTimer.Passes(0)) window.SendEnterRequest();
  if (f > 49) {
    // Puts the device back to idle and re-arms it. If the request flag stayed set, the next
    // opening would never reach SendEnterRequest.
    o.AnimationFrame = 0.0f;
    SetObjectAction(o, 0, 1);
    window.ClearState();
    window.ClearRequestSent();
  }
}

}  // namespace

// Two pairs of numbers share a body: 358 with 438, and 360 with 439. A number this module doesn't
// know gives null, so the caller must test the result.
CHARACTER* CreateMonster(int type, int x, int y, int key) {
  switch (type) {
    case 358: case 438: return reravor::CreateFromRow(kPrsonaRow, x, y, key);
    case 359: return CreateWinged(kTwintailRow, x, y, key);
    case 360: case 439: return CreateWinged(kDreadfearRow, x, y, key);
    case 105: return CreateTrapCannon(x, y, key);
    case 367: return CreateEntryDevice(x, y, key);
    default: return nullptr;
  }
}

// True means the attack is dealt with here, even if nothing is spawned. The relics return true at
// once because their attack effects come from the visual and move functions, driven by action and
// frame.
bool AttackEffect(CHARACTER& c, OBJECT& o, assets::BMD& /*model*/) {
  if (o.Type == kPrsona || o.Type == kTwintail || o.Type == kDreadfear) return true;
  if (o.Type != assets::MODEL_TRAP_CANON) return false;
  CHARACTER* target = TargetOf(c);
  // No character in the target slot: no joint to aim.
  if (target == nullptr || !c.AttackTimer.Passes(1)) return true;
  const float from[3] = {o.Position[0], o.Position[1], o.Position[2] + 85.0f};
  // The target's object, not the cannon, is passed along with the joint, which starts 85 above the
  // cannon's origin.
  Fx().SpawnJoint(32223, from, target->Object.Position, target->Object.Angle, 43, &target->Object, 30.0f);
  return true;
}

// The blurs depend only on action and frame, so they come before the target test and appear
// without a target. The lashes need one to aim at.
void UpdateMonsterMove(CHARACTER& c, OBJECT& o, assets::BMD& model) {
  if (o.Type == kTwintail && o.CurrentAction == 3 && o.AnimationFrame <= 4.12f) {
    static constexpr float kHair[3] = {1.0f, 0.2f, 0.5f};
    reravor::SampledBlur(c, o, model, 10, {{58, {-150, 50, 0}, 59, {150, -200, 0}, 0}}, kHair, 1, false);
  }
  if (o.Type == kDreadfear &&
      ((o.CurrentAction == 3 && o.AnimationFrame <= 5.0f) || (o.CurrentAction == 4 && o.AnimationFrame <= 9.0f))) {
    static constexpr float kWhite[3] = {1.0f, 1.0f, 1.0f};
    reravor::SampledBlur(c, o, model, 10, {{33, {0, 0, 0}, 33, {100, 120, 0}, 0}}, kWhite, 4, false);
  }
  if (o.Type != kTwintail || o.CurrentAction != 4) return;
  CHARACTER* target = TargetOf(c);
  if (target == nullptr) return;
  const bool boss = InBossWorld();
  auto lash = [&](const char* link) {
    float p[3];
    if (LinkPoint(o, link, 0, 0, 0, p))
      Fx().SpawnJointPaced(32223, p, target->Object.Position, o.Angle, 0, &target->Object, 30.0f);
  };
  // The two hair links roll separately, so a call may give both lashes, one or none. World 39 uses
  // the rarer roll.
  if (boss ? OneIn(4) : OneIn(2)) lash("Twintail_Hair24");
  if (boss ? OneIn(4) : client::Rand() % 2 == 0) lash("Twintail_Hair32");
}

// Returns false on every path, including after spawning. The splash appears at the target, not the
// attacker, and the logic tick test keeps its amount from growing with the render rate.
bool UpdateMonsterVisual(CHARACTER& c, OBJECT& o, assets::BMD& /*model*/) {
  if (o.Type != kTwintail || o.CurrentAction != 4 || !FrameIn(o, 5.5f, 6.5f) || !reravor::IsLogicTick()) return false;
  CHARACTER* target = TargetOf(c);
  if (target == nullptr) return false;
  const OBJECT& t = target->Object;
  static constexpr float kSmoke[3] = {0.4f, 0.9f, 0.6f};
  static constexpr float kWater[3] = {0.4f, 1.0f, 0.6f};
  const bool boss = InBossWorld();
  for (int i = 0; i < (boss ? 2 : 5); ++i) Fx().SpawnParticlePaced(32101, t.Position, t.Angle, kSmoke, 1, 1.0f);
  for (int i = 0; i < (boss ? 1 : 2); ++i) Fx().SpawnParticlePaced(32301, t.Position, t.Angle, kWater, 0, 1.0f);
  return false;
}

// True is returned just for the three relics; the device and the cannon do their work here and
// still report false.
bool RenderMonsterVisual(CHARACTER& c, OBJECT& o, assets::BMD& model) {
  switch (o.Type) {
    case kPrsona: PrsonaVisual(o, model); return true;
    case kTwintail: TwintailVisual(o); return true;
    case kDreadfear: DreadfearVisual(o); return true;
    case assets::MODEL_RERAVOR2ND_ENTER_NPC: EntryDeviceSequence(o); return false;
    case assets::MODEL_TRAP_CANON: RenderTrapCannonGlow(c, o, model); return false;
    default: return false;
  }
}

void RenderTrapCannonGlow(CHARACTER& c, OBJECT& o, assets::BMD& /*model*/) {
  if (!c.AttackTimer.Passes(0)) return;
  const float t = reravor::WorldTime();
  // The ball bobs between 80 and 90 above the origin. Its midpoint, 85, is the height at which
  // AttackEffect starts the shot.
  const float point[3] = {o.Position[0], o.Position[1] - 5.0f,
                          o.Position[2] + 80.0f + (std::sin(0.003f * t) + 1.0f) * 5.0f};
  // Runs from 0 to 0.2, so the ball's size swells between 0.7 and 0.9 and its light brightens
  // along with it.
  const float k = (std::sin(0.002f * t) + 1.0f) * 0.1f;
  const float ball[3] = {k + 2.0f, k + 1.0f, k + 1.0f};
  Fx().SpawnSprite(32265, point, k + 0.7f, ball, &o, t / 10.0f, 0);
  const int r1 = client::Rand() % 10;
  const int r2 = client::Rand() % 10;
  const int r3 = client::Rand() % 10;
  const float flare[3] = {2.0f + 0.03f * r3, 0.4f + 0.03f * r2, 0.4f + 0.03f * r1};
  // The two flares share place, size and color but turn in opposite directions at unequal speeds,
  // so their pattern keeps shifting.
  Fx().SpawnSprite(32002, point, 2.0f, flare, &o, -0.1f * t, 0);
  Fx().SpawnSprite(32002, point, 2.0f, flare, &o, 0.12f * t, 0);
}

// False means no action was started here: the world is neither 38 nor 39, or the index lies
// outside 358 to 360. Otherwise the answer is that of SetMonsterSkillAction.
bool MonsterActionStart(CHARACTER& c, OBJECT& o) {
  const int world = reravor::CurrentWorld();
  if (world != kWorld && world != kBossWorld) return false;
  if (c.MonsterIndex < 358 || c.MonsterIndex > 360) return false;
  return SetMonsterSkillAction(c, o);
}

void LoadAssets() {
  assets::CGMModelManager& models = assets::CGMModelManager::GetInstance();
  models.OpenModel(assets::MODEL_TRAP_CANON, "Data\\Npc\\", "c_mon", -1);
  // Textures are loaded into the slot that OpenModel has just filled, so this call must come
  // second.
  models.LoadModelTextures(assets::MODEL_TRAP_CANON, "Npc\\", kGlRepeat, kGlNearest, true);
}

// Has to be called after leaving world 38 too, because the else branch is what ends the track.
void PlayMusic() {
  if (IsReravor2World())
    audio::PlayMusicTrack(RelicTrack(), false, false);
  else
    audio::StopMusicTrack(RelicTrack(), false);
}

}  // namespace Reravor2ndMap

}  // namespace qx::world
