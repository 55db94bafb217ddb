/*
 * Gives the reconnect session two callbacks into the game: one reports whether the helper runs,
 * the other walks the character table and strips it down to the hero.
 */
#include "scenes/ReconnectWorldHooks.h"

#include "game/AIController.h"
#include "net/SocialState.h"
#include "net/answers/ObjectBuffPath.h"
#include "ui/ReconnectSession.h"
#include "ui/overhead/PersonalShopTitleMap.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterCreation.h"

namespace qx::scenes {

void ReleaseOtherCharactersForReconnect() {
  for (int i = 0; i < world::kMaxCharacters; ++i) {
    world::CHARACTER* character = world::GetCharacter(i);
    if (character == nullptr || !character->IsLive() || character == world::Hero) continue;
    world::OBJECT& object = character->Object;
    // Counts down, so the indices still to come stay valid if the call takes the buff out of the
    // list. Buffs and title go before the record, while the pointers they are released by still
    // stand for this character.
    for (int n = object.Buffs.GetBuffCount(); n-- > 0;) network::UnregisterObjectBuff(object.Buffs.GetBuffAt(n), &object);
    if (ui::overhead::CPersonalShopTitleMap* titles = ui::overhead::CPersonalShopTitleMap::GetInstance()) titles->RemoveTitle(character);
    world::DeleteCharacterRecord(character, &object);
  }
  network::g_nPartyCount = 0;
}

void RegisterReconnectWorldHooks() {
  ui::ReconnectHooks& hooks = ui::GetReconnectHooks();
  hooks.helperRunning = [] { return game::CAIController::GetInstance().IsRunning(); };
  hooks.releaseOtherCharacters = &ReleaseOtherCharactersForReconnect;
}

}  // namespace qx::scenes
