#include "game/SkillManager.h"

namespace qx::game {

// The hero has no skills until the skill tables exist.
void CSkillManager::AdvanceCooldowns(int) {}

}  // namespace qx::game
