#include "game/SkillManager.h"

#include "assets/GameDataTables.h"

namespace qx::game {

namespace {
constexpr size_t kRangeOffset = 40;
}  // namespace

float CSkillManager::GetSkillDistance(int skill, const world::CHARACTER* character) {
  const std::vector<assets::SKILL_ATTRIBUTE>& table = assets::SkillAttributeTable();
  if (skill < 0 || static_cast<size_t>(skill) >= table.size()) return 0.0f;
  const uint8_t* b = table[static_cast<size_t>(skill)].Bytes + kRangeOffset;
  const uint32_t range = static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 |
                         static_cast<uint32_t>(b[2]) << 16 | static_cast<uint32_t>(b[3]) << 24;
  float distance = static_cast<float>(range);
  if (character != nullptr && character->IsRidingHelper4()) distance += 2.0f;
  return distance;
}

// The hero has no skills until the skill tables exist.
void CSkillManager::AdvanceCooldowns(int) {}

}  // namespace qx::game
