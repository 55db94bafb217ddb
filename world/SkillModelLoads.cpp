#include "world/SkillModelLoads.h"

namespace qx::world {

void LoadSkillModels() {}

}  // namespace qx::world
