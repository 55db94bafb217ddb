#include "game/AIController.h"

namespace qx::game {

CAIController& CAIController::GetInstance(qx::world::CHARACTER* hero) {
  static CAIController controller(hero);
  return controller;
}

}  // namespace qx::game
