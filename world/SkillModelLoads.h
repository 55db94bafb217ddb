// The skill, effect, arrow, mount, pet and event-prop models and the effect
// textures loaded with them.
#pragma once

namespace qx::world {

// The Skill texture pass runs over these model numbers.
inline constexpr int kSkillTexturePassFirst = 343;
inline constexpr int kSkillTexturePassLast = 775;

void LoadSkillModels();

}  // namespace qx::world
