/*
 * Swaps the hero's current skill slot while Shift is held and puts it back on release. The hero's
 * SavedSkillSlot carries the state between frames: 0xFF means that no swap is active, any other
 * value is the slot to return to.
 */
#include "game/SiegeSkillShift.h"

#include <cstddef>
#include <cstdint>
#include <vector>

#include "app/InputState.h"
#include "assets/GameDataTables.h"
#include "platform/VirtualKeys.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterEffectServices.h"
#include "world/character/CharacterRecords.h"

namespace qx::game {

namespace {

constexpr uint8_t kNoSavedSlot = 0xFF;

bool IsSiegeSideMark(uint8_t mark) { return mark == 6 || mark == 7 || mark == 8 || mark == 12; }

}  // namespace

void UpdateSiegeSkillShift() {
  world::CHARACTER* hero = world::Hero;
  if (hero == nullptr || !IsSiegeSideMark(hero->CostumeKind) || hero->GuildStatus == 0) return;
  const std::vector<assets::SKILL_ATTRIBUTE>& table = assets::SkillAttributeTable();
  const size_t skill = hero->SiegeSkill;
  // These early returns leave an active swap in place, so ending it then takes a separate call to
  // RestoreSiegeSavedSkillSlot.
  if (skill >= table.size() || hero->SiegeSkillCount < table[skill].Bytes[kSiegeSkillCounterByte]) return;
  if (client::GetInputState().IsKeyDown(client::platform::VK_SHIFT) != 0) {
    // Saved only on the first held frame; later frames would otherwise save the siege skill's own
    // slot.
    if (hero->SavedSkillSlot == kNoSavedSlot) hero->SavedSkillSlot = hero->CurrentSkillSlot;
    hero->CurrentSkillSlot =
        static_cast<uint8_t>(world::CharacterEffectServices().FindHeroSkillIndex(static_cast<int>(skill)));
  } else {
    RestoreSiegeSavedSkillSlot();
  }
}

void RestoreSiegeSavedSkillSlot() {
  world::CHARACTER* hero = world::Hero;
  if (hero == nullptr || hero->SavedSkillSlot == kNoSavedSlot) return;
  hero->CurrentSkillSlot = hero->SavedSkillSlot;
  hero->SavedSkillSlot = kNoSavedSlot;
}

}  // namespace qx::game
