// What the class rules ask of the master skill tree (the HUD's): the learned
// values along a skill's chain, the chain's first skill and a skill's own
// learned value. Until the tree registers, nothing is learned.
#pragma once

namespace qx::world {

class IMasterSkillValues {
 public:
  virtual ~IMasterSkillValues() = default;
  // The sum of the learned values of value kind along the chain of skill.
  virtual double SumLearnedChainValues(int /*skill*/, int /*valueKind*/) { return 0.0; }
  // The first skill of the chain of skill (the skill itself without a chain).
  virtual int GetBaseSkillIndex(int skill) { return skill; }
  // The learned value of skill itself.
  virtual double GetLearnedSkillValue(int /*skill*/) { return 0.0; }
};

// Registers the tree's values (not owned); null restores the default.
void SetMasterSkillValues(IMasterSkillValues* values);
IMasterSkillValues& GetMasterSkillValues();

}  // namespace qx::world
