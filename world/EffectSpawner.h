// The paced creation services of the effect and particle systems that model
// drawing calls: effects, joints, particles and sprites spawned at a point.
// Until those systems exist a null spawner drops every request.
#pragma once

namespace qx::world {

class CHARACTER;
class OBJECT;

class IEffectSpawner {
 public:
  virtual ~IEffectSpawner() = default;
  // Creates an effect on ticking frames (nothing on other frames).
  virtual void SpawnEffectPaced(int type, const float position[3], const float angle[3], const float light[3],
                                int subType, OBJECT* owner) = 0;
  // Creates a joint from start towards target on ticking frames.
  virtual void SpawnJointPaced(int type, const float start[3], const float target[3], const float angle[3],
                               int subType, OBJECT* owner, float scale) = 0;
  // Creates a particle on ticking frames; an owner makes the particle follow
  // (and end with) that object.
  virtual void SpawnParticlePaced(int type, const float position[3], const float angle[3], const float light[3],
                                  int subType, float scale, OBJECT* owner = nullptr) = 0;
  // Creates a sprite at once.
  virtual void SpawnSprite(int type, const float position[3], float scale, const float light[3], OBJECT* owner,
                           float angle, int subType) = 0;
  // The same at once, on every frame (character reactions, death and dust effects).
  virtual void SpawnEffect(int /*type*/, const float* /*position*/, const float* /*angle*/, const float* /*light*/,
                           int /*subType*/, OBJECT* /*owner*/) {}
  // An effect that follows a bone of its owner: the sub-type value s and the
  // owner's link bone go to the effect's set-up.
  virtual void SpawnEffectOnBone(int type, const float* position, const float* angle, const float* light,
                                 int subType, OBJECT* owner, int /*s*/, int /*linkBone*/) {
    SpawnEffect(type, position, angle, light, subType, owner);
  }
  virtual void SpawnJoint(int /*type*/, const float* /*start*/, const float* /*target*/, const float* /*angle*/,
                          int /*subType*/, OBJECT* /*owner*/, float /*scale*/) {}
  virtual void SpawnParticle(int /*type*/, const float* /*position*/, const float* /*angle*/,
                             const float* /*light*/, int /*subType*/, float /*scale*/, OBJECT* /*owner*/ = nullptr) {}
  // A flame (kind 0, with its terrain light) or smoke (kinds 1 and 2) at an
  // offset in the object's own frame.
  virtual void EmitFireAtObjectOffset(int /*kind*/, OBJECT& /*object*/, const float* /*offset*/) {}
  // Pushes a loose map object away from the hero when the hero walks into it.
  virtual void PushObjectByHero(OBJECT& /*object*/) {}
  // The death burst at the model's death bone.
  virtual void SpawnDeathBurst(OBJECT& /*object*/) {}

  // ---- Attack effects of characters (effects and particle systems)
  // An effect with its scale (0 the type's default), the key of the
  // character it aims at and the hero skill slot it belongs to.
  virtual void SpawnEffectKeyed(int type, const float* position, const float* angle, const float* light,
                                int subType, OBJECT* owner, float /*scale*/, int /*targetKey*/,
                                int /*skillSlot*/) {
    SpawnEffect(type, position, angle, light, subType, owner);
  }
  // A joint with the further values of the joint pool: the target key, the
  // skill slot, the variant byte and the character it belongs to (-1 none).
  virtual void SpawnJointKeyed(int type, const float* start, const float* target, const float* angle, int subType,
                               OBJECT* owner, float scale, int /*targetKey*/, int /*skillSlot*/, int /*variant*/,
                               int /*characterIndex*/, bool paced) {
    if (paced)
      SpawnJointPaced(type, start, target, angle, subType, owner, scale);
    else
      SpawnJoint(type, start, target, angle, subType, owner, scale);
  }
  // The arrows or bolts of an attack for the caster's weapon.
  virtual void CreateAttackArrows(CHARACTER& /*caster*/, OBJECT& /*object*/, OBJECT* /*target*/, int /*skillSlot*/,
                                  int /*flag*/, int /*skill*/) {}
  // Eight spark bursts on a ring around the point, debris by kind.
  virtual void SpawnGroundBurstRing(const float* /*point*/, int /*kind*/) {}
  // The sparks of a hit at the target's point.
  virtual void SpawnHitSparks(CHARACTER* /*target*/, const float* /*point*/, const float* /*casterAngle*/) {}
  // A click pointer (a free slot, or the one with the least life left).
  virtual void SpawnPointer(int /*type*/, const float* /*position*/, float /*angle*/, const float* /*light*/,
                            float /*scale*/) {}
  // Three joints that run in from around the object to the target position.
  virtual void SpawnInwardBeams(OBJECT& /*object*/, const float* /*target*/) {}
  // A joint in a colour of its own (the joint pool's light argument) with
  // the joint pool's first value (-1 none; flares take their size from it).
  virtual void SpawnJointLit(int type, const float* start, const float* target, const float* angle,
                             const float* /*light*/, int subType, OBJECT* owner, float scale,
                             int /*firstValue*/ = -1) {
    SpawnJoint(type, start, target, angle, subType, owner, scale);
  }

  // ---- Live tests and removal (standing effects are spawned once and removed when their cause ends)
  // Clears the live joints of a type, owner and subtype.
  virtual void RemoveJoints(int /*type*/, const OBJECT* /*owner*/, int /*subType*/) {}
  // Removes the live effects of a type and sub-type (-1 any) that the owner holds.
  virtual void RemoveEffects(int /*type*/, const OBJECT* /*owner*/, int /*subType*/) {}
  // Removes the first live effect of a type.
  virtual void RemoveFirstEffect(int /*type*/) {}
  // True when a live joint of the type, owner and subtype (-1 any) exists.
  virtual bool HasJoint(int /*type*/, const OBJECT* /*owner*/, int /*subType*/) { return false; }
  // True when a live effect of the type, owner and subtype (-1 any) exists.
  virtual bool HasEffect(int /*type*/, const OBJECT* /*owner*/, int /*subType*/) { return false; }
};

// Registers the spawner (not owned); null restores the null spawner.
void SetEffectSpawner(IEffectSpawner* spawner);
// The registered spawner; never null.
IEffectSpawner& GetEffectSpawner();

}  // namespace qx::world
