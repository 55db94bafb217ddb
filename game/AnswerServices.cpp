#include "game/AnswerServices.h"

#include "game/ChatAnswerService.h"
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
  // The server notices join the notice queue; bubbles and the block list are not built yet.
  static ChatAnswerService chat;
  network::SetChatAnswerServices(&chat);
}

}  // namespace qx::game
