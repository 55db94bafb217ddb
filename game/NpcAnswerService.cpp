#include "game/NpcAnswerService.h"

#include "platform/CursorWarp.h"
#include "world/items/GambleSystem.h"

namespace qx::game {

bool NpcAnswerService::CursorMayMove() { return !client::platform::IsCursorMoveHeld(); }

void NpcAnswerService::WarpCursorX(int x) { client::platform::WarpCursorToX(x); }

void NpcAnswerService::SetGambleMode(bool on) { world::GambleSystem::GetInstance().flag = on; }

}  // namespace qx::game
