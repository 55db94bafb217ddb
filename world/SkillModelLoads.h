// The skill, effect, arrow, mount, pet and event-prop models and the effect
// textures loaded with them.
#pragma once

#include <span>

namespace qx::world {

// The Skill texture pass runs over these model numbers.
inline constexpr int kSkillTexturePassFirst = 343;
inline constexpr int kSkillTexturePassLast = 775;

enum SkillLoadOp {
  kSkillOpen,             // model number from folder, name and fileNumber
  kSkillTextures,         // textures of model number from folder
  kSkillMapTextures,      // the same from the map folder rule's texture folder
  kSkillBitmap,           // picture name into texture number
  kSkillActionSpeed,      // action 0 of model number plays at value
  kSkillClearHold,        // action 0 of model number wraps again
  kSkillWarcraftAction,   // action 0 of model number: no locked or root positions, speed 0.15
  kSkillAdditiveMask,     // fileNumber is the low half of model number's mask
  kSkillNewYearModels,    // the New Year event's models
  kSkillChristmasModels,  // the Christmas event's models
  kSkillTexturePass,      // textures of 343..775 from "Skill\"
};

struct SkillLoadRow {
  SkillLoadOp op;
  int number;
  const char* folder;
  const char* name;
  int fileNumber;
  int wrap;
  int filter;
  float value;
};

std::span<const SkillLoadRow> SkillLoadRows();
// Runs the rows in order.
void LoadSkillModels();

}  // namespace qx::world
