/*
 * Advances one character by a frame: sliding, dying, animation, attack and deletion, in that
 * order, with effects handed to services and hooks. Movement and timers scale with the tick
 * factor, while whole-number counters step only on logic ticks, so both hold their pace at
 * different frame rates. A model that is not loaded, or an attack target without a record, ends
 * the update early and leaves out the later steps. The standing-cell clock, the remembered chatter
 * and the log throttle are shared by all characters until ResetCharacterUpdateState clears them.
 */
#include "world/character/CharacterUpdate.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <string>
#include <utility>

#include "app/ClientClock.h"
#include "app/FrameClock.h"
#include "app/Math3D.h"
#include "assets/BMD.h"
#include "assets/BoneAnimation.h"
#include "assets/ModelManager.h"
#include "platform/ClientLogWrite.h"
#include "platform/Random.h"
#include "text/GlobalText.h"
#include "text/TextArgFormat.h"
#include "world/CharacterLookup.h"
#include "world/EffectSpawner.h"
#include "world/TerrainGrid.h"
#include "world/character/BoneLinks.h"
#include "world/character/CharacterActions.h"
#include "world/character/CharacterCreation.h"
#include "world/character/CharacterEffectHooks.h"
#include "world/character/CharacterEffectPoints.h"
#include "world/character/CharacterFrameServices.h"
#include "world/character/CharacterGround.h"
#include "world/character/CharacterModelIds.h"
#include "world/character/CharacterMotion.h"
#include "world/character/CharacterNeighbours.h"

