/*
 * Carries particles from spawn to release in one static array. A spawn resets a slot, writes the
 * defaults and then lets the type's creation rule override them; the update ages and moves a live
 * record, runs its type step and frees it if its life ran out or the step asked for that. The hint
 * joins the two halves: no free slot lies below it, so code that frees a slot must lower it, as
 * FreeParticle does, and clearing Live alone would hide the slot from later spawns.
 */
#include "world/fx/ParticlePool.h"

#include <algorithm>

#include "app/ClientClock.h"
#include "app/LowSpecMode.h"
#include "app/Math3D.h"
#include "assets/AdminMeshInspector.h"
#include "platform/Random.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"
#include "world/effects/FxProf.h"
#include "world/fx/ParticleRuleFamilies.h"

namespace qx::world::fx {

namespace {

ParticleRecord g_particles[kMaxParticles];
int g_particleHint = 0;
float g_wind[3] = {};
float g_windVelocity[2] = {};

// Limits new spawns alone; the update walks the whole pool, so particles above a lowered limit
// still live out their time.
int ActiveEnd() { return std::clamp(client::LowSpecMaxParticles(), 0, kMaxParticles); }

void StepWind() {
  // The random term spans -0.6 to 0.6, the whole range of the velocity, so one step can reverse
  // it. A velocity of 0.5 plus 0.4 is cut to 0.6.
  for (float& v : g_windVelocity)
    v = std::clamp(v + static_cast<float>(client::Rand() % 2001 - 1000) * 0.0006f, -0.6f, 0.6f);
  g_wind[0] = std::clamp(g_wind[0] + g_windVelocity[0], -1.7f, 1.7f);
  g_wind[1] = std::clamp(g_wind[1] + g_windVelocity[1], -1.7f, 1.7f);
}

}  // namespace

ParticleRecord& Particle(int slot) { return g_particles[slot]; }
int ParticleHint() { return g_particleHint; }
const float* Wind() { return g_wind; }
const float* WindVelocity() { return g_windVelocity; }

int SpawnParticle(int type, const float position[3], const float angle[3], const float light[3], int subType,
                  float scale, OBJECT* owner) {
  // The profiler counts the attempt, a full pool's too.
  effects::CountFxCreation(effects::FxKind::kParticle, type);
  if (assets::IAdminMeshInspector& inspector = assets::GetAdminMeshInspector(); inspector.IsMeshCaptureActive())
    inspector.RecordSpawn(1, type, subType, position);
  const int end = ActiveEnd();
  int i = g_particleHint;
  while (i < end && g_particles[i].Live) ++i;
  if (i >= end) {
    // With the hint at the end, further requests fail without a scan until a slot is freed. The
    // maximum keeps the hint from falling onto live slots when the limit has shrunk.
    g_particleHint = std::max(g_particleHint, end);
    return -1;
  }
  g_particleHint = i + 1;
  // A slot taken again starts as a fresh one would: nothing of its last
  // occupant is left behind.
  ParticleRecord& p = g_particles[i];
  p = ParticleRecord{};
  p.Live = true;
  p.Type = p.TextureIndex = type;
  p.SubType = subType;
  for (int k = 0; k < 3; ++k) {
    p.Position[k] = p.StartPosition[k] = position[k];
    p.Angle[k] = angle[k];
    p.Light[k] = light[k];
  }
  p.Scale = scale;
  // A short default for types whose creation rule sets no life.
  p.Life = p.PrevLife = 2.0;
  p.Owner = owner;
  p.MoveByVelocity = true;
  ApplyParticleCreationRule(p, ParticleSpawnArgs{position, angle, light, scale});
  return i;
}

int SpawnParticlePaced(int type, const float position[3], const float angle[3], const float light[3], int subType,
                       float scale, OBJECT* owner) {
  if (!client::runtime::GetClockService().IsLogicTick()) return 0;
  return SpawnParticle(type, position, angle, light, subType, scale, owner);
}

void FreeParticle(ParticleRecord& particle) {
  particle.Live = false;
  // A record outside the pool just loses its Live flag; the hint concerns pool slots alone.
  if (&particle >= g_particles && &particle < g_particles + kMaxParticles) {
    const int slot = static_cast<int>(&particle - g_particles);
    if (slot < g_particleHint) g_particleHint = slot;
  }
}

void ResetParticleHint() { g_particleHint = 0; }

void ClearParticles() {
  for (ParticleRecord& p : g_particles) p.Live = false;
  ResetParticleHint();
}

void UpdateParticlesBy(float t) {
  StepWind();
  ParticleStep step;
  step.t = t;
  for (ParticleRecord& p : g_particles) {
    if (!p.Live) continue;
    // Timed under the type it had when its update began.
    const effects::FxProfScope timed(effects::FxKind::kMoveParticle, p.Type);
    step.dies = false;
    // PrevLife and Life bound the ticks covered by this update, which LifePasses tests, so both
    // must be set before the step runs.
    p.PrevLife = p.Life;
    p.Life -= t;
    // A particle whose life ran out keeps its slot until its own update
    // ends, so nothing its step creates lands in the slot being updated.
    const bool dying = p.Life <= 0.0;
    if (p.MoveByVelocity) {
      client::Matrix34 turn;
      client::EulerDegreesToMatrix(p.Angle, turn);
      float move[3];
      client::RotateVector(p.Velocity, turn, move);
      for (int k = 0; k < 3; ++k) p.Position[k] += move[k] * t;
    }
    // The step also runs in the particle's last update, and raising Life there does not save it,
    // since dying is already decided. A particle it spawns into a higher slot is updated in this
    // same pass, one in a lower slot not until the next.
    ApplyParticleTypeStep(p, step);
    if (dying || step.dies) FreeParticle(p);
  }
}

OBJECT& GoneParticleOwner() {
  static OBJECT gone;
  return gone;
}

void DetachParticleOwner(const OBJECT* owner) {
  if (owner == nullptr) return;
  OBJECT* gone = &GoneParticleOwner();
  if (owner == gone) return;
  for (ParticleRecord& p : g_particles)
    if (p.Owner == owner) p.Owner = gone;
}

void UpdateParticles() {
  // At 25 ticks a second the cap is 100 ms. After a longer stall the particles fall behind the
  // clock instead of jumping.
  const float t = std::min(static_cast<float>(client::runtime::GetClockService().TickFactor()), 2.5f);
  UpdateParticlesBy(t);
}

}  // namespace qx::world::fx
