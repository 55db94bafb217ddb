/*
 * Runs the boss, the knight models, the weekend gates and a few objects of this hall, asking the
 * hub map first when it draws objects and monster visuals. MoveMonsterEffects picks effects by
 * action and frame: the boss goes through the sword table, the knights through trails, lightning
 * and a blow. Gates are moved into place as they are drawn. The throw latch lives in the object's
 * ShotLock, and the rage flags sit in rage_ until RageBurst clears them.
 */
#include "world/maps/event/EmpireGuardian4Map.h"

#include <cmath>
#include <initializer_list>

#include "assets/BMD.h"
#include "world/EffectSpawner.h"
#include "world/character/CharacterEffectPoints.h"
#include "world/maps/MapManager.h"
#include "world/maps/event/EmpireGuardian1Map.h"
#include "world/maps/event/EmpireGuardianKit.h"
#include "world/maps/event/EmpireGuardianObjects.h"

namespace qx::world {

namespace {

// The rate is in radians per millisecond, so 0.004 gives a wave of about 1571 ms.
float Sine72(double rate) { return static_cast<float>(std::sin(fort::WorldTime() * rate)); }

// World 0 matches any world, and the box edges are inclusive tiles of 100 units. Each target lies
// inside its own box, so placing a gate again leaves it where it is: 22500, 16000 is tile 225,
// 160, right on the upper edges of its box.
const fort::GateRow kWeekendGates[] = {
    {963, 0, 49, 51, 68, 70, 5080, 6920, 1.0f},      {963, 0, 51, 53, 190, 192, 5270, 19120, 1.0f},
    {963, 0, 196, 198, 131, 133, 19750, 13220, 1.0f}, {964, 0, 80, 82, 68, 70, 8115, 6880, 0.8f},
    {964, 0, 31, 33, 89, 91, 3250, 9000, 0.9f},       {964, 0, 33, 35, 175, 177, 3470, 17600, 0.8f},
    {964, 0, 68, 70, 165, 167, 6915, 16650, 0.9f},    {964, 0, 155, 157, 131, 133, 15710, 13250, 0.9f},
    {964, 0, 223, 225, 158, 160, 22500, 16000, 0.8f}, {964, 0, 213, 215, 23, 25, 21480, 2430, 0.9f},
};

// ---- The boss's swords

struct SwordThrow {
  int sword;
  int bone;
};
// In each row of the table a sword is either carried or thrown, never both, and the two lists
// together hold all five; a sword left out of both would not be spawned during that action.
struct SwordPlan {
  int action;
  std::initializer_list<int> carried;
  float windowEnd;  // the throws fire in frame [0, windowEnd)
  int subType;
  std::initializer_list<SwordThrow> thrown;
};
const SwordPlan kSwordPlans[] = {
    {3, {660, 662, 664}, 0.5f, 1, {{661, 2}, {663, 10}}},
    {4, {661, 663, 664}, 0.7f, 1, {{660, 4}, {662, 8}}},
    {8, {}, 0.5f, 3, {{660, 4}, {662, 8}, {661, 2}, {663, 10}, {664, 6}}},
    {9, {660, 661, 662, 663}, 0.5f, 1, {{664, 6}}},
};
constexpr int kAllBossSwords[] = {660, 661, 662, 663, 664};

// Works in two halves: the carried swords depend on the logic tick, the throws on the animation
// frame and the ShotLock latch. An action with no plan carries all five and throws none.
void BossSwords72(CHARACTER& c, OBJECT& o, assets::BMD& m) {
  IEffectSpawner& fx = fort::Fx();
  const SwordPlan* plan = nullptr;
  for (const SwordPlan& p : kSwordPlans)
    if (p.action == o.CurrentAction) plan = &p;
  // Carried swords follow the boss as one-tick effects, re-made each logic tick.
  if (fort::IsLogicTick()) {
    const auto carry = [&](int sword) { fx.SpawnEffectKeyed(sword, o.Position, o.Angle, o.Light, 0, &o, o.Scale, 0, 0); };
    if (plan != nullptr) {
      for (int sword : plan->carried) carry(sword);
    } else {
      for (int sword : kAllBossSwords) carry(sword);
    }
  }
  if (plan == nullptr) return;
  // The latch lets the throw fire once per pass through its window.
  if (!fort::FrameIn(o, 0.0f, plan->windowEnd)) {
    o.ShotLock = 0;
    return;
  }
  if (o.ShotLock != 0) return;
  // Set before the target is looked up, so a pass without a target is spent and is not retried on
  // later frames of the window.
  o.ShotLock = 1;
  OBJECT* target = fort::TargetObject(c);
  if (target == nullptr) return;
  for (const SwordThrow& t : plan->thrown) {
    float p[3];
    if (!fort::OwnBone(m, o, t.bone, 0, 0, 0, p)) CopyVector(o.Position, p);
    // The target's position travels in the argument that holds the light for the carried swords.
    fx.SpawnEffectKeyed(t.sword, p, o.Angle, target->Position, plan->subType, &o, o.Scale, 0, 0);
  }
}

// The knight's blow in action 8 (as model 946's): the object's light carries the target's position.
void KnightBlow72(CHARACTER& c, OBJECT& o) {
  OBJECT* target = fort::TargetObject(c);
  if (target == nullptr) return;
  CopyVector(target->Position, o.Light);
  fort::Fx().SpawnEffectKeyed(665, o.Position, o.Angle, o.Light, 0, &o, 1.0f, 0, 0);
}

void KnightLightning72(OBJECT& o, assets::BMD& m) {
  IEffectSpawner& fx = fort::Fx();
  const float speed = fort::PlaySpeed(m, o);
  float frame = o.AnimationFrame - speed;
  // One hundred samples a tenth of a step apart reach far past the drawn frame: at frame 9.0 and
  // speed 0.3 they run from 8.7 to 11.67.
  for (int i = 0; i < 100; ++i) {
    fort::PoseSampled(m, o, frame);
    frame += speed / 10.0f;
    float p[3];
    // The bone is the same for all samples, so if it cannot be read once it would fail for the
    // rest too; hence a return and not a continue.
    if (!fort::LastSampledPoint(m, 61, p)) return;
    fx.SpawnParticlePaced(32071, p, o.Angle, kWhiteLight, 0, 1.0f);
    const float turn[3] = {static_cast<float>(fort::Random() % 360), 0.0f, static_cast<float>(fort::Random() % 360)};
    float from[3];
    TurnedPoint(p, turn, 0.0f, static_cast<float>(fort::Random() % 100 + 100), 0.0f, from);
    // Paced: a hundred joints a drawn frame would empty the joint pool.
    fx.SpawnJointPaced(32134, from, p, turn, 3, nullptr, 10.0f);
  }
}

void BoneSprite72(const assets::BMD& m, OBJECT& o, int bone, float scale, const float light[3], int type = 32002,
              const float* local = nullptr) {
  float p[3];
  fort::ObjectBone(m, o, bone, p, local);
  fort::Fx().SpawnSprite(type, p, scale, light, nullptr, 0.0f, 0);
}

}  // namespace

GMEmpireGuardian4::GMEmpireGuardian4() : GMEmpireGuardianWing(4, IsEmpireGuardian4World, true, false) {}

std::shared_ptr<BaseMap> CreateEmpireGuardian4Map() { return std::make_shared<GMEmpireGuardian4>(); }

bool GMEmpireGuardian4::RenderObjectMesh(OBJECT* object, assets::BMD* model, int flag) {
  if (object == nullptr || model == nullptr || !InWorld()) return false;
  if (GMEmpireGuardian1* hub = GetEmpireGuardian1Map(); hub != nullptr && hub->RenderObjectMesh(object, model, flag))
    return true;
  OBJECT& o = *object;
  assets::BMD& m = *model;
  switch (o.Type) {
    case 941: fort::ObjectBody(m, o); return true;
    case 942: {
      for (int mesh : {0, 1, 2, 3}) fort::ObjectMesh(m, o, mesh);
      // Made after the four plain meshes so that they keep the normal light; mesh 3 is then drawn
      // again in chrome at 0.3, and the destructor restores the light on return.
      const fort::BodyLightScope light(m, 0.3f, 0.3f, 0.3f);
      fort::ObjectMesh(m, o, 3, fort::kChromeBright);
      return true;
    }
    case 963:
      fort::PlaceGate(o, kWeekendGates, static_cast<int>(std::size(kWeekendGates)));
      fort::ObjectBody(m, o);
      return true;
    case 964:
      // In action 6 the gate is not drawn, and UpdateMonsterVisual makes an effect for that action
      // instead. True still reports the object as handled.
      if (o.CurrentAction == 6) return true;
      fort::PlaceGate(o, kWeekendGates, static_cast<int>(std::size(kWeekendGates)));
      fort::ObjectBody(m, o);
      return true;
    case 96:
    case 97:
    case 100: return fort::FortObjectMesh(o, m, true);
    default: return false;
  }
}

bool GMEmpireGuardian4::UpdateMonsterVisual(OBJECT* object, assets::BMD* model) {
  if (object == nullptr || model == nullptr || !InWorld()) return false;
  if (GMEmpireGuardian1* hub = GetEmpireGuardian1Map(); hub != nullptr && hub->UpdateMonsterVisual(object, model))
    return true;
  OBJECT& o = *object;
  if (o.Type != 964) return false;
  // FortExtras starts this timer at {100, 100}. Once the test at 100 passes, the timer is set to
  // {90, 90}, so the next test starts from the lower value.
  if (o.CurrentAction == 6 && o.AuxTimer.Passes(100)) {
    o.AuxTimer = {90.0, 90.0};
    float p[3];
    if (!fort::OwnBone(*model, o, 0, 200, 0, 0, p)) CopyVector(o.Position, p);
    fort::Fx().SpawnEffect(636, p, o.Angle, o.Light, 1, &o);
  }
  return true;
}

void GMEmpireGuardian4::UpdateMonsterMove(CHARACTER* character, OBJECT* object, assets::BMD* model) {
  if (object == nullptr) return;
  const int type = object->Type;
  if (type != 943 && (type < 955 || type > 958)) return;
  if (GMEmpireGuardian1* hub = GetEmpireGuardian1Map()) hub->UpdateMonsterMove(character, object, model);
}

bool GMEmpireGuardian4::RenderMonsterVisual(CHARACTER* character, OBJECT* object, assets::BMD* model) {
  if (character == nullptr || object == nullptr || model == nullptr) return false;
  if (GMEmpireGuardian1* hub = GetEmpireGuardian1Map(); hub != nullptr && hub->RenderMonsterVisual(character, object, model))
    return true;
  OBJECT& o = *object;
  assets::BMD& m = *model;
  switch (o.Type) {
    case 941: {
      CopyVector(o.Position, m.BodyOrigin);
      // g runs from 0 to 2, so the red channel swings between 0.9 and 1.4 and the first sprite's
      // scale between 1.5 and 1.9.
      const float g = Sine72(0.004) + 1.0f;
      const float red[3] = {0.25f * g + 0.9f, 0.25f * g + 0.3f, 0.25f * g + 0.2f};
      static constexpr float kEye[3] = {0.0f, 5.0f, 0.0f};
      BoneSprite72(m, o, 57, 0.2f * g + 1.5f, red, 32431, kEye);
      BoneSprite72(m, o, 57, 0.2f * g + 2.0f, red, 32431, kEye);
      static constexpr float kBelow[3] = {0.0f, -10.0f, 0.0f};
      static constexpr float kSpark[3] = {1.0f, 0.0f, 0.0f};
      float p[3];
      fort::ObjectBone(m, o, 57, p, kBelow);
      fort::Fx().SpawnParticlePaced(32049, p, o.Angle, kSpark, 10, 2.0f);
      fort::BuffSparks(o, m, true);
      return true;
    }
    case 942:
    case 959: {
      CopyVector(o.Position, m.BodyOrigin);
      const float s = Sine72(0.004) + 1.0f;
      const float warm[3] = {0.05f * s + 0.6f, 0.05f * s + 0.2f, 0.05f * s + 0.1f};
      for (int bone : {50, 54, 59, 60, 53, 55, 56, 57}) BoneSprite72(m, o, bone, 0.2f * s + 1.6f, warm);
      // The cosine leads the sine by a quarter wave, about 393 ms, so the warm and the pink
      // sprites do not peak together.
      const float c = static_cast<float>(std::cos(fort::WorldTime() * 0.004)) + 1.0f;
      const float pink[3] = {0.1f * c + 0.9f, 0.1f * c + 0.1f, 0.1f * c + 0.6f};
      for (int bone : {29, 30}) BoneSprite72(m, o, bone, 0.2f * c + 1.6f, pink);
      for (int bone : {31, 67}) BoneSprite72(m, o, bone, 0.2f * c + 0.96f, pink);
      for (int bone : {66, 65, 9, 28, 64}) BoneSprite72(m, o, bone, 0.2f * c + 1.6f, pink);
      const float rose[3] = {0.25f * c + 0.9f, 0.25f * c + 0.1f, 0.25f * c + 0.4f};
      for (int bone : {7, 11, 33}) {
        BoneSprite72(m, o, bone, 0.2f * c + 1.3f, rose);
        BoneSprite72(m, o, bone, 0.2f * c + 1.3f, rose);
      }
      BoneSprite72(m, o, 5, 0.2f * c + 2.3f, rose);
      fort::BuffSparks(o, m, true);
      return true;
    }
    default: return false;
  }
}

bool GMEmpireGuardian4::MoveMonsterEffects(CHARACTER* character, OBJECT* object, assets::BMD* model) {
  if (character == nullptr || object == nullptr || model == nullptr || !InWorld()) return false;
  CHARACTER& c = *character;
  OBJECT& o = *object;
  assets::BMD& m = *model;
  const int action = o.CurrentAction;
  switch (o.Type) {
    case 941:
      // Called in any action, since the carried swords last one tick and must be made again even
      // when the boss is not attacking.
      BossSwords72(c, o, m);
      if (action == 7) fort::RageBurst(o, rage_[0]);
      return true;
    case 942:
    case 959: {
      if (action == 3 && o.AnimationFrame > 7.5f && o.AnimationFrame < 10.8f) {
        fort::TrailLook look{{1.0f, 0.5f, 0.2f}, 0, true, true, 30};
        fort::SampledTrail(c, o, m, 14, 10.0f, {{61, 51, 1}, {61, 51, 2}, {52, 60, 11}, {52, 60, 12}}, look);
      } else if (action == 4) {
        if (fort::FrameWithin(o, 3.0f, 5.0f)) fort::Fx().SpawnEffectPaced(32217, o.Position, o.Angle, kWhiteLight, 1, &o);
        // Refills the shared pose buffer, which does not affect the trail below because
        // SampledTrail poses the model itself before it reads points.
        if (fort::FrameIn(o, 8.0f, 10.1f)) KnightLightning72(o, m);
        if (fort::FrameIn(o, 6.0f, 10.1f)) fort::SampledTrail(c, o, m, 40, 10.0f, {{61, 51, 0}}, {{1.0f, 1.0f, 1.0f}, 2});
      } else if (action == 7) {
        // Slot 1 is the one the roster gives both knight types, so a knight's burst does not clear
        // the boss's flag in slot 0.
        fort::RageBurst(o, rage_[1]);
      } else if (action == 8) {
        if (fort::FrameWithin(o, 0.2f, 1.0f)) KnightBlow72(c, o);
        if (fort::FrameIn(o, 9.8f, 14.0f)) {
          fort::TrailLook look{{1.0f, 1.0f, 1.0f}, 10, true, false, -1};
          fort::SampledTrail(c, o, m, 10, 10.0f, {{58, 52, 0}, {58, 52, 1}, {58, 52, 2}}, look);
        }
      }
      return true;
    }
    default: return false;
  }
}

}  // namespace qx::world
