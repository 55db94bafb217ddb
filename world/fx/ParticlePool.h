// The particles: a fixed pool of 3000 records, each a camera-facing quad
// with a colour, a size and a life in ticks of 1/25 s. Creation scans
// upward from a next-free hint and never wraps; a full pool drops the
// request. The update ages and moves every live particle once a frame and
// moves the wind by one step of its random walk.
#pragma once

#include <cstdint>

namespace qx::world {
class OBJECT;
}

namespace qx::world::fx {

inline constexpr int kMaxParticles = 3000;

struct ParticleRecord {
  bool Live = false;
  int32_t Type = 0;
  int32_t TextureIndex = 0;
  int32_t SubType = 0;
  float Scale = 0.0f;
  float Position[3] = {};
  float Angle[3] = {};
  float Light[3] = {};
  float Alpha = 0.0f;
  double Life = 0.0;
  double PrevLife = 0.0;
  OBJECT* Owner = nullptr;
  float Rotation = 0.0f;
  int32_t Frame = 0;
  bool MoveByVelocity = false;
  float Gravity = 0.0f;
  float Velocity[3] = {};
  float Motion[3] = {};
  float StartPosition[3] = {};
};

// Takes a free slot from the hint up to the active limit (the low-spec
// maximum) and sets it up; the slot index, or -1 when the pool is full.
int SpawnParticle(int type, const float position[3], const float angle[3], const float light[3], int subType,
                  float scale, OBJECT* owner);
// The same on frames with the logic tick; 0 on other frames.
int SpawnParticlePaced(int type, const float position[3], const float angle[3], const float light[3], int subType,
                       float scale, OBJECT* owner);
void FreeParticle(ParticleRecord& particle);
void ResetParticleHint();
// Frees every slot and resets the hint (a world change).
void ClearParticles();

// One frame at the clock's tick factor.
void UpdateParticles();
// One frame at tick factor t.
void UpdateParticlesBy(float t);

// An owner that goes away: its particles keep a stand-in that is never
// live, so the rules that read their owner end them instead.
void DetachParticleOwner(const OBJECT* owner);
OBJECT& GoneParticleOwner();

ParticleRecord& Particle(int slot);
int ParticleHint();
// The wind of the drifting motes: x and y within ±1.7, z 0.
const float* Wind();
const float* WindVelocity();

}  // namespace qx::world::fx
