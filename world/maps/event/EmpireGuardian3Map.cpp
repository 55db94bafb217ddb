/*
 * Adds trails, particles, sprites and joints to this map's own monsters, picked by model type,
 * current action and animation frame. RenderObjectMesh and UpdateMonsterVisual only pass their
 * call to the hub map, while the move and render hooks keep some models for themselves.
 * SampledTrail leaves its last pose in a shared buffer, so points read after it depend on that
 * order. State that outlasts a call sits in the object's ShotLock and Counter and in rage_, whose
 * flag RageBurst clears.
 */
#include "world/maps/event/EmpireGuardian3Map.h"

#include "assets/BMD.h"
#include "world/EffectSpawner.h"
#include "world/character/CharacterEffectPoints.h"
#include "world/creatures/FollowerManager.h"
#include "world/maps/MapManager.h"
#include "world/maps/event/EmpireGuardian1Map.h"
#include "world/maps/event/EmpireGuardianKit.h"

namespace qx::world {

namespace {

// Paced: these streams run every frame of a pose or a window.
void BoneParticle71(const assets::BMD& m, OBJECT& o, int bone, int type, int sub, float scale, const float light[3],
                    float lift = 0.0f) {
  float p[3];
  fort::ObjectBone(m, o, bone, p);
  p[2] += lift;
  fort::Fx().SpawnParticlePaced(type, p, o.Angle, light, sub, scale);
}

// The captain's burning blades in action 8: fire and smoke lines round his
// four blade bones at the last sub-frame posed, paced to the logic ticks (at
// every sub-frame of every drawn frame they would fill the particle pool).
void BladeFire71(const assets::BMD& m, OBJECT& o) {
  static constexpr float kSmoke[3] = {0.9f, 0.9f, 0.9f};
  IEffectSpawner& fx = fort::Fx();
  // Gives whole offsets from -40 to 39, drawn anew for each axis, so fire and smoke at one bone
  // land at different points.
  const auto jitter = [] { return static_cast<float>(fort::Random() % 80 - 40); };
  for (int i = 0; i < 8; ++i) {
    for (int bone : {24, 25, 43, 44}) {
      float p[3];
      // Reads the pose SampledTrail left behind, so the trail must be laid first; a bone the model
      // does not have is skipped.
      if (!fort::LastSampledPoint(m, bone, p)) continue;
      const float fire[3] = {p[0] + jitter(), p[1] + jitter(), p[2] + jitter()};
      fx.SpawnParticlePaced(32071, fire, o.Angle, o.Light, 0, 1.0f);
      const float line[3] = {p[0] + jitter(), p[1] + jitter(), p[2] + jitter()};
      fx.SpawnParticlePaced(32387, line, o.Angle, kSmoke, 3, 1.0f);
    }
  }
}

}  // namespace

GMEmpireGuardian3::GMEmpireGuardian3() : GMEmpireGuardianWing(3, IsEmpireGuardian3World, false, true) {}

std::shared_ptr<BaseMap> CreateEmpireGuardian3Map() { return std::make_shared<GMEmpireGuardian3>(); }

bool GMEmpireGuardian3::RenderObjectMesh(OBJECT* object, assets::BMD* model, int flag) {
  if (object == nullptr || model == nullptr || !InWorld()) return false;
  GMEmpireGuardian1* hub = GetEmpireGuardian1Map();
  return hub != nullptr && hub->RenderObjectMesh(object, model, flag);
}

bool GMEmpireGuardian3::UpdateMonsterVisual(OBJECT* object, assets::BMD* model) {
  GMEmpireGuardian1* hub = GetEmpireGuardian1Map();
  return hub != nullptr && hub->UpdateMonsterVisual(object, model);
}

void GMEmpireGuardian3::UpdateMonsterMove(CHARACTER* character, OBJECT* object, assets::BMD* model) {
  if (character == nullptr || object == nullptr || model == nullptr) return;
  CHARACTER& c = *character;
  OBJECT& o = *object;
  assets::BMD& m = *model;
  const int type = o.Type;
  if (type == 943 || (type >= 955 && type <= 958)) {
    if (GMEmpireGuardian1* hub = GetEmpireGuardian1Map()) hub->UpdateMonsterMove(character, object, model);
    return;
  }
  const fort::TrailLook blade{{0.9f, 0.5f, 0.4f}, 2};
  const int action = o.CurrentAction;
  if (type == 947) {
    // Three poses a fifth of a step apart: at frame 5.0 with play speed 0.5 the trail is sampled
    // at 4.5, 4.6 and 4.7. The two swings of action 3 use different bones and pair ids.
    if (action == 3 && fort::FrameIn(o, 4.2f, 6.6f)) fort::SampledTrail(c, o, m, 3, 5.0f, {{24, 25, 1}}, blade);
    if (action == 3 && fort::FrameIn(o, 10.2f, 12.6f)) fort::SampledTrail(c, o, m, 3, 5.0f, {{43, 44, 0}}, blade);
    if (action == 4 && fort::FrameIn(o, 6.2f, 8.2f)) fort::SampledTrail(c, o, m, 3, 5.0f, {{43, 44, 0}, {24, 25, 1}}, blade);
    if (action == 8 && fort::FrameIn(o, 6.2f, 8.2f)) {
      fort::SampledTrail(c, o, m, 16, 10.0f, {{43, 44, 10}, {24, 25, 21}}, blade);
      // Must follow the trail above, whose last pose it reads. Its window of 7.4 to 8.0 lies
      // inside the trail's 6.2 to 8.2, so the two run in the same call.
      if (fort::FrameIn(o, 7.4f, 8.0f)) BladeFire71(m, o);
    }
  } else if (type == 954 && action == 3 && fort::FrameIn(o, 4.2f, 8.9f)) {
    fort::SampledTrail(c, o, m, 5, 5.0f, {{36, 35, 0}}, {{1.0f, 1.0f, 1.0f}, 6});
  }
}

bool GMEmpireGuardian3::RenderMonsterVisual(CHARACTER* character, OBJECT* object, assets::BMD* model) {
  if (character == nullptr || object == nullptr || model == nullptr) return false;
  if (GMEmpireGuardian1* hub = GetEmpireGuardian1Map(); hub != nullptr && hub->RenderMonsterVisual(character, object, model))
    return true;
  OBJECT& o = *object;
  assets::BMD& m = *model;
  if (o.Type == 953) return true;
  if (o.Type != 947) return false;
  static constexpr float kGlow[3] = {0.4f, 0.4f, 0.4f};
  for (int bone : {9, 10, 28, 29, 47, 48, 123, 124, 119, 120, 125, 126}) {
    float p[3];
    fort::ObjectBone(m, o, bone, p);
    fort::Fx().SpawnSprite(32431, p, 0.4f, kGlow, nullptr, 0.0f, 0);
    fort::Fx().SpawnSprite(32431, p, 1.1f, kGlow, nullptr, 0.0f, 0);
  }
  // The tick test comes first, so no random number is drawn between ticks; on about one tick in
  // three all twelve bones smoke together.
  if (fort::IsLogicTick() && fort::OneIn(3)) {
    static constexpr float kSmoke[3] = {0.9f, 0.9f, 0.9f};
    for (int bone : {54, 58, 64, 65, 69, 70, 77, 78, 83, 87, 91, 92})
      BoneParticle71(m, o, bone, 32387, 3, 0.2f, kSmoke);
  }
  fort::Mesh(m, o, 1, fort::kChromeBright, 0.5f, 1, o.BlendMeshLight);
  fort::BuffSparks(o, m, false);
  return true;
}

bool GMEmpireGuardian3::MoveMonsterEffects(CHARACTER* character, OBJECT* object, assets::BMD* model) {
  if (character == nullptr || object == nullptr || model == nullptr) return false;
  CHARACTER& c = *character;
  OBJECT& o = *object;
  assets::BMD& m = *model;
  IEffectSpawner& fx = fort::Fx();
  const int action = o.CurrentAction;
  switch (o.Type) {
    case 947:
      // Called throughout action 7, but RageBurst acts only while the flag is up and then clears
      // it, so one raise gives one burst. Slot 0 is the one the roster gives type 510.
      if (action == 7) fort::RageBurst(o, rage_[0]);
      return true;
    case 953: {
      if (action == 3 && fort::FrameIn(o, 2.0f, 15.0f)) {
        fort::TrailLook look{{0.3f, 0.8f, 0.4f}, 3, true, false, -1};
        // The pair id is the key plus one, so monsters with different keys get different trail
        // ids: key 12 gives 13.
        fort::SampledTrail(c, o, m, 10, 10.0f, {{49, 51, c.Key + 1}}, look);
      }
      // Other actions leave before the latch is touched, so ShotLock keeps its value until action
      // 4 or 8 runs again.
      if (action != 4 && action != 8) return true;
      if (c.AttackTimer.current >= 1.0 && c.AttackTimer.current <= 2.0)
        fx.SpawnEffect(32217, o.Position, o.Angle, o.Light, 1, &o);
      // The force joints once per pass through the window, however many frames it spans.
      if (!fort::FrameIn(o, 4.5f, 4.6f)) {
        o.ShotLock = 0;
      } else if (o.ShotLock == 0) {
        // Set before the points are read, so a pass whose bones cannot be read is spent as well.
        o.ShotLock = 1;
        // Besides drawing, this fills the pose buffer that the two points below are read from. The
        // eight samples, a sixth of a step apart, end one sixth of a step past the current frame.
        fort::SampledTrail(c, o, m, 8, 6.0f, {{49, 51, 0}}, {{1.0f, 0.5f, 0.2f}, 2});
        float from[3], to[3];
        if (!fort::LastSampledPoint(m, 49, from) || !fort::LastSampledPoint(m, 51, to)) return true;
        static constexpr float kGreen[3] = {0.1f, 0.6f, 0.3f};
        const float* light = action == 4 ? kGreen : kWhiteLight;
        for (int i = 0; i < 4; ++i) {
          fx.SpawnJointLit(32215, from, to, o.Angle, light, 10, &o, 150.0f);
          from[2] -= 30.0f;
          to[2] -= 30.0f;
        }
      }
      return true;
    }
    case 954: {
      float p[3];
      if (action <= 1 && fort::FrameIn(o, 4.5f, 10.0f)) {
        SetVector(o.Light, 0.8f, 0.4f, 0.1f);
        fort::ObjectBone(m, o, 15, p);
        fx.SpawnParticlePaced(32260, p, o.Angle, o.Light, 3, 0.2f);
        fx.SpawnParticlePaced(32289, p, o.Angle, o.Light, 13, 1.0f);
      } else if (action == 2) {
        static constexpr fort::StepDust kDust{7.0f, 8.0f, 32, 1.0f, 2.0f, 19, {0.5f, 0.2f, 0.1f}, true, 25.0f, 32263, 3, 2.0f};
        fort::WalkDust(o, m, kDust, true);
      } else if (action == 4) {
        // The counter goes to the spike ring during the window and is zeroed on the other frames
        // of action 4, so a pass that begins before frame 3.8 starts from 0.
        if (fort::FrameWithin(o, 3.8f, 9.4f)) SpawnTargetSpikeRing(&c, o, o.Counter, &m, 14);
        else o.Counter = 0;
      } else if (action == 6) {
        for (int bone : {30, 17, 2, 6, 98, 91}) BoneParticle71(m, o, bone, 32102, 1, 0.3f, o.Light);
        for (int bone : {2, 3}) BoneParticle71(m, o, bone, 32104, 3, 0.3f, o.Light);
      }
      return true;
    }
    default: return false;
  }
}

}  // namespace qx::world
