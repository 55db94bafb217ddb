#include "game/AnswerServices.h"

#include "game/HeroStateService.h"
#include "game/ItemAnswerService.h"
#include "game/MoveCombatService.h"
#include "game/WorldPopulationService.h"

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
}

}  // namespace qx::game
