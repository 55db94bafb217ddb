/*
 * Holds the helpers that the creation rules and type steps share: random numbers, turns, light
 * changes, bone points and owner tracking. Rates are written per tick and adapted to the step's t,
 * movement by multiplying and factors by a power, so the result depends little on the frame rate.
 * HoldColour and LightOfMotion work as a pair through Motion, which then holds a colour, so a type
 * using them must not keep anything else there.
 */
#include "world/fx/ParticleRuleKit.h"

#include "app/FrameClock.h"
#include "assets/BMD.h"
#include "assets/BoneAnimation.h"
#include "app/Math3D.h"
#include "audio/AudioService.h"
#include "platform/Random.h"
#include "world/CharacterLookup.h"
#include "world/RuntimeSystems.h"
#include "world/TerrainGrid.h"
#include "world/TerrainHeight.h"
#include "world/character/CharacterRecords.h"

namespace qx::world::fx {

// Gives 0 to n - 1, and 0 for a zero or negative n, which would otherwise break the remainder.
int R(int n) { return n > 0 ? client::Rand() % n : 0; }
float Rf(int n) { return static_cast<float>(R(n)); }

// PrevLife is set too, so that LifePasses does not take the change of life for ticks gone by if
// the particle is drawn before its first update.
void SetLife(ParticleRecord& p, double life) { p.Life = p.PrevLife = life; }

void Jitter(ParticleRecord& p, int a) {
  // Each axis gets its own whole-number shift. For a = 10 it runs from -5 to 4, for a = 5 from -2
  // to 2.
  for (float& v : p.Position) v += static_cast<float>(R(a) - a / 2);
}

void TurnBy(const float angles[3], const float v[3], float out[3]) {
  client::Matrix34 m;
  client::EulerDegreesToMatrix(angles, m);
  client::RotateVector(v, m, out);
}

void Turn(const ParticleRecord& p, const float v[3], float out[3]) { TurnBy(p.Angle, v, out); }

void Set3(float out[3], float x, float y, float z) {
  out[0] = x;
  out[1] = y;
  out[2] = z;
}

void Copy3(float out[3], const float in[3]) { Set3(out, in[0], in[1], in[2]); }

void HoldColour(ParticleRecord& p, const float light[3]) {
  p.Alpha = 0.0f;
  Copy3(p.Motion, light);
  Set3(p.Light, 0.0f, 0.0f, 0.0f);
}

double Clock() { return client::WorldTimeMs; }
// One degree per millisecond in whole degrees, a full turn in 360 ms: a clock of 725 gives 5.
float ClockDegrees() { return static_cast<float>(static_cast<int64_t>(Clock()) % 360); }
int CurrentWorld() { return GetMapManager().WorldActive; }
int CurrentScene() { return CurrentTerrainScene(); }
float GroundAt(float x, float y) { return GetTerrainHeight(x, y); }
void PlayParticleSound(int id) { audio::PlaySoundEffect(id); }

bool OwnerAlive(const ParticleRecord& p) { return p.Owner != nullptr && p.Owner->Live != 0; }

bool BonePoint(const ParticleRecord& p, int bone, float out[3], const float* local) {
  if (!OwnerAlive(p)) return false;
  const OBJECT& o = *p.Owner;
  const assets::BMD* model = FindLoadedModel(o.Type);
  // The failing cases return before out is written, so the caller's point stays as it was.
  if (model == nullptr || bone < 0 || bone >= model->NumBones || o.GetBoneTransform(bone) == nullptr) return false;
  assets::ObjectPose pose;
  pose.AnimationFrame = o.AnimationFrame;
  pose.PriorAnimationFrame = o.PriorAnimationFrame;
  pose.PriorAction = o.PriorAction;
  Copy3(pose.Angle, o.Angle);
  Copy3(pose.Position, o.Position);
  pose.Scale = o.Scale;
  pose.BoneTransform = o.GetBoneBuffer();
  assets::TransformByObjectBone(*model, out, &pose, bone, local);
  return true;
}

bool WeaponBonePoint(const ParticleRecord& p, const float* local, float out[3]) {
  if (Hero == nullptr) return false;
  // Picks weapon 0 or 1 by the parity of the sub-type; the added 2 keeps a negative one in range,
  // -1 giving 1.
  const int slot = (p.SubType % 2 + 2) % 2;
  return BonePoint(p, Hero->Weapon[slot].LinkBone, out, local);
}

// Repeated factors multiply, so a part of a tick takes a root: for k = 1.21 and t = 0.5 it is 1.1,
// and two such steps make 1.21 again.
float ParticleStep::Pow(float k) const { return t == 1.0f ? k : std::pow(k, t); }

bool LifePasses(const ParticleRecord& p, int mark) {
  // Tests the span between the two lives, as fractional ticks can jump over a number: from 61 to
  // 58.5, life is at no point equal to 60.
  return client::FrameStepRange{p.Life, p.PrevLife}.Passes(mark);
}

bool LifePassesMultipleOf(const ParticleRecord& p, int period) {
  return client::FrameStepRange{p.Life, p.PrevLife}.PassesMultipleOf(period);
}

void LightTimes(ParticleRecord& p, const ParticleStep& s, float k) {
  const float f = s.Pow(k);
  for (float& c : p.Light) c *= f;
}

void LightOver(ParticleRecord& p, const ParticleStep& s, float k) {
  const float f = s.Pow(k);
  // A k above 1 fades and one below 1 brightens, the reverse of LightTimes.
  for (float& c : p.Light) c /= f;
}

void LightGrey(ParticleRecord& p, float v) { Set3(p.Light, v, v, v); }

void LightOfMotion(ParticleRecord& p, float v) {
  for (int k = 0; k < 3; ++k) p.Light[k] = v * p.Motion[k];
}

void MoveBy(ParticleRecord& p, const ParticleStep& s, const float v[3]) {
  for (int k = 0; k < 3; ++k) p.Position[k] += v[k] * s.t;
}

bool FollowOwner(ParticleRecord& p, ParticleStep& s) {
  if (!OwnerAlive(p)) {
    s.Die();
    return false;
  }
  for (int k = 0; k < 3; ++k) {
    // StartPosition serves as the owner's last known position, and the particle is shifted by what
    // the owner moved since, which keeps its own drift. SpawnParticle puts the spawn point there,
    // so an offset survives the first step only if the owner's position has replaced it: spawned
    // at 110 with the owner at 100, the particle would shift by -10.
    p.Position[k] += p.Owner->Position[k] - p.StartPosition[k];
    p.StartPosition[k] = p.Owner->Position[k];
  }
  return true;
}

}  // namespace qx::world::fx
