// The small vocabulary the particle creation rules and type steps are
// written in: random draws, lives, jitters, turns by Euler angles, the held
// colour, per-tick growth and decay at the frame's tick factor, owner tests
// and the sub-type tables the rules are dispatched through.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <initializer_list>

#include "app/FrameStepRange.h"
#include "world/fx/ParticlePool.h"

namespace qx::world {
class OBJECT;
}

namespace qx::world::fx {

// ---- Creation

// What the creation call was given; the record already holds copies.
struct ParticleSpawnArgs {
  const float* Position;
  const float* Angle;
  const float* Light;
  float Scale;
};

// A fresh draw of the game's generator modulo n (0..n-1); 0 for n ≤ 0.
int R(int n);
float Rf(int n);
void SetLife(ParticleRecord& p, double life);
// Each position axis += R(a) - a/2.
void Jitter(ParticleRecord& p, int a);
// v turned by the particle's own Angle / by the angles a.
void Turn(const ParticleRecord& p, const float v[3], float out[3]);
void TurnBy(const float angles[3], const float v[3], float out[3]);
void Set3(float out[3], float x, float y, float z);
void Copy3(float out[3], const float in[3]);
// Alpha 0, Motion = the colour given, Light black: the step raises Light.
void HoldColour(ParticleRecord& p, const float light[3]);
// The world clock in milliseconds and its integer part mod 360.
double Clock();
float ClockDegrees();
int CurrentWorld();
int CurrentScene();
float GroundAt(float x, float y);
void PlayParticleSound(int id);

// The owner is set and live; a rule that reads the owner tests this first.
bool OwnerAlive(const ParticleRecord& p);
// The world position of bone b of the live owner's model; false without an
// owner, a model, its bone buffer or the bone. With local, the point local
// to the bone instead of the bone itself.
bool BonePoint(const ParticleRecord& p, int bone, float out[3], const float* local = nullptr);
// The same at the bone the hero's weapon slot (sub-type % 2) hangs on, read
// from the owner's pose; false also without a hero.
bool WeaponBonePoint(const ParticleRecord& p, const float* local, float out[3]);

// ---- Type steps

// One particle's update: the tick factor and whether the step ended it.
struct ParticleStep {
  float t = 1.0f;
  bool dies = false;
  // Ages it out (the particle is freed after its step).
  void Die() { dies = true; }
  // Life and PrevLife -1, so later tests of the same step see it dead.
  void Kill(ParticleRecord& p) {
    p.Life = p.PrevLife = -1.0;
    dies = true;
  }
  // x + c per tick.
  float Add(float c) const { return c * t; }
  // k per tick, as k^t.
  float Pow(float k) const;
};

// Life crossed the mark in this update.
bool LifePasses(const ParticleRecord& p, int mark);
bool LifePassesMultipleOf(const ParticleRecord& p, int period);
// Light channels × k per tick / ÷ k per tick; a grey; v × Motion.
void LightTimes(ParticleRecord& p, const ParticleStep& s, float k);
void LightOver(ParticleRecord& p, const ParticleStep& s, float k);
void LightGrey(ParticleRecord& p, float v);
void LightOfMotion(ParticleRecord& p, float v);
// Position += v × t.
void MoveBy(ParticleRecord& p, const ParticleStep& s, const float v[3]);
// Keeps the particle's offset from its owner; false (and the particle dies)
// when the owner is gone.
bool FollowOwner(ParticleRecord& p, ParticleStep& s);

// ---- Tables

// A row of a rule table: the sub-types it names (empty: every sub-type no
// other row names) and its rule.
template <typename Fn>
struct SubTypeRow {
  std::initializer_list<int> SubTypes;
  Fn Apply;
};

// A table of rules by sub-type over a static array of rows. Sub-types
// 0..127 are looked up directly, others by a scan of the rows.
template <typename Fn>
class SubTypeTable {
 public:
  using Row = SubTypeRow<Fn>;
  template <size_t N>
  explicit SubTypeTable(const Row (&rows)[N]) : rows_(rows), count_(N) {
    for (const Row& row : Rows())
      if (row.SubTypes.size() == 0) other_ = row.Apply;
    direct_.fill(other_);
    for (const Row& row : Rows())
      for (int sub : row.SubTypes)
        if (sub >= 0 && sub < kDirect) direct_[static_cast<size_t>(sub)] = row.Apply;
  }
  // The rule of the sub-type, or null when no row holds it.
  Fn Find(int subType) const {
    if (subType >= 0 && subType < kDirect) return direct_[static_cast<size_t>(subType)];
    for (const Row& row : Rows())
      for (int sub : row.SubTypes)
        if (sub == subType) return row.Apply;
    return other_;
  }

 private:
  struct Span {
    const Row* b;
    const Row* e;
    const Row* begin() const { return b; }
    const Row* end() const { return e; }
  };
  Span Rows() const { return {rows_, rows_ + count_}; }
  static constexpr int kDirect = 128;
  const Row* rows_;
  size_t count_;
  std::array<Fn, kDirect> direct_{};
  Fn other_ = nullptr;
};

using CreateRule = void (*)(ParticleRecord& p, const ParticleSpawnArgs& a);
using StepRule = void (*)(ParticleRecord& p, ParticleStep& s);
using CreateTable = SubTypeTable<CreateRule>;
using StepTable = SubTypeTable<StepRule>;

// The rules of a group of types, as each family file lists them.
struct TypeCreateRule {
  std::initializer_list<int> Types;
  CreateRule Apply;
};
struct TypeStepRule {
  std::initializer_list<int> Types;
  StepRule Apply;
};

}  // namespace qx::world::fx
