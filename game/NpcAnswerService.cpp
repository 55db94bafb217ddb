#include "game/NpcAnswerService.h"

#include "platform/CursorWarp.h"
#include "ui/shop/ShopConfirmBoxes.h"
#include "world/items/GambleSystem.h"

namespace qx::game {

bool NpcAnswerService::CursorMayMove() { return !client::platform::IsCursorMoveHeld(); }

void NpcAnswerService::WarpCursorX(int x) { client::platform::WarpCursorToX(x); }

void NpcAnswerService::SetGambleMode(bool on) { world::GambleSystem::GetInstance().flag = on; }

void NpcAnswerService::RaiseTradeRequestBox(const std::string& name) { ui::RaiseTradeRequestBox(name); }

}  // namespace qx::game
