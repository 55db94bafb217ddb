/*
 * Maps a particle's type number to its creation rule and its per-tick step, and runs them on the
 * record. Two flat arrays of function pointers, one for creation and one for steps, are filled
 * from the family lists at first use and then just read. They are filled separately, so a type may
 * have one rule without the other.
 */
#include "world/fx/ParticleRuleFamilies.h"

#include <array>

namespace qx::world::fx {

namespace rule_index {

// Every particle type lies in this window of the shared number space.
constexpr int kFirstType = 30000;
// Covers 30000 to 32599. Add drops a type outside this window without notice, and Find gives null
// for it.
constexpr int kTypeSpan = 2600;

template <typename Rule, typename Fn>
struct TypeIndex {
  std::array<Fn, kTypeSpan> byType{};
  // A type listed twice keeps the rule added last, so the order of the Add calls decides between
  // families.
  void Add(RuleList<Rule> list) {
    for (const Rule& rule : list)
      for (int type : rule.Types)
        if (type >= kFirstType && type < kFirstType + kTypeSpan) byType[static_cast<size_t>(type - kFirstType)] = rule.Apply;
  }
  Fn Find(int type) const {
    if (type < kFirstType || type >= kFirstType + kTypeSpan) return nullptr;
    return byType[static_cast<size_t>(type - kFirstType)];
  }
};

const TypeIndex<TypeCreateRule, CreateRule>& CreateIndex() {
  static const TypeIndex<TypeCreateRule, CreateRule> index = [] {
    TypeIndex<TypeCreateRule, CreateRule> i;
    i.Add(SparkCreateRules());
    i.Add(FireSmokeCreateRules());
    i.Add(MarkCreateRules());
    i.Add(ShineCreateRules());
    i.Add(CloudCreateRules());
    i.Add(WaterCreateRules());
    i.Add(EnergyCreateRules());
    return i;
  }();
  return index;
}

const TypeIndex<TypeStepRule, StepRule>& StepIndex() {
  static const TypeIndex<TypeStepRule, StepRule> index = [] {
    TypeIndex<TypeStepRule, StepRule> i;
    i.Add(SparkStepRules());
    i.Add(LightStepRules());
    i.Add(ShineStepRules());
    i.Add(CloudStepRules());
    i.Add(WaterStepRules());
    i.Add(EnergyStepRules());
    i.Add(SmokeStepRules());
    i.Add(FireStepRules());
    return i;
  }();
  return index;
}

}  // namespace rule_index

void ApplyParticleCreationRule(ParticleRecord& p, const ParticleSpawnArgs& args) {
  if (CreateRule rule = rule_index::CreateIndex().Find(p.Type)) rule(p, args);
}

// False means no rule was found and neither p nor step was touched.
bool ApplyParticleTypeStep(ParticleRecord& p, ParticleStep& step) {
  StepRule rule = rule_index::StepIndex().Find(p.Type);
  if (rule == nullptr) return false;
  rule(p, step);
  return true;
}

bool HasParticleCreationRule(int type) { return rule_index::CreateIndex().Find(type) != nullptr; }
bool HasParticleTypeStep(int type) { return rule_index::StepIndex().Find(type) != nullptr; }

}  // namespace qx::world::fx
