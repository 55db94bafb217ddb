/*
 * Refusals are decided afresh on each call from the hero pointer and the character pool;
 * EnteredHero itself refuses silently, its callers here log.
 */
#include "answers/WorldEntryGuard.h"

#include "net/LoginFlowState.h"
#include "platform/ClientLogWrite.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"

namespace qx::network {

world::CHARACTER* EnteredHero() {
  world::CHARACTER* hero = world::Hero;
  // Live alone is not enough: a live record under another key also counts as not entered.
  if (hero == nullptr || !hero->Object.Live || hero->Key != g_wHeroKey) return nullptr;
  return hero;
}

bool AnswerAfterWorldEntry(const char* answer) {
  if (EnteredHero() != nullptr) return true;
  ClientLogWrite("[NET] %s: arrived before world entry; dropped\r\n", answer);
  return false;
}

world::CHARACTER* CharacterInView(int key, const char* answer) {
  // The index goes on unchecked, so a failed lookup is noticed only as a null from GetCharacter.
  world::CHARACTER* character = world::GetCharacter(world::FindCharacterIndex(key));
  if (character == nullptr) ClientLogWrite("[NET] %s: key %d is not in view; dropped\r\n", answer, key);
  return character;
}

}  // namespace qx::network
