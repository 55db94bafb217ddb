/*
 * Passes social answers on to the follow list, the shared countdown field and the hero's emote
 * routine, dropping a call whose window or hero does not exist.
 */
#include "game/HeroSocialAnswerService.h"

#include "game/chat/ChatEmotes.h"
#include "net/answers/HeroStateAnswers.h"
#include "ui/hud/MacroMainWindow.h"
#include "world/CharacterPool.h"

namespace qx::game {

void HeroSocialAnswerService::RefreshHelperPartyChoice() {
  if (ui::hud::CNewUIMacroMain* window = ui::hud::GetMacroMain()) window->RefreshFollowList();
}

void HeroSocialAnswerService::SetMatchCountdown(int seconds) {
  // The cast keeps the low 16 bits, so 65536 would store 0.
  network::g_HeroState.countdownSeconds = static_cast<uint16_t>(seconds);
}

void HeroSocialAnswerService::PlayHeroEmote(int action, int actionRequest) {
  if (world::Hero != nullptr) SetHeroEmoteAction(*world::Hero, action, actionRequest);
}

}  // namespace qx::game