namespace qx::world {

// Shared by all characters: UpdateCharacter overwrites it for each attacker just before the attack
// hooks run, so at other times it holds the value of the last attacker.
int AttackTime = 15;

namespace {

constexpr int kSiegeWorld = 30;
constexpr int kMainSceneId = 5;
constexpr double kArrowLineIntervalMs = 2000.0;
constexpr double kStandingCellMs = 10000.0;

// Client-log throttle of the arrow fallback line.
bool g_arrowLogged = false;
double g_arrowLoggedAtMs = 0.0;
// The Razoz Udezov standing rule: the hero's cell and when it arrived there.
bool g_standingKnown = false;
int g_standingX = 0;
int g_standingY = 0;
double g_standingSinceMs = 0.0;
// One remembered chatter text per world of the pinned NPCs (worlds 0 and 2).
int g_pinnedText[2] = {-1, -1};

struct UpdateFrame {
  double tick;
  bool logicTick;
  int world;
};

UpdateFrame CurrentUpdateFrame() {
  return {client::GetTickFactor(), client::GetFrameTiming().logicTick, CurrentWorld()};
}

// The same action numbers on any other model do not count as bow actions.
bool IsAnyBowAction(const OBJECT& o) { return o.Type == MODEL_PLAYER && IsPlayerBowAction(o.CurrentAction); }

// count values from low on, as a float offset.
float RandomSpan(int low, int count) { return static_cast<float>(RandomBetween(low, low + count - 1)); }

// strnlen keeps the read inside the Name array even when the name fills it without a terminator.
// The finished label is cut to 63 bytes.
void QueueModel350Label(CHARACTER& c, OBJECT& o) {
  // A text file's placeholder is filled by the checked filler, never used as a format.
  std::string label = std::string(c.Name, strnlen(c.Name, sizeof c.Name)) + " .";
  label += text::FormatTextArgs(text::GetGlobalText(1176), {static_cast<int>(c.LookVariant)});
  if (label.size() > 63) label.resize(63);
  CharacterFrameServices().QueueWorldLabel(label.c_str(), o.Position);
}

// Reached from any character's update but follows only the hero. Once the wait is over, the first
// call restarts the clock, which keeps the later calls of that frame quiet.
void ApplyStandingCellRule() {
  if (Hero == nullptr) return;
  const double now = client::WorldTimeMs;
  if (!g_standingKnown || Hero->PositionX != g_standingX || Hero->PositionY != g_standingY) {
    g_standingKnown = true;
    g_standingX = Hero->PositionX;
    g_standingY = Hero->PositionY;
    g_standingSinceMs = now;
    return;
  }
  if (now - g_standingSinceMs < kStandingCellMs) return;
  if (Terrain().TerrainAttributes[GetTerrainIndexWrapped(g_standingX, g_standingY)] & kTerrainNoGround)
    CharacterFrameServices().SendStandingCell(g_standingX, g_standingY);
  // The wait begins again whether or not the cell was reported: a hero that arrived at 1000 ms is
  // checked at 11000 ms and, if it has not moved, about 10000 ms after that.
  g_standingSinceMs = now;
}

void SpawnShockJoints(const assets::BMD& model, OBJECT& o) {
  for (int b = 0; b < model.NumBones && b < static_cast<int>(model.Bones.size()); ++b) {
    const assets::ModelBone& bone = model.Bones[static_cast<size_t>(b)];
    // A joint runs from a bone to its parent, so root bones, which have no parent, are left out
    // along with empty ones.
    if (bone.EmptyBone || bone.Parent < 0 || bone.Parent >= model.NumBones) continue;
    float start[3];
    float end[3];
    if (!BonePoint(model, o, b, 0.0f, 0.0f, 0.0f, start) ||
        !BonePoint(model, o, bone.Parent, 0.0f, 0.0f, 0.0f, end))
      continue;
    for (int i = 0; i < 3; ++i) {
      // 41 values from -20 on give -20 to 20, drawn anew for each coordinate, so the joints
      // flicker around the skeleton.
      start[i] += RandomSpan(-20, 41);
      end[i] += RandomSpan(-20, 41);
    }
    GetEffectSpawner().SpawnJointPaced(32134, start, end, o.Angle, 7, nullptr, 20.0f);
  }
}

void LogArrowFallback(const OBJECT& o) {
  const double now = client::GetMonotonicMs();
  // The flag lets the first line through; with the time alone, a clock still below 2000 ms would
  // hold it back.
  if (g_arrowLogged && now - g_arrowLoggedAtMs < kArrowLineIntervalMs) return;
  g_arrowLogged = true;
  g_arrowLoggedAtMs = now;
  ClientLogWrite(
      "[ARROW] animacao do arco terminou antes do AttackTime (acao=%d fps=%.0f zoom=%.2f) - flecha criada pelo "
      "fallback\r\n",
      static_cast<int>(o.CurrentAction), client::GetFrameTiming().displayedFps,
      static_cast<double>(CharacterFrameServices().CameraZoomRatio()));
}

// False when the attack's target names no record: the caster's update ends.
bool ReachAttackMoment(CHARACTER& c, OBJECT& o, float light[3]) {
  // Read before it is cleared below, because both the log test and the hit hook still need it.
  const bool bowPending = c.BowAttackPending != 0;
  // Timer and flag are reset ahead of the target look-up, so an attack whose target has no record
  // does not come due again on the next frame. On that early return Skill, SkillSerial and
  // AttackVariant keep their values.
  c.AttackTimer = {};
  c.BowAttackPending = 0;
  if (bowPending && !IsAnyBowAction(o) && &c == Hero) LogArrowFallback(o);
  ICharacterFrameServices& services = CharacterFrameServices();
  o.EventState = services.GetAttackTargetKey(c, services.SelectedCharacterIndex(), 0);
  ICharacterEffectHooks& hooks = CharacterEffectHooks();
  hooks.AttackMomentSkillEffects(c, o, light);
  CHARACTER* target = nullptr;
  if (c.TargetIndex != -1) {
    // The index comes from a packet: only the pool's look-up may turn it into a record.
    target = GetCharacter(c.TargetIndex);
    if (target == nullptr) return false;
  }
  // The target is null here when TargetIndex is -1, an attack without a target record. The skill
  // fields are cleared only after this call, as the hook is given the record and can still read
  // them.
  hooks.AttackMomentHit(c, o, target, bowPending, light);
  c.Skill = 0;
  c.SkillSerial = 0;
  c.AttackVariant = 0;
  return true;
}

void StepDeleteCountdown(CHARACTER& c, OBJECT& o, double tick) {
  client::FrameStepRange& d = c.DeleteCountdown;
  if (d.current > 0.0) {
    d.previous = d.current;
    d.current -= tick;
  }
  // The update that brings the countdown to zero or below deletes the record: from 2.0 with a tick
  // of 1.0, the first step leaves 1.0 and returns, the second reaches 0.0 and goes on.
  if (d.Passes(-128) || d.current > 0.0) return;
  // The resting value the test above looks for. Left at zero, the countdown would count as just
  // expired on each later update and delete the record again.
  d = {-128.0, -128.0};
  DeleteCharacterRecord(&c, &o);
}

bool IsPinnedNpc(const OBJECT& o, int world) {
  return o.Kind == 4 && (world == 0 || world == 2) && o.Type == MODEL_PLAYER && o.SubType >= 362 &&
         o.SubType <= 364;
}

void ShowNpcChatter(CHARACTER& c, const OBJECT& o, int world) {
  int text = -1;
  if (o.Type == 1180 && world != kSiegeWorld) text = 1974;
  if (o.Type == 1186) text = 1975;
  if (o.Type == 1188) text = 1976;
  if (o.Type == MODEL_PLAYER && c.MonsterIndex == 257) text = 1827;
  if (text < 0) return;
  CharacterFrameServices().AddHeadChat(c.Name, text::GetGlobalText(text).c_str(), c);
}

void PinnedIdleVariety(CHARACTER& c, OBJECT& o, int world) {
  // Another action first leads back to 1, and only a finished 1 draws a new one, so two variations
  // never follow each other directly.
  if (o.CurrentAction != 1) {
    SetObjectAction(o, 1, 0);
    return;
  }
  const int r = client::Rand() % 100;
  // Of 100 values, 80 stay with action 1 and the other four actions get 5 each: 87, for example,
  // gives 193.
  const int action = r < 80 ? 1 : r < 85 ? 191 : r < 90 ? 193 : r < 95 ? 205 : 199;
  SetObjectAction(o, action, 0);
  if (world != 0 && world != 2) return;
  int& remembered = g_pinnedText[world == 0 ? 0 : 1];
  // A new text is drawn only when the action differs from the prior one; otherwise the last text
  // is repeated. While the slot is still -1 nothing is said.
  if (o.CurrentAction != o.PriorAction) remembered = world == 2 ? (client::Rand() % 2 == 0 ? 904 : 905) : 823;
  if (remembered >= 0)
    CharacterFrameServices().AddHeadChat(c.Name, text::GetGlobalText(remembered).c_str(), c);
}

void RandomIdleOfTwoModels(OBJECT& o, assets::BMD& model, bool logicTick) {
  if (!logicTick || (o.Type != 905 && o.Type != 1220)) return;
  const assets::ModelAction* action = model.GetAction(o.CurrentAction);
  // Holds while the whole part of the frame equals the last key: with 10 keys, from 9.0 to just
  // under 10.0. Several drawn frames can fall in that stretch, so the logic-tick test above keeps
  // the draw from running on each of them.
  if (action == nullptr || static_cast<int>(o.AnimationFrame) != action->NumKeys - 1) return;
  // Type 905 changes only between actions 0 and 1 and keeps any other, while type 1220 is sent to
  // 0 or 1 from whatever it was playing.
  if (o.Type == 905) {
    if (o.CurrentAction == 0 || o.CurrentAction == 1) SetObjectAction(o, client::Rand() % 10 == 0 ? 1 : 0, 0);
    return;
  }
  SetObjectAction(o, client::Rand() % 32 == 0 ? 1 : 0, 0);
}

// Both ends belong to a span, so a single action is written as {73, 73}.
bool InActionSpans(int action, std::initializer_list<std::pair<int, int>> spans) {
  for (const auto& s : spans)
    if (action >= s.first && action <= s.second) return true;
  return false;
}

void ThrowDeadBody(CHARACTER& c, OBJECT& o, const assets::BMD& model, double tick) {
  const float t = static_cast<float>(tick);
  if (c.DieTimer.current < 15.0) {
    // The loss grows by one per tick, and the floor at zero keeps the body from flying back. With
    // a tick of 1, a speed of 10 and AnimationSpeed at 1, the speed goes 9, 7, 4, 0.
    o.Direction[1] = std::max(0.0f, o.Direction[1] - o.AnimationSpeed * t);
    o.AnimationSpeed += t;
    client::Matrix34 rotation;
    // Direction is relative to the body; turning it by HeadTurn gives the movement in the world.
    client::EulerDegreesToMatrix(o.HeadTurn, rotation);
    float moved[3];
    client::RotateVector(o.Direction, rotation, moved);
    for (int i = 0; i < 3; ++i) o.Position[i] += moved[i] * t;
  }
  // The particles outlast the throw, which ends at 15: for DeathKind 40 they go on until the timer
  // passes 30.
  if (c.DeathKind != 40 || c.DieTimer.current > 30.0) return;
  static constexpr float kLight[3] = {0.3f, 0.3f, 1.0f};
  for (int i = 0; i < 10; ++i) {
    float p[3];
    // The draw covers bones 0 to 31 whatever the model has; a bone that yields no point just costs
    // one particle.
    if (!BonePoint(model, o, client::Rand() % 32, 0.0f, 0.0f, 0.0f, p)) continue;
    GetEffectSpawner().SpawnParticlePaced(32002, p, o.Angle, kLight, 5,
                                          0.5f + static_cast<float>(client::Rand() % 100) / 50.0f);
  }
}

bool IsEvenWholeNumber(double v) { return v == std::floor(v) && std::fmod(v, 2.0) == 0.0; }

}  // namespace

bool IsPlayerBowAction(int action) {
  switch (action) {
    case 50:
    case 51:
    case 52:
    case 53:
    case 58:
    case 59:
    case 98:
    case 101:
      return true;
    default:
      return false;
  }
}

int ClassAttackTimeOf(const CHARACTER& c) {
  int time = 15;
  // The 15 stands for characters that are neither the hero nor of Kind 1, and for a class whose
  // time the service leaves unset.
  if (&c == Hero || c.Object.Kind == 1) CharacterFrameServices().GetClassAttackTime(c.GetBaseClass(), time);
  return time;
}

void ResetCharacterUpdateState() {
  g_arrowLogged = false;
  g_arrowLoggedAtMs = 0.0;
  g_standingKnown = false;
  // The standing cell and its time need no reset: with g_standingKnown false, the next check
  // overwrites them before reading them.
  g_pinnedText[0] = g_pinnedText[1] = -1;
}

void UpdateCharacter(CHARACTER& c, OBJECT& o) {
  const UpdateFrame f = CurrentUpdateFrame();
  const float t = static_cast<float>(f.tick);
  float light[3] = {1.0f, 1.0f, 1.0f};
  ICharacterFrameServices& services = CharacterFrameServices();
  ICharacterEffectHooks& hooks = CharacterEffectHooks();

  // Queued ahead of the model test, so the label appears even while the model is not loaded.
  if (o.Type == 350) QueueModel350Label(c, o);
  assets::BMD* model = FindLoadedModel(o.Type);
  if (model == nullptr) return;
  // The model is looked up by type and shared by its characters, so it must take this object's
  // origin, scale and action before the steps below use it; otherwise it would still carry those
  // of the character updated before.
  for (int i = 0; i < 3; ++i) model->BodyOrigin[i] = o.Position[i];
  model->ModelScale = o.Scale;
  model->CurrentAction = o.CurrentAction;

  if (IsChaosCastleWorld(f.world)) ApplyStandingCellRule();
  if (&c == Hero) services.StepHeroCountdowns();
  UpdateCharacterSlideAndSpin(c, o);
  UpdateDyingCharacter(c, o, *model);
  services.UpdateObjectFade(o);
  // The last step may overshoot to just below zero, so readers should test for a positive value,
  // not for an exact zero.
  if (c.DecayCounter > 0.0f) c.DecayCounter -= 0.03f * t;
  UpdateCharacterAnimation(c, o, *model);

  // Above zero means dying. The timer advances after UpdateDyingCharacter, which therefore worked
  // with the value before this step. The die action is set again on each update from 15 on, or
  // from the start in a blood castle world when EventFlag is set.
  if (c.DieTimer.current > 0.0) {
    c.DieTimer.previous = c.DieTimer.current;
    c.DieTimer.current += f.tick;
    if (c.DieTimer.current >= 15.0 || (IsBloodCastleWorld(f.world) && o.EventFlag)) SetCharacterDieAction(c);
  }

  // The joints are spawned on each update, but the count falls only on logic ticks. In the siege
  // world the count is left as it is.
  if (f.world != kSiegeWorld && o.ShockTicks != 0) {
    SpawnShockJoints(*model, o);
    if (f.logicTick) --o.ShockTicks;
  }

  if ((o.CurrentAction == 81 || o.CurrentAction == 83 || o.CurrentAction == 94) && o.AnimationFrame > 5.5f) {
    static constexpr float kSparkLight[3] = {0.3f, 0.5f, 1.0f};
    float p[3];
    if (BonePoint(*model, o, 42, 0.0f, 0.0f, 0.0f, p))
      GetEffectSpawner().SpawnParticlePaced(32002, p, o.Angle, kSparkLight, 0, 1.0f);
    // The attack hooks below receive this tint, so this step has to run before them.
    std::memcpy(light, kSparkLight, sizeof light);
  }

  if (c.AttackTimer.current >= 1.0) {
    // Remembers that a bow action was seen during the attack, because its animation may be over by
    // the time the attack moment comes.
    if (IsAnyBowAction(o)) c.BowAttackPending = 1;
    AttackTime = ClassAttackTimeOf(c);
    hooks.UpdateSkillAttackEffects(c, o, light);
    hooks.UpdateMonsterAttackEffects(c, o);
    // Stepped after the hooks, which see the value before this frame's tick, while the test below
    // sees the one after it.
    c.AttackTimer.previous = c.AttackTimer.current;
    c.AttackTimer.current += f.tick;
  }
  // AttackTime is fresh only if the block above ran, hence the first comparison. With a time of 15
  // and a tick of 1, a timer starting at 1 gets there on the 14th update, unless a hook changes
  // it.
  if (c.AttackTimer.current >= 1.0 && c.AttackTimer.current >= AttackTime && !ReachAttackMoment(c, o, light)) return;

  StepDeleteCountdown(c, o, f.tick);
  services.CollectModel863Marker(c);
  hooks.UpdateWeaponTrail(c, o, *model);
  if (o.Type == 406) services.SpawnDustPuff(0, o, 0.0f, 0.0f, 0.0f);
  services.UpdateDarkSpirit(c);
  if (c.DieTimer.current > 0.0) {
    o.Buffs.UnregisterBuff(10);
    o.Buffs.UnregisterBuff(11);
  }
}

void UpdateCharacterAnimation(CHARACTER& c, OBJECT& o, assets::BMD& model) {
  const UpdateFrame f = CurrentUpdateFrame();
  const bool pinned = IsPinnedNpc(o, f.world);
  if (o.Kind == 4) {
    if (pinned) {
      // Written on each update, so a turn made by the spin step earlier in the frame does not
      // last.
      o.Angle[0] = 0.0f;
      o.Angle[1] = 0.0f;
      o.Angle[2] = f.world == 0 ? 90.0f : 0.0f;
    }
    if (client::Rand() % 2 == 0) ShowNpcChatter(c, o, f.world);
  }
  if (!AnimateCharacterObject(c, o)) {
    // A false result is taken as the end of the action. For the player model the service has the
    // first say over what follows, then the pinned rule, then the general one.
    c.PendingActionValue = -1;
    c.ActionStep = 0;
    if (o.Type == MODEL_PLAYER) {
      if (!CharacterFrameServices().ApplyNpc247Action(c, o)) {
        if (pinned)
          PinnedIdleVariety(c, o, f.world);
        else
          ApplyPlayerActionEnd(c, o);
      }
    } else {
      PlayIdleVariation(c, o);
    }
    // Looks at the action chosen just above, not at the one that ended.
    if (o.CurrentAction == 0 || o.CurrentAction == 1) CharacterEffectHooks().PlayMonsterSound(c, o);
    // Comes after the choice of action, so it overrides a frame set there.
    if (o.Type == 350) o.AnimationFrame = 8.0f;
  }
  RandomIdleOfTwoModels(o, model, f.logicTick);
}

void ApplyPlayerActionEnd(CHARACTER& c, OBJECT& o) {
  const int action = o.CurrentAction;
  // An action outside these spans is not sent back to standing when it ends; 231 and 232 are left
  // out, so a dead body does not get up.
  if (InActionSpans(action, {{0, 14},
                             {38, 71},
                             {73, 73},
                             {76, 76},
                             {78, 78},
                             {80, 109},
                             {122, 142},
                             {145, 230},
                             {247, 258},
                             {262, 269},
                             {274, 283},
                             {285, 285}})) {
    SetCharacterStandAction(c);
  } else if ((action == 231 || action == 232) && !c.DeathEffectDone) {
    // The end of the action can be met again on later updates; the flag limits the burst to one.
    c.DeathEffectDone = 1;
    GetEffectSpawner().SpawnDeathBurst(o);
  }
  // 72 is in none of the spans, so rewinding its frame makes it repeat.
  if (o.CurrentAction == 72) o.AnimationFrame = 0.0f;
}

void UpdateDyingCharacter(CHARACTER& c, OBJECT& o, assets::BMD& model) {
  if (c.DieTimer.current <= 0.0) return;
  const UpdateFrame f = CurrentUpdateFrame();
  const float t = static_cast<float>(f.tick);
  o.Buffs.UnregisterBuffList({61, 18, 57, 72});
  float rate = 0.02f;
  if (o.Type == 809 && f.world == 7) rate = 0.05f;
  if (o.Type == 841) rate = o.AuxTimer.current < 100.0 ? 0.02f : 0.01f;
  // At 0.02 and a tick of 1, a fade starting from 0 takes 50 ticks to reach 1.0, and Alpha then
  // falls from 1 towards 0 over the next 50.
  c.DeathFade += rate * t;
  if (c.DeathFade >= 1.0f) {
    if (o.Type != 893) o.Alpha = 1.0f - (c.DeathFade - 1.0f);
    // The hero is never retired here, however far it fades; it takes the other branch and keeps
    // sinking.
    if (o.Alpha < 0.01f && &c != Hero) {
      o.Live = 0;
      c.DeathKind = 0;
      o.EventFlag = 0;
      o.EffectState = 0;
      RemoveBoneLinks(c);
      CharacterFrameServices().RemoveHealthBar(c.Key);
    } else {
      o.Position[2] -= 0.4f * t;
    }
    // Repeated on each update once the fade has reached 1.0, so it also runs for a record whose
    // cloth has already gone.
    DeleteCloth(&c, &o, nullptr);
  }

  if (IsBloodCastleWorld(f.world)) {
    if (o.EventFlag) UpdateEventDeathFlight(c, o);
  } else if (IsChaosCastleWorld(f.world)) {
    double limit = 25.0;
    if (o.EventFlag) {
      UpdateEventDeathFlight(c, o);
      limit = 15.0;
    }
    const double d = c.DieTimer.current;
    // The bursts fill the ten ticks before the limit: 15 to 25, or 5 to 15 during an event flight.
    // Even whole values are skipped, so a tick of exactly 1 gives 5, 7, 9 and so on, while
    // fractions such as 6.4 pass.
    if (d >= limit - 10.0 && d <= limit && !IsEvenWholeNumber(d)) {
      float p[3];
      for (int i = 0; i < 3; ++i) p[i] = o.Position[i] + RandomSpan(-80, 160);
      p[2] += 50.0f;
      CharacterFrameServices().SpawnSparkBurst(p, 1, 0);
    }
  } else if (c.DeathKind == 40 || c.DeathKind == 59) {
    ThrowDeadBody(c, o, model, f.tick);
  }

  if (CharacterNeighbours().SceneId() == kMainSceneId && (f.world == 7 || f.world == 67)) {
    for (int i = 0; i < 4; ++i) {
      const float p[3] = {o.Position[0] + RandomSpan(-64, 128), o.Position[1] + RandomSpan(-64, 128),
                          o.Position[2] + RandomSpan(0, 256)};
      GetEffectSpawner().SpawnParticlePaced(32214, p, o.Angle, o.Light, 0, 1.0f);
    }
  }
}

void UpdateCharacterSlideAndSpin(CHARACTER& c, OBJECT& o) {
  const UpdateFrame f = CurrentUpdateFrame();
  const float t = static_cast<float>(f.tick);
  if (c.SpinTicks != 0) {
    // SpinTicks is both the count and the speed: from 3, with a tick of 1, the turns are 30, 20
    // and 10 degrees, so the spin slows to a stop.
    o.Angle[2] += static_cast<float>(c.SpinTicks) * 10.0f * t;
    if (f.logicTick) --c.SpinTicks;
  }
  if (c.SlideStep != 0) {
    // The share of the remaining distance covered per tick: at 0.2, a gap of 100 shrinks to 80,
    // then 64. Type 829 closes in more slowly.
    const float k = o.Type == 829 ? 0.07f : 0.2f;
    if (!IsChaosCastleWorld(f.world)) {
      // Aims at the middle of the cell: 12 gives 1250. The chaos castle branch aims at its corner,
      // 1200.
      const float tx = (static_cast<float>(c.TargetX) + 0.5f) * 100.0f;
      const float ty = (static_cast<float>(c.TargetY) + 0.5f) * 100.0f;
      o.Position[0] += (tx - o.Position[0]) * k * t;
      o.Position[1] += (ty - o.Position[1]) * k * t;
      // Type 406 is left out because the fall at the end of this function sets its height.
      if (o.Type != 406) o.Position[2] = CharacterGround().Height(o.Position[0], o.Position[1]);
      if (f.logicTick) ++c.SlideStep;
      if (c.SlideStep >= 16) {
        if (o.Type == 829) SetCharacterStandAction(c);
        // The slide ends by count, not by arrival, and the position stays where the easing left
        // it, a little short of the target.
        c.SlideStep = 0;
      }
    } else {
      const float tx = static_cast<float>(c.TargetX) * 100.0f;
      const float ty = static_cast<float>(c.TargetY) * 100.0f;
      o.Position[0] += (tx - o.Position[0]) * k * t;
      o.Position[1] += (ty - o.Position[1]) * k * t;
      if (f.logicTick) ++c.SlideStep;
      if (c.SlideStep >= 16) {
        SetCharacterStandAction(c);
        // Here the rest of the gap is closed at once and the record's cell follows, so position
        // and cell agree when the slide ends.
        o.Position[0] = tx;
        o.Position[1] = ty;
        c.PositionX = c.TargetX;
        c.PositionY = c.TargetY;
        c.SlideStep = 0;
      }
    }
  }
  if (o.Type == 406) {
    o.Position[2] += o.Gravity * t;
    o.Gravity -= 6.0f * t;
    const float ground = CharacterGround().Height(o.Position[0], o.Position[1]) + 30.0f;
    if (o.Position[2] < ground) {
      o.Position[2] = ground;
      // The bounce keeps 40 percent of the speed and turns it upwards: landing at -20 gives 8.
      // Resting height is 30 above the ground.
      o.Gravity = -0.4f * o.Gravity;
    }
    const float damping = static_cast<float>(client::PowTickFactor(0.8));
    for (int i = 0; i < 3; ++i) {
      o.Angle[i] += o.Direction[i];
      o.Direction[i] *= damping;
    }
  }
}

}  // namespace qx::world
