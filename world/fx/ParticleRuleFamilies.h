// The creation rules and type steps of each family of particle types, and
// the lookup by type that the pool runs them through.
#pragma once

#include <cstddef>
#include <functional>

#include "world/fx/ParticleRuleKit.h"

namespace qx::world::fx {

template <typename Rule>
struct RuleList {
  const Rule* Rows;
  size_t Count;
  const Rule* begin() const { return Rows; }
  const Rule* end() const { return Rows + Count; }
};

// Light motes, sparks, energy and lightning.
RuleList<TypeCreateRule> SparkCreateRules();
RuleList<TypeStepRule> SparkStepRules();
RuleList<TypeStepRule> LightStepRules();
// Fire, flames, blood, explosions and smoke.
RuleList<TypeCreateRule> FireSmokeCreateRules();
RuleList<TypeStepRule> SmokeStepRules();
RuleList<TypeStepRule> FireStepRules();
// Shines, flares, magic circles, pin lights, aurora and the buff glow.
RuleList<TypeCreateRule> ShineCreateRules();
RuleList<TypeStepRule> ShineStepRules();
// Clouds, mists, CLUD64 puffs, advanced smoke, smoke lines, ghost clouds
// and the true fires.
RuleList<TypeCreateRule> CloudCreateRules();
RuleList<TypeStepRule> CloudStepRules();
// Rain, water spots, bubbles, waterfalls, snow, petals and leaves.
RuleList<TypeCreateRule> WaterCreateRules();
RuleList<TypeStepRule> WaterStepRules();
// Energy balls, lightning, shock waves, holes and the cursed-temple masks.
RuleList<TypeCreateRule> EnergyCreateRules();
RuleList<TypeStepRule> EnergyStepRules();
// Hit marks, plus signs and fire crackers (their steps sit with the sparks).
RuleList<TypeCreateRule> MarkCreateRules();

// Whether the current world is the Riruraz event world (its rain is lit
// yellow); false while nothing is registered. The map code registers it.
void SetRirUrazWorldQuery(std::function<bool()> query);

// Finishes a new particle by the rule of its type (nothing for a type
// without one).
void ApplyParticleCreationRule(ParticleRecord& p, const ParticleSpawnArgs& args);
// Runs the step of the particle's type; false when the type has none.
bool ApplyParticleTypeStep(ParticleRecord& p, ParticleStep& step);
bool HasParticleCreationRule(int type);
bool HasParticleTypeStep(int type);

}  // namespace qx::world::fx
