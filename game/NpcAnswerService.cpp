#include "game/NpcAnswerService.h"

#include "platform/CursorWarp.h"

namespace qx::game {

bool NpcAnswerService::CursorMayMove() { return !client::platform::IsCursorMoveHeld(); }

void NpcAnswerService::WarpCursorX(int x) { client::platform::WarpCursorToX(x); }

}  // namespace qx::game
