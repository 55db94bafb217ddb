#include "game/MoveCombatService.h"

#include "app/InputState.h"

namespace qx::game {

void MoveCombatService::ClearSecondMouseButton() {
  client::RightButtonDown = 0;
  client::RightButtonPressed = 0;
  client::RightButtonReleased = 0;
}

}  // namespace qx::game
