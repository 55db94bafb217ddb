#include "game/AnswerServices.h"

#include "game/HeroStateService.h"
#include "game/ItemAnswerService.h"
#include "game/MoveCombatService.h"
#include "game/WorldPopulationService.h"
#include "net/answers/ChatAnswerServices.h"

namespace qx::game {

void RegisterAnswerServices() {
  static WorldPopulationService worldPopulation;
  static MoveCombatService moveCombat;
  static HeroStateService heroState;
  static ItemAnswerService itemAnswers;
  network::SetWorldPopulationServices(&worldPopulation);
  network::SetMoveCombatServices(&moveCombat);
  network::SetHeroStateServices(&heroState);
  network::SetItemAnswerServices(&itemAnswers);
  // The chat bubbles and the block list are not built: the chat answers keep their least behaviour.
  static network::IChatAnswerServices chat;
  network::SetChatAnswerServices(&chat);
}

}  // namespace qx::game
