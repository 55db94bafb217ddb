/*
 * Draws the fort monsters of world 70 and times their effects by action and animation frame. The
 * hub map is asked first for meshes and monster visuals, and this map adds the bodies and effects
 * of models 946, 951 and 952. Effects of 952 are made while it is drawn, those of 951 in
 * MoveMonsterEffects, and 946 has both. Attack effects belong to monster 515 alone and use up its
 * target and skill fields, so that single shots do not repeat.
 */
#include "world/maps/event/EmpireGuardian2Map.h"

#include <cmath>

#include "assets/BMD.h"
#include "world/CharacterLookup.h"
#include "world/EffectSpawner.h"
#include "world/character/CharacterEffectPoints.h"
#include "world/character/CharacterRelease.h"
#include "world/creatures/FollowerManager.h"
#include "world/maps/MapManager.h"
#include "world/maps/event/EmpireGuardian1Map.h"
#include "world/maps/event/EmpireGuardianKit.h"

namespace qx::world {

namespace {

// Swings between -1 and 1; at rate 0.004 one full swing takes 2 * pi / 0.004, about 1571 units of
// world time.
float Sine70(double rate) { return static_cast<float>(std::sin(fort::WorldTime() * rate)); }

void BoneSprite70(const assets::BMD& m, OBJECT& o, int bone, int type, float scale, const float light[3]) {
  float p[3];
  fort::ObjectBone(m, o, bone, p);
  fort::Fx().SpawnSprite(type, p, scale, light, nullptr, 0.0f, 0);
}

// The blow of destruction at the target: the object's light carries the target's position.
void BlowAtTarget70(CHARACTER& c, OBJECT& o) {
  OBJECT* target = fort::TargetObject(c);
  if (target == nullptr) return;
  CopyVector(target->Position, o.Light);
  fort::Fx().SpawnEffectKeyed(665, o.Position, o.Angle, o.Light, 0, &o, 1.0f, 0, 0);
}

// The commander's thrust point: bone 23 lowered by 150, the angle turned by 5.
void Thrust70(OBJECT& o, const assets::BMD& m, int waves, int piercings) {
  float p[3];
  fort::ObjectBone(m, o, 23, p);
  p[2] -= 150.0f;
  const float angle[3] = {o.Angle[0], o.Angle[1], o.Angle[2] + 5.0f};
  // The counts set how heavy the thrust looks: action 4 asks for 0 and 1, action 7 for 6 and 5.
  // The sound plays once either way.
  for (int i = 0; i < waves; ++i) fort::Fx().SpawnEffect(445, p, angle, o.Light, 1, nullptr);
  for (int i = 0; i < piercings; ++i) fort::Fx().SpawnEffect(446, p, angle, o.Light, 0, nullptr);
  fort::PlaySound(456);
}

}  // namespace

GMEmpireGuardian2::GMEmpireGuardian2() : GMEmpireGuardianWing(2, IsEmpireGuardian2World, false, false) {}

std::shared_ptr<BaseMap> CreateEmpireGuardian2Map() { return std::make_shared<GMEmpireGuardian2>(); }

bool GMEmpireGuardian2::RenderObjectMesh(OBJECT* object, assets::BMD* model, int flag) {
  if (object == nullptr || model == nullptr || !InWorld()) return false;
  // The hub has the first say, so shared monsters and fort objects are drawn by its code here too;
  // only what it refuses is compared with this map's own three models.
  if (GMEmpireGuardian1* hub = GetEmpireGuardian1Map(); hub != nullptr && hub->RenderObjectMesh(object, model, flag))
    return true;
  if (object->Type != 946 && object->Type != 951 && object->Type != 952) return false;
  RenderMonsterMesh(*object, *model);
  return true;
}

bool GMEmpireGuardian2::UpdateMonsterVisual(OBJECT* object, assets::BMD* model) {
  GMEmpireGuardian1* hub = GetEmpireGuardian1Map();
  return InWorld() && hub != nullptr && hub->UpdateMonsterVisual(object, model);
}

void GMEmpireGuardian2::UpdateMonsterMove(CHARACTER* character, OBJECT* object, assets::BMD* model) {
  if (object == nullptr) return;
  const int type = object->Type;
  // Only models 944 and 955 to 958 go on to the hub; 951, for instance, ends here and gets its
  // effects from MoveMonsterEffects.
  if (type != 944 && (type < 955 || type > 958)) return;
  if (GMEmpireGuardian1* hub = GetEmpireGuardian1Map()) hub->UpdateMonsterMove(character, object, model);
}

bool GMEmpireGuardian2::RenderMonsterVisual(CHARACTER* character, OBJECT* object, assets::BMD* model) {
  if (character == nullptr || object == nullptr || model == nullptr) return false;
  if (GMEmpireGuardian1* hub = GetEmpireGuardian1Map(); hub != nullptr && hub->RenderMonsterVisual(character, object, model))
    return true;
  OBJECT& o = *object;
  assets::BMD& m = *model;
  IEffectSpawner& fx = fort::Fx();
  float p[3];
  switch (o.Type) {
    case 946: {
      // g runs from 0 to 0.5: at sine -1 the scale is 1.5 and blue 0.8, at sine 1 they are 2.0 and
      // 1.3, so size and light pulse together.
      const float g = (Sine70(0.004) + 1.0f) * 0.25f;
      const float light[3] = {g + 0.1f, g + 0.4f, g + 0.8f};
      BoneSprite70(m, o, 21, 32002, g + 1.5f, light);
      BoneSprite70(m, o, 38, 32002, g + 1.5f, light);
      fort::BuffSparks(o, m, false);
      return true;
    }
    case 952: {
      // Its particles and death effects are paced: drawn every frame they
      // would grow with the frame rate and fill the pools.
      const float c = (Sine70(0.08) + 1.0f) * 0.15f + 0.7f;
      // c stays between 0.7 and 1.0, so the glow dims by at most 30 percent and never goes out.
      const float blue[3] = {0.1f * c, 0.6f * c, c};
      for (int bone : {93, 100, 47, 54}) BoneSprite70(m, o, bone, 32002, 3.0f, blue);
      const float green[3] = {0.1f * c, c, 0.2f * c};
      for (int bone : {92, 99, 46, 53, 95, 88, 42, 49}) BoneSprite70(m, o, bone, 32002, 1.0f, green);
      const float teal[3] = {0.1f * c, c, 0.3f * c};
      static constexpr float kGrey[3] = {0.5f, 0.5f, 0.5f};
      for (int bone : {80, 34}) {
        fort::ObjectBone(m, o, bone, p);
        fx.SpawnSprite(32002, p, 3.0f, teal, nullptr, 0.0f, 0);
        fx.SpawnParticlePaced(32216, p, o.Angle, kGrey, 0, 0.9f, &o);
      }
      UpdateObjectBonePositions(o, m, 80, 34);
      if (o.CurrentAction == 3 || o.CurrentAction == 4) {
        static constexpr float kSpray[3] = {0.3f, 1.0f, 0.8f};
        static constexpr float kSpark[3] = {0.0f, 0.4f, 0.0f};
        for (int bone : {80, 34}) {
          fort::ObjectBone(m, o, bone, p);
          fx.SpawnParticlePaced(32290, p, o.Angle, kSpray, 15, 2.0f);
          fx.SpawnParticlePaced(32049, p, o.Angle, kSpark, 13, 1.0f, &o);
          fx.SpawnParticlePaced(32049, p, o.Angle, kSpark, 13, 1.0f, &o);
        }
      } else if (o.CurrentAction == 6) {
        // Set on each drawn frame of the death, outside the frame tests, so both still hold after
        // the spawning has ended.
        o.BlendMesh = -2;
        o.CastShadow = 0;
        // The two windows overlap: at frame 0.1 the mist and the tails are both spawned, at frame
        // 2 only the mist with effect 411, and past frame 3 nothing more.
        if (o.AnimationFrame <= 3.0f) {
          static constexpr float kMist[3] = {0.1f, 1.0f, 0.2f};
          for (int i = 0; i < 5; ++i) fx.SpawnParticlePaced(32101, o.Position, o.Angle, kMist, 39, 1.0f);
          fx.SpawnEffectPaced(411, o.Position, o.Angle, o.Light, 9, &o);
        }
        if (o.AnimationFrame <= 0.2f) {
          static constexpr float kTail[3] = {0.4f, 1.0f, 0.6f};
          fx.SpawnEffectPaced(521, o.Position, o.Angle, kTail, 1, &o);
          fx.SpawnEffectPaced(521, o.Position, o.Angle, kTail, 2, &o);
        }
      }
      return true;
    }
    default: return false;
  }
}

bool GMEmpireGuardian2::AttackEffect(CHARACTER* character, OBJECT* object, assets::BMD* /*model*/) {
  if (character == nullptr || object == nullptr || !InWorld() || character->MonsterIndex != 515) return false;
  CHARACTER& c = *character;
  OBJECT& o = *object;
  IEffectSpawner& fx = fort::Fx();
  // A target the pool does not hold is no target.
  CHARACTER* target = c.TargetIndex >= 0 ? GetCharacter(c.TargetIndex) : nullptr;
  if (o.CurrentAction == 3) {
    if (target == nullptr) return true;
    fx.SpawnEffect(347, target->Object.Position, o.Angle, o.Light, 0, nullptr);
    fort::PlaySound(66);
    // Clearing the target makes this a single shot: the next call during action 3 finds no target
    // and returns above. Clearing the skill keeps the branches below from firing it afterwards.
    c.TargetIndex = -1;
    c.MonsterSkill = fort::kNoSkill;
    return true;
  }
  // Skill 52 is not cleared here, so each call while it is set drops one more shot at a random
  // spot, for non-negative rolls -512 to 511 from the caster on both axes and at the caster's
  // height.
  if (c.MonsterSkill == 52) {
    const float at[3] = {o.Position[0] + static_cast<float>(fort::Random() % 1024 - 512),
                         o.Position[1] + static_cast<float>(fort::Random() % 1024 - 512), o.Position[2]};
    fx.SpawnEffect(347, at, o.Angle, o.Light, 0, nullptr);
    fort::PlaySound(66);
  } else if (c.MonsterSkill == 51 && target != nullptr) {
    OBJECT& t = target->Object;
    fx.SpawnEffect(32077, t.Position, t.Angle, t.Light, 0, &t);
    fort::PlaySound(121);
    // Cleared after one hit so the flame does not start again on the next call; without a target
    // skill 51 stays set and waits.
    c.MonsterSkill = fort::kNoSkill;
  }
  return true;
}

bool GMEmpireGuardian2::MoveMonsterEffects(CHARACTER* character, OBJECT* object, assets::BMD* model) {
  if (character == nullptr || object == nullptr || model == nullptr || !InWorld()) return false;
  CHARACTER& c = *character;
  OBJECT& o = *object;
  assets::BMD& m = *model;
  IEffectSpawner& fx = fort::Fx();
  const int action = o.CurrentAction;
  float p[3];
  const auto trail = [&] { fort::SampledTrail(c, o, m, 10, 10.0f, {{34, 35, 0}}, {{1.0f, 1.0f, 1.0f}, 0}); };
  switch (o.Type) {
    case 946:
      if (action == 2) {
        static constexpr fort::StepDust kDust{6.8f, 7.5f, 42, 0.8f, 1.5f, 49, {0.4f, 0.4f, 0.4f}, true, 25.0f, 32101, 0, 1.0f};
        fort::WalkDust(o, m, kDust);
      } else if (action == 3 && fort::FrameIn(o, 6.0f, 12.0f)) {
        trail();
      } else if (action == 4) {
        if (fort::FrameWithin(o, 5.4f, 11.0f)) SpawnTargetSpikeRing(&c, o, o.Counter, &m, 14);
        if (fort::FrameIn(o, 6.0f, 10.0f)) trail();
      } else if (action == 7) {
        fort::RageBurst(o, rage_[0]);
      } else if (action == 8) {
        if (fort::FrameWithin(o, 1.7f, 2.3f)) BlowAtTarget70(c, o);
        if (fort::FrameIn(o, 6.0f, 12.0f)) trail();
      }
      return true;
    case 951: {
      // These sprites do not depend on the action. With g from 0 to 0.5 their scale runs from 2.0
      // to 2.5 and their light from 0.7 to 1.2.
      const float g = (Sine70(0.004) + 1.0f) * 0.25f;
      const float light[3] = {g + 0.7f, g + 0.7f, g + 0.7f};
      BoneSprite70(m, o, 21, 32002, g + 2.0f, light);
      BoneSprite70(m, o, 11, 32002, g + 2.0f, light);
      static constexpr float kMarks[3] = {0.4f, 0.5f, 0.7f};
      if (fort::OwnBone(m, o, 8, 0, 0, 0, p)) fx.SpawnSprite(32402, p, 2.0f, kMarks, nullptr, 0.0f, 0);
      if (action == 2) {
        static constexpr fort::StepDust kDust{7.0f, 8.0f, 42, 1.0f, 2.0f, 47, {0.7f, 0.7f, 0.7f}, true, 25.0f, 32101, 0, 2.0f};
        fort::WalkDust(o, m, kDust);
      } else if (action == 4 && fort::FrameWithin(o, 6.6f, 7.4f)) {
        Thrust70(o, m, 0, 1);
      } else if (action == 7 && fort::FrameWithin(o, 6.6f, 7.4f)) {
        Thrust70(o, m, 6, 5);
      }
      return true;
    }
    // Model 952 also ends here, since its effects are spawned while it is drawn; the false answer
    // lets the caller ask the next fort map.
    default: return false;
  }
}

void GMEmpireGuardian2::RenderMonsterMesh(OBJECT& o, assets::BMD& m) {
  switch (o.Type) {
    case 946: fort::ObjectBody(m, o); return;
    case 951:
      for (int mesh : {0, 1, 2}) fort::ObjectMesh(m, o, mesh);
      // Mesh 2 is drawn a second time over its plain pass, so the chrome pass must come last.
      fort::ObjectMesh(m, o, 2, fort::kChromeBright);
      return;
    case 952: {
      // The dying wizard glows green for this draw only; the shared model keeps its light.
      const bool dying = o.CurrentAction == 6;
      // Outside the death the scope is given the model's own light and changes nothing. It has to
      // stay a named local so that it lasts until all four meshes are drawn.
      const fort::BodyLightScope light(m, dying ? 0.3f : m.BodyLight[0], dying ? 1.0f : m.BodyLight[1],
                                 dying ? 0.2f : m.BodyLight[2]);
      for (int mesh : {0, 1, 2}) fort::ObjectMesh(m, o, mesh);
      fort::Mesh(m, o, 3, fort::kBright, o.Alpha, 3, 0.5f);
      return;
    }
    default: return;
  }
}

}  // namespace qx::world
