/*
 * Hands out the registered master skill values or, while the pointer is null, a static default, so
 * callers need no null test.
 */
#include "world/character/MasterSkillValues.h"

namespace qx::world {

namespace {
IMasterSkillValues g_noMasterSkillValues;
IMasterSkillValues* g_masterSkillValues = nullptr;
}  // namespace

void SetMasterSkillValues(IMasterSkillValues* values) { g_masterSkillValues = values; }
IMasterSkillValues& GetMasterSkillValues() {
  return g_masterSkillValues != nullptr ? *g_masterSkillValues : g_noMasterSkillValues;
}

}  // namespace qx::world
